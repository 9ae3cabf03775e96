// The cloud login handler as the cloud panels use it, against the cloud
// stand-in over TLS: signing in (every kind of reply, the merge question's
// three answers), signing up and out, the task-by-mail address, the pages
// of the sharing panel, and the requests as the service receives them,
// with no password or token left in the settings or the trace.

#include "data/db/dbhandler.h"
#include "data/db/sqltransaction.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/listmodelrequest.h"
#include "platform/scripteddialogservice.h"
#include "platform/secretstore.h"
#include "sync/aicloudlogininspectorhandler.h"
#include "sync/cloudaccount.h"
#include "tests/support/freshuser.h"
#include "tests/support/tracecapture.h"
#include "tests/sync/cloudfixture.h"

#include <QDirIterator>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

using H = AICloudLoginInspectorHandler;
using CloudTest::appSettings;
using CloudTest::waitFor;

const QString kEmail = QStringLiteral("me@example.org");
// Every byte the query could take for something else.
const QString kPassword = QString::fromUtf8("p+ss &=#%\xc3\xbc");
// Letters, digits and "-", ".", "_", "~" stay as they are under percent-encoding, so this token
// reads the same in a raw query as in memory. A search for it needs one spelling, while the
// password needs two.
const QString kUserToken = QStringLiteral("tok-me.1_~");
// Seeded by logInReplies before each log-in. A refused log-in still holds it afterwards; an
// accepted one has dropped it and turned LastSyncID from 41 to 0.
const QString kLastSync = QStringLiteral("2024-03-01 09:00:00 +0000");

// The order of the keys is the order of the entries in storedAccount(). The expected lists are
// compared element by element, so a key moved here has to move in them as well.
const QStringList &accountKeys()
{
    static const QStringList keys{"prefPrivateCloudEmail",      "prefPrivateCloudServer",
                                  "prefPrivateCloudUseSSL",     "prefPrivateCloudLastSync",
                                  "prefPrivateCloudLastSyncID", "prefPrivateCloudAccessUID",
                                  "prefPrivateCloudTaskByMailAddress"};
    return keys;
}

// The account as the settings and the secret store hold it: "key=value",
// the server as "S", an access uid of the log-in's form as "uid".
QStringList storedAccount(const QString &server)
{
    QStringList stored;
    // Read anew at every call, so the list shows what is stored at that moment and not what the
    // handler keeps in memory.
    const QSettings settings = appSettings();
    for (const QString &key : accountKeys()) {
        // An absent key gives no entry, while a key stored with an empty value would give
        // "Email=". The tests can thus tell a removed key from an emptied one.
        if (!settings.contains(key))
            continue;
        QString value = settings.value(key).toString();
        if (key == QLatin1String("prefPrivateCloudServer") && value == server)
            value = QStringLiteral("S");
        // The access uid carries a time stamp and so differs from run to run. Only its form is
        // checked: a value without this middle part stays as it is and shows up in the failed
        // comparison.
        if (key == QLatin1String("prefPrivateCloudAccessUID") && value.contains(QLatin1String(" +0000/DESKTOP/")))
            value = QStringLiteral("uid");
        stored << key.mid(int(qstrlen("prefPrivateCloud"))) + QLatin1Char('=') + value;
    }
    // The token is read from the secret store and comes last in the list. Only a null string
    // counts as no token; an empty one would be listed as "Token=".
    const QString token = SecretStore::instance()->read(QStringLiteral("prefPrivateCloudToken"));
    if (!token.isNull())
        stored << QStringLiteral("Token=") + token;
    return stored;
}

// Every signal of the handler, in order, with its arguments.
struct SignalLog : QStringList
{
    // The handler is also the context object of each connection, so the connections end with it.
    // The lambdas hold a pointer to this log, which therefore has to be there for as long as the
    // handler may still emit.
    void watch(H *h)
    {
        auto note = [this](const QString &entry) { append(entry); };
        QObject::connect(h, &H::baseTokenChanged, h, [=] { note("baseTokenChanged"); });
        QObject::connect(h, &H::baseEmailChanged, h, [=] { note("baseEmailChanged"); });
        QObject::connect(h, &H::baseLoginMessageChanged, h, [=] { note("baseLoginMessageChanged"); });
        QObject::connect(h, &H::taskByMailAddressChanged, h, [=] { note("taskByMailAddressChanged"); });
        QObject::connect(h, &H::invitationModelChanged, h, [=] { note("invitationModelChanged"); });
        QObject::connect(h, &H::activityModelChanged, h, [=] { note("activityModelChanged"); });
        QObject::connect(h, &H::pickerShowPage, h, [=](const QString &page) { note("pickerShowPage " + page); });
        QObject::connect(h, &H::pickerResetLogin, h, [=] { note("pickerResetLogin"); });
        // The address may be empty, and then two spaces follow each other: after a plain log-out
        // the entry is "pickerResetLoginWithEmail", two spaces, "false". Expected lists build the
        // text the same way.
        QObject::connect(h, &H::pickerResetLoginWithEmail, h, [=](const QString &email, bool activate) {
            note(QStringLiteral("pickerResetLoginWithEmail %1 %2").arg(email, activate ? "true" : "false"));
        });
        QObject::connect(h, &H::resetAllTablesRequested, h, [=] { note("resetAllTablesRequested"); });
        // The number tells the occasions apart: "reload 1" follows a log-in with Merge, "reload 0"
        // one with Replace and "reload -1" a log-out.
        QObject::connect(h, &H::reloadPrivateSyncConnectionRequested, h,
                         [=](int mergeType) { note(QStringLiteral("reload %1").arg(mergeType)); });
        QObject::connect(h, &H::showPrivateSyncSettingsRequested, h, [=] { note("showPrivateSyncSettingsRequested"); });
        QObject::connect(h, &H::sharePickerShowPage, h, [=](const QString &page) { note("sharePickerShowPage " + page); });
        QObject::connect(h, &H::memberModelChanged, h, [=] { note("memberModelChanged"); });
    }
};

// The logged requests of one script.
QList<QJsonObject> requestsTo(const QJsonArray &log, const QString &path)
{
    // The path has to match whole, with its leading slash and folder, such as
    // "/nimba4/loginuser.php"; the file name alone finds nothing. The requests keep the order of
    // the log.
    QList<QJsonObject> requests;
    for (const QJsonValue &entry : log) {
        if (entry.toObject().value(QStringLiteral("path")).toString() == path)
            requests << entry.toObject();
    }
    return requests;
}

// Splits the raw query first and decodes afterwards, so an encoded "&" or "=" stays inside its
// value: PASSWORD=p%2Bss%20%26 gives "p+ss &". A literal "+" stays a plus sign, and a key that is
// not in the query gives an empty string.
QString queryItem(const QJsonObject &logged, const QString &key)
{
    return QUrlQuery(logged.value(QStringLiteral("query")).toString()).queryItemValue(key, QUrl::FullyDecoded);
}

// The text goes into the statement as it is, so a caller may add a condition to the table name, as
// in "aiprojects where uid = 'PS'".
int rowCount(QSqlDatabase db, const QString &table)
{
    return TestDatabase::scalar(db, QStringLiteral("select count(*) from %1").arg(table)).toInt();
}

// The real controller, noting what the data layer hands it: one
// "changetype|table|uid" per call, "open|" first when a transaction was
// still open on its connection.
struct WatchedCloud : KDPrivateCloudSyncController
{
    // The call is noted before it is passed on, so the entry shows the transaction as it was at
    // the hand-over. Passing it on keeps the controller working as it does without the watching.
    void changesQueued(const QString &changetype, const QString &table, const QStringList &uids) override
    {
        // Reads the member connection, which Account sets right after creating the controller.
        // Without that name the look-up would concern some other connection, and an open
        // transaction could go unnoticed.
        const QString open = SqlTransaction::isOpenOn(connection) ? QStringLiteral("open|") : QString();
        queued << open + changetype + QLatin1Char('|') + table + QLatin1Char('|') + uids.join(QLatin1Char(','));
        KDPrivateCloudSyncController::changesQueued(changetype, table, uids);
    }
    QString connection;
    QStringList queued;
};

