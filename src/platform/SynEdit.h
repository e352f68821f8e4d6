#pragma once
// The code editor widget: a line list with caret, selection, insert/overwrite mode, a
// gutter with line numbers, a right edge, tabs, undo/redo and rule-driven highlighting.
// The text is held as one string with a table of line starts, so an edit of any size
// costs a copy of the text at most; only the lines on screen are laid out and painted.
// Highlighting is lazy: a line is coloured when it is about to be painted, from the
// state its previous line ended in, so loading a big file costs no more than the text.
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/TextLines.h"

namespace qx {

class SynEdit;
class SynUniSyn;

enum SynEditorOption : unsigned {
    eoAutoIndent = 1u << 0,
    eoDragDropEditing = 1u << 1,
    eoEnhanceEndKey = 1u << 2,
    eoGroupUndo = 1u << 3,
    eoHideShowScrollbars = 1u << 4,
    eoScrollPastEol = 1u << 5,
    eoSmartTabDelete = 1u << 6,
    eoSmartTabs = 1u << 7,
    eoTabsToSpaces = 1u << 8,
    eoShowScrollHint = 1u << 9,
    eoShowSpecialChars = 1u << 10,
    eoTabIndent = 1u << 11,
};
using SynEditorOptions = unsigned;

// The reply of the replace prompt, asked before each replacement while ssoPrompt is set.
enum SynReplaceAction { raCancel, raSkip, raReplace, raReplaceAll };

enum class GutterBorderStyle { Middle, None, Right };
enum class ScrollStyle { None, Horizontal, Vertical, Both };

struct SynGutter {
    bool visible = true;
    bool autoSize = false;
    bool showLineNumbers = false;
    bool zeroStart = false;
    bool leadingZeros = false;
    int width = 30;        // used when line numbers are off
    int digitCount = 4;    // digits reserved at least when not auto-sized
    int leftOffset = 16;
    int rightOffset = 2;
    QColor color = QColor(0xC0, 0xC0, 0xC0);
    QColor borderColor = QColor(0xFF, 0xFF, 0xFF);
    GutterBorderStyle borderStyle = GutterBorderStyle::Middle;
    bool gradient = false;
    QColor gradientStartColor = QColor(0xFF, 0xFF, 0xFF);
    QColor gradientEndColor = QColor(0xC0, 0xC0, 0xC0);
    int gradientSteps = 48;
    QFont font;
    QColor fontColor = QColor(0, 0, 0);
};

// The editor's own lines: a live view onto its text. Edits through it are edits of the
// text (they fire the change event and mark the editor modified); LoadFromFile is not.
class SynEditLines : public TextLines {
public:
    explicit SynEditLines(SynEdit* editor) : m_editor(editor) {}

    int Count() const override;
    QString Strings(int index) const override;
    void Insert(int index, const QString& line) override;
    void Delete(int index) override;
    void Set(int index, const QString& line) override;
    int IndexOf(const QString& text) const override;
    QStringList ToStringList() const override;

    void Clear();
    // Replaces the whole text with these lines.
    void Assign(const QStringList& lines);
    // Makes the text these lines in one edit that replaces only the span from the first
    // to the last differing line; equal lines leave the text, its undo history and its
    // Modified mark untouched. The caret and the selection go with the line they stand
    // on, also when it is rewritten (as the new line in its place that begins most like
    // it); on a removed line they keep their line number.
    void Replace(const QStringList& lines);
    void SetText(const QString& text);
    // Reads the whole file first (Windows-1251); throws EFileError and leaves the
    // text unchanged when it cannot be read. Clears Modified and the undo history.
    void LoadFromFile(const QString& fileName);
    // Replaces the text as a load does: no edit, Modified cleared, no undo history.
    void LoadLines(const QStringList& lines);
    // Atomic write of every line followed by CR LF.
    void SaveToFile(const QString& fileName) const;

private:
    // Edits text[from, to) as the line edit that makes old lines [first, oldEnd) new
    // lines [first, newEnd), kept naming the lines of the span that stay.
    void EditSpan(int from, int to, const QString& text, int first, int oldEnd, int newEnd,
                  std::vector<int> kept = {});

