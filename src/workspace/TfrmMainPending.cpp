// Menu commands that other parts of the program implement; until then they do nothing.
#include "workspace/TfrmMain.h"

namespace qx {

void TfrmMain::nsNewProjectClick(QObject*) {}
void TfrmMain::nsNewCodeClick(QObject*) {}
void TfrmMain::nSaveProjectClick(QObject*) {}
void TfrmMain::nSaveProjectAsClick(QObject*) {}
void TfrmMain::nCrButtonClick(QObject*) {}
void TfrmMain::nCrLabelClick(QObject*) {}
void TfrmMain::nCrEditClick(QObject*) {}
void TfrmMain::nCrMemoClick(QObject*) {}
void TfrmMain::nCrRichEditClick(QObject*) {}
void TfrmMain::nCrCheckBoxClick(QObject*) {}
void TfrmMain::nCrRadioButtonClick(QObject*) {}
void TfrmMain::nCrComboBoxClick(QObject*) {}
void TfrmMain::nCrListBoxClick(QObject*) {}
void TfrmMain::nCrGroupBoxClick(QObject*) {}
void TfrmMain::nCrImageClick(QObject*) {}
void TfrmMain::nCrTrayIconClick(QObject*) {}
void TfrmMain::nCrShapeClick(QObject*) {}
void TfrmMain::nCrBevelClick(QObject*) {}
void TfrmMain::nCrOpenDialogClick(QObject*) {}
void TfrmMain::nCrSaveDialogClick(QObject*) {}
void TfrmMain::nsIfelseClick(QObject*) {}
void TfrmMain::nsWhileClick(QObject*) {}
void TfrmMain::nsRepeatClick(QObject*) {}
void TfrmMain::nsWsprintfClick(QObject*) {}
void TfrmMain::nsMessageBoxClick(QObject*) {}
void TfrmMain::nFindAPIClick(QObject*) {}
void TfrmMain::nsLowerCaseClick(QObject*) {}
void TfrmMain::nsUpperCaseClick(QObject*) {}
void TfrmMain::nsInvertCaseClick(QObject*) {}
void TfrmMain::nsBigFLetCaseClick(QObject*) {}
void TfrmMain::nsAddCharLeftClick(QObject*) {}
void TfrmMain::nsAddCharRightClick(QObject*) {}
void TfrmMain::nsDelCharLeftClick(QObject*) {}
void TfrmMain::nsDelCharRightClick(QObject*) {}
void TfrmMain::nsDelSpLeftClick(QObject*) {}
void TfrmMain::nsDelSpRightClick(QObject*) {}
void TfrmMain::pAddCommentClick(QObject*) {}
void TfrmMain::pDelCommentClick(QObject*) {}
void TfrmMain::nFindClick(QObject*) {}
void TfrmMain::nFindNextClick(QObject*) {}
void TfrmMain::nReplaceClick(QObject*) {}
void TfrmMain::nGoToClick(QObject*) {}
void TfrmMain::nCompileClick(QObject*) {}
void TfrmMain::nCompileDOSClick(QObject*) {}
void TfrmMain::nRunClick(QObject*) {}
void TfrmMain::nSavePrFilesClick(QObject*) {}
void TfrmMain::nOpenPrFolderClick(QObject*) {}
void TfrmMain::nTerminatePrClick(QObject*) {}
void TfrmMain::nVarEditClick(QObject*) {}
void TfrmMain::nSavePosClick(QObject*) {}
void TfrmMain::nStandartPropertiesClick(QObject*) {}
void TfrmMain::nOpenPrFilesClick(QObject*) {}
void TfrmMain::ProcessEnded(quintptr) {}
void TfrmMain::RefreshSource() {}

}  // namespace qx
