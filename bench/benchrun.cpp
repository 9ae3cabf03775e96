#include "bench/benchrun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace BenchRun {

QList<QPair<QByteArray, QString>> makeUserFolders(const QString &root)
{
    const QDir dir(root);
    for (const char *folder : {"home", "config/kandrovell", "data", "cache", "runtime", "tmp"})
        dir.mkpath(QLatin1String(folder));
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString settings = dir.filePath(QStringLiteral("config/kandrovell/TollibarMe.conf"));
    if (!QFile::exists(settings) && !QFile::copy(QStringLiteral(TOLLIBAR_CLOSED_SERVICES), settings))
        qFatal("the closed services' settings could not be written to %s", qPrintable(settings));
    QFile::setPermissions(settings, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return {{"HOME", dir.filePath(QStringLiteral("home"))},
            {"XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config"))},
            {"XDG_DATA_HOME", dir.filePath(QStringLiteral("data"))},
            {"XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache"))},
            {"XDG_RUNTIME_DIR", dir.filePath(QStringLiteral("runtime"))},
            {"TMPDIR", dir.filePath(QStringLiteral("tmp"))}};
}

void isolate(const char *platform)
{
    // Made in the caller's TMPDIR; gone with everything in it at exit.
    static QTemporaryDir root(QDir::tempPath() + QStringLiteral("/tollibar-bench.XXXXXX"));
    if (!root.isValid())
        qFatal("no folder for the benchmark's run");
    for (const auto &variable : makeUserFolders(root.path()))
        qputenv(variable.first.constData(), variable.second.toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", "UTC");
    if (qEnvironmentVariableIsEmpty("LC_ALL"))
        qputenv("LC_ALL", "C.UTF-8");
    if (platform && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", platform);
    // The offscreen platform has no OpenGL to draw with.
    if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen"))
        && !qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
}

}
