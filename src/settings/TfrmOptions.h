#pragma once
// The options dialog. Its controls are the live settings of the whole run: other parts
// of the program read them directly. Creating it reads Quarrix.ini into the controls;
// confirming it writes them back and applies them to the editors and timers.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include <functional>

#include "platform/ColorDialog.h"
#include "platform/ColorShape.h"
#include "platform/FontDialog.h"
#include "platform/Form.h"
#include "settings/SettingsRecord.h"

namespace qx {

// The folder browser of the "..." buttons. Tests answer it through the hook instead of
// showing a dialog: the hook gets the title and the starting folder and returns the
// chosen folder, or an empty text for Cancel.
class FolderBrowser {
public:
    using Hook = std::function<QString(const QString& title, const QString& start)>;
    // The chosen folder, or empty when cancelled. start is used when that folder exists.
    static QString Browse(QWidget* owner, const QString& title, const QString& start);
    static void SetHook(Hook hook);
};

class TfrmOptions : public TForm {
    Q_OBJECT
public:
    TfrmOptions();

    // Navigation
    QTreeWidget* TreeView;  // its "Tag" property holds the index of the node chosen last
    QStackedWidget* Pages;
    QPushButton* btnOK;
    QGroupBox* gbProgram;
    QGroupBox* gbMainCodeEdit;
    QGroupBox* gbResCodeEdit;
    QGroupBox* gbOtherCodeEdit;
    QGroupBox* gbVarEdit;
    QGroupBox* gbComponents;
    QGroupBox* gbMasm;

    // Program
    QCheckBox* chQXB;
    QCheckBox* chASM;
    QCheckBox* chRC;
    QCheckBox* chINC;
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
    QPushButton* btnMasmBinBrowse;
    QPushButton* btnMasmHelpBrowse;
    QLineEdit* edRC;
    QLineEdit* edCVTRES;
    QLineEdit* edML;
    QLineEdit* edLINK;

    // Profile of the main code editor (MainEdit)
    QCheckBox* CSmartTabs;
    QCheckBox* CTabsToSpaces;
    QCheckBox* CWordWrap;
    QCheckBox* CScrollHint;
    QCheckBox* CDragDrop;
    QCheckBox* CScrollBars;
    QCheckBox* CSpecialSymb;
    QCheckBox* CGutVisible;
    QCheckBox* CGutAutosize;
    QCheckBox* CGutNumber;
    QCheckBox* CGutZeroNumb;
    QCheckBox* CGutZeroBegin;
    QCheckBox* CGutGrad;
    ColorShape* CshSColor;
    ColorShape* CshEColor;
    ColorShape* CshBColor;
    ColorShape* CshFontColor;
    QComboBox* CGutBorder;
    QLabel* CstGutterFont;
    QLineEdit* CredgeSize;
    QLineEdit* CedTabSize;
    ColorShape* CshREdgeColor;

    // Profile of the resource editor (ResEdit)
    QCheckBox* RSmartTabs;
    QCheckBox* RTabsToSpaces;
    QCheckBox* RWordWrap;
    QCheckBox* RScrollHint;
    QCheckBox* RDragDrop;
    QCheckBox* RScrollBars;
    QCheckBox* RSpecialSymb;
    QCheckBox* RGutVisible;
    QCheckBox* RGutAutosize;
    QCheckBox* RGutNumber;
    QCheckBox* RGutZeroNumb;
    QCheckBox* RGutZeroBegin;
    QCheckBox* RGutGrad;
    ColorShape* RshStartColor;
    ColorShape* RshEndColor;
    ColorShape* RshBorderColor;
    ColorShape* RshFontColor;
    QComboBox* RGutBorder;
    QLabel* RstGutterFont;
    QLineEdit* RredgeSize;
    QLineEdit* RedTabSize;
    ColorShape* RshREdgeColor;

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

    // Variable editor
    QListWidget* ListBox;  // the variable types
    QLineEdit* edVarTypeAdd;
    QPushButton* btnVarAdd;
    QPushButton* btnVarDel;
    QCheckBox* chAutoRefresh;
    QLineEdit* edAutoUpdSec;

    // Default window styles of the generated controls
    QLineEdit* edButton;
    QLineEdit* edStatic;
    QLineEdit* edEdit;
    QLineEdit* edMemo;
    QLineEdit* edRichEdit;
    QLineEdit* edCheckBox;
    QLineEdit* edRadioButton;
    QLineEdit* edComboBox;
    QLineEdit* edListBox;
    QLineEdit* edGroupBox;
    QLineEdit* edImage;

    ColorDialog colorDialog;
    FontDialog fontDialog;

    // Reads AppDir\Quarrix.ini into the controls (at start-up and on the reset).
    void FormCreate();
    // The confirmation: checks every number field, updates the file associations, writes
    // the settings file, applies the settings to the editors and timers and closes the
    // dialog. False, with the reason shown in a box and nothing changed, when a field
    // holds a bad value; false after the error box when a write fails.
    bool btnOKClick(QObject* sender = nullptr);

    void TreeViewChanging(QTreeWidgetItem* node);
    void FormKeyDown(int key);
    void chAutoSaveClick(QObject* sender = nullptr);
    void chRecentClick(QObject* sender = nullptr);
    void chAutoRefreshClick(QObject* sender = nullptr);
    // Colour picker of the gradient, border and right edge squares.
    void AshSColorMouseDown(QObject* sender);
    void CshFontColorMouseDown(QObject* sender = nullptr);
    void RshFontColorMouseDown(QObject* sender = nullptr);
    void AshFontColorMouseDown(QObject* sender = nullptr);
    void CstGutterFontClick(QObject* sender = nullptr);
    void RstGutterFontClick(QObject* sender = nullptr);
    void AstGutterFontClick(QObject* sender = nullptr);
    void btnVarAddClick(QObject* sender = nullptr);
    void btnVarDelClick(QObject* sender = nullptr);
    void btnMasmBinBrowseClick(QObject* sender = nullptr);
    void btnMasmHelpBrowseClick(QObject* sender = nullptr);

    // The controls as a settings record (numbers as their edits' text).
    SettingsRecord ToRecord() const;
    // Puts a record into the controls (the association boxes excepted).
    void FromRecord(const SettingsRecord& record);

protected:
    void FormShow() override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls of one editor profile.
    struct ProfileControls {
        QCheckBox *smartTabs, *tabsToSpaces, *wordWrap, *scrollHint, *dragDrop, *scrollBars, *specialSymb;
        QCheckBox *gutVisible, *gutAutosize, *gutNumber, *gutZeroNumb, *gutZeroBegin, *gutGrad;
        ColorShape *shStart, *shEnd, *shBorder, *shFont;
        QComboBox* gutBorder;
        QLabel* sample;
        QLineEdit *edgeSize, *tabSize;
        ColorShape* shEdge;
    };
    QGroupBox* BuildProfilePage(const QString& title, ProfileControls& c, const QString& prefix,
                                const QString& rightEdge);
    static EditorProfile ProfileOf(const ProfileControls& c);
    static void SetProfile(const ProfileControls& c, const EditorProfile& p);
    void PickFontColor(const ProfileControls& c);
    void PickFont(const ProfileControls& c);
    // Checks every number field in the order the confirmation meets them; false after
    // the box naming the first bad one.
    bool CheckNumberFields();
    void ReadAssociations();
    void UpdateAssociations();

    ProfileControls m_profiles[3];  // 0 MainCodeEdit, 1 ResEdit, 2 OtherEdit
};

extern TfrmOptions* frmOptions;

}  // namespace qx
