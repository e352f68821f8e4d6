/*
 * Turns the choices made in the search dialogs into editor option flags, keeps the search history,
 * and builds the widgets those dialogs share. The history rule works on a plain string list; the
 * combo box overload copies its items into one and changes the box only when the rule accepts the
 * text.
 */
#include "workspace/SearchOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qx {

// Each true choice adds its own flag independently of the others, so default choices give 0, and
// wholeWord with prompt gives ssoWholeWord | ssoPrompt.
SynSearchOptions BuildSearchOptions(const SearchChoices& c) {
    SynSearchOptions o = 0;
    if (c.wholeWord)
        o |= ssoWholeWord;
    if (c.matchCase)
        o |= ssoMatchCase;
    if (c.fromStart)
        o |= ssoEntireScope;
    if (c.selectedOnly)
        o |= ssoSelectedOnly;
    if (c.backwards)
        o |= ssoBackwards;
    if (c.prompt)
        o |= ssoPrompt;
    return o;
}

QString NotFoundMessage(const QString& text) {
    return QStringLiteral("Текст '") + text + QStringLiteral("' больше не найден");
}

bool AddToHistory(QStringList& history, const QString& text) {
    // With "Foo" in the list, "foo" is refused and the older spelling stays.
    if (text.isEmpty() || history.contains(text, Qt::CaseInsensitive))
        return false;
    history.append(text);
    return true;
}

void AddToHistory(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    const QString text = box->currentText();
    if (AddToHistory(items, text)) {
        box->addItem(text);
        box->setEditText(text);
    }
}

// The group owns both buttons, and sharing that parent makes them exclusive: checking one unchecks
// the other. The pointers passed in are overwritten.
QGroupBox* RadioPair(QWidget* parent, const QString& title, QRadioButton*& first, const char* firstName,
                     const QString& firstCaption, QRadioButton*& second, const char* secondName,
                     const QString& secondCaption, bool secondChecked) {
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(group);
    first = new QRadioButton(firstCaption, group);
    first->setObjectName(QLatin1String(firstName));
    second = new QRadioButton(secondCaption, group);
    second->setObjectName(QLatin1String(secondName));
    layout->addWidget(first);
    layout->addWidget(second);
    (secondChecked ? second : first)->setChecked(true);
    return group;
}

QCheckBox* NamedCheckBox(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Push buttons in a QDialog are auto-default, so Enter could otherwise press this one.
    button->setAutoDefault(false);
    return button;
}

QComboBox* HistoryBox(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    // Must precede the setCompleter call: making the box editable installs Qt's default completer,
    // which that call then removes.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // What is typed is what is searched for or gone to: a Windows combo box does not
    // complete the text from its list while it is typed.
    box->setCompleter(nullptr);
    box->setMinimumWidth(220);
    return box;
}

}  // namespace qx