// The change-log ("log") and queue ("queue") rows of one member, in order.
QStringList memberWrites(QSqlDatabase db, const QString &uid)
{
    // Each table is read in the order of its own ids, and the change log comes first. An insert
    // followed by an update therefore reads "log INSERT", "log UPDATE", "queue INSERT", "queue
    // UPDATE"; the order between the two tables is not shown.
    QStringList rows;
    QSqlQuery log = TestDatabase::run(
        db, QStringLiteral("select changetype from aisynclog where tablename = 'aisyncmembers' and uid = ? order by id"),
        {uid});
    while (log.next())
        rows << QStringLiteral("log ") + log.value(0).toString();
    QSqlQuery queue = TestDatabase::run(
        db, QStringLiteral("select action from aisyncdispatch where tablename = 'aisyncmembers' and uid = ? order by id"),
        {uid});
    while (queue.next())
        rows << QStringLiteral("queue ") + queue.value(0).toString();
    return rows;
}

// A user's program: the handler over a task model that knows the cloud
// engine, the account service played by the stand-in, and the main
// window's answers to the handler's requests.
struct Account
{
    explicit Account(const QString &engine = TestDatabase::sqlite(), const CloudStandIn::Options &options = {})
        : standIn(options)
    {
        CloudTest::forgetAccount();
        appSettings().setValue(QStringLiteral("services/cloud"), QStringLiteral("https://") + standIn.server(true));
        appSettings().sync();
        dialogs = new ScriptedDialogService;
        DialogService::setInstance(dialogs);
        db = CloudTest::openSchema(engine);
        // The token given here is the one a right log-in hands back, so tests can compare the
        // stored token with kUserToken.
        standIn.control().addUser(kEmail, kPassword, kUserToken);
        cloud.reset(new WatchedCloud);
        // Has to be set before the first write to the database, because changesQueued() uses the
        // name to ask for an open transaction.
        cloud->connection = db.connectionName();
        cloud->setDatabase(db);
        cloud->setPace(CloudTest::quickPace());
        model.reset(ListModelRequest().build(db));
        model->setPrivateCloudSyncController(cloud.get());
        handler.reset(new H);
        handler->setModel(model.get());
        // A first selection, made before the log watches, so its signals are not recorded. Tests
        // that select "P2" or the Inbox afterwards make a real change.
        handler->setCurrentSelection(QStringLiteral("P1"), MemberModel::Project);
        // Connected before the log on purpose of order: Qt calls slots in the order they were
        // connected. What these answers cause, such as the Inbox selection after the emptying, is
        // thus recorded ahead of the "resetAllTablesRequested" that caused it.
        answerAsTheMainWindow();
        emitted.watch(handler.get());
    }

    ~Account()
    {
        // Taken down against the order of construction: the handler was given the model, and the
        // model the controller. Resetting the handler here also ends its signals before the log
        // goes, since the log is declared later and would otherwise be destroyed first.
        handler.reset();
        model.reset();
        cloud.reset();
        DialogService::setInstance(nullptr);
        // Lets go of this handle before the connections are closed; Qt warns about a connection
        // that is removed while a QSqlDatabase still refers to it.
        db = QSqlDatabase();
        TestDatabase::closeAll();
    }

    // What the main window does on the handler's requests.
    void answerAsTheMainWindow()
    {
        // The emptied tables leave the Inbox shown.
        QObject::connect(handler.get(), &H::resetAllTablesRequested, handler.get(), [this] {
            // Takes down the access uid at the moment of the request. After a Replace it has to be
            // empty, which shows that the new one is written only after the tables are emptied.
            accessUIDWhenEmptied = appSettings().value(QStringLiteral("prefPrivateCloudAccessUID")).toString();
            // A failed check leaves only this lambda: the test is marked as failed and the
            // selection below is skipped, but the test function itself goes on.
            QVERIFY(DBHandler().resetAllTables(db));
            handler->setCurrentSelection(QStringLiteral("GLOBAL INBOX"), MemberModel::Project);
        });
        QObject::connect(handler.get(), &H::reloadPrivateSyncConnectionRequested, handler.get(), [this](int mergeType) {
            // The automatic update is stopped before the connection is read again, and the result
            // of that reading chooses the branch. A valid connection with 1 queues the local
            // records for the merge, and with 0 needs no more. An invalid one with -1 clears
            // queue, members and joined projects. A log-out that left a valid connection would
            // clear nothing.
            cloud->disableAutoUpdate();
            const bool valid = cloud->reloadSyncConnection();
            if (valid && mergeType == 1)
                cloud->processCloudMergeList();
            if (!valid && mergeType == -1) {
                cloud->clearSyncBacklog();
                cloud->resetSyncMember();
                cloud->removeSharedProjects();
            }
        });
    }

    QString server() const { return standIn.server(true); }
    QStringList stored() const { return storedAccount(server()); }

    // Signs in with the merge question answered; true once the handler has
    // finished with the reply.
    bool logIn(int answer = DialogService::Confirm, const QString &password = kPassword)
    {
        // The answer is queued whether or not a question will come; rows that expect none pass -1,
        // and the answer stays in the queue. The default, Confirm, is the button "Merge".
        dialogs->messageAnswers.enqueue(answer);
        // Only entries from here on count, so the pickerResetLogin of an earlier log-in cannot end
        // the wait.
        const int before = emitted.size();
        handler->loginButtonPressed(kEmail, password);
        // The signal comes after each kind of reply, a refusal and a cancel included. True
        // therefore means that the log-in has ended, not that it succeeded; callers check the
        // message or the token for that.
        return waitFor([&] { return emitted.mid(before).contains(QStringLiteral("pickerResetLogin")); });
    }

    // Compares with the message shown now, so it returns at once when the same text is left from
    // an earlier step. A test that expects the same message twice has to set another one in
    // between.
    bool waitForMessage(const QString &message)
    {
        return waitFor([&] { return handler->baseLoginMessage() == message; });
    }

    // Declared first, so it is built before the constructor asks for its address and destroyed
    // after all the other members.
    CloudStandIn standIn;
    ScriptedDialogService *dialogs = nullptr;
    QSqlDatabase db;
    std::unique_ptr<WatchedCloud> cloud;
    std::unique_ptr<ActionModel> model;
    std::unique_ptr<H> handler;
    SignalLog emitted;
    // Three states can be told apart: this text when the tables were not emptied, an empty string
    // when they were emptied with no access uid stored, and the uid itself if it was written too
    // early.
    QString accessUIDWhenEmptied = QStringLiteral("not emptied");
};

// One user's program on a machine of its own (own HOME, XDG folders and
// TMPDIR), one step at a time (tools/sharinginstance).
struct Instance
{
    // The name serves as the database connection name in seed() and rows() and as the device name
    // in pull(). It has to differ between instances, as QSqlDatabase replaces an existing
    // connection when one is added under its name.
    explicit Instance(const QString &name)
        : name(name)
    {
    }

    // The database the instance starts with: the program's tables and
    // built-in rows, and tasks of its own.
    void seed(const QStringList &tasks, const QStringList &rows = {}) const
    {
        // SQLite creates a database file but not the folders above it, and a new user has none
        // yet.
        QDir().mkpath(QFileInfo(user.databaseFile()).absolutePath());
        {
            // The inner block ends the life of the handle and its queries before removeDatabase()
            // below, which needs the connection to be out of use. The separate program can then
            // open the same file.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(user.databaseFile());
            QVERIFY(db.open());
            // Tables first, then the built-in rows, then the tasks. Every instance gets its
            // built-in rows from the same call, so a merge meets the same uids on both sides.
            QVERIFY(DBHandler().createSQLiteTablesOnConnection(db));
            QVERIFY(DBHandler().preloadTablesOnConnection(db));
            for (const QString &task : tasks)
                TestDatabase::run(db, QStringLiteral("insert into aiitems (uid, name) values (?, ?)"), {task, task});
            // Run after the tasks and in the given order, so a statement can refer to a task or to
            // a row before it: B's update moves the task 'B1' to the project 'PB' inserted just
            // ahead of it.
            for (const QString &row : rows)
                TestDatabase::run(db, row);
        }
        QSqlDatabase::removeDatabase(name);
    }

