// One step of a cloud account's device, as a process of its own, for the
// sharing tests:
//
//   sharinginstance --file DB --server HOST:PORT --token TOKEN --device UID
//                   --step push|list|accept|pull [--uid MEMBER] [--dbname DB]
//
// push sends the push queue; list prints the invitation list reply; accept
// answers an invitation and waits for the service's answer; pull applies
// what the change list names. Exit 0 when the step ended, 3 when it did
// not within the wait, 2 on bad arguments.

#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "platform/secretstore.h"
#include "sync/kdprivatecloudsynccontroller.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>

#include <functional>

namespace {

const int kWaitMs = 10000;

bool waitFor(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(kWaitMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void signIn(const QString &server, const QString &token, const QString &device)
{
    SecretStore::instance()->write(QStringLiteral("prefPrivateCloudToken"), token);
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    settings.setValue(QStringLiteral("prefPrivateCloudServer"), server);
    settings.setValue(QStringLiteral("prefPrivateCloudAccessUID"), device);
    settings.setValue(QStringLiteral("prefPrivateCloudUseSSL"), 0);
}

bool runStep(KDPrivateCloudSyncController &cloud, const QString &step, const QString &uid, const QString &dbName)
{
    bool answered = false;
    if (step == QLatin1String("push")) {
        cloud.dispatchProcessNextPushRequest();
        return waitFor([&] { return !cloud.isPushOngoing() && cloud.syncBacklogCount() == 0; });
    }
    if (step == QLatin1String("list")) {
        QObject::connect(&cloud, &KDPrivateCloudSyncController::invitationListUpdated, [&](const QByteArray &body) {
            QTextStream(stdout) << QString::fromUtf8(body) << Qt::endl;
            answered = true;
        });
        cloud.checkForInvitations();
        return waitFor([&] { return answered; });
    }
    if (step == QLatin1String("accept")) {
        QObject::connect(&cloud, &KDPrivateCloudSyncController::invitationListChanged, [&] { answered = true; });
        cloud.acceptInvitation(uid, dbName);
        return waitFor([&] { return answered; });
    }
    cloud.processCloudUpdateList();
    return waitFor([&] {
        return !cloud.isUpdateOngoing() && !cloud.isPullOngoing() && cloud.pullQueueCount() == 0
               && cloud.pendingPullCount() == 0;
    });
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    for (const char *name : {"file", "server", "token", "device", "step", "uid", "dbname"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    const QStringList steps{QStringLiteral("push"), QStringLiteral("list"), QStringLiteral("accept"),
                            QStringLiteral("pull")};
    if (!parser.parse(app.arguments()) || !steps.contains(parser.value(QStringLiteral("step"))))
        return 2;
    const QString file = parser.value(QStringLiteral("file"));
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), KDDBHelper::masterConnectionName());
    db.setDatabaseName(file);
    if (!db.open())
        return 2;
    if (!db.tables().contains(QStringLiteral("aiitems")) && !DBHandler().createSQLiteTablesOnConnection(db))
        return 2;
    signIn(parser.value(QStringLiteral("server")), parser.value(QStringLiteral("token")),
           parser.value(QStringLiteral("device")));
    KDPrivateCloudSyncController cloud;
    cloud.setDatabase(db);
    CloudPace pace;
    pace.stepMs = 0;
    cloud.setPace(pace);
    cloud.reloadSyncConnection();
    return runStep(cloud, parser.value(QStringLiteral("step")), parser.value(QStringLiteral("uid")),
                   parser.value(QStringLiteral("dbname")))
               ? 0
               : 3;
}
