/*
 * Turns a picked or typed file into the value a design stores, and builds the list, preview and
 * button parts of value dialogs. A file takes one of two routes: a native absolute path is
 * rewritten to its Windows form, or the file is copied beside the source and kept as a bare name,
 * which resolves against the source's folder when read back. That folder is worked out afresh on
 * each call from the main window's save dialog, so saving the source under another name changes
 * what bare names mean.
 */
#include "designer/ValueDialogs.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

#include "app/MainUnit.h"
#include "platform/Cp1251.h"
#include "platform/Form.h"
#include "platform/MessageBox.h"
#include "platform/WinPath.h"
#include "workspace/StatusText.h"
#include "workspace/TfrmMain.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace qx {

// Cuts as many characters as "Размер: " has off the front of FormatFileSize's text without looking
// at them, so that text must keep starting with this prefix.
QString FormatByteCount(qint64 count) {
    return FormatFileSize(count).mid(QStringLiteral("Размер: ").size()) + QStringLiteral(" байт");
}

// A folder gives 0 as well, so 0 does not tell a missing file from an empty one.
qint64 FileByteCount(const QString& path) {
    const QFileInfo info(NativePath(path));
    return info.isFile() ? info.size() : 0;
}

// Callers append a file name directly, which is why the fallback is built from "Project/" with its
// slash.
QString SourceFolder() {
    const QString source = frmMain && frmMain->SaveDialog1 ? frmMain->SaveDialog1->FileName() : QString();
    return source.isEmpty() ? JoinPath(AppDir, QStringLiteral("Project/")) : ExtractFilePath(source);
}

// An empty name stays empty instead of turning into the folder itself. The colon test also lets a
// drive-relative name such as "C:logo.bmp" through unchanged.
QString ResolveProjectFile(const QString& name) {
    if (name.isEmpty() || name.contains(u'\\') || name.contains(u'/') || name.contains(u':'))
        return name;
    return SourceFolder() + name;
}

QString ProjectCopyName(const QString& path) { return ExtractFileName(path).replace(u' ', u'_'); }

QString CopyIntoFolder(const QString& path, const QString& folder) {
    QFile in(NativePath(path));
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = in.readAll();
    const QString name = ProjectCopyName(path);
    // Only the last dot splits the name, and a leading dot does not count: "a.tar.gz" gives
    // "a.tar" and ".gz", while ".bmp" is all stem, so its second candidate is ".bmp_2".
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString ext = dot > 0 ? name.mid(dot) : QString();
    // With "Sun Set.bmp", k = 1 tries "Sun_Set.bmp"; if that holds other contents, k = 2 tries
    // "Sun_Set_2.bmp". The bound ends the search with an empty result after 99999 taken names.
    for (int k = 1; k < 100000; ++k) {
        const QString candidate = k == 1 ? name : stem + u'_' + QString::number(k) + ext;
        const QString target = folder + candidate;
        if (FileExists(target)) {
            QFile there(NativePath(target));
            // Sizes are compared first so that a file of another length is not read. A file that
            // cannot be opened counts as different, and the search moves on without overwriting
            // it.
            if (there.open(QIODevice::ReadOnly) && there.size() == bytes.size() && there.readAll() == bytes)
                return candidate;
            continue;
        }
        try {
            WriteFileAtomic(target, bytes);
        } catch (const std::exception&) {
            return {};
        }
        return FileExists(target) ? candidate : QString();
    }
    return {};
}

QString DesignFileValue(const QString& path, QWidget* owner) {
    // rsrc.rc and the source name a file in double quotes; no quote can stand inside.
    if (path.contains(u'"')) {
        MessageDlg(QStringLiteral("Имя файла содержит кавычки: компилятор ресурсов не сможет его прочитать\n") + path,
                   ApplicationTitle(), MsgIcon::Error, mbOK, owner);
        return {};
    }
    // Must come before the conversion: an empty WindowsPath result is reported below as an
    // unreachable file, which would be wrong for a bare name.
    if (!IsNativeAbsolute(path))
        return path;
    const QString windows = WindowsPath(path);
    if (windows.isEmpty())
        MessageDlg(QStringLiteral("Файл недоступен программам Windows: ни один диск wine не ведет к нему\n") + path,
                   ApplicationTitle(), MsgIcon::Error, mbOK, owner);
    return windows;
}

bool PutDesignFileValue(QLineEdit* box, QWidget* owner) {
    const QString value = DesignFileValue(box->text(), owner);
    // An empty result means refusal only if the box held text; clearing the box is a valid edit.
    // On refusal the typed text stays in place for correction.
    if (value.isEmpty() && !box->text().isEmpty())
        return false;
    box->setText(value);
    return true;
}

