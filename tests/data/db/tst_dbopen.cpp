// Opening the MASTER connection: first start, reopening, new server
// databases, and every way a database can be refused (unknown engine, a
// file that is no database, a configured file that went missing, a failed
// upgrade, a wrong server password) with the dialog that follows.

#include "data/db/dbhandler.h"
#include "data/db/preferencesdbhandlerlocal.h"
#include "data/db/sqldialect.h"
#include "platform/localfilesystem.h"
#include "platform/dialogservice.h"
#include "platform/scripteddialogservice.h"
#include "platform/secretstore.h"
#include "tests/support/filerights.h"
#include "tests/support/privatepgserver.h"
#include "tests/support/testcertificates.h"
#include "tests/support/testdatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The connection name under which createAndOpenMasterDBConnection() leaves its database.
const QString kMaster = QStringLiteral("MASTER");
// One key for both places: the secret store, where the password belongs, and the settings, where
// it must not be found after an open.
const QString kPasswordKey = QStringLiteral("prefDBLoginPassword");

QSettings appSettings()
{
    // QSettings cannot be copied; returning the temporary works because C++17 builds it directly
    // in the caller. Objects for the same organisation and application share their values within
    // the process, so what one writes the next one reads.
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

QString settingsFileText()
{
    // Reads the raw file and not the QSettings values, to prove what is on the disk. A file that
    // cannot be opened gives an empty text.
    QFile file(appSettings().fileName());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString defaultDatabaseFile()
{
    return QDir::homePath() + QStringLiteral("/Documents/TollibarMe/tollibarme.tdb");
}

QSqlDatabase master()
{
    // The false keeps Qt from opening a closed connection by itself, so isOpen() tells what
    // DBHandler left. When the connection does not exist the result is invalid and counts as not
    // open.
    return QSqlDatabase::database(kMaster, false);
}

QStringList column(QSqlDatabase db, const QString &sql)
{
    QStringList values;
    QSqlQuery query(db);
    // A failure comes back as a row with the driver's text. It cannot pass for an empty result,
    // and the failed comparison prints the reason.
    if (!query.exec(sql))
        return {QStringLiteral("error: ") + query.lastError().text()};
    while (query.next())
        values << query.value(0).toString();
    return values;
}

QStringList builtInRows(QSqlDatabase db)
{
    // The three ids are those of the built-in projects. Sorting by id puts them in the order of
    // kAllBuiltInRows.
    return column(db, QStringLiteral("SELECT uid FROM aiprojects WHERE id IN (-1, 65534, 65535) ORDER BY id"));
}

// "TYPE table uid" of every change-log row, and "ACTION table uid" of
// every push-queue row, in id order.
QStringList changeRows(QSqlDatabase db)
{
    // changeRows() and queueRows() give the same text form, so one expected list can be compared
    // with both tables.
    return column(db, QStringLiteral("SELECT changetype || ' ' || tablename || ' ' || uid FROM aisynclog ORDER BY id"));
}

QStringList queueRows(QSqlDatabase db)
{
    return column(db, QStringLiteral("SELECT action || ' ' || tablename || ' ' || uid FROM aisyncdispatch ORDER BY id"));
}

QString schemaVersion(QSqlDatabase db)
{
    // No row gives an empty string and two rows would give "7,7", so comparing with "7" also
    // proves that there is exactly one.
    return column(db, QStringLiteral("SELECT value FROM aiconfig WHERE ckey = 'database.tables.version'"))
        .join(QLatin1Char(','));
}

const QStringList kAllBuiltInRows = {QStringLiteral("GLOBAL INBOX"), QStringLiteral("GLOBAL COMPLETED"),
                                     QStringLiteral("GLOBAL DELETED")};

// A file that cannot be read gives no bytes, which differs from any content the tests write.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure, so a full disk is not mistaken for a result of the test.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void pointSettingsAtFile(const QString &path)
{
    QSettings settings = appSettings();
    // 0 stands for a database file and 1 for a server; the tests use 2 as a value that names no
    // engine.
    settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
    settings.setValue(QStringLiteral("prefDBDatabaseName"), path);
}

// The details say where the database is (a server without its password)
// and, below, what the driver or the check said: error is a part of that.
void verifyNotAccessibleDialog(const MessageDialogRequest &request, const QString &place, const QString &error)
{
    QCOMPARE(request.windowTitle, QStringLiteral("Database Not Accessible"));
    QCOMPARE(request.text, QStringLiteral("Database Not Accessible"));
    QCOMPARE(request.informativeText,
             QStringLiteral("Your previously selected database file cannot be accessed. Please select the file "
                            "location (if you moved the file) or create a new database file.\nIf you get this "
                            "message after upgrading make sure you installed the correct edition."));
    // With a place, the first line of the details is the place and the rest the reason, as in
    // "Database file: /tmp/notes.tdb" followed by "The file is not a database." Without one, the
    // whole text is the reason.
    const QString reason = place.isEmpty() ? request.detailedText : request.detailedText.section(QLatin1Char('\n'), 1);
    if (!place.isEmpty())
        QCOMPARE(request.detailedText.section(QLatin1Char('\n'), 0, 0), place);
    // The error must not be empty, because every text contains the empty string and the check
    // would then prove nothing.
    QVERIFY2(!error.isEmpty() && reason.contains(error), qPrintable(request.detailedText));
    QCOMPARE(request.infoButton, QStringLiteral("Create..."));
    QCOMPARE(request.cancelButton, QStringLiteral("Quit"));
    QCOMPARE(request.confirmButton, QStringLiteral("Select..."));
    // A file dialog offers no Retry; that button belongs to servers.
    QVERIFY(request.retryButton.isEmpty());
}

// A server's dialog names the server, database and user and what the
// server said in its text, and offers to try again beside the file choices.
// A refused login says so and asks for the password.
void verifyServerDialog(const MessageDialogRequest &request, const QString &place, const QString &answer,
                        bool loginRefused = false)
{
    QCOMPARE(request.windowTitle, QStringLiteral("Database Not Accessible"));
    const QString lead = loginRefused ? QStringLiteral("The server refused the user or the password.\n")
                                      : QStringLiteral("The database on the server cannot be opened.\n");
    // The text is checked from its very start: the lead line, the place on a line of its own, then
    // the answer. This fixes the order as well as the words.
    QVERIFY2(request.informativeText.startsWith(lead + place + QStringLiteral("\nThe server's answer: ")),
             qPrintable(request.informativeText));
    // Only a part of the answer is compared, as the driver wraps the server's words in text of its
    // own.
    QVERIFY2(request.informativeText.contains(answer), qPrintable(request.informativeText));
    const QString advice = loginRefused ? QStringLiteral("Give the password and Retry")
                                        : QStringLiteral("Retry once the server runs");
    QVERIFY(request.informativeText.endsWith(
        advice + QStringLiteral(", or select or create a database file; the server settings are kept.")));
    // The pointer to the password field doubles as the sign that the dialog asks for a password.
    // It is compared with null and not read through, since what it points to belongs to the dialog
    // call that has ended.
    QCOMPARE(request.password != nullptr, loginRefused);
    // The place is repeated as the first line of the details, as in the dialog for files.
    QCOMPARE(request.detailedText.section(QLatin1Char('\n'), 0, 0), place);
    QCOMPARE(request.retryButton, QStringLiteral("Retry"));
    QCOMPARE(request.infoButton, QStringLiteral("Create..."));
    QCOMPARE(request.cancelButton, QStringLiteral("Quit"));
    QCOMPARE(request.confirmButton, QStringLiteral("Select..."));
}

// Settings that point at a database on the server; its password in the
// secret store.
void pointSettingsAtServer(const PrivatePgServer &server, const QString &database)
{
    // Takes host, port and user from the server object, so the server need not run while the
    // settings are written.
    QSettings settings = appSettings();
    settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 1);
    settings.setValue(QStringLiteral("prefDBServerAddress"), QStringLiteral("%1:%2").arg(server.host()).arg(server.port()));
    settings.setValue(QStringLiteral("prefDBDatabaseName"), database);
    settings.setValue(QStringLiteral("prefDBLoginUser"), server.user());
    // Tests that want another password have to write it after this call, which would otherwise
    // overwrite it.
    SecretStore::instance()->write(kPasswordKey, server.password());
}

// The database "tasks" of the user "planner" on the server at address.
void pointSettingsAtPlannersTasks(const QString &address)
{
    // The address is stored as given, even one that is not valid, and no password is written:
    // init() has removed the last one.
    QSettings settings = appSettings();
    settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 1);
    settings.setValue(QStringLiteral("prefDBServerAddress"), address);
    settings.setValue(QStringLiteral("prefDBDatabaseName"), QStringLiteral("tasks"));
    settings.setValue(QStringLiteral("prefDBLoginUser"), QStringLiteral("planner"));
}

