#pragma once
// The replace dialog "Заменить текст": modeless beside the code editor; replaces in the
// active page's editor with ReplaceOptions.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Form.h"
#include "platform/SynEditSearch.h"

class QKeyEvent;

namespace qx {

// Rebuilt from frmReplace's controls before every replace.
extern SynSearchOptions ReplaceOptions;

class TfrmReplace : public TForm {
    Q_OBJECT
public:
    TfrmReplace();

    QComboBox* ComboBox1;  // search text, with history
    QComboBox* ComboBox2;  // replacement, with history
    QCheckBox* CheckBox3;  // "Фраза целиком"
    QCheckBox* CheckBox4;  // "Учитывая регистр"
    QCheckBox* CheckBox5;  // "Спрашивать о замене"
    QRadioButton *RadioButton7, *RadioButton8;    // "С начала текста" / "От курсора"
    QRadioButton *RadioButton9, *RadioButton10;   // "Во всем тексте" / "В выделенном тексте"
    QRadioButton *RadioButton12, *RadioButton13;  // "Вперед" / "Назад"
    QPushButton* btnReplace;
    QPushButton* btnReplaceAll;
    QPushButton* btnClose;

    void BuildReplaceOptions();
    void DoReplace();
    void btnReplaceClick(QObject* sender);
    void btnReplaceAllClick(QObject* sender);
    void btnCloseClick(QObject* sender);
    bool FormKeyPress(QKeyEvent* key);
};

extern TfrmReplace* frmReplace;

}  // namespace qx
