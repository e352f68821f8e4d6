// Loading a project: the project file, its source and rsrc.rc are read and checked
// first; only then are the editors, the names, the counters, the designed controls, the
// store and the designed window set from them.
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "app/MainUnit.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/Cp1251.h"
#include "platform/IconReader.h"
#include "platform/MessageBox.h"
#include "platform/WinPath.h"
#include "project/DesignCounters.h"
#include "project/ProjectDesign.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx {

namespace {

// 64 MiB, or 67,108,864 bytes; a file of exactly this size is still read, one byte more is
// refused.
constexpr qint64 kLargestProject = 64 * 1024 * 1024;

QString CannotRead(const QString& path) {
    return QStringLiteral("Неудается прочитать файл '") + path + QStringLiteral("'.");
}

// The whole project file; a file too large to be a project reads as no project.
QByteArray ReadProjectBytes(const QString& path) {
    QFile f(NativePath(path));
    // A folder has its own test and gives the same message as a file that will not open.
    if (QFileInfo(f.fileName()).isDir() || !f.open(QIODevice::ReadOnly))
        throw ProjectFileError(CannotRead(path));
    if (f.size() > kLargestProject)
        throw ProjectFileError(QStringLiteral("Файл не является проектом Quarrix."));
    // The read keeps its own bound, so it cannot run on without end where size() gives no true
    // length, as for a device file.
    const QByteArray bytes = f.read(kLargestProject + 1);
    // read() returns what it got even when it breaks off, so only error() tells a failed read from
    // a short or empty file.
    if (f.error() != QFileDevice::NoError)
        throw ProjectFileError(CannotRead(path));
    return bytes;
}

// Turns EFileError into ProjectFileError, the one type LoadProject catches, so an unreadable
// source or rsrc.rc ends in the same message as an unreadable project file.
QStringList ReadLinesOrFail(const QString& path) {
    try {
        return ReadTextFileLines(path);
    } catch (const EFileError&) {
        throw ProjectFileError(CannotRead(path));
    }
}

void GivePopup(QWidget* c) {
    c->setContextMenuPolicy(Qt::CustomContextMenu);
    // The widget is also the context object of the connection: the connection ends with it, so the
    // lambda never runs with a c that is gone.
    QObject::connect(c, &QWidget::customContextMenuRequested, c,
                     [c](const QPoint& p) { frmMain->PopupMenu1->popup(c->mapToGlobal(p)); });
}

// A picture file: bitmap, icon, JPEG or any other format the image readers know; empty
// when it cannot be read.
QPixmap LoadPictureFile(const QString& path) {
    QImageReader reader(NativePath(path));
    // The content decides and not the extension, so a JPEG named .bmp still loads.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

// An image's file: a name without folder, or a relative path, lies beside the source.
QString PicturePath(const QString& value, const QString& sourceFolder) {
    // A leading slash or backslash, or a colon in second place, makes a path absolute:
    // "C:\pics\a.bmp" stays as it is, while "a.bmp" with the folder "/work/" gives "/work/a.bmp".
    // The folder must end with its separator, as nothing is put between the two.
    const bool absolute = value.startsWith(u'/') || value.startsWith(u'\\') || (value.size() >= 2 && value.at(1) == u':');
    return absolute ? value : sourceFolder + value;
}

// The names are compared exactly, case included. PS_INSIDEFRAME draws as a solid line here;
// MakeControl keeps the difference through SetInsideFrame.
Qt::PenStyle PenStyleOf(const QString& v) {
    if (v == QLatin1String("PS_DASH"))
        return Qt::DashLine;
    if (v == QLatin1String("PS_DOT"))
        return Qt::DotLine;
    if (v == QLatin1String("PS_DASHDOT"))
        return Qt::DashDotLine;
    if (v == QLatin1String("PS_DASHDOTDOT"))
        return Qt::DashDotDotLine;
    if (v == QLatin1String("PS_NULL"))
        return Qt::NoPen;
    return Qt::SolidLine;  // PS_SOLID, PS_INSIDEFRAME and anything else
}

// Builds the widget and fills in its content only; LoadProject then gives it name, tag, place and
// registration. A kind with no widget of its own here gives nullptr, which the caller must test
// for.
QWidget* MakeControl(const LoadedControl& c, const QString& sourceFolder) {
    QWidget* owner = frmFormEdit;
    QString plain = c.text;
    // The multi-line kinds take their text with bare line feeds, "a\r\nb" as "a\nb"; LiveText in
    // ProjectSave.cpp puts the CR LF back. The other kinds take c.text unchanged.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    switch (c.kind) {
        case ControlKind::Button: {
            auto* b = new TMyButton(owner);
            b->setText(c.text);
            b->OnDblClick = [](QObject* s) { frmMain->DesignButtonDblClick(s); };
            return b;
        }
        case ControlKind::Label: {
            auto* l = new TStaticText(owner);
            l->setText(c.text);
            return l;
        }
        case ControlKind::Edit: {
            auto* e = new TEdit(owner);
            e->setText(c.text);
            e->setCursor(Qt::ArrowCursor);
            return e;
        }
        case ControlKind::Memo: {
            auto* m = new TMemo(owner);
            m->setPlainText(plain);
            // The text area of a scrolling editor is its viewport, a widget with a cursor of its
            // own, so the arrow must be set there and not on the memo itself.
            m->viewport()->setCursor(Qt::ArrowCursor);
            return m;
        }
        case ControlKind::RichEdit: {
            auto* r = new TRichEdit(owner);
            r->setPlainText(plain);
            r->viewport()->setCursor(Qt::ArrowCursor);
            return r;
        }
        case ControlKind::CheckBox: return new TCheckBox(c.text, owner);
        case ControlKind::RadioButton: return new TRadioButton(c.text, owner);
        case ControlKind::ComboBox: {
            auto* b = new TComboBox(owner);
            b->setEditable(false);  // a drop-down list: without items its text shows nothing
            return b;
        }
        case ControlKind::ListBox: return new TListBox(owner);
        case ControlKind::GroupBox: {
            auto* g = new TGroupBox(owner);
            g->setTitle(c.text);
            return g;
        }
        case ControlKind::Image: {
            auto* i = new TImage(owner);
            // When the file does not exist the pixmap stays null. LoadProject relies on that to
            // keep the saved size and put the placeholder in.
            if (c.picture == PictureSource::Placeholder)
                i->setPixmap(frmMain->ImageList1.value(2));
            else if (c.picture == PictureSource::Extracted)
                i->setPixmap(ExtractIconPixmap(PicturePath(c.picturePath, sourceFolder), c.iconIndex, c.largeIcon));
            else if (const QString p = PicturePath(c.picturePath, sourceFolder); FileExists(p))
                i->setPixmap(LoadPictureFile(p));
            return i;
        }
        case ControlKind::OpenDialog:
        case ControlKind::SaveDialog: {
            auto* i = new TImage(owner);
            // A dialog is shown on the form by a picture: 0 in ImageList1 for open, 1 for save.
            // Its text goes into the tooltip.
            i->setPixmap(frmMain->ImageList1.value(c.kind == ControlKind::OpenDialog ? 0 : 1));
            i->setToolTip(c.text);
            return i;
        }
        case ControlKind::Shape: {
            auto* s = new TShape(owner);
            s->SetBrushColor(ToQColor(c.brushColor));
            s->SetPenColor(ToQColor(c.penColor));
            s->SetPenWidth(c.penWidth);
            s->SetPenStyle(PenStyleOf(c.penStyle));
            s->SetInsideFrame(c.penStyle == QLatin1String("PS_INSIDEFRAME"));
            s->SetShapeType(c.shapeType == QLatin1String("Ellipse") ? TShape::Type::Ellipse : TShape::Type::Rectangle);
            return s;
        }
        case ControlKind::Bevel: {
            // A bevel is a TShape as well, with a clear brush; only the kind it is registered
            // under tells it from a shape.
            auto* s = new TShape(owner);
            s->SetBrushClear(true);
            s->SetPenColor(QColor(0xF1, 0xF4, 0xFA));
            return s;
        }
        default: return nullptr;
    }
}

void WriteStore(const QString& section, const QList<QPair<QString, QString>>& keys) {
    for (const auto& [key, value] : keys)
        ProjectIni->WriteString(section, key, value);
}

}  // namespace

