#pragma once
// The option sets of the find and replace dialogs, built from what their controls say.
#include <QString>
#include <QStringList>

#include "platform/SynEditSearch.h"

class QComboBox;
class QGroupBox;
class QRadioButton;
class QWidget;
class QCheckBox;
class QPushButton;

namespace qx {

// What the controls of a find or replace dialog say.
struct SearchChoices {
    bool wholeWord = false;
    bool matchCase = false;
    bool fromStart = false;     // "С начала текста"; "От курсора" otherwise
    bool selectedOnly = false;  // "В выделенном тексте"; "Во всем тексте" otherwise
    bool backwards = false;     // "Назад"; "Вперед" otherwise
    bool prompt = false;        // "Спрашивать о замене" (replace only)
};

SynSearchOptions BuildSearchOptions(const SearchChoices& c);

// The miss message of a search for text.
QString NotFoundMessage(const QString& text);

// The history rule: the text joins the list unless the list holds it already (letter
// case aside). Returns whether it was added.
bool AddToHistory(QStringList& history, const QString& text);
// The same for an editable combo box's drop-down list, with its current text.
void AddToHistory(QComboBox* box);

// Parts of the find, replace and go-to dialogs: a group of two radio buttons (the one
// given as checked is the default), a check box and a button, named as given.
QGroupBox* RadioPair(QWidget* parent, const QString& title, QRadioButton*& first, const char* firstName,
                     const QString& firstCaption, QRadioButton*& second, const char* secondName,
                     const QString& secondCaption, bool secondChecked);
QCheckBox* NamedCheckBox(QWidget* parent, const char* name, const QString& caption);
QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption);
// An editable combo box whose list is a history (Enter adds nothing by itself).
QComboBox* HistoryBox(QWidget* parent, const char* name);

}  // namespace qx
