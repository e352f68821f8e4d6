/*
 * Builds a plain captioned form, which FormCreate fits under the main window and shows.
 */
#include "designer/TfrmObjInspector.h"

#include <QGuiApplication>
#include <QScreen>

#include "workspace/TfrmMain.h"

namespace qx {

TfrmObjInspector* frmObjInspector = nullptr;

TfrmObjInspector::TfrmObjInspector() : TForm(QStringLiteral("frmObjInspector")) {
    SetCaption(QStringLiteral("Object Inspector"));
    resize(188, 462);
}

void TfrmObjInspector::FormCreate() {
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    SetLeft(0);
    SetTop(frmMain->Height() - 4);
    // QRect::bottom() is top + height - 1, so the 1 restores the real edge.
    SetHeight(work.bottom() + 1 - frmMain->Height() + 4);
    Show();
}

}  // namespace qx