QString serverPlace(const PrivatePgServer &server, const QString &database)
{
    // Must match the wording of the dialog exactly, since verifyServerDialog() compares the whole
    // line.
    return QStringLiteral("Server: %1:%2, database: %3, user: %4")
        .arg(server.host())
        .arg(server.port())
        .arg(database, server.user());
}

// Answers the first dialog with Retry once it started the server.
class ServerStartingDialogs : public ScriptedDialogService
{
public:
    explicit ServerStartingDialogs(PrivatePgServer *server)
        : m_server(server)
    {
    }

    int execMessageDialog(const MessageDialogRequest &request) override
    {
        // Only the first dialog is handled here. A further one goes to the base class and its
        // scripted answers, so a start that did not help cannot cause endless retries here.
        if (!shownMessages.isEmpty())
            return ScriptedDialogService::execMessageDialog(request);
        // The server has to run before Retry is returned, because the next attempt follows the
        // answer. The outcome is kept in a flag: QVERIFY returns without a value and cannot be
        // used in a function that returns int.
        started = m_server->start();
        // The base class is not called for this dialog, so it has to be recorded here for the
        // checks on shownMessages.
        shownMessages << request;
        return Retry;
    }

    bool started = false;

private:
    // Not owned. The server is a local object of the test and must outlive the open.
    PrivatePgServer *m_server;
};

// Types the password into the first dialog's field and answers Retry.
class PasswordGivingDialogs : public ScriptedDialogService
{
public:
    explicit PasswordGivingDialogs(const QString &password)
        : m_password(password)
    {
    }

    int execMessageDialog(const MessageDialogRequest &request) override
    {
        if (!shownMessages.isEmpty())
            return ScriptedDialogService::execMessageDialog(request);
        // Recorded before the password is filled in, as the base class is not called for this
        // dialog.
        shownMessages << request;
        // A dialog without a password field means that the refusal was not recognised. Cancel then
        // ends the open, and the test fails instead of trying again.
        if (!request.password)
            return Cancel;
        *request.password = m_password;
        // The password was written through the pointer in the request, which works although the
        // request itself is const. Retry then makes DBHandler use it.
        return Retry;
    }

private:
    QString m_password;
};

}

// The tests share the process's settings, secret store, home folder and connection names. init()
// empties the first three and cleanup() drops the connections, so a test may rely on finding
// nothing but what it sets up itself.
class TestDbOpen : public QObject
{
    Q_OBJECT

private:
    // To be called before the open that is tested. The pointer returned is for adding answers
    // beforehand and for reading shownMessages afterwards.
    ScriptedDialogService *installScriptedDialogs()
    {
        auto *service = new ScriptedDialogService;
        DialogService::setInstance(service);
        return service;
    }

    // Opens a refused database with a user who quits, and checks that the
    // dialog was shown, with where and why, and nothing is left open.
    void verifyRefusedWithDialog(const QString &place, const QString &error)
    {
        // No answers are added, so this relies on the scripted service answering as Quit when it
        // has none left.
        ScriptedDialogService *dialogs = installScriptedDialogs();
        QVERIFY(!DBHandler().createAndOpenMasterDBConnection());
        // Exactly one dialog: after Quit the open must give up and not ask again.
        QCOMPARE(dialogs->shownMessages.size(), 1);
        verifyNotAccessibleDialog(dialogs->shownMessages.first(), place, error);
        QVERIFY(!master().isOpen());
    }

    static QString filePlace(const QString &path) { return QStringLiteral("Database file: ") + path; }

private slots:
    void init()
    {
        QSettings settings = appSettings();
        // Empty settings are what a first start finds. sync() writes that to the disk, so a later
        // look at the raw file sees no old keys.
        settings.clear();
        settings.sync();
        SecretStore::instance()->remove(kPasswordKey);
        // Removes the folder along with the database, so that a first start has to make both and
        // the rights of both can be checked.
        QDir(QDir::homePath() + QStringLiteral("/Documents")).removeRecursively();
        // Tests that expect no dialog run without any service of their own.
        DialogService::setInstance(nullptr);
    }

    void cleanup()
    {
        // createAndOpenMasterDBConnection() leaves MASTER behind, and createDatabaseWithPath()
        // leaves SETUP; both names must be free for the next test.
        TestDatabase::dropConnection(kMaster);
        TestDatabase::dropConnection(QStringLiteral("SETUP"));
        TestDatabase::closeAll();
        DialogService::setInstance(nullptr);
    }

