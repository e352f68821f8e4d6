#include "settings/TfrmMasm.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QUrl>

#include "platform/MessageBox.h"
#include "platform/WinPath.h"
#include "settings/TfrmOptions.h"
#include "workspace/TfrmMain.h"

namespace qx {

TfrmMasm* frmMasm = nullptr;

namespace {
// Empty means that addresses go to QDesktopServices. Setting an empty function again restores
// that, because OpenLink tests the opener before it calls it.
std::function<void(const QString&)> g_linkOpener;
}  // namespace

void OpenLink(const QString& address) {
    if (g_linkOpener)
        g_linkOpener(address);
    else
        QDesktopServices::openUrl(QUrl(address));
}

void SetLinkOpener(std::function<void(const QString&)> opener) { g_linkOpener = std::move(opener); }

void SetLinkHover(QLabel* link, bool over) {
    QPalette p = link->palette();
    // The normal colour comes from the application's palette, since the label's own palette holds
    // blue once the mouse has entered.
    p.setColor(QPalette::WindowText, over ? QColor(Qt::blue) : QApplication::palette().color(QPalette::WindowText));
    link->setPalette(p);
}

TfrmMasm::TfrmMasm() : TForm(QStringLiteral("frmMasm")) {
    SetCaption(QStringLiteral("Настройка MASM32"));
    SetPosition(FormPosition::ScreenCenter);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    lblCapt1 = new QLabel(QStringLiteral("Не удалось обнаружить установленный пакет MASM32 Пожалуйста, укажите "
                                         "папку с MASM32 или скачайте его по адресу:"),
                          this);
    lblCapt1->setObjectName(QStringLiteral("lblCapt1"));
    lblCapt1->setWordWrap(true);
    lblURL = new QLabel(QStringLiteral("http://www.masm32.com/"), this);
    lblURL->setObjectName(QStringLiteral("lblURL"));
    QFont bold = lblURL->font();
    bold.setBold(true);
    lblURL->setFont(bold);
    lblURL->setCursor(Qt::PointingHandCursor);
    lblURL->installEventFilter(this);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    lblCapt2 = new QLabel(QStringLiteral("Папка с установленным пакетом MASM32:"), this);
    lblCapt2->setObjectName(QStringLiteral("lblCapt2"));
    Edit = new QLineEdit(QStringLiteral("C:\\masm32\\"), this);
    Edit->setObjectName(QStringLiteral("Edit"));
    btnBrowse = new QPushButton(QStringLiteral("..."), this);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnIgnore = new QPushButton(QStringLiteral("Пропустить"), this);
    btnIgnore->setObjectName(QStringLiteral("btnIgnore"));

    auto* g = new QGridLayout;
    g->addWidget(lblCapt1, 0, 0, 1, 3);
    g->addWidget(lblURL, 1, 0, 1, 3);
    g->addWidget(line, 2, 0, 1, 3);
    g->addWidget(lblCapt2, 3, 0, 1, 3);
    g->addWidget(Edit, 4, 0, 1, 2);
    g->addWidget(btnBrowse, 4, 2);
    g->addWidget(btnOK, 5, 0);
    g->addWidget(btnIgnore, 5, 1, 1, 2);
    ClientLayout()->addLayout(g);

    connect(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(btnBrowse); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(btnOK); });
    connect(btnIgnore, &QPushButton::clicked, this, [this] { btnIgnoreClick(btnIgnore); });
}

void TfrmMasm::FormCreate() {
    // The settings are written and applied at every start; a failed confirmation has
    // shown its box and skips the folder check.
    if (!frmOptions || !frmOptions->btnOKClick(nullptr))
        return;
    // The test looks at this fixed path and not at the bin folder entered in the options.
    if (DirectoryExists(QStringLiteral("c:\\masm32\\")))
        return;
    if (frmMain)
        frmMain->Show();
    ShowModal();
}

void TfrmMasm::btnBrowseClick(QObject*) {
    const QString dir = FolderBrowser::Browse(this, QStringLiteral("Укажите путь к папке с MASM32"), Edit->text());
    if (!dir.isEmpty())
        Edit->setText(dir);
}

void TfrmMasm::btnOKClick(QObject*) {
    const QString folder = Edit->text();
    if (folder.isEmpty()) {
        MessageDlg(QStringLiteral("Укажите папку с пакетом MASM32"), Caption(), MsgIcon::Warning, mbOK, this);
        Edit->setFocus();
        return;
    }
    // A folder chosen in the browser is native: its subfolders keep its separator.
    frmOptions->edBin->setText(JoinPath(folder, QStringLiteral("bin")));
    frmOptions->edHelp->setText(JoinPath(folder, QStringLiteral("help")));
    if (frmOptions->btnOKClick(nullptr))
        Close();
}

void TfrmMasm::btnIgnoreClick(QObject*) {
    // Skipping still confirms the options, with whatever paths their fields hold, and a failed
    // confirmation keeps this window open.
    if (frmOptions->btnOKClick(nullptr))
        Close();
}

void TfrmMasm::lblURLClick(QObject*) { OpenLink(lblURL->text()); }
void TfrmMasm::lblURLMouseEnter(QObject*) { SetLinkHover(lblURL, true); }
void TfrmMasm::lblURLMouseLeave(QObject*) { SetLinkHover(lblURL, false); }

void TfrmMasm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Escape takes the same path as the skip button, so it also writes and applies the options
        // instead of merely closing.
        btnIgnoreClick(btnIgnore);
        return;
    }
    TForm::keyPressEvent(e);
}

bool TfrmMasm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblURL) {
        switch (event->type()) {
            case QEvent::Enter: lblURLMouseEnter(lblURL); break;
            case QEvent::Leave: lblURLMouseLeave(lblURL); break;
            // The release is consumed here, while enter and leave go on to the base class after
            // the colour change. The button is not examined, so each mouse button opens the link.
            case QEvent::MouseButtonRelease: lblURLClick(lblURL); return true;
            default: break;
        }
    }
    return TForm::eventFilter(watched, event);
}

}  // namespace qx
