// The sheets of designed controls and the apply step that commits a sheet to the design
// and to the working design store.
#include <QFile>

#include "app/MainUnit.h"
#include "designer/ApplySheet.h"
#include "designer/DesignerState.h"
#include "designer/FormScheme.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/Application.h"
#include "platform/Colors.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

// Reads the file without text translation, so checks on escapes and CRLF line ends see exactly
// what is on disk. A file that does not open gives an empty array.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Starts the application before each test, so the form, the inspector and the project store exist
// when a body runs. The helpers cover the two ends of an apply: rows go in through the sheet, and
// the result is read back from the control and from its store section.
class ApplySheetTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Start();
    }
    static TValueListEditor* Sheet() { return frmObjInspector->vle; }
    // Builds a control directly on the form instead of through the palette. The name is set before
    // registration because the tests look controls up by it, and the list entry lets the
    // inspector's commands find the control. The sheet is left for the test to fill.
    template <typename T>
    T* Add(const QString& name, ControlKind kind, QRect geometry, int tag) {
        auto* c = new T(frmFormEdit);
        c->setObjectName(name);
        c->setGeometry(geometry);
        SetControlTag(c, tag);
        c->show();
        frmFormEdit->RegisterDesignedControl(c, kind);
        frmObjInspector->ListBox->addItem(name);
        return c;
    }
    // Commits the rows the way a user does, with Enter (character 13) in the sheet. Tests that
    // expect the apply to stop call nApplyPropClick inside RunReported instead, to catch the
    // report.
    static void Apply(const QStringList& rows) {
        Sheet()->SetStrings(rows);
        frmObjInspector->vleKeyPress(QChar(13));
    }
    // Returns the section as key=value lines in the order the store lists them, so a comparison
    // also fails on an extra key, an absent key or a changed order.
    static QStringList Section(const QString& name) {
        QStringList out;
        for (const QString& key : ProjectIni->ReadSection(name))
            out.append(key + u'=' + ProjectIni->ReadString(name, key, QString()));
        return out;
    }
};

