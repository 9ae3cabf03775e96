#pragma once

#include <QtGlobal>

// A sink of bytes; only seek, size and the block write are pure.
class JOutputStream
{
public:
    virtual ~JOutputStream();
    virtual bool seek(qint64 pos) = 0;
    virtual qint64 size() = 0;
    virtual qint64 write(const char *data, qint64 size) = 0;
    // The text up to its NUL.
    virtual qint64 write(const char *text);
    virtual int write(char byte);
    virtual qint64 pos();
    virtual void reset();
    virtual void close();
    virtual void flush();
    virtual void resize(qint64 size);
};
