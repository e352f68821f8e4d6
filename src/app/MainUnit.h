#pragma once
// The shared state of the main unit: the program folder, the one-character strings of
// generated lines, the shared string lists, the counters of designed controls and the
// two INI objects. Everything here lives on the GUI thread.
#include <QString>
#include <QStringList>

#include <memory>

#include "platform/DesignStore.h"
#include "platform/IniFile.h"

namespace qx {

extern QString AppDir;  // folder of the executable, no trailing separator
extern QString TabText;
extern QString QuoteText;

extern QStringList SplitList;
extern QStringList FilterDataLines;
extern QStringList BoolPickList;
extern QStringList AssociatePickList;
extern QStringList RestoreOnPickList;
extern QStringList ShapeTypePickList;
extern QStringList PenStylePickList;
extern QStringList BrushStylePickList;
extern QStringList InnerBorderPickList;
extern QStringList OuterBorderPickList;
extern QStringList BorderTypePickList;

extern std::unique_ptr<DesignStore> ProjectIni;  // AppDir\project.ini, the working design store
extern std::unique_ptr<IniFile> SettingsIni;  // AppDir\Quarrix.ini

// The command-line arguments after the program name.
extern QStringList CommandLineArguments;

extern QString StartupFileKind;  // empty or "masm"
extern QString StartupProjectPath;

extern int ButtonCount, LabelCount, EditCount, MemoCount, RichEditCount, CheckBoxCount,
    RadioButtonCount, ComboBoxCount, ListBoxCount, GroupBoxCount, ImageCount, OpenDialogCount,
    SaveDialogCount, ShapeCount, BevelCount;
extern int NextControlID;
extern int NextImageID;
extern bool TrayIconCreated;

// The unit's initialiser: sets AppDir and the strings, empties the lists and counters and
// opens both INI objects (no file is touched).
void InitMainUnit(const QString& appDir, const QStringList& arguments = {});
// Frees the lists and INI objects (the main window's destruction does this).
void FreeSharedLists();
// The unit's finaliser.
void FinalizeMainUnit();

// AppDir and name joined with AppDir's own separator, the path of a data or temporary
// file.
QString AppFile(const QString& name);

}  // namespace qx
