#include "platform/SynEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

#include "platform/Cp1251.h"
#include "platform/SynUniSyn.h"
#include "platform/WordChars.h"

namespace qx {

namespace {

// A block's user state packs the highlighting state it was coloured with:
// bits 0-7 the state it ends in, 8-15 the state it starts in, bit 16 its layout holds the
// formats of that start state, bit 17 its layout holds formats at all (maybe stale ones),
// bit 18 the start and end states are unknown (edited since).
// -1 (Qt's value for a new block) means not highlighted and no formats.
constexpr int kFormatsApplied = 1 << 16;
constexpr int kHasFormats = 1 << 17;
constexpr int kStateUnknown = 1 << 18;
int PackState(int start, int end, bool hasFormats) {
    return (end & 0xFF) | ((start & 0xFF) << 8) | (hasFormats ? kHasFormats : 0);
}
int StartOf(int packed) { return (packed >> 8) & 0xFF; }
int EndOf(int packed) { return packed & 0xFF; }
bool HasFormats(int packed) { return packed != -1 && (packed & kHasFormats); }
bool StateKnown(int packed) { return packed != -1 && !(packed & kStateUnknown); }


class GutterArea : public QWidget {
public:
    explicit GutterArea(SynEdit* editor) : QWidget(editor), m_editor(editor) {}
    QSize sizeHint() const override { return QSize(m_editor->GutterWidth(), 0); }

protected:
    void paintEvent(QPaintEvent* e) override { m_editor->PaintGutter(e, this); }
    void mousePressEvent(QMouseEvent*) override { m_editor->setFocus(); }

private:
    SynEdit* m_editor;
};

QStringList UrlPaths(const QMimeData* data) {
    QStringList paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    return paths;
}

// URLs without text of their own: QMimeData::hasText() and text() report the URLs
// themselves as text, which must not be pasted.
bool OnlyUrls(const QMimeData* data) {
    if (!data->hasUrls())
        return false;
    for (const QString& f : data->formats())
        if (f.startsWith(QLatin1String("text/plain")))
            return false;
    return true;
}

}  // namespace

// ---------------------------------------------------------------- lines

int SynEditLines::Count() const { return m_editor->LineCount(); }

QTextBlock SynEditLines::BlockAt(int index) const {
    if (m_cachedIndex >= 0 && index == m_cachedIndex + 1)
        m_cachedBlock = m_cachedBlock.next();
    else if (m_cachedIndex >= 0 && index == m_cachedIndex - 1)
        m_cachedBlock = m_cachedBlock.previous();
    else if (index != m_cachedIndex)
        m_cachedBlock = m_editor->document()->findBlockByNumber(index);
    m_cachedIndex = index;
    return m_cachedBlock;
}

int SynEditLines::IndexOf(const QString& text) const {
    if (Count() == 0)
        return -1;
    int i = 0;
    for (QTextBlock b = m_editor->document()->firstBlock(); b.isValid(); b = b.next(), ++i)
        if (b.length() - 1 == text.size() && b.text().compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QStringList SynEditLines::ToStringList() const {
    if (Count() == 0)
        return {};
    // The raw text keeps every character as typed (the plain text would turn non-breaking
    // spaces into blanks); blocks are separated by paragraph separators.
    return m_editor->document()->toRawText().split(QChar::ParagraphSeparator);
}

QString SynEditLines::Strings(int index) const {
    if (index < 0 || index >= Count())
        RaiseIndexError(index);
    return BlockAt(index).text();
}

void SynEditLines::Insert(int index, const QString& line) {
    const int count = Count();
    if (index < 0 || index > count)
        RaiseIndexError(index);
    m_editor->ProgrammaticEdit([&](QTextCursor& c) {
        QTextDocument* doc = m_editor->document();
        if (count == 0) {
            c.setPosition(0);
            c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            c.insertText(line);
        } else if (index == count) {
            c.movePosition(QTextCursor::End);
            c.insertBlock();
            c.insertText(line);
        } else {
            c.setPosition(doc->findBlockByNumber(index).position());
            c.insertText(line);
            c.insertBlock();
        }
    });
}

void SynEditLines::Delete(int index) {
    const int count = Count();
    if (index < 0 || index >= count)
        RaiseIndexError(index);
    m_editor->ProgrammaticEdit([&](QTextCursor& c) {
        QTextDocument* doc = m_editor->document();
        const QTextBlock b = doc->findBlockByNumber(index);
        if (count == 1) {
            c.setPosition(0);
            c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        } else if (index < count - 1) {
            c.setPosition(b.position());
            c.setPosition(b.next().position(), QTextCursor::KeepAnchor);
        } else {
            const QTextBlock prev = b.previous();
            c.setPosition(prev.position() + prev.length() - 1);
            c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
        }
        c.removeSelectedText();
    });
}

void SynEditLines::Set(int index, const QString& line) {
    if (index < 0 || index >= Count())
        RaiseIndexError(index);
    m_editor->ProgrammaticEdit([&](QTextCursor& c) {
        const QTextBlock b = m_editor->document()->findBlockByNumber(index);
        c.setPosition(b.position());
        c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
        c.insertText(line);
    });
}

void SynEditLines::Clear() {
    if (Count() == 0)
        return;
    m_editor->ProgrammaticEdit([&](QTextCursor& c) {
        c.select(QTextCursor::Document);
        c.removeSelectedText();
    });
}

void SynEditLines::Assign(const QStringList& lines) {
    m_editor->ProgrammaticEdit([&](QTextCursor& c) {
        c.select(QTextCursor::Document);
        c.insertText(lines.join(u'\n'));
    });
}

void SynEditLines::SetText(const QString& text) { Assign(SplitTextLines(text)); }

void SynEditLines::Replace(const QStringList& now) {
    const QStringList old = ToStringList();
    if (old == now)
        return;
    if (old.isEmpty() || now.isEmpty()) {
        Assign(now);
        return;
    }
    qsizetype first = 0;
    while (first < old.size() && first < now.size() && old[first] == now[first])
        ++first;
    qsizetype oldEnd = old.size(), newEnd = now.size();
    while (oldEnd > first && newEnd > first && old[oldEnd - 1] == now[newEnd - 1]) {
        --oldEnd;
        --newEnd;
    }
    const QString middle = QStringList(now.mid(first, newEnd - first)).join(u'\n');
    const bool insertOnly = oldEnd == first, removeOnly = newEnd == first;
    m_editor->ProgrammaticEdit([&](QTextCursor& c) {
        QTextDocument* doc = m_editor->document();
        if (insertOnly) {
            if (first < old.size()) {
                c.setPosition(doc->findBlockByNumber(int(first)).position());
                c.insertText(middle + u'\n');
            } else {
                c.movePosition(QTextCursor::End);
                c.insertText(u'\n' + middle);
            }
            return;
        }
        const QTextBlock a = doc->findBlockByNumber(int(first));
        const QTextBlock b = doc->findBlockByNumber(int(oldEnd - 1));
        if (removeOnly) {
            // The lines go with one of the line breaks around them.
            if (oldEnd < old.size()) {
                c.setPosition(a.position());
                c.setPosition(b.next().position(), QTextCursor::KeepAnchor);
            } else {
                const QTextBlock before = a.previous();
                c.setPosition(before.position() + before.length() - 1);
                c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
            }
            c.removeSelectedText();
            return;
        }
        c.setPosition(a.position());
        c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
        c.insertText(middle);
    });
}

void SynEditLines::LoadFromFile(const QString& fileName) {
    LoadLines(ReadTextFileLines(fileName));  // the whole file is read before any change
}

void SynEditLines::LoadLines(const QStringList& lines) {
    ++m_editor->m_loading;
    m_editor->setPlainText(lines.join(u'\n'));
    --m_editor->m_loading;
    m_editor->m_modified = false;
    m_editor->m_statesValidUpTo = 0;
    m_editor->FireStatusChange();
}

void SynEditLines::SaveToFile(const QString& fileName) const {
    WriteTextFileLines(fileName, ToStringList());
}

// ---------------------------------------------------------------- editor

SynEdit::SynEdit(QWidget* parent, const QString& name) : QPlainTextEdit(parent), m_lines(this) {
    setObjectName(name);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    m_gutterArea = new GutterArea(this);
    connect(document(), &QTextDocument::contentsChange, this, &SynEdit::OnContentsChange);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &SynEdit::FireStatusChange);
    connect(this, &QPlainTextEdit::selectionChanged, this, &SynEdit::FireStatusChange);
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateGutterWidth(); });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy)
            m_gutterArea->scroll(0, dy);
        else
            m_gutterArea->update(0, rect.y(), m_gutterArea->width(), rect.height());
    });
    UpdateTabStops();
    UpdateGutterWidth();
}