    // Runs one step in a process of its own and waits for its end, so steps never overlap. All
    // that carries over from one step to the next is what the instance has stored on its machine
    // and what the service holds.
    bool run(const CloudStandIn &standIn, const QStringList &step) const
    {
        QProcess process;
        QProcessEnvironment env = user.environment("");
        env.remove(QStringLiteral("TOLLIBAR_FIRST_FRAME"));
        CloudStandIn::addTrustTo(env);
        process.setProcessEnvironment(env);
        // Puts the child's error output into the output of the test, where the reason of a failed
        // step can be read.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(TOLLIBAR_SHARINGINSTANCE), QStringList{"--file", user.databaseFile()} + step);
        // A program that cannot be started gives false here too. One that runs past the limit is
        // killed, so it does not go on writing to a database that the test is about to read.
        const bool ended = process.waitForFinished(4 * CloudStandIn::kWaitMs);
        if (!ended)
            process.kill();
        // A crash has to be ruled out by the exit status, because the exit code means something
        // only after a normal end.
        return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    // Unlike pull(), this goes to the TLS address and sends the credentials, so the step goes
    // through the sign-in itself. The answer is the word for the merge question, "merge" or
    // "replace".
    bool logIn(const CloudStandIn &standIn, const QString &answer) const
    {
        return run(standIn, {"--server", standIn.server(true), "--step", "login", "--email", kEmail, "--password",
                             kPassword, "--answer", answer});
    }

    // Gets the token and the device name handed in, so no sign-in and no question take place; it
    // only brings in what other instances have uploaded.
    bool pull(const CloudStandIn &standIn) const
    {
        return run(standIn, {"--server", standIn.server(false), "--token", kUserToken, "--device", name, "--step",
                             "pull"});
    }

    // "table uid" of every row of the merge tables, sorted; a row stored
    // twice shows twice.
    QStringList rows() const
    {
        // Only table and uid are listed, so the comparison sees lost, added and doubled rows but
        // not changed fields. If the database cannot be opened the list is empty and the
        // comparison with the expected rows fails.
        QStringList rows;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(user.databaseFile());
            if (db.open()) {
                for (const QString &table : KDPrivateCloudSyncController::mergeTables()) {
                    QSqlQuery query = TestDatabase::run(db, QStringLiteral("select uid from %1").arg(table));
                    while (query.next())
                        rows << table + QLatin1Char(' ') + query.value(0).toString();
                }
            }
        }
        QSqlDatabase::removeDatabase(name);
        // The tables come in the order of mergeTables() and their rows in no promised order;
        // sorted lists can be compared directly, provided the expected one is sorted too.
        rows.sort();
        return rows;
    }

    QString name;
    FreshUser user;
};

// The same words stand for no reply at all, for a reply of only 8 characters and for a certificate
// that is not trusted. Signing up shows them as well, although they speak of a login request.
QString noReply()
{
    return QStringLiteral("No reply on login request. Check your network connection and Proxy setup.");
}

}

// The tests share one process and with it the settings, the secret store and the dialog service.
// init() forgets the account before each test and each data row, and cleanup() takes the dialog
// service away, also after a test that stopped at a failed check. Most of the tests run on an
// Account; those with a bare handler open and close the database themselves.
class TestCloudLoginInspectorHandler : public QObject
{
    Q_OBJECT

private slots:
    void init() { CloudTest::forgetAccount(); }
    void cleanup() { DialogService::setInstance(nullptr); }

    // The token comes from the secret store only; one left in the settings
    // file moves there once.
    void accountFromSettingsAndSecretStore()
    {
        QSqlDatabase db = CloudTest::openSchema(TestDatabase::sqlite());
        {
        // The block destroys the handlers before the database is closed at the end of the test.
        AICloudLoginInspectorHandler signedOut;
        QCOMPARE(signedOut.baseEmail(), QString());
        QCOMPARE(signedOut.baseToken(), QString());
        // Written after the first handler has read the account, so that one stays signed out. The
        // second handler finds the token on its construction and takes it out of the settings
        // file.
        appSettings().setValue(QStringLiteral("prefPrivateCloudToken"), QStringLiteral("from-the-file"));
        AICloudLoginInspectorHandler older;
        QCOMPARE(older.baseToken(), QStringLiteral("from-the-file"));
        QVERIFY(!appSettings().contains(QStringLiteral("prefPrivateCloudToken")));

        // Both values are written behind the handler's back; it shows them only once
        // reloadAccount() has read them.
        appSettings().setValue(QStringLiteral("prefPrivateCloudEmail"), kEmail);
        SecretStore::instance()->write(QStringLiteral("prefPrivateCloudToken"), QStringLiteral("t0k3n"));
        QSignalSpy emails(&signedOut, &AICloudLoginInspectorHandler::baseEmailChanged);
        QSignalSpy tokens(&signedOut, &AICloudLoginInspectorHandler::baseTokenChanged);
        signedOut.reloadAccount();
        QCOMPARE(signedOut.property("baseEmail").toString(), kEmail);
        QCOMPARE(signedOut.property("baseToken").toString(), QStringLiteral("t0k3n"));
        QCOMPARE(emails.count(), 1);
        QCOMPARE(tokens.count(), 1);
        signedOut.reloadAccount();
        // Still one signal of each kind, 1 + 1 = 2: a reload that finds nothing new is silent. The
        // setters differ, as they notify even for the same value.
        QCOMPARE(emails.count() + tokens.count(), 2);
        }
        db = QSqlDatabase();
        TestDatabase::closeAll();
    }

    // Every set notifies, the same value again included; an empty text
    // removes the key, and a token that could not travel is not stored.
    void settersStoreAndNotifyEveryTime()
    {
        QSqlDatabase db = CloudTest::openSchema(TestDatabase::sqlite());
        {
        AICloudLoginInspectorHandler handler;
        SignalLog emitted;
        emitted.watch(&handler);
        // Set twice with the same text, and two signals are expected below. A panel relies on this
        // to show a message again when a second attempt ends like the first.
        handler.setProperty("baseLoginMessage", QStringLiteral("Address retrieved."));
        handler.setProperty("baseLoginMessage", QStringLiteral("Address retrieved."));
        handler.setProperty("baseEmail", kEmail);
        handler.setProperty("taskByMailAddress", QStringLiteral("me.tasks@mail.example"));
        handler.setProperty("baseToken", kUserToken);
        QCOMPARE(storedAccount(QString()), (QStringList{"Email=" + kEmail, "TaskByMailAddress=me.tasks@mail.example",
                                                        "Token=" + kUserToken}));
        // The "&" and "=" would split a query into further items. The setter refuses the text, and
        // the valid token stored before is gone as well, so the handler ends with no token and
        // still sends baseTokenChanged.
        handler.setProperty("baseToken", QStringLiteral("a&TOKEN=b"));
        handler.setProperty("baseEmail", QString());
        handler.setProperty("taskByMailAddress", QString());
        QCOMPARE(storedAccount(QString()), QStringList());
        QCOMPARE(handler.baseToken(), QString());
        // Eight calls, eight signals, in the order of the calls; storedAccount() above follows the
        // order of its keys instead.
        QCOMPARE(emitted, (QStringList{"baseLoginMessageChanged", "baseLoginMessageChanged", "baseEmailChanged",
                                       "taskByMailAddressChanged", "baseTokenChanged", "baseTokenChanged",
                                       "baseEmailChanged", "taskByMailAddressChanged"}));
        }
        db = QSqlDatabase();
        TestDatabase::closeAll();
    }

