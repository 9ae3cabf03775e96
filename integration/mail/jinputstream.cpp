/*
 * Builds a byte source's fallbacks on its pure operations: read() takes one byte through the block
 * read, skip() repeats read(), and reset() seeks to 0.
 */
#include "integration/mail/jinputstream.h"

JInputStream::~JInputStream() = default;

qint64 JInputStream::skip(qint64 n)
{
    qint64 done = 0;
    while (done < n && read() != -1)
        ++done;
    return done;
}

int JInputStream::read()
{
    char byte = 0;
    if (read(&byte, 1) == -1)
        return -1;
    // Byte 0xFF must give 255; sign-extended it would equal the -1 of the end.
    return static_cast<unsigned char>(byte);
}

QByteArray JInputStream::readLine()
{
    return QByteArray();
}

qint64 JInputStream::readLine(char *, qint64)
{
    return 0;
}

bool JInputStream::atEnd()
{
    return true;
}

qint64 JInputStream::pos()
{
    return -1;
}

void JInputStream::reset()
{
    seek(0);
}

void JInputStream::close()
{
}