    void firstStartCreatesTheDefaultDatabase_data()
    {
        QTest::addColumn<bool>("defaultNamedInSettings");
        QTest::newRow("empty settings") << false;
        // As after the user deleted the default file: it is made again.
        QTest::newRow("settings name the missing default file") << true;
    }
    void firstStartCreatesTheDefaultDatabase()
    {
        QFETCH(bool, defaultNamedInSettings);
        // The default path is the exception: another missing file named in the settings is
        // reported and not made, as missingConfiguredFileIsReportedNotReplaced() checks.
        if (defaultNamedInSettings)
            pointSettingsAtFile(defaultDatabaseFile());

        QVERIFY(DBHandler().createAndOpenMasterDBConnection());

        QSettings settings = appSettings();
        QCOMPARE(settings.value(QStringLiteral("prefDBDatabaseSelection")).toInt(), 0);
        // For a file, both the address and the name hold the path.
        QCOMPARE(settings.value(QStringLiteral("prefDBServerAddress")).toString(), defaultDatabaseFile());
        QCOMPARE(settings.value(QStringLiteral("prefDBDatabaseName")).toString(), defaultDatabaseFile());
        QCOMPARE(settings.value(QStringLiteral("prefDBLoginUser")).toString(), QStringLiteral("sm8"));
        // A file needs no password, so not even an empty entry may appear.
        QVERIFY(!settings.contains(kPasswordKey));
        QVERIFY(!settingsFileText().contains(kPasswordKey));

        QCOMPARE(master().driverName(), QStringLiteral("QSQLITE"));
        QCOMPARE(master().databaseName(), defaultDatabaseFile());
        // The same version is expected after every successful open here, and has to be raised
        // together with the schema.
        QCOMPARE(schemaVersion(master()), QStringLiteral("7"));
        QCOMPARE(builtInRows(master()), kAllBuiltInRows);

        // The user's tasks are for the user alone, whatever the umask.
        QCOMPARE(FileRights::of(QFileInfo(defaultDatabaseFile()).absolutePath()), FileRights::ownerOnlyFolder);
        // These rights are compared exactly; any right for the group or others fails the test.
        QCOMPARE(FileRights::of(defaultDatabaseFile()), FileRights::ownerOnlyFile);

        // The sqlite3 command line program reads the file as an independent judge, so it must be
        // installed. When it cannot be started, waitForFinished() gives false and the error text
        // is shown.
        QProcess sqlite3;
        sqlite3.start(QStringLiteral("sqlite3"), {defaultDatabaseFile(), QStringLiteral("pragma integrity_check")});
        QVERIFY2(sqlite3.waitForFinished(), qPrintable(sqlite3.errorString()));
        QCOMPARE(sqlite3.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(sqlite3.readAllStandardOutput()).trimmed(), QStringLiteral("ok"));
    }

    void newDatabaseGetsTablesAndReopeningChangesNothing_data() { addEngineRows(); }
    void newDatabaseGetsTablesAndReopeningChangesNothing()
    {
        QFETCH(QString, engine);
        // The empty database is made first on a connection of its own; the settings then lead
        // DBHandler to the same one.
        TestDatabase::writeSettingsFor(engine, TestDatabase::openEmpty(engine, QStringLiteral("PREPARE")));

        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        QCOMPARE(master().driverName(), engine == TestDatabase::postgresql() ? QStringLiteral("QPSQL")
                                                                            : QStringLiteral("QSQLITE"));
        QCOMPARE(schemaVersion(master()), QStringLiteral("7"));
        QCOMPARE(builtInRows(master()), kAllBuiltInRows);

        // A row of the user's own, written past the change log, which must survive the second
        // open.
        QSqlQuery(master()).exec(QStringLiteral("INSERT INTO aiprojects (uid, name) VALUES ('P1', 'Mine')"));
        const QStringList projectsBefore = column(master(), QStringLiteral("SELECT uid FROM aiprojects ORDER BY uid"));
        // Without this the second call could find the connection still there; dropping it makes
        // the reopening a real one.
        TestDatabase::dropConnection(kMaster);

        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        QCOMPARE(column(master(), QStringLiteral("SELECT uid FROM aiprojects ORDER BY uid")), projectsBefore);
        QCOMPARE(schemaVersion(master()), QStringLiteral("7"));
        // Neither the first open nor the second logs anything: built-in rows made along with the
        // tables are not changes to send.
        QCOMPARE(changeRows(master()), QStringList());
    }

    // A built-in project that went missing (a peer removed it) is back
    // after the next open, as it was made, with its change-log and
    // push-queue rows; the open after that writes nothing.
    void openRestoresAMissingBuiltInRow_data() { addEngineRows(); }
    void openRestoresAMissingBuiltInRow()
    {
        QFETCH(QString, engine);
        TestDatabase::writeSettingsFor(engine, TestDatabase::openEmpty(engine, QStringLiteral("PREPARE")));
        // The first open makes the tables and the built-in rows, which serve as the model to
        // compare with.
        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        const QString rows = QStringLiteral("SELECT id, uid, name, colorder FROM aiprojects ORDER BY id");
        const QStringList made = column(master(), rows);
        // Plain SQL leaves no change-log row, so the rows found later come from the repair alone.
        QSqlQuery(master()).exec(QStringLiteral("DELETE FROM aiprojects WHERE uid = 'GLOBAL DELETED'"));
        TestDatabase::dropConnection(kMaster);

        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        QCOMPARE(column(master(), rows), made);
        const QStringList restored{QStringLiteral("INSERT aiprojects GLOBAL DELETED")};
        // Exactly one row in each table: only the missing project is written again, not the two
        // that were still there.
        QCOMPARE(changeRows(master()), restored);
        QCOMPARE(queueRows(master()), restored);
        TestDatabase::dropConnection(kMaster);

        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        // The list is the same as before, so the third open added no second INSERT.
        QCOMPARE(changeRows(master()), restored);
    }

