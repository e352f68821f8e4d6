#include "designer/TfrmFormEdit.h"

namespace qx {

TfrmFormEdit* frmFormEdit = nullptr;

TfrmFormEdit::TfrmFormEdit() : TForm(QStringLiteral("frmFormEdit")) {
    SetCaption(QStringLiteral("Form"));
    setGeometry(958, 111, 320, 171);
}

void TfrmFormEdit::FormCreate() { Show(); }

}  // namespace qx
