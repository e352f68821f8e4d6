/*
 * Runs the program from start to finish. RunApplication calls StartApplication,
 * ShowMainWindowOnStart, the message loop and ShutdownApplication in that order, with the shutdown
 * in a RunReported of its own so that it also runs after a reported start-up failure. The windows
 * are plain new objects held in global pointers; they are created main window first and deleted in
 * reverse, which leaves the main window for last.
 */
#include "app/Startup.h"

#include <QFileInfo>

#include "app/MainUnit.h"
#include "designer/DesignerState.h"
#include "designer/TfrmColor.h"
#include "designer/TfrmCursor.h"
#include "designer/TfrmFltEdit.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmIcon.h"
#include "designer/TfrmLoadImage.h"
#include "designer/TfrmObjInsp.h"
#include "designer/TfrmTextEdit.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/QtTranslations.h"
#include "settings/TfrmAbout.h"
#include "settings/TfrmMasm.h"
#include "settings/TfrmOptions.h"
#include "workspace/TfrmChars.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmFind.h"
#include "workspace/TfrmGoto.h"
#include "workspace/TfrmMain.h"
#include "workspace/TfrmReplace.h"
#include "workspace/TfrmVarEdit.h"

namespace qx {

namespace {

template <typename T>
void Create(T*& singleton) {
    singleton = new T;
}

// The pointer is set before the creation handler runs, so the handler can reach its own window
// through the global, and the window stays in place if the handler throws.
template <typename T>
void Create(T*& singleton, void (T::*formCreate)()) {
    singleton = new T;
    RunReported([&] { (singleton->*formCreate)(); });
}

// Windows in destruction order: the main window last.
QList<TForm*> CreatedWindows() {
    // The exact reverse of the creation order in StartApplication, without frmMain, which
    // ShutdownApplication deletes itself. A new window has to be added there, here and in the
    // ClearSingletons call.
    return {frmMasm,     frmOptions,  frmVarEdit, frmLoadImage, frmChars, frmFltEdit,     frmTextEdit,
            frmGoto,     frmReplace,  frmColor,   frmCursor,    frmIcon,  frmAbout,       frmFind,
            frmCodeEdit, frmFormEdit, frmObjInspector};
}

template <typename... T>
void ClearSingletons(T*&... s) {
    ((s = nullptr), ...);
}

}  // namespace

void StartApplication(const QString& appDir, const QStringList& arguments) {
    InstallQtTranslations();  // without them Qt's standard texts stay English, unannounced
    InitDesignerState(appDir);
    InitMainUnit(appDir, arguments);
    SetApplicationTitle(QStringLiteral("Quarrix"));
    QCoreApplication::setApplicationName(QStringLiteral("Quarrix"));
    ShowMainFormOnStart = true;
    // The reset comes before the creation handlers, so that a termination asked for by one of them
    // is still set when RunApplication tests it.
    TForm::ResetTerminated();

    Create(frmMain, &TfrmMain::FormCreate);
    TForm::SetMainForm(frmMain);
    Create(frmObjInspector, &TfrmObjInspector::FormCreate);
    Create(frmFormEdit, &TfrmFormEdit::FormCreate);
    Create(frmCodeEdit, &TfrmCodeEdit::FormCreate);
    Create(frmFind);
    Create(frmAbout);
    Create(frmIcon);
    Create(frmCursor);
    Create(frmColor);
    Create(frmReplace);
    Create(frmGoto);
    Create(frmTextEdit);
    Create(frmFltEdit);
    Create(frmChars);
    Create(frmLoadImage);
    Create(frmVarEdit, &TfrmVarEdit::FormCreate);
    Create(frmOptions, &TfrmOptions::FormCreate);
    Create(frmMasm, &TfrmMasm::FormCreate);
    frmMain->WatchToolWindows();
}

void ShowMainWindowOnStart() {
    if (ShowMainFormOnStart)
        RunReported([] { frmMain->Show(); });
    RunReported([] { frmMain->StartupFinished(); });
}

void ShutdownApplication() {
    for (TForm* w : CreatedWindows())
        delete w;
    // The other globals keep the addresses of deleted windows until ClearSingletons runs, so
    // FormDestroy must not follow them.
    RunReported([] { frmMain->FormDestroy(); });
    delete frmMain;
    TForm::SetMainForm(nullptr);
    ClearSingletons(frmMain, frmObjInspector, frmFormEdit, frmCodeEdit, frmFind, frmAbout, frmIcon, frmCursor,
                    frmColor, frmReplace, frmGoto, frmTextEdit, frmFltEdit, frmChars, frmLoadImage, frmVarEdit,
                    frmOptions, frmMasm);
    FinalizeMainUnit();
    RemoveQtTranslations();
}

int RunApplication(int argc, char** argv) {
    Application app(argc, argv);
    RunReported([&] {
        StartApplication(QFileInfo(QCoreApplication::applicationFilePath()).absolutePath(),
                         QCoreApplication::arguments().mid(1));
        ShowMainWindowOnStart();
        // A quit asked for before exec() does not stop the loop, so the request is tested here.
        if (!TForm::Terminated())
            app.exec();
    });
    RunReported([] { ShutdownApplication(); });
    return 0;
}

}  // namespace qx