SynEdit::~SynEdit() = default;

template <typename F>
void SynEdit::ProgrammaticEdit(F&& f) {
    QTextCursor c(document());
    c.beginEditBlock();
    f(c);
    c.endEditBlock();
}

int SynEdit::LineCount() const {
    const QTextDocument* doc = document();
    if (doc->blockCount() == 1 && doc->firstBlock().length() <= 1)
        return 0;
    return doc->blockCount();
}

int SynEdit::TextLength() const {
    const QTextDocument* doc = document();
    // characterCount holds one separator per block (the last one implicit); CR LF is two.
    return doc->characterCount() - 1 + (doc->blockCount() - 1);
}

int SynEdit::CaretX() const { return textCursor().positionInBlock() + 1; }
int SynEdit::CaretY() const { return textCursor().blockNumber() + 1; }

void SynEdit::SetCaretXY(int x, int y) {
    const QTextDocument* doc = document();
    y = std::clamp(y, 1, doc->blockCount());
    const QTextBlock b = doc->findBlockByNumber(y - 1);
    x = std::clamp(x, 1, b.length());
    QTextCursor c = textCursor();
    c.setPosition(b.position() + x - 1);
    setTextCursor(c);
}

int SynEdit::TopLine() const { return firstVisibleBlock().blockNumber() + 1; }

