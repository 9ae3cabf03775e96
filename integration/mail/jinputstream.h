#pragma once

#include <QByteArray>
#include <QtGlobal>

// A source of bytes. The operations that are not pure behave as a plain
// byte source would, so a stream only needs seek, size and read.
class JInputStream
{
public:
    virtual ~JInputStream();
    virtual bool seek(qint64 pos) = 0;
    // Reads single bytes until n are read or the source ends.
    virtual qint64 skip(qint64 n);
    virtual qint64 size() = 0;
    // Bytes read, or -1 at the end or on an error.
    virtual qint64 read(char *data, qint64 maxSize) = 0;
    // The next byte as 0 to 255, or -1.
    virtual int read();
    virtual QByteArray readLine();
    virtual qint64 readLine(char *data, qint64 maxSize);
    virtual bool atEnd();
    virtual qint64 pos();
    virtual void reset();
    virtual void close();
};
