#include "platform/Shell.h"

#include <QProcess>
#include <QUrl>

#include "platform/WinPath.h"

namespace qx {

bool ShellOpen(const QString& target) {
    const bool isAddress = QUrl(target).scheme().size() > 1;  // "c:" is a drive, not a scheme
    const QString what = isAddress ? target : NativePath(target);
    return QProcess::startDetached(QStringLiteral("xdg-open"), {what});
}

}  // namespace qx