bool TfrmMain::LoadProject(const QString& path) { return LoadProject(path, {}); }

bool TfrmMain::LoadProject(const QString& path, const std::function<bool()>& beforeChange) {
    // Recorded before anything is read, so a path that fails to open or is cancelled later is in
    // the list too.
    LoadedProjects.append(path);
    LoadedDesign design;
    QString source, resourceFile;
    QStringList sourceLines, resourceLines;
    // Nothing in this block touches the open design, so a failure can simply return. Only
    // ProjectFileError is answered here; another exception passes on to the caller.
    try {
        const ProjectFileModel file = ParseProjectBytes(ReadProjectBytes(path));
        // The empty default makes a missing version count as a mismatch; the message then reads
        // the key again with "1.0" as default and shows that. It is only a warning, and loading
        // goes on.
        const QString version = file.ReadString(QStringLiteral("main"), QStringLiteral("version"), QString());
        if (version != QLatin1String("1.2"))
            MessageDlg(QStringLiteral("Версия открываемого проекта [v ") +
                           file.ReadString(QStringLiteral("main"), QStringLiteral("version"), QStringLiteral("1.0")) +
                           QStringLiteral("] не соответствует версии программы.\nПри открытии могут возникнуть ошибки"),
                       QStringLiteral("Warning"), MsgIcon::Warning, mbOK, this);
        design = ReadProjectDesign(file);
        source = SourcePathFromValue(path, design.fileName);
        sourceLines = ReadLinesOrFail(source);
        const QString rc = ExtractFilePath(source) + QStringLiteral("rsrc.rc");
        // rsrc.rc is optional: without it ShowResources gets an empty list and an empty path. One
        // that exists but cannot be read stops the whole load.
        if (FileExists(rc)) {
            resourceLines = ReadLinesOrFail(rc);
            resourceFile = rc;
        }
    } catch (const ProjectFileError& e) {
        MessageDlg(QStringLiteral("Неудается открыть проект '") + path + QStringLiteral("'.\n") + e.Message(),
                   QStringLiteral("Ошибка при открытии проекта"), MsgIcon::Error, mbOK, this);
        return false;
    }
    // The last point of return: all files have been read and nothing of the open design has
    // changed yet. An answer of false leaves it so; an empty function, as the one-argument
    // overload passes, means go on.
    if (beforeChange && !beforeChange())
        return false;

    // Source, panels, resources, names and captions.
    SynEdit* main = frmCodeEdit->MainEdit;
    main->Lines().LoadLines(sourceLines);
    frmCodeEdit->ShowResources(resourceLines, resourceFile);
    // After rsrc.rc, whose load reports its own figures.
    frmCodeEdit->WriteCaretPanels(main);
    frmCodeEdit->ForgetBuildResult();
    // SaveDialog1 holds the source path and SaveDialog2 the project path; nRunClick derives the
    // program's path from the first.
    SaveDialog1->SetFileName(source);
    SaveDialog2->SetFileName(path);
    ExecutableSize();
    CaptionsFor(source);
    frmCodeEdit->StatusBar->SetText(6, source);

    // Counters.
    for (ControlKind kind : ProjectKindOrder())
        if (int* counter = KindCounter(kind))
            *counter = design.counters[int(kind)];
    // These globals go into the composed project file, so they must hold the loaded values before
    // SetDesignBaseline runs below.
    TrayIconCreated = design.trayIconCreated;
    NextControlID = design.nextControlID;
    NextImageID = design.nextImageID;

    // Controls.
    const QString sourceFolder = ExtractFilePath(source);
    QListWidget* list = frmObjInspector->ListBox;
    // Keys of an earlier design in these sections must not reach the new controls.
    QStringList sections;
    for (const LoadedControl& c : design.controls)
        sections.append(c.name);
    // All sections are erased before the loop writes the first key; erasing later would take away
    // keys just stored.
    ProjectIni->EraseSections(sections);
    for (const LoadedControl& c : design.controls) {
        if (c.kind == ControlKind::TrayIcon) {
            // The tray icon is a widget the form already has, so it is filled and shown instead of
            // made, and it is not registered. CurrentDesignState reads it separately, its tooltip
            // included.
            TImage* tray = frmFormEdit->trayicon;
            SetControlTag(tray, c.tag);
            tray->setPixmap(ImageList1.value(3));
            tray->setToolTip(c.text);
            WriteStore(c.name, c.store);
            list->addItem(c.name);
            tray->move(c.left, c.top);
            tray->show();
            continue;
        }
        QWidget* w = MakeControl(c, sourceFolder);
        // Skipped before it gets a row in the list or keys in the store.
        if (!w)
            continue;
        if (c.kind != ControlKind::Shape && c.kind != ControlKind::Bevel)
            GivePopup(w);
        list->addItem(c.name);
        // CurrentDesignState looks the kind up by this name when saving, so it must be the name
        // the control is registered under.
        w->setObjectName(c.name);
        SetControlTag(w, c.tag);
        auto* picture = qobject_cast<TImage*>(w);
        // Holds for the dialog pictures and for images that loaded: one saved as 200 x 100 whose
        // file now measures 64 x 48 becomes 64 x 48. An image with a null pixmap takes the other
        // branch and stays 200 x 100.
        if (picture && (c.kind != ControlKind::Image || !picture->pixmap().isNull())) {
            // Pictures size themselves to what they show.
            w->setGeometry(c.left, c.top, picture->pixmap().width(), picture->pixmap().height());
        } else {
            w->setGeometry(c.left, c.top, c.width, c.height);
            // A picture whose file is not there (or holds no picture) shows the placeholder
            // where the image stood, so the design and its source stay as they were saved.
            if (picture && c.kind == ControlKind::Image)
                picture->setPixmap(ImageList1.value(2));
        }
        // A child widget added to a window that is already visible stays hidden until it is shown
        // itself.
        w->show();
        frmFormEdit->RegisterDesignedControl(w, c.kind);
        WriteStore(c.name, c.store);
        if (c.kind == ControlKind::Button)
            AssociatePickList.append(c.name);
    }

    // The designed window.
    TValueListEditor* vle = frmObjInspector->vle;
    QStringList neutral;
    // Gives the 17 rows "=0" to "=16", each with an empty name and its own number as value.
    for (int i = 0; i < 17; ++i)
        neutral.append(QStringLiteral("=") + QString::number(i));
    vle->SetStrings(neutral);
    frmFormEdit->SetColor(design.color);
    nApplyPropClick(this);
    WriteStore(QStringLiteral("Form"), design.formStore);
    // Caption and geometry are set after the first apply, so the saved values stand over whatever
    // that apply left.
    frmFormEdit->SetCaption(design.caption);
    frmCodeEdit->SyncCodeEditCaption(Caption());
    frmFormEdit->SetOuterGeometry(design.left, design.top, design.width, design.height);
    frmFormEdit->FormClick(this);
    nApplyPropClick(this);
    // Must stay last: the baseline is composed from the live design and its store, and whatever
    // changes them afterwards counts as an unsaved change.
    SetDesignBaseline();
    return true;
}

}  // namespace qx