TEST_F(ApplySheetTest, StartUpPutsTheDefaultFormSheetInEffect) {
    EXPECT_EQ(frmFormEdit->OuterWidth(), 315);
    EXPECT_EQ(frmFormEdit->OuterHeight(), 200);
    EXPECT_EQ(frmFormEdit->OuterLeft(), 350);
    EXPECT_EQ(frmFormEdit->OuterTop(), 80);
    EXPECT_EQ(frmFormEdit->Caption(), QStringLiteral("Form"));
    EXPECT_EQ(frmFormEdit->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(frmFormEdit->font().pointSize(), 8);
    EXPECT_FALSE(frmFormEdit->font().bold());
    // The sheet has 16 rows but the section gets 12 keys: Height, Left, Top and Width go to the
    // form and are not stored here. Color, row 4 of the sheet, is written last.
    EXPECT_EQ(Section("Form"),
              (QStringList{"Name=Form", "BorderStyle=Single", "BorderIcons=WS_SYSMENU or WS_MINIMIZEBOX", "Caption=Form",
                           "Cursor=IDC_ARROW", "Enabled=True", "Font=MS Sans Serif|8|", "FormStyle=0",
                           "Icon=IDI_APPLICATION", "Position=Designed", "Visible=True", "Color=COLOR_BTNFACE"}));
    EXPECT_EQ(Sheet()->Strings(), BuiltInScheme());
    // The bar closes an item rather than separating two, so "MS Sans Serif|8|" splits into two
    // items with no empty third.
    EXPECT_EQ(SplitList, (QStringList{"MS Sans Serif", "8"}));
}

TEST_F(ApplySheetTest, OneApplyTakesEveryGeometryRow) {
    // All four values differ from the scheme's, so a row that was skipped would show. Moving the
    // form also refreshes its sheet; were that to happen in the middle of the apply, the rows not
    // yet read would fall back to the old bounds.
    frmFormEdit->SetOuterGeometry(958, 111, 320, 171);
    // Lets the effects of this move pass first, so that they do not overwrite the rows set next.
    Pump();
    Sheet()->SetStrings(BuiltInScheme());
    frmMain->nApplyPropClick(frmMain);
    Pump();
    EXPECT_EQ(frmFormEdit->frameGeometry(), QRect(350, 80, 315, 200));
    EXPECT_EQ(Sheet()->Value(9), QStringLiteral("200"));
    EXPECT_EQ(Sheet()->Value(11), QStringLiteral("350"));
    EXPECT_EQ(Sheet()->Value(13), QStringLiteral("80"));
    EXPECT_EQ(Sheet()->Value(15), QStringLiteral("315"));
}

TEST_F(ApplySheetTest, ColourRowForms) {
    const struct {
        const char* typed;
        const char* stored;
        int surface;
    } cases[] = {{"clRed", "0x000000FF", 0x000000FF},
                 {"clBtnFace", "COLOR_BTNFACE", clBtnFace},
                 {"COLOR_WINDOW", "COLOR_WINDOW", clWindow},
                 {"$00FF8000", "$00FF8000", 0x00FF8000}};
    // A colour name is stored in another form (clRed as a hex number, clBtnFace as its COLOR_
    // name), while text already in a stored form is kept letter for letter. The passes share one
    // form, so the last case's colour is still in effect after the loop.
    for (const auto& c : cases) {
        frmFormEdit->FormClick(frmMain);
        Sheet()->SetValue(4, QString::fromLatin1(c.typed));
        frmObjInspector->vleKeyPress(QChar(13));
        EXPECT_EQ(frmFormEdit->Color(), c.surface) << c.typed;
        EXPECT_EQ(Sheet()->Value(4), QString::fromLatin1(c.stored)) << c.typed;
        EXPECT_EQ(ProjectIni->ReadString("Form", "Color", ""), QString::fromLatin1(c.stored)) << c.typed;
    }
    // Clicking the form builds its sheet anew, which shows that the $ spelling survives the round
    // trip and is not turned into 0x.
    frmFormEdit->FormClick(frmMain);
    EXPECT_EQ(Sheet()->Value(4), QStringLiteral("$00FF8000"));
    // The number is laid out as 0x00BBGGRR: in 0x00FF8000 blue is FF, green 80 and red 00, which
    // gives QColor(0, 128, 255).
    EXPECT_EQ(ToQColor(frmFormEdit->Color()), QColor(0, 128, 255));
}

TEST_F(ApplySheetTest, BadRowsStopTheApplyWhereTheyStand) {
    frmFormEdit->FormClick(frmMain);
    Sheet()->SetValue(3, "Renamed");
    // The empty colour is in row 4, directly after the caption in row 3, so the apply has taken
    // the caption when it stops.
    Sheet()->SetValue(4, "");
    EXPECT_FALSE(RunReported([] { frmMain->nApplyPropClick(frmMain); }));
    EXPECT_EQ(frmFormEdit->Caption(), QStringLiteral("Renamed"));
    // For the form, the design changes row by row but the stored caption is still the old one
    // after a stop, so the two differ until an apply runs through.
    EXPECT_EQ(ProjectIni->ReadString("Form", "Caption", ""), QStringLiteral("Form"));
    Sheet()->SetValue(4, "COLOR_BTNFACE");
    // With no closing bar the 12 is not an item: the split gives just "Arial", and asking for the
    // size, item 1, fails. The family is set before the size is read, hence the Arial font below.
    Sheet()->SetValue(7, "Arial|12");
    // Drops the box of the first failure, so that index 0 below is the font's message.
    MessageBoxHook::Clear();
    EXPECT_FALSE(RunReported([] { frmMain->nApplyPropClick(frmMain); }));
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("List index out of bounds (1)"));
    EXPECT_EQ(frmFormEdit->font().family(), QStringLiteral("Arial"));
}

