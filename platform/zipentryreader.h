#pragma once

#include <QByteArray>
#include <QString>

// One entry of a ZIP archive, read whole but never past a bound: the
// toolkit's ZIP reader checks the archive and the entry's declared size,
// and the entry is unpacked here, since that reader grows its buffer for
// as long as the data inflates.
class ZipEntryReader
{
public:
    ZipEntryReader() = delete;

    // The entry's bytes; empty when the file is not a readable archive,
    // holds no such entry, or the entry declares or unpacks to more than
    // mostBytes.
    static QByteArray read(const QString &archivePath, const QString &entryName, qint64 mostBytes);
};