    // Loops of parents a database holds (tasks A and B naming each other,
    // T naming itself, projects P1 and P2 naming each other) are cut by the
    // open where the walk from the first row of the loop comes back to it,
    // logged and queued; a task below a loop and one whose parent is
    // missing keep their parent.
    void openCutsStoredParentLoops_data() { addEngineRows(); }
    void openCutsStoredParentLoops()
    {
        QFETCH(QString, engine);
        QSqlDatabase prepare = TestDatabase::openEmpty(engine, QStringLiteral("PREPARE"));
        // The tables are made here and not by an open, because an open would come before the loops
        // are stored. The call serves PostgreSQL as well, despite its name.
        QVERIFY(DBHandler().createSQLiteTablesOnConnection(prepare));
        QVERIFY(DBHandler().preloadTablesOnConnection(prepare));
        // A and B form a pair and T names itself. U hangs below the pair and V names a missing
        // task, and these two must stay as they are.
        TestDatabase::run(prepare, QStringLiteral("insert into aiitems (uid, super_uid) values ('A', 'B'), ('B', 'A'), "
                                                  "('T', 'T'), ('U', 'A'), ('V', 'gone')"));
        TestDatabase::run(prepare, QStringLiteral("insert into aiprojects (uid, super_uid) values ('P1', 'P2'), "
                                                  "('P2', 'P1'), ('P3', 'P1')"));
        TestDatabase::writeSettingsFor(engine, prepare);
        // Closed so that DBHandler alone works on the database from here on.
        prepare.close();

        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        // coalesce() makes NULL visible as "null". A cut task ends up with NULL, while a cut
        // project below ends up with an empty string.
        QCOMPARE(column(master(), QStringLiteral("SELECT uid || ':' || coalesce(super_uid, 'null') FROM aiitems "
                                                 "ORDER BY id")),
                 (QStringList{"A:null", "B:A", "T:null", "U:A", "V:gone"}));
        // The pattern leaves out the built-in projects, whose uids begin with GLOBAL.
        QCOMPARE(column(master(), QStringLiteral("SELECT uid || ':' || coalesce(super_uid, 'null') FROM aiprojects "
                                                 "WHERE uid LIKE 'P%' ORDER BY id")),
                 (QStringList{"P1:", "P2:P1", "P3:P1"}));
        // Tasks are repaired before projects, and within a table the order is that of the ids.
        const QStringList cut{"UPDATE aiitems A", "UPDATE aiitems T", "UPDATE aiprojects P1"};
        QCOMPARE(changeRows(master()), cut);
        QCOMPARE(queueRows(master()), cut);
    }

    // A database whose tables lack the indexes the lists read through (made
    // before they were added) gets them when it is opened: the first list
    // read of a large database does not build them.
    void existingDatabaseGetsTheListIndexesWhenOpened_data() { addEngineRows(); }
    void existingDatabaseGetsTheListIndexesWhenOpened()
    {
        QFETCH(QString, engine);
        QSqlDatabase prepare = TestDatabase::openEmpty(engine, QStringLiteral("PREPARE"));
        QVERIFY(DBHandler().createSQLiteTablesOnConnection(prepare));
        // Makes sure of the starting point: the tables alone come without this index, so finding
        // it later is the work of the open.
        QVERIFY(!SqlDialect::indexesOf(prepare).contains(QStringLiteral("aiitems_open_dates_levels")));
        // One an earlier version made, which the counts read no longer.
        QSqlQuery(prepare).exec(QStringLiteral("create index aiitems_chart_counts on aiitems (completed_dt, id, "
                                               "deleted_flag, task_type, review_dt, end_dt)"));
        TestDatabase::writeSettingsFor(engine, prepare);
        prepare.close();

        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        const QStringList indexes = SqlDialect::indexesOf(master());
        // All four must be there after the open; a failure names the one that is missing.
        for (const QString &name : {QStringLiteral("aiitems_open_dates_levels"), QStringLiteral("aiitems_chart_levels"),
                                    QStringLiteral("aiitems_project_counts"), QStringLiteral("aiitemsorting_item_list")})
            QVERIFY2(indexes.contains(name), qPrintable(name));
        // The open also drops an index that is no longer read and would only slow down writing.
        QVERIFY(!indexes.contains(QStringLiteral("aiitems_chart_counts")));
    }

    // Rights the user gave an existing database and its folder stay.
    void existingDatabaseKeepsItsRights()
    {
        // The first open makes the file and folder with rights for the owner only; these are
        // widened below, as a user might do.
        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        TestDatabase::dropConnection(kMaster);
        const QString folder = QFileInfo(defaultDatabaseFile()).absolutePath();
        // Adds reading for the group and others to the owner's rights, so a reset to owner only
        // would show in the comparison.
        const QFile::Permissions sharedFile = FileRights::ownerOnlyFile | QFile::ReadGroup | QFile::ReadOther;
        const QFile::Permissions sharedFolder = FileRights::ownerOnlyFolder | QFile::ReadGroup | QFile::ExeGroup;
        QVERIFY(QFile::setPermissions(defaultDatabaseFile(), sharedFile));
        QVERIFY(QFile::setPermissions(folder, sharedFolder));

        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        // A write as well as an open, so the rights are checked after the file has really been
        // changed.
        QVERIFY(QSqlQuery(master()).exec(QStringLiteral("INSERT INTO aiprojects (uid, name) VALUES ('P1', 'Mine')")));

        QCOMPARE(FileRights::of(defaultDatabaseFile()), sharedFile);
        QCOMPARE(FileRights::of(folder), sharedFolder);
    }

    void unknownEngineAtStartUpFailsWithoutDialog()
    {
        // 2 names no engine. No dialog service has been installed here, so the open has to return
        // false and cannot wait for an answer.
        appSettings().setValue(QStringLiteral("prefDBDatabaseSelection"), 2);
        QVERIFY(!DBHandler().createAndOpenMasterDBConnection());
        QVERIFY(!master().isOpen());
    }

    void userAnswersNotAccessibleDialog_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("chosenFile"); // "good", "new" or "" (file dialog cancelled)
        QTest::addColumn<bool>("opened");

