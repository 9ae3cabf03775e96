#pragma once

#include "integration/mail/jinputstream.h"
#include "integration/mail/joutputstream.h"

// A stream that can be read and written: the operations both sides have
// get one implementation in the derived class.
class JStream : public JInputStream, public JOutputStream
{
public:
    using JInputStream::read;
    using JOutputStream::write;

    bool seek(qint64 pos) override = 0;
    qint64 size() override = 0;
    qint64 pos() override = 0;
    void reset() override = 0;
    void close() override = 0;
};
