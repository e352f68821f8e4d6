#pragma once
// Points WINEPREFIX at a folder of the test's own for the guard's life, so that native
// paths take the Windows form of a prefix without dosdevices (C: its drive_c, Z: the root).
#include <QByteArray>
#include <QString>

namespace qx::test {

class WinePrefixGuard {
public:
    explicit WinePrefixGuard(const QString& prefix)
        : m_old(qgetenv("WINEPREFIX")), m_had(qEnvironmentVariableIsSet("WINEPREFIX")) {
        qputenv("WINEPREFIX", prefix.toLocal8Bit());
    }
    ~WinePrefixGuard() {
        if (m_had)
            qputenv("WINEPREFIX", m_old);
        else
            qunsetenv("WINEPREFIX");
    }
    WinePrefixGuard(const WinePrefixGuard&) = delete;
    WinePrefixGuard& operator=(const WinePrefixGuard&) = delete;

private:
    QByteArray m_old;
    bool m_had;
};

}  // namespace qx::test
