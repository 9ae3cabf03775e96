/*
 * Plays a finished network reply from memory: the constructor sets status, error and length before
 * opening it, and readData() then hands out the body while m_read marks how far it got.
 */
#include "tests/fuzz/finishedreply.h"

#include <cstring>

FinishedReply::FinishedReply(const QUrl &url, int status, const QByteArray &body, QNetworkReply::NetworkError error,
                             QObject *parent)
    : QNetworkReply(parent)
    , m_body(body)
{
    setUrl(url);
    setOperation(QNetworkAccessManager::PostOperation);
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
    setHeader(QNetworkRequest::ContentLengthHeader, m_body.size());
    if (error != QNetworkReply::NoError)
        setError(error, QStringLiteral("failed as told"));
    open(QIODevice::ReadOnly);
    setFinished(true);
}

qint64 FinishedReply::bytesAvailable() const
{
    // QIODevice may have read ahead into its own buffer; those bytes are past m_read but still
    // unread by the caller.
    return m_body.size() - m_read + QIODevice::bytesAvailable();
}

qint64 FinishedReply::readData(char *data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, qint64(m_body.size()) - m_read);
    if (count <= 0)
        return -1;
    std::memcpy(data, m_body.constData() + m_read, size_t(count));
    m_read += count;
    return count;
}
