/*
 * Runs the dialog that picks a colour for the designed form. A colour comes in through
 * PresetColor, a click in the list or the system colour dialog, and every one of these paths goes
 * through SetSample, which keeps m_sample and the painted Shape in step. The colour is held twice:
 * edColorStr has the text that OK writes into the property sheet, and m_sample has the value that
 * goes to the design window, so a new path must set both. StdColorIndex carries the list position
 * across a switch between the two radio buttons.
 */
#include "designer/TfrmColor.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShortcut>

#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/MessageBox.h"
#include "designer/ValueDialogs.h"

namespace qx {

TfrmColor* frmColor = nullptr;

namespace {
// The boxes only display a colour. Typing into them would part the text from m_sample, which OK
// sends to the design window.
QLineEdit* ReadOnlyBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    return box;
}
}  // namespace

TfrmColor::TfrmColor() : TForm(QStringLiteral("frmColor")) {
    SetCaption(QStringLiteral("Выбор цвета"));
    SetDialogFrame(this, 348, 235);

    RadioButton1 = new QRadioButton(QStringLiteral("Стандартный"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    ListBox = new QListWidget(this);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    ListBox->addItems(SystemColorConstNames());
    RadioButton2 = new QRadioButton(QStringLiteral("Нестандартный"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    edColorRed = ReadOnlyBox(this, QStringLiteral("edColorRed"));
    edColorGreen = ReadOnlyBox(this, QStringLiteral("edColorGreen"));
    edColorBlue = ReadOnlyBox(this, QStringLiteral("edColorBlue"));
    edColorStr = ReadOnlyBox(this, QStringLiteral("edColorStr"));
    // Agrees with clWindow, the initial value of m_sample, so an OK without any choice still
    // writes a matching text and colour.
    edColorStr->setText(QStringLiteral("COLOR_WINDOW"));
    Shape = new ColorShape(ToQColor(m_sample), this);
    Shape->setObjectName(QStringLiteral("Shape"));
    Shape->setFixedSize(57, 57);
    Shape->setCursor(Qt::PointingHandCursor);
    // Presses on the sample reach ShapeMouseDown through eventFilter below.
    Shape->installEventFilter(this);
    btnSelect = new QPushButton(QStringLiteral("Выбрать"), this);
    btnSelect->setObjectName(QStringLiteral("btnSelect"));
    NewDialogButtons(this, QStringLiteral("OK"), btnOK, btnClose);
    ColorDialog = std::make_unique<qx::ColorDialog>();

    auto* grid = new QGridLayout;
    grid->setContentsMargins(8, 8, 8, 8);
    grid->addWidget(RadioButton1, 0, 0);
    grid->addWidget(ListBox, 1, 0, 6, 1);
    grid->addWidget(RadioButton2, 0, 1, 1, 2);
    const struct {
        const char* caption;
        QLineEdit* box;
    } rows[] = {{"Красн.", edColorRed}, {"Зелен.", edColorGreen}, {"Синий", edColorBlue}, {"Строка:", edColorStr}};
    // The four boxes take rows 1 to 4, which leaves row at 5 for the sample; row 6 stretches and
    // row 7 holds the buttons. The list spans rows 1 to 6, so a further box also means a larger
    // span.
    int row = 1;
    for (const auto& r : rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(r.caption), this), row, 1);
        grid->addWidget(r.box, row, 2);
        ++row;
    }
    grid->addWidget(new QLabel(QStringLiteral("Просмотр:"), this), row, 1);
    auto* sample = new QHBoxLayout;
    sample->addWidget(Shape);
    sample->addWidget(btnSelect, 0, Qt::AlignBottom);
    grid->addLayout(sample, row, 2);
    grid->setRowStretch(row + 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnClose);
    grid->addLayout(buttons, row + 2, 0, 1, 3);
    ClientLayout()->addLayout(grid);

    OnListClick(ListBox, this, [this] { ListBoxClick(); });
    connect(btnSelect, &QPushButton::clicked, this, [this] { btnSelectClick(); });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    // Qt reports the main Return key and the keypad Enter as different keys, so both get a
    // shortcut.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this, key] { FormKeyPress(key); });
    }
}

void TfrmColor::FormKeyPress(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        btnOKClick();
    else if (key == Qt::Key_Escape)
        btnCloseClick();
}

void TfrmColor::btnOKClick() {
    if (edColorStr->text().isEmpty()) {
        MessageDlg(QStringLiteral("Необходимо сделать выбор"), ApplicationTitle(), MsgIcon::Warning, mbOK, this);
        return;
    }
    TValueListEditor* sheet = frmObjInspector->vle;
    // Row 0 holds the Name, which is "Form" when the form's own sheet is up. Row 4 is Color in
    // that sheet; in another sheet the same index may be a different property, hence the test
    // before writing.
    if (sheet->Value(0) == QLatin1String("Form")) {
        sheet->SetValue(4, edColorStr->text());
        frmFormEdit->SetColor(m_sample);
    } else {
        MessageDlg(QStringLiteral("Невозможно применить цвет"), ApplicationTitle(), MsgIcon::Error, mbOK, this);
    }
    Hide();
}

// Returning true ends the press here, so the sample does not handle it as well.
bool TfrmColor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Shape && event->type() == QEvent::MouseButtonPress) {
        ShapeMouseDown();
        return true;
    }
    return TForm::eventFilter(watched, event);
}