// A font value without a size (no "|" at all, or one item) names the missing item 1, in
// the apply step and in the font dialog's preset alike.
TEST_F(ApplySheetTest, FontWithoutASizeReportsItemOneEverywhere) {
    // The empty string and a lone bar are the edge cases: even with no usable family the report
    // names item 1, not item 0.
    for (const char* bad : {"Arial", "Arial|8", "Arial|", "", "|"}) {
        SCOPED_TRACE(bad);
        frmFormEdit->FormClick(frmMain);
        Sheet()->SetValue(7, QString::fromLatin1(bad));
        MessageBoxHook::Clear();
        EXPECT_FALSE(RunReported([] { frmMain->nApplyPropClick(frmMain); }));
        // The edit button acts on the current row, so the Font row has to be selected for the
        // click to reach the font preset.
        Sheet()->SetRow(7);
        EXPECT_FALSE(RunReported([] { frmObjInspector->vleEditButtonClick(); }));
        ASSERT_EQ(Boxes().size(), 2);
        EXPECT_EQ(Boxes()[0].text, QStringLiteral("List index out of bounds (1)"));
        EXPECT_EQ(Boxes()[1].text, QStringLiteral("List index out of bounds (1)"));
        // Puts a readable font back in the sheet before the next pass clicks the form.
        Sheet()->SetValue(7, QStringLiteral("MS Sans Serif|8|"));
    }
}

TEST_F(ApplySheetTest, ButtonSheetGoesToTheButtonAndItsSection) {
    Add<TMyButton>("button1", ControlKind::Button, {0, 0, 10, 10}, 1);
    Apply({"Name=button1", "ID=1", "Caption=OK", "Height=25", "Left=16", "Top=24", "Visible=False", "Width=75"});
    // Name becomes the section's title and is not a key in it, unlike in the form's section. A
    // button's bounds are stored, too.
    EXPECT_EQ(Section("button1"),
              (QStringList{"ID=1", "Caption=OK", "Height=25", "Left=16", "Top=24", "Visible=False", "Width=75"}));
    auto* b = static_cast<TMyButton*>(frmFormEdit->FindDesignedControl("button1"));
    EXPECT_EQ(ControlTag(b), 1);
    EXPECT_EQ(b->text(), QStringLiteral("OK"));
    EXPECT_EQ(b->geometry(), QRect(16, 24, 75, 25));
    // The handles are 5 pixels wide and lie outside the control: 16 - 5 = 11 and 24 - 5 = 19 at
    // the top left, 16 + 75 = 91 and 24 + 25 = 49 at the bottom right.
    EXPECT_EQ(frmFormEdit->sLeftTop->pos(), QPoint(11, 19));
    EXPECT_EQ(frmFormEdit->sRightBot->pos(), QPoint(91, 49));
}

TEST_F(ApplySheetTest, NonNumberStopsAfterTheKeysBeforeIt) {
    auto* edit = Add<TEdit>("edit1", ControlKind::Edit, {8, 8, 121, 21}, 2);
    edit->setText("Edit1");
    Sheet()->SetStrings({"Name=edit1", "ID=2", "Height=30", "Left=abc", "Text=Hello", "Top=40", "Visible=True",
                         "Width=100"});
    EXPECT_FALSE(RunReported([] { frmMain->nApplyPropClick(frmMain); }));
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("'abc' is not a valid integer value"));
    // Each key is stored as its row is reached, so ID and Height are in the section when Left=abc
    // stops the apply.
    EXPECT_EQ(Section("edit1"), (QStringList{"ID=2", "Height=30"}));
    // An edit takes its new bounds after the rows have been read, so even the stored Height=30 has
    // not reached it. Images and shapes differ: they change row by row.
    EXPECT_EQ(edit->geometry(), QRect(8, 8, 121, 21));
    EXPECT_EQ(edit->text(), QStringLiteral("Edit1"));
}

TEST_F(ApplySheetTest, EditTextDoesNotRebuildTheSheetMidway) {
    auto* edit = Add<TEdit>("edit1", ControlKind::Edit, {8, 8, 121, 21}, 2);
    // Text stands before Top and Width. If setting the text refilled the sheet from the edit,
    // those two rows would be read back as the old 8 and 121 instead of 40 and 100.
    Apply({"Name=edit1", "ID=2", "Height=30", "Left=16", "Text=Hello", "Top=40", "Visible=True", "Width=100"});
    EXPECT_EQ(edit->geometry(), QRect(16, 40, 100, 30));
    EXPECT_EQ(edit->text(), QStringLiteral("Hello"));
    auto* memo = Add<TMemo>("memo1", ControlKind::Memo, {8, 80, 185, 89}, 3);
    Apply({"Name=memo1", "ID=3", "Height=50", "Left=24", "Text=a\r\nb", "Top=90", "Visible=True", "Width=60"});
    EXPECT_EQ(memo->geometry(), QRect(24, 90, 60, 50));
}