    SynEdit* m_editor;
};

class SynEdit : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit SynEdit(QWidget* parent = nullptr, const QString& name = QString());
    ~SynEdit() override;

    QString Name() const { return objectName(); }

    SynEditLines& Lines() { return m_lines; }
    const SynEditLines& Lines() const { return m_lines; }
    int LineCount() const { return m_text.isEmpty() ? 0 : int(m_starts.size()); }
    // Length of the whole text as lines joined by CR LF.
    int TextLength() const { return int(m_text.size() + m_starts.size() - 1); }
    // The lines joined by CR LF.
    QString Text() const;

    // Caret, 1-based line and column.
    int CaretX() const;
    int CaretY() const;
    void SetCaretXY(int x, int y);
    // First visible line (1-based) and the number of whole lines the window shows.
    int TopLine() const;
    void SetTopLine(int line);
    int LinesInWindow() const;

    bool SelAvail() const { return SelStart() != SelEnd(); }
    // The selection as offsets into RawText(): [SelStart(), SelEnd()). It runs from the
    // anchor to the caret, unless a block was set apart from the caret (SetBlock).
    int SelStart() const { return m_blockFrom >= 0 ? m_blockFrom : std::min(m_caret, m_anchor); }
    int SelEnd() const { return m_blockFrom >= 0 ? m_blockTo : std::max(m_caret, m_anchor); }
    QString SelText() const;
    // Selects from (x1, y1) to (x2, y2), 1-based; the caret ends at (x2, y2).
    void SetSelection(int x1, int y1, int x2, int y2);
    // Selects from (x1, y1) to (x2, y2), 1-based, leaving the caret and the view where
    // they are. The block lasts until the caret moves or the text is edited around it.
    void SetBlock(int x1, int y1, int x2, int y2);
    // The selection's first and last points (x the column, y the line, 1-based); both
    // are the caret without a selection.
    QPoint BlockBegin() const;
    QPoint BlockEnd() const;
    void SelectAll();
    void ClearAll();
    // Replaces the selection (or inserts at the caret) as typing would; the caret ends
    // after the text.
    void insertPlainText(const QString& text);
    void selectAll() { SelectAll(); }

    // The word (letters, digits, "_") at or just before the caret.
    QString WordAtCursor() const;

    bool Modified() const { return m_modified; }
    void SetModified(bool on) { m_modified = on; }