        // The answers are those of the buttons: 0 is Quit, 1 is Select and 2 is Create.
        QTest::newRow("quit") << QList<int>{0} << QString() << false;
        QTest::newRow("select a good database") << QList<int>{1} << QStringLiteral("good") << true;
        QTest::newRow("create a new database") << QList<int>{2} << QStringLiteral("new") << true;
        // Cancelling the file dialog leads back to the first dialog, so this row needs a second
        // answer and shows two dialogs.
        QTest::newRow("select cancelled, then quit") << QList<int>{1, 0} << QString() << false;
        QTest::newRow("create cancelled, then quit") << QList<int>{2, 0} << QString() << false;
    }
    void userAnswersNotAccessibleDialog()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QString, chosenFile);
        QFETCH(bool, opened);

        QTemporaryDir dir;
        QString path;
        if (chosenFile == QLatin1String("good")) {
            path = dir.filePath(QStringLiteral("good.tdb"));
            // A database to select has to exist with its tables. The call leaves the SETUP
            // connection open on the file, so that is dropped next.
            QVERIFY(PreferencesDBHandlerLocal().createDatabaseWithPath(path));
            TestDatabase::dropConnection(QStringLiteral("SETUP"));
        } else if (chosenFile == QLatin1String("new")) {
            // Only the path is set; the file is for the program to make.
            path = dir.filePath(QStringLiteral("new.tdb"));
        }
        appSettings().setValue(QStringLiteral("prefDBDatabaseSelection"), 2);
        ScriptedDialogService *dialogs = installScriptedDialogs();
        dialogs->messageAnswers << answers;
        // Without an entry here the file dialog counts as cancelled.
        if (!path.isEmpty())
            dialogs->fileAnswers << path;

        QCOMPARE(DBHandler().createAndOpenMasterDBConnection(), opened);

        // Each answer belongs to one dialog shown, so a dialog too many or too few is noticed.
        QCOMPARE(dialogs->shownMessages.size(), answers.size());
        // The settings name no engine, so there is no place to show and the details hold the
        // reason alone.
        for (const MessageDialogRequest &request : dialogs->shownMessages)
            verifyNotAccessibleDialog(request, QString(), QStringLiteral("The settings name no known database engine (2)."));
        QCOMPARE(master().isOpen(), opened);
        if (!opened)
            return;
        QCOMPARE(master().databaseName(), path);
        // The chosen file has to be saved, or the next start would ask again.
        QCOMPARE(appSettings().value(QStringLiteral("prefDBDatabaseName")).toString(), path);
        // The unknown value 2 is replaced by 0, the selection for a file.
        QCOMPARE(appSettings().value(QStringLiteral("prefDBDatabaseSelection")).toInt(), 0);
        QCOMPARE(builtInRows(master()), kAllBuiltInRows);
    }

    void fileThatIsNoDatabaseIsRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        // SQLite's file header is 100 bytes long. The first two contents are shorter than that,
        // the third is long enough to be read as a header but does not begin like one.
        QTest::newRow("text") << QByteArray("Shopping list\nmilk\nbread\n");
        QTest::newRow("one byte") << QByteArray("x");
        QTest::newRow("page of text") << QByteArray(4096, 'a');
    }
    void fileThatIsNoDatabaseIsRefused()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.tdb"));
        QVERIFY(writeFile(path, content));
        pointSettingsAtFile(path);

        verifyRefusedWithDialog(filePlace(path), QStringLiteral("The file is not a database."));
        // Refusing is not enough: the user's file must be unchanged, byte for byte.
        QCOMPARE(fileBytes(path), content);
    }

    void missingConfiguredFileIsReportedNotReplaced()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("moved.tdb"));
        pointSettingsAtFile(path);

        verifyRefusedWithDialog(filePlace(path), QStringLiteral("The file does not exist."));
        // The program must not quietly start with an empty default database, which would look like
        // lost data to the user.
        QVERIFY(!QFileInfo::exists(defaultDatabaseFile()));
        // SQLite creates a missing file when it opens one, so the check has to come before the
        // open.
        QVERIFY(!QFileInfo::exists(path));
        // The path stays in the settings, so the database is found again once its file or disk is
        // back.
        QCOMPARE(appSettings().value(QStringLiteral("prefDBDatabaseName")).toString(), path);
    }

    void databaseThatCannotBeUpgradedIsRefused()
    {
        // A task table and nothing else: every upgrade step has tables to
        // alter that are not there.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.tdb"));
        {
            // The inner block ends the life of db before removeDatabase() is called; Qt warns
            // about a connection that is still in use when it is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("BROKEN"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE aiitems (id integer primary key)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("BROKEN"));
        pointSettingsAtFile(path);

        // The file is a real database and opens without error, so this refusal comes from the
        // upgrade and not from the driver.
        verifyRefusedWithDialog(filePlace(path), QStringLiteral("The database could not be brought to the current version."));
    }

    void passwordLeftInSettingsMovesToSecretStore_data() { addEngineRows(); }
    void passwordLeftInSettingsMovesToSecretStore()
    {
        QFETCH(QString, engine);
        const QSqlDatabase server = TestDatabase::openEmpty(engine, QStringLiteral("PREPARE"));
        TestDatabase::writeSettingsFor(engine, server);
        // As an older version left it: the password in the settings file.
        const QString password = engine == TestDatabase::postgresql() ? server.password()
                                                                      : QStringLiteral("legacy-secret");
        // Cleared so that the password read back after the open can only have come from the
        // settings.
        SecretStore::instance()->remove(kPasswordKey);
        appSettings().setValue(kPasswordKey, password);

        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        QCOMPARE(SecretStore::instance()->read(kPasswordKey), password);
        QVERIFY(!appSettings().contains(kPasswordKey));
        // The raw file is searched too, for the key and for the password itself, since a value
        // removed in memory might still be on the disk.
        QVERIFY(!settingsFileText().contains(kPasswordKey));
        QVERIFY(!settingsFileText().contains(password));
    }

    // Local disks are read through a mapping; network and user-space file
    // systems are not.
    void fileSystemKinds_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("local");
        // "fuseblk" is the type of block devices mounted through FUSE, such as NTFS disks, and so
        // counts as local, unlike plain "fuse".
        for (const char *type : {"ext4", "xfs", "btrfs", "tmpfs", "overlay", "fuseblk", "zfs"})
            QTest::newRow(type) << QByteArray(type) << true;
        // The empty type stands for a file system that could not be told, which is treated as not
        // local.
        for (const char *type : {"nfs", "nfs4", "cifs", "smb3", "9p", "ceph", "fuse.sshfs", "fuse.gvfsd-fuse", "fuse", ""})
            QTest::newRow(type) << QByteArray(type) << false;
    }
    void fileSystemKinds()
    {
        QFETCH(QByteArray, type);
        QFETCH(bool, local);
        QCOMPARE(LocalFileSystem::isLocalType(type), local);
    }

    // A heavy user's file is not kept resident in whole by the mapping.
    void mappingIsBoundedWhateverTheFileSize()
    {
        // 16 MiB, or 16,777,216 bytes.
        const qint64 bound = 16 * 1024 * 1024;
        QTemporaryDir dir;
        const QString small = dir.filePath(QStringLiteral("small.tdb"));
        QVERIFY(writeFile(small, QByteArray(1024 * 1024, 'x')));
        // A file of 1 MiB gets the full bound as well: the value does not follow the size, so it
        // still fits when the file grows.
        QCOMPARE(SqlDialect::mappedReadBytes(small), bound);
        const QString huge = dir.filePath(QStringLiteral("huge.tdb"));
        QFile sparse(huge);
        // Resizing writes no data, so where sparse files are supported this takes hardly any disk
        // space. The qint64 is needed because 3 GiB is 3,221,225,472, more than an int can hold.
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(3) * 1024 * 1024 * 1024));
        sparse.close();
        QCOMPARE(SqlDialect::mappedReadBytes(huge), bound);
        // With no file on a disk there is nothing to map, so the answer is 0 for a missing file, a
        // database in memory and an empty name.
        QCOMPARE(SqlDialect::mappedReadBytes(dir.filePath(QStringLiteral("missing.tdb"))), 0);
        QCOMPARE(SqlDialect::mappedReadBytes(QStringLiteral(":memory:")), 0);
        QCOMPARE(SqlDialect::mappedReadBytes(QString()), 0);
    }

    // What one connection commits, the next read of another sees, also once
    // the file has grown past the size it had when it was mapped.
    void mappedReadsSeeWritesOfEveryConnection_data() { addEngineRows(); }
    void mappedReadsSeeWritesOfEveryConnection()
    {
        QFETCH(QString, engine);
        TestDatabase::writeSettingsFor(engine, TestDatabase::openEmpty(engine, QStringLiteral("PREPARE")));
        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        if (engine == TestDatabase::sqlite()) {
            QCOMPARE(column(master(), QStringLiteral("PRAGMA mmap_size")).value(0).toLongLong(), 16 * 1024 * 1024);
            // A negative cache_size is given in KiB and not in pages, so this is 8 MiB whatever
            // the page size.
            QCOMPARE(column(master(), QStringLiteral("PRAGMA cache_size")).value(0).toInt(), -8 * 1024);
        }
        {
            // The clone copies the connection's parameters but is a connection of its own that has
            // yet to be opened. The block ends its life before removeDatabase() below.
            QSqlDatabase other = QSqlDatabase::cloneDatabase(master(), QStringLiteral("OTHER"));
            QVERIFY(other.open());
            SqlDialect::tuneForReads(other);
            const QString projects = QStringLiteral("SELECT uid FROM aiprojects WHERE uid LIKE 'P%' ORDER BY uid");
            // The two connections take turns in writing, so that each is tested as a reader of the
            // other's commit.
            QVERIFY(QSqlQuery(master()).exec(QStringLiteral("INSERT INTO aiprojects (uid, name) VALUES ('P1', 'a')")));
            QCOMPARE(column(other, projects), QStringList{QStringLiteral("P1")});
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("INSERT INTO aiprojects (uid, name) VALUES ('P2', 'b')")));
            QCOMPARE(column(master(), projects), (QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));

            // Larger than the mapping: the file grows past it.
            const QByteArray big(20 * 1024 * 1024, 'y');
            // 20 MiB in one value takes the file past the mapping of 16 MiB, so a part of it has
            // to be read the ordinary way.
            QSqlQuery insert(master());
            QVERIFY(insert.prepare(QStringLiteral("INSERT INTO aiprojects (uid, name, comment) VALUES ('P3', 'c', ?)")));
            insert.addBindValue(QString::fromLatin1(big));
            QVERIFY(insert.exec());
            // The text is compared in full: a stale or cut-off page anywhere in it would show.
            QCOMPARE(column(other, QStringLiteral("SELECT comment FROM aiprojects WHERE uid = 'P3'")).value(0).toLatin1(),
                     big);
            // Now the other connection changes the large file, and MASTER, which wrote the row,
            // has to notice.
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("UPDATE aiprojects SET name = 'changed' WHERE uid = 'P3'")));
            QCOMPARE(column(master(), QStringLiteral("SELECT name FROM aiprojects WHERE uid = 'P3'")),
                     QStringList{QStringLiteral("changed")});
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("OTHER"));
    }

    void wrongServerPasswordIsRefused()
    {
        // PostgreSQL is not set up on every machine, so the test is skipped there and does not
        // fail.
        if (!TestDatabase::postgresConfigured())
            QSKIP("no test PostgreSQL server");
        TestDatabase::writeSettingsFor(TestDatabase::postgresql(),
                                       TestDatabase::openEmpty(TestDatabase::postgresql(), QStringLiteral("PREPARE")));
        const QSettings settings = appSettings();
        // Built from the settings themselves, so the expected line fits whatever server the test
        // run is configured with.
        const QString place = QStringLiteral("Server: %1, database: %2, user: %3")
                                  .arg(settings.value(QStringLiteral("prefDBServerAddress")).toString(),
                                       settings.value(QStringLiteral("prefDBDatabaseName")).toString(),
                                       settings.value(QStringLiteral("prefDBLoginUser")).toString());
        // Has to come after writeSettingsFor(), so that the wrong password is the one in the store
        // when the open reads it.
        SecretStore::instance()->write(kPasswordKey, QStringLiteral("not-the-password"));
        ScriptedDialogService *dialogs = installScriptedDialogs();

        QVERIFY(!DBHandler().createAndOpenMasterDBConnection());

        QCOMPARE(dialogs->shownMessages.size(), 1);
        // The true stands for a refused login: the dialog has to say so and offer a password
        // field.
        verifyServerDialog(dialogs->shownMessages.first(), place,
                           QStringLiteral("password authentication failed for user \"%1\"")
                               .arg(settings.value(QStringLiteral("prefDBLoginUser")).toString()),
                           true);
        QVERIFY(!master().isOpen());
    }

    // TLS is required the way the README says, through libpq's own
    // environment; the program passes nothing that weakens it: the
    // certificate's name is taken, another name is refused, and a server
    // that offers no TLS is not fallen back to.
    void verifiedTlsTakesOnlyTheCertificatesName_data()
    {
        QTest::addColumn<QString>("host"); // as the settings give it
        QTest::addColumn<bool>("tls");     // the server offers TLS
        QTest::addColumn<bool>("opens");
        // The server is the same in these rows; what differs is the name in the settings and
        // whether TLS is on offer.
        QTest::newRow("the certificate's name") << "127.0.0.1" << true << true;
        QTest::newRow("another name") << "wrong.example" << true << false;
        QTest::newRow("no TLS offered") << "127.0.0.1" << false << false;
    }
    void verifiedTlsTakesOnlyTheCertificatesName()
    {
        QFETCH(QString, host);
        QFETCH(bool, tls);
        QFETCH(bool, opens);
        if (!TestDatabase::postgresConfigured())
            QSKIP("no PostgreSQL server");
        const TestCertificates &certificates = TestCertificates::instance();
        QVERIFY(certificates.isValid());
        PrivatePgServer server;
        QVERIFY(tls ? server.startWithTls(certificates.certificateFile(true), certificates.keyFile(true))
                    : server.start());
        QVERIFY(server.createDatabase(QStringLiteral("tasks")));
        pointSettingsAtServer(server, QStringLiteral("tasks"));
        // Replaces the address that pointSettingsAtServer() wrote, so this has to come after it.
        // Only the host differs; the port remains the server's.
        appSettings().setValue(QStringLiteral("prefDBServerAddress"), QStringLiteral("%1:%2").arg(host).arg(server.port()));
        // The name is checked against the certificate; the address is where it is.
        const QList<QPair<QByteArray, QByteArray>> environment{
            {"PGSSLMODE", "verify-full"}, {"PGSSLROOTCERT", certificates.authorityFile().toLocal8Bit()},
            {"PGHOSTADDR", "127.0.0.1"}};
        // libpq uses these variables for parameters that the connection does not give. PGHOSTADDR
        // says where to connect, so "wrong.example" is not looked up and serves only as the name
        // to compare with the certificate.
        for (const auto &variable : environment)
            qputenv(variable.first.constData(), variable.second);
        // The environment belongs to the whole process, and a failed check returns early. The
        // guard removes the variables either way, so later tests connect without them.
        const auto restore = qScopeGuard([&environment] {
            for (const auto &variable : environment)
                qunsetenv(variable.first.constData());
        });
        ScriptedDialogService *dialogs = installScriptedDialogs();

        QCOMPARE(DBHandler().createAndOpenMasterDBConnection(), opens);

        // A refused server leads to one dialog, which is answered as Quit; a successful open shows
        // none.
        QCOMPARE(dialogs->shownMessages.size(), opens ? 0 : 1);
        // Asks the server about this very connection, so the test proves that TLS is in use and
        // not merely that the open worked.
        if (opens)
            QCOMPARE(TestDatabase::scalar(master(), QStringLiteral("select ssl from pg_stat_ssl where pid = pg_backend_pid()"))
                         .toBool(),
                     true);
        // The server is a local object and goes away at the end of this function, before cleanup()
        // runs, so the connection has to be dropped here.
        TestDatabase::dropConnection(kMaster);
    }

    // The server down at the start: once it runs, Retry opens the
    // database, a new one with its tables.
    void retryOpensTheServerDatabaseOnceTheServerRuns()
    {
        if (!TestDatabase::postgresConfigured())
            QSKIP("no PostgreSQL server");
        PrivatePgServer server;
        // It has to run once so that the database can be created, and is then stopped for the
        // failed first attempt.
        QVERIFY(server.start());
        QVERIFY(server.createDatabase(QStringLiteral("tasks")));
        QVERIFY(server.stop());
        pointSettingsAtServer(server, QStringLiteral("tasks"));
        auto *dialogs = new ServerStartingDialogs(&server);
        DialogService::setInstance(dialogs);

        QVERIFY(DBHandler().createAndOpenMasterDBConnection());

        // Tells a server that would not start again from a Retry that did not work.
        QVERIFY(dialogs->started);
        QCOMPARE(dialogs->shownMessages.size(), 1);
        // The dialog was shown before the restart, so its answer is that of a port where nothing
        // listens.
        verifyServerDialog(dialogs->shownMessages.first(), serverPlace(server, QStringLiteral("tasks")),
                           QStringLiteral("Connection refused"));
        QCOMPARE(master().driverName(), QStringLiteral("QPSQL"));
        // The server must have come back on the port that the settings name.
        QCOMPARE(master().port(), server.port());
        // The database was created empty, so finding these rows shows that Retry also made the
        // tables.
        QCOMPARE(builtInRows(master()), kAllBuiltInRows);
        // The selection stays at the server, as no file was chosen.
        QCOMPARE(appSettings().value(QStringLiteral("prefDBDatabaseSelection")).toInt(), 1);
        TestDatabase::dropConnection(kMaster);
    }

    // A refused password is said to be refused, with the server's answer,
    // and the password typed into the dialog is kept and tried at once.
    void aRefusedPasswordIsAskedForAndKept()
    {
        if (!TestDatabase::postgresConfigured())
            QSKIP("no PostgreSQL server");
        PrivatePgServer server;
        QVERIFY(server.start());
        QVERIFY(server.createDatabase(QStringLiteral("tasks")));
        pointSettingsAtServer(server, QStringLiteral("tasks"));
        // Written after pointSettingsAtServer(), which puts the right password into the store.
        SecretStore::instance()->write(kPasswordKey, QStringLiteral("not the password"));
        // Holds the right password, so the second attempt succeeds and no second dialog is needed.
        auto *dialogs = new PasswordGivingDialogs(server.password());
        DialogService::setInstance(dialogs);

        QVERIFY(DBHandler().createAndOpenMasterDBConnection());

        QCOMPARE(dialogs->shownMessages.size(), 1);
        verifyServerDialog(dialogs->shownMessages.first(), serverPlace(server, QStringLiteral("tasks")),
                           QStringLiteral("password authentication failed"), true);
        // The typed password has replaced the wrong one in the store, so the next start need not
        // ask.
        QCOMPARE(SecretStore::instance()->read(kPasswordKey), server.password());
        QCOMPARE(master().driverName(), QStringLiteral("QPSQL"));
        QVERIFY(master().isOpen());
        TestDatabase::dropConnection(kMaster);
    }

    // A file chosen while the server is down stands in for it: the
    // server's address, user and password stay for a later switch back.
    void aFileChosenForTheServerKeepsTheServerSettings_data()
    {
        QTest::addColumn<int>("answer");
        // Confirm is the button Select and Info the button Create.
        QTest::newRow("select") << int(DialogService::Confirm);
        QTest::newRow("create") << int(DialogService::Info);
    }
    void aFileChosenForTheServerKeepsTheServerSettings()
    {
        QFETCH(int, answer);
        if (!TestDatabase::postgresConfigured())
            QSKIP("no PostgreSQL server");
        // It is never started: only its address, user and password are used, and the connection
        // fails because nothing listens there.
        PrivatePgServer server;
        pointSettingsAtServer(server, QStringLiteral("tasks"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("meanwhile.tdb"));
        // Select needs a database that exists already, while Create is given a path where there is
        // none yet.
        if (answer == DialogService::Confirm) {
            QVERIFY(PreferencesDBHandlerLocal().createDatabaseWithPath(path));
            TestDatabase::dropConnection(QStringLiteral("SETUP"));
        }
        ScriptedDialogService *dialogs = installScriptedDialogs();
        dialogs->messageAnswers << answer;
        dialogs->fileAnswers << path;

        QVERIFY(DBHandler().createAndOpenMasterDBConnection());

        QCOMPARE(dialogs->shownMessages.size(), 1);
        QCOMPARE(master().databaseName(), path);
        QSettings settings = appSettings();
        // The selection and the database name change to the file; the address, user and password
        // below must not.
        QCOMPARE(settings.value(QStringLiteral("prefDBDatabaseSelection")).toInt(), 0);
        QCOMPARE(settings.value(QStringLiteral("prefDBDatabaseName")).toString(), path);
        QCOMPARE(settings.value(QStringLiteral("prefDBServerAddress")).toString(),
                 QStringLiteral("127.0.0.1:%1").arg(server.port()));
        QCOMPARE(settings.value(QStringLiteral("prefDBLoginUser")).toString(), server.user());
        QCOMPARE(SecretStore::instance()->read(kPasswordKey), server.password());
        // Looks at the raw file as well, since the address has to outlast the program and not only
        // this process.
        QVERIFY(settingsFileText().contains(QLatin1String("prefDBServerAddress=127.0.0.1")));
    }

    // A port no server can listen on is the program's own finding, made
    // before any connection is tried: the dialog says so, never as the
    // server's answer, and says what to change rather than to wait for the
    // server. An address it lets through is tried, and the server answers
    // (or nothing listens), whatever runs on the port.
    void serverAddressIsCheckedBeforeConnecting_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown"); // empty: refused by the check
        // 65535 is the highest port, so 65536 is the first one that must be refused.
        QTest::newRow("above the highest port") << "127.0.0.1:65536" << "";
        QTest::newRow("five digits past it") << "127.0.0.1:99999" << "";
        QTest::newRow("six digits") << "127.0.0.1:543210" << "";
        QTest::newRow("port zero") << "127.0.0.1:0" << "";
        QTest::newRow("not a number") << "db.example:5432x" << "";
        // A number parser may accept a leading plus sign, but a port has to be written in digits
        // only.
        QTest::newRow("a sign") << "db.example:+5432" << "";
        // A colon with nothing after it is refused; the default port applies only when there is no
        // port part at all.
        QTest::newRow("empty port") << "db.example:" << "";
        QTest::newRow("bracketed IPv6 past the highest port") << "[::1]:70000" << "";
        QTest::newRow("lowest port") << "127.0.0.1:1" << "127.0.0.1:1";
        QTest::newRow("highest port") << "127.0.0.1:65535" << "127.0.0.1:65535";
        QTest::newRow("bracketed IPv6") << "[::1]:2" << "[::1]:2";
        // Without brackets the colons all belong to the address, so the last "1" is not taken for
        // a port. The dialog adds the brackets and the default port 5432.
        QTest::newRow("IPv6 without brackets, no port") << "::1" << "[::1]:5432";
    }

    void serverAddressIsCheckedBeforeConnecting()
    {
        QFETCH(QString, address);
        QFETCH(QString, shown);
        pointSettingsAtPlannersTasks(address);
        ScriptedDialogService *dialogs = installScriptedDialogs();

        QVERIFY(!DBHandler().createAndOpenMasterDBConnection());

        // Both outcomes lead to one dialog with the same title and a Retry button; only the text
        // tells them apart.
        QCOMPARE(dialogs->shownMessages.size(), 1);
        const MessageDialogRequest request = dialogs->shownMessages.first();
        QCOMPARE(request.windowTitle, QStringLiteral("Database Not Accessible"));
        QCOMPARE(request.retryButton, QStringLiteral("Retry"));
        QVERIFY(!master().isOpen());
        // For an address that passes the check, only the place and the lead to the answer are
        // compared. What follows depends on whatever runs on that port.
        if (!shown.isEmpty()) {
            QVERIFY2(request.informativeText.contains(
                         QStringLiteral("\nServer: %1, database: tasks, user: planner\nThe server's answer: ").arg(shown)),
                     qPrintable(request.informativeText));
            return;
        }
        // Here the address is shown just as it stands in the settings, so the user can find the
        // mistake in it.
        const QString place = QStringLiteral("Server: %1, database: tasks, user: planner").arg(address);
        const QString check = QStringLiteral("The server address is not valid: the port must be a number from 1 to "
                                             "65535.");
        // The whole text is compared, so neither a server's answer nor the advice to wait for the
        // server can slip in.
        QCOMPARE(request.informativeText,
                 QStringLiteral("The server address in the settings cannot be used, so no connection was tried.\n%1\n"
                                "The program's own check: %2\n\nChange the port in the setting prefDBServerAddress "
                                "(host:port, in %3) to the port the server listens on and Retry, or select or create "
                                "a database file; the server settings are kept.")
                     .arg(place, check, QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")).fileName()));
        QCOMPARE(request.detailedText, place + QLatin1Char('\n') + check);
        // Nothing has refused a login, so the dialog must not ask for a password.
        QCOMPARE(request.password, nullptr);
    }

    // A server that is not there: the user learns which one, and what the
    // driver said, but never the password.
    void refusingServerIsNamedWithoutItsPassword()
    {
        // Listening without a port number lets the system choose a free one. It has to be read
        // before close(), after which serverPort() gives 0, and once closed the port refuses
        // connections.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        pointSettingsAtPlannersTasks(QStringLiteral("127.0.0.1:%1").arg(port));
        // A striking value that cannot turn up in the dialog by chance, so finding it would mean
        // that the password was shown.
        SecretStore::instance()->write(kPasswordKey, QStringLiteral("s3cret-Pa55"));
        ScriptedDialogService *dialogs = installScriptedDialogs();

        QVERIFY(!DBHandler().createAndOpenMasterDBConnection());

        QCOMPARE(dialogs->shownMessages.size(), 1);
        verifyServerDialog(dialogs->shownMessages.first(),
                           QStringLiteral("Server: 127.0.0.1:%1, database: tasks, user: planner").arg(port),
                           QStringLiteral("Connection refused"));
        // Both texts are searched, since the driver's message could carry connection parameters
        // into either of them.
        QVERIFY(!dialogs->shownMessages.first().informativeText.contains(QLatin1String("s3cret-Pa55")));
        QVERIFY(!dialogs->shownMessages.first().detailedText.contains(QLatin1String("s3cret-Pa55")));
    }
};

QTEST_MAIN(TestDbOpen)
#include "tst_dbopen.moc"
