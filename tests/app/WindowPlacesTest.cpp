// Where the windows open: those meant for the middle of the screen open centred on the
// screen of the main strip, each time they are shown; the others keep their own places.
#include <QScreen>
#include <QTimer>

#include "designer/TfrmColor.h"
#include "designer/TfrmCursor.h"
#include "designer/TfrmFltEdit.h"
#include "designer/TfrmIcon.h"
#include "designer/TfrmLoadImage.h"
#include "designer/TfrmObjInsp.h"
#include "designer/TfrmTextEdit.h"
#include "settings/TfrmAbout.h"
#include "settings/TfrmMasm.h"
#include "settings/TfrmOptions.h"
#include "support/AppFixture.h"
#include "support/RealKeys.h"
#include "workspace/TfrmChars.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmFind.h"
#include "workspace/TfrmGoto.h"
#include "workspace/TfrmMain.h"
#include "workspace/TfrmReplace.h"
#include "workspace/TfrmVarEdit.h"

namespace qx::test {
namespace {

// Each test starts the application afresh and then works on its global forms, using frmMain's
// screen as the reference for the middle. One test opens the options dialog by its shortcut as a
// real modal window, one shows and hides the centred forms directly, and one checks windows that
// keep a place of their own.
class WindowPlacesTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Start();
    }
    // Adds the horizontal and vertical distances between the two centres, so 1 across and 1 down
    // gives 2. The frame counts, title bar included. Callers allow 1 because QRect::center()
    // rounds to whole pixels.
    static int OffCentre(const QWidget* w) {
        return (w->frameGeometry().center() - frmMain->screen()->geometry().center()).manhattanLength();
    }
};

TEST_F(WindowPlacesTest, OptionsDialogOpensCentred) {
    ASSERT_TRUE(Activate(frmMain));
    TForm::SetModalHook(false);
    // OffCentre never returns a negative, so -1 left here means the dialog was never measured.
    int offCentre = -1;
    // Queued before the key press, because the modal dialog holds up this function and the check
    // has to run from the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        if (QTest::qWaitForWindowExposed(frmOptions)) {
            offCentre = OffCentre(frmOptions);
            PressKey(Qt::Key_Escape);
        }
        // Also reached when the window was not exposed in time, so the modal loop is not left
        // waiting.
        frmOptions->Hide();
    });
    PressKey(Qt::Key_P, Qt::ControlModifier);
    TForm::SetModalHook(true);
    EXPECT_FALSE(frmOptions->isVisible());
    EXPECT_GE(offCentre, 0);
    EXPECT_LE(offCentre, 1);
}

TEST_F(WindowPlacesTest, CentredWindowsOpenInTheMiddleEachTime) {
    const QList<TForm*> centred = {frmOptions, frmAbout,    frmMasm,   frmFind,  frmReplace,
                                   frmGoto,    frmChars,    frmIcon,   frmCursor, frmColor,
                                   frmTextEdit, frmFltEdit, frmLoadImage};
    for (TForm* w : centred) {
        // The second showing catches centring that is done only once.
        for (int showing = 0; showing < 2; ++showing) {
            w->move(3, 5);  // where the user left it last time
            w->Show();
            EXPECT_LE(OffCentre(w), 1) << w->Name().toStdString() << " " << showing;
            w->Hide();
        }
    }
}

TEST_F(WindowPlacesTest, OtherWindowsKeepTheirPlaces) {
    frmMain->nVarEditClick(frmMain);
    EXPECT_EQ(frmVarEdit->geometry().topLeft(), QPoint(502, 70));  // from the settings' defaults
    EXPECT_EQ(frmObjInspector->x(), 0);
    EXPECT_EQ(frmCodeEdit->x(), frmObjInspector->width());
    frmVarEdit->move(40, 50);
    // Read back after the move, so the last check compares with the position the window really
    // took.
    const QPoint moved = frmVarEdit->pos();
    frmVarEdit->Hide();
    frmMain->nVarEditClick(frmMain);
    EXPECT_EQ(frmVarEdit->pos(), moved);
}

}  // namespace
}  // namespace qx::test
