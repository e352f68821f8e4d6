// The Edit menu's case, blank, comment and character tools and their popup items.
#include "workspace/TextToolCommands.h"

#include "platform/MessageBox.h"
#include "platform/SynEdit.h"
#include "workspace/TfrmChars.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx {

namespace {

// Replaces the selection (the whole text when there is none) by text with CR LF line
// breaks, as one edit; the caret ends after it.
void PutText(SynEdit* editor, QString text) {
    // Breaks are normalised first because the caret offset below is counted from the size of the
    // new text.
    text = PlainBreaks(std::move(text));
    int from = 0, to = int(editor->RawText().size());
    // The old range is read before the edit. With a selection from 10 to 15 and 8 new characters
    // the caret ends at 18.
    if (editor->SelAvail()) {
        from = editor->SelStart();
        to = editor->SelEnd();
    }
    editor->ReplaceRange(from, to, text);
    editor->SetCaretOffset(from + int(text.size()));
}

// Does nothing more when TextToolEditor returns null, as that function has already shown its
// message.
template <typename F>
void OnTextToolEditor(F&& f) {
    if (SynEdit* editor = TextToolEditor())
        f(editor);
}

}  // namespace

// Finds the editor a tool works on: the one the window names as active or, when that name is
// empty, "SynEdit" plus the tab index counted from 1, so tab 0 gives SynEdit1. Callers must check
// for null but need not report it again.
SynEdit* TextToolEditor() {
    QString name = frmCodeEdit->ActiveEditorName();
    if (name.isEmpty())
        name = QStringLiteral("SynEdit") + QString::number(frmCodeEdit->PageControl->currentIndex() + 1);
    // qobject_cast gives null for a component of another class, so that case ends in the message
    // too.
    if (auto* editor = qobject_cast<SynEdit*>(frmCodeEdit->FindComponent(name)))
        return editor;
    MessageDlg(QStringLiteral("Неудается найти редактор кода с именем '") + name + QStringLiteral("'"),
               ApplicationTitle(), MsgIcon::Error, mbOK);
    return nullptr;
}

// Applies the rule to the selected text or to the whole line list. PutText chooses its range by
// testing SelAvail again, so the selection must stay as it is between the two, or the result would
// replace the wrong range.
void RewriteEditorLines(SynEdit* editor, const LineRule& rule) {
    const QString text = editor->SelAvail() ? RewriteSelectedLines(editor->SelText(), rule)
                                            : RewriteAllLines(editor->Lines().ToStringList(), rule);
    PutText(editor, text);
}

// Line tools fall back to the whole text when nothing is selected, unlike the case tools, which go
// through ConvertSelection and insist on a selection.
void RunLineTool(const LineRule& rule) {
    OnTextToolEditor([&](SynEdit* editor) { RewriteEditorLines(editor, rule); });
}

void ConvertSelection(SynEdit* editor, QString (*convert)(const QString&)) {
    // This case has to stop here, because PutText without a selection replaces the whole text.
    if (!editor->SelAvail()) {
        MessageDlg(QStringLiteral("Необходимо выделить текст"), ApplicationTitle(), MsgIcon::Error, mbOK);
        return;
    }
    PutText(editor, convert(editor->SelText()));
}

