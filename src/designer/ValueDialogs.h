#pragma once
// What the object inspector's value dialogs share: the size label's text, list
// selection by position, the framed picture preview and their window frames.
#include <QSize>
#include <QPushButton>
#include <QString>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QObject;
class QWidget;

namespace qx {

class TForm;

// A file size for the size labels: the decimal digits with a blank before every group
// of three counted from the right, then " байт" ("12 345 байт").
QString FormatByteCount(qint64 count);
// The size of the file at path in bytes; 0 when there is none.
qint64 FileByteCount(const QString& path);

// The folder of the current source, with its trailing separator: the folder of the main
// window's source name, or AppDir's folder Project while the source has none.
QString SourceFolder();
// A file name without a folder names a file of the source's folder; any other path is
// returned as it is.
QString ResolveProjectFile(const QString& name);

// The name a copy of a file gets in the project folder: its own name with every blank
// made "_" ("Sun Set.bmp" -> "Sun_Set.bmp").
QString ProjectCopyName(const QString& path);
// Copies the file at path into folder under ProjectCopyName. When a file of that name is
// there with other contents, the copy takes the first name stem "_" k extension (k = 2,
// 3, ...) that is free or holds the same contents; a file with the same contents is used
// as it is. The copy is written through a temporary file. Gives the bare name used, or
// an empty text when the file cannot be read or the copy cannot be written.
QString CopyIntoFolder(const QString& path, const QString& folder);

// A file picked or typed in a value dialog as the design keeps it, the form in which the
// generated program and the resource compiler under wine reach it: a native absolute path
// becomes its Windows path ("Z:\home\u\logo.bmp", "C:\..." under drive_c); any other
// value stays as it is. For a native path that no wine drive reaches, and for a name with
// a double quote, which no resource line can hold, an error box owned by owner names the
// file, and the result is empty.
QString DesignFileValue(const QString& path, QWidget* owner);
// The same for the text of a path box: a native path in it is replaced by its Windows
// form; false (and the box says why) when no drive reaches it or it holds a quote.
bool PutDesignFileValue(QLineEdit* box, QWidget* owner);

// The value for a path box after a file was picked: the path itself, or, when the path
// holds a blank and the user agrees to copy the file into the source's folder (saving a
// source without a name first), the copy's bare name. A cancelled save copies nothing,
// a failed copy says so; both give the path.
QString OfferCopyToProject(const QString& path);

// The position of the list's selected entry; -1 when none is selected.
int SelectedIndex(const QListWidget* list);
// Selects the entry at index and makes it current; -1 (or a position out of range)
// leaves no entry selected.
void SelectIndex(QListWidget* list, int index);
// The position of the entry with exactly this text; -1 when there is none.
int IndexOfEntry(const QListWidget* list, const QString& text);
// Runs handler when the user picks an entry: a mouse click, or a move of the selection
// with the keys while the list has the focus. Selecting from code runs nothing.
void OnListClick(QListWidget* list, QObject* context, std::function<void()> handler);

// One label of the picture preview part: the dialog's member that gets it and its
// object name.
struct NamedLabel {
    QLabel*& label;
    QString name;
};
// The size and preview part of the picture dialogs (icon, cursor, image): "Размер:"
// with the file size beside it ("0 байт"), "Просмотр:", and the preview label of
// previewSize centred in a sunken frame named "Bevel1", margin pixels from its edges.
// The frame and the other labels are children of the dialog; returns the frame.
QFrame* NewPicturePreview(QWidget* dialog, NamedLabel sizeCaption, NamedLabel size, NamedLabel previewCaption,
                          NamedLabel preview, QSize previewSize, int margin);

// A value dialog's buttons: btnOK with its own caption ("OK" or "ОК") and btnClose
// "Закрыть", which Escape presses; both children of parent.
void NewDialogButtons(QWidget* parent, const QString& okCaption, QPushButton*& ok, QPushButton*& close);

// A value dialog's frame: caption with the system menu only, or a sizing border (and
// the maximise button) when sizeable; client area width x height; centred on the screen.
void SetDialogFrame(TForm* window, int width, int height, bool sizeable = false, bool maximise = false);

}  // namespace qx
