// The message's body: a single text, or parts followed through a stack of
// boundaries, of which one text part is kept (HTML before plain text).
#include "integration/mail/emailmessage.h"

#include "integration/mail/emailmessagebuffers.h"
#include "integration/mail/mailtokenizer.h"

namespace {

bool equals(const JBufferString &line, const QByteArray &delimiter)
{
    return line.isEqual(delimiter.constData(), delimiter.size());
}

bool beginsWithBlank(const JBufferString &line)
{
    return line.endOffset() > 0 && (line.buffer()[0] == ' ' || line.buffer()[0] == '\t');
}

bool isBeginLine(const JBufferString &line)
{
    return line.endOffset() >= 6 && qstrncmp(line.buffer(), "begin ", 6) == 0;
}

QByteArray unquoted(const QByteArray &value)
{
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        return value.mid(1, value.size() - 2);
    return value;
}

}

bool EmailMessage::parseBody(Buffers &buffers)
{
    MailBodyState state;
    m_bodyContentType = m_contentType;
    state.boundary = m_boundary;
    state.closeDelimiter = m_boundary + "--";
    state.charset = m_charset;
    state.encoding = m_transferEncoding;
    state.partPosition = m_bodyStart;
    if (m_contentKind == ContentKind::Other)
        return true;
    if (m_contentKind == ContentKind::Text) {
        readTextBody(buffers, state);
        decodeBody(state);
        return true;
    }
    // Whatever stops the parts, the text collected so far is decoded.
    const bool result = readMultipartBody(buffers, state);
    decodeBody(state);
    return result;
}

void EmailMessage::readTextBody(Buffers &buffers, MailBodyState &state)
{
    JBufferString &line = buffers.bodyLine;
    while (!m_input.atEnd()) {
        const qint64 position = m_input.pos();
        if (readLine(line) <= 0)
            break;
        if (isBeginLine(line)) {
            keepLine(buffers, state, line, position);
            continue;
        }
        state.bytes.append(line.buffer(), int(line.endOffset()));
        if (!line.endsWith('\n') && !state.bytes.endsWith("\r\n\r\n"))
            state.bytes.append("\r\n");
    }
}

bool EmailMessage::readMultipartBody(Buffers &buffers, MailBodyState &state)
{
    JBufferString &line = buffers.bodyLine;
    if (m_input.atEnd() || readLine(line) <= 0)
        return false;
    line.trim();
    buffers.partHeader.assign(line);
    if (equals(line, state.closeDelimiter))
        return true;
    while (!m_input.atEnd()) {
        const qint64 position = m_input.pos();
        if (readLine(line) <= 0)
            break;
        const bool continued = beginsWithBlank(line);
        line.trim();
        const Step step = state.reading == MailBodyState::Reading::PartHeader
            ? partHeaderLine(buffers, state, line, continued, position)
            : bodyLine(buffers, state, line, position);
        if (step != Step::Go)
            return step == Step::StopTrue;
    }
    return true;
}

EmailMessage::Step EmailMessage::partHeaderLine(Buffers &buffers, MailBodyState &state, const JBufferString &line,
                                               bool continued, qint64 position)
{
    JBufferString &text = buffers.partHeader;
    if (continued) {
        text.add(line);
    } else {
        processPartHeader(state, text);
        text.assign(line);
    }
    if (equals(line, state.terminator)) {
        endPartHeader(state);
        if (state.terminator == state.boundary) {
            // A nested multipart has just begun.
            state.partPosition = position;
            text.clear();
            state.terminator.clear();
        } else {
            state.reading = MailBodyState::Reading::Body;
        }
    } else if (equals(line, state.closeDelimiter)) {
        endPartHeader(state);
        state.partPosition = position;
        if (!closeNested(state))
            return Step::StopTrue;
    } else if (equals(line, state.boundary)) {
        endPartHeader(state);
        state.partPosition = position;
    }
    return Step::Go;
}

EmailMessage::Step EmailMessage::bodyLine(Buffers &buffers, MailBodyState &state, const JBufferString &line,
                                         qint64 position)
{
    if (equals(line, state.closeDelimiter)) {
        state.partPosition = position;
        if (!closeNested(state))
            return Step::StopTrue;
        state.reading = MailBodyState::Reading::PartHeader;
        return Step::Go;
    }
    if (equals(line, state.boundary)) {
        state.partPosition = position;
        state.reading = MailBodyState::Reading::PartHeader;
        state.attachment = false;
        if (m_input.atEnd() || readLine(buffers.partHeader) <= 0)
            return Step::StopFalse;
        return Step::Go;
    }
    if (m_contentKind == ContentKind::Text && !state.attachment)
        keepLine(buffers, state, line, position);
    return Step::Go;
}

// The outer boundary applies again; false when there is none.
bool EmailMessage::closeNested(MailBodyState &state)
{
    if (state.boundaries.isEmpty())
        return false;
    state.boundary = state.boundaries.takeLast();
    state.terminator = state.boundary;
    state.closeDelimiter = state.boundary + "--";
    state.attachment = false;
    return true;
}

