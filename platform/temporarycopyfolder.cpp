#include "platform/temporarycopyfolder.h"

#include "platform/privatefiles.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {
const QString kPrefix = QStringLiteral("opened-");
// Held in each folder for as long as its run lives; the system lets go of
// it when the process ends, however it ends.
const QString kHeldName = QStringLiteral(".held");
// Taken while a folder is made and held, and while left-overs are removed,
// so a start never removes a folder another run has just made.
const QString kGuardName = QStringLiteral(".opened-guard");
const int kGuardWaitMs = 5000;

struct CurrentFolder
{
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QLockFile> held;
};

// Removed with its contents when the process ends, also without remove().
CurrentFolder &current()
{
    static CurrentFolder instance;
    return instance;
}

std::unique_ptr<QLockFile> guardLock()
{
    std::unique_ptr<QLockFile> guard(new QLockFile(TemporaryCopyFolder::parentPath() + QLatin1Char('/') + kGuardName));
    guard->tryLock(kGuardWaitMs);
    return guard;
}

// Only the age of the process that wrote a lock tells whether it is held:
// a run keeps its folder for hours.
std::unique_ptr<QLockFile> heldLock(const QString &folder)
{
    std::unique_ptr<QLockFile> lock(new QLockFile(folder + QLatin1Char('/') + kHeldName));
    lock->setStaleLockTime(0);
    return lock;
}
}

QString TemporaryCopyFolder::parentPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/kandrovell/TollibarMe");
}

QString TemporaryCopyFolder::path()
{
    CurrentFolder &folder = current();
    if (!folder.folder || !folder.folder->isValid()) {
        if (!PrivateFiles::makeFolders(parentPath()))
            return QString();
        const std::unique_ptr<QLockFile> guard = guardLock();
        folder.held.reset();
        // Made by mkdtemp: a new name, owner-only rights.
        folder.folder.reset(new QTemporaryDir(parentPath() + QLatin1Char('/') + kPrefix + QStringLiteral("XXXXXX")));
        if (folder.folder->isValid()) {
            folder.held = heldLock(folder.folder->path());
            folder.held->tryLock(0);
        }
    }
    return folder.folder->isValid() ? folder.folder->path() : QString();
}

void TemporaryCopyFolder::remove()
{
    CurrentFolder &folder = current();
    folder.held.reset();
    folder.folder.reset();
}

void TemporaryCopyFolder::removeLeftOvers()
{
    const QDir parent(parentPath());
    if (!parent.exists())
        return;
    const std::unique_ptr<QLockFile> guard = guardLock();
    // Another start is making or clearing folders right now: its folders
    // are left for a later start rather than guessed at.
    if (!guard->isLocked())
        return;
    const QString mine = current().folder ? current().folder->path() : QString();
    // A link is no folder of ours: what it points at is never emptied.
    const QStringList names =
        parent.entryList({kPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString folder = parent.filePath(name);
        if (folder == mine)
            continue;
        // A folder a running instance holds keeps the copies it has open.
        const std::unique_ptr<QLockFile> held = heldLock(folder);
        if (held->tryLock(0))
            QDir(folder).removeRecursively();
    }
}
