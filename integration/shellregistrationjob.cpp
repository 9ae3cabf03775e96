/*
 * Runs the shell registration once on a low-priority thread and hands its warnings back to the
 * thread this object lives in. start() launches the thread, whose end queues deliver(), which
 * emits finished(). waitForFinished() takes the warnings directly instead, and m_delivered keeps
 * them from being handed out by the signal afterwards.
 */
#include "integration/shellregistrationjob.h"

#include "integration/kdwinsupport.h"

#include <QThread>

#include <utility>

ShellRegistrationJob::ShellRegistrationJob(QObject *parent)
    : QObject(parent)
{
}

ShellRegistrationJob::~ShellRegistrationJob()
{
    // The thread writes into m_warnings and is a child of this object, so it must have ended
    // before either is destroyed.
    if (m_thread)
        m_thread->wait();
}

void ShellRegistrationJob::start()
{
    if (std::exchange(m_started, true))
        return;
    // The thread gets a copy, so a later setExecutablePath() does not touch a string it is
    // reading.
    const QString executablePath = m_executablePath;
    // Written by the thread alone until it ends; read here after that.
    QStringList *warnings = &m_warnings;
    m_thread = QThread::create([executablePath, warnings] {
        KDWinSupport support;
        if (!executablePath.isEmpty())
            support.setExecutablePath(executablePath);
        support.setWarningHandler([warnings](const QString &text) { warnings->append(text); });
        support.registerProgram();
    });
    m_thread->setParent(this);
    m_thread->setObjectName(QStringLiteral("shell registration"));
    // Queued, so deliver() runs from this object's event loop and not in the ending thread.
    connect(m_thread, &QThread::finished, this, &ShellRegistrationJob::deliver, Qt::QueuedConnection);
    m_thread->start(QThread::LowPriority);
}

bool ShellRegistrationJob::isRunning() const
{
    return m_thread && !m_thread->isFinished();
}

QStringList ShellRegistrationJob::waitForFinished()
{
    if (!m_thread)
        return QStringList();
    m_thread->wait();
    // The queued deliver() may still be on its way; this makes it return without a signal.
    m_delivered = true;
    return m_warnings;
}

void ShellRegistrationJob::deliver()
{
    if (std::exchange(m_delivered, true))
        return;
    emit finished(m_warnings);
}
