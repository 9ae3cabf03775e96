#pragma once

// A view of bytes in a caller's fixed buffer (capacity + 1 bytes, a NUL
// after the content). It never allocates and never grows: an operation
// that would pass the capacity does nothing, and every position given is
// clamped to the content.
class JBufferString
{
public:
    JBufferString();
    // The end offset is capacity - 1 when full, else 0.
    JBufferString(char *buffer, long capacity, bool full);

    bool isEqual(const JBufferString &other) const;
    bool isEqual(const char *text, long n) const;
    bool operator==(const JBufferString &other) const { return isEqual(other); }
    bool operator<(const JBufferString &other) const;

    void add(const JBufferString &other);
    void add(const char *text, long n);
    void add(char byte);
    void assign(const JBufferString &other);
    void assign(const char *text, long n);

    char at(long i) const;
    char *buffer() const { return m_buffer; }
    char *data() const { return m_data; }
    long size() const { return m_end - start(); }
    long capacity() const { return m_capacity; }
    long endOffset() const { return m_end; }
    bool isEmpty() const { return m_end == 0; }

    void clear();
    void reset();
    void setSize(long n);
    void mid(long pos, long n);
    void remove(long pos, long n);
    void toLower();
    void trim();

    bool compareNoCase(const char *text) const;
    bool compareNoCase(const char *text, long n) const;
    bool startsWith(char byte) const;
    bool startsWith(const char *text) const;
    bool endsWith(char byte) const;
    long indexOf(char byte, long from = 0) const;
    long indexOf(const char *text) const;
    long lastIndexOf(char byte) const;

    static bool isAlpha(char c);
    static bool isDigit(char c);
    static bool isWhiteSpace(char c);

private:
    long start() const { return long(m_data - m_buffer); }
    void terminate() { m_buffer[m_end] = '\0'; }

    char *m_buffer;
    char *m_data;
    long m_end;
    long m_capacity;
};
