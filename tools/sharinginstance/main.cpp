// One step of a cloud account's device, as a process of its own, for the
// sharing tests:
//
//   sharinginstance --file DB --server HOST:PORT --token TOKEN --device UID
//                   --step push|list|accept|pull [--uid MEMBER] [--dbname DB]
//   sharinginstance --file DB --server HOST:PORT --step login --email E
//                   --password P --answer merge|replace
//
// push sends the push queue; list prints the invitation list reply; accept
// answers an invitation and waits for the service's answer; pull applies
// what the change list names. login signs in through the login handler
// over https (the server is the https one) with the merge question
// answered, does what the main window does on the handler's requests,
// sends the queue and then pulls. Exit 0 when the step ended, 3 when it
// did not within the wait, 2 on bad arguments.

#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/listmodelrequest.h"
#include "platform/extracertificates.h"
#include "platform/scripteddialogservice.h"
#include "platform/secretstore.h"
#include "sync/aicloudlogininspectorhandler.h"
#include "sync/kdprivatecloudsynccontroller.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>

#include <functional>
#include <memory>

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

bool pull(KDPrivateCloudSyncController &cloud)
{
    cloud.processCloudUpdateList();
    return waitFor([&] {
        return !cloud.isUpdateOngoing() && !cloud.isPullOngoing() && cloud.pullQueueCount() == 0
               && cloud.pendingPullCount() == 0;
    });
}

// The main window's part: Replace empties the tables at once; a reload
// with a connection merges (1) or only reads (0).
bool logIn(QSqlDatabase db, KDPrivateCloudSyncController &cloud, const QCommandLineParser &parser)
{
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    settings.setValue(QStringLiteral("services/cloud"), QStringLiteral("https://") + parser.value(QStringLiteral("server")));
    settings.sync();
    auto *dialogs = new ScriptedDialogService;
    dialogs->messageAnswers.enqueue(parser.value(QStringLiteral("answer")) == QLatin1String("replace")
                                        ? DialogService::Info
                                        : DialogService::Confirm);
    DialogService::setInstance(dialogs);
    std::unique_ptr<ActionModel> model(ListModelRequest().build(db));
    model->setPrivateCloudSyncController(&cloud);
    AICloudLoginInspectorHandler handler;
    handler.setModel(model.get());
    int reloaded = -2;
    QObject::connect(&handler, &AICloudLoginInspectorHandler::resetAllTablesRequested,
                     [&] { DBHandler().resetAllTables(db); });
    QObject::connect(&handler, &AICloudLoginInspectorHandler::reloadPrivateSyncConnectionRequested,
                     [&](int mergeType) {
                         if (cloud.reloadSyncConnection() && mergeType == 1)
                             cloud.processCloudMergeList();
                         reloaded = mergeType;
                     });
    handler.loginButtonPressed(parser.value(QStringLiteral("email")), parser.value(QStringLiteral("password")));
    if (!waitFor([&] { return reloaded != -2; }) || reloaded < 0)
        return false;
    // The merge holds the update flag until its pushes are through; a pull
    // asked for before would not run.
    cloud.dispatchProcessNextPushRequest();
    if (!waitFor([&] { return !cloud.isPushOngoing() && !cloud.isUpdateOngoing() && cloud.syncBacklogCount() == 0; }))
        return false;
    return pull(cloud);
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
    return pull(cloud);
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    for (const char *name : {"file", "server", "token", "device", "step", "uid", "dbname", "email", "password", "answer"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    const QStringList steps{QStringLiteral("push"), QStringLiteral("list"), QStringLiteral("accept"),
                            QStringLiteral("pull"), QStringLiteral("login")};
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
    KDPrivateCloudSyncController cloud;
    cloud.setDatabase(db);
    CloudPace pace;
    pace.stepMs = 0;
    cloud.setPace(pace);
    if (parser.value(QStringLiteral("step")) == QLatin1String("login")) {
        ExtraCertificates::addFromEnvironment();
        return logIn(db, cloud, parser) ? 0 : 3;
    }
    signIn(parser.value(QStringLiteral("server")), parser.value(QStringLiteral("token")),
           parser.value(QStringLiteral("device")));
    cloud.reloadSyncConnection();
    return runStep(cloud, parser.value(QStringLiteral("step")), parser.value(QStringLiteral("uid")),
                   parser.value(QStringLiteral("dbname")))
               ? 0
               : 3;
}