// The handlers in this group differ in the converter alone and ignore their sender, so a popup
// item can call them with the main form as the argument.
void TfrmMain::nsLowerCaseClick(QObject*) {
    OnTextToolEditor([](SynEdit* e) { ConvertSelection(e, LowerCase1251); });
}
void TfrmMain::nsUpperCaseClick(QObject*) {
    OnTextToolEditor([](SynEdit* e) { ConvertSelection(e, UpperCase1251); });
}
void TfrmMain::nsInvertCaseClick(QObject*) {
    OnTextToolEditor([](SynEdit* e) { ConvertSelection(e, InvertCase1251); });
}
void TfrmMain::nsBigFLetCaseClick(QObject*) {
    OnTextToolEditor([](SynEdit* e) { ConvertSelection(e, CapitaliseWords); });
}
// These four differ in the rule alone; RunLineTool finds the editor and puts the result back.
void TfrmMain::nsDelSpLeftClick(QObject*) { RunLineTool(DeleteBlanksLeft); }
void TfrmMain::nsDelSpRightClick(QObject*) { RunLineTool(DeleteBlanksRight); }
void TfrmMain::pAddCommentClick(QObject*) { RunLineTool(CommentLine); }
void TfrmMain::pDelCommentClick(QObject*) { RunLineTool(UncommentLine); }

namespace {
// Sets up the character window for one of four modes. The flag picks the title and the prompt, so
// it must agree with the mode string: true goes with the DelChar modes, false with the AddChar
// ones.
void PrepareChars(bool remove, const char* mode) {
    // Asked in advance, so that a missing editor is reported before the window is prepared; the
    // pointer itself is not kept.
    if (!TextToolEditor())
        return;
    frmChars->Prepare(remove ? QStringLiteral("Удалить символы") : QStringLiteral("Добавить символы"),
                      remove ? QStringLiteral("Количество:") : QStringLiteral("Символы:"), remove,
                      QString::fromLatin1(mode));
}
}  // namespace

void TfrmMain::nsAddCharLeftClick(QObject*) { PrepareChars(false, "AddCharLeft"); }
void TfrmMain::nsAddCharRightClick(QObject*) { PrepareChars(false, "AddCharRight"); }
void TfrmMain::nsDelCharLeftClick(QObject*) { PrepareChars(true, "DelCharLeft"); }
void TfrmMain::nsDelCharRightClick(QObject*) { PrepareChars(true, "DelCharRight"); }

