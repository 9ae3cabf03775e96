#include "integration/cancellingbuffer.h"

#include "integration/longwork.h"

CancellingBuffer::CancellingBuffer(QByteArray *bytes, const LongWork *work)
    : QBuffer(bytes)
    , m_work(work)
{
}

qint64 CancellingBuffer::writeData(const char *data, qint64 length)
{
    if (m_work && m_work->isCancelled())
        return -1;
    return QBuffer::writeData(data, length);
}
