// Menu commands that other parts of the program implement; until then they only note
// that they were called.
#include "workspace/TfrmMain.h"

namespace qx {

void TfrmMain::nsNewProjectClick(QObject*) { PendingCalls.append(QStringLiteral("nsNewProjectClick")); }
void TfrmMain::nsNewCodeClick(QObject*) { PendingCalls.append(QStringLiteral("nsNewCodeClick")); }
void TfrmMain::nSaveProjectClick(QObject*) { PendingCalls.append(QStringLiteral("nSaveProjectClick")); }
void TfrmMain::nSaveProjectAsClick(QObject*) { PendingCalls.append(QStringLiteral("nSaveProjectAsClick")); }
void TfrmMain::nSavePrFilesClick(QObject*) { PendingCalls.append(QStringLiteral("nSavePrFilesClick")); }
void TfrmMain::nOpenPrFolderClick(QObject*) { PendingCalls.append(QStringLiteral("nOpenPrFolderClick")); }
void TfrmMain::nSavePosClick(QObject*) { PendingCalls.append(QStringLiteral("nSavePosClick")); }
void TfrmMain::nOpenPrFilesClick(QObject*) { PendingCalls.append(QStringLiteral("nOpenPrFilesClick")); }

}  // namespace qx
