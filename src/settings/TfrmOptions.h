#pragma once
// The options dialog. Its controls are the live settings of the whole run: other parts
// of the program read them directly.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/ColorShape.h"
#include "platform/Form.h"

namespace qx {

class TfrmOptions : public TForm {
    Q_OBJECT
public:
    TfrmOptions();

    // Program
    QCheckBox* chRunComp;
    QCheckBox* chOpenGroup;
    QCheckBox* chExport;
    QCheckBox* chWindowsPos;
    QCheckBox* chAutoSave;
    QLineEdit* edAutoSaveInterval;
    QCheckBox* chRecent;
    QLineEdit* edRecentCount;

    // MASM
    QLineEdit* edBin;
    QLineEdit* edHelp;

    // Profile of the further editor pages
    QCheckBox* ASmartTabs;
    QCheckBox* ATabsToSpaces;
    QCheckBox* AWordWrap;
    QCheckBox* AScrollHint;
    QCheckBox* ADragDrop;
    QCheckBox* AScrollBars;
    QCheckBox* ASpecialSymb;
    QCheckBox* AGutVisible;
    QCheckBox* AGutAutosize;
    QCheckBox* AGutNumber;
    QCheckBox* AGutZeroNumb;
    QCheckBox* AGutZeroBegin;
    QCheckBox* AGutGrad;
    ColorShape* AshSColor;
    ColorShape* AshEColor;
    ColorShape* AshBColor;
    ColorShape* AshFontColor;
    QComboBox* AGutBorder;
    QLabel* AstGutterFont;
    QLineEdit* AredgeSize;
    QLineEdit* AedTabSize;
    ColorShape* AshREdgeColor;
};

extern TfrmOptions* frmOptions;

}  // namespace qx
