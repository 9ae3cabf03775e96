#include "platform/zipentryreader.h"

#include <QFile>
#include <QtEndian>

#include <private/qzipreader_p.h>

#include <zlib.h>

namespace {

const quint32 kEndOfDirectory = 0x06054b50;
const quint32 kDirectoryEntry = 0x02014b50;
const quint32 kLocalHeader = 0x04034b50;
const int kEndRecordBytes = 22;
const int kDirectoryEntryBytes = 46;
const int kLocalHeaderBytes = 30;
const int kMostCommentBytes = 0xffff;
const quint16 kStored = 0;
const quint16 kDeflated = 8;

quint16 u16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

struct Entry
{
    quint16 method = 0;
    quint32 packedBytes = 0;
    quint32 localHeader = 0;
    bool found = false;
};

// The entry's place as the central directory gives it.
Entry findEntry(QFile &file, const QByteArray &name)
{
    const qint64 size = file.size();
    const qint64 tailStart = qMax<qint64>(0, size - kEndRecordBytes - kMostCommentBytes);
    if (!file.seek(tailStart))
        return {};
    const QByteArray tail = file.read(size - tailStart);
    int end = tail.size() - kEndRecordBytes;
    while (end >= 0 && u32(tail, end) != kEndOfDirectory)
        --end;
    if (end < 0)
        return {};
    const quint32 directoryBytes = u32(tail, end + 12);
    const quint32 directoryStart = u32(tail, end + 16);
    if (qint64(directoryStart) + directoryBytes > size || !file.seek(directoryStart))
        return {};
    const QByteArray directory = file.read(directoryBytes);
    for (int at = 0; at + kDirectoryEntryBytes <= directory.size();) {
        if (u32(directory, at) != kDirectoryEntry)
            return {};
        const int nameBytes = u16(directory, at + 28);
        const int extraBytes = u16(directory, at + 30);
        const int commentBytes = u16(directory, at + 32);
        if (directory.mid(at + kDirectoryEntryBytes, nameBytes) == name) {
            Entry entry;
            entry.method = u16(directory, at + 10);
            entry.packedBytes = u32(directory, at + 20);
            entry.localHeader = u32(directory, at + 42);
            entry.found = true;
            return entry;
        }
        at += kDirectoryEntryBytes + nameBytes + extraBytes + commentBytes;
    }
    return {};
}

QByteArray packedData(QFile &file, const Entry &entry)
{
    if (!file.seek(entry.localHeader))
        return QByteArray();
    const QByteArray header = file.read(kLocalHeaderBytes);
    if (header.size() != kLocalHeaderBytes || u32(header, 0) != kLocalHeader)
        return QByteArray();
    const qint64 start = qint64(entry.localHeader) + kLocalHeaderBytes + u16(header, 26) + u16(header, 28);
    if (start + entry.packedBytes > file.size() || !file.seek(start))
        return QByteArray();
    return file.read(entry.packedBytes);
}

// Raw deflate data, stopped as soon as it unpacks past the bound.
QByteArray inflated(const QByteArray &packed, qint64 mostBytes)
{
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    QByteArray out;
    char chunk[64 * 1024];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        out.append(chunk, int(sizeof chunk - stream.avail_out));
        if (out.size() > mostBytes || (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0))
            break;
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END && out.size() <= mostBytes ? out : QByteArray();
}

} // namespace

QByteArray ZipEntryReader::read(const QString &archivePath, const QString &entryName, qint64 mostBytes)
{
    {
        QZipReader archive(archivePath);
        if (archive.status() != QZipReader::NoError || !archive.isReadable())
            return QByteArray();
        bool declared = false;
        for (const QZipReader::FileInfo &info : archive.fileInfoList()) {
            if (info.filePath == entryName && info.isFile)
                declared = info.size <= mostBytes;
        }
        if (!declared)
            return QByteArray();
    }
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const Entry entry = findEntry(file, entryName.toUtf8());
    if (!entry.found || (entry.method != kStored && entry.method != kDeflated))
        return QByteArray();
    const QByteArray packed = packedData(file, entry);
    if (entry.method == kStored)
        return packed.size() <= mostBytes ? packed : QByteArray();
    return inflated(packed, mostBytes);
}