void SynEdit::SetTopLine(int line) { verticalScrollBar()->setValue(std::max(0, line - 1)); }

int SynEdit::LinesInWindow() const {
    const int h = fontMetrics().lineSpacing();
    return h > 0 ? viewport()->height() / h : 0;
}

bool SynEdit::SelAvail() const { return textCursor().hasSelection(); }

QString SynEdit::SelText() const {
    QString s = textCursor().selectedText();
    s.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return s;
}

void SynEdit::SetSelection(int x1, int y1, int x2, int y2) {
    const QTextDocument* doc = document();
    auto pos = [&](int x, int y) {
        y = std::clamp(y, 1, doc->blockCount());
        const QTextBlock b = doc->findBlockByNumber(y - 1);
        return b.position() + std::clamp(x, 1, b.length()) - 1;
    };
    QTextCursor c = textCursor();
    c.setPosition(pos(x1, y1));
    c.setPosition(pos(x2, y2), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void SynEdit::ClearAll() { m_lines.Clear(); }

QString SynEdit::WordAtCursor() const {
    const QTextCursor c = textCursor();
    const QString line = c.block().text();
    int pos = c.positionInBlock();
    int start = pos;
    while (start > 0 && IsWordChar(line.at(start - 1)))
        --start;
    int end = pos;
    while (end < line.size() && IsWordChar(line.at(end)))
        ++end;
    return line.mid(start, end - start);
}

void SynEdit::SetModified(bool on) { m_modified = on; }

void SynEdit::SetInsertMode(bool on) {
    if (InsertMode() == on)
        return;
    setOverwriteMode(!on);
    FireStatusChange();
}

bool SynEdit::CanUndo() const { return document()->isUndoAvailable(); }
bool SynEdit::CanRedo() const { return document()->isRedoAvailable(); }

void SynEdit::SetOptions(SynEditorOptions options) {
    m_options = options;
    ApplyScrollBars();
    ApplySpecialChars();
}

void SynEdit::SetGutter(const SynGutter& gutter) {
    m_gutter = gutter;
    UpdateGutterWidth();
    m_gutterArea->update();
}

int SynEdit::GutterWidth() const {
    if (!m_gutter.visible)
        return 0;
    if (!m_gutter.showLineNumbers)
        return m_gutter.width;
    int digits = m_gutter.digitCount;
    if (m_gutter.autoSize) {
        digits = 1;
        for (int n = std::max(1, LineCount()); n >= 10; n /= 10)
            ++digits;
    }
    const QFontMetrics fm(m_gutter.font);
    const int w = m_gutter.leftOffset + m_gutter.rightOffset + digits * fm.horizontalAdvance(u'0') + 2;
    return std::max(w, m_gutter.width);
}

void SynEdit::SetRightEdge(int column) {
    m_rightEdge = column;
    viewport()->update();
}

void SynEdit::SetRightEdgeColor(const QColor& c) {
    m_rightEdgeColor = c;
    viewport()->update();
}

void SynEdit::SetTabWidth(int width) {
    m_tabWidth = std::max(1, width);
    UpdateTabStops();
}

bool SynEdit::WordWrap() const { return lineWrapMode() != QPlainTextEdit::NoWrap; }

void SynEdit::SetWordWrap(bool on) {
    setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void SynEdit::SetScrollBars(ScrollStyle s) {
    m_scrollBars = s;
    ApplyScrollBars();
}

void SynEdit::ApplyScrollBars() {
    const Qt::ScrollBarPolicy shown =
        HasOption(eoHideShowScrollbars) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    const bool h = m_scrollBars == ScrollStyle::Both || m_scrollBars == ScrollStyle::Horizontal;
    const bool v = m_scrollBars == ScrollStyle::Both || m_scrollBars == ScrollStyle::Vertical;
    setHorizontalScrollBarPolicy(h ? shown : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(v ? shown : Qt::ScrollBarAlwaysOff);
}

void SynEdit::ApplySpecialChars() {
    QTextOption opt = document()->defaultTextOption();
    QTextOption::Flags flags = opt.flags();
    flags.setFlag(QTextOption::ShowTabsAndSpaces, HasOption(eoShowSpecialChars));
    flags.setFlag(QTextOption::ShowLineAndParagraphSeparators, HasOption(eoShowSpecialChars));
    if (flags != opt.flags()) {
        opt.setFlags(flags);
        document()->setDefaultTextOption(opt);
    }
}

void SynEdit::SetEditorFont(const QFont& font) {
    setFont(font);
    document()->setDefaultFont(font);
    UpdateTabStops();
    UpdateGutterWidth();
}

void SynEdit::UpdateTabStops() {
    setTabStopDistance(QFontMetricsF(font()).horizontalAdvance(u' ') * m_tabWidth);
}

void SynEdit::UpdateGutterWidth() {
    const int w = GutterWidth();
    if (viewportMargins().left() != w)
        setViewportMargins(w, 0, 0, 0);
    const QRect cr = contentsRect();
    m_gutterArea->setGeometry(QRect(cr.left(), cr.top(), w, cr.height()));
    m_gutterArea->setVisible(w > 0);
}

SynUniSyn* SynEdit::Highlighter() const { return m_highlighter; }

void SynEdit::SetHighlighter(SynUniSyn* highlighter) {
    if (m_highlighter)
        disconnect(m_highlighter, nullptr, this, nullptr);
    m_highlighter = highlighter;
    if (m_highlighter)
        connect(m_highlighter, &SynUniSyn::SchemeChanged, this, &SynEdit::InvalidateHighlighting);
    InvalidateHighlighting();
}

void SynEdit::InvalidateHighlighting() {
    ++m_formatting;
    int from = -1, to = -1;
    for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next()) {
        if (HasFormats(b.userState())) {
            b.layout()->clearFormats();
            if (from < 0)
                from = b.position();
            to = b.position() + b.length();
        }
        b.setUserState(-1);
    }
    // Changing a layout's formats drops its lines and records the block as changed;
    // marking the range dirty has the layout redo it now rather than at the next edit.
    if (from >= 0)
        document()->markContentsDirty(from, to - from);
    --m_formatting;
    m_statesValidUpTo = 0;
    viewport()->update();
}

void SynEdit::OnContentsChange(int position, int removed, int added) {
    Q_UNUSED(removed);
    if (m_formatting)
        return;
    m_lines.ForgetCachedLine();
    QTextDocument* doc = document();
    QTextBlock first = doc->findBlock(position);
    if (!first.isValid())
        first = doc->lastBlock();
    const QTextBlock last = doc->findBlock(position + added);
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        b.setUserState(HasFormats(b.userState()) ? kHasFormats | kStateUnknown : -1);
        if (b == last)
            break;
    }
    m_statesValidUpTo = std::min(m_statesValidUpTo, first.blockNumber());
    if (m_loading)
        return;
    if (OnChange)
        OnChange(this);
    m_modified = true;
}

void SynEdit::FireStatusChange() {
    if (m_loading)
        return;
    if (OnStatusChange)
        OnStatusChange(this);
}

void SynEdit::EnsureStates(int lastBlock) {
    if (!m_highlighter || m_statesValidUpTo > lastBlock)
        return;
    QTextDocument* doc = document();
    QTextBlock b = doc->findBlockByNumber(m_statesValidUpTo);
    int prevEnd = 0;
    if (m_statesValidUpTo > 0)
        prevEnd = EndOf(b.previous().userState());
    QVector<SynToken> tokens;
    int n = m_statesValidUpTo;
    for (; b.isValid() && n <= lastBlock; b = b.next(), ++n) {
        const int st = b.userState();
        if (!StateKnown(st) || StartOf(st) != prevEnd) {
            tokens.clear();
            const int end = m_highlighter->HighlightLine(b.text(), prevEnd, tokens);
            b.setUserState(PackState(prevEnd, end, HasFormats(st)));
            prevEnd = end;
        } else {
            prevEnd = EndOf(st);
        }
    }
    m_statesValidUpTo = n;
}

void SynEdit::ApplyFormats(const QTextBlock& block) {
    QTextBlock b = block;
    const int st = b.userState();
    if (!StateKnown(st) || (st & kFormatsApplied))
        return;
    QVector<QTextLayout::FormatRange> formats;
    m_highlighter->HighlightLine(b.text(), StartOf(st), formats);
    if (formats.isEmpty() && !HasFormats(st)) {
        b.setUserState(st | kFormatsApplied);
        return;
    }
    b.layout()->setFormats(formats);
    b.setUserState(st | kFormatsApplied | kHasFormats);
    // Setting formats drops the layout's lines and records the block as changed; unless
    // the layout is told now, the next edit would report every coloured block with it.
    ++m_formatting;
    document()->markContentsDirty(b.position(), b.length());
    --m_formatting;
}

int SynEdit::HighlightStateAt(int line) {
    if (!m_highlighter || line <= 0)
        return 0;
    EnsureStates(line - 1);
    const QTextBlock b = document()->findBlockByNumber(line - 1);
    return b.isValid() && StateKnown(b.userState()) ? EndOf(b.userState()) : 0;
}

void SynEdit::PrepareVisibleLines() {
    if (!m_highlighter || !m_highlighter->Enabled())
        return;
    QTextBlock first = firstVisibleBlock();
    if (!first.isValid())
        return;
    const qreal bottom = viewport()->height();
    const QPointF offset = contentOffset();
    QTextBlock last = first;
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        last = b;
        if (blockBoundingGeometry(b).translated(offset).top() > bottom)
            break;
    }
    EnsureStates(last.blockNumber());
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        ApplyFormats(b);
        if (b == last)
            break;
    }
}