void TfrmColor::SetSample(TColor color) {
    m_sample = color;
    Shape->SetBrushColor(ToQColor(color));
}

// Red is the lowest byte: 0x00FF8040 shows 64, 128 and 255. A system colour shows the bytes of its
// code, not of the colour on screen: 0x8000000F gives 15, 0 and 0.
void TfrmColor::ShowNumbers(TColor color) {
    edColorRed->setText(QString::number(color & 0xFF));
    edColorGreen->setText(QString::number((color >> 8) & 0xFF));
    edColorBlue->setText(QString::number((color >> 16) & 0xFF));
}

void TfrmColor::ListBoxClick() {
    const int index = SelectedIndex(ListBox);
    if (index < 0)
        return;
    const QString name = ListBox->item(index)->text();
    SetSample(ColorNameToColor(name));
    edColorStr->setText(name);
}

void TfrmColor::btnSelectClick() {
    // Read before the next line clears the selection, and stored at the end for RadioButton1Click
    // to restore.
    const int noted = SelectedIndex(ListBox);
    SelectIndex(ListBox, -1);
    // setChecked does not emit clicked, so RadioButton2Click does not run and cannot overwrite
    // StdColorIndex with the cleared selection.
    RadioButton2->setChecked(true);
    ColorDialog->SetColor(Shape->BrushColor());
    ColorDialog->Execute(this);  // Cancel leaves the dialog's colour as it was
    const TColor color = ValueFromColor(ColorDialog->Color());
    SetSample(color);
    ShowNumbers(color);
    // A named colour's COLOR_ text shows only when the list has it; it is not selected.
    edColorStr->setText(ColorToConstName(color));
    StdColorIndex = noted;
}

void TfrmColor::RadioButton1Click() { SelectIndex(ListBox, StdColorIndex); }

void TfrmColor::RadioButton2Click() {
    StdColorIndex = SelectedIndex(ListBox);
    SelectIndex(ListBox, -1);
}

void TfrmColor::PresetColor(const QString& value) {
    // Converted before anything is touched, so a text that throws leaves the window and the dialog
    // as they were.
    const TColor color = ColorNameToColor(value);
    if (frmFormEdit)
        frmFormEdit->SetColor(color);
    SetSample(color);
    ShowNumbers(color);
    const QString text = ColorToConstName(color);
    edColorStr->setText(text);
    const int entry = IndexOfEntry(ListBox, text);
    if (entry >= 0)
        SelectIndex(ListBox, entry);
}

}  // namespace qx
