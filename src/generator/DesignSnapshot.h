#pragma once
// What the source generator reads of the design, copied once at the start of a run: the
// designed controls with the values their generated lines are made of, the creation
// counters, the designed window's font and the default window styles of the options.
// Plain values only, so a run never touches a live widget or the design store and can be
// driven from tests.
#include <QList>
#include <QString>

#include "designer/DesignedControls.h"
#include "platform/DesignStore.h"
#include "settings/SettingsRecord.h"

namespace qx {

// One designed windowed control as its generated lines need it.
struct WindowedControlDesign {
    ControlKind kind = ControlKind::None;  // the class of the live control
    QString name;                          // its Name, e.g. "button1"
    int tag = 0;                           // its control ID
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString caption;                          // the live control's caption text; a memo's
                                              // or rich edit's whole text, "\n" between lines
    QString visible = QStringLiteral("True");  // the store's "Visible" key of its section
    // A shape's pen and brush colours as shown, 0x00BBGGRR.
    int penColor = 0x000000;
    int brushColor = 0xFFFFFF;
    // Keys only the design store carries: a combo box's "Height"; an open or save
    // dialog's "Assotiate", "Title" and "Filter".
    QString storeHeight = QStringLiteral("64");
    QString associate = QStringLiteral("WM_CREATE");
    QString title = QStringLiteral("Open File Name");
    QString filter = QStringLiteral("All Files=*.*|");
};

// The design surface's single tray icon.
struct TrayIconDesign {
    int tag = 0;                                     // its control ID
    QString hint = QStringLiteral("TrayIconHint");  // the live tip text
};

// The highest number handed out for the names of each kind; deleted controls leave gaps.
struct ControlCounters {
    int buttonCount = 0;
    int labelCount = 0;
    int editCount = 0;
    int memoCount = 0;
    int richEditCount = 0;
    int checkBoxCount = 0;
    int radioButtonCount = 0;
    int comboBoxCount = 0;
    int listBoxCount = 0;
    int groupBoxCount = 0;
    int imageCount = 0;
    int openDialogCount = 0;
    int saveDialogCount = 0;
    int shapeCount = 0;
    int bevelCount = 0;
};

// The window-style texts of the options dialog, copied into creation lines unchanged.
struct StyleTexts {
    QString button = QStringLiteral("WS_CHILD or BS_DEFPUSHBUTTON");  // edButton
    QString image = QStringLiteral("WS_CHILD or SS_NOTIFY");          // edImage
    QString label = DefaultStyles().at(1);                            // edStatic
    QString edit = DefaultStyles().at(2);                             // edEdit
    QString memo = DefaultStyles().at(3);                             // edMemo
    QString richEdit = DefaultStyles().at(4);                         // edRichEdit
    QString checkBox = DefaultStyles().at(5);                         // edCheckBox
    QString radioButton = DefaultStyles().at(6);                      // edRadioButton
    QString comboBox = DefaultStyles().at(7);                         // edComboBox
    QString listBox = DefaultStyles().at(8);                          // edListBox
    QString groupBox = DefaultStyles().at(9);                         // edGroupBox
};

// The designed window: its caption, colour and bounds from the design surface, the rest
// from the [Form] section of the design store, each with the default of a missing key.
struct MainWindowDesign {
    QString caption = QStringLiteral("Form");  // the surface's window text
    int rgb = 0xF0F0F0;                        // the surface's colour shown, 0x00BBGGRR
    QString color = QStringLiteral("COLOR_BTNFACE");
    QString icon = QStringLiteral("IDI_APPLICATION");
    QString cursor = QStringLiteral("IDC_ARROW");
    QString borderStyle = QStringLiteral("WS_OVERLAPPEDWINDOW");
    QString borderIcons = QStringLiteral("WS_SYSMENU");
    QString formStyle = QStringLiteral("0");
    QString position = QStringLiteral("Default");
    QString visible = QStringLiteral("True");
    QString enabled = QStringLiteral("True");
    int left = 0;  // the surface's outer rectangle on the screen
    int top = 0;
    int width = 0;
    int height = 0;
    // Folder part of the current source's file name in its Windows form; empty unsaved.
    QString sourceFolder;
};

struct DesignSnapshot {
    // Every designed control on the design surface, in any order; Names are unique
    // (letter case aside).
    QList<WindowedControlDesign> controls;
    ControlCounters counters;
    bool trayIconCreated = false;  // the tray icon is designed
    TrayIconDesign trayIcon;
    // The design store as it stood when the run began (after the pending sheet was
    // applied); blocks read the keys of their sections from it. Empty by default.
    DesignStoreSnapshot store;
    QString formFont = QStringLiteral("[Default]");  // [Form] Font of the design store
    StyleTexts styles;
    MainWindowDesign window;
};

}  // namespace qx
