#pragma once
// Message boxes. Tests install a hook that records every box and answers it from a queue
// instead of showing it.
#include <QList>
#include <QString>

class QWidget;

namespace qx {

enum class MsgIcon { None, Error, Warning, Information, Question };

enum MsgButton : int { mbOK = 1, mbCancel = 2, mbYes = 4, mbNo = 8, mbAll = 16 };
enum MsgResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7, mrAll = 8 };

// Shows a box with the given buttons (an "or" of MsgButton) and returns the button pressed.
int MessageDlg(const QString& text, const QString& caption, MsgIcon icon, int buttons,
               QWidget* owner = nullptr);
// The system's warning beep (counted instead while the test hook is installed).
void MessageBeep();
// The standard exception box: the application title as caption, an error icon, OK.
void ShowException(const QString& message);

// The application title, the caption of the standard exception box and of save prompts.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

struct MessageBoxRecord {
    QString text;
    QString caption;
    MsgIcon icon = MsgIcon::None;
    int buttons = mbOK;
    int result = mrNone;
};

// Test hook: while installed, boxes are recorded and answered from the queue; an empty
// queue answers Cancel when offered, else No, else OK.
class MessageBoxHook {
public:
    static void Install();
    static void Uninstall();
    static bool Installed();
    static void Answer(int result);
    static const QList<MessageBoxRecord>& Shown();
    static void Clear();
    // Beeps sounded while installed.
    static int Beeps();
};

}  // namespace qx
