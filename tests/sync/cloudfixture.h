#pragma once

// What the cloud engine's tests share: a database with the program's
// tables as MASTER, the cloud stand-in process signed in, and the engine at
// a pace of 0 ms between steps. Every wait ends after CloudStandIn::kWaitMs.

#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "platform/secretstore.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "tests/support/cloudstandin.h"
#include "tests/support/testdatabase.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTest>
#include <QUrlQuery>

#include <functional>
#include <memory>

namespace CloudTest {

inline QSettings appSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

// Settings and the secret store as a fresh user has them.
inline void forgetAccount()
{
    appSettings().clear();
    SecretStore::instance()->remove(QStringLiteral("prefPrivateCloudToken"));
}

inline QSqlDatabase openSchema(const QString &engine)
{
    return TestDatabase::openWithTables(engine, TestDatabase::Rows::None);
}

// Runs the event loop until the condition holds; false after the limit.
inline bool waitFor(const std::function<bool()> &condition, int limitMs = CloudStandIn::kWaitMs)
{
    const QDeadlineTimer deadline(limitMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

inline CloudPace quickPace()
{
    CloudPace pace;
    pace.stepMs = 0;
    return pace;
}

inline QJsonObject bodyOf(const QJsonObject &logged)
{
    return QJsonDocument::fromJson(QByteArray::fromBase64(logged.value(QStringLiteral("body")).toString().toLatin1()))
        .object();
}

inline QString scriptOf(const QJsonObject &logged)
{
    return logged.value(QStringLiteral("path")).toString().mid(int(qstrlen("/nimba4/")));
}

// The scripts the stand-in was asked, in order.
inline QStringList scriptsOf(const QJsonArray &log)
{
    QStringList scripts;
    for (const QJsonValue &entry : log)
        scripts << scriptOf(entry.toObject());
    return scripts;
}

struct Fixture
{
    explicit Fixture(const QString &engine = TestDatabase::sqlite(), bool tls = false)
    {
        forgetAccount();
        db = openSchema(engine);
        standIn.signIn(tls);
        cloud.reset(new KDPrivateCloudSyncController);
        cloud->setDatabase(db);
        cloud->setPace(quickPace());
    }

    ~Fixture()
    {
        cloud.reset();
        db = QSqlDatabase();
        TestDatabase::closeAll();
    }

    void queue(const QString &action, const QString &table, const QString &uid)
    {
        QVERIFY(KDDBHelper::appendDispatchRow(db, action, table, uid));
    }

    QStringList queued() const
    {
        QStringList rows;
        QSqlQuery query = TestDatabase::run(db, QStringLiteral("select action, tablename, uid from aisyncdispatch order by id"));
        while (query.next())
            rows << QStringLiteral("%1 %2 %3").arg(query.value(0).toString(), query.value(1).toString(),
                                                  query.value(2).toString());
        return rows;
    }

    // Pushes until the push run has ended: the queue holds no row still to
    // send, no push is in flight, and the chain's last step, the one that
    // finds the queue empty and ends the run, has run. That step is still
    // due when the last row is confirmed; run later, it would mark a change
    // list asked for meanwhile as over before its reply has arrived.
    bool drain()
    {
        bool ended = false;
        const QMetaObject::Connection runEnd =
            QObject::connect(cloud.get(), &KDPrivateCloudSyncController::cloudSyncCompleted, [this, &ended] {
                ended = ended || (!cloud->isPushOngoing() && cloud->syncBacklogCount() == 0);
            });
        cloud->dispatchProcessNextPushRequest();
        const bool drained =
            waitFor([this, &ended] { return ended && !cloud->isPushOngoing() && cloud->syncBacklogCount() == 0; });
        QObject::disconnect(runEnd);
        return drained;
    }

    QJsonArray log() { return standIn.control().log(); }

    CloudStandIn standIn;
    QSqlDatabase db;
    std::unique_ptr<KDPrivateCloudSyncController> cloud;
};

}