void SynEdit::paintEvent(QPaintEvent* e) {
    PrepareVisibleLines();
    QPlainTextEdit::paintEvent(e);
    if (m_rightEdge > 0) {
        QPainter p(viewport());
        const qreal cw = QFontMetricsF(font()).horizontalAdvance(u'0');
        const int x = int(contentOffset().x() + document()->documentMargin() + m_rightEdge * cw);
        p.setPen(m_rightEdgeColor);
        p.drawLine(x, 0, x, viewport()->height());
    }
}

void SynEdit::PaintGutter(QPaintEvent* event, QWidget* area) {
    QPainter p(area);
    const QRect r = area->rect();
    if (m_gutter.gradient && m_gutter.gradientSteps > 0) {
        const int steps = m_gutter.gradientSteps;
        const QColor a = m_gutter.gradientStartColor, b = m_gutter.gradientEndColor;
        for (int i = 0; i < steps; ++i) {
            const int x0 = r.width() * i / steps, x1 = r.width() * (i + 1) / steps;
            const double t = steps > 1 ? double(i) / (steps - 1) : 0.0;
            const QColor c(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                           int(a.blue() + (b.blue() - a.blue()) * t));
            p.fillRect(QRect(x0, event->rect().top(), x1 - x0, event->rect().height()), c);
        }
    } else {
        p.fillRect(event->rect(), m_gutter.color);
    }
    if (m_gutter.borderStyle != GutterBorderStyle::None) {
        p.setPen(m_gutter.borderColor);
        const int x = m_gutter.borderStyle == GutterBorderStyle::Right ? r.width() - 1 : r.width() - 3;
        p.drawLine(x, event->rect().top(), x, event->rect().bottom());
    }
    if (!m_gutter.showLineNumbers)
        return;
    p.setFont(m_gutter.font);
    p.setPen(m_gutter.fontColor);
    const int digits = m_gutter.leadingZeros ? (m_gutter.autoSize ? 0 : m_gutter.digitCount) : 0;
    QTextBlock block = firstVisibleBlock();
    const QPointF offset = contentOffset();
    while (block.isValid()) {
        const QRectF g = blockBoundingGeometry(block).translated(offset);
        if (g.top() > event->rect().bottom())
            break;
        if (block.isVisible() && g.bottom() >= event->rect().top()) {
            const int number = block.blockNumber() + (m_gutter.zeroStart ? 0 : 1);
            const QString text = QStringLiteral("%1").arg(number, digits, 10, QChar(u'0'));
            p.drawText(QRect(0, int(g.top()), r.width() - m_gutter.rightOffset - 2, int(g.height())),
                       Qt::AlignRight | Qt::AlignVCenter, text);
        }
        block = block.next();
    }
}

