#pragma once
// The find dialog "Найти": modeless beside the code editor; searches the active page's
// editor with FindOptions.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Form.h"
#include "platform/SynEditSearch.h"

class QKeyEvent;

namespace qx {

// Rebuilt from frmFind's controls before every search.
extern SynSearchOptions FindOptions;

class TfrmFind : public TForm {
    Q_OBJECT
public:
    TfrmFind();

    QComboBox* ComboBox;  // search text; its list is the history
    QCheckBox* CheckBox1;  // "Фраза целиком"
    QCheckBox* CheckBox2;  // "Учитывая регистр"
    QRadioButton *RadioButton1, *RadioButton2;  // "С начала текста" / "От курсора"
    QRadioButton *RadioButton3, *RadioButton4;  // "Во всем тексте" / "В выделенном тексте"
    QRadioButton *RadioButton5, *RadioButton6;  // "Вперед" / "Назад"
    QPushButton* btnOK;
    QPushButton* btnClose;

    void BuildFindOptions();
    void btnOKClick(QObject* sender);
    void btnCloseClick(QObject* sender);
    // Enter runs the search, Esc closes; true when the key was taken.
    bool FormKeyPress(QKeyEvent* key);
};

extern TfrmFind* frmFind;

}  // namespace qx