// A text line of a kept part: leading blanks stay, trailing ones and the
// line end make way for CR LF; a line of blanks only keeps its own end.
void EmailMessage::keepLine(Buffers &buffers, MailBodyState &state, const JBufferString &line, qint64 position)
{
    if (isBeginLine(line)) {
        QString name;
        if (parseUUBeginLine(line, &name)) {
            m_attachments << MailAttachment{name, position};
            readUUEncodedBlock(buffers);
        }
        return;
    }
    state.bytes.append(line.buffer(), int(line.endOffset()));
    if (line.size() > 0)
        state.bytes.append("\r\n");
}

void EmailMessage::endPartHeader(MailBodyState &state)
{
    if (state.bytes.isEmpty() && m_contentKind == ContentKind::Text) {
        state.attachment = false;
        state.hasPending = false;
    }
    if (state.hasPending)
        m_attachments << state.pending;
    state.hasPending = false;
}

void EmailMessage::processPartHeader(MailBodyState &state, const JBufferString &text)
{
    const long colon = text.indexOf(':');
    if (colon < 0)
        return;
    const QByteArray name = QByteArray(text.data(), int(colon)).trimmed().toLower();
    const QByteArray value = QByteArray(text.data() + colon + 1, int(text.size() - colon - 1)).trimmed();
    if (name == "content-type") {
        resetPartHeader();
        parseContentType(value);
        if (m_contentKind == ContentKind::Multipart && state.boundaries.size() < kMaxBoundaryDepth) {
            state.boundaries << state.boundary;
            state.boundary = m_boundary;
            state.terminator = m_boundary;
            state.closeDelimiter = m_boundary + "--";
        } else if (m_contentKind == ContentKind::Multipart) {
            m_contentKind = ContentKind::Text;
        }
        choosePart(state, value);
    } else if (name == "content-disposition") {
        parseContentDisposition(state, value);
    } else if (name == "content-transfer-encoding" && state.bytes.isEmpty()) {
        state.encoding = unquoted(value);
    }
}

// An HTML part replaces a plain one taken before it, never the reverse.
void EmailMessage::choosePart(MailBodyState &state, const QByteArray &value)
{
    bool *taken = nullptr;
    if (value.startsWith("text/plain") || value.startsWith("message/rfc822")) {
        if (state.plainTaken || state.htmlTaken)
            m_contentKind = ContentKind::Other;
        else
            taken = &state.plainTaken;
    } else if (value.startsWith("text/html")) {
        if (state.htmlTaken)
            m_contentKind = ContentKind::Other;
        else
            taken = &state.htmlTaken;
    }
    if (!taken)
        return;
    *taken = true;
    m_bodyContentType = m_contentType;
    state.charset = m_charset;
    state.bytes.clear();
}

void EmailMessage::parseContentDisposition(MailBodyState &state, const QByteArray &value)
{
    state.hasPending = false;
    state.attachment = false;
    MailTokenizer tokens(value, ";");
    JBufferString token;
    if (tokens.nextToken(token)) {
        token.trim();
        state.attachment = token.compareNoCase("attachment") || token.compareNoCase("inline");
    }
    bool named = false;
    while (state.attachment && tokens.nextToken(token)) {
        const long equalsAt = token.indexOf('=');
        if (equalsAt < 0)
            continue;
        const QByteArray key = QByteArray(token.data(), int(equalsAt)).trimmed().toLower();
        if (key != "filename")
            continue;
        const QByteArray file
            = unquoted(QByteArray(token.data() + equalsAt + 1, int(token.size() - equalsAt - 1)).trimmed());
        state.pending = MailAttachment{decodeEncodedWords(file), state.partPosition};
        state.hasPending = true;
        named = true;
    }
    if (!state.attachment || named)
        return;
    if (m_contentKind == ContentKind::Text && state.bytes.isEmpty()) {
        // The first text part is the body, whatever its disposition.
        state.attachment = false;
        return;
    }
    ++state.unnamedAttachments;
    state.pending = MailAttachment{QString::number(state.unnamedAttachments) + QLatin1Char('.')
                                       + QString::fromLatin1(extensionForContentType(m_contentType)),
                                   state.partPosition};
    state.hasPending = true;
}

void EmailMessage::decodeBody(MailBodyState &state)
{
    decodeTransferEncoding(state.bytes, state.encoding, false);
    m_bodyText = toText(state.bytes, state.charset);
}

bool EmailMessage::parseUUBeginLine(const JBufferString &line, QString *name) const
{
    const QStringList fields = localText(QByteArray(line.buffer(), int(line.endOffset())))
                                   .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.size() != 3 || fields.at(1).isEmpty())
        return false;
    for (const QChar c : fields.at(1)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    *name = fields.at(2).trimmed();
    return true;
}

// Skips the block up to and including its "end" line.
void EmailMessage::readUUEncodedBlock(Buffers &buffers)
{
    JBufferString &line = buffers.uuLine;
    while (!m_input.atEnd()) {
        if (readLine(line) <= 0 || line.startsWith("end"))
            return;
    }
}
