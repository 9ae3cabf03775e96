#pragma once

#include "integration/mail/jbufferedinputstream.h"
#include "integration/mail/jbufferstring.h"
#include "integration/mail/jfilestream.h"
#include "integration/mail/mailattachment.h"
#include "integration/mail/mailbodystate.h"
#include "integration/mail/mailheader.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// Reads a mail message file once, line by line: its main header fields,
// the decoded text of one body part (HTML before plain text) with that
// part's content type, and where its attachments start. Lines are worked
// on in fixed buffers; whatever the file holds, nothing is read past them.
class EmailMessage : public MailHeader
{
public:
    // Nested multiparts followed; a deeper one is read as text.
    static constexpr int kMaxBoundaryDepth = 64;
    // A top-level header that runs longer ends there; the rest is body.
    static constexpr qint64 kMaxHeaderBytes = 1024 * 1024;

    EmailMessage();
    ~EmailMessage() override;

    // Opens the file to read only and parses it.
    bool open(const QString &fileName);
    // Takes the stream; false without one, when it ends after its first
    // line, or when a multipart body ends right after a boundary line.
    bool parse(JFileStream *stream);

    QString bodyText() const { return m_bodyText; }
    QByteArray bodyContentType() const { return m_bodyContentType; }
    QList<MailAttachment> attachments() const { return m_attachments; }
    void resetMessage();

    // Encoded words decoded, the whole value in the last word's charset;
    // a malformed word gives an empty text.
    static QString decodeEncodedWords(const QByteArray &value);
    // Decodes in place; true (bytes unchanged) for an encoding it does not know.
    static bool decodeTransferEncoding(QByteArray &bytes, const QByteArray &encoding, bool headerMode);
    static QByteArray extensionForContentType(const QByteArray &contentType);

private:
    struct Buffers;
    enum class Step
    {
        Go,
        StopTrue,
        StopFalse,
    };

    void readHeader(Buffers &buffers);
    void parseHeaderLine(const JBufferString &text);
    void parseContentType(const QByteArray &value);
    void parseFromAddress(const QByteArray &value);
    void parseAddressList(const QByteArray &value, QStringList &list);
    void parseDate(const QByteArray &value);
    void parsePriority(const QByteArray &value);
    void resetPartHeader();

    bool parseBody(Buffers &buffers);
    void readTextBody(Buffers &buffers, MailBodyState &state);
    bool readMultipartBody(Buffers &buffers, MailBodyState &state);
    Step partHeaderLine(Buffers &buffers, MailBodyState &state, const JBufferString &line, bool continued,
                        qint64 position);
    Step bodyLine(Buffers &buffers, MailBodyState &state, const JBufferString &line, qint64 position);
    void processPartHeader(MailBodyState &state, const JBufferString &text);
    void choosePart(MailBodyState &state, const QByteArray &value);
    void endPartHeader(MailBodyState &state);
    bool closeNested(MailBodyState &state);
    void parseContentDisposition(MailBodyState &state, const QByteArray &value);
    void keepLine(Buffers &buffers, MailBodyState &state, const JBufferString &line, qint64 position);
    void decodeBody(MailBodyState &state);

    bool parseUUBeginLine(const JBufferString &line, QString *name) const;
    void readUUEncodedBlock(Buffers &buffers);

    qint64 readLine(JBufferString &line);
    static QString toText(const QByteArray &bytes, const QByteArray &charset);
    static QString localText(const QByteArray &bytes);

    JBufferedInputStream<JInputStream, 65535> m_input;
    std::unique_ptr<JInputStream> m_stream;
    QList<MailAttachment> m_attachments;
    QString m_bodyText;
    QByteArray m_boundary;
    QByteArray m_transferEncoding;
    QByteArray m_bodyContentType;
    QByteArray m_contentType;
    QByteArray m_charset;
    qint64 m_bodyStart = 0;
};
