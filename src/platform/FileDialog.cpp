/*
 * Keeps a dialog's settings in the object and builds a fresh QFileDialog from them for each
 * Execute, writing the name and filter index back only on confirmation. While the hook is
 * installed no widget is made: Execute records the title and start folder, then takes the front
 * answer. The hook state is shared by the whole process, so queued answers go out in the order of
 * the Execute calls, whichever dialog makes them.
 */
#include "platform/FileDialog.h"

#include <QDir>
#include <QFileDialog>

#include "platform/Application.h"
#include "platform/WinPath.h"

namespace qx {

namespace {
struct Hook {
    bool installed = false;
    QList<FileDialog::Answer> answers;
    QList<QString> executed;
    QList<QString> folders;
};
Hook& TheHook() {
    static Hook h;
    return h;
}

// "Text|*.a;*.b|..." as Qt name filters "Text (*.a *.b)".
QStringList QtFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList out;
    // Texts and masks go in pairs, so a last text without a mask is dropped; an empty filter
    // splits into one part and yields no filters.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out.append(parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + u')');
    return out;
}
}  // namespace

FileDialog::FileDialog(Kind kind, QString title, QString filter, QString defaultExt)
    : m_kind(kind), m_title(std::move(title)), m_filter(std::move(filter)), m_defaultExt(std::move(defaultExt)) {}

bool FileDialog::Execute(QWidget* owner) {
    Hook& hook = TheHook();
    if (hook.installed) {
        hook.executed.append(m_title);
        hook.folders.append(StartFolder());
        // An empty queue gives a default Answer, whose confirmed is false, so it counts as Cancel.
        const Answer a = hook.answers.isEmpty() ? Answer{} : hook.answers.takeFirst();
        if (!a.confirmed)
            return false;
        // Set directly, not through SetFileName, so PreviousFileName stays as it was.
        m_fileName = a.fileName;
        if (a.filterIndex > 0)
            m_filterIndex = a.filterIndex;
        return true;
    }
    QFileDialog dlg(owner, m_title);
    dlg.setAcceptMode(m_kind == Kind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dlg.setFileMode(m_kind == Kind::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = QtFilters(m_filter);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // FilterIndex is 1-based: 2 selects filters[1]. An index out of range leaves Qt's own
        // selection.
        if (m_filterIndex >= 1 && m_filterIndex <= filters.size())
            dlg.selectNameFilter(filters[m_filterIndex - 1]);
    }
    QString ext = m_defaultExt;
    // "*.txt" and ".txt" both become "txt"; "*.*" becomes empty and sets no suffix.
    ext.remove(QStringLiteral("*")).remove(u'.');
    if (!ext.isEmpty())
        dlg.setDefaultSuffix(ext);
    if (!m_initialDir.isEmpty()) {
        dlg.setDirectory(NativePath(m_initialDir));
        if (!m_fileName.isEmpty())
            dlg.selectFile(ExtractFileName(m_fileName));
    } else if (!m_fileName.isEmpty()) {
        dlg.selectFile(m_fileName);
    }
    if (ExecDialog(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    m_fileName = dlg.selectedFiles().first();
    // No match gives -1, as when there are no filters, and the old index stays.
    const int idx = filters.indexOf(dlg.selectedNameFilter());
    if (idx >= 0)
        m_filterIndex = idx + 1;
    return true;
}

QString FileDialog::StartFolder() const {
    if (!m_initialDir.isEmpty())
        return m_initialDir;
    if (!m_fileName.isEmpty())
        return ExtractFilePath(m_fileName);
    return QDir::currentPath();
}

void FileDialog::InstallHook() {
    // Starts from a clean state, so answers must be queued after this call.
    TheHook() = Hook{};
    TheHook().installed = true;
}
void FileDialog::UninstallHook() { TheHook() = Hook{}; }
void FileDialog::QueueAnswer(const Answer& answer) { TheHook().answers.append(answer); }
const QList<QString>& FileDialog::Executed() { return TheHook().executed; }
const QList<QString>& FileDialog::ExecutedFolders() { return TheHook().folders; }

}  // namespace qx