TEST_F(ApplySheetTest, MemoTextStaysOneStoredLine) {
    auto* memo = Add<TMemo>("memo1", ControlKind::Memo, {8, 8, 185, 89}, 3);
    // The text imitates a section header and a key, and ends in c:\new, whose backslash and n must
    // not come back as a line break.
    const QString text = QStringLiteral("x=1\r\n[Form]\r\nColor=clRed\r\nc:\\new");
    Apply({"Name=memo1", "ID=3", "Height=89", "Left=8", "Text=" + text, "Top=8", "Visible=True", "Width=185"});
    const QByteArray file = Bytes(AppPath("project.ini"));
    // On disk a line break becomes the characters \r\n and a backslash is doubled, so the whole
    // memo fits on one line and c:\new is written as c:\\new.
    EXPECT_TRUE(file.contains("Text=x=1\\r\\n[Form]\\r\\nColor=clRed\\r\\nc:\\\\new\r\n"));
    // The memo's own [Form] is followed by an escape, not by a real line end, so this count finds
    // just the true header.
    EXPECT_EQ(file.count("[Form]\r\n"), 1);
    EXPECT_EQ(ProjectIni->ReadString("Form", "Color", ""), QStringLiteral("COLOR_BTNFACE"));
    EXPECT_EQ(ProjectIni->ReadString("memo1", "Text", ""), text);
    EXPECT_EQ(memo->toPlainText().split(u'\n').size(), 4);
    // A plain value is written as it is; a path keeps its backslashes through the store.
    frmFormEdit->FormClick(frmMain);
    Sheet()->SetValue(10, "c:\\icons\\app.ico");
    frmObjInspector->vleKeyPress(QChar(13));
    EXPECT_TRUE(Bytes(AppPath("project.ini")).contains("Icon=c:\\\\icons\\\\app.ico\r\n"));
    EXPECT_EQ(ProjectIniReader->ReadString("Form", "Icon", ""), QStringLiteral("c:\\icons\\app.ico"));
    EXPECT_TRUE(Bytes(AppPath("project.ini")).contains("Caption=Form\r\n"));
}

TEST_F(ApplySheetTest, ComboHeightIsStoredOnlyListHeightResizes) {
    auto* combo = Add<TComboBox>("combobox1", ControlKind::ComboBox, {8, 8, 145, 24}, 4);
    Apply({"Name=combobox1", "ID=4", "Height=100", "Left=8", "Top=8", "Visible=True", "Width=145"});
    EXPECT_EQ(ProjectIni->ReadString("combobox1", "Height", ""), QStringLiteral("100"));
    // The typed height goes to the store while the box on the surface keeps its 24 pixels; the
    // sheet then shows the stored 100, not the widget's height.
    EXPECT_EQ(combo->height(), 24);
    frmFormEdit->ShowControlProperties("combobox1");
    EXPECT_EQ(Sheet()->Value(2), QStringLiteral("100"));
    auto* list = Add<TListBox>("listbox1", ControlKind::ListBox, {8, 40, 121, 97}, 5);
    Apply({"Name=listbox1", "ID=5", "Height=100", "Left=8", "Top=40", "Visible=True", "Width=121"});
    EXPECT_EQ(list->height(), 100);
}

TEST_F(ApplySheetTest, ShapeSheet) {
    auto* shape = Add<TShape>("shape1", ControlKind::Shape, {0, 0, 25, 25}, 5);
    Apply({"Name=shape1", "ID=5", "BrushColor=0x000000FF", "BrushStyle=BS_SOLID", "Height=40", "Left=16",
           "PenColor=0x00000000", "PenStyle=PS_DASH", "PenWidth=2", "ShapeType=Ellipse", "Top=24", "Width=80"});
    // ID, both colours and the bounds are applied to the shape but left out of its section.
    EXPECT_EQ(Section("shape1"),
              (QStringList{"BrushStyle=BS_SOLID", "PenStyle=PS_DASH", "PenWidth=2", "ShapeType=Ellipse"}));
    EXPECT_EQ(shape->ShapeType(), TShape::Type::Ellipse);
    EXPECT_EQ(shape->BrushColor(), QColor(255, 0, 0));
    EXPECT_EQ(shape->PenColor(), QColor(0, 0, 0));
    EXPECT_EQ(shape->PenStyle(), Qt::DashLine);
    EXPECT_EQ(shape->PenWidth(), 2);
    EXPECT_EQ(shape->geometry(), QRect(16, 24, 80, 40));
    // RoundRect is accepted into the store although the drawn shape stays an ellipse, so the
    // stored type and the one on the surface can differ.
    Sheet()->SetValue(9, "RoundRect");
    frmObjInspector->vleKeyPress(QChar(13));
    EXPECT_EQ(ProjectIni->ReadString("shape1", "ShapeType", ""), QStringLiteral("RoundRect"));
    EXPECT_EQ(shape->ShapeType(), TShape::Type::Ellipse);
    // The section holds no colours, so the rebuilt sheet has to get these two rows from elsewhere,
    // in the same 0x form in which they were typed.
    frmFormEdit->ShowControlProperties("shape1");
    EXPECT_EQ(Sheet()->Value(2), QStringLiteral("0x000000FF"));
    EXPECT_EQ(Sheet()->Value(6), QStringLiteral("0x00000000"));
}

