/*
 * Runs a font dialog, or plays queued answers while the hook is installed, and stores the result
 * in Font. Both ways go through AcceptSize, so a size outside the limits is refused alike, and
 * through Chosen, so the colour of the preset survives. The hook state is shared by all FontDialog
 * objects.
 */
#include "platform/FontDialog.h"

#include <QFontDialog>

#include <cmath>

#include "platform/Application.h"
#include "platform/MessageBox.h"

namespace qx {

namespace {
struct Hook {
    bool installed = false;
    QList<std::optional<FontRecord>> answers;
    QList<FontRecord> presets;
};
Hook& TheHook() {
    static Hook h;
    return h;
}

// The chosen face, size and styles over the preset; the colour stays.
FontRecord Chosen(const FontRecord& preset, const FontRecord& choice) {
    FontRecord f = choice;
    f.color = preset.color;
    return f;
}

// Qt's dialog checks nothing on OK: the check comes before it closes.
class LimitedFontDialog : public QFontDialog {
public:
    LimitedFontDialog(const FontDialog& owner, const QFont& font, QWidget* parent)
        : QFontDialog(font, parent), m_owner(owner) {
        // A desktop's own dialog would close without asking.
        setOption(QFontDialog::DontUseNativeDialog);
    }
    // Returning without the base call keeps the dialog open. Cancel passes unchecked. The size
    // comes from currentFont because selectedFont is set only once the base done has accepted.
    void done(int result) override {
        if (result == QDialog::Accepted &&
            !m_owner.AcceptSize(FontRecord::FromQFont(currentFont()).size, this))
            return;
        QFontDialog::done(result);
    }

private:
    // A reference, so the FontDialog must outlive this window; Execute ensures it by keeping the
    // window on its stack.
    const FontDialog& m_owner;
};
}  // namespace

bool FontDialog::AcceptSize(int size, QWidget* owner) const {
    // One limit at 0 switches off both: with 8 and 0, size 72 passes. Both ends belong to the
    // range.
    if (MinFontSize <= 0 || MaxFontSize <= 0 || (size >= MinFontSize && size <= MaxFontSize))
        return true;
    MessageDlg(QStringLiteral("Размер шрифта должен быть от %1 до %2.").arg(MinFontSize).arg(MaxFontSize),
               QStringLiteral("Шрифт"), MsgIcon::Warning, mbOK, owner);
    return false;
}

QFont FontRecord::ToQFont() const {
    QFont f(name);
    // Qt takes only point sizes above 0; otherwise the font keeps its default size.
    if (size > 0)
        f.setPointSize(size);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeOut);
    return f;
}

FontRecord FontRecord::FromQFont(const QFont& font, const QColor& color) {
    FontRecord r;
    r.name = font.family();
    // pointSizeF is -1 for a font sized in pixels, which is then converted: 16 pixels * 72 / 96 =
    // 12 points. With neither size the record keeps its default of 8.
    if (font.pointSizeF() > 0)
        r.size = int(std::lround(font.pointSizeF()));
    else if (font.pixelSize() > 0)
        r.size = int(std::lround(font.pixelSize() * 72.0 / 96.0));
    r.bold = font.bold();
    r.italic = font.italic();
    r.underline = font.underline();
    r.strikeOut = font.strikeOut();
    r.color = color;
    return r;
}

bool FontDialog::Execute(QWidget* owner) {
    Hook& hook = TheHook();
    if (hook.installed) {
        hook.presets.append(Font);
        // Each round takes one answer and an empty queue means Cancel, so the loop ends. The
        // preset is recorded once, however many answers are refused.
        for (;;) {
            const std::optional<FontRecord> a = hook.answers.isEmpty() ? std::nullopt : hook.answers.takeFirst();
            if (!a)
                return false;
            if (!AcceptSize(a->size, owner))
                continue;
            Font = Chosen(Font, *a);
            return true;
        }
    }
    LimitedFontDialog dlg(*this, Font.ToQFont(), owner);
    if (ExecDialog(dlg) != QDialog::Accepted)
        return false;
    Font = Chosen(Font, FontRecord::FromQFont(dlg.selectedFont()));
    return true;
}

void FontDialog::InstallHook() {
    TheHook() = Hook{};
    TheHook().installed = true;
}
// Also drops the recorded presets, so read them before this call.
void FontDialog::UninstallHook() { TheHook() = Hook{}; }
void FontDialog::QueueAnswer(std::optional<FontRecord> answer) { TheHook().answers.append(std::move(answer)); }
int FontDialog::ExecutedCount() { return int(TheHook().presets.size()); }
const QList<FontRecord>& FontDialog::Presets() { return TheHook().presets; }
FontRecord FontDialog::LastPreset() { return TheHook().presets.isEmpty() ? FontRecord{} : TheHook().presets.last(); }

}  // namespace qx
