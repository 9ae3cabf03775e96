#include "platform/temporarycopyfolder.h"

#include "platform/privatefiles.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {
const QString kPrefix = QStringLiteral("opened-");

// Removed with its contents when the process ends, also without remove().
std::unique_ptr<QTemporaryDir> &currentFolder()
{
    static std::unique_ptr<QTemporaryDir> folder;
    return folder;
}
}

QString TemporaryCopyFolder::parentPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/kandrovell/TollibarMe");
}

QString TemporaryCopyFolder::path()
{
    std::unique_ptr<QTemporaryDir> &folder = currentFolder();
    if (!folder || !folder->isValid()) {
        if (!PrivateFiles::makeFolders(parentPath()))
            return QString();
        // Made by mkdtemp: a new name, owner-only rights.
        folder.reset(new QTemporaryDir(parentPath() + QLatin1Char('/') + kPrefix + QStringLiteral("XXXXXX")));
    }
    return folder->isValid() ? folder->path() : QString();
}

void TemporaryCopyFolder::remove()
{
    currentFolder().reset();
}

void TemporaryCopyFolder::removeLeftOvers()
{
    const QDir parent(parentPath());
    const QString current = currentFolder() ? currentFolder()->path() : QString();
    // A link is no folder of ours: what it points at is never emptied.
    const QStringList names =
        parent.entryList({kPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString folder = parent.filePath(name);
        if (folder != current)
            QDir(folder).removeRecursively();
    }
}
