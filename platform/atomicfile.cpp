/*
 * Replaces files so that a reader of the path finds the old content or the complete new one.
 * write() fills a QSaveFile in parts and commits it at the end. nameBeside() and replace() serve
 * content that is written elsewhere: the first reserves a file next to the target, the second
 * moves it over the target once it is whole.
 */
#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

const qint64 kPartBytes = 4 * 1024 * 1024;

// What the user's file-creation mask leaves of rw-rw-rw-.
QFileDevice::Permissions newFilePermissions()
{
    // The mask can only be read by setting it, so the second call puts it back. A mask of 022
    // leaves 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions permissions;
    const std::pair<mode_t, QFileDevice::Permissions> bits[] = {
        {S_IRUSR, QFileDevice::ReadOwner | QFileDevice::ReadUser},
        {S_IWUSR, QFileDevice::WriteOwner | QFileDevice::WriteUser},
        {S_IRGRP, QFileDevice::ReadGroup}, {S_IWGRP, QFileDevice::WriteGroup},
        {S_IROTH, QFileDevice::ReadOther}, {S_IWOTH, QFileDevice::WriteOther}};
    for (const auto &bit : bits) {
        if (mode & bit.first)
            permissions |= bit.second;
    }
    return permissions;
}

} // namespace

bool AtomicFile::write(const QString &path, const QByteArray &bytes, QString *errorText)
{
    return write(path, QByteArrayList{bytes}, errorText, {});
}

bool AtomicFile::write(const QString &path, const QByteArrayList &pieces, QString *errorText,
                       const std::function<bool(qint64 written)> &goOn)
{
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    qint64 total = 0;
    for (const QByteArray &piece : pieces) {
        for (qint64 at = 0; written && at < piece.size(); at += kPartBytes) {
            // Asked before each part with the bytes written so far: a piece of 10 MB asks at 0, 4
            // and 8 MB, never at the full size. On a cancel errorText stays untouched.
            if (goOn && !goOn(total)) {
                file.cancelWriting();
                return false;
            }
            const qint64 part = qMin(kPartBytes, piece.size() - at);
            // A short write counts as a failure and stops this loop and those of the remaining
            // pieces.
            written = file.write(piece.constData() + at, part) == part;
            total += part;
        }
    }
    // Without the commit the target is left alone and QSaveFile discards its temporary file.
    written = written && file.commit();
    if (!written && errorText)
        *errorText = file.errorString();
    return written;
}

QString AtomicFile::nameBeside(const QString &path)
{
    const QFileInfo target(path);
    // In the target's own directory, so that the later rename stays within one file system.
    QTemporaryFile beside(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    // The empty file must outlive this object to keep its name taken; the caller has to replace or
    // remove it.
    beside.setAutoRemove(false);
    if (!beside.open())
        return QString();
    return beside.fileName();
}

bool AtomicFile::replace(const QString &path, const QString &whole, QString *errorText)
{
    // Set before the rename, so the file never stands under its final name with the narrow
    // permissions of a temporary file.
    QFile::setPermissions(whole, QFileInfo::exists(path) ? QFile::permissions(path) : newFilePermissions());
    // std::rename() puts the file over an existing target in one step, where QFile::rename() would
    // refuse.
    if (std::rename(QFile::encodeName(whole).constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    // errno is read before the removal below, which could change it.
    if (errorText)
        *errorText = QString::fromLocal8Bit(std::strerror(errno));
    QFile::remove(whole);
    return false;
}
