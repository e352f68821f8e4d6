#pragma once
// The live controls of the design surface that stand for the controls of the program
// being written. Each has a Name (its object name) and a Tag (its number: the control ID,
// or an image's bitmap resource ID).
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <functional>

namespace qx {

enum class ControlKind {
    None, Button, Label, Edit, Memo, RichEdit, CheckBox, RadioButton, ComboBox, ListBox,
    GroupBox, Image, OpenDialog, SaveDialog, TrayIcon, Shape, Bevel,
};

// The Name prefix of a kind ("button", "label", ... "trayicon").
QString KindPrefix(ControlKind kind);

// Sizes a designed control to what it shows, where its kind does so whatever size it is
// given, as its Windows counterpart with AutoSize on: a static text to its caption, a
// dialog's icon and the tray icon to their picture. Other kinds keep their size.
void FitToContent(QWidget* control, ControlKind kind);

// Tag of any designed control (0 when it has none).
int ControlTag(const QObject* control);
void SetControlTag(QObject* control, int tag);

// A designed push button: a button with one added double-click event, empty after
// construction.
class TMyButton : public QPushButton {
    Q_OBJECT
public:
    explicit TMyButton(QWidget* owner = nullptr);
    std::function<void(QObject*)> OnDblClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class TStaticText : public QLabel {
    Q_OBJECT
public:
    explicit TStaticText(QWidget* owner = nullptr) : QLabel(owner) { setFrameStyle(QFrame::NoFrame); }
};

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
};

class TRichEdit : public QTextEdit {
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;
};

class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
};

class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
};

// A designed combo box shows its edit field only, always this tall; the Height of its
// sheet is the drop-down list's, which the design store keeps.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    static constexpr int ShownHeight = 21;
};

class TListBox : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;
};

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;
};

// A picture: images, the icons of the dialogs and the tray icon.
class TImage : public QLabel {
    Q_OBJECT
public:
    explicit TImage(QWidget* owner = nullptr) : QLabel(owner) {}
};

// A painted shape: shapes, bevels, the sizing handles and the rubber band.
class TShape : public QWidget {
    Q_OBJECT
public:
    enum class Type { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };
    explicit TShape(QWidget* owner = nullptr);

    Type ShapeType() const { return m_type; }
    void SetShapeType(Type t);
    QColor BrushColor() const { return m_brush; }
    void SetBrushColor(const QColor& c);
    bool BrushClear() const { return m_brushClear; }
    void SetBrushClear(bool on);
    QColor PenColor() const { return m_pen; }
    void SetPenColor(const QColor& c);
    int PenWidth() const { return m_penWidth; }
    void SetPenWidth(int w);
    Qt::PenStyle PenStyle() const { return m_penStyle; }
    void SetPenStyle(Qt::PenStyle s);
    // The outline lies inside the bounds however wide the pen.
    bool InsideFrame() const { return m_insideFrame; }
    void SetInsideFrame(bool on);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Type m_type = Type::Rectangle;
    QColor m_brush = Qt::white;
    bool m_brushClear = false;
    QColor m_pen = Qt::black;
    int m_penWidth = 1;
    Qt::PenStyle m_penStyle = Qt::SolidLine;
    bool m_insideFrame = false;
};

}  // namespace qx
