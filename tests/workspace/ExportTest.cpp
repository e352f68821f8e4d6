// Exporting the active page's text to RTF, HTML and TeX from the File menu.
#include <QFile>

#include "settings/TfrmOptions.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

// An unreadable file gives an empty array, so a check that some text is absent proves something
// only next to a positive check of the same file.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ExportTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Start();
        // The text holds characters that HTML must escape, which shows whether the exporter
        // converts it or copies it.
        frmCodeEdit->MainEdit->Lines().LoadLines({"a<b & c"});
    }
    // The answer must be queued before the trigger, which opens the dialog. Filter index 0 leaves
    // the format to the menu item.
    static void Export(const char* item, const QString& name, int filterIndex = 0) {
        FileDialog::QueueAnswer({true, name, filterIndex});
        frmMain->MenuItem(item)->trigger();
    }
};

TEST_F(ExportTest, ExtensionRules) {
    // A known extension is kept only in lower case; otherwise the format's own is appended, so
    // b.RTF becomes b.RTF.rtf. HTML accepts both .html and .htm but appends .htm.
    const struct {
        const char* item;
        const char* name;
        const char* written;
    } cases[] = {
        {"nsHTML", "report.HTML", "report.HTML.htm"}, {"nsHTML", "page.html", "page.html"},
        {"nsHTML", "page2.htm", "page2.htm"},         {"nsRTF", "a", "a.rtf"},
        {"nsRTF", "b.RTF", "b.RTF.rtf"},              {"nsTEX", "b.TEX", "b.TEX.tex"},
        {"nsTEX", "c.tex", "c.tex"},
    };
    for (const auto& c : cases) {
        Export(c.item, WorkPath(c.name));
        EXPECT_TRUE(QFile::exists(WorkPath(c.written))) << c.written;
    }
    EXPECT_FALSE(QFile::exists(WorkPath("page.html.htm")));
}

TEST_F(ExportTest, FormatsOfTheActivePage) {
    Export("nsHTML", WorkPath("r.html"));
    const QByteArray html = Bytes(WorkPath("r.html"));
    EXPECT_TRUE(html.contains("a&lt;b &amp; c"));
    // The export is a fragment without the enclosing document tags.
    EXPECT_FALSE(html.contains("<html"));
    Export("nsRTF", WorkPath("r"));
    EXPECT_TRUE(Bytes(WorkPath("r.rtf")).startsWith("{\\rtf1"));
    frmCodeEdit->ResEdit->Lines().LoadLines({"resource text"});
    frmCodeEdit->PageControl->setCurrentIndex(1);
    Export("nsTEX", WorkPath("res.tex"));
    EXPECT_TRUE(Bytes(WorkPath("res.tex")).contains("resource"));
    // MainEdit holds an ampersand, so its absence shows that page 1 was exported.
    EXPECT_FALSE(Bytes(WorkPath("res.tex")).contains("&"));
}

TEST_F(ExportTest, FilterChosenInTheDialogDecides) {
    Export("nsRTF", WorkPath("x.html"), 2);  // the user switched to HTML
    EXPECT_TRUE(Bytes(WorkPath("x.html")).contains("&lt;"));
    Export("nsRTF", WorkPath("all.rtf"), 4);  // "Все файлы" writes nothing
    EXPECT_FALSE(QFile::exists(WorkPath("all.rtf")));
    // The command presets its own filter before the dialog opens, so index 2 for HTML stands even
    // after a cancel.
    FileDialog::QueueAnswer({false, {}, 0});
    frmMain->nsHTMLClick(frmMain);
    EXPECT_EQ(frmMain->ExpSaveDlg->FilterIndex(), 2);
}

TEST_F(ExportTest, AddedPageExportsItsOwnText) {
    frmCodeEdit->pNewPageClick(frmCodeEdit);
    frmCodeEdit->PageEditor(2)->Lines().LoadLines({"zebra yak"});
    frmCodeEdit->PageControl->setCurrentIndex(2);
    Export("nsHTML", WorkPath("p3.htm"));
    EXPECT_TRUE(Bytes(WorkPath("p3.htm")).contains("zebra yak"));
}

TEST_F(ExportTest, BackgroundFollowsTheSetting) {
    // Text and format stay the same in both exports, so a difference can come only from the
    // setting.
    frmOptions->chExport->setChecked(false);
    Export("nsRTF", WorkPath("nobg.rtf"));
    frmOptions->chExport->setChecked(true);
    Export("nsRTF", WorkPath("bg.rtf"));
    EXPECT_NE(Bytes(WorkPath("nobg.rtf")), Bytes(WorkPath("bg.rtf")));
}

}  // namespace
}  // namespace qx::test