    bool InsertMode() const { return m_insertMode; }
    void SetInsertMode(bool on);
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool on) { m_readOnly = on; }

    void Undo();
    void Redo();
    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    // Edits made between these calls are undone and redone as one step; they nest.
    void BeginUndoBlock();
    void EndUndoBlock();
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    void undo() { Undo(); }
    void redo() { Redo(); }
    void cut() { CutToClipboard(); }
    void copy() { CopyToClipboard(); }
    void paste() { PasteFromClipboard(); }

    // Scrolls so that the caret is in view, or in the middle of the window.
    void ensureCursorVisible();
    void centerCursor();

    SynEditorOptions Options() const { return m_options; }
    void SetOptions(SynEditorOptions options);
    bool HasOption(SynEditorOption o) const { return (m_options & o) != 0; }

    SynGutter Gutter() const { return m_gutter; }
    void SetGutter(const SynGutter& gutter);
    int GutterWidth() const;
    // The digits the gutter makes room for: those of the last line's number, and at least
    // the gutter's digit count unless it sizes itself.
    int GutterDigits() const;
    // The line number the gutter shows beside the 0-based line.
    QString GutterText(int line) const;

    int RightEdge() const { return m_rightEdge; }
    void SetRightEdge(int column);
    QColor RightEdgeColor() const { return m_rightEdgeColor; }
    void SetRightEdgeColor(const QColor& c);

    int TabWidth() const { return m_tabWidth; }
    void SetTabWidth(int width);
    bool WantTabs() const { return m_wantTabs; }
    void SetWantTabs(bool on) { m_wantTabs = on; }
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool on);
    ScrollStyle ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(ScrollStyle s);

    void SetEditorFont(const QFont& font);

    SynUniSyn* Highlighter() const;
    void SetHighlighter(SynUniSyn* highlighter);

    // Events, assignable like the editor's event properties; the argument is the sender.
    std::function<void(SynEdit*)> OnChange;
    std::function<void(SynEdit*)> OnStatusChange;
    std::function<void(SynEdit*)> OnClick;
    // The replace prompt: the search text, the replacement, the hit's 1-based line and
    // column; the handler sets the reply (raCancel when it leaves it).
    std::function<void(SynEdit*, const QString& search, const QString& replace, int line, int column,
                       SynReplaceAction& action)>
        OnReplaceText;
    // Paths of files dropped on the editor; they are never inserted as text.
    std::function<void(const QStringList&)> OnDropFiles;

    // The state the given 0-based line starts in after highlighting up to it.
    int HighlightStateAt(int line);
    // Colours every line that would be painted now (the work a paint does first).
    void PrepareVisibleLines();
    // The colours a 0-based line was last laid out with (none until it is about to be
    // painted), and whether the state its highlighting ends in is known.
    QList<QTextLayout::FormatRange> LineFormats(int line) const;
    bool LineStateKnown(int line) const;

    // The text as one string, lines separated by "\n", and offsets into it: what the
    // search engine works on.
    const QString& RawText() const { return m_text; }
    int OffsetOf(int line, int column) const;  // 0-based; clamped to the text
    int LineOfOffset(int offset) const;        // 0-based
    int LineStart(int line) const { return m_starts[size_t(line)]; }
    int LineLength(int line) const;
    // Replaces text[from, to) with text (line breaks as "\n") as one programmatic edit
    // (one undo step); the caret and anchor move as the text around them does.
    // sameBreaks tells that text has the length of the span and its line breaks where
    // the span has them, so the line table stays as it is.
    void ReplaceRange(int from, int to, const QString& text, bool sameBreaks = false);
    // Puts the caret at an offset (anchor there too, or kept for a selection).
    void SetCaretOffset(int offset, bool keepAnchor = false);
    int CaretOffset() const { return m_caret; }

    // Internal: the gutter paints through this.
    void PaintGutter(QPaintEvent* event, QWidget* area);

protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void scrollContentsBy(int dx, int dy) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    virtual bool canInsertFromMimeData(const QMimeData* source) const;
    virtual void insertFromMimeData(const QMimeData* source);

