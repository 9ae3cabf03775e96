#pragma once

#include "integration/mail/jstream.h"

#include <QFile>
#include <QString>

// A stream over a file it opens and owns. Opens read-only unless told
// otherwise: a dropped file is never written.
class JFileStream : public JStream
{
public:
    JFileStream();
    explicit JFileStream(const QString &path, QIODevice::OpenMode mode = QIODevice::ReadOnly);
    explicit JFileStream(const QFile &file, QIODevice::OpenMode mode = QIODevice::ReadOnly);
    ~JFileStream() override;

    // False for an empty path and for a folder.
    bool open(const QString &path, QIODevice::OpenMode mode = QIODevice::ReadOnly);

    using JStream::read;
    using JStream::readLine;
    using JStream::write;
    bool seek(qint64 pos) override;
    qint64 size() override;
    qint64 read(char *data, qint64 maxSize) override;
    QByteArray readLine() override;
    qint64 readLine(char *data, qint64 maxSize) override;
    bool atEnd() override;
    qint64 pos() override;
    void reset() override;
    void close() override;
    qint64 write(const char *data, qint64 size) override;
    void flush() override;
    void resize(qint64 size) override;

private:
    QFile m_file;
};
