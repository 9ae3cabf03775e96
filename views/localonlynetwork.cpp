#include "views/localonlynetwork.h"

#include "platform/serviceaddresses.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QTimer>
#include <QUrl>

namespace {

// Answered on the spot with an empty picture, as a finished download: an
// image of the text shows nothing, and nothing fails or warns.
class RefusedReply : public QNetworkReply
{
public:
    RefusedReply(const QNetworkRequest &request, QNetworkAccessManager::Operation operation, QObject *parent)
        : QNetworkReply(parent)
        , m_content(emptyPicture())
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("image/png"));
        setHeader(QNetworkRequest::ContentLengthHeader, m_content.size());
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setFinished(true);
        QTimer::singleShot(0, this, [this] {
            emit metaDataChanged();
            emit readyRead();
            emit finished();
        });
    }

    void abort() override {}
    qint64 bytesAvailable() const override { return m_content.size() - m_read + QIODevice::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = qMin(maxSize, qint64(m_content.size()) - m_read);
        if (count <= 0)
            return -1;
        memcpy(data, m_content.constData() + m_read, size_t(count));
        m_read += count;
        return count;
    }

private:
    static QByteArray emptyPicture()
    {
        static const QByteArray picture = [] {
            QImage image(1, 1, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            return bytes;
        }();
        return picture;
    }

    QByteArray m_content;
    qint64 m_read = 0;
};

class LocalOnlyAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override
    {
        if (!LocalOnlyNetwork::isAllowed(request.url()))
            return new RefusedReply(request, operation, this);
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);
    }
};

// Called on the engine's loader threads; it holds no state.
class LocalOnlyFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override { return new LocalOnlyAccessManager(parent); }
};

}

namespace {
// The services a document asks itself, at the origin of their setting and
// only where a request may go at all: the quote of the day, and Google's
// token service for the Google sign-in view.
bool isServiceOf(const QUrl &url, const QString &name)
{
    const QUrl base(ServiceAddresses::text(name));
    return ServiceAddresses::isSafeToSend(url) && ServiceAddresses::isSafeToSend(base)
        && url.scheme() == base.scheme() && url.host() == base.host() && url.port(-1) == base.port(-1);
}
}

bool LocalOnlyNetwork::isAllowed(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("qrc") || scheme == QLatin1String("data") || isServiceOf(url, QStringLiteral("quotes"))
        || isServiceOf(url, QStringLiteral("googleToken")))
        return true;
    // A file address with a host names another machine's share.
    return scheme == QLatin1String("file") && (url.host().isEmpty() || url.host() == QLatin1String("localhost"));
}

void LocalOnlyNetwork::install(QQmlEngine *engine)
{
    static LocalOnlyFactory factory;
    engine->setNetworkAccessManagerFactory(&factory);
}