private:
    friend class SynEditLines;

    enum class EditKind { Program, Typed, Other };
    struct UndoRecord {
        int pos = 0;
        QString removed, inserted;
        int caretBefore = 0, anchorBefore = 0;
        int caretAfter = 0, anchorAfter = 0;
        unsigned group = 0;
        bool typed = false;
    };
    // A laid-out line, kept while its text, start state and layout settings stay.
    struct LineLayout {
        QString text;
        int startState = -1;
        unsigned generation = 0;
        qreal width = 0;
        std::unique_ptr<QTextLayout> layout;
        QList<QTextLayout::FormatRange> formats;
        int rows = 1;
    };

    // An edit of whole lines through the line list: old lines [first, oldEnd) become new
    // lines [first, newEnd). kept gives, for each old line of that span, the new line it
    // stays or is rewritten as (-1: removed, or not known); empty when none is known.
    struct LineSpan {
        int first = 0, oldEnd = 0, newEnd = 0;
        std::vector<int> kept;
    };
    // The one place the text changes. Records undo unless undoing; fires OnChange. With
    // a line span, a point on a kept or rewritten line goes with it and a point on another
    // line of the span keeps its line; either keeps its column, clamped to the new text.
    void Edit(int from, int to, const QString& text, EditKind kind, bool sameBreaks = false,
              const LineSpan* span = nullptr);
    void ApplyEdit(int from, int to, const QString& text, bool sameBreaks = false);
    // What follows every change of the text: scroll bars, gutter, repaint, the change
    // and status events, the Modified mark.
    void Changed(bool showCaret);
    void TypeText(const QString& text);
    void DeleteSelection();
    // Returns whether the text was taken as it is (it held no other line breaks).
    bool LoadText(QString text);
    void SetCaretAndAnchor(int caret, int anchor);
    void FireStatusChange();
    void UpdateGutterWidth();
    void UpdateScrollBars();
    // Counts the widest line again when edits left that to be done.
    void RefreshColumns();
    void ApplyScrollBars();
    void InvalidateLayouts();
    void InvalidateHighlighting();
    void EnsureStates(int lastLine);
    void RecountColumns(int first, int last);
    int ColumnsOf(QStringView line) const;
    QStringView LineView(int line) const;
    QString SelectedRawText() const { return m_text.mid(SelStart(), SelEnd() - SelStart()); }
    LineLayout& LayoutOf(int line);
    int VisibleLastLine();
    int RowHeight() const;
    qreal TextLeft() const;  // x of column 0 in the viewport
    int OffsetAt(const QPoint& viewportPos);
    QPoint CaretPixel();
    void MoveCaretVertically(int rows, bool keepAnchor);
    int WordStartBefore(int offset) const;
    int WordEndAfter(int offset) const;
    void Paste(const QMimeData* data);
    // Drag-and-drop editing: the selection dragged to another place of the text.
    void StartTextDrag();
    void MoveSelectionTo(int offset, bool copy);

    SynEditLines m_lines;
    QString m_text;               // lines joined by "\n"
    std::vector<int> m_starts{0};  // offset of each line; never empty
    // The lines as a list, kept from a load or a Replace until the next edit, so that a
    // regeneration run gets them without splitting the text again.
    mutable QStringList m_lineList;
    mutable bool m_lineListValid = false;
    int m_caret = 0, m_anchor = 0;
    int m_blockFrom = -1, m_blockTo = -1;  // a selection apart from the caret; -1: none
    // The block from..to; an empty one (from >= to) is none.
    void SetBlockOffsets(int from, int to);
    qreal m_wantX = -1;  // the column kept while moving up and down (pixels)
    bool m_modified = false;
    bool m_insertMode = true;
    bool m_readOnly = false;
    std::vector<UndoRecord> m_undo, m_redo;
    int m_undoDepth = 0;
    unsigned m_undoGroup = 0, m_lastGroup = 0;
    bool m_undoing = false;
    SynEditorOptions m_options = 0;
    SynGutter m_gutter;
    int m_rightEdge = 80;
    QColor m_rightEdgeColor = QColor(0xC0, 0xC0, 0xC0);
    int m_tabWidth = 8;
    bool m_wantTabs = false;
    bool m_wordWrap = false;
    ScrollStyle m_scrollBars = ScrollStyle::Both;
    QPointer<SynUniSyn> m_highlighter;
    // Highlighting states of each line: the state it starts in and the state it ends in,
    // -1 when unknown; lines below m_statesValidUpTo are correct.
    std::vector<int> m_startStates, m_endStates;
    int m_statesValidUpTo = 0;
    std::unordered_map<int, LineLayout> m_layouts;
    unsigned m_layoutGeneration = 1;
    int m_maxColumns = 0;
    bool m_columnsDirty = false;
    QWidget* m_gutterArea = nullptr;
    QBasicTimer m_blink;
    bool m_caretShown = true;
    bool m_selecting = false;
    bool m_maybeDrag = false;  // pressed inside the selection: a drag may start
    QPoint m_pressPos;
    int m_pressOffset = 0;
    bool m_dragging = false;   // this editor's own drag is running
    bool m_droppedHere = false;
};

// The text with every kind of line break (CR LF, CR, the Unicode separators) as "\n",
// the form the editor's text and ReplaceRange take.
QString PlainBreaks(QString text);

// Keeps the edits made during its life in one undo step.
class SynUndoBlock {
public:
    explicit SynUndoBlock(SynEdit* editor) : m_editor(editor) { m_editor->BeginUndoBlock(); }
    ~SynUndoBlock() { m_editor->EndUndoBlock(); }
    SynUndoBlock(const SynUndoBlock&) = delete;
    SynUndoBlock& operator=(const SynUndoBlock&) = delete;

private:
    SynEdit* m_editor;
};

}  // namespace qx
