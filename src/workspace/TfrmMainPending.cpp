// Menu commands that other parts of the program implement; until then they only note
// that they were called.
#include "workspace/TfrmMain.h"

namespace qx {

void TfrmMain::nsIfelseClick(QObject*) { PendingCalls.append(QStringLiteral("nsIfelseClick")); }
void TfrmMain::nsWhileClick(QObject*) { PendingCalls.append(QStringLiteral("nsWhileClick")); }
void TfrmMain::nsRepeatClick(QObject*) { PendingCalls.append(QStringLiteral("nsRepeatClick")); }
void TfrmMain::nsWsprintfClick(QObject*) { PendingCalls.append(QStringLiteral("nsWsprintfClick")); }
void TfrmMain::nsMessageBoxClick(QObject*) { PendingCalls.append(QStringLiteral("nsMessageBoxClick")); }
void TfrmMain::nFindAPIClick(QObject*) { PendingCalls.append(QStringLiteral("nFindAPIClick")); }
void TfrmMain::nsLowerCaseClick(QObject*) { PendingCalls.append(QStringLiteral("nsLowerCaseClick")); }
void TfrmMain::nsUpperCaseClick(QObject*) { PendingCalls.append(QStringLiteral("nsUpperCaseClick")); }
void TfrmMain::nsInvertCaseClick(QObject*) { PendingCalls.append(QStringLiteral("nsInvertCaseClick")); }
void TfrmMain::nsBigFLetCaseClick(QObject*) { PendingCalls.append(QStringLiteral("nsBigFLetCaseClick")); }
void TfrmMain::nsAddCharLeftClick(QObject*) { PendingCalls.append(QStringLiteral("nsAddCharLeftClick")); }
void TfrmMain::nsAddCharRightClick(QObject*) { PendingCalls.append(QStringLiteral("nsAddCharRightClick")); }
void TfrmMain::nsDelCharLeftClick(QObject*) { PendingCalls.append(QStringLiteral("nsDelCharLeftClick")); }
void TfrmMain::nsDelCharRightClick(QObject*) { PendingCalls.append(QStringLiteral("nsDelCharRightClick")); }
void TfrmMain::nsDelSpLeftClick(QObject*) { PendingCalls.append(QStringLiteral("nsDelSpLeftClick")); }
void TfrmMain::nsDelSpRightClick(QObject*) { PendingCalls.append(QStringLiteral("nsDelSpRightClick")); }
void TfrmMain::pAddCommentClick(QObject*) { PendingCalls.append(QStringLiteral("pAddCommentClick")); }
void TfrmMain::pDelCommentClick(QObject*) { PendingCalls.append(QStringLiteral("pDelCommentClick")); }
void TfrmMain::nFindClick(QObject*) { PendingCalls.append(QStringLiteral("nFindClick")); }
void TfrmMain::nFindNextClick(QObject*) { PendingCalls.append(QStringLiteral("nFindNextClick")); }
void TfrmMain::nReplaceClick(QObject*) { PendingCalls.append(QStringLiteral("nReplaceClick")); }
void TfrmMain::nGoToClick(QObject*) { PendingCalls.append(QStringLiteral("nGoToClick")); }
void TfrmMain::nCompileClick(QObject*) { PendingCalls.append(QStringLiteral("nCompileClick")); }
void TfrmMain::nCompileDOSClick(QObject*) { PendingCalls.append(QStringLiteral("nCompileDOSClick")); }
void TfrmMain::nRunClick(QObject*) { PendingCalls.append(QStringLiteral("nRunClick")); }
void TfrmMain::nTerminatePrClick(QObject*) { PendingCalls.append(QStringLiteral("nTerminatePrClick")); }
void TfrmMain::nVarEditClick(QObject*) { PendingCalls.append(QStringLiteral("nVarEditClick")); }
void TfrmMain::ProcessEnded(quintptr) {}

}  // namespace qx
