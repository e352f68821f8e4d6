#pragma once
// The code editor widget: a line list with caret, selection, insert/overwrite mode, a
// gutter with line numbers, a right edge, tabs, undo/redo and rule-driven highlighting.
// Highlighting is lazy: a line is coloured when it is about to be painted, from the
// state its previous line ended in, so loading a big file costs no more than the text.
#include <QColor>
#include <QFont>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>

#include <functional>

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
    int digitCount = 4;    // digits reserved when not auto-sized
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
    // Walks the blocks once, comparing lengths before texts.
    int IndexOf(const QString& text) const override;
    QStringList ToStringList() const override;

    void Clear();
    // Replaces the whole text with these lines.
    void Assign(const QStringList& lines);
    // Makes the text these lines in one edit that replaces only the span from the first
    // to the last differing line; equal lines leave the text, its undo history and its
    // Modified mark untouched.
    void Replace(const QStringList& lines);
    void SetText(const QString& text);
    // Reads the whole file first (Windows-1251); throws EFileError and leaves the
    // text unchanged when it cannot be read. Clears Modified and the undo history.
    void LoadFromFile(const QString& fileName);
    // Replaces the text as a load does: no edit, Modified cleared, no undo history.
    void LoadLines(const QStringList& lines);
    // Atomic write of every line followed by CR LF.
    void SaveToFile(const QString& fileName) const;

    // Forgets the block of the last line read (the text changed).
    void ForgetCachedLine() { m_cachedIndex = -1; }

private:
    // The operations walk the lines one after the other; remembering the block of the
    // last line read makes each step of such a walk constant time.
    QTextBlock BlockAt(int index) const;

    SynEdit* m_editor;
    mutable int m_cachedIndex = -1;
    mutable QTextBlock m_cachedBlock;
};

class SynEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit SynEdit(QWidget* parent = nullptr, const QString& name = QString());
    ~SynEdit() override;

    QString Name() const { return objectName(); }

    SynEditLines& Lines() { return m_lines; }
    const SynEditLines& Lines() const { return m_lines; }
    int LineCount() const;
    // Length of the whole text as lines joined by CR LF.
    int TextLength() const;
    QString Text() const { return m_lines.Text(); }

    // Caret, 1-based line and column.
    int CaretX() const;
    int CaretY() const;
    void SetCaretXY(int x, int y);
    // First visible line (1-based) and the number of whole lines the window shows.
    int TopLine() const;
    void SetTopLine(int line);
    int LinesInWindow() const;

    // Selection in character positions of the CR LF text.
    bool SelAvail() const;
    QString SelText() const;
    // Selects from (x1, y1) to (x2, y2), 1-based; the caret ends at (x2, y2).
    void SetSelection(int x1, int y1, int x2, int y2);
    void SelectAll() { QPlainTextEdit::selectAll(); }
    void ClearAll();

    // The word (letters, digits, "_") at or just before the caret.
    QString WordAtCursor() const;

    bool Modified() const { return m_modified; }
    void SetModified(bool on);

    bool InsertMode() const { return !overwriteMode(); }
    void SetInsertMode(bool on);

    void Undo() { undo(); }
    void Redo() { redo(); }
    bool CanUndo() const;
    bool CanRedo() const;
    void CutToClipboard() { cut(); }
    void CopyToClipboard() { copy(); }
    void PasteFromClipboard() { paste(); }

    SynEditorOptions Options() const { return m_options; }
    void SetOptions(SynEditorOptions options);
    bool HasOption(SynEditorOption o) const { return (m_options & o) != 0; }

    SynGutter Gutter() const { return m_gutter; }
    void SetGutter(const SynGutter& gutter);
    int GutterWidth() const;

    int RightEdge() const { return m_rightEdge; }
    void SetRightEdge(int column);
    QColor RightEdgeColor() const { return m_rightEdgeColor; }
    void SetRightEdgeColor(const QColor& c);

    int TabWidth() const { return m_tabWidth; }
    void SetTabWidth(int width);
    bool WantTabs() const { return m_wantTabs; }
    void SetWantTabs(bool on) { m_wantTabs = on; }
    bool WordWrap() const;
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

    // Internal: the gutter paints through these.
    void PaintGutter(QPaintEvent* event, QWidget* area);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    friend class SynEditLines;

    void OnContentsChange(int position, int removed, int added);
    void FireStatusChange();
    void UpdateGutterWidth();
    void UpdateTabStops();
    void ApplyScrollBars();
    void ApplySpecialChars();
    void InvalidateHighlighting();
    void EnsureStates(int lastBlock);
    void ApplyFormats(const class QTextBlock& block);
    // Runs an edit of the text made by code rather than by typing.
    template <typename F>
    void ProgrammaticEdit(F&& f);

    SynEditLines m_lines;
    bool m_modified = false;
    int m_loading = 0;
    int m_formatting = 0;
    SynEditorOptions m_options = 0;
    SynGutter m_gutter;
    int m_rightEdge = 80;
    QColor m_rightEdgeColor = QColor(0xC0, 0xC0, 0xC0);
    int m_tabWidth = 8;
    bool m_wantTabs = false;
    ScrollStyle m_scrollBars = ScrollStyle::Both;
    QPointer<SynUniSyn> m_highlighter;
    int m_statesValidUpTo = 0;  // blocks below this have a correct highlighting state
    QWidget* m_gutterArea = nullptr;
};

}  // namespace qx
