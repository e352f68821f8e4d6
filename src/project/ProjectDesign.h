#pragma once
// The design as the project file carries it: what the writer takes from the design
// surface and the working design store, and what the loader gives back to re-create it.
// Plain values only; the windows walk the surface and apply the results.
#include <QList>
#include <QPair>
#include <QString>

#include <array>
#include <functional>

#include "designer/DesignedControls.h"
#include "platform/Colors.h"
#include "platform/DesignStore.h"
#include "platform/Exceptions.h"
#include "project/ProjectFile.h"

namespace qx {

// One counter per kind, indexed by the kind's number (the tray icon's slot is unused).
using KindCounters = std::array<int, int(ControlKind::Bevel) + 1>;

// The numbered kinds in the project file's section order (the tray icon stands between
// the save dialogs and the shapes).
const QList<ControlKind>& ProjectKindOrder();
// The counter key of a kind in section main ("button_h", ...).
QString CounterKey(ControlKind kind);

// A designed control as the writer reads it off the design surface.
struct DesignedControlState {
    ControlKind kind = ControlKind::None;  // of its live class
    QString name;
    int tag = 0;
    int left = 0, top = 0, width = 0, height = 0;
    QString text;  // caption or text; a memo's lines joined by CR LF
    TColor brushColor = clWhite;
    TColor penColor = clBlack;
    int penWidth = 1;
};

struct DesignState {
    KindCounters counters{};
    bool trayIconCreated = false;
    int nextControlID = 0;
    int nextImageID = 8191;
    QString fileName;  // the value of main's filename
    // The design window.
    QString caption;
    TColor color = clBtnFace;
    int left = 0, top = 0, width = 0, height = 0;
    // Every designed control on the surface, any order.
    QList<DesignedControlState> controls;
    // The tray icon picture.
    int trayTag = 0, trayLeft = 0, trayTop = 0;
    QString trayHint;
};

// The project file of a design: main, form, then the control sections in kind order and
// ascending number; a number whose control is missing or of another kind is skipped.
// Values the store keeps come from it, with the writer's defaults.
ProjectFileModel BuildProjectFile(const DesignState& design, const DesignStoreSnapshot& store);
// The same with the store's values from a lookup (section, key, default).
using StoreLookup = std::function<QString(const QString& section, const QString& key, const QString& def)>;
ProjectFileModel BuildProjectFile(const DesignState& design, const StoreLookup& store);

// A project file that cannot be loaded; the message is the reason the error box shows.
class ProjectFileError : public Exception {
public:
    using Exception::Exception;
};

// "Файл не является проектом Quarrix." for bytes that are no project: larger than
// 64 MiB, holding a NUL byte, or without a filename key in section main.
ProjectFileModel ParseProjectBytes(const QByteArray& bytes);

// How an image gets its picture back.
enum class PictureSource { Placeholder, Extracted, File };

// One control to re-create, in re-creation order.
struct LoadedControl {
    ControlKind kind = ControlKind::None;
    QString name;
    int tag = 0;
    int left = 0, top = 0, width = 0, height = 0;
    QString text;  // caption, text or combo box text; a dialog's title; the tray icon's hint
    // Keys written into the store's section of the control, in order.
    QList<QPair<QString, QString>> store;
    // Images.
    PictureSource picture = PictureSource::Placeholder;
    QString picturePath;
    int iconIndex = 0;
    bool largeIcon = false;
    // Shapes.
    TColor brushColor = 0;
    TColor penColor = 0;
    int penWidth = 1;
    QString penStyle = QStringLiteral("PS_SOLID");
    QString shapeType = QStringLiteral("Rectangle");
};

struct LoadedDesign {
    // The version warning's value; empty when the version is the program's.
    bool versionWarning = false;
    QString versionShown;
    QString fileName;  // main's filename ("0" when missing)
    KindCounters counters{};
    bool trayIconCreated = false;
    int nextControlID = 0;  // after the controls and the tray icon
    int nextImageID = 0;
    QList<LoadedControl> controls;
    // The designed window.
    QList<QPair<QString, QString>> formStore;
    QString caption = QStringLiteral("Form");
    TColor color = clWindow;
    int height = 147, left = 620, top = 105, width = 300;
};

// Reads a parsed project file back into a design with the read defaults; a value the load
// cannot take throws ProjectFileError naming its section, key and value.
LoadedDesign ReadProjectDesign(const ProjectFileModel& file);

// The value of main's filename for a source beside or away from the project file: the
// plain name in one folder, else the path relative to the project file's folder with "\"
// (absolute when there is none).
QString SourceFileValue(const QString& projectPath, const QString& sourcePath);
// The source's clean absolute path from the project file's path and that value.
QString SourcePathFromValue(const QString& projectPath, const QString& value);

}  // namespace qx
