#include "designer/TfrmObjInsp.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QScreen>

#include "designer/DesignedControls.h"
#include "designer/FontValue.h"
#include "designer/TfrmColor.h"
#include "designer/TfrmCursor.h"
#include "designer/TfrmFltEdit.h"
#include "designer/TfrmIcon.h"
#include "designer/TfrmLoadImage.h"
#include "designer/TfrmTextEdit.h"
#include "designer/TfrmFormEdit.h"
#include "platform/Colors.h"
#include "platform/Convert.h"
#include "platform/Exceptions.h"
#include "workspace/TfrmMain.h"

namespace qx {

TfrmObjInspector* frmObjInspector = nullptr;

namespace {
// The list's popup opens only with a line selected.
class InspectorList : public QListWidget {
public:
    explicit InspectorList(TfrmObjInspector* owner) : m_owner(owner) {}

protected:
    void contextMenuEvent(QContextMenuEvent* e) override {
        if (m_owner->ListBoxContextPopup())
            frmMain->PopupMenu1->popup(e->globalPos());
    }

private:
    TfrmObjInspector* m_owner;
};
}  // namespace

TfrmObjInspector::TfrmObjInspector() : TForm(QStringLiteral("frmObjInspector")) {
    SetCaption(QStringLiteral("Object Inspector"));
    setWindowFlag(Qt::Tool);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    setFont(f);
    resize(188, 462);

    vle = new TValueListEditor(this);
    vle->setObjectName(QStringLiteral("vle"));
    vle->SetDefaultRowHeight(16);
    vle->SetColWidths(81, 94);
    vle->SetStrings({QString()});
    ListBox = new InspectorList(this);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    ListBox->setFrameShape(QFrame::NoFrame);
    Splitter = new QSplitter(Qt::Vertical, this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Splitter->setHandleWidth(3);
    Splitter->addWidget(vle);
    Splitter->addWidget(ListBox);
    Splitter->setSizes({277, 185});
    ClientLayout()->addWidget(Splitter);

    fontDialog = std::make_unique<FontDialog>();
    fontDialog->MinFontSize = 8;  // the designed window's font comes in one size only
    fontDialog->MaxFontSize = 8;
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(10);
    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
    ColorShapeDlg = std::make_unique<ColorDialog>();

    vle->OnKeyPress = [this](QChar key) { vleKeyPress(key); };
    vle->OnExit = [this] { vleExit(); };
    vle->OnEditButtonClick = [this] { vleEditButtonClick(); };
    connect(ListBox, &QListWidget::itemClicked, this, [this] { ListBoxClick(); });
}

// The window overlaps the main window by 4 pixels, and the height gets the same 4 back so that the
// lower edge still meets the work area. With a main window 100 high and a work area from 0 to
// 1040, the top is 96 and the height 944, which ends at 1040.
void TfrmObjInspector::FormCreate() {
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    SetLeft(0);
    SetTop(frmMain->Height() - 4);
    SetHeight(work.y() + work.height() - frmMain->Height() + 4);
    Show();
}

void TfrmObjInspector::FormShow() { frmMain->nObjInspector->setChecked(true); }

// Hiding keeps the window and its sheet alive, so other code can go on using frmObjInspector; the
// menu's check mark follows the visible state.
void TfrmObjInspector::FormClose(CloseAction& action) {
    frmMain->nObjInspector->setChecked(false);
    action = CloseAction::Hide;
}

void TfrmObjInspector::vleKeyPress(QChar key) {
    if (key == QChar(13))
        frmMain->nApplyPropClick(frmMain);
}

// Leaving the sheet applies it just as Enter does, so a typed value needs no confirmation.
void TfrmObjInspector::vleExit() { frmMain->nApplyPropClick(frmMain); }

// A list can keep a current row after its selection is cleared, so both are tested before the main
// window is asked to show the control.
void TfrmObjInspector::ListBoxClick() {
    if (ListBox->currentRow() < 0 || ListBox->selectedItems().isEmpty())
        return;
    frmMain->pShowCtrlClick(frmMain);
}

bool TfrmObjInspector::ListBoxContextPopup() { return ListBox->count() > 0 && !ListBox->selectedItems().isEmpty(); }

// ---------------------------------------------------------------- ellipsis

void TfrmObjInspector::vleEditButtonClick() {
    // The row is counted from 0, and the key must match as well because sheets differ by control:
    // row 2 may be BrushColor or Image, row 4 Color or Text, and Icon sits in row 3 or 10. A pair
    // that matches no branch does nothing. A sheet whose rows are reordered needs new numbers
    // here.
    const int r = vle->Row();
    if (r < 0 || r >= vle->RowCount())
        return;
    const QString name = vle->Key(r);
    const QString v = vle->Value(r);
    if (r == 7 && name == QLatin1String("Font")) {
        PresetFont(v);
        // The result of Execute is not looked at: FontDialogClose follows in either case, and the
        // timer then writes back whatever fontDialog->Font holds.
        fontDialog->Execute(this);
        FontDialogClose();
    } else if (r == 4 && name == QLatin1String("Color")) {
        frmColor->PresetColor(v);
        frmColor->ShowModal();
    } else if (r == 2 && name == QLatin1String("BrushColor")) {
        PresetShapeColor(2);
    } else if (r == 6 && name == QLatin1String("PenColor")) {
        PresetShapeColor(6);
    } else if (r == 3 && name == QLatin1String("Filter")) {
        frmFltEdit->PresetFilter(v);
        frmFltEdit->ShowModal();
    } else if (r == 2 && name == QLatin1String("Image")) {
        frmLoadImage->PresetImage(v);
        frmLoadImage->ShowModal();
    } else if (r == 4 && name == QLatin1String("Text")) {
        frmTextEdit->PresetText(v);
        frmTextEdit->ShowModal();
    } else if ((r == 10 || r == 3) && name == QLatin1String("Icon")) {
        frmIcon->PresetIcon(v);
        frmIcon->ShowModal();
    } else if (r == 5 && name == QLatin1String("Cursor")) {
        frmCursor->PresetCursor(v);
        frmCursor->ShowModal();
    }
}

void TfrmObjInspector::PresetFont(const QString& value) {
    FontRecord font;
    if (value == QLatin1String("[Default]")) {
        font.name = QStringLiteral("MS Sans Serif");
        font.size = 10;
        font.bold = true;
    } else {
        const QStringList items = FontValueItems(value);
        RequireFontSize(items);
        font.name = items[0];
        font.size = StrToInt(items[1]);
        if (items.size() > 2) {
            font.bold = value.contains(QLatin1String("Bold"));
            font.italic = value.contains(QLatin1String("Italic"));
            font.underline = value.contains(QLatin1String("Underline"));
            font.strikeOut = value.contains(QLatin1String("StrikeOut"));
        }
    }
    fontDialog->Font = font;
}

void TfrmObjInspector::FontDialogClose() { Timer->start(); }

// Turns the dialog's font back into row text. Only MS Sans Serif, size 10, bold and with no other
// style becomes "[Default]", the same font PresetFont makes of that word. Arial 12 bold italic
// gives "Arial|12|Bold|Italic|"; the closing bar is required, since PresetFont discards what
// follows the last one.
void TfrmObjInspector::TimerTimer() {
    Timer->stop();
    const FontRecord& f = fontDialog->Font;
    QString value;
    if (f.name == QLatin1String("MS Sans Serif") && f.size == 10 && f.bold && !f.italic && !f.underline &&
        !f.strikeOut) {
        value = QStringLiteral("[Default]");
    } else {
        value = f.name + u'|' + QString::number(f.size);
        if (f.bold)
            value += QStringLiteral("|Bold");
        if (f.italic)
            value += QStringLiteral("|Italic");
        if (f.underline)
            value += QStringLiteral("|Underline");
        if (f.strikeOut)
            value += QStringLiteral("|StrikeOut");
        value += u'|';
    }
    // The sheet may have fewer than eight rows by the time the timer fires; the row is then
    // skipped, but the font is still set and the sheet applied.
    if (vle->RowCount() > 7)
        vle->SetValue(7, value);
    frmFormEdit->setFont(f.ToQFont());
    frmMain->nApplyPropClick(frmMain);
}

// Here row is both the place of the colour in the sheet and the choice of property: 2 is the
// brush, any other value the pen. A cancelled dialog leaves sheet and shape alone.
void TfrmObjInspector::PresetShapeColor(int row) {
    ColorShapeDlg->SetColor(ToQColor(StringToColor(vle->Value(row))));
    if (!ColorShapeDlg->Execute(this))
        return;
    const int color = ValueFromColor(ColorShapeDlg->Color());
    vle->SetValue(row, ColorToHexText(color, 0));
    // Row 0 holds the control's name. A name that finds no TShape ends the work here, with the new
    // colour already in the sheet.
    auto* shape = qobject_cast<TShape*>(frmFormEdit->FindDesignedControl(vle->Value(0)));
    if (!shape)
        return;
    if (row == 2)
        shape->SetBrushColor(ColorShapeDlg->Color());
    else
        shape->SetPenColor(ColorShapeDlg->Color());
}

}  // namespace qx
