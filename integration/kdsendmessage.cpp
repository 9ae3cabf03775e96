#include "integration/kdsendmessage.h"

#include "data/db/kddebugstream.h"
#include "platform/urlopener.h"

namespace {

// RFC 6068 wants line breaks as CRLF and every reserved character escaped;
// toPercentEncoding leaves only the unreserved ones.
QByteArray encodedField(const QString &text)
{
    QString crlf = text;
    crlf.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return QUrl::toPercentEncoding(crlf);
}

} // namespace

KDSendMessage::KDSendMessage(QObject *parent)
    : QObject(parent)
{
}

void KDSendMessage::addRecipient(const QString &address)
{
    if (!address.isEmpty() && !m_recipients.contains(address))
        m_recipients << address;
}

void KDSendMessage::setSubject(const QString &subject)
{
    m_subject = subject;
}

void KDSendMessage::setText(const QString &text)
{
    m_text = text;
}

QUrl KDSendMessage::mailtoUrl() const
{
    QByteArrayList to;
    for (const QString &address : m_recipients)
        to << QUrl::toPercentEncoding(address, "@");
    // An empty field is left out, so a mail without text ends in no "&body=".
    QByteArrayList fields;
    if (!m_subject.isEmpty())
        fields << QByteArrayLiteral("subject=") + encodedField(m_subject);
    if (!m_text.isEmpty())
        fields << QByteArrayLiteral("body=") + encodedField(m_text);
    QByteArray encoded = QByteArrayLiteral("mailto:") + to.join(',');
    if (!fields.isEmpty())
        encoded += '?' + fields.join('&');
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

bool KDSendMessage::submit()
{
    const bool opened = UrlOpener::open(mailtoUrl());
    if (!opened)
        kdDebug() << "KDSendMessage::submit: no mail client took the message";
    return opened;
}
