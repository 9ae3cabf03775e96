#pragma once

// The real program started as a process for a user of its own: its home,
// XDG folders and temporary folder, and real keys typed into its window
// with xdotool. TOLLIBAR_EXECUTABLE names the program.

#include "tests/support/freshuser.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/types.h>

const int kWait = 60000;

// One start of the program, with what it has written so far.
class Start
{
public:
    Start(const FreshUser &user, const char *firstFrameMode, const QStringList &arguments = {})
    {
        m_process.setProcessEnvironment(user.environment(firstFrameMode));
        m_process.start(QStringLiteral(TOLLIBAR_EXECUTABLE), arguments);
        m_process.waitForStarted(kWait);
    }

    ~Start()
    {
        if (m_process.state() != QProcess::NotRunning) {
            ::kill(pid_t(m_process.processId()), SIGCONT);
            m_process.kill();
            m_process.waitForFinished(kWait);
        }
    }

    QProcess &process() { return m_process; }

    // Waits until the output holds the text or the program has ended.
    bool waitForOutput(const QString &text)
    {
        QDeadlineTimer deadline(kWait);
        while (!output().contains(text) && m_process.state() == QProcess::Running && !deadline.hasExpired())
            m_process.waitForReadyRead(200);
        return output().contains(text);
    }

    // The main window's first frame, not the splash's line before it.
    bool hasShownTheMainWindow() { return output().contains(mainWindowFrameLine()); }

    bool waitForTheMainWindow()
    {
        QDeadlineTimer deadline(kWait);
        while (!hasShownTheMainWindow() && m_process.state() == QProcess::Running && !deadline.hasExpired())
            m_process.waitForReadyRead(200);
        return hasShownTheMainWindow();
    }

    static QRegularExpression mainWindowFrameLine()
    {
        return QRegularExpression(QStringLiteral("(^|\n)first-frame "));
    }

    bool finish() { return m_process.waitForFinished(kWait) && m_process.exitStatus() == QProcess::NormalExit; }

    QString output()
    {
        m_output += m_process.readAllStandardOutput();
        return QString::fromUtf8(m_output);
    }

    QString errors()
    {
        m_errors += m_process.readAllStandardError();
        return QString::fromUtf8(m_errors);
    }

private:
    QProcess m_process;
    QByteArray m_output;
    QByteArray m_errors;
};

inline bool xdotool(const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(kWait) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

// Real keys, as the user presses them, into the window (an X window id).
inline bool pressKeysIn(const QString &window, const QStringList &keys)
{
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window})
           && xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + keys);
}

inline bool typeIn(const QString &window, const QString &text)
{
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window})
           && xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

// The X window id of a shown window of exactly that title, looked for until
// the program ends or the wait is over; empty when there is none.
inline QString shownWindowNamed(Start &start, const QString &title, int wait = kWait)
{
    QDeadlineTimer deadline(wait);
    do {
        QByteArray found;
        if (xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                     QLatin1Char('^') + title + QLatin1Char('$')},
                    &found))
            return QString::fromLatin1(found).section(QLatin1Char('\n'), 0, 0).trimmed();
        QThread::msleep(100);
    } while (!deadline.hasExpired() && start.process().state() == QProcess::Running);
    return QString();
}
