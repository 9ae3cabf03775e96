#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <memory>

class QTcpSocket;

// The client side of the cloud stand-in's control path on 127.0.0.1: each
// call waits at most kWaitMs for its answer and gives an empty object (or
// false) when none came.
class CloudStandInControl
{
public:
    explicit CloudStandInControl(quint16 port = 0);
    ~CloudStandInControl();

    void setPort(quint16 port);
    quint16 port() const { return m_port; }

    QJsonObject call(const QJsonObject &command);
    bool ok(const QJsonObject &command) { return call(command).value(QStringLiteral("ok")).toBool(); }

    // An account, with the e-mail address that invitations name; its
    // database name, empty when the call failed.
    bool addAccount(const QString &token);
    QString addAccount(const QString &token, const QString &email);
    // A person's account: log-in with the e-mail and password gives the
    // token, or "deactivated".
    bool addUser(const QString &email, const QString &password, const QString &token, bool deactivated = false);
    // A fault of CloudService's kinds for a script or "*"; times < 0: every request.
    bool addFault(const QString &route, const QString &kind, int times = -1, int delayMs = 0,
                  const QByteArray &body = QByteArray());
    bool clearFaults();
    // A record another device of the account wrote; a member row with the
    // status "UNVERIFIED" invites the account of its address.
    bool putRecord(const QString &token, const QString &table, const QString &uid, const QJsonObject &record,
                   const QString &syncPartner);
    // Invitations from the owner's account to the account of that address:
    // count member rows of one project, uids "<project>-0" on.
    bool invite(const QString &ownerToken, const QString &email, const QString &project, const QString &projectName,
                int count = 1);
    QJsonArray log();
    bool clearLog();
    QJsonObject store(const QString &token);
    QJsonArray changes(const QString &token);
    bool quit();

    // Google's services (GoogleService): the lists and sign-in form, faults
    // of its kinds per route, expiring the tokens issued so far, the log.
    bool googleSetUp(const QJsonObject &setup);
    bool googleFault(const QString &route, const QString &kind, int times = -1, int delayMs = 0);
    bool googleExpire();
    QJsonArray googleLog();

    static const int kWaitMs = 10000;

private:
    quint16 m_port = 0;
    std::unique_ptr<QTcpSocket> m_socket;
};