// Fills the popup menus of a code editor window. The menus named in the tables are looked up among
// the children of w and must exist by then, so call this after they are created.
void AddEditorPopupItems(TfrmCodeEdit* w) {
    using Handler = void (TfrmMain::*)(QObject*);
    struct Item {
        const char* menu;
        const char* name;
        const char* caption;
        Handler handler;
    };
    // Rows are added in table order, so the order of the rows that share a menu name is the order
    // the user sees. A null handler marks a separator, whose name and caption are not used.
    const Item items[] = {
        {"pRegME", "psLowCaseME", "нижний регистр", &TfrmMain::nsLowerCaseClick},
        {"pRegME", "psUpCaseME", "ВЕРХНИЙ РЕГИСТР", &TfrmMain::nsUpperCaseClick},
        {"pRegME", "psInvRegME", "иНВЕРТИРОВАТЬ рЕГИСТР", &TfrmMain::nsInvertCaseClick},
        {"pRegME", "psWordRegME", "Каждое С Большой Буквы", &TfrmMain::nsBigFLetCaseClick},
        {"pAddChME", "psAddCharLeftME", "Добавить символы слева", &TfrmMain::nsAddCharLeftClick},
        {"pAddChME", "psAddCharRightME", "Добавить символы справа", &TfrmMain::nsAddCharRightClick},
        {"pDelChME", "psDelChLeftME", "Удалить символы слева", &TfrmMain::nsDelCharLeftClick},
        {"pDelChME", "psDelChRightME", "Удалить символы справа", &TfrmMain::nsDelCharRightClick},
        {"pDelChME", "-", "", nullptr},
        {"pDelChME", "psDelSpLeftME", "Удалить пробелы слева", &TfrmMain::nsDelSpLeftClick},
        {"pDelChME", "psDelSpRightME", "Удалить пробелы справа", &TfrmMain::nsDelSpRightClick},
        {"pCommentME", "psAddCommentME", "Закомментировать", &TfrmMain::pAddCommentClick},
        {"pCommentME", "psDelCommentME", "Убрать комментарии", &TfrmMain::pDelCommentClick},
        {"nRegRE", "nLowCaseRE", "нижний регистр", &TfrmMain::nsLowerCaseClick},
        {"nRegRE", "nUpCaseRE", "ВЕРХНИЙ РЕГИСТР", &TfrmMain::nsUpperCaseClick},
        {"nRegRE", "nInvCaseRE", "иНВЕРТИРОВАТЬ рЕГИСТР", &TfrmMain::nsInvertCaseClick},
        {"nRegRE", "nWordCaseRE", "Каждое С Большой Буквы", &TfrmMain::nsBigFLetCaseClick},
        {"nAddChRE", "nAddChLeftRE", "Добавить символы слева", &TfrmMain::nsAddCharLeftClick},
        {"nAddChRE", "nAddChRightRE", "Добавить симолы справа", &TfrmMain::nsAddCharRightClick},
        {"nDelChRE", "nDelSpLeftRE", "Удалить пробелы слева", &TfrmMain::nsDelSpLeftClick},
        {"nDelChRE", "nDelSpRightRE", "Удалить пробелы справа", &TfrmMain::nsDelSpRightClick},
        {"nDelChRE", "-", "", nullptr},
        {"nDelChRE", "nDelChLeftRE", "Удалить символы слева", &TfrmMain::nsDelCharLeftClick},
        {"nDelChRE", "nDelChRightRE", "Удалить символы справа", &TfrmMain::nsDelCharRightClick},
        {"nCommentsRE", "nAddComents", "Закомментировать", &TfrmMain::pAddCommentClick},
        {"nCommentsRE", "nDelComents", "Убрать комментарии", &TfrmMain::pDelCommentClick},
    };
    for (const Item& item : items) {
        auto* menu = w->findChild<QMenu*>(QLatin1String(item.menu));
        if (!item.handler) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(QString::fromUtf8(item.caption));
        a->setObjectName(QLatin1String(item.name));
        // The table is gone by the time the item is clicked, so the lambda takes a copy of the
        // member pointer.
        const Handler handler = item.handler;
        // With w as the context object the connection ends when the window is destroyed. frmMain
        // is read at the click, so it need not be set while the menu is being built.
        QObject::connect(a, &QAction::triggered, w, [handler] { (frmMain->*handler)(frmMain); });
    }

    using WindowHandler = void (TfrmCodeEdit::*)(QObject*);
    // The snippet handlers are members of the editor window, not of the main form, so they need a
    // table with another member pointer type.
    const struct {
        const char* name;
        const char* caption;
        WindowHandler handler;
    } snippets[] = {
        {"psIfelse", "if-else", &TfrmCodeEdit::psIfelseClick},
        {"psRepeat", "repeat", &TfrmCodeEdit::psRepeatClick},
        {"psWhile", "while", &TfrmCodeEdit::psWhileClick},
        {"-", "", nullptr},
        {"psWspintf", "wsprintf", &TfrmCodeEdit::psWspintfClick},
        {"psMessageBox", "MessageBox", &TfrmCodeEdit::psMessageBoxClick},
    };
    auto* paste = w->findChild<QMenu*>(QStringLiteral("psSpPaste"));
    for (const auto& item : snippets) {
        if (!item.handler) {
            paste->addSeparator();
            continue;
        }
        QAction* a = paste->addAction(QString::fromLatin1(item.caption));
        a->setObjectName(QLatin1String(item.name));
        const WindowHandler handler = item.handler;
        // Here the window receives the call, and the action itself is passed as the sender.
        QObject::connect(a, &QAction::triggered, w, [w, a, handler] { (w->*handler)(a); });
    }
    // pFindAPI is already an action of the window, so it is connected without being added to a
    // menu here.
    QObject::connect(w->pFindAPI, &QAction::triggered, w, [w] { w->pFindAPIClick(w->pFindAPI); });
}

}  // namespace qx
