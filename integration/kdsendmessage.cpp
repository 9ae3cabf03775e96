#include "integration/kdsendmessage.h"

#include "data/db/kddebugstream.h"
#include "platform/urlopener.h"

namespace {

// RFC 6068 wants line breaks as CRLF; RFC 3986 escapes every UTF-8 byte
// but letters, digits and "-._~", as toPercentEncoding does.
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
    if (!address.isEmpty() && !m_recipients.contains(address, Qt::CaseInsensitive))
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
    // Each recipient is escaped too, so "?", "&" or "," in one adds no field.
    QByteArrayList to;
    for (const QString &address : m_recipients)
        to << QUrl::toPercentEncoding(address, "@");
    // The subject always, even empty; a mail without text ends in no "&body=".
    QByteArray encoded = QByteArrayLiteral("mailto:") + to.join(',') + "?subject=" + encodedField(m_subject);
    if (!m_text.isEmpty())
        encoded += "&body=" + encodedField(m_text);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

int KDSendMessage::encodedSize(const QString &text)
{
    return encodedField(text).size();
}

bool KDSendMessage::fitsLauncher() const
{
    return mailtoUrl().toEncoded().size() < kMostAddressBytes;
}

bool KDSendMessage::submit()
{
    if (!fitsLauncher())
        return false;
    const bool opened = UrlOpener::open(mailtoUrl());
    if (!opened)
        kdDebug() << "KDSendMessage::submit: no mail client took the message";
    return opened;
}
