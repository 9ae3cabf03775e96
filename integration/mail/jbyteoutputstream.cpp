/*
 * Passes each operation to a QBuffer opened on the caller's array, which must outlive the stream.
 */
#include "integration/mail/jbyteoutputstream.h"

#include <limits>

JByteOutputStream::JByteOutputStream(QByteArray &array, QIODevice::OpenModeFlag mode)
    : m_device(&array)
{
    m_device.open(mode);
}

bool JByteOutputStream::seek(qint64 pos)
{
    return m_device.seek(pos);
}

qint64 JByteOutputStream::size()
{
    return m_device.size();
}

qint64 JByteOutputStream::write(const char *data, qint64 size)
{
    return m_device.write(data, size);
}

qint64 JByteOutputStream::pos()
{
    return m_device.pos();
}

void JByteOutputStream::reset()
{
    m_device.reset();
}

void JByteOutputStream::close()
{
    m_device.close();
}

void JByteOutputStream::resize(qint64 size)
{
    // The array takes an int size; others are ignored. The device's position does not move, and
    // bytes gained by growing are not initialised.
    if (size >= 0 && size <= std::numeric_limits<int>::max())
        m_device.buffer().resize(int(size));
}
