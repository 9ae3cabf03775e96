#pragma once

#include <QProcess>
#include <QString>

// A session bus of the test's own, so the desktop's bus and its services
// are never touched. start() must come before the process's first use of
// the session bus; the daemon ends with this object.
class PrivateSessionBus
{
public:
    PrivateSessionBus() = default;
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;
    ~PrivateSessionBus() { stop(); }

    static bool daemonInstalled();
    // Starts the daemon and points DBUS_SESSION_BUS_ADDRESS at it.
    bool start();
    void stop();
    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};
