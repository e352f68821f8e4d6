#pragma once
// The text and comment tools on the editor of the code editor's active page.
#include "workspace/TextTools.h"

namespace qx {

class SynEdit;
class TfrmCodeEdit;

// The editor named by ActiveEditorName; nullptr after the error box "Неудается найти
// редактор кода с именем '<name>'".
SynEdit* TextToolEditor();
// Rewrites the selected lines (or all lines when nothing is selected) of the active
// page's editor as one undoable edit.
void RunLineTool(const LineRule& rule);
// Rewrites the lines of one editor so.
void RewriteEditorLines(SynEdit* editor, const LineRule& rule);
// Converts the selection of one editor ("Необходимо выделить текст" without one).
void ConvertSelection(SynEdit* editor, QString (*convert)(const QString&));

// The text-tool items of the code editor's popup menus, each running the main menu's
// handler, and the snippet items of MainEdit's popup.
void AddEditorPopupItems(TfrmCodeEdit* window);

}  // namespace qx
