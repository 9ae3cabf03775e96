#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QThread;

// The program's registration with the shell (its document type and URL
// scheme) on a thread of its own: the desktop's files are written and its
// tools run there, so no window waits for them. The warnings of the
// registration come back to the thread that started it with finished();
// nothing is shown from the other thread. The job is started once; the
// destructor waits for a registration still running.
class ShellRegistrationJob : public QObject
{
    Q_OBJECT

public:
    explicit ShellRegistrationJob(QObject *parent = nullptr);
    ~ShellRegistrationJob() override;

    // The program the shell's commands start; the running one unless set.
    void setExecutablePath(const QString &path) { m_executablePath = path; }

    // Starts the registration unless it has been started before.
    void start();
    bool hasStarted() const { return m_started; }
    bool isRunning() const;
    // Until the registration has ended; the warnings it found, which
    // finished() then no longer carries.
    QStringList waitForFinished();

signals:
    // The registration's warnings, in order; empty when it went well.
    void finished(const QStringList &warnings);

private:
    void deliver();

    QString m_executablePath;
    QThread *m_thread = nullptr;
    QStringList m_warnings;
    bool m_started = false;
    bool m_delivered = false;
};
