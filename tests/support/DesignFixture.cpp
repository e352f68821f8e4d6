/*
 * Puts the running application into a known design state and gives tests short ways to its live
 * windows. The base set-up and Start must come first, because the helpers reach the editor, the
 * main window and the inspector through global form pointers.
 */
#include "support/DesignFixture.h"

#include "app/MainUnit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/ValueListEditor.h"
#include "workspace/SourceSkeleton.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx::test {

void DesignFixture::SetUp() {
    AppFixture::SetUp();
    Start();
    frmCodeEdit->MainEdit->Lines().LoadLines(SourceSkeleton());
    frmCodeEdit->ResEdit->Lines().LoadLines({});
    // The designed window keeps the default font, in the store and in the sheet shown.
    ProjectIni->WriteString("Form", "Font", "[Default]");
    // Row 7 is overwritten only while the sheet's first value is "Form", so another object's sheet
    // is left alone.
    if (Sheet()->Value(0) == QLatin1String("Form"))
        Sheet()->SetValue(7, "[Default]");
}

SynEditLines& DesignFixture::Main() { return frmCodeEdit->MainEdit->Lines(); }
void DesignFixture::Menu(const char* item) { frmMain->MenuItem(item)->trigger(); }
TValueListEditor* DesignFixture::Sheet() { return frmObjInspector->vle; }

QStringList DesignFixture::ListNames() {
    QStringList out;
    for (int i = 0; i < frmObjInspector->ListBox->count(); ++i)
        out.append(frmObjInspector->ListBox->item(i)->text());
    return out;
}

QString DesignFixture::Selected() {
    auto* item = frmObjInspector->ListBox->currentItem();
    // A list widget can keep a current item that is no longer selected, so both are checked.
    return item && item->isSelected() ? item->text() : QString();
}

void DesignFixture::SelectInList(const QString& name) {
    QListWidget* list = frmObjInspector->ListBox;
    // An unknown name leaves the selection as it was; among equal names the last one ends up
    // current.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == name)
            list->setCurrentRow(i);
}

}  // namespace qx::test
