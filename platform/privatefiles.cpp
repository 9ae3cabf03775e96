/*
 * Creates folders and files with owner-only rights given in the creating system call itself, so
 * there is no moment with wider ones. Folder creation tolerates an existing entry, and the callers
 * then check what is really there. The runtime folder is chosen by that same check.
 */
#include "platform/privatefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const mode_t kOwnerOnlyFolder = S_IRWXU;
const mode_t kOwnerOnlyFile = S_IRUSR | S_IWUSR;

bool makeFolder(const QString &path)
{
    // EEXIST also covers a plain file or a link of that name, so success alone does not prove a
    // folder.
    return ::mkdir(QFile::encodeName(path).constData(), kOwnerOnlyFolder) == 0 || errno == EEXIST;
}
}

bool PrivateFiles::isPrivateFolder(const QString &path)
{
    struct stat info;
    // lstat: a link is refused, wherever it points.
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    // Mode 0700 passes; 0750 fails on its group bits.
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

bool PrivateFiles::ensurePrivateFolder(const QString &path)
{
    return !path.isEmpty() && makeFolder(path) && isPrivateFolder(path);
}

bool PrivateFiles::makeFolders(const QString &path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).absolutePath();
    // The root is its own parent, which ends the recursion.
    if (parent != clean && !makeFolders(parent))
        return false;
    return makeFolder(clean) && QFileInfo(clean).isDir();
}

bool PrivateFiles::makeFile(const QString &path)
{
    // O_EXCL makes the open fail on an existing name, so its content and rights stay untouched.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnlyFile);
    if (fd >= 0)
        ::close(fd);
    return QFileInfo::exists(path);
}

bool PrivateFiles::copyFile(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // Made with owner-only rights, so nobody holds it open from before.
    const int fd =
        ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnlyFile);
    if (fd < 0)
        return false;
    QFile out;
    if (!out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        // This call created the target, so removing it cannot hit an older file.
        QFile::remove(target);
        return false;
    }
    bool copied = true;
    while (copied && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        // An empty read before the end counts as a failure, which also keeps the loop from
        // spinning.
        copied = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    copied = copied && out.flush();
    out.close();
    // Closing may still report an error, so the outcome is settled only afterwards.
    copied = copied && out.error() == QFileDevice::NoError;
    // Never half a copy.
    if (!copied)
        QFile::remove(target);
    return copied;
}

QString PrivateFiles::runtimeFolder(const QString &fallbackName)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An unset variable gives an empty path, which the check refuses.
    if (isPrivateFolder(runtime))
        return runtime;
    const QString folder = QDir::tempPath() + QLatin1Char('/') + fallbackName;
    if (ensurePrivateFolder(folder))
        return folder;
    qWarning("private folder: %s belongs to another user or is open to others; not used", qPrintable(folder));
    return QString();
}
