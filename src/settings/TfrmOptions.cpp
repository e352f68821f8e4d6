#include "settings/TfrmOptions.h"

#include <QFormLayout>
#include <QGroupBox>

#include "platform/Colors.h"

namespace qx {

TfrmOptions* frmOptions = nullptr;

namespace {
QCheckBox* Check(QWidget* parent, QFormLayout* form, const QString& name, const QString& text, bool checked) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    c->setChecked(checked);
    form->addRow(c);
    return c;
}
QLineEdit* Edit(QWidget* parent, QFormLayout* form, const QString& name, const QString& label, const QString& text) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    form->addRow(label, e);
    return e;
}
ColorShape* Square(QWidget* parent, QFormLayout* form, const QString& name, const QString& label, int color) {
    auto* s = new ColorShape(ColorFromValue(color), parent);
    s->setObjectName(name);
    form->addRow(label, s);
    return s;
}
}  // namespace

TfrmOptions::TfrmOptions() : TForm(QStringLiteral("frmOptions")) {
    SetCaption(QStringLiteral("Настройки"));
    auto* program = new QGroupBox(QStringLiteral("Программа"), this);
    auto* pf = new QFormLayout(program);
    chRunComp = Check(program, pf, "chRunComp", QStringLiteral("Запускать после компиляции"), true);
    chOpenGroup = Check(program, pf, "chOpenGroup", QStringLiteral("Открывать файлы проекта"), true);
    chExport = Check(program, pf, "chExport", QStringLiteral("Экспорт с фоном"), true);
    chWindowsPos = Check(program, pf, "chWindowsPos", QStringLiteral("Восстанавливать положение окон"), false);
    chAutoSave = Check(program, pf, "chAutoSave", QStringLiteral("Автосохранение"), false);
    edAutoSaveInterval = Edit(program, pf, "edAutoSaveInterval", QStringLiteral("Интервал, мин"), "5");
    edAutoSaveInterval->setEnabled(false);
    chRecent = Check(program, pf, "chRecent", QStringLiteral("Последние открытые файлы"), true);
    edRecentCount = Edit(program, pf, "edRecentCount", QStringLiteral("Количество"), "10");
    edBin = Edit(program, pf, "edBin", QStringLiteral("Папка bin"), QStringLiteral("c:\\masm32\\bin"));
    edHelp = Edit(program, pf, "edHelp", QStringLiteral("Папка справки"), QStringLiteral("c:\\masm32\\help"));

    auto* other = new QGroupBox(QStringLiteral("Другие страницы"), this);
    auto* af = new QFormLayout(other);
    ASmartTabs = Check(other, af, "ASmartTabs", "Smart tabs", false);
    ATabsToSpaces = Check(other, af, "ATabsToSpaces", "Tabs to spaces", false);
    AWordWrap = Check(other, af, "AWordWrap", "Word wrap", false);
    AScrollHint = Check(other, af, "AScrollHint", "Scroll hint", false);
    ADragDrop = Check(other, af, "ADragDrop", "Drag and drop", true);
    AScrollBars = Check(other, af, "AScrollBars", QStringLiteral("Скрыть полосы прокрутки"), false);
    ASpecialSymb = Check(other, af, "ASpecialSymb", QStringLiteral("Спецсимволы"), false);
    AGutVisible = Check(other, af, "AGutVisible", QStringLiteral("Показывать поле"), true);
    AGutAutosize = Check(other, af, "AGutAutosize", QStringLiteral("Автоширина поля"), false);
    AGutNumber = Check(other, af, "AGutNumber", QStringLiteral("Номера строк"), true);
    AGutZeroNumb = Check(other, af, "AGutZeroNumb", QStringLiteral("Нумерация с нуля"), false);
    AGutZeroBegin = Check(other, af, "AGutZeroBegin", QStringLiteral("Ведущие нули"), false);
    AGutGrad = Check(other, af, "AGutGrad", QStringLiteral("Градиент"), true);
    AshSColor = Square(other, af, "AshSColor", QStringLiteral("Начало градиента"), 6974058);
    AshEColor = Square(other, af, "AshEColor", QStringLiteral("Конец градиента"), 11842740);
    AshBColor = Square(other, af, "AshBColor", QStringLiteral("Цвет рамки"), 6974058);
    AshFontColor = Square(other, af, "AshFontColor", QStringLiteral("Цвет шрифта"), 0);
    AGutBorder = new QComboBox(other);
    AGutBorder->setObjectName("AGutBorder");
    AGutBorder->addItems({"gbsMiddle", "gbsNone", "gbsRight"});
    AGutBorder->setCurrentIndex(-1);
    af->addRow(QStringLiteral("Рамка"), AGutBorder);
    AstGutterFont = new QLabel(QStringLiteral("0123456789"), other);
    AstGutterFont->setObjectName("AstGutterFont");
    QFont gf(QStringLiteral("Courier New"));
    gf.setPixelSize(13);
    AstGutterFont->setFont(gf);
    af->addRow(QStringLiteral("Шрифт"), AstGutterFont);
    AredgeSize = Edit(other, af, "AredgeSize", QStringLiteral("Правая граница"), "120");
    AedTabSize = Edit(other, af, "AedTabSize", QStringLiteral("Ширина табуляции"), "4");
    AshREdgeColor = Square(other, af, "AshREdgeColor", QStringLiteral("Цвет границы"), 0xC0C0C0);

    ClientLayout()->addWidget(program);
    ClientLayout()->addWidget(other);
}

}  // namespace qx