TEST_F(ApplySheetTest, LabelSizesItselfAndReportsTheSize) {
    auto* label = Add<TStaticText>("label1", ControlKind::Label, {8, 8, 10, 10}, 6);
    Apply({"Name=label1", "ID=6", "Caption=A much longer caption", "Height=17", "Left=8", "Top=8", "Visible=True",
           "Width=10"});
    // The label grows to fit its caption and overrides Width=10. The exact width depends on the
    // font, so the test compares the sheet and the store with the label itself.
    EXPECT_GT(label->width(), 10);
    EXPECT_EQ(Sheet()->Value(7), QString::number(label->width()));
    EXPECT_EQ(ProjectIni->ReadString("label1", "Width", ""), QString::number(label->width()));
}

TEST_F(ApplySheetTest, DialogImageAndTrayIconSheets) {
    Add<TImage>("opendlg1", ControlKind::OpenDialog, {8, 8, 25, 25}, 7);
    // The filter contains further equals signs and bars; the key ends at the first equals sign and
    // the rest is kept whole, closing bar included.
    Apply({"Name=opendlg1", "ID=7", "Assotiate=WM_CREATE", "Filter=All Files=*.*|Text=*.txt|", "Title=Open"});
    EXPECT_EQ(Section("opendlg1"), (QStringList{"Assotiate=WM_CREATE", "Filter=All Files=*.*|Text=*.txt|", "Title=Open"}));
    auto* image = Add<TImage>("image1000", ControlKind::Image, {40, 8, 33, 33}, 8192);
    Apply({"Name=image1000", "ID=8192", "Image=pic.bmp", "Type=SS_BITMAP", "Height=50", "Left=48", "Top=16",
           "Visible=True", "Width=60"});
    EXPECT_EQ(image->geometry(), QRect(48, 16, 60, 50));
    // The bounds reach the image, but neither they nor the ID are stored, whereas the tray icon
    // below does keep its ID.
    EXPECT_EQ(Section("image1000"), (QStringList{"Image=pic.bmp", "Type=SS_BITMAP", "Visible=True"}));
    Apply({"Name=trayicon", "ID=9", "Hint=Hello", "Icon=IDI_WINLOGO", "RestoreOn=WM_RBUTTONUP"});
    EXPECT_EQ(Section("trayicon"), (QStringList{"ID=9", "Hint=Hello", "Icon=IDI_WINLOGO", "RestoreOn=WM_RBUTTONUP"}));
}

