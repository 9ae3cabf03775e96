/*
 * Runs dbus-daemon as a child process and puts the address it prints into this process's
 * environment, which programs started later inherit.
 */
#include "tests/support/privatesessionbus.h"

#include <QStandardPaths>

bool PrivateSessionBus::daemonInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty();
}

bool PrivateSessionBus::start()
{
    // With --nofork the daemon stays the direct child, so stop() can kill it.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForReadyRead(10000))
        return false;
    m_address = QString::fromLatin1(m_daemon.readLine().trimmed());
    if (m_address.isEmpty())
        return false;
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toLatin1());
    return true;
}

void PrivateSessionBus::stop()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.kill();
    m_daemon.waitForFinished(5000);
}
