#pragma once
// Applying an editor profile of the settings (MainCodeEdit, ResEdit, OtherEdit) to one
// code editor.
#include "platform/SynEdit.h"
#include "settings/SettingsRecord.h"

namespace qx {

// The options every confirmed editor gets: the main code editor's design set without
// drag-and-drop editing, which its own check box decides.
inline constexpr SynEditorOptions kBaseEditorOptions =
    eoAutoIndent | eoEnhanceEndKey | eoGroupUndo | eoHideShowScrollbars | eoScrollPastEol | eoSmartTabDelete;

// The option set of an editor after confirming the profile: options outside the
// profile's reach stay, the base set is on, and smart tabs, tabs to spaces, scroll
// hint, drag-and-drop editing and special characters are on exactly when their boxes
// are checked.
SynEditorOptions ProfileOptions(SynEditorOptions current, const EditorProfile& profile);

// The gutter font of a profile (face, points, bold and italic by the style word).
QFont ProfileGutterFont(const EditorProfile& profile);

// Applies the profile to the editor: option set, word wrap (only switched on), scroll
// bars, gutter (visibility, auto size, numbers, zero start, leading zeros, gradient and
// its colours when the gradient is on, border style unless none is chosen, border and
// gutter colour, font), right edge with its colour and tab width. The right edge and
// tab width texts must be integers (the confirmation checks them first).
void ApplyEditorProfile(SynEdit* editor, const EditorProfile& profile);

}  // namespace qx