TEST_F(ApplySheetTest, SheetsOfEachKind) {
    auto* combo = Add<TComboBox>("combobox1", ControlKind::ComboBox, {8, 8, 145, 24}, 4);
    Q_UNUSED(combo);
    frmFormEdit->ShowControlProperties("combobox1");
    // Nothing has been stored for this box yet, so the row shows a default of 64 and not the
    // widget's height of 24.
    EXPECT_EQ(Sheet()->Value(2), QStringLiteral("64"));
    EXPECT_EQ(Sheet()->RowCount(), 7);
    Add<TMyButton>("button2", ControlKind::Button, {8, 40, 75, 25}, 7);
    frmFormEdit->ShowControlProperties("button2");
    EXPECT_EQ(Sheet()->Value(1), QStringLiteral("7"));
    EXPECT_TRUE(Sheet()->IsReadOnly(0) && Sheet()->IsReadOnly(1));
    EXPECT_EQ(Sheet()->PickList(6), DesignBoolPickList);
    auto* memo = Add<TMemo>("memo1", ControlKind::Memo, {8, 80, 185, 89}, 3);
    // The widget separates lines with a bare \n; the sheet shows them with \r\n, the form in which
    // memo text is also applied and stored.
    memo->setPlainText("a\nb");
    frmFormEdit->ShowControlProperties("memo1");
    EXPECT_EQ(Sheet()->Value(4), QStringLiteral("a\r\nb"));
    EXPECT_TRUE(Sheet()->HasEllipsis(4));
    auto* image = Add<TImage>("image1", ControlKind::Image, {100, 8, 33, 33}, 8192);
    frmFormEdit->ShowControlProperties("image1");
    EXPECT_EQ(Sheet()->Value(2), QStringLiteral("bitmap.bmp"));
    // The two ways to an image's sheet differ in row 2: ShowControlProperties fills in a default
    // file name, a mouse release on the image leaves it empty.
    frmFormEdit->ImageMouseUp(image, 0, 0);
    EXPECT_EQ(Sheet()->Value(2), QString());
    EXPECT_EQ(Sheet()->RowCount(), 9);
    Add<TImage>("opendlg1", ControlKind::OpenDialog, {140, 8, 25, 25}, 8);
    frmFormEdit->ShowControlProperties("opendlg1");
    EXPECT_TRUE(Sheet()->IsReadOnly(2));
    EXPECT_EQ(Sheet()->PickList(2), AssociatePickList);
    EXPECT_EQ(Sheet()->Value(4), QStringLiteral("Dialog"));
    EXPECT_EQ(Sheet()->Value(3), QStringLiteral("All Files=*.*|"));
    // 16 is the length of the form's sheet, so this would catch the form's rows still standing in
    // place of the dialog's.
    for (int rows : {Sheet()->RowCount()})
        EXPECT_NE(rows, 16);
}

TEST_F(ApplySheetTest, KindsComeFromTheRegistry) {
    auto* image = Add<TImage>("image1000", ControlKind::Image, {8, 8, 33, 33}, 8192);
    Add<TShape>("shape1000", ControlKind::Shape, {60, 8, 25, 25}, 3);
    frmFormEdit->ShowControlProperties("image1000");
    EXPECT_EQ(Sheet()->RowCount(), 9);
    frmFormEdit->ImageMouseUp(image, 0, 0);
    EXPECT_EQ(Sheet()->Key(2), QStringLiteral("Image"));
    // List rows follow the order of the Add calls: 0 is the image, 1 the shape.
    frmObjInspector->ListBox->setCurrentRow(0);
    frmMain->pShowCtrlClick(frmMain);
    EXPECT_EQ(Sheet()->RowCount(), 9);
    frmObjInspector->ListBox->setCurrentRow(1);
    frmMain->pShowCtrlClick(frmMain);
    EXPECT_EQ(Sheet()->RowCount(), 12);
    EXPECT_EQ(Sheet()->PickList(9),
              (QStringList{"Circle", "Ellipse", "Rectangle", "RoundRect", "RoundSquare", "Square"}));
    // The same shape offers two types when its sheet is opened directly, but six when it is opened
    // by the command on the list.
    frmFormEdit->ShowControlProperties("shape1000");
    EXPECT_EQ(Sheet()->PickList(9), (QStringList{"Ellipse", "Rectangle"}));
}

TEST_F(ApplySheetTest, ShowCommandWithoutASelectionLeavesTheFormSheet) {
    Add<TMyButton>("button1", ControlKind::Button, {8, 8, 75, 25}, 1);
    // A marker value: it shows that neither the form click nor the command without a current list
    // row writes the selected name.
    SelectedCtrlName = "keep";
    frmFormEdit->FormClick(frmMain);
    frmMain->pShowCtrlClick(frmMain);
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(Sheet()->RowCount(), 16);
    EXPECT_FALSE(frmFormEdit->sLeftTop->isVisible());
    EXPECT_EQ(SelectedCtrlName, QStringLiteral("keep"));
}

