// The tutorial entries on each engine: the rows meant for this platform
// with their change-log rows under one time stamp, the cloud queue only
// with a controller, a second run refused, and failures that write and
// report nothing as success.

#include "platform/scripteddialogservice.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "tests/data/actionmodelfixture.h"
#include "tests/support/urlrecorder.h"
#include "views/kdtutorialmanager.h"
#include "platform/viewclock.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The seconds are set on purpose, because the change-log stamp is compared down to the second.
const QDateTime kNow(QDate(2026, 3, 1), QTime(10, 0, 5), Qt::UTC);

// Builds one entry of the tutorial list. The SQL is escaped because it may hold characters such as
// "<" or "&" that would break the XML. The three values are filled in by a single arg() call, so a
// "%1" inside the SQL is left as it is.
QString plistRow(const QString &table, const QString &uid, const QString &sql, const QString &target = QString())
{
    QString row = QStringLiteral("<dict><key>table</key><string>%1</string><key>uid</key><string>%2</string>"
                                 "<key>type</key><string>insert</string><key>sql</key><string>%3</string>")
                      .arg(table, uid, sql.toHtmlEscaped());
    // Without a target the key is left out altogether, which stands for a row meant for all
    // platforms.
    if (!target.isEmpty())
        row += QStringLiteral("<key>target</key><string>%1</string>").arg(target);
    return row + QStringLiteral("</dict>");
}