void SynEdit::resizeEvent(QResizeEvent* e) {
    QPlainTextEdit::resizeEvent(e);
    UpdateGutterWidth();
}

void SynEdit::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & Qt::ShiftModifier)) {
        // Shift+Enter breaks the line like Enter: a line separator inside a line would
        // be no line of the file.
        QKeyEvent plain(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text(), e->isAutoRepeat(),
                        ushort(e->count()));
        keyPressEvent(&plain);
        e->setAccepted(plain.isAccepted());
        return;
    }
    if (e->key() == Qt::Key_Insert && e->modifiers() == Qt::NoModifier) {
        SetInsertMode(!InsertMode());
        return;
    }
    if (e->key() == Qt::Key_Tab && e->modifiers() == Qt::NoModifier && m_wantTabs &&
        HasOption(eoTabsToSpaces)) {
        const int col = textCursor().positionInBlock();
        insertPlainText(QString(m_tabWidth - col % m_tabWidth, u' '));
        return;
    }
    if (enter && HasOption(eoAutoIndent) &&
        !(e->modifiers() & ~Qt::KeypadModifier)) {
        const QString line = textCursor().block().text();
        int n = 0;
        while (n < line.size() && (line.at(n) == u' ' || line.at(n) == u'\t'))
            ++n;
        QTextCursor c = textCursor();
        c.beginEditBlock();
        const int indent = std::min(n, c.positionInBlock());
        c.insertBlock();
        c.insertText(line.left(indent));
        c.endEditBlock();
        setTextCursor(c);
        return;
    }
    if (overwriteMode() && !e->text().isEmpty() && e->text().at(0).isPrint()) {
        // Overwriting deletes a character and inserts one: one edit, one undo step.
        QTextCursor group(document());
        group.beginEditBlock();
        QPlainTextEdit::keyPressEvent(e);
        group.endEditBlock();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void SynEdit::mouseReleaseEvent(QMouseEvent* e) {
    QPlainTextEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && OnClick)
        OnClick(this);
}

void SynEdit::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasUrls()) {
        e->acceptProposedAction();
        return;
    }
    if (!HasOption(eoDragDropEditing)) {
        e->ignore();
        return;
    }
    QPlainTextEdit::dragEnterEvent(e);
}

void SynEdit::dragMoveEvent(QDragMoveEvent* e) {
    if (e->mimeData()->hasUrls()) {
        e->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragMoveEvent(e);
}

void SynEdit::dropEvent(QDropEvent* e) {
    if (e->mimeData()->hasUrls()) {
        e->acceptProposedAction();
        if (OnDropFiles)
            OnDropFiles(UrlPaths(e->mimeData()));
        return;
    }
    QPlainTextEdit::dropEvent(e);
}

bool SynEdit::canInsertFromMimeData(const QMimeData* source) const {
    if (OnlyUrls(source))
        return false;
    return QPlainTextEdit::canInsertFromMimeData(source);
}

void SynEdit::insertFromMimeData(const QMimeData* source) {
    if (OnlyUrls(source))
        return;
    QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace qx