QString OfferCopyToProject(const QString& path) {
    if (!path.contains(u' '))
        return path;
    const int answer = MessageDlg(QStringLiteral("Пробелы в пути к файлу могут повлиять на отображение значка.\n"
                                                 "Скопировать выбранный файл в папку с проектом?"),
                                  QStringLiteral("Quarrix"), MsgIcon::Question, mbYes | mbNo);
    // Any answer but Yes, closing the box included, keeps the original path.
    if (answer != mrYes)
        return path;
    if (frmMain->SaveDialog1->FileName().isEmpty()) {
        frmMain->nSaveClick(frmMain);
        if (frmMain->SaveDialog1->FileName().isEmpty())
            return path;  // the save was cancelled: the source has no folder yet
    }
    // SourceFolder is asked only after the possible save above, so the copy lands in the folder
    // just chosen and not in the fallback one.
    const QString copied = CopyIntoFolder(path, SourceFolder());
    if (copied.isEmpty()) {
        MessageDlg(QStringLiteral("Неудается скопировать файл"), QStringLiteral("Quarrix"), MsgIcon::Error, mbOK);
        return path;
    }
    return copied;
}

// A list can keep a current item that is no longer selected, so both states are tested.
int SelectedIndex(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? list->row(item) : -1;
}

void SelectIndex(QListWidget* list, int index) {
    if (index < 0 || index >= list->count()) {
        // Clearing the selection alone would leave the old row current, and the keys would go on
        // from there.
        list->clearSelection();
        list->setCurrentRow(-1);
        return;
    }
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(index));
}

int IndexOfEntry(const QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text)
            return i;
    }
    return -1;
}

// The handler is copied into both connections, which end when list or context is destroyed. A
// click on the row that is already current changes no row, so itemClicked is needed for it.
void OnListClick(QListWidget* list, QObject* context, std::function<void()> handler) {
    QObject::connect(list, &QListWidget::itemClicked, context, [handler] { handler(); });
    // A mouse press moves the current row too; its click follows on the release.
    QObject::connect(list, &QListWidget::currentRowChanged, context, [list, handler] {
        // During a mouse press the left button is still down, so this signal is skipped and the
        // click runs the handler once. The focus test drops row changes made while another widget
        // has the focus.
        if (list->hasFocus() && !(QApplication::mouseButtons() & Qt::LeftButton))
            handler();
    });
}

QFrame* NewPicturePreview(QWidget* dialog, NamedLabel sizeCaption, NamedLabel size, NamedLabel previewCaption,
                          NamedLabel preview, QSize previewSize, int margin) {
    // NamedLabel is passed by value, but its label member is a reference, so this assignment fills
    // the dialog's own pointer.
    const auto label = [](NamedLabel l, const QString& text, QWidget* parent) {
        l.label = new QLabel(text, parent);
        l.label->setObjectName(l.name);
    };
    label(sizeCaption, QStringLiteral("Размер:"), dialog);
    label(size, FormatByteCount(0), dialog);
    label(previewCaption, QStringLiteral("Просмотр:"), dialog);
    auto* frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("Bevel1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // The frame must exist by now as the label's parent, and this call must precede the lines
    // below, which use the pointer it sets.
    label(preview, QString(), frame);
    preview.label->setFixedSize(previewSize);
    preview.label->setAlignment(Qt::AlignCenter);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(margin, margin, margin, margin);
    frameLayout->addWidget(preview.label, 0, Qt::AlignCenter);
    return frame;
}

void SetDialogFrame(TForm* window, int width, int height, bool sizeable, bool maximise) {
    // CustomizeWindowHint switches off the default title bar hints, so only those listed here, and
    // the maximise one when asked for, appear.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (maximise)
        flags |= Qt::WindowMaximizeButtonHint;
    if (!sizeable)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    window->setWindowFlags(flags);
    if (sizeable)
        window->resize(width, height);
    else
        window->setFixedSize(width, height);
    window->SetPosition(FormPosition::ScreenCenter);
}

// Only creates the buttons and hands them back through the references; placing them and connecting
// their clicks is left to the caller.
void NewDialogButtons(QWidget* parent, const QString& okCaption, QPushButton*& ok, QPushButton*& close) {
    ok = new QPushButton(okCaption, parent);
    ok->setObjectName(QStringLiteral("btnOK"));
    close = new QPushButton(QStringLiteral("Закрыть"), parent);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setShortcut(QKeySequence(Qt::Key_Escape));
}

}  // namespace qx
