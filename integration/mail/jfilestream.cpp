/*
 * Wraps one QFile and checks its state before reading, writing or seeking, so a stream that is
 * closed, or open in the other direction, answers with an end or a failure. The path and mode go
 * through open(), which can be called again to move the stream to another file.
 */
#include "integration/mail/jfilestream.h"

#include <QFileInfo>

#include <limits>

JFileStream::JFileStream() = default;

JFileStream::JFileStream(const QString &path, QIODevice::OpenMode mode)
{
    open(path, mode);
}

JFileStream::JFileStream(const QFile &file, QIODevice::OpenMode mode)
{
    // Only the path is taken from the given file; this stream opens its own handle with its own
    // position.
    open(QFileInfo(file).absoluteFilePath(), mode);
}

JFileStream::~JFileStream()
{
    // Named with its class because a destructor does not dispatch to a derived override.
    JFileStream::close();
}

bool JFileStream::open(const QString &path, QIODevice::OpenMode mode)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;
    // QFile does not take a new name while open. A path refused above leaves the present file
    // open, but a failed open below leaves none.
    close();
    m_file.setFileName(path);
    return m_file.open(mode);
}

// A stream whose file did not open reads as one at its end.
bool JFileStream::seek(qint64 pos)
{
    return m_file.isOpen() && m_file.seek(pos);
}

qint64 JFileStream::size()
{
    return m_file.size();
}

qint64 JFileStream::read(char *data, qint64 maxSize)
{
    if (!m_file.isReadable())
        return -1;
    const qint64 n = m_file.read(data, qMin<qint64>(maxSize, std::numeric_limits<qint32>::max()));
    // QFile's 0 at the end becomes the -1 that JInputStream promises; a request for 0 bytes gives
    // -1 too.
    return n <= 0 ? -1 : n;
}

QByteArray JFileStream::readLine()
{
    return m_file.isReadable() ? m_file.readLine() : QByteArray();
}

qint64 JFileStream::readLine(char *data, qint64 maxSize)
{
    return m_file.isReadable() ? m_file.readLine(data, maxSize) : 0;
}

bool JFileStream::atEnd()
{
    return !m_file.isReadable() || m_file.atEnd();
}

qint64 JFileStream::pos()
{
    return m_file.pos();
}

void JFileStream::reset()
{
    if (m_file.isOpen())
        m_file.reset();
}

void JFileStream::close()
{
    if (!m_file.isOpen())
        return;
    if (m_file.isWritable())
        m_file.flush();
    m_file.close();
}

// Nothing is written through a stream opened to read.
qint64 JFileStream::write(const char *data, qint64 size)
{
    return m_file.isWritable() ? m_file.write(data, size) : -1;
}

void JFileStream::flush()
{
    if (m_file.isWritable())
        m_file.flush();
}

void JFileStream::resize(qint64 size)
{
    if (m_file.isWritable())
        m_file.resize(size);
}
