#include "settings/TfrmAbout.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>

#include "settings/TfrmMasm.h"

namespace qx {

// Starts null and is not set by the constructor, so the code that creates the form has to assign
// it.
TfrmAbout* frmAbout = nullptr;

// The constructor copies the result into a label, so the application version must be set before
// the form is created; a later change does not show.
QString ProgramVersion() {
    const QString v = QCoreApplication::applicationVersion();
    return v.isEmpty() ? QStringLiteral("1.0") : v;
}

namespace {
// Makes a line edit look like a label: no frame, the button colour as background, and no place in
// the tab order.
QLineEdit* InfoEdit(QWidget* parent, const QString& name, const QString& text) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFrame(false);
    e->setFocusPolicy(Qt::NoFocus);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    e->setPalette(p);
    return e;
}
}  // namespace

TfrmAbout::TfrmAbout() : TForm(QStringLiteral("frmAbout")) {
    SetCaption(QStringLiteral("О программе"));
    SetPosition(FormPosition::ScreenCenter);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* row = new QHBoxLayout(panel);
    ProgramIcon = new QLabel(panel);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_ComputerIcon);
    ProgramIcon->setPixmap(icon.pixmap(64, 64));
    ProgramIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* info = new QGridLayout;
    ProductName = new QLabel(QStringLiteral("Quarrix"), panel);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont big = ProductName->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() > 0 ? big.pointSize() + 4 : 12);
    ProductName->setFont(big);
    Version = new QLabel(QStringLiteral("Версия ") + ProgramVersion(), panel);
    Version->setObjectName(QStringLiteral("Version"));
    Copyright = new QLabel(QStringLiteral("Среда для создания оконных программ Win32 на MASM.\n"
                                          "Распространяется свободно."),
                           panel);
    Copyright->setObjectName(QStringLiteral("Copyright"));
    Copyright->setWordWrap(true);
    lblLHomepage = new QLabel(QStringLiteral("https://quarrix.example/"), panel);
    lblLHomepage->setObjectName(QStringLiteral("lblLHomepage"));
    lblLHomepage->setCursor(Qt::PointingHandCursor);
    lblLHomepage->installEventFilter(this);
    edLMail = InfoEdit(panel, QStringLiteral("edLMail"), QStringLiteral("quarrix@example.com"));
    edLICQ = InfoEdit(panel, QStringLiteral("edLICQ"), QStringLiteral("000-000-000"));
    info->addWidget(ProductName, 0, 0, 1, 2);
    info->addWidget(Version, 1, 0, 1, 2);
    info->addWidget(Copyright, 2, 0, 1, 2);
    info->addWidget(new QLabel(QStringLiteral("Homepage:"), panel), 3, 0);
    info->addWidget(lblLHomepage, 3, 1);
    info->addWidget(new QLabel(QStringLiteral("Mail:"), panel), 4, 0);
    info->addWidget(edLMail, 4, 1);
    info->addWidget(new QLabel(QStringLiteral("ICQ:"), panel), 5, 0);
    info->addWidget(edLICQ, 5, 1);
    row->addWidget(ProgramIcon);
    row->addLayout(info, 1);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    ClientLayout()->addWidget(panel);
    ClientLayout()->addWidget(OKButton, 0, Qt::AlignHCenter);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(OKButton); });
}

void TfrmAbout::OKButtonClick(QObject*) { Close(); }
// The label's text is itself the address, so replacing it with a caption would break the link.
void TfrmAbout::lblLHomepageClick(QObject*) { OpenLink(lblLHomepage->text()); }
void TfrmAbout::lblLHomepageMouseEnter(QObject*) { SetLinkHover(lblLHomepage, true); }
void TfrmAbout::lblLHomepageMouseLeave(QObject*) { SetLinkHover(lblLHomepage, false); }

void TfrmAbout::keyPressEvent(QKeyEvent* e) {
    // OK is both the default and the cancel button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        // Return and the keypad's Enter are separate key codes. The return that follows keeps the
        // base class from handling the same key again.
        OKButtonClick(OKButton);
        return;
    }
    TForm::keyPressEvent(e);
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblLHomepage) {
        switch (event->type()) {
            case QEvent::Enter: lblLHomepageMouseEnter(lblLHomepage); break;
            case QEvent::Leave: lblLHomepageMouseLeave(lblLHomepage); break;
            // Acts on the release of any mouse button and returns true, so the label does not
            // receive that event. Enter and Leave go on to the base class.
            case QEvent::MouseButtonRelease: lblLHomepageClick(lblLHomepage); return true;
            default: break;
        }
    }
    return TForm::eventFilter(watched, event);
}

}  // namespace qx
