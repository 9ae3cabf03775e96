#pragma once

// A user of their own for a program started as a process: home, XDG
// folders (the runtime one private) and temporary folder, the settings
// file pointing the maker's services at loopback.

#include "tests/support/loopbackservices.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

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
