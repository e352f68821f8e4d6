#pragma once
// The colour dialog: the Color of the designed window, one of the system colours or a
// colour of its own.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

#include "platform/ColorDialog.h"
#include "platform/ColorShape.h"
#include "platform/Colors.h"
#include "platform/Form.h"

namespace qx {

class TfrmColor : public TForm {
    Q_OBJECT
public:
    TfrmColor();

    // Components
    QRadioButton* RadioButton1;  // "Стандартный"
    QListWidget* ListBox;        // the 24 system colour names
    QRadioButton* RadioButton2;  // "Нестандартный"
    QLineEdit* edColorRed;       // read-only number boxes
    QLineEdit* edColorGreen;
    QLineEdit* edColorBlue;
    QLineEdit* edColorStr;  // the colour text, read-only
    ColorShape* Shape;      // the sample
    QPushButton* btnSelect;
    QPushButton* btnOK;
    QPushButton* btnClose;
    std::unique_ptr<qx::ColorDialog> ColorDialog;
    // The list position remembered while a colour of its own is chosen (-1: none).
    int StdColorIndex = -1;

    // The sample's colour as a colour value (a system colour stays one).
    TColor SampleColor() const { return m_sample; }

    // The clicked name's colour in the sample and the name in the colour text box.
    void ListBoxClick();
    // Runs the colour dialog from the sample's colour and shows what it gives; the
    // choice becomes "Нестандартный" and the list selection is kept in StdColorIndex.
    void btnSelectClick();
    void ShapeMouseDown() { btnSelectClick(); }
    // "Стандартный": the list selection returns to StdColorIndex.
    void RadioButton1Click();
    // "Нестандартный": StdColorIndex takes the list selection, which is cleared.
    void RadioButton2Click();
    void btnCloseClick() { Hide(); }
    // The colour text into row 4 of the designed window's sheet and the sample's colour
    // onto the design window; any other sheet gets the error "Невозможно применить
    // цвет". An empty colour text: a warning, and the dialog stays open.
    void btnOKClick();
    // The form sees the keys first: Enter is OK, Esc closes.
    void FormKeyPress(int key);

    // Puts the form's Color row value into the dialog: the design window and the sample
    // take its colour (ColorNameToColor: an unknown text throws and changes nothing),
    // the number boxes its three low bytes, the colour text box its COLOR_ name, "0x"
    // form or "$" form; a COLOR_ name of the list is also selected there. The choice
    // buttons, and the list when the text is no entry, stay as they were.
    void PresetColor(const QString& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetSample(TColor color);
    void ShowNumbers(TColor color);

    TColor m_sample = clWindow;
};

extern TfrmColor* frmColor;

}  // namespace qx
