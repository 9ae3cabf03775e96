#pragma once

// The real program started as a process for a user of its own: its home,
// XDG folders and temporary folder, and real keys typed into its window
// with xdotool. TOLLIBAR_EXECUTABLE names the program.

#include "tests/support/loopbackservices.h"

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

// A user of their own: home, XDG folders and temporary folder.
class FreshUser
{
public:
    FreshUser()
    {
        for (const char *folder : {"home", "config", "data", "cache", "runtime", "tmp"})
            QDir(m_root.path()).mkpath(QLatin1String(folder));
        QFile::setPermissions(path("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                   | QFileDevice::ExeOwner);
        QDir(path("config")).mkpath(QStringLiteral("kandrovell"));
        QSettings settings(settingsFile(), QSettings::IniFormat);
        pointServicesAtLoopback(settings);
    }

    QString path(const char *folder) const { return m_root.filePath(QLatin1String(folder)); }
    QString settingsFile() const { return path("config") + QStringLiteral("/kandrovell/TollibarMe.conf"); }
    QString databaseFile() const
    {
        return path("home") + QStringLiteral("/Documents/TollibarMe/tollibarme.tdb");
    }
    QString backupFolder() const { return path("home") + QStringLiteral("/Documents/TollibarMe/Backup"); }

    // Read afresh every time: the program writes the file behind our back.
    QVariant setting(const QString &key) const { return QSettings(settingsFile(), QSettings::IniFormat).value(key); }

    void preset(const QVariantMap &values) const
    {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }

    QProcessEnvironment environment(const char *firstFrameMode) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), path("home"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path("cache"));
        if (runtimeFolder != QLatin1String("-"))
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.isEmpty() ? path("runtime") : runtimeFolder);
        else
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("TMPDIR"), temporaryFolder.isEmpty() ? path("tmp") : temporaryFolder);
        env.insert(QStringLiteral("TOLLIBAR_FIRST_FRAME"), QLatin1String(firstFrameMode));
        if (!grabFirstFrameTo.isEmpty())
            env.insert(QStringLiteral("TOLLIBAR_FIRST_FRAME_GRAB"), grabFirstFrameTo);
        if (!mainDocument.isEmpty())
            env.insert(QStringLiteral("TOLLIBAR_MAIN_DOCUMENT"), mainDocument);
        env.remove(QStringLiteral("TOLLIBAR_TRACE"));
        if (loggingRules.isEmpty())
            env.remove(QStringLiteral("QT_LOGGING_RULES"));
        else
            env.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
        return env;
    }

    // Where the program saves its first frame, when set.
    QString grabFirstFrameTo;
    // The window variant to start with, when set.
    QString mainDocument;
    // The user's logging rules, when set.
    QString loggingRules;
    // The runtime and temporary folders, when not the user's own; "-" as
    // the runtime folder leaves XDG_RUNTIME_DIR unset.
    QString runtimeFolder;
    QString temporaryFolder;

private:
    QTemporaryDir m_root;
};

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
