#pragma once

#include "data/db/kddbhelper.h"
#include "tests/qml/models/cloudloginfixture.h"
#include "tests/support/cloudstandin.h"

#include <QJsonObject>
#include <QUuid>

// The real cloud login handler signed in over TLS to the cloud stand-in
// process, on the models' database. Other accounts share projects with the
// signed-in one: the project on the service, then a member row that names
// the signed-in address, which the service turns into an invitation from
// the owner's address.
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
        return control.putRecord(token, QStringLiteral("aisyncmembers"), member.value(QStringLiteral("uid")).toString(),
                                 member, QStringLiteral("owner device"));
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
    CloudStandIn m_standIn;
    CloudLoginFixture *m_login = nullptr;
    int m_owners = 0;
};
