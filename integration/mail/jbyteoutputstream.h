#pragma once

#include "integration/mail/joutputstream.h"

#include <QBuffer>
#include <QByteArray>

// Writes into the caller's byte array, which it does not own.
class JByteOutputStream : public JOutputStream
{
public:
    JByteOutputStream(QByteArray &array, QIODevice::OpenModeFlag mode);

    using JOutputStream::write;
    bool seek(qint64 pos) override;
    qint64 size() override;
    qint64 write(const char *data, qint64 size) override;
    qint64 pos() override;
    void reset() override;
    void close() override;
    void resize(qint64 size) override;

private:
    QBuffer m_device;
};
