// The main window controller switching the database it works on: what it
// writes before the switch, and what it puts back when the new database
// does not open.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "app/startupglobals.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/liveparents.h"
#include "platform/scripteddialogservice.h"
#include "tests/app/appfixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/data/actionmodelfixture.h"
#include "tests/support/testdatabase.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
using Started = MainWindowHarness;
}

// The tests start the main window harness over an open database, then replace that database,
// either through the file dialog or by storing a new name and emitting databasePreferencesChanged.
// The outcome is read from the stored preferences, from the master connection, from the
// controller, or from the old file through a separate connection. Before a test, init resets the
// stores and installs a scripted dialog service; cleanup removes the service and closes the test
// databases.
class TestMainWindowDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTypes::registerAll(); }

    void init()
    {
        resetStoresPastFirstRun();
        DialogService::setInstance(new ScriptedDialogService());
    }

    void cleanup()
    {
        DialogService::setInstance(nullptr);
        // The harness and the fixture are locals of the test functions, so they are already gone
        // when the databases are closed.
        TestDatabase::closeAll();
    }

    // Every setting of the open database comes back, the server's address,
    // user and password among them, when the file chosen in its place is no
    // database.
    void failedSwitchToAFileRestoresTheOpenDatabase_data() { addEngineRows(); }

    void failedSwitchToAFileRestoresTheOpenDatabase()
    {
        QFETCH(QString, engine);
        QSqlDatabase db = TestDatabase::openEmpty(engine);
        DBHandler().createSQLiteTablesOnConnection(db);
        TestDatabase::writeSettingsFor(engine, db);
        const QStringList keys{"prefDBDatabaseSelection", "prefDBServerAddress", "prefDBDatabaseName",
                               "prefDBLoginUser", "prefDBLoginPassword"};
        const QString driver = db.driverName();
        const QByteArray password = db.password().toUtf8();
        // A QSqlDatabase is a handle on a shared connection, so this lets go of it before the
        // master connection is opened. The driver name and password are copied first, as an empty
        // handle no longer has them.
        db = QSqlDatabase();
        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        // As the start-up completed them.
        QStringList before;
        for (const QString &key : keys)
            before << PreferencesHandler::settingValue(key).toString();
        Started s;
        QTRY_VERIFY(s.finished());

        QTemporaryDir dir;
        const QString letter = dir.filePath(QStringLiteral("letter.tdb"));
        QFile file(letter);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file must not be empty: SQLite takes an empty file for a new database and would open
        // it, whereas this text fails its header check.
        file.write("Dear reader, this is no database.");
        file.close();
        auto *dialogs = static_cast<ScriptedDialogService *>(DialogService::instance());
        // The answer is queued first because the call below asks for the file. The settings are
        // compared right after that call, so the failed opening and the restoring must both be
        // over when it returns.
        dialogs->fileAnswers.enqueue(letter);
        globalPreferencesHandler()->selectDatabaseFile();

        QStringList after;
        for (const QString &key : keys)
            after << PreferencesHandler::settingValue(key).toString();
        QCOMPARE(after, before);
        QFile settingsFile(PreferencesHandler::settingsFilePath());
        QVERIFY(settingsFile.open(QIODevice::ReadOnly));
        // QByteArray::contains is true for an empty argument, so a row without a password would
        // fail here if isEmpty were not asked first.
        QVERIFY2(password.isEmpty() || !settingsFile.readAll().contains(password), "the password stays a secret");
        QSqlDatabase master = KDDBHelper::masterDatabase();
        QVERIFY(master.isOpen());
        // Restored settings alone do not prove a restored connection. On a row for a server
        // engine, a master left on the SQLite driver is caught here.
        QCOMPARE(master.driverName(), driver);
    }

    // A note held in the inspector is written to the database it was typed
    // for before another one opens, and the list then reads the new one.
    void heldNoteReachesItsDatabaseBeforeASwitch()
    {
        TaskFixture fixture(TestDatabase::sqlite());
        fixture.addTask(QStringLiteral("noted"), QStringLiteral("GLOBAL INBOX"));
        QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join(", ")));
        const QString previous = fixture.db.databaseName();
        TestDatabase::writeSettingsFor(TestDatabase::sqlite(), fixture.db);
        Started s;
        QTRY_VERIFY(s.finished());
        ActionModel *model = s.controller.listController()->model();
        QVERIFY(model->indexForUID(QStringLiteral("noted")).isValid());
        // The test asks for no save after this call, so the note has to be in the old file by the
        // end of the switch.
        s.controller.sceneController()->cachedCommentChangedByIndex(model->indexForUID(QStringLiteral("noted")),
                                                                   QStringLiteral("<p>held back</p>"));

        QTemporaryDir dir;
        const QString next = dir.filePath(QStringLiteral("next.tdb"));
        PreferencesHandler().createDatabaseWithPath(next);
        PreferencesHandler::storeSetting(QStringLiteral("prefDBDatabaseName"), next);
        // The new name is checked on the next line without waiting, so the whole switch has to run
        // inside this emit.
        emit globalPreferencesHandler()->databasePreferencesChanged();
        QCOMPARE(KDDBHelper::masterDatabase().databaseName(), next);
        // The shown list is read from it too.
        QSqlDatabase listed = s.controller.listController()->model()->database();
        QVERIFY(listed.isOpen());
        QCOMPARE(listed.databaseName(), next);

        // The master connection points to the new file by now, so the old one is read through a
        // connection with its own name.
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        check.setDatabaseName(previous);
        QVERIFY(check.open());
        const QString note = TestDatabase::scalar(check, QStringLiteral("select comment from aiitems where uid = ?"),
                                                  {QStringLiteral("noted")}).toString();
        check.close();
        // removeDatabase warns about a connection still in use while a handle to it exists, so the
        // handle is emptied first.
        check = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        QVERIFY2(note.contains(QLatin1String("held back")), qPrintable(note));
    }

    // A write refused on the file open before is not told over the file
    // opened in its place.
    void aSwitchToAnotherFileForgetsTheLastOnesNotice()
    {
        TaskFixture fixture(TestDatabase::sqlite());
        TestDatabase::writeSettingsFor(TestDatabase::sqlite(), fixture.db);
        Started s;
        QTRY_VERIFY(s.finished());
        LiveParents::refuse();
        // Shows that there is a notice to forget; without this the empty one expected at the end
        // would prove nothing.
        QCOMPARE(s.controller.databaseNotice(), QStringLiteral("This project was deleted on another computer."));

        QTemporaryDir dir;
        const QString next = dir.filePath(QStringLiteral("next.tdb"));
        PreferencesHandler().createDatabaseWithPath(next);
        PreferencesHandler::storeSetting(QStringLiteral("prefDBDatabaseName"), next);
        emit globalPreferencesHandler()->databasePreferencesChanged();

        QCOMPARE(KDDBHelper::masterDatabase().databaseName(), next);
        QCOMPARE(s.controller.databaseNotice(), QString());
    }
};

QTEST_MAIN(TestMainWindowDatabase)
#include "tst_mainwindowdatabase.moc"
