#pragma once
// What the object inspector's value dialogs share: the size label's text, list
// selection by position, the framed picture preview and their window frames.
#include <QSize>
#include <QPushButton>
#include <QString>

#include <functional>

class QFrame;
class QLabel;
class QListWidget;
class QObject;
class QWidget;

namespace qx {

// A file size for the size labels: the decimal digits with a blank before every group
// of three counted from the right, then " байт" ("12 345 байт").
QString FormatByteCount(int count);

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
// the maximise button) when sizeable; client area width x height; centred on the desktop.
void SetDialogFrame(QWidget* window, int width, int height, bool sizeable = false, bool maximise = false);

}  // namespace qx
