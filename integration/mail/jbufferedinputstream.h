#pragma once

#include <QtGlobal>

#include <cstring>

// Reads a source stream through a buffer inside the object, so reading a
// line allocates nothing. Refills ask the source for N bytes; the buffer
// has one byte more, so a CR kept back can wait for its LF across a refill.
template<class Base, int N>
class JBufferedInputStream : public Base
{
    static_assert(N > 1, "the buffer must hold a CR LF pair");

public:
    using Base::read;
    using Base::readLine;

    // Not owned; a new source starts an empty buffer at position 0.
    void setSource(Base *source)
    {
        m_source = source;
        m_index = 0;
        m_fill = 0;
        m_pos = 0;
    }
    Base *source() const { return m_source; }

    bool seek(qint64 target) override
    {
        const qint64 windowStart = m_pos - m_index;
        if (target >= windowStart && target < windowStart + m_fill) {
            m_index = int(target - windowStart);
            m_pos = target;
            return true;
        }
        m_pos = target;
        m_index = 0;
        m_fill = 0;
        return m_source && m_source->seek(target);
    }

    qint64 size() override { return m_source ? m_source->size() : 0; }

    qint64 read(char *dst, qint64 n) override
    {
        qint64 copied = 0;
        while (copied < n && available(1)) {
            const qint64 step = qMin<qint64>(n - copied, m_fill - m_index);
            std::memcpy(dst + copied, m_buffer + m_index, size_t(step));
            m_index += int(step);
            m_pos += step;
            copied += step;
        }
        return copied;
    }

    int read() override
    {
        if (!available(1))
            return -1;
        ++m_pos;
        return static_cast<unsigned char>(m_buffer[m_index++]);
    }

    // Past the end it only counts, as reading there would.
    qint64 skip(qint64 n) override
    {
        for (qint64 i = 0; i < n && read() != -1; ++i) {
        }
        return qMax<qint64>(n, 0);
    }

    // A line with its own ending (CR LF, LF or a lone CR), at most max - 1
    // bytes; what does not fit stays for the next call. No NUL is written.
    qint64 readLine(char *dst, qint64 max) override
    {
        qint64 stored = 0;
        while (stored < max - 1 && available(1)) {
            const char byte = m_buffer[m_index];
            if (byte == '\r' && available(2) && m_buffer[m_index + 1] == '\n') {
                if (stored + 2 > max - 1)
                    break;
                take(dst, stored, 2);
                return stored;
            }
            take(dst, stored, 1);
            if (byte == '\r' || byte == '\n')
                break;
        }
        return stored;
    }

    bool atEnd() override { return m_index >= m_fill && (!m_source || m_source->atEnd()); }
    qint64 pos() override { return m_pos; }

private:
    void take(char *dst, qint64 &stored, int count)
    {
        std::memcpy(dst + stored, m_buffer + m_index, size_t(count));
        m_index += count;
        m_pos += count;
        stored += count;
    }

    // Whether count (1 or 2) bytes are buffered, refilling once when not:
    // the byte left over moves to the front and N bytes follow it.
    bool available(int count)
    {
        if (m_fill - m_index >= count)
            return true;
        if (!m_source || m_source->atEnd())
            return false;
        const int left = m_fill - m_index;
        if (left > 0)
            std::memmove(m_buffer, m_buffer + m_index, size_t(left));
        m_index = 0;
        m_fill = left;
        const qint64 got = m_source->read(m_buffer + left, N);
        if (got > 0)
            m_fill += int(got);
        return m_fill - m_index >= count;
    }

    Base *m_source = nullptr;
    char m_buffer[N + 1];
    int m_index = 0;
    int m_fill = 0;
    // Bytes delivered since the last seek, plus its target.
    qint64 m_pos = 0;
};
