#pragma once
// The font dialog as an object that keeps its font between uses. Tests answer Execute
// from a queue instead of showing a dialog.
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <optional>

class QWidget;

namespace qx {

// A font as the design store describes it: face, size in points, styles and colour.
struct FontRecord {
    QString name = QStringLiteral("MS Sans Serif");
    int size = 8;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor color = Qt::black;

    // Face, point size and styles; the colour is no part of a QFont.
    QFont ToQFont() const;
    // Face, point size (rounded; pixel-sized fonts at 96 dpi) and styles of font, with
    // the given colour.
    static FontRecord FromQFont(const QFont& font, const QColor& color = Qt::black);

    bool operator==(const FontRecord&) const = default;
};

class FontDialog {
public:
    // Preset by the caller before Execute; holds the choice after OK.
    FontRecord Font;
    // The sizes OK takes, in points, when both are above 0: OK on another size is
    // refused with a box saying so, and the dialog stays open.
    int MinFontSize = 0;
    int MaxFontSize = 0;

    // Shows the dialog preset from Font. On OK Font takes the chosen face, size and
    // styles and keeps its colour (the dialog offers no colour); Cancel leaves Font as
    // it was and returns false.
    bool Execute(QWidget* owner = nullptr);

    // Whether OK takes this size; else shows the refusal box over owner.
    bool AcceptSize(int size, QWidget* owner) const;

    // Test hook: while installed, Execute takes the next queued answer instead of
    // showing; an empty queue answers Cancel. An answer of a size OK does not take is
    // refused as the dialog refuses it, and the next one is taken.
    static void InstallHook();
    static void UninstallHook();
    // nullopt answers Cancel; an answer's face, size and styles are taken as chosen.
    static void QueueAnswer(std::optional<FontRecord> answer);
    // How often Execute ran while hooked, and the fonts it was opened with.
    static int ExecutedCount();
    static const QList<FontRecord>& Presets();
    // The font of the last hooked Execute; a default record before the first.
    static FontRecord LastPreset();
};

}  // namespace qx
