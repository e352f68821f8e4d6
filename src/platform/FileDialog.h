#pragma once
// Open and save dialogs as objects that keep their settings and last file name between
// uses. Tests answer Execute from a queue instead of showing a dialog.
#include <QList>
#include <QString>

class QWidget;

namespace qx {

class FileDialog {
public:
    enum class Kind { Open, Save };

    FileDialog(Kind kind, QString title, QString filter = QString(), QString defaultExt = QString());

    Kind DialogKind() const { return m_kind; }
    QString Title() const { return m_title; }
    // "text|mask|text|mask..."
    QString Filter() const { return m_filter; }
    QString DefaultExt() const { return m_defaultExt; }
    // 1-based index of the chosen filter.
    int FilterIndex() const { return m_filterIndex; }
    void SetFilterIndex(int index) { m_filterIndex = index; }
    QString FileName() const { return m_fileName; }
    void SetFileName(const QString& name) {
        m_previousFileName = m_fileName;
        m_fileName = name;
    }
    // The name held before the last SetFileName: what a caller that set a name to act on
    // gives back when the act is refused.
    QString PreviousFileName() const { return m_previousFileName; }
    // The folder the next Execute starts in; empty: the folder of FileName, else the
    // working folder. The name shown there is FileName's own file name.
    QString InitialDir() const { return m_initialDir; }
    void SetInitialDir(const QString& folder) { m_initialDir = folder; }

    // Shows the dialog; true with FileName and FilterIndex set when the user confirmed.
    bool Execute(QWidget* owner = nullptr);

    // Test hook: while installed, Execute takes the next answer instead of showing.
    struct Answer {
        bool confirmed = false;
        QString fileName;
        int filterIndex = 0;  // 0 keeps the index
    };
    static void InstallHook();
    static void UninstallHook();
    static void QueueAnswer(const Answer& answer);
    // Titles of the dialogs executed while hooked, and the folders they started in.
    static const QList<QString>& Executed();
    static const QList<QString>& ExecutedFolders();

private:
    Kind m_kind;
    QString m_title;
    QString m_filter;
    QString m_defaultExt;
    int m_filterIndex = 1;
    QString m_fileName;
    QString m_previousFileName;
    QString m_initialDir;

    // The folder Execute starts in (Windows form when the names are Windows paths).
    QString StartFolder() const;
};

}  // namespace qx
