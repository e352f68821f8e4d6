#pragma once
// The MASM32 folder check, the last window of start-up: it confirms the options once at
// every start and asks for the package's folder when c:\masm32\ is missing.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include "platform/Form.h"

namespace qx {

// Opens a web address in the desktop's browser. Tests replace the opener to record the
// addresses instead.
void OpenLink(const QString& address);
void SetLinkOpener(std::function<void(const QString&)> opener);

// A link label: blue while the mouse is over it, the window text colour otherwise.
void SetLinkHover(QLabel* link, bool over);

class TfrmMasm : public TForm {
    Q_OBJECT
public:
    TfrmMasm();

    QLabel* lblCapt1;
    QLabel* lblURL;
    QLabel* lblCapt2;
    QLineEdit* Edit;
    QPushButton* btnBrowse;
    QPushButton* btnOK;
    QPushButton* btnIgnore;

    void FormCreate();
    void btnBrowseClick(QObject* sender = nullptr);
    void btnOKClick(QObject* sender = nullptr);
    void btnIgnoreClick(QObject* sender = nullptr);
    void lblURLClick(QObject* sender = nullptr);
    void lblURLMouseEnter(QObject* sender = nullptr);
    void lblURLMouseLeave(QObject* sender = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TfrmMasm* frmMasm;

}  // namespace qx
