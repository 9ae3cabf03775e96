#include "tests/data/crash/crashcloud.h"

#include "data/db/changetimes.h"
#include "data/db/pushqueue.h"
#include "platform/extracertificates.h"
#include "platform/secretstore.h"
#include "sync/cloudpushbody.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "tools/cloudstandin/cloudstandincontrol.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

namespace CrashCloud {

namespace {

// signIn() stores this uid and confirmedRecords() filters by it: were the two to differ, no change
// would count as this writer's.
const QString kAccessUID = QStringLiteral("2024-03-01 09:00:00 123 +0000/DESKTOP/crash writer");
const int kBetweenRoundsMs = 20;
const int kDrainMs = 20000;
const int kExamples = 5;

QString server()
{
    return qEnvironmentVariable("TOLLIBAR_CRASH_CLOUD_SERVER");
}

QString token()
{
    return qEnvironmentVariable("TOLLIBAR_CRASH_CLOUD_TOKEN");
}

CloudStandInControl &control()
{
    // Made on the first call and kept until the process ends, so the port is read from the
    // environment once.
    static CloudStandInControl control(quint16(qEnvironmentVariableIntValue("TOLLIBAR_CRASH_CLOUD_CONTROL")));
    return control;
}

CloudPace quickPace()
{
    CloudPace pace;
    pace.stepMs = 0;
    return pace;
}

// Pushes the queue of the file at path to its end; false after the limit.
bool drain(QSqlDatabase db, QStringList &problems)
{
    KDPrivateCloudSyncController sync;
    sync.setDatabase(db);
    sync.setPace(quickPace());
    int failures = 0;
    // Connected before the first push is dispatched, so that an early failure is counted too.
    QObject::connect(&sync, &KDPrivateCloudSyncController::cloudSyncFailed, [&failures](int) { ++failures; });
    sync.dispatchProcessNextPushRequest();
    const QDeadlineTimer deadline(kDrainMs);
    // No event loop runs here, so events are handled only while this loop calls processEvents().
    // One failure ends the wait at once; otherwise it lasts until no row is left and no push is
    // under way, or until 20 seconds have passed.
    while ((sync.syncBacklogCount() > 0 || sync.isPushOngoing()) && !failures && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    if (failures)
        problems << QStringLiteral("a push of the queue failed on the network");
    else if (sync.syncBacklogCount() > 0)
        problems << QStringLiteral("the queue did not drain: %1 rows left").arg(sync.syncBacklogCount());
    // The list must come in empty: an older problem in it would make a drained queue return false.
    return problems.isEmpty();
}

QStringList loggedRecords(QSqlDatabase db)
{
    QStringList records;
    QSqlQuery query(db);
    // A record changed several times has several log rows but is compared once.
    query.exec(QStringLiteral("select distinct tablename, uid from aisynclog"));
    while (query.next())
        records << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString();
    return records;
}

QStringList storeDifferences(QSqlDatabase db)
{
    const QJsonObject store = control().store(token());
    QStringList differences;
    for (const QString &record : loggedRecords(db)) {
        const QString table = record.section(QLatin1Char('|'), 0, 0);
        // Takes all that follows the first bar, so a uid may hold bars itself: "aiitems|a|b" gives
        // the table "aiitems" and the uid "a|b".
        const QString uid = record.section(QLatin1Char('|'), 1);
        const QVector<QSqlRecord> rows = PushQueue::recordRows(db, table, uid);
        if (rows.isEmpty()) {
            if (store.contains(record))
                differences << record + QStringLiteral(" removed here, kept there");
            continue;
        }
        // As pushed: the row with its version's time.
        const QString changed = ChangeTimes::ofRows(db, table, uid, rows);
        // Parsed back to an object, so that the order of keys and the spacing of the text do not
        // count as differences.
        const QJsonObject expected =
            QJsonDocument::fromJson(CloudPushBody::forRows(rows, changed).json.toUtf8()).object();
        if (!store.contains(record))
            differences << record + QStringLiteral(" missing there");
        else if (store.value(record).toObject() != expected)
            differences << record + QStringLiteral(" differs");
    }
    return differences;
}

}

bool isOn()
{
    return !server().isEmpty();
}

void signIn()
{
    ExtraCertificates::addFromEnvironment();
    SecretStore::instance()->write(QStringLiteral("prefPrivateCloudToken"), token());
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    // The token is written at each start, the settings only when the server is another one than
    // last time.
    if (settings.value(QStringLiteral("prefPrivateCloudServer")).toString() != server()) {
        settings.setValue(QStringLiteral("prefPrivateCloudServer"), server());
        settings.setValue(QStringLiteral("prefPrivateCloudAccessUID"), kAccessUID);
        settings.setValue(QStringLiteral("prefPrivateCloudUseSSL"), 1);
    }
}

void startPushing(KDPrivateCloudSyncController *sync)
{
    sync->setPace(quickPace());
    sync->enableAutoUpdate(10000);
}

void pushBetweenRounds()
{
    const QDeadlineTimer deadline(kBetweenRoundsMs);
    // The time left can fall to 0 after the loop's check; the wait is then still 1 ms.
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(qMax<qint64>(1, deadline.remainingTime())));
}

QSet<QString> confirmedRecords()
{
    QSet<QString> records;
    for (const QJsonValue &change : control().changes(token())) {
        const QJsonObject entry = change.toObject();
        if (entry.value(QStringLiteral("syncpartner")).toString() == kAccessUID)
            records.insert(entry.value(QStringLiteral("tablename")).toString() + QLatin1Char('|')
                           + entry.value(QStringLiteral("uid")).toString());
    }
    return records;
}

QStringList drainedCopyProblems(const QString &path)
{
    // The push empties the queue of the copy, so the file at path keeps its own; the folder goes
    // with the copy on return.
    QTemporaryDir folder;
    const QString copy = folder.path() + QStringLiteral("/drained.tdb");
    if (!folder.isValid() || !QFile::copy(path, copy))
        return {QStringLiteral("the file could not be copied to be pushed")};
    QStringList problems;
    {
        // The block ends the life of db before removeDatabase(), which warns of a connection still
        // in use otherwise.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("DRAIN"));
        db.setDatabaseName(copy);
        if (!db.open())
            problems << QStringLiteral("the copy does not open");
        else if (drain(db, problems)) {
            QStringList differences = storeDifferences(db);
            // The log is read in no set order; sorted, the same differences give the same message.
            // The count is of all of them, the examples stop at five.
            differences.sort();
            if (!differences.isEmpty())
                problems << QStringLiteral("the stand-in's store differs from the file (%1 records): %2")
                                .arg(differences.size())
                                .arg(differences.mid(0, kExamples).join(QStringLiteral(", ")));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("DRAIN"));
    return problems;
}

}
