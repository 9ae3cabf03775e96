#include "views/localonlynetwork.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QTimer>
#include <QUrl>

namespace {

// Fails as soon as the caller has connected to it, like a refused
// connection, and has nothing to read.
class RefusedReply : public QNetworkReply
{
public:
    RefusedReply(const QNetworkRequest &request, QNetworkAccessManager::Operation operation, QObject *parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        setError(ContentAccessDenied, QStringLiteral("Remote resources are not loaded"));
        open(QIODevice::ReadOnly);
        setFinished(true);
        QTimer::singleShot(0, this, [this] {
            emit errorOccurred(ContentAccessDenied);
            emit finished();
        });
    }

    void abort() override {}

protected:
    qint64 readData(char *, qint64) override { return -1; }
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

bool LocalOnlyNetwork::isAllowed(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("qrc") || scheme == QLatin1String("data"))
        return true;
    // A file address with a host names another machine's share.
    return scheme == QLatin1String("file") && (url.host().isEmpty() || url.host() == QLatin1String("localhost"));
}

void LocalOnlyNetwork::install(QQmlEngine *engine)
{
    static LocalOnlyFactory factory;
    engine->setNetworkAccessManagerFactory(&factory);
}
