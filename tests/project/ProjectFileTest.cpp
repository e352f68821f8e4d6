// The project file model, its writer from a design state and its reader back into a
// design, without windows.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Cp1251.h"
#include "project/ProjectDesign.h"
#include "project/ProjectFile.h"
#include "support/QtPrinters.h"

namespace qx::test {
namespace {

// Each line ends in CRLF, the last one too, which is what lets the tests compare the result byte
// for byte with ToBytes(). The text is encoded as code page 1251, so Cyrillic letters take one
// byte each.
QByteArray Crlf(const QStringList& lines) { return EncodeCp1251(lines.join(QStringLiteral("\r\n")) + "\r\n"); }

// A design store file written from lines, read once.
class StoreFile {
public:
    // Without lines no file is created, so the path names a file that does not exist; the tests
    // use this as the empty store.
    explicit StoreFile(const QStringList& lines = {}) {
        m_path = m_dir.filePath(QStringLiteral("project.ini"));
        if (!lines.isEmpty())
            WriteTextFileLines(m_path, lines);
    }
    // Each call builds a new snapshot from the path, so it has to be called while this object, and
    // with it the folder, is still alive.
    DesignStoreSnapshot Snapshot() const { return DesignStoreSnapshot(m_path); }

private:
    // QTemporaryDir removes the folder and the file in it when the StoreFile is destroyed.
    QTemporaryDir m_dir;
    QString m_path;
};

TEST(ProjectFileModel, ParsesLineEndsCaseAndDuplicatesAsTheWindowsProfileDoes) {
    // The bytes mix CRLF, a lone LF and a lone CR as line ends, and the last line has no end at
    // all. The lone CR after [Main] must still end the header, or filename would be lost.
    const QByteArray bytes = "; a comment\r\nstray=before any section\n[Main]\rfilename=a.asm\r\n"
                             "FILENAME=second\r\nno equals sign\r\n\r\nCaption= spaced = \r\n"
                             "[main]\r\nequ=9\r\n[Other]\nkey=v;not a comment";
    const ProjectFileModel m = ProjectFileModel::Parse(bytes);
    // There are three headers but two sections: the repeated [main] opens no section of its own.
    ASSERT_EQ(m.sections.size(), 2);
    // Section and key names match without regard to case, and of filename and FILENAME the first
    // one wins.
    EXPECT_EQ(m.ReadString("MAIN", "FileName", "?"), QStringLiteral("a.asm"));
    // The line is split at its first equals sign. Everything behind it belongs to the value,
    // including the outer spaces and the second equals sign.
    EXPECT_EQ(m.ReadString("main", "caption", "?"), QStringLiteral(" spaced = "));
    EXPECT_EQ(m.ReadString("main", "equ", "missing"), QStringLiteral("missing"));  // second [main] ignored
    // A semicolon inside a value is kept; it does not cut the value off as a comment.
    EXPECT_EQ(m.ReadString("other", "key", "?"), QStringLiteral("v;not a comment"));
    // A key ahead of the first header belongs to no section, and must not slip into the one that
    // follows.
    EXPECT_FALSE(m.ValueExists("main", "stray"));
    EXPECT_EQ(m.ReadString("nowhere", "x", "def"), QStringLiteral("def"));
}

TEST(ProjectFileModel, ASectionWithALineBreakIsWrittenEscapedAndReadsBackExactly) {
    ProjectFileModel m;
    ProjectSection& memo = m.AddSection("memo1");
    // Written as it is, this value would end its line early and leave a line that reads as a
    // [Form] header.
    memo.Add("Text", "a\r\n[Form]");
    memo.Add("Path", "C:\\temp\\new");
    ProjectSection& edit = m.AddSection("edit1");
    // This is the same path as in memo1, but in a section without a line break, so the two
    // spellings can be compared in the output.
    edit.Add("Text", "C:\\temp\\new");
    const QByteArray bytes = m.ToBytes();
    // Escaping applies to a whole section: the line break in Text makes the writer double the
    // backslashes in Path too and add Escaped=1 as the last key. The section edit1 has no line
    // break and keeps its single backslashes.
    EXPECT_EQ(bytes, Crlf({"[memo1]", "Text=a\\r\\n[Form]", "Path=C:\\\\temp\\\\new", "Escaped=1", "[edit1]",
                           "Text=C:\\temp\\new"}));
    const ProjectFileModel back = ProjectFileModel::Parse(bytes);
    EXPECT_EQ(back.ReadString("memo1", "Text", ""), QStringLiteral("a\r\n[Form]"));
    EXPECT_EQ(back.ReadString("memo1", "Path", ""), QStringLiteral("C:\\temp\\new"));
    // Without an Escaped key the value is taken literally. If it were unescaped here, the \t and
    // \n in C:\temp\new would turn into a tab and a line break.
    EXPECT_EQ(back.ReadString("edit1", "Text", ""), QStringLiteral("C:\\temp\\new"));
}

TEST(ProjectFileModel, WritesCharactersOutsideTheCodePageAsQuestionMarks) {
    ProjectFileModel m;
    // The Cyrillic word exists in code page 1251 and survives, while U+4E2D does not and becomes a
    // single question mark. That character cannot be recovered by reading the file back.
    m.AddSection("form").Add("Caption", QStringLiteral("Окно \u4e2d"));
    EXPECT_EQ(m.ToBytes(), Crlf({"[form]", QStringLiteral("Caption=Окно ?")}));
}

TEST(ProjectFileModel, ASectionOfManyKeyNamesKeepsEachFirstKeyInOrder) {
    QStringList lines{"[many]"};
    for (int i = 0; i < 150; ++i)
        lines << QStringLiteral("Key%1=%2").arg(i).arg(i % 3);
    // The expected bytes are taken before the repeated keys are added, so the final comparison
    // shows that writing leaves the repeats out.
    const QByteArray expected = Crlf(lines);
    for (int i = 0; i < 150; i += 7)
        lines << QStringLiteral("KEY%1=again").arg(i);  // a second key of a name does not count
    const ProjectFileModel m = ProjectFileModel::Parse(Crlf(lines));
    ASSERT_EQ(m.sections.size(), 1);
    EXPECT_EQ(m.sections[0].keys.size(), 150);
    // 147 is 21 * 7, so this key does have a later duplicate with the value "again". The first one
    // counts, and its value is 147 % 3 = 0.
    EXPECT_EQ(m.ReadString("many", "key147", "?"), QStringLiteral("0"));
    EXPECT_EQ(m.ToBytes(), expected);
}

// ---------------------------------------------------------------- writer

DesignState OneButtonDesign() {
    DesignState d;
    // The counter is the highest number the writer looks for in names of this kind; 1 makes it
    // look for button1 and write button_h=1.
    d.counters[int(ControlKind::Button)] = 1;
    // These two fields come out in [main] as equ and equ_res.
    d.nextControlID = 1;
    d.nextImageID = 8191;
    d.fileName = "demo.asm";
    d.caption = "Form";
    d.color = clBtnFace;
    d.left = 350;
    d.top = 80;
    d.width = 315;
    d.height = 200;
    DesignedControlState b;
    b.kind = ControlKind::Button;
    b.name = "button1";
    b.tag = 1;
    b.left = 8;
    b.top = 8;
    b.width = 75;
    b.height = 25;
    b.text = "OK";
    d.controls.append(b);
    return d;
}

TEST(ProjectFileWriter, WritesSectionsAndKeysInTheirOrderWithTheStoreValues) {
    // The store and the design overlap here. Position, size, caption and colour are taken from the
    // design, which is why Color comes out as clBtnFace although the store says COLOR_BTNFACE.
    // Keys such as BorderStyle, Cursor and Font come from the store. The store's Name of the form
    // is not written, whereas the button gets its Name and ID from the design.
    const StoreFile store({"[Form]", "Name=Form", "BorderStyle=Single", "BorderIcons=WS_SYSMENU or WS_MINIMIZEBOX",
                           "Caption=Form", "Cursor=IDC_ARROW", "Enabled=True", "Font=MS Sans Serif|8|", "FormStyle=0",
                           "Icon=IDI_APPLICATION", "Position=Designed", "Visible=True", "Color=COLOR_BTNFACE",
                           "[button1]", "Visible=True"});
    EXPECT_EQ(BuildProjectFile(OneButtonDesign(), store.Snapshot()).ToBytes(),
              Crlf({"[main]", "filename=demo.asm", "button_h=1", "equ=1", "equ_res=8191", "version=1.2", "[form]",
                    "BorderStyle=Single", "BorderIcons=WS_SYSMENU or WS_MINIMIZEBOX", "Caption=Form",
                    "Color=clBtnFace", "Cursor=IDC_ARROW", "Enabled=True", "Font=MS Sans Serif|8|", "FormStyle=0",
                    "Height=200", "Icon=IDI_APPLICATION", "Left=350", "Position=Designed", "Top=80", "Visible=True",
                    "Width=315", "[button1]", "Name=button1", "ID=1", "Caption=OK", "Height=25", "Left=8", "Top=8",
                    "Visible=True", "Width=75"}));
}

TEST(ProjectFileWriter, EmptyDesignAndAnEmptyStoreGiveTheWritersDefaults) {
    DesignState d;
    d.fileName = "a.asm";
    d.caption = "Form";
    // This colour has no name, so it is written as a dollar sign and eight hexadecimal digits,
    // $00563412.
    d.color = 0x563412;
    // The temporary StoreFile lives to the end of the full expression, so its folder still exists
    // while BuildProjectFile runs.
    const ProjectFileModel m = BuildProjectFile(d, StoreFile().Snapshot());
    ASSERT_EQ(m.sections.size(), 2);
    QStringList mainKeys;
    for (const ProjectKey& k : m.sections[0].keys)
        mainKeys.append(k.key);
    // A kind whose counter is zero gets no key at all: there is no button_h=0.
    EXPECT_EQ(mainKeys, (QStringList{"filename", "equ", "equ_res", "version"}));
    EXPECT_EQ(m.ReadString("main", "equ_res", ""), QStringLiteral("8191"));
    EXPECT_EQ(m.ReadString("form", "BorderStyle", ""), QStringLiteral("WS_SIZEBOX"));
    EXPECT_EQ(m.ReadString("form", "Position", ""), QStringLiteral("Default"));
    EXPECT_EQ(m.ReadString("form", "Color", ""), QStringLiteral("$00563412"));
}

TEST(ProjectFileWriter, SkipsMissingNumbersAndControlsOfAnotherKindAndOrdersTheKinds) {
    DesignState d;
    // The counter says 3 but only button1 and button3 exist. The writer steps through the numbers
    // and passes over button2, and the result comes out in number order although button3 is
    // appended first below.
    d.counters[int(ControlKind::Button)] = 3;
    d.counters[int(ControlKind::Shape)] = 1;
    d.counters[int(ControlKind::Label)] = 1;
    d.counters[int(ControlKind::Edit)] = 1;
    // The tray icon is no entry of controls. It has fields of its own in the design, and still
    // gets a section and a trayicon_h key.
    d.trayIconCreated = true;
    d.trayTag = 5;
    d.trayLeft = 16;
    d.trayTop = 24;
    d.trayHint = "tip";
    auto control = [&](ControlKind kind, const char* name) {
        DesignedControlState c;
        c.kind = kind;
        c.name = name;
        d.controls.append(c);
    };
    control(ControlKind::Shape, "shape1");
    control(ControlKind::Button, "button3");
    control(ControlKind::Button, "button1");
    control(ControlKind::Label, "label1");
    // The Edit counter makes the writer look for edit1. A control of that name exists, but as a
    // Memo, so no section is written for it.
    control(ControlKind::Memo, "edit1");  // not of its name's kind
    // Index 0 is shape1, the first control appended above; changing the order of those calls would
    // colour another control.
    d.controls[0].brushColor = clWhite;
    d.controls[0].penColor = 0x123456;
    const ProjectFileModel m = BuildProjectFile(d, StoreFile().Snapshot());
    QStringList names;
    for (const ProjectSection& s : m.sections)
        names.append(s.name);
    // Sections follow a fixed order of kinds, not the order of the controls: shape1 was appended
    // first and is written last, behind the tray icon.
    EXPECT_EQ(names, (QStringList{"main", "form", "button1", "button3", "label1", "trayicon", "shape1"}));
    EXPECT_EQ(m.ReadString("main", "trayicon_h", ""), QStringLiteral("1"));
    EXPECT_EQ(m.ReadString("label1", "Visible", ""), QStringLiteral("True"));
    EXPECT_EQ(m.ReadString("trayicon", "Hint", ""), QStringLiteral("tip"));
    EXPECT_EQ(m.ReadString("trayicon", "ID", ""), QStringLiteral("5"));
    EXPECT_EQ(m.ReadString("trayicon", "Left", ""), QStringLiteral("16"));
    EXPECT_EQ(m.ReadString("shape1", "BrushColor", ""), QStringLiteral("clWhite"));
    EXPECT_EQ(m.ReadString("shape1", "PenColor", ""), QStringLiteral("$00123456"));
    EXPECT_EQ(m.ReadString("shape1", "ShapeType", ""), QStringLiteral("Rectangle"));
}

TEST(ProjectFileWriter, AComboBoxKeepsItsDropDownHeight) {
    DesignState d;
    d.counters[int(ControlKind::ComboBox)] = 2;
    for (const char* name : {"combobox1", "combobox2"}) {
        DesignedControlState c;
        c.kind = ControlKind::ComboBox;
        c.name = name;
        c.height = 21;  // the field shown on the design surface
        c.width = 145;
        d.controls.append(c);
    }
    // A combo box has two heights. The design holds that of the visible field, 21, while the file
    // wants that of the opened list, which is known to the store alone: 120 for combobox1, and the
    // default 64 for combobox2, which has no entry. The width has no such split and comes from the
    // design.
    const ProjectFileModel m = BuildProjectFile(d, StoreFile({"[combobox1]", "Height=120"}).Snapshot());
    EXPECT_EQ(m.ReadString("combobox1", "Height", ""), QStringLiteral("120"));
    EXPECT_EQ(m.ReadString("combobox2", "Height", ""), QStringLiteral("64"));  // the sheet's own default
    EXPECT_EQ(m.ReadString("combobox1", "Width", ""), QStringLiteral("145"));
}

// ---------------------------------------------------------------- reader

ProjectFileModel File(const QStringList& lines) { return ProjectFileModel::Parse(Crlf(lines)); }

// Gives the message of the refusal, or a null string when the project is read without one. A case
// that is wrongly accepted therefore fails its comparison with the expected text. Other exception
// types are not caught here.
QString ReadError(const QStringList& lines) {
    try {
        ReadProjectDesign(File(lines));
    } catch (const ProjectFileError& e) {
        return e.Message();
    }
    return QString();
}

// The reader looks for button1 to button3, as button_h says. An empty section such as [button2]
// counts as absent, and button5 lies beyond the counter. The next control ID starts from equ=4 and
// is raised to 7 by button3; the ID=9 of the skipped button5 has no effect.
TEST(ProjectFileReader, ReCreatesPresentSectionsUpToTheCountersAndRaisesTheIDs) {
    const LoadedDesign d = ReadProjectDesign(File({"[main]", "filename=a.asm", "button_h=3", "equ=4",
                                                   "version=1.2", "[button1]", "ID=1", "[button3]", "ID=7",
                                                   "[button5]", "ID=9", "[button2]"}));
    EXPECT_FALSE(d.versionWarning);
    ASSERT_EQ(d.controls.size(), 2);
    EXPECT_EQ(d.controls[0].name, QStringLiteral("button1"));
    EXPECT_EQ(d.controls[1].tag, 7);
    EXPECT_EQ(d.controls[1].text, QStringLiteral("button3"));  // caption default: the Name
    EXPECT_EQ(d.controls[1].height, 24);
    EXPECT_EQ(d.counters[int(ControlKind::Button)], 3);
    EXPECT_EQ(d.nextControlID, 7);
    EXPECT_EQ(d.nextImageID, 0);
}

TEST(ProjectFileReader, AComboBoxGivesItsDropDownHeightToTheStore) {
    const LoadedDesign d = ReadProjectDesign(File({"[main]", "filename=a.asm", "combobox_h=3", "equ=3", "version=1.2",
                                                   "[combobox1]", "ID=1", "Height=120", "Width=145", "[combobox2]",
                                                   "ID=2", "[combobox3]", "ID=3", "Height=21"}));
    ASSERT_EQ(d.controls.size(), 3);
    const auto height = [](const LoadedControl& c) {
        for (const auto& [key, value] : c.store)
            if (key == "Height")
                return value;
        return QStringLiteral("<none>");
    };
    EXPECT_EQ(height(d.controls[0]), QStringLiteral("120"));
    // An absent Height and a Height of 21 end differently: the first becomes 24, the second is
    // replaced by 64.
    EXPECT_EQ(height(d.controls[1]), QStringLiteral("24"));  // the read default
    // The field's own height, as earlier versions wrote it, opens no list: the sheet's default.
    EXPECT_EQ(height(d.controls[2]), QStringLiteral("64"));
    EXPECT_EQ(d.controls[0].height, TComboBox::ShownHeight);  // the surface shows the field
    EXPECT_EQ(d.controls[0].width, 145);
}

TEST(ProjectFileReader, TheTrayIconTakesTheNextIDAfterEveryLoadedControl) {
    // opendlg1 raises the control ID from 7 to 12, so the tray icon gets 13 and its own ID=99 is
    // ignored. The ID of an image moves the separate image counter, from 8191 to 8200, and leaves
    // the control IDs alone.
    const LoadedDesign d = ReadProjectDesign(File({"[main]", "filename=a.asm", "opendlg_h=1", "image_h=1",
                                                   "trayicon_h=1", "equ=7", "equ_res=8191", "[opendlg1]", "ID=12",
                                                   "[image1]", "ID=8200", "[TrayIcon]", "ID=99", "Hint=h"}));
    ASSERT_EQ(d.controls.size(), 3);
    EXPECT_EQ(d.controls[2].kind, ControlKind::TrayIcon);
    EXPECT_EQ(d.controls[2].tag, 13);
    EXPECT_EQ(d.controls[2].text, QStringLiteral("h"));
    EXPECT_EQ(d.nextControlID, 13);
    EXPECT_EQ(d.nextImageID, 8200);
    EXPECT_EQ(d.controls[1].text, QStringLiteral("opendlg1"));  // Title default
}

TEST(ProjectFileReader, VersionWarningShowsTheValueOrOnePointZero) {
    // Without a version key the project is still read, and 1.0 is shown in place of the absent
    // value.
    EXPECT_EQ(ReadProjectDesign(File({"[main]", "filename=a"})).versionShown, QStringLiteral("1.0"));
    const LoadedDesign d = ReadProjectDesign(File({"[main]", "filename=a", "version=1.1"}));
    EXPECT_TRUE(d.versionWarning);
    EXPECT_EQ(d.versionShown, QStringLiteral("1.1"));
}

TEST(ProjectFileReader, RefusesValuesItCannotTake) {
    // The head ends inside [main], so case lines that come before any header of their own, such as
    // button_h=70000, are keys of [main].
    const QStringList head = {"[main]", "filename=a.asm", "version=1.2"};
    // Each reason is the whole message and names the section, the key and the value. In the last
    // two cases 65535 is acceptable by itself, but the tray icon would then need 65536; the
    // message blames whichever key supplied the highest ID.
    const struct {
        QStringList lines;
        const char* reason;
    } cases[] = {
        {{"button_h=70000"}, "Раздел [main], ключ button_h: недопустимое значение '70000'."},
        {{"equ=-1"}, "Раздел [main], ключ equ: недопустимое значение '-1'."},
        {{"equ_res=99999999999999"}, "Раздел [main], ключ equ_res: недопустимое значение '99999999999999'."},
        {{"[form]", "Color=xyz"}, "Раздел [form], ключ Color: недопустимое значение 'xyz'."},
        {{"[form]", "Color=COLOR_NOSUCH"}, "Раздел [form], ключ Color: недопустимое значение 'COLOR_NOSUCH'."},
        {{"[form]", "Color="}, "Раздел [form], ключ Color: недопустимое значение ''."},
        {{"[form]", "Font=Arial"}, "Раздел [form], ключ Font: недопустимое значение 'Arial'."},
        {{"[form]", "Font=Arial|big|"}, "Раздел [form], ключ Font: недопустимое значение 'Arial|big|'."},
        {{"shape_h=1", "[shape1]", "BrushColor=xyz"}, "Раздел [shape1], ключ BrushColor: недопустимое значение 'xyz'."},
        {{"shape_h=1", "[shape1]", "PenColor="}, "Раздел [shape1], ключ PenColor: недопустимое значение ''."},
        {{"image_h=1", "[image1]", "Type=EXTRACTED", "Image=b|x|f.dll"},
         "Раздел [image1], ключ Image: недопустимое значение 'b|x|f.dll'."},
        {{"image_h=1", "[image1]", "Type=EXTRACTED", "Image=b|"}, "Раздел [image1], ключ Image: недопустимое значение 'b|'."},
        {{"image_h=1", "[image1]", "Type=EXTRACTED", "Image=b|3"}, "Раздел [image1], ключ Image: недопустимое значение 'b|3'."},
        // A tray icon needs one ID above every other.
        {{"trayicon_h=1", "equ=65535"}, "Раздел [main], ключ equ: недопустимое значение '65535'."},
        {{"trayicon_h=1", "button_h=1", "[button1]", "ID=65535"}, "Раздел [button1], ключ ID: недопустимое значение '65535'."},
    };
    for (const auto& c : cases) {
        const QStringList lines = head + c.lines;
        EXPECT_EQ(ReadError(lines), QString::fromUtf8(c.reason)) << c.lines.join(' ').toStdString();
    }
}

// Unlike the values in the test above, these do not stop the reading. Left=40000, a negative Width
// and a Height that is no number each give way to the default of their own key, and the rest of
// the file is still used.
TEST(ProjectFileReader, NumbersOutsideWhatWindowsCarriesTakeTheirDefaults) {
    const LoadedDesign d = ReadProjectDesign(
        File({"[main]", "filename=a", "button_h=1", "shape_h=1", "trayicon_h=x", "[form]", "Left=40000",
              "Width=-5", "Height=abc", "[button1]", "ID=70000", "Left=-40000", "Width=99999", "Top=$10",
              "[shape1]", "PenWidth=5000", "PenColor=clRed", "ShapeType=Ellipse", "PenStyle=PS_DOT"}));
    // trayicon_h=x is no number and counts as no tray icon.
    EXPECT_FALSE(d.trayIconCreated);
    EXPECT_EQ(d.left, 620);
    EXPECT_EQ(d.width, 300);
    EXPECT_EQ(d.height, 147);
    ASSERT_EQ(d.controls.size(), 2);
    // ID=70000 is out of range and the button ends up with 1; compare button_h=70000, which is
    // refused.
    EXPECT_EQ(d.controls[0].tag, 1);
    EXPECT_EQ(d.controls[0].left, 0);
    EXPECT_EQ(d.controls[0].width, 85);
    // A dollar sign marks a hexadecimal number, so $10 is 16.
    EXPECT_EQ(d.controls[0].top, 16);
    const LoadedControl& shape = d.controls[1];
    EXPECT_EQ(shape.penWidth, 1);
    EXPECT_EQ(shape.penColor, clRed);
    EXPECT_EQ(shape.height, 65);
    // The list is compared with its order. It holds the corrected PenWidth of 1, not the 5000 from
    // the file, and a default for BrushStyle, which the file does not give.
    const QList<QPair<QString, QString>> store = {
        {"BrushStyle", "BS_SOLID"}, {"PenStyle", "PS_DOT"}, {"PenWidth", "1"}, {"ShapeType", "Ellipse"}};
    EXPECT_EQ(shape.store, store);
}

// The three images cover the three sources: no Image key gives a placeholder, Type=EXTRACTED an
// icon out of a file, and an Image without a Type a picture file. An extracted value has three
// parts split by bars, so s|3|c:\icons.icl is a small icon, index 3, and the path.
TEST(ProjectFileReader, ImagePictures) {
    const LoadedDesign d = ReadProjectDesign(File({"[main]", "filename=a", "image_h=3", "[image1]", "ID=8192",
                                                   "[image2]", "Type=EXTRACTED", "Image=s|3|c:\\icons.icl", "[image3]",
                                                   "Image=pic.bmp"}));
    ASSERT_EQ(d.controls.size(), 3);
    EXPECT_EQ(d.controls[0].picture, PictureSource::Placeholder);
    EXPECT_EQ(d.controls[1].picture, PictureSource::Extracted);
    EXPECT_EQ(d.controls[1].iconIndex, 3);
    EXPECT_FALSE(d.controls[1].largeIcon);
    EXPECT_EQ(d.controls[1].picturePath, QStringLiteral("c:\\icons.icl"));
    EXPECT_EQ(d.controls[2].picture, PictureSource::File);
    const QList<QPair<QString, QString>> store = {{"Visible", "True"}, {"Image", "pic.bmp"}, {"Type", "SS_BITMAP"}};
    EXPECT_EQ(d.controls[2].store, store);
}

TEST(ProjectFileReader, BytesThatAreNoProject) {
    const QString reason = QStringLiteral("Файл не является проектом Quarrix.");
    // The length 16 is given because the bytes contain zeros, at which a plain C string would end.
    // The other inputs lack filename, have it in the wrong section, or are empty.
    for (const QByteArray& bytes : {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), QByteArray("[main]\r\nequ=1\r\n"),
                                    QByteArray("[form]\r\nfilename=a\r\n"), QByteArray()}) {
        try {
            ParseProjectBytes(bytes);
            // Reached only when parsing did not throw.
            ADD_FAILURE() << bytes.toStdString();
        } catch (const ProjectFileError& e) {
            EXPECT_EQ(e.Message(), reason);
        }
    }
    // The presence of the key decides, not its value: an empty FileName is enough, in whatever
    // case it is written.
    EXPECT_NO_THROW(ParseProjectBytes("[MAIN]\nFileName=\n"));
}

TEST(ProjectSourcePath, RelativeBetweenFoldersAndPlainInOne) {
    EXPECT_EQ(SourceFileValue("/d/demo.qxb", "/d/demo.asm"), QStringLiteral("demo.asm"));
    // The path leads from the project's folder to the source, and is written with backslashes even
    // when both paths use slashes.
    EXPECT_EQ(SourceFileValue("/d/prj/demo.qxb", "/d/src/demo.asm"), QStringLiteral("..\\src\\demo.asm"));
    EXPECT_EQ(SourceFileValue("/d/demo.qxb", "/d/src/demo.asm"), QStringLiteral("src\\demo.asm"));
    // No relative path leads from one drive to another, so the full path is kept.
    EXPECT_EQ(SourceFileValue("c:\\p\\x.qxb", "d:\\s\\x.asm"), QStringLiteral("d:\\s\\x.asm"));
    // Paths with a drive letter are compared without regard to case, so P and p are one folder. In
    // the slash paths of the next check they are two.
    EXPECT_EQ(SourceFileValue("c:\\P\\x.qxb", "c:\\p\\x.asm"), QStringLiteral("x.asm"));
    EXPECT_EQ(SourceFileValue("/d/P/x.qxb", "/d/p/x.asm"), QStringLiteral("..\\p\\x.asm"));
    EXPECT_EQ(SourcePathFromValue("/d/prj/demo.qxb", "..\\src\\demo.asm"), QStringLiteral("/d/src/demo.asm"));
    EXPECT_EQ(SourcePathFromValue("/d/demo.qxb", "demo.asm"), QStringLiteral("/d/demo.asm"));
    // An absolute value is used as it stands and is not joined to the project's folder.
    EXPECT_EQ(SourcePathFromValue("/d/demo.qxb", "/e/x.asm"), QStringLiteral("/e/x.asm"));
    // The text 0 is a file name like any other and is placed in the project's folder.
    EXPECT_EQ(SourcePathFromValue("c:\\p\\x.qxb", "0"), QStringLiteral("c:\\p\\0"));
}

}  // namespace
}  // namespace qx::test