    // The properties, emitted and operations in the order the documents
    // and the scene controller know them.
    void membersInTheirOrder()
    {
        // The offsets skip what QObject itself declares, such as objectName, so only the handler's
        // own members are compared.
        const QMetaObject &meta = AICloudLoginInspectorHandler::staticMetaObject;
        QStringList properties;
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
            properties << QString::fromLatin1(meta.property(i).name());
        QCOMPARE(properties, (QStringList{"baseToken", "baseEmail", "baseLoginMessage", "taskByMailAddress",
                                          "invitationModel", "activityModel", "memberModel",
                                          "baseLoginMessageIsNotice"}));
        QStringList methods;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            methods << QString::fromLatin1(meta.method(i).name());
        // moc lists the signals first and the other methods after them, each group in the order of
        // declaration. A member added in the middle moves all that follow, and a default argument
        // adds an entry of its own for the shorter call.
        QCOMPARE(methods,
                 (QStringList{"baseTokenChanged", "baseEmailChanged", "baseLoginMessageChanged",
                              "taskByMailAddressChanged", "invitationModelChanged", "activityModelChanged",
                              "pickerShowPage", "pickerResetLogin", "pickerResetLoginWithEmail",
                              "resetAllTablesRequested", "reloadPrivateSyncConnectionRequested",
                              "showPrivateSyncSettingsRequested", "sharePickerShowPage", "memberModelChanged",
                              "loginButtonPressed", "replyPrivateLoginRequestFinished", "signupButtonPressed",
                              "replyPrivateSignUpRequestFinished", "logoutButtonPressed", "_logoutButtonPressed",
                              "optionsButtonPressed", "retrieveTaskByMailAddressButtonPressed",
                              "replyRetrieveTaskByMailAdressRequestFinished", "setInvitationModelNeedsRefresh",
                              "invitationModelLayoutChanged", "acceptInvitation", "declineInvitation",
                              "removeInvitation", "setActivityModelNeedsRefresh", "activityModelLayoutChanged",
                              "setMemberModelNeedsRefreshWithType", "inviteButtonPressed", "removeMember",
                              "isCurrentProjectSharedForMember"}));
    }

    // Each log-in reply: the message, the emitted from the reply on, and
    // the account stored afterwards.
    void logInReplies_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("body");
        // The button to press in the merge question, or -1 when the reply must not lead to the
        // question at all.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("emitted");
        QTest::addColumn<QStringList>("stored");

        const QString verify = QStringLiteral("Please verify your login credentials.");
        const QString failed = QStringLiteral("Login failed. Please verify your login credentials.");
        const QString asked = QStringLiteral("Signing in");
        // What an unaccepted log-in leaves behind: address, server and SSL flag are stored with
        // the request, before any reply, while the time and id of the last sync keep the seeded
        // values. There is no token and no access uid.
        const QStringList requested{"Email=" + kEmail, "Server=S", "UseSSL=1", "LastSync=" + kLastSync,
                                    "LastSyncID=41"};
        const QStringList refused{"baseTokenChanged", "pickerResetLogin", "baseLoginMessageChanged"};
        // An accepted log-in starts the sync from the beginning: LastSync is gone, LastSyncID is
        // 0, and a new access uid and the token are there.
        const QStringList accepted{"Email=" + kEmail, "Server=S", "UseSSL=1", "LastSyncID=0", "AccessUID=uid",
                                   "Token=" + kUserToken};
        // The sharing panel's page comes once the engine has read the new
        // account.
        const QStringList merged{"baseTokenChanged", "pickerResetLogin", "reload 1", "sharePickerShowPage MEMBERS",
                                 "memberModelChanged"};

