#pragma once

#include "platform/serviceaddresses.h"
#include "tests/support/standinserver.h"

#include <QObject>
#include <QSettings>
#include <QStringList>

// A web server on 127.0.0.1 for the documents to be pointed at: a test
// reads the requests that reached it, to show that nothing did, or has it
// answer as the service of a setting ("services/<name>").
class StandInService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString baseUrl READ baseUrl CONSTANT)
public:
    using QObject::QObject;
    ~StandInService() override
    {
        for (const QString &key : qAsConst(m_pointed))
            QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")).remove(key);
    }
    QString baseUrl() const { return m_server.baseUrl(); }
    Q_INVOKABLE QStringList requests() const { return m_server.log; }
    Q_INVOKABLE void clear() { m_server.log.clear(); }
    Q_INVOKABLE void answer(int status, const QString &body)
    {
        m_server.status = status;
        m_server.body = body.toUtf8();
    }
    Q_INVOKABLE void serveAs(const QString &service, const QString &path)
    {
        const QString key = ServiceAddresses::settingsKey(service);
        QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
        settings.setValue(key, baseUrl() + path);
        settings.sync();
        m_pointed << key;
    }

private:
    StandInServer m_server;
    QStringList m_pointed;
};