// Writes the text as UTF-8 and returns its path. The file lives as long as the given directory
// object, which deletes its contents when it is destroyed.
QString writeFile(const QTemporaryDir &dir, const QString &text)
{
    const QString path = dir.filePath(QStringLiteral("DemoDatabase.plist"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
    return path;
}

// A tutorial of the given rows, handed to a manager with a cloud controller.
struct QueuedTutorial
{
    explicit QueuedTutorial(const QString &rows)
    {
        manager.setPrivateCloudSyncController(&controller);
        // The version has to be 1.0 here, as a list with version 2.0 is refused as unreadable.
        manager.setResourcePath(
            writeFile(dir, QStringLiteral("<plist version=\"1.0\"><array>") + rows + QStringLiteral("</array></plist>")));
    }

    // The manager gets a path, not the text, so the directory must last until createTutorial() has
    // read the file.
    QTemporaryDir dir;
    KDTutorialManager manager;
    KDPrivateCloudSyncController controller;
};

} // namespace

// Covers the two entry points of the manager. checkAndCreateTutorial() looks for an existing
// tutorial first and reports the outcome in a dialog, while createTutorial() does the writing and
// shows nothing. Tests run them on a TaskFixture database and then count tutorial rows, change-log
// rows in aisynclog and push-queue rows in aisyncdispatch, which have to agree. The clock is
// frozen and dialogs are scripted, so stamps and answers are known beforehand.
class TestTutorialManager : public QObject
{
    Q_OBJECT

private:
    // Replaced before each test and data row, so the list of shown messages starts empty.
    ScriptedDialogService *dialogs = nullptr;

private slots:
    void init()
    {
        dialogs = new ScriptedDialogService;
        DialogService::setInstance(dialogs);
        ViewClock::freezeAt(kNow);
    }

    void cleanup()
    {
        DialogService::setInstance(nullptr);
        ViewClock::release();
    }

    void freshDatabaseGetsTheRowsOfThisPlatform_data()
    {
        addEngineRows();
    }

    void freshDatabaseGetsTheRowsOfThisPlatform()
    {
        QFETCH(QString, engine);
        TaskFixture fx(engine);
        QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
        KDTutorialManager manager;
        QSignalSpy created(&manager, &KDTutorialManager::tutorialEntriesCreated);
        UrlRecorder pages(QStringLiteral("https"));
        // Queued before the call, because the dialog is answered while checkAndCreateTutorial()
        // runs. This answer stands for the "Tutorial" button.
        dialogs->messageAnswers.enqueue(DialogService::Info);

        manager.checkAndCreateTutorial(0);

        QCOMPARE(created.count(), 1);
        QCOMPARE(fx.rows("select uid, name, flagged from aiprojects where uid like 'MDEMO%' order by uid"),
                 (QStringList{"MDEMOPROJECT001|Tutorial I (Basics)|1",
                              "MDEMOPROJECT002|Tutorial II (Review and Contexts)|1"}));
        QCOMPARE(fx.count("select count(*) from aicontexts where uid like 'MDEMOCONTEXT%'"), 13);
        QCOMPARE(fx.count("select count(*) from aiitems where uid like 'MDEMO%'"), 12);
        QCOMPARE(fx.count("select count(*) from aiitems where uid like 'MDEMO%' and delegatedto = '1'"), 12);
        QCOMPARE(fx.count("select count(*) from aiitemcontext where uid like 'MDEMO%'"), 9);
        QCOMPARE(fx.rows("select att_type, link from aiattachments where uid like 'MDEMO%'"),
                 QStringList{"URL|https://www.kandrovell.example/"});
        // Rows for phones, tablets and the Mac alone are left out.
        QCOMPARE(fx.count("select count(*) from aiitems where uid in ('MDEMOTASKP01', 'MDEMOTASKP02', 'MDEMOTASKM01')"), 0);
        // One log row for each tutorial row: 2 projects, 13 contexts, 12 tasks, 9 task-context
        // links and 1 attachment make 37. A row added to the tutorial changes this sum and its own
        // count above.
        QCOMPARE(fx.count("select count(*) from aisynclog"), 37);
        QCOMPARE(fx.count("select count(*) from aisynclog where changetype = 'INSERT'"), 37);
        QCOMPARE(fx.rows("select distinct dts from aisynclog"), QStringList{"2026-03-01 10:00:05 +0000"});
        // No cloud controller was set on this manager, so nothing is queued for it.
        QCOMPARE(fx.count("select count(*) from aisyncdispatch"), 0);

        QCOMPARE(dialogs->shownMessages.size(), 1);
        const MessageDialogRequest shown = dialogs->shownMessages.first();
        QCOMPARE(shown.text, QStringLiteral("Tutorial entries created"));
        QCOMPARE(shown.infoButton, QStringLiteral("Tutorial"));
        QCOMPARE(shown.confirmButton, QStringLiteral("Close"));
        QVERIFY(shown.cancelButton.isEmpty());
        // "Tutorial" opens the support page.
        QCOMPARE(pages.opened.size(), 1);
        QVERIFY(pages.opened.first().toString().startsWith("https://www.kandrovell.example/"));
    }

    void secondRunIsRefusedAndWritesNothing_data()
    {
        addEngineRows();
    }

    void secondRunIsRefusedAndWritesNothing()
    {
        QFETCH(QString, engine);
        TaskFixture fx(engine);
        KDTutorialManager manager;
        manager.checkAndCreateTutorial();
        // A deleted tutorial project still counts.
        TestDatabase::run(fx.db, "update aiprojects set deleted_flag = 1 where uid = 'MDEMOPROJECT001'");
        // Now the one tutorial project left is the row flagged as deleted, and it must still be
        // found.
        TestDatabase::run(fx.db, "delete from aiprojects where uid = 'MDEMOPROJECT002'");
        // Counted after the manual changes, so a difference later can come from the second run
        // alone.
        const int logRows = fx.count("select count(*) from aisynclog");
        const int tasks = fx.count("select count(*) from aiitems");
        // Removes the message of the first run; the spy below is likewise created late, so both
        // see the second run alone.
        dialogs->shownMessages.clear();
        QSignalSpy created(&manager, &KDTutorialManager::tutorialEntriesCreated);

        manager.checkAndCreateTutorial();

        QCOMPARE(created.count(), 0);
        QCOMPARE(fx.count("select count(*) from aisynclog"), logRows);
        QCOMPARE(fx.count("select count(*) from aiitems"), tasks);
        QCOMPARE(dialogs->shownMessages.size(), 1);
        QCOMPARE(dialogs->shownMessages.first().text, QStringLiteral("Tutorial entries already exist"));
        QVERIFY(dialogs->shownMessages.first().infoButton.isEmpty());
    }

    void onlyRowsWrittenAreLoggedAndQueued_data()
    {
        addEngineRows();
    }

    void onlyRowsWrittenAreLoggedAndQueued()
    {
        QFETCH(QString, engine);
        TaskFixture fx(engine);
        // This task exists before the tutorial runs, so the X1 insert below, which also names id
        // 1, is refused by the database.
        fx.addTask("X1", "GLOBAL INBOX");
        // Of six rows two are written. The project and X4 go in; X1 collides with an existing
        // task, X2 names an unknown table, X3 is meant for phones and tablets, and X5 is no insert
        // into a tutorial table. The wanted rows stand before and after the failing ones, so one
        // failure must not end the run.
        QueuedTutorial tutorial(
            plistRow("aiprojects", "MDEMOPROJECT001", "insert into aiprojects (uid, name) values ('MDEMOPROJECT001', 'It''s')")
            + plistRow("aiitems", "X1", "insert into aiitems (id, uid, name) values (1, 'X1', 'taken id')")
            + plistRow("aiitems", "X2", "insert into nosuchtable (uid) values ('X2')")
            + plistRow("aiitems", "X3", "insert into aiitems (uid, name) values ('X3', 'phone')", "iPhone, iPad")
            + plistRow("aiitems", "X4", "insert into aiitems (uid, name) values ('X4', 'both')", "Windows, Mac")
            + plistRow("aisynclog", "X5", "delete from aisynclog"));
        QSignalSpy created(&tutorial.manager, &KDTutorialManager::tutorialEntriesCreated);

        // Skipped and refused rows do not make the call fail.
        QVERIFY(tutorial.manager.createTutorial());

        QCOMPARE(created.count(), 1);
        // This also shows that the X5 statement was not run: coming last, it would have emptied
        // the log.
        QCOMPARE(fx.logRows(), (QStringList{"INSERT|aiprojects|MDEMOPROJECT001", "INSERT|aiitems|X4"}));
        QCOMPARE(fx.rows("select action || '|' || tablename || '|' || uid from aisyncdispatch order by id"),
                 (QStringList{"INSERT|aiprojects|MDEMOPROJECT001", "INSERT|aiitems|X4"}));
        // The doubled quote is SQL's way to write one, so the statement passed through the XML and
        // reached the database intact.
        QCOMPARE(fx.rows("select name from aiprojects where uid = 'MDEMOPROJECT001'"), QStringList{"It's"});
        QCOMPARE(fx.count("select count(*) from aiitems where uid in ('X2', 'X3')"), 0);
        // Messages belong to checkAndCreateTutorial(); the direct call stays silent.
        QVERIFY(dialogs->shownMessages.isEmpty());
    }

    // A refused change-log or push-queue row takes its tutorial row with it;
    // the other rows stay, each with both.
    void refusedRowIsKeptWholeOrNotAtAll_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("table");
        // Crosses the engines with the two side tables, so a refusal is tried at either step of
        // the write.
        for (const QString &engine : TestDatabase::engines()) {
            for (const QString &table : {QStringLiteral("aisynclog"), QStringLiteral("aisyncdispatch")})
                QTest::newRow(qPrintable(engine + QLatin1Char('/') + table)) << engine << table;
        }
    }

    void refusedRowIsKeptWholeOrNotAtAll()
    {
        QFETCH(QString, engine);
        QFETCH(QString, table);
        TaskFixture fx(engine);
        // The refusal hits the side table, not aiitems: the insert of X2 itself would succeed, so
        // its absence below means that it was taken back.
        QVERIFY(fx.refuseInserts(table, "new.uid = 'X2'"));
        QueuedTutorial tutorial(plistRow("aiitems", "X1", "insert into aiitems (uid, name) values ('X1', 'one')")
                                + plistRow("aiitems", "X2", "insert into aiitems (uid, name) values ('X2', 'two')")
                                + plistRow("aiitems", "X3", "insert into aiitems (uid, name) values ('X3', 'three')"));

        QVERIFY(tutorial.manager.createTutorial());

        // X3 comes after the refused row and is still written, so taking X2 back must not undo or
        // stop the others.
        QCOMPARE(fx.rows("select uid from aiitems order by uid"), (QStringList{"X1", "X3"}));
        QCOMPARE(fx.logRows(), (QStringList{"INSERT|aiitems|X1", "INSERT|aiitems|X3"}));
        QCOMPARE(fx.rows("select action || '|' || tablename || '|' || uid from aisyncdispatch order by id"),
                 (QStringList{"INSERT|aiitems|X1", "INSERT|aiitems|X3"}));
    }

    void unreadableResourceShowsOnlyTheError_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("exists");
        // The text is ignored here, because no file is written when exists is false.
        QTest::newRow("missing") << "" << false;
        QTest::newRow("not XML") << "<plist><array>" << true;
        QTest::newRow("other root") << "<list><array></array></list>" << true;
        QTest::newRow("other version") << "<plist version=\"2.0\"><array></array></plist>" << true;
    }

    void unreadableResourceShowsOnlyTheError()
    {
        QFETCH(QString, text);
        QFETCH(bool, exists);
        TaskFixture fx(TestDatabase::sqlite());
        QTemporaryDir dir;
        KDTutorialManager manager;
        // For the missing case the directory is real and just the file is absent.
        manager.setResourcePath(exists ? writeFile(dir, text) : dir.filePath("DemoDatabase.plist"));
        QSignalSpy created(&manager, &KDTutorialManager::tutorialEntriesCreated);

        manager.checkAndCreateTutorial();

        QCOMPARE(created.count(), 0);
        // An unreadable list must fail before the first row is written, so the log stays empty.
        QCOMPARE(fx.count("select count(*) from aisynclog"), 0);
        QCOMPARE(dialogs->shownMessages.size(), 1);
        QCOMPARE(dialogs->shownMessages.first().text, QStringLiteral("Error"));
        QVERIFY(!dialogs->shownMessages.first().informativeText.isEmpty());
    }

    void everyLanguageHasTheSameTutorialRows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
        QTest::newRow("fr") << "fr";
    }

    void everyLanguageHasTheSameTutorialRows()
    {
        QFETCH(QString, language);
        TaskFixture fx(TestDatabase::sqlite());
        KDTutorialManager manager;
        // Reads the template built into the program's resources for the given language instead of
        // a file on disk.
        manager.setResourcePath(":/QMLUI/Templates/" + language + "/Import/DemoDatabase.plist");
        QVERIFY(manager.createTutorial());
        // The same total as in the test on a fresh database, so a row missing from one translation
        // shows up here.
        QCOMPARE(fx.count("select count(*) from aisynclog"), 37);
        // Names may be translated, but the project ids may not: all 12 tasks must still point to
        // the inbox or one of the two tutorial projects.
        QCOMPARE(fx.count("select count(*) from aiitems where uid like 'MDEMO%' and aiprojects_uid in "
                          "('GLOBAL INBOX', 'MDEMOPROJECT001', 'MDEMOPROJECT002')"),
                 12);
    }
};

QTEST_MAIN(TestTutorialManager)
#include "tst_kdtutorialmanager.moc"
