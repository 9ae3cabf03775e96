#include "platform/localzonecache.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <private/qglobal_p.h>

namespace {
LocalZoneCache *g_instance = nullptr;

// Package updates and zone tools write several files in a row; one reload
// follows the last of them.
const int kSettleMsecs = 100;

// The C library parses a TZ without ':' that names no file as a rule; this
// one names no file, so switching to it and back forces a fresh read.
const char kPlainRule[] = "UTC0";

void setZoneVariable(const QByteArray &value)
{
    qputenv("TZ", value);
    // Qt's own lock around the environment and tzset.
    qTzSet();
}

// What the zone files say: where each link leads and what it holds. Other
// files of the same folders change nothing here.
QByteArray fingerprint(const QStringList &files)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString &path : files) {
        hash.addData(QFileInfo(path).canonicalFilePath().toUtf8());
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            hash.addData(file.readAll());
        hash.addData("\n", 1);
    }
    return hash.result();
}
}

QString LocalZoneCache::defaultZoneFile()
{
    return QStringLiteral("/etc/localtime");
}

QStringList LocalZoneCache::defaultAlsoWatched()
{
    return {QStringLiteral("/etc/timezone")};
}

LocalZoneCache::LocalZoneCache(const QString &zoneFile, const QStringList &alsoWatched, QObject *parent)
    : QObject(parent)
    , m_zoneFile(zoneFile)
    , m_watchedFiles(QStringList{zoneFile} + alsoWatched)
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    m_active = true;
    pointLibraryAtFile();
    m_fingerprint = fingerprint(m_watchedFiles);
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMsecs);
    connect(&m_settle, &QTimer::timeout, this, &LocalZoneCache::checkForChange);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &LocalZoneCache::fileEvent);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &LocalZoneCache::fileEvent);
    watch();
}

LocalZoneCache::~LocalZoneCache()
{
    if (g_instance == this)
        g_instance = nullptr;
}

LocalZoneCache *LocalZoneCache::install(QObject *parent)
{
    if (!g_instance)
        g_instance = new LocalZoneCache(defaultZoneFile(), defaultAlsoWatched(), parent);
    return g_instance;
}

LocalZoneCache *LocalZoneCache::instance()
{
    return g_instance;
}

void LocalZoneCache::reload()
{
    if (!m_active)
        return;
    setZoneVariable(kPlainRule);
    pointLibraryAtFile();
    emit zoneChanged();
}

void LocalZoneCache::pointLibraryAtFile()
{
    setZoneVariable(QByteArray(":") + QFile::encodeName(m_zoneFile));
}

// A file replaced by rename (as zone tools replace the link) loses its
// watch; the folders' watch sees the new one, and each event watches anew.
void LocalZoneCache::watch()
{
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    QStringList paths;
    for (const QString &path : qAsConst(m_watchedFiles)) {
        if (QFileInfo::exists(path))
            paths << path;
        const QString folder = QFileInfo(path).absolutePath();
        if (!paths.contains(folder) && !m_watcher.directories().contains(folder))
            paths << folder;
    }
    if (!paths.isEmpty())
        m_watcher.addPaths(paths);
}

void LocalZoneCache::fileEvent(const QString &)
{
    m_settle.start();
}

void LocalZoneCache::checkForChange()
{
    watch();
    const QByteArray now = fingerprint(m_watchedFiles);
    if (now == m_fingerprint)
        return;
    m_fingerprint = now;
    reload();
}
