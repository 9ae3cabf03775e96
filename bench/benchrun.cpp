/*
 * Gives a benchmark process folders of its own through environment variables and records what its
 * windows are drawn with. isolate() has to come first, since Qt picks the platform from the
 * environment when the application object is made. Making that object then runs the function at
 * the end, which asks platformName() and rendererName() and puts the answers in the run's context.
 */
#include "bench/benchrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace BenchRun {

QList<QPair<QByteArray, QString>> makeUserFolders(const QString &root)
{
    const QDir dir(root);
    for (const char *folder : {"home", "config/kandrovell", "data", "cache", "runtime", "tmp"})
        dir.mkpath(QLatin1String(folder));
    // The XDG rules want a runtime folder that its owner alone can enter, and Qt warns about other
    // permissions.
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A settings file already there is kept, so a root can be used again with what an earlier
    // process stored in it.
    const QString settings = dir.filePath(QStringLiteral("config/kandrovell/TollibarMe.conf"));
    if (!QFile::exists(settings) && !QFile::copy(QStringLiteral(TOLLIBAR_CLOSED_SERVICES), settings))
        qFatal("the closed services' settings could not be written to %s", qPrintable(settings));
    // QFile::copy() carries the permissions over too, so a read-only source would leave settings
    // that cannot be saved.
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
    // Has to come before the check below, which reads the variable back: offscreen gets the
    // software backend whether it was set here or by the caller.
    if (platform && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", platform);
    // The offscreen platform has no OpenGL to draw with.
    if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen"))
        && !qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
}

QString platformName()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::platformName()
                                                                       : QStringLiteral("none");
}

// The scene graph's backend as QT_QUICK_BACKEND names it; without one,
// OpenGL, read from a context of the run's own.
QString rendererName()
{
    // An OpenGL context needs a GUI application, so a run without one stops here.
    if (platformName() == QLatin1String("none"))
        return QStringLiteral("none");
    const QString backend = qEnvironmentVariable("QT_QUICK_BACKEND");
    if (!backend.isEmpty() && backend != QLatin1String("opengl"))
        return backend;
    QOpenGLContext context;
    QOffscreenSurface surface;
    if (!context.create())
        return QStringLiteral("OpenGL, no context");
    // The context is created first so that the surface can take the format it really got;
    // makeCurrent() needs the two to be compatible.
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return QStringLiteral("OpenGL, no context");
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QString renderer = QStringLiteral("OpenGL, ") + QString::fromLatin1(name ? name : "unnamed");
    context.doneCurrent();
    return renderer;
}

}

namespace {

// Run as the application object is made, before any benchmark starts.
void nameThePlatformInTheRunsContext()
{
    benchmark::AddCustomContext("platform", BenchRun::platformName().toStdString());
    benchmark::AddCustomContext("renderer", BenchRun::rendererName().toStdString());
}

}

// Registered at static initialisation and called while the application object is constructed, so a
// program has no call of its own to make for the two entries.
Q_COREAPP_STARTUP_FUNCTION(nameThePlatformInTheRunsContext)
