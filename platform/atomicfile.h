#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <functional>

// Writes a whole file through a temporary one that replaces the target only
// once every byte is on disk, so a failed write keeps the old file.
class AtomicFile
{
public:
    AtomicFile() = delete;

    // False with the reason in errorText when the file could not be written.
    static bool write(const QString &path, const QByteArray &bytes, QString *errorText = nullptr);
    // The pieces one after the other, a few MiB at a time: goOn hears the
    // bytes written so far before each, and false from it stops the write,
    // the old file kept and no reason given. A large file made in pieces is
    // never copied into one.
    static bool write(const QString &path, const QByteArrayList &pieces, QString *errorText,
                      const std::function<bool(qint64 written)> &goOn);

    // For a file another writer makes by its name (a PDF printer): a name
    // of its own beside path, empty when the folder takes no file; then
    // that file in the place of path once whole, with the permissions path
    // had or a new file gets. On a failure the file beside is removed.
    static QString nameBeside(const QString &path);
    static bool replace(const QString &path, const QString &whole, QString *errorText);
};