TEST_F(ApplySheetTest, DesignFontForms) {
    ApplyDesignFont("MS Sans Serif|8|");
    EXPECT_EQ(frmFormEdit->font().pointSize(), 8);
    EXPECT_FALSE(frmFormEdit->font().bold());
    EXPECT_EQ(SplitList, (QStringList{"MS Sans Serif", "8"}));
    // This form sets 10 point bold without splitting anything, so SplitList still holds the items
    // of the call before.
    ApplyDesignFont("[Default]");
    EXPECT_EQ(frmFormEdit->font().pointSize(), 10);
    EXPECT_TRUE(frmFormEdit->font().bold());
    EXPECT_EQ(SplitList, (QStringList{"MS Sans Serif", "8"}));
    ApplyDesignFont("Arial|12|Bold|");
    // Each call sets the styles afresh: the Bold of the previous call does not carry over.
    ApplyDesignFont("Arial|12|Italic|");
    EXPECT_TRUE(frmFormEdit->font().italic());
    EXPECT_FALSE(frmFormEdit->font().bold());
    ApplyDesignFont("Bold Face|9|Italic|");  // a style word counts only as an item of its own
    EXPECT_FALSE(frmFormEdit->font().bold());
    EXPECT_TRUE(frmFormEdit->font().italic());
    // Two style words in one item match neither style, so the font ends up plain.
    ApplyDesignFont("Arial|9|Bold Italic|");
    EXPECT_FALSE(frmFormEdit->font().bold() || frmFormEdit->font().italic());
}

// A row that stops the apply after the control took some of the rows: the handles frame
// the control as the apply left it.
TEST_F(ApplySheetTest, HandlesFrameWhatAStoppedApplyLeft) {
    auto* image = Add<TImage>("image1", ControlKind::Image, {40, 8, 33, 33}, 8192);
    auto* shape = Add<TShape>("shape1", ControlKind::Shape, {100, 8, 25, 25}, 5);
    const struct {
        QWidget* control;
        QStringList rows;
        QRect left;  // the control's bounds after the stopped apply
    } cases[] = {
        {image,
         {"Name=image1", "ID=8192", "Image=pic.bmp", "Type=SS_BITMAP", "Height=50", "Left=x", "Top=16",
          "Visible=True", "Width=60"},
         {40, 8, 33, 50}},
        {shape,
         {"Name=shape1", "ID=5", "BrushColor=0x000000FF", "BrushStyle=BS_SOLID", "Height=40", "Left=16",
          "PenColor=none", "PenStyle=PS_DASH", "PenWidth=2", "ShapeType=Ellipse", "Top=24", "Width=80"},
         {16, 8, 25, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        // Frames the old bounds first, so handles that were not updated after the stopped apply
        // would fail the checks below.
        frmFormEdit->ShowSizeHandles(c.control->objectName());
        Sheet()->SetStrings(c.rows);
        EXPECT_FALSE(RunReported([] { frmMain->nApplyPropClick(frmMain); }));
        // The image took Height=50 before Left=x stopped it, giving (40, 8, 33, 50). The shape
        // took Height=40 and Left=16 before PenColor=none, giving (16, 8, 25, 40).
        EXPECT_EQ(c.control->geometry(), c.left);
        EXPECT_TRUE(frmFormEdit->sRightBot->isVisible());
        EXPECT_EQ(frmFormEdit->sLeftTop->pos(), c.left.topLeft() - QPoint(5, 5));
        // Adds the full width and height because QRect::bottomRight() would give a point one pixel
        // less on each axis.
        EXPECT_EQ(frmFormEdit->sRightBot->pos(), c.left.topLeft() + QPoint(c.left.width(), c.left.height()));
    }
}

TEST_F(ApplySheetTest, EmptySheetWritesNothingAndHidesTheHandles) {
    Add<TMyButton>("button1", ControlKind::Button, {8, 8, 75, 25}, 1);
    frmFormEdit->ShowSizeHandles("button1");
    const QByteArray before = Bytes(AppPath("project.ini"));
    // A single blank row names no control, so there is no section to write to; comparing raw bytes
    // shows that the file did not change at all.
    Apply({""});
    EXPECT_EQ(Bytes(AppPath("project.ini")), before);
    EXPECT_FALSE(frmFormEdit->sLeftTop->isVisible());
}

}  // namespace
}  // namespace qx::test
