/*
 * Turns one stored editor profile into the state of a live editor. ApplyEditorProfile is the
 * entry: it merges the check boxes into the editor's own option bits through ProfileOptions, edits
 * a copy of the gutter with the font from ProfileGutterFont, and hands both back through setters.
 */
#include "settings/EditorSettings.h"

#include "platform/Colors.h"
#include "platform/Convert.h"

namespace qx {

namespace {
// The mask of bits the profile may clear. A box handled in ProfileOptions but absent here could be
// switched on, yet unchecking it would leave the old bit set.
constexpr SynEditorOptions kProfileBoxes =
    eoSmartTabs | eoTabsToSpaces | eoShowScrollHint | eoDragDropEditing | eoShowSpecialChars;
}  // namespace

SynEditorOptions ProfileOptions(SynEditorOptions current, const EditorProfile& p) {
    // Example: eoSmartTabs was on and its box is now unchecked. The mask removes the bit and no
    // later line adds it again.
    SynEditorOptions options = (current & ~kProfileBoxes) | kBaseEditorOptions;
    if (p.smartTabs)
        options |= eoSmartTabs;
    if (p.tabsToSpaces)
        options |= eoTabsToSpaces;
    if (p.scrollHint)
        options |= eoShowScrollHint;
    if (p.dragDrop)
        options |= eoDragDropEditing;
    if (p.specialChars)
        options |= eoShowSpecialChars;
    return options;
}

QFont ProfileGutterFont(const EditorProfile& p) {
    QFont font(p.grFontName);
    // QFont accepts only point sizes above 0, so 0 or less becomes 1.
    font.setPointSize(p.grFontSize > 0 ? p.grFontSize : 1);
    font.setBold(p.grFontStyle == QLatin1String("Bold") || p.grFontStyle == QLatin1String("Bold+Italic"));
    font.setItalic(p.grFontStyle == QLatin1String("Italic") || p.grFontStyle == QLatin1String("Bold+Italic"));
    return font;
}

void ApplyEditorProfile(SynEdit* editor, const EditorProfile& p) {
    editor->SetOptions(ProfileOptions(editor->Options(), p));
    // An unchecked box leaves a wrapping editor wrapping.
    if (p.wordWrap)
        editor->SetWordWrap(true);
    editor->SetScrollBars(p.scrollBarsHide ? ScrollStyle::None : ScrollStyle::Both);

    // Gutter fields not assigned below keep the editor's values, because the whole copy goes back
    // in SetGutter.
    SynGutter g = editor->Gutter();
    g.visible = p.grVisible;
    g.autoSize = p.grAutosize;
    g.showLineNumbers = p.grNumbers;
    g.zeroStart = p.grZeroNumber;
    g.leadingZeros = p.grZeroBegin;
    g.gradient = p.grGradient;
    if (p.grGradient) {
        g.gradientStartColor = ColorFromValue(p.grStColor);
        g.gradientEndColor = ColorFromValue(p.grEndColor);
    }
    switch (p.grBrType) {
        case 0: g.borderStyle = GutterBorderStyle::Middle; break;
        case 1: g.borderStyle = GutterBorderStyle::None; break;
        case 2: g.borderStyle = GutterBorderStyle::Right; break;
        default: break;  // no item chosen: the style stays
    }
    g.borderColor = ColorFromValue(p.grBorderColor);
    g.color = ColorFromValue(p.grBorderColor);
    g.font = ProfileGutterFont(p);
    g.fontColor = ColorFromValue(p.grFontColor);
    editor->SetGutter(g);

    editor->SetRightEdge(StrToInt(p.rightEdge));
    editor->SetRightEdgeColor(ColorFromValue(p.rightEdgeColor));
    editor->SetTabWidth(StrToInt(p.tabWidth));
}

}  // namespace qx
