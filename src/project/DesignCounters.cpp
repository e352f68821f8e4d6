/*
 * Maps a control kind to the address of its creation counter, so that a caller can read or change
 * the count by kind, as the new project command does when it sets them to zero.
 */
#include "project/DesignCounters.h"

#include "app/MainUnit.h"

namespace qx {

int* KindCounter(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button: return &ButtonCount;
        case ControlKind::Label: return &LabelCount;
        case ControlKind::Edit: return &EditCount;
        case ControlKind::Memo: return &MemoCount;
        case ControlKind::RichEdit: return &RichEditCount;
        case ControlKind::CheckBox: return &CheckBoxCount;
        case ControlKind::RadioButton: return &RadioButtonCount;
        case ControlKind::ComboBox: return &ComboBoxCount;
        case ControlKind::ListBox: return &ListBoxCount;
        case ControlKind::GroupBox: return &GroupBoxCount;
        case ControlKind::Image: return &ImageCount;
        case ControlKind::OpenDialog: return &OpenDialogCount;
        case ControlKind::SaveDialog: return &SaveDialogCount;
        case ControlKind::Shape: return &ShapeCount;
        case ControlKind::Bevel: return &BevelCount;
        // Kinds without a counter end here, so a caller that may pass one must test for null
        // first.
        default: return nullptr;
    }
}

}  // namespace qx
