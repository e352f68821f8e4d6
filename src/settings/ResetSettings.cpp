// "Стандартные настройки": the settings file is deleted, read back as the defaults and
// confirmed again.
#include "app/MainUnit.h"
#include "platform/MessageBox.h"
#include "platform/WinPath.h"
#include "settings/TfrmOptions.h"
#include "workspace/TfrmMain.h"

namespace qx {

void TfrmMain::nStandartPropertiesClick(QObject*) {
    if (MessageDlg(QStringLiteral("Загрузить настройки по умолчанию?"), QStringLiteral("Подтверждение сброса настроек"),
                   MsgIcon::Question, mbYes | mbNo, this) != mrYes)
        return;
    // A file that cannot be deleted is read again as it is.
    DeleteFile(AppFile(QStringLiteral("Quarrix.ini")));
    frmOptions->FormCreate();
    frmOptions->btnOKClick(nullptr);
}

}  // namespace qx
