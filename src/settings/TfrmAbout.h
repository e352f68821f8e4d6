/*
 * Declares a form whose controls are public pointers and whose click and hover handlers are public
 * methods with a defaulted sender, so other code can call them directly; key presses and the
 * events of watched objects enter through the two protected overrides.
 */
#pragma once
// The About box.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Form.h"

namespace qx {

// The program's version number as the About box shows it.
QString ProgramVersion();

class TfrmAbout : public TForm {
    Q_OBJECT
public:
    TfrmAbout();

    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* lblLHomepage;
    QLineEdit* edLMail;
    QLineEdit* edLICQ;
    QPushButton* OKButton;

    void OKButtonClick(QObject* sender = nullptr);
    void lblLHomepageClick(QObject* sender = nullptr);
    void lblLHomepageMouseEnter(QObject* sender = nullptr);
    void lblLHomepageMouseLeave(QObject* sender = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TfrmAbout* frmAbout;

}  // namespace qx