        // With 8 characters or fewer the reply counts as none. The message then comes before the
        // token and picker signals, whereas a refusal sends it last.
        QTest::newRow("8 characters") << "short" << QByteArray() << -1 << noReply()
                                      << QStringList{"baseLoginMessageChanged", "baseTokenChanged", "pickerResetLogin"}
                                      << requested;
        QTest::newRow("no reply") << "noreply" << QByteArray() << -1 << noReply()
                                  << QStringList{"baseLoginMessageChanged", "baseTokenChanged", "pickerResetLogin"}
                                  << requested;
        // The body has exactly 9 characters, one more than the longest that counts as no reply. It
        // is read, has no token, and is refused with the other message.
        QTest::newRow("9 characters") << "body" << QByteArray("{\"a\":123}") << -1 << verify << refused << requested;
        QTest::newRow("empty token") << "body" << QByteArray("{\"token\":\"\"}") << -1 << verify << refused
                                     << requested;
        // An error in the reply changes the message to the "Login failed." form, but the service's
        // own text, here "Wrong.", is not shown.
        QTest::newRow("empty token, error") << "body" << QByteArray("{\"token\":\"\",\"error\":\"Wrong.\"}") << -1
                                            << failed << refused << requested;
        // The word stands where a token would be. It is refused in spite of "success":true and is
        // not stored as a token.
        QTest::newRow("deactivated") << "body" << QByteArray("{\"success\":true,\"token\":\"deactivated\"}") << -1
                                     << verify << refused << requested;
        QTest::newRow("deactivated, error")
            << "body" << QByteArray("{\"token\":\"deactivated\",\"error\":\"Account closed.\"}") << -1 << failed
            << refused << requested;
        QTest::newRow("not JSON") << "notjson" << QByteArray() << -1 << verify << refused << requested;
        QTest::newRow("token splits the query") << "hostiletoken" << QByteArray() << -1 << failed << refused
                                                << requested;
        // The JSON text holds a backslash and an "n"; parsing turns them into a real line feed
        // inside the token, which is then refused like the one that splits the query.
        QTest::newRow("token with a line feed") << "body" << QByteArray("{\"token\":\"tok\\nme\"}") << -1 << failed
                                                << refused << requested;
        // 4 KiB are 4096 characters, so 4097 is the shortest length over the limit.
        QTest::newRow("token over 4 KiB") << "body" << "{\"token\":\"" + QByteArray(4097, 't') + "\"}" << -1
                                          << failed << refused << requested;
        // The token decides, not the success flag: with a usable token the question is asked and
        // the log-in goes through as in the row "merge".
        QTest::newRow("success false, token") << "body"
                                              << "{\"success\":false,\"token\":\"" + kUserToken.toLatin1() + "\"}"
                                              << int(DialogService::Confirm) << asked << merged << accepted;
        QTest::newRow("merge") << QString() << QByteArray() << int(DialogService::Confirm) << asked << merged
                               << accepted;
        QTest::newRow("replace") << QString() << QByteArray() << int(DialogService::Info) << asked
                                 // The Inbox shown after the emptying is
                                 // logged before the request itself.
                                 << QStringList{"baseTokenChanged",
                                                "sharePickerShowPage NOT-LOGGED-IN",
                                                "memberModelChanged",
                                                "resetAllTablesRequested",
                                                "pickerResetLogin",
                                                "reload 0",
                                                "sharePickerShowPage MEMBERS",
                                                "memberModelChanged"}
                                 << accepted;
        // The token was good, but after a cancel the account looks as it does after a refusal,
        // with no token stored. The message "Signing in" is cleared, where the other two answers
        // leave it.
        QTest::newRow("cancel") << QString() << QByteArray() << int(DialogService::Cancel) << QString()
                                << QStringList{"baseTokenChanged", "baseLoginMessageChanged", "pickerResetLogin"}
                                << requested;
    }

    void logInReplies()
    {
        QFETCH(QString, fault);
        QFETCH(QByteArray, body);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(QStringList, emitted);
        QFETCH(QStringList, stored);
        Account a;
        // Seeded after the Account is built, because its constructor forgets all account settings.
        // Together the two values show whether the sync position was kept or started anew.
        appSettings().setValue(QStringLiteral("prefPrivateCloudLastSync"), kLastSync);
        appSettings().setValue(QStringLiteral("prefPrivateCloudLastSyncID"), 41);
        appSettings().sync();
        TestDatabase::run(a.db, QStringLiteral("insert into aiitems (uid, name) values ('T1', 'Call')"));
        if (!fault.isEmpty())
            QVERIFY(a.standIn.control().addFault(QStringLiteral("loginuser.php"), fault, -1, 0, body));
        // A known text to begin with: rows that expect "Signing in" show that the reply left the
        // message alone. Its own signal is cleared from the log right after.
        a.handler->setBaseLoginMessage(QStringLiteral("Signing in"));
        a.emitted.clear();

        QVERIFY(a.logIn(answer));

        QCOMPARE(a.handler->baseLoginMessage(), message);
        // The first entry belongs to the request, which stores the address before the reply
        // arrives; the rows list only what follows, and the first one is checked on the next line.
        QCOMPARE(a.emitted.mid(1), emitted);
        QCOMPARE(a.emitted.first(), QStringLiteral("baseEmailChanged"));
        QCOMPARE(a.stored(), stored);
        // A row with -1 must show no question and hide no picker; every other row exactly one of
        // each.
        QCOMPARE(a.dialogs->shownMessages.size(), answer < 0 ? 0 : 1);
        QCOMPARE(a.dialogs->pickersHidden, answer < 0 ? 0 : 1);
        if (answer >= 0) {
            const MessageDialogRequest question = a.dialogs->shownMessages.first();
            QCOMPARE(question.windowTitle, QStringLiteral("Cloud Login Successful"));
            QCOMPARE(question.text, QStringLiteral("Cloud Login Successful"));
            QCOMPARE(question.informativeText, QStringLiteral("What do you want to do with your local data?"));
            QCOMPARE(question.confirmButton, QStringLiteral("Merge"));
            QCOMPARE(question.cancelButton, QStringLiteral("Cancel"));
            QCOMPARE(question.infoButton, QStringLiteral("Replace"));
        }
        // Replace empties the tables before the new access uid is written;
        // Merge queues what the tables hold.
        const bool replaced = answer == DialogService::Info;
        // The one task of this test stays after Merge, after Cancel and after a refusal; only
        // Replace removes it, 1 row against 0.
        QCOMPARE(a.accessUIDWhenEmptied, replaced ? QString() : QStringLiteral("not emptied"));
        QCOMPARE(rowCount(a.db, QStringLiteral("aiitems")), replaced ? 0 : 1);
        const bool merged = emitted.contains(QStringLiteral("reload 1"));
        QCOMPARE(a.cloud->requestedOperations().contains(QStringLiteral("processCloudMergeList")), merged);
        // The member list exists just when the sharing panel shows its member page, so a refused
        // or cancelled log-in leaves it null.
        QCOMPARE(a.handler->memberModel() != nullptr, emitted.contains(QStringLiteral("sharePickerShowPage MEMBERS")));
    }

    // The credentials as the service receives them: always over https, each
    // item whole, and afterwards nowhere in the settings or the trace.
    void requestsTravelOverHttpsWithTheirItemsIntact()
    {
        Account a;
        appSettings().setValue(QStringLiteral("prefPrivateCloudServer"), a.server());
        // An SSL flag of 0 left in the settings must not take the log-in, the address request or
        // the sign-up off https; the scheme of each logged request is checked below.
        appSettings().setValue(QStringLiteral("prefPrivateCloudUseSSL"), 0);
        appSettings().sync();
        TraceCapture trace;
        QVERIFY(a.logIn());
        QCOMPARE(a.handler->baseToken(), kUserToken);
        // Each request is waited for by its message before the next one starts, so the messages
        // cannot be mistaken for one another and the token is there when it is needed.
        a.handler->retrieveTaskByMailAddressButtonPressed(kEmail, a.handler->baseToken());
        QVERIFY(a.waitForMessage(QStringLiteral("Address retrieved.")));
        a.handler->signupButtonPressed(QStringLiteral("new@example.org"), kPassword);
        QVERIFY(a.waitForMessage(QStringLiteral("Signup successful. Please log in.")));
        // Called with the token in place, so whatever these refreshes trace is covered by the
        // search for secrets below.
        a.handler->setInvitationModelNeedsRefresh();
        a.handler->setActivityModelNeedsRefresh();

        const QJsonArray log = a.standIn.control().log();
        const QList<QJsonObject> logIns = requestsTo(log, QStringLiteral("/nimba4/loginuser.php"));
        const QList<QJsonObject> signUps = requestsTo(log, QStringLiteral("/nimba4/createuser.php"));
        const QList<QJsonObject> addresses = requestsTo(log, QStringLiteral("/manage/getTaskByMailAddress.php"));
        QCOMPARE(logIns.size(), 1);
        QCOMPARE(signUps.size(), 1);
        QCOMPARE(addresses.size(), 1);
        for (const QJsonObject &request : logIns + signUps + addresses) {
            QCOMPARE(request.value(QStringLiteral("scheme")).toString(), QStringLiteral("https"));
            QCOMPARE(request.value(QStringLiteral("method")).toString(), QStringLiteral("GET"));
            QCOMPARE(request.value(QStringLiteral("body")).toString(), QString());
        }
        const QString raw = logIns.first().value(QStringLiteral("query")).toString();
        // Each character that could end or change the item is escaped: "+" as %2B, the space as
        // %20, "&" as %26, "=" as %3D, "#" as %23, "%" as %25, and the last letter as its two
        // UTF-8 bytes. An unescaped "&" would cut the password off after "p+ss ".
        QCOMPARE(raw, QStringLiteral("EMAIL=me%40example.org&PASSWORD=p%2Bss%20%26%3D%23%25%C3%BC"));
        QCOMPARE(queryItem(signUps.first(), QStringLiteral("PASSWORD")), kPassword);
        QCOMPARE(queryItem(addresses.first(), QStringLiteral("TOKEN")), kUserToken);
        QCOMPARE(a.handler->taskByMailAddress(), QStringLiteral("me.tasks@mail.example"));

        // The password is searched for as typed and in its percent-encoded form, since a traced
        // URL would hold the second. The token has no character that encoding changes.
        const QStringList secrets{kPassword, QString::fromLatin1(QUrl::toPercentEncoding(kPassword)), kUserToken};
        const QString traced = TraceCapture::messages().join(QLatin1Char('\n'));
        // Without these two checks an empty trace would pass the search for secrets just as well.
        // The check that some settings text was read does the same for the files.
        QVERIFY(traced.contains(QLatin1String("loginuser.php")));
        QVERIFY(traced.contains(QLatin1String("createuser.php")));
        QDirIterator files(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), QDir::Files,
                           QDirIterator::Subdirectories);
        QStringList contents;
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            contents << QString::fromUtf8(file.readAll());
        }
        QVERIFY(!contents.isEmpty());
        for (const QString &secret : secrets) {
            QVERIFY2(!traced.contains(secret), qPrintable(secret));
            for (const QString &content : qAsConst(contents))
                QVERIFY2(!content.contains(secret), qPrintable(secret));
        }
    }

    // A certificate nothing trusts ends the log-in as no reply, and the
    // credentials never reach the server.
    void untrustedCertificateIsNoReply()
    {
        CloudStandIn::Options untrusted;
        untrusted.untrustedCertificate = true;
        Account a(TestDatabase::sqlite(), untrusted);
        // True only says that the log-in has ended; the next lines show that it ended as no reply.
        QVERIFY(a.logIn());
        QCOMPARE(a.handler->baseLoginMessage(), noReply());
        QCOMPARE(a.handler->baseToken(), QString());
        // The TLS handshake fails before any HTTP request is sent, so the log has no entry and the
        // password has not left the program.
        QVERIFY(requestsTo(a.standIn.control().log(), QStringLiteral("/nimba4/loginuser.php")).isEmpty());
        a.handler->signupButtonPressed(QStringLiteral("new@example.org"), kPassword);
        // The log-in left the same text, so waiting for it at once would succeed without a reply.
        // The reply can only arrive while events are handled, hence the message may still be
        // emptied after the button was pressed.
        a.handler->setBaseLoginMessage(QString());
        QVERIFY(a.waitForMessage(noReply()));
    }

    void signUpReplies_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("emitted");
        QTest::addColumn<QStringList>("stored");

        const QString other = QStringLiteral("new@example.org");
        const QStringList message{"baseLoginMessageChanged"};
        // The new address is stored and given to the log-in page, but there is no token: signing
        // up does not sign in. The failures below store nothing, not even the server.
        QTest::newRow("created") << other << kPassword << QString() << QByteArray()
                                 << "Signup successful. Please log in."
                                 << QStringList{"pickerShowPage LOGIN", "pickerResetLoginWithEmail " + other + " true",
                                                "baseEmailChanged", "baseLoginMessageChanged"}
                                 << QStringList{"Email=" + other, "Server=S", "UseSSL=1"};
        QTest::newRow("exists") << kEmail << kPassword << QString() << QByteArray() << "User already exists."
                                << message << QStringList();
        QTest::newRow("creation failed") << other << QString() << QString() << QByteArray()
                                         << "User creation failed." << message << QStringList();
        // The service's own message is shown after the fixed text. Without one, or with a reply
        // that is not JSON, the message ends after the colon and its space.
        QTest::newRow("other message") << other << kPassword << "body"
                                       << QByteArray("{\"success\":false,\"message\":\"Try later.\"}")
                                       << "Error signing up: Try later." << message << QStringList();
        QTest::newRow("no message") << other << kPassword << "body" << QByteArray("{\"success\":false}")
                                    << "Error signing up: " << message << QStringList();
        QTest::newRow("not JSON") << other << kPassword << "notjson" << QByteArray() << "Error signing up: "
                                  << message << QStringList();
        QTest::newRow("no reply") << other << kPassword << "noreply" << QByteArray() << noReply() << message
                                  << QStringList();
        QTest::newRow("8 characters") << other << kPassword << "short" << QByteArray() << noReply() << message
                                      << QStringList();
    }

    void signUpReplies()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, fault);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(QStringList, emitted);
        QFETCH(QStringList, stored);
        Account a;
        if (!fault.isEmpty())
            QVERIFY(a.standIn.control().addFault(QStringLiteral("createuser.php"), fault, -1, 0, body));
        a.emitted.clear();
        a.handler->signupButtonPressed(email, password);
        // This signal is the last in each row's list, so once it is there the whole sequence has
        // been recorded.
        QVERIFY(waitFor([&] { return a.emitted.contains(QStringLiteral("baseLoginMessageChanged")); }));
        QCOMPARE(a.handler->baseLoginMessage(), message);
        // Only the success is a notice; every other message an alert.
        QCOMPARE(a.handler->baseLoginMessageIsNotice(), QTest::currentDataTag() == QLatin1String("created"));
        QCOMPARE(a.emitted, emitted);
        QCOMPARE(a.stored(), stored);
    }

    // Signing out asks a moment later; a cancel keeps everything, a
    // confirmation forgets the account, and the connection's reload
    // empties the queue, the members and the joined projects.
    void logOut_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("signedUp");
        for (const QString &engine : TestDatabase::engines()) {
            // Holds the bytes that the pointer on the next line refers to, so it has to live until
            // the last addRow() of the round.
            const QByteArray name = engine.toLatin1();
            const char *e = name.constData();
            QTest::addRow("%s cancel", e) << engine << int(DialogService::Cancel) << false;
            QTest::addRow("%s logout", e) << engine << int(DialogService::Confirm) << false;
            QTest::addRow("%s sign-up, logout", e) << engine << int(DialogService::Confirm) << true;
        }
    }

    void logOut()
    {
        QFETCH(QString, engine);
        QFETCH(int, answer);
        QFETCH(bool, signedUp);
        Account a(engine);
        const QString other = QStringLiteral("new@example.org");
        // The address of the sign-up is to come back after the log-out, although the log-in in
        // between used another one.
        if (signedUp) {
            a.handler->signupButtonPressed(other, kPassword);
            QVERIFY(a.waitForMessage(QStringLiteral("Signup successful. Please log in.")));
        }
        QVERIFY(a.logIn());
        a.handler->setTaskByMailAddress(QStringLiteral("me.tasks@mail.example"));
        // The merge after the log-in pushes the local records. Waiting for an idle controller and
        // an empty backlog keeps that work from mixing with the queue row added below.
        QVERIFY(waitFor([&] { return !a.cloud->isPushOngoing() && a.cloud->syncBacklogCount() == 0; }));
        // One row for each thing the log-out has to clear: a joined project, known by 'owner' in
        // informonprogress, a member of an own project, and a queued change.
        TestDatabase::run(a.db, QStringLiteral("insert into aiprojects (uid, name, informonprogress) values "
                                               "('PS', 'Club', 'owner')"));
        TestDatabase::run(a.db, QStringLiteral("insert into aisyncmembers (uid, accessuid, accesstype, email) values "
                                               "('M1', 'P1', 'PROJECT;0', 'friend@example.org')"));
        QVERIFY(KDDBHelper::appendDispatchRow(a.db, QStringLiteral("UPDATE"), QStringLiteral("aiitems"),
                                              QStringLiteral("T9")));
        const QStringList before = a.stored();
        a.emitted.clear();
        // The log-in has already shown its question and hidden a picker; both records are emptied
        // so that only the log-out counts.
        a.dialogs->shownMessages.clear();
        a.dialogs->pickersHidden = 0;
        a.dialogs->messageAnswers.enqueue(answer);

        a.handler->logoutButtonPressed();
        // Nothing may be asked inside the call itself. The question comes from the event loop,
        // which the next line keeps running until it appears.
        QVERIFY(a.dialogs->shownMessages.isEmpty());
        QTRY_COMPARE(a.dialogs->shownMessages.size(), 1);
        const MessageDialogRequest asked = a.dialogs->shownMessages.first();
        QCOMPARE(asked.windowTitle, QStringLiteral("Logout from Cloud"));
        QCOMPARE(asked.confirmButton, QStringLiteral("Logout"));
        QCOMPARE(asked.cancelButton, QStringLiteral("Cancel"));
        QCOMPARE(asked.infoButton, QString());

        if (answer == DialogService::Cancel) {
            QCOMPARE(a.emitted, QStringList());
            QCOMPARE(a.stored(), before);
            QVERIFY(a.handler->memberModel());
            return;
        }
        const QString kept = signedUp ? other : QString();
        // The clearing in answerAsTheMainWindow() needs an invalid connection, so the account has
        // to be unusable by the time "reload -1" is sent, even though baseTokenChanged follows it.
        QCOMPARE(a.emitted, (QStringList{"reload -1", "baseTokenChanged", "baseEmailChanged",
                                         "taskByMailAddressChanged", "pickerResetLoginWithEmail " + kept + " false",
                                         "sharePickerShowPage NOT-LOGGED-IN", "memberModelChanged"}));
        // Server, SSL flag, sync id and access uid outlast the log-out; token and task-by-mail
        // address go. The address of the log-in goes too, unless an earlier sign-up left one to
        // return to.
        QStringList stored{"Server=S", "UseSSL=1", "LastSyncID=0", "AccessUID=uid"};
        if (signedUp)
            stored.prepend("Email=" + other);
        QCOMPARE(a.stored(), stored);
        QCOMPARE(a.handler->baseEmail(), kept);
        QCOMPARE(a.handler->baseToken(), QString());
        QCOMPARE(a.handler->taskByMailAddress(), QString());
        QCOMPARE(a.handler->memberModel(), nullptr);
        QCOMPARE(a.dialogs->pickersHidden, 1);
        QCOMPARE(rowCount(a.db, QStringLiteral("aisyncdispatch")), 0);
        QCOMPARE(rowCount(a.db, QStringLiteral("aisyncmembers")), 0);
        QCOMPARE(rowCount(a.db, QStringLiteral("aiprojects where uid = 'PS'")), 0);
    }

    void taskByMailAddress_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("address");
        QTest::newRow("retrieved") << kUserToken << QString() << "Address retrieved." << "me.tasks@mail.example";
        // A token the service does not know changes the message only; the address retrieved
        // earlier stays in the handler and in the settings.
        QTest::newRow("refused") << "tok-other" << QString() << "Error retrieving Task-by-Mail Address."
                                 << "old@mail.example";
        QTest::newRow("8 characters") << kUserToken << "short" << "Asking" << "old@mail.example";
    }

    void taskByMailAddress()
    {
        QFETCH(QString, token);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QFETCH(QString, address);
        Account a;
        a.handler->setTaskByMailAddress(QStringLiteral("old@mail.example"));
        a.handler->setBaseLoginMessage(QStringLiteral("Asking"));
        if (!fault.isEmpty())
            QVERIFY(a.standIn.control().addFault(QStringLiteral("manage/getTaskByMailAddress.php"), fault));
        a.emitted.clear();
        a.handler->retrieveTaskByMailAddressButtonPressed(kEmail, token);
        QVERIFY(waitFor([&] {
            return requestsTo(a.standIn.control().log(), QStringLiteral("/manage/getTaskByMailAddress.php")).size() == 1;
        }));
        // A reply that is too short is dropped without a signal, so there is nothing to wait for.
        // The fixed pause gives a wrong signal the time to show up before the checks.
        if (fault.isEmpty())
            QVERIFY(waitFor([&] { return a.emitted.contains(QStringLiteral("baseLoginMessageChanged")); }));
        else
            QTest::qWait(50);
        QCOMPARE(a.handler->baseLoginMessage(), message);
        QCOMPARE(a.handler->taskByMailAddress(), address);
        QCOMPARE(appSettings().value(QStringLiteral("prefPrivateCloudTaskByMailAddress")).toString(), address);
        QCOMPARE(a.emitted.isEmpty(), !fault.isEmpty());
    }

    // The sharing panel's page for each selection, and the member list
    // with it; the same selection again changes nothing.
    void sharingPages_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("page");
        for (const QString &engine : TestDatabase::engines()) {
            const QByteArray name = engine.toLatin1();
            const char *e = name.constData();
            QTest::addRow("%s signed out", e) << engine << false << "P2" << 0 << "NOT-LOGGED-IN";
            QTest::addRow("%s review list", e) << engine << true << "INTERNAL REVIEW TODAY" << 0 << "NON-SHAREABLE";
            QTest::addRow("%s completed", e) << engine << true << "GLOBAL COMPLETED" << 0 << "NON-SHAREABLE";
            QTest::addRow("%s type 1", e) << engine << true << "P2" << 1 << "NON-SHAREABLE";
            // 'PS' has 'owner' in informonprogress, the mark of a project joined from someone
            // else, and cannot be shared further. 'P2' with the same type can.
            QTest::addRow("%s joined project", e) << engine << true << "PS" << 0 << "NON-SHAREABLE";
            QTest::addRow("%s inbox", e) << engine << true << "GLOBAL INBOX" << 0 << "MEMBERS";
            QTest::addRow("%s project", e) << engine << true << "P2" << 0 << "MEMBERS";
        }
    }

    void sharingPages()
    {
        QFETCH(QString, engine);
        QFETCH(bool, signedIn);
        QFETCH(QString, uid);
        QFETCH(int, type);
        QFETCH(QString, page);
        Account a(engine);
        TestDatabase::run(a.db, QStringLiteral("insert into aiprojects (uid, name, informonprogress) values "
                                               "('PS', 'Club', 'owner')"));
        TestDatabase::run(a.db, QStringLiteral("insert into aisyncmembers (uid, accessuid, accesstype, email, "
                                               "deleted_flag) values ('M1', 'P2', 'PROJECT;0', 'Friend@example.org', 0)"));
        // Signs in without the handler, so no merge question and no log-in signals come in
        // between; the handler meets the account at the next selection.
        if (signedIn)
            a.standIn.signIn(true, kUserToken);
        a.emitted.clear();

        a.handler->setCurrentSelection(uid, MemberModel::MemberOptions(type));
        QCOMPARE(a.emitted, (QStringList{"sharePickerShowPage " + page, "memberModelChanged"}));
        QCOMPARE(a.handler->memberModel() != nullptr, page == QLatin1String("MEMBERS"));
        QCOMPARE(a.handler->currentUID(), uid);
        // The log stays at two entries, so choosing the same uid and type again neither shows the
        // page anew nor rebuilds the member list.
        a.handler->setCurrentSelection(uid, MemberModel::MemberOptions(type));
        QCOMPARE(a.emitted.size(), 2);
        if (page != QLatin1String("MEMBERS"))
            return;
        QCOMPARE(a.handler->memberModel()->rowCount(), uid == QLatin1String("P2") ? 1 : 0);
        QCOMPARE(a.handler->isCurrentProjectSharedForMember(QStringLiteral("friend@EXAMPLE.org")),
                 uid == QLatin1String("P2"));
    }

    // An invitation goes to the selected project and shows at once; with
    // no project selected nothing is invited. Each write is the member row
    // with its change-log and queue rows, handed to sync once it is
    // committed; a removed address can be invited again.
    void invitingAndRemovingMembers_data()
    {
        QTest::addColumn<QString>("engine");
        for (const QString &engine : TestDatabase::engines())
            QTest::newRow(engine.toLatin1().constData()) << engine;
    }

    void invitingAndRemovingMembers()
    {
        QFETCH(QString, engine);
        Account a(engine);
        a.standIn.signIn(true, kUserToken);
        a.handler->setCurrentSelection(QString(), MemberModel::Project);
        a.emitted.clear();
        // With an empty selection there is no project to attach the member to; no row is written,
        // no signal sent and nothing handed to sync.
        a.handler->inviteButtonPressed(QStringLiteral("Friend"), QStringLiteral("friend@example.org"), 2);
        QCOMPARE(a.emitted, QStringList());
        QCOMPARE(rowCount(a.db, QStringLiteral("aisyncmembers")), 0);
        QCOMPARE(a.cloud->queued, QStringList());

        a.handler->setCurrentSelection(QStringLiteral("P2"), MemberModel::Project);
        // The last argument ends up in the access type, so 1 is stored as "PROJECT;1".
        a.handler->inviteButtonPressed(QStringLiteral("Friend"), QStringLiteral("friend@example.org"), 1);
        QCOMPARE(a.handler->memberModel()->rowCount(), 1);
        QVERIFY(a.handler->isCurrentProjectSharedForMember(QStringLiteral("Friend@example.org")));
        QCOMPARE(rowCount(a.db, QStringLiteral("aisyncmembers where accessuid = 'P2'")), 1);
        QCOMPARE(rowCount(a.db, QStringLiteral("aisynclog where tablename = 'aisyncmembers'")), 1);
        const QString member = a.handler->memberModel()->index(0, MemberModel::UIDColumn).data(Qt::EditRole).toString();
        QVERIFY(!member.isEmpty());
        QCOMPARE(TestDatabase::scalar(a.db, QStringLiteral("select accesstype || '/' || status || '/' || name || '/' "
                                                           "|| email from aisyncmembers where uid = ?"),
                                      {member})
                     .toString(),
                 QStringLiteral("PROJECT;1/UNVERIFIED/Friend/friend@example.org"));
        QCOMPARE(memberWrites(a.db, member), (QStringList{"log INSERT", "queue INSERT"}));
        // No "open|" in front: the row, its log entry and its queue entry are committed before the
        // controller hears of them. Told earlier, it could look for a queue row that is not yet
        // visible or is rolled back.
        QCOMPARE(a.cloud->queued, QStringList{"INSERT|aisyncmembers|" + member});

        // The row is kept and only marked with deleted_flag 1. The removal thus travels to the
        // service as an UPDATE of a row that still exists.
        a.handler->removeMember(member);
        QVERIFY(!a.handler->isCurrentProjectSharedForMember(QStringLiteral("friend@example.org")));
        QCOMPARE(a.handler->memberModel()->rowCount(), 0);
        QCOMPARE(TestDatabase::scalar(a.db, QStringLiteral("select deleted_flag from aisyncmembers where uid = ?"),
                                      {member})
                     .toInt(),
                 1);
        QCOMPARE(memberWrites(a.db, member),
                 (QStringList{"log INSERT", "log UPDATE", "queue INSERT", "queue UPDATE"}));
        QCOMPARE(a.cloud->queued, (QStringList{"INSERT|aisyncmembers|" + member, "UPDATE|aisyncmembers|" + member}));
        // One page signal for each of the three steps since the log was cleared: the selection of
        // 'P2', the invitation and the removal.
        QCOMPARE(a.emitted.count(QStringLiteral("sharePickerShowPage MEMBERS")), 3);

        a.handler->inviteButtonPressed(QStringLiteral("Friend"), QStringLiteral("friend@example.org"), 0);
        QCOMPARE(a.handler->memberModel()->rowCount(), 1);
        QVERIFY(a.handler->isCurrentProjectSharedForMember(QStringLiteral("friend@example.org")));
        // coalesce() counts a row whose flag is null as not deleted. Exactly one live member may
        // be left, whatever the earlier removal left in the table.
        QCOMPARE(rowCount(a.db, QStringLiteral("aisyncmembers where accessuid = 'P2' and coalesce(deleted_flag, 0) = 0")), 1);
        QCOMPARE(a.cloud->queued.size(), 3);
    }

    // The activity list exists from the start and is read again at each
    // refresh; the invitation list exists only with a connection.
    void activityAndInvitationLists()
    {
        Account a;
        ActivityModel *activity = a.handler->activityModel();
        QVERIFY(activity);
        a.handler->setInvitationModelNeedsRefresh();
        QCOMPARE(a.handler->invitationModel(), nullptr);
        // With no invitation list there is nothing to accept; the call only has to return without
        // a crash.
        a.handler->acceptInvitation(QStringLiteral("M1"), QStringLiteral("userdb9"));

        TestDatabase::run(a.db, QStringLiteral("insert into aiitems (uid, name) values ('T1', 'Call')"));
        TestDatabase::run(a.db, QStringLiteral("insert into aisynclog (uid, changetype, tablename, dts) values "
                                               "('T1', 'INSERT', 'aiitems', '2024-03-01 09:00:00 +0000')"));
        a.handler->setActivityModelNeedsRefresh();
        // The list is read again in place. The object stays the same, so a view that holds the
        // pointer need not be given a new one.
        QCOMPARE(a.handler->activityModel(), activity);
        QCOMPARE(activity->rowCount(), 1);
        QVERIFY(a.emitted.contains(QStringLiteral("activityModelChanged")));

        a.standIn.signIn(true, kUserToken);
        a.handler->setInvitationModelNeedsRefresh();
        QVERIFY(a.handler->invitationModel());
        QVERIFY(waitFor([&] { return a.emitted.contains(QStringLiteral("invitationModelChanged")); }));
        // One request in all: the refresh before the sign-in sent none.
        QVERIFY(requestsTo(a.standIn.control().log(), QStringLiteral("/nimba4/invitationlist.php")).size() == 1);
    }

    // Two programs sign in to one account with Merge and end with the union
    // of their records, none lost and none twice (their built-in lists
    // share uids); a third that signs in with Replace ends with the same.
    void instancesConvergeOnOneAccount()
    {
        CloudStandIn standIn;
        QVERIFY(standIn.control().addUser(kEmail, kPassword, kUserToken));
        Instance a(QStringLiteral("instance A"));
        Instance b(QStringLiteral("instance B"));
        Instance c(QStringLiteral("instance C"));
        a.seed({"A1", "A2"}, {"insert into aicontexts (uid, subject) values ('CA', 'Home')",
                              "insert into aiitemcontext (uid, itemuid, contextuid) values ('LA', 'A1', 'CA')"});
        b.seed({"B1"}, {"insert into aiprojects (uid, name) values ('PB', 'Garden')",
                        "update aiitems set aiprojects_uid = 'PB' where uid = 'B1'"});
        c.seed({"C1"});
        // Read before C has run, so the list holds the built-in rows and C's own task. The pattern
        // keeps each entry that does not begin with "aiitems C1", which leaves the built-in rows
        // alone.
        const QStringList builtIn = c.rows().filter(QRegularExpression(QStringLiteral("^(?!aiitems C1)")));
        QVERIFY(builtIn.contains(QStringLiteral("aiprojects GLOBAL INBOX")));

        QVERIFY(a.logIn(standIn, QStringLiteral("merge")));
        QVERIFY(b.logIn(standIn, QStringLiteral("merge")));
        // A signed in while the account was empty and cannot know B's records yet; B received A's
        // during its own merge. Without this pull A would lack "aiitems B1" and "aiprojects PB".
        QVERIFY(a.pull(standIn));
        // Every built-in row is expected once, although both programs brought it along; one stored
        // twice would appear twice in rows() and fail the comparison.
        QStringList expected = builtIn + QStringList{"aicontexts CA", "aiitemcontext LA", "aiitems A1", "aiitems A2",
                                                     "aiitems B1", "aiprojects PB"};
        expected.sort();
        QCOMPARE(a.rows(), expected);
        QCOMPARE(b.rows(), expected);

        QVERIFY(c.logIn(standIn, QStringLiteral("replace")));
        // C's own task "C1" is not in the expected list: Replace drops the local records and takes
        // over those of the account.
        QCOMPARE(c.rows(), expected);
    }

    void optionsAskForTheSyncSettings()
    {
        QSqlDatabase db = CloudTest::openSchema(TestDatabase::sqlite());
        {
        AICloudLoginInspectorHandler handler;
        QSignalSpy options(&handler, &AICloudLoginInspectorHandler::showPrivateSyncSettingsRequested);
        handler.optionsButtonPressed();
        QCOMPARE(options.count(), 1);
        }
        db = QSqlDatabase();
        TestDatabase::closeAll();
    }

    void secretsStayOutOfTheTrace()
    {
        Account a;
        TraceCapture trace;
        // The three calls follow each other without waiting. The password is not the one
        // registered, so no log-in succeeds and no token is stored for the refreshes below.
        a.handler->loginButtonPressed(kEmail, QStringLiteral("pw-login-5"));
        a.handler->signupButtonPressed(kEmail, QStringLiteral("pw-signup-6"));
        a.handler->retrieveTaskByMailAddressButtonPressed(kEmail, QStringLiteral("tok-7"));
        a.handler->setInvitationModelNeedsRefresh();
        a.handler->setActivityModelNeedsRefresh();
        // Log-in, sign-up and address request make three; the invitation refresh adds none, as
        // there is no account.
        QVERIFY(waitFor([&] { return a.standIn.control().log().size() == 3; }));
        // A request is in the log as soon as the service has it. The pause lets the replies arrive
        // too, so what their handling traces is searched as well.
        QTest::qWait(50);
        const QString all = TraceCapture::messages().join(QLatin1Char('\n'));
        // Shows that the capture works and covers the button calls; the search for the secrets
        // would prove nothing on an empty trace.
        QVERIFY(all.contains(QLatin1String("loginButtonPressed")));
        for (const char *secret : {"pw-login-5", "pw-signup-6", "tok-7"})
            QVERIFY2(!all.contains(QLatin1String(secret)), secret);
    }
};

// Runs on a QCoreApplication, so the tests need no display. Code that they reach must do without
// windows and other GUI classes that need a QGuiApplication.
QTEST_GUILESS_MAIN(TestCloudLoginInspectorHandler)
#include "tst_cloudlogininspectorhandler.moc"
