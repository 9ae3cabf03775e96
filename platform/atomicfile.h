#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole file through a temporary one that replaces the target only
// once every byte is on disk, so a failed write keeps the old file.
class AtomicFile
{
public:
    AtomicFile() = delete;

    // False with the reason in errorText when the file could not be written.
    static bool write(const QString &path, const QByteArray &bytes, QString *errorText = nullptr);
};
