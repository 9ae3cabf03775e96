#pragma once

// One cloud soak instance (tools/cloudsoak) as a process for a user of its
// own: home, XDG folders (the runtime one included) and temporary folder,
// its database, journal and output in that user's folder. Where a
// namespace of its own can be made, it also has a host name of its own, as
// another device has: the host name ends every uid a device makes, so two
// instances on one machine would make the same uids.

#include "tests/support/cloudstandin.h"
#include "tests/support/freshuser.h"

#include <QProcess>

#include <csignal>
#include <sys/types.h>

class SoakInstanceProcess
{
public:
    SoakInstanceProcess(const CloudStandIn &standIn, const QString &device, const QString &settleFile)
        : m_server(standIn.server(false))
        , m_device(device)
        , m_settleFile(settleFile)
    {
    }

    ~SoakInstanceProcess() { stop(); }

    QString databaseFile() const { return m_user.databaseFile(); }
    QString journalFile() const { return m_user.path("journal"); }
    QProcess &process() { return m_process; }

    void start(int edits, quint32 seed, int capMs)
    {
        QProcessEnvironment env = m_user.environment("");
        env.remove(QStringLiteral("TOLLIBAR_FIRST_FRAME"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QStringList arguments{QStringLiteral(TOLLIBAR_CLOUDSOAK),
                        QStringLiteral("--file"), databaseFile(), QStringLiteral("--journal"), journalFile(),
                         QStringLiteral("--server"), m_server, QStringLiteral("--device"), m_device,
                         QStringLiteral("--token"), CloudStandIn::kToken, QStringLiteral("--tag"), m_device,
                         QStringLiteral("--settle"), m_settleFile, QStringLiteral("--edits"), QString::number(edits),
                         QStringLiteral("--seed"), QString::number(seed), QStringLiteral("--cap-ms"),
                         QString::number(capMs)};
        if (canNameHosts())
            arguments = QStringList{QStringLiteral("--uts"), QStringLiteral("sh"), QStringLiteral("-c"),
                                    QStringLiteral("hostname \"$0\" && exec \"$@\""), hostName()}
                + arguments;
        m_process.start(canNameHosts() ? QStringLiteral("unshare") : arguments.takeFirst(), arguments);
        m_process.waitForStarted(CloudStandIn::kWaitMs);
    }

    static bool canNameHosts()
    {
        static const bool can = QProcess::execute(QStringLiteral("unshare"),
                                                  {QStringLiteral("--uts"), QStringLiteral("true")}) == 0;
        return can;
    }

    // Letters and digits of the device's name.
    QString hostName() const
    {
        QString name = QStringLiteral("soak-");
        for (const QChar c : m_device.section(QLatin1Char('/'), -1)) {
            if (c.isLetterOrNumber() && c.unicode() < 128)
                name += c;
        }
        return name;
    }

    // What the instance said so far.
    QString output()
    {
        m_said += QString::fromUtf8(m_process.readAll());
        return m_said;
    }

    bool hasEdited() { return output().contains(QStringLiteral("edited: ")); }

    // A kill as a crash is: no chance to finish anything.
    void crash()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished(CloudStandIn::kWaitMs);
        output();
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(CloudStandIn::kWaitMs);
    }

private:
    FreshUser m_user;
    QString m_server;
    QString m_device;
    QString m_settleFile;
    QProcess m_process;
    QString m_said;
};
