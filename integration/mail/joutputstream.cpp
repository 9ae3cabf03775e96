/*
 * Builds a byte sink's defaults: text and single bytes go through the block write, reset() seeks
 * to 0, and pos() answers -1 for unknown.
 */
#include "integration/mail/joutputstream.h"

#include <cstring>

JOutputStream::~JOutputStream() = default;

qint64 JOutputStream::write(const char *text)
{
    return text ? write(text, qint64(std::strlen(text))) : 0;
}

int JOutputStream::write(char byte)
{
    return int(write(&byte, 1));
}

qint64 JOutputStream::pos()
{
    return -1;
}

void JOutputStream::reset()
{
    seek(0);
}

void JOutputStream::close()
{
}

void JOutputStream::flush()
{
}

void JOutputStream::resize(qint64)
{
}
