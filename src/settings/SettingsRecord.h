#pragma once
// The values of the settings file Quarrix.ini as plain data: the options dialog copies
// them to and from its controls, which hold the live settings of the run. The member
// defaults are the controls' design state (what a control shows before the file is
// read); the values a missing key gives are DefaultSettings() (SettingsFile.h).
#include <QColor>
#include <QString>
#include <QStringList>

namespace qx {

// One editor profile: [MainCodeEdit] for MainEdit, [ResEdit] for ResEdit, [OtherEdit] for
// the further pages.
struct EditorProfile {
    bool smartTabs = false;
    bool tabsToSpaces = false;
    bool wordWrap = false;
    bool scrollHint = false;
    bool dragDrop = true;
    bool scrollBarsHide = false;
    bool specialChars = false;
    bool grVisible = true;
    bool grAutosize = false;
    bool grNumbers = true;
    bool grZeroNumber = false;
    bool grZeroBegin = false;
    bool grGradient = true;
    int grStColor = 6974058;       // colour values 0x00BBGGRR
    int grEndColor = 11842740;
    int grBorderColor = 6974058;
    int grBrType = -1;             // 0 gbsMiddle, 1 gbsNone, 2 gbsRight, -1 none
    QString grFontName = QStringLiteral("Courier New");
    int grFontSize = 10;           // points (the sample's design font is 13 pixels high)
    int grFontColor = 0;
    QString grFontStyle = QStringLiteral("Normal");  // "Normal", "Bold", "Italic", "Bold+Italic"
    QString rightEdge = QStringLiteral("150");       // as the edit shows it ("120" but for MainEdit)
    QString tabWidth = QStringLiteral("4");
    int rightEdgeColor = 0xC0C0C0;                   // clSilver

    bool operator==(const EditorProfile&) const = default;
};

// The keys of [cProp] in the order of SettingsRecord::styles.
inline const QStringList& StyleKeys() {
    static const QStringList keys = {"Button",   "Static",   "Edit",        "Memo",
                                     "RichEdit", "CheckBox", "RadioButton", "ComboBox",
                                     "ListBox",  "GroupBox", "Image"};
    return keys;
}

// The window style of each generated control kind, in StyleKeys() order.
inline QStringList DefaultStyles() {
    return {
        "WS_CHILD or BS_DEFPUSHBUTTON",
        "WS_CHILD or SS_LEFT or SS_NOTIFY",
        "WS_CHILD or ES_LEFT or ES_AUTOHSCROLL",
        "WS_CHILD or ES_LEFT or ES_AUTOHSCROLL or ES_AUTOVSCROLL or ES_MULTILINE",
        "WS_CHILDWINDOW or ES_AUTOHSCROLL or ES_AUTOVSCROLL or ES_NOHIDESEL or ES_SUNKEN or "
        "ES_MULTILINE or WS_VSCROLL or WS_HSCROLL",
        "WS_CHILD",
        "WS_CHILD",
        "WS_CHILD or WS_BORDER or CBS_HASSTRINGS or CBS_DROPDOWNLIST or WS_VSCROLL",
        "WS_CHILD or CBS_HASSTRINGS or LBS_NOINTEGRALHEIGHT",
        "WS_CHILD",
        "WS_CHILD or SS_NOTIFY",
    };
}

inline EditorProfile WithRightEdge(const QString& rightEdge) {
    EditorProfile p;
    p.rightEdge = rightEdge;
    return p;
}

struct SettingsRecord {
    // [Program]
    bool runComp = true;
    bool openGroup = true;
    bool exportBackground = true;
    bool loadWinPos = false;
    bool autoSave = false;
    QString autoSaveTime = QStringLiteral("5");
    bool recent = true;
    QString recentCount = QStringLiteral("10");
    // Profiles
    EditorProfile mainCodeEdit;
    EditorProfile resEdit = WithRightEdge(QStringLiteral("120"));
    EditorProfile otherEdit = WithRightEdge(QStringLiteral("120"));
    // [MASM]
    QString binPath = QStringLiteral("c:\\masm32\\bin");
    QString helpPath = QStringLiteral("c:\\masm32\\help");
    QString optRc = QStringLiteral("/v rsrc.rc");
    QString optCvtRes = QStringLiteral("/machine:ix86 rsrc.res");
    QString optMl = QStringLiteral("/c /coff %1.asm");
    QString optLink = QStringLiteral("/SUBSYSTEM:WINDOWS %1.obj");
    // [cProp]: Button, Static, Edit, Memo, RichEdit, CheckBox, RadioButton, ComboBox,
    // ListBox, GroupBox, Image, in this order (StyleKeys())
    QStringList styles = DefaultStyles();
    // [VarEdit]
    bool findVisible = true;
    bool viewVisible = false;
    bool onTop = true;
    QString autoRefresh = QStringLiteral("0");
    QStringList varTypes = {"db", "dd", "equ"};

    bool operator==(const SettingsRecord&) const = default;
};

}  // namespace qx
