#include "workspace/TfrmVarEdit.h"

namespace qx {
TfrmVarEdit* frmVarEdit = nullptr;

namespace {
QAction* CheckItem(QObject* owner, const char* name, const QString& text, bool checked) {
    auto* a = new QAction(text, owner);
    a->setObjectName(QLatin1String(name));
    a->setCheckable(true);
    a->setChecked(checked);
    return a;
}
}  // namespace

TfrmVarEdit::TfrmVarEdit() : TForm(QStringLiteral("frmVarEdit")) {
    SetCaption(QStringLiteral("Variables"));
    setGeometry(502, 70, 275, 252);
    pFind = CheckItem(this, "pFind", QStringLiteral("Поиск"), true);
    pView = CheckItem(this, "pView", QStringLiteral("Просмотр строки"), false);
    psOnTop = CheckItem(this, "psOnTop", QStringLiteral("Поверх всех окон"), true);
    Panel = new QWidget(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    SynsView = new QWidget(this);
    SynsView->setObjectName(QStringLiteral("SynsView"));
    SynsView->setVisible(false);
    ClientLayout()->addWidget(Panel);
    ClientLayout()->addStretch(1);
    ClientLayout()->addWidget(SynsView);
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
}

void TfrmVarEdit::ApplyLook() {
    const bool onTop = psOnTop->isChecked();
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
        // Changing the window flags hides the window; show it again when it was shown.
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (shown)
            show();
    }
    Panel->setVisible(pFind->isChecked());
    SynsView->setVisible(pView->isChecked());
}

}  // namespace qx
