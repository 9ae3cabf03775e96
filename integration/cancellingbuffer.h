#pragma once

#include <QBuffer>

class LongWork;

// A buffer in memory whose writes fail once its work is cancelled, so an
// encoder writing into it (a PNG writer, in chunks) stops at its next
// chunk instead of running to the end.
class CancellingBuffer : public QBuffer
{
public:
    // work may be null: then nothing cancels it.
    CancellingBuffer(QByteArray *bytes, const LongWork *work);

protected:
    qint64 writeData(const char *data, qint64 length) override;

private:
    const LongWork *m_work;
};
