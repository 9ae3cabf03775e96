#pragma once

#include "data/db/kddbhelper.h"
#include "tests/qml/models/cloudloginfixture.h"
#include "tests/support/cloudstandin.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>

// The real cloud login handler signed in over TLS to the cloud stand-in
// process, on the models' database. Other accounts share projects with the
// signed-in one as their devices would: the project on the service, then
// the push of a member row that names the signed-in address, which the
// service turns into an invitation from the owner's address.
class CloudStandInFixture : public QObject
{
    Q_OBJECT
public:
    CloudStandInFixture(const QSqlDatabase &db, QObject *parent)
        : QObject(parent)
    {
        m_standIn.control().addAccount(CloudStandIn::kToken, CloudLoginFixture::email());
        m_login = new CloudLoginFixture(db, {m_standIn.server(true), CloudStandIn::kToken, true}, this);
    }

    AICloudLoginInspectorHandler *handler() { return m_login->handler(); }
    Q_INVOKABLE bool isRunning() const { return m_standIn.isRunning(); }

    // An account of the owner's address shares a project of that name; true
    // once the service took the member row.
    Q_INVOKABLE bool share(const QString &owner, const QString &projectName)
    {
        const QString token = QStringLiteral("owner-%1").arg(++m_owners);
        const QString project = QStringLiteral("shared-%1").arg(m_owners);
        CloudStandInControl &control = m_standIn.control();
        if (control.addAccount(token, owner).isEmpty()
            || !control.putRecord(token, QStringLiteral("aiprojects"), project,
                                  {{QStringLiteral("uid"), project}, {QStringLiteral("name"), projectName}},
                                  QStringLiteral("owner device")))
            return false;
        const QJsonObject member{{QStringLiteral("uid"), QStringLiteral("member-%1").arg(m_owners)},
                                 {QStringLiteral("accesstype"), QStringLiteral("PROJECT;0")},
                                 {QStringLiteral("accessuid"), project},
                                 {QStringLiteral("name"), QStringLiteral("Me")},
                                 {QStringLiteral("email"), CloudLoginFixture::email()},
                                 {QStringLiteral("status"), QStringLiteral("UNVERIFIED")}};
        return push(token, QStringLiteral("member/create.php"), member);
    }

    // A task of that name written with its change-log row, as the program's
    // writes leave it; its uid.
    Q_INVOKABLE QString addChangedTask(const QString &name)
    {
        const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const bool written
            = KDDBHelper::runSQLWithSyncLog(QStringLiteral("insert into aiitems (uid, name) values (?, ?)"),
                                            QStringLiteral("INSERT"), QStringLiteral("aiitems"), uid, {uid, name});
        return written ? uid : QString();
    }

private:
    bool push(const QString &token, const QString &script, const QJsonObject &record)
    {
        QUrl url(QStringLiteral("http://%1/nimba4/%2").arg(m_standIn.server(false), script));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("TOKEN"), token);
        query.addQueryItem(QStringLiteral("ACCESSUID"), QStringLiteral("owner device"));
        url.setQuery(query);
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *reply = m_network.post(request, QJsonDocument(record).toJson(QJsonDocument::Compact));
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(CloudStandIn::kWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        const bool taken = reply->isFinished() && answer.value(QStringLiteral("success")).toBool();
        reply->deleteLater();
        return taken;
    }

    CloudStandIn m_standIn;
    CloudLoginFixture *m_login = nullptr;
    QNetworkAccessManager m_network;
    int m_owners = 0;
};
