/*
 * Holds the shared variables that the windows reach through their extern declarations and gives
 * them their start and end states. InitMainUnit has to run before the windows are created; it sets
 * AppDir first, since AppFile builds both INI paths from it. FreeSharedLists and FinalizeMainUnit
 * empty the state again, and after the first of them ProjectIni and SettingsIni are null until the
 * next InitMainUnit.
 */
#include "app/MainUnit.h"

#include "platform/WinPath.h"

namespace qx {

QString AppDir;
QString TabText;
QString QuoteText;

QStringList SplitList;
QStringList FilterDataLines;
QStringList BoolPickList;
QStringList AssociatePickList;
QStringList RestoreOnPickList;
QStringList ShapeTypePickList;
QStringList PenStylePickList;
QStringList BrushStylePickList;
QStringList InnerBorderPickList;
QStringList OuterBorderPickList;
QStringList BorderTypePickList;

std::unique_ptr<DesignStore> ProjectIni;
std::unique_ptr<IniFile> SettingsIni;

QStringList CommandLineArguments;
QString StartupFileKind;
QString StartupProjectPath;

// Each counter holds the last number given to its kind, not how many controls exist: the delete
// command does not lower it.
int ButtonCount, LabelCount, EditCount, MemoCount, RichEditCount, CheckBoxCount, RadioButtonCount,
    ComboBoxCount, ListBoxCount, GroupBoxCount, ImageCount, OpenDialogCount, SaveDialogCount,
    ShapeCount, BevelCount;
int NextControlID;
int NextImageID;
bool TrayIconCreated;

namespace {
QStringList* const kSharedLists[] = {
    &SplitList,          &FilterDataLines,     &BoolPickList,        &AssociatePickList,
    &RestoreOnPickList,  &ShapeTypePickList,   &PenStylePickList,    &BrushStylePickList,
    &InnerBorderPickList, &OuterBorderPickList, &BorderTypePickList,
};
int* const kCounters[] = {
    &ButtonCount,   &LabelCount,    &EditCount,       &MemoCount,       &RichEditCount,
    &CheckBoxCount, &RadioButtonCount, &ComboBoxCount, &ListBoxCount,  &GroupBoxCount,
    &ImageCount,    &OpenDialogCount,  &SaveDialogCount, &ShapeCount,   &BevelCount,
};
}  // namespace

void InitMainUnit(const QString& appDir, const QStringList& arguments) {
    CommandLineArguments = arguments;
    AppDir = appDir;
    // Trailing separators go but the last character stays, so a root such as / survives;
    // /opt/app// becomes /opt/app.
    while (AppDir.size() > 1 && (AppDir.endsWith(u'/') || AppDir.endsWith(u'\\')))
        AppDir.chop(1);
    TabText = QStringLiteral("\t");
    QuoteText = QStringLiteral("\"");
    StartupFileKind.clear();
    StartupProjectPath.clear();
    for (QStringList* list : kSharedLists)
        list->clear();
    for (int* counter : kCounters)
        *counter = 0;
    NextControlID = 0;
    // Creation takes NextImageID + 1, so the first image gets 8192.
    NextImageID = 8191;
    TrayIconCreated = false;
    ProjectIni = std::make_unique<DesignStore>(AppFile(QStringLiteral("project.ini")));
    SettingsIni = std::make_unique<IniFile>(AppFile(QStringLiteral("Quarrix.ini")));
}

void FreeSharedLists() {
    for (QStringList* list : kSharedLists)
        list->clear();
    ProjectIni.reset();
    SettingsIni.reset();
}

void FinalizeMainUnit() {
    StartupProjectPath.clear();
    StartupFileKind.clear();
    QuoteText.clear();
    TabText.clear();
    AppDir.clear();
}

QString AppFile(const QString& name) { return JoinPath(AppDir, name); }

}  // namespace qx
