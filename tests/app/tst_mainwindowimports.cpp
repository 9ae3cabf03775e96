// Imports started from the main window: file imports open the project
// that received the tasks, Outlook task folders become subprojects of one
// new project, and the Google Tasks window is made once and reached by
// every Google Tasks command.

#include "app/mainwindowqmlintegrated.h"
#include "app/sharedglcontext.h"
#include "app/webenginestart.h"
#include "app/qmltypes.h"
#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "integration/google/kdgoogletasksimportmanager.h"
#include "integration/google/signinbrowser.h"
#include "integration/kdimportmanager.h"
#include "platform/fixturecalendargateway.h"
#include "platform/scripteddialogservice.h"
#include "tests/app/appfixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/data/actionmodelfixture.h"
#include "tests/integration/googlefixture.h"
#include "tests/integration/importfixture.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The database under the window: an SQLite fixture with one project, whose UID is P. As the first
// base of Started it is built before MainWindowHarness and destroyed after it, so the controller
// has its database for its whole life.
struct Database
{
    TaskFixture fixture{TestDatabase::sqlite()};

    Database() { fixture.addProject(QStringLiteral("P"), QStringLiteral("Project")); }
};

// A window that has finished starting, over the Database above. Both bases are complete before the
// members and the constructor body run, so the scripted services are installed after the harness
// is built, but before the wait for the start-up to finish. Tests reach the services through
// dialogs and outlook to queue answers and to read what was asked.
struct Started : Database, MainWindowHarness
{
    ScriptedDialogService *dialogs = new ScriptedDialogService();
    FixtureCalendarGateway *outlook = new FixtureCalendarGateway();

    Started()
    {
        DialogService::setInstance(dialogs);
        CalendarGateway::setInstance(outlook);
        QTRY_VERIFY(finished());
    }
    // A destructor body runs before the bases are destroyed, so the services are taken away while
    // the controller still exists.
    ~Started()
    {
        DialogService::setInstance(nullptr);
        CalendarGateway::setInstance(nullptr);
    }

    AIActionMapWidget *scene() const { return controller.sceneController(); }
    // Asks the scene anew at each call, which lets QTRY_COMPARE poll it until the list changes.
    QString shownList() const { return scene()->currentListUID(); }
    // One string per project, its name and its parent's UID joined by a bar, so a project without
    // a parent reads "Project|". The coalesce makes a null parent look like an empty one, and the
    // order by id keeps two readings comparable.
    QStringList projects() const
    {
        return fixture.rows(QStringLiteral("select name, coalesce(super_uid, '') from aiprojects order by id"));
    }
};

// The note is derived from the subject: "Open" gets "Open note". The start is fixed in the past,
// so it can't be mistaken for the time of an import. Without a due argument the date is invalid,
// and the task has no end date.
CalendarTask outlookTask(const QString &subject, bool complete, const QDateTime &due = QDateTime())
{
    CalendarTask task;
    task.subject = subject;
    task.body = subject + QStringLiteral(" note");
    task.complete = complete;
    task.start = QDateTime(QDate(2020, 1, 2), QTime(8, 0), Qt::UTC);
    task.due = due;
    return task;
}
}

class TestMainWindowImports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTypes::registerAll(); }

    void init() { resetStoresPastFirstRun(); }

    void cleanup() { TestDatabase::closeAll(); }

    void cancelledFileImportChangesNothing_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("filter");
        // The first column is a slot name for invokeMethod, the second the exact filter its file
        // dialog must be given.
        QTest::newRow("csv") << "importTaskListCSV" << "CSV File (*.csv)";
        QTest::newRow("mind map") << "importMindMap" << "MindMap (*.mm)";
        QTest::newRow("mind manager") << "importMindManagerMap" << "MindMap (*.mmap)";
    }

    void cancelledFileImportChangesNothing()
    {
        QFETCH(QString, slot);
        QFETCH(QString, filter);
        Started s;
        s.scene()->selectLibraryTab(0);
        const QStringList before = s.projects();
        // No file answer is queued, which stands for a cancelled dialog. The slot is called by
        // name, so invokeMethod returns false if the controller has no such slot.
        QVERIFY(QMetaObject::invokeMethod(&s.controller, qPrintable(slot)));
        // Proves that the dialog was asked for, and once; a command that did nothing would pass
        // the checks below.
        QCOMPARE(s.dialogs->fileDialogFilters, QStringList{filter});
        QCOMPARE(s.projects(), before);
        QCOMPARE(s.shownList(), QStringLiteral("GLOBAL INBOX"));
        QCOMPARE(s.scene()->selectedLibraryTab(), 0);
    }

    void importedMindMapOpensOnTheProjectTab()
    {
        Started s;
        // Replaces the reading of a file: the operation adds the project and its task itself and
        // returns the project's UID, which is what the window has to open. The task gives the list
        // a row to look for.
        s.controller.importManager()->setStartOperation(KDImportManager::MindMapFile, [&s] {
            s.fixture.addProject(QStringLiteral("MAP"), QStringLiteral("From the map"));
            s.fixture.addTask(QStringLiteral("m1"), QStringLiteral("MAP"));
            return QStringLiteral("MAP");
        });
        s.controller.importMindMap();
        // A frame after the import's end.
        QTRY_COMPARE(s.shownList(), QStringLiteral("MAP"));
        QTRY_COMPARE(s.scene()->selectedLibraryTab(), 1);
        QVERIFY(s.scene()->projectModel()->indexForUID(QStringLiteral("MAP")).isValid());
        QVERIFY(s.controller.listController()->model()->indexForUID(QStringLiteral("m1"), QString()).isValid());
    }

    // The file chosen in the dialog, imported and shown on the project tab;
    // the sync engine hears of every record.
    void importedCsvFileOpensOnTheProjectTab()
    {
        Started s;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("garden.csv"));
        QVERIFY(ImportFixture::writeFile(path, ImportFixture::csv12({ImportFixture::action("1.1", "Dig")})));
        s.dialogs->fileAnswers.enqueue(path);
        // Starting on tab 0 makes the later check for tab 1 show that the import moved it.
        s.scene()->selectLibraryTab(0);

        s.controller.importTaskListCSV();

        // The project is named after the file without its folder: garden.csv gives "CSV Import -
        // garden.csv". The row is looked up without waiting, so the import must have written it
        // before the command returned.
        const QString root =
            s.fixture.rows(QStringLiteral("select uid from aiprojects where name = 'CSV Import - garden.csv'")).value(0);
        QVERIFY(!root.isEmpty());
        QTRY_COMPARE(s.shownList(), root);
        QTRY_COMPARE(s.scene()->selectedLibraryTab(), 1);
        QVERIFY(s.scene()->projectModel()->indexForUID(root).isValid());
        // The polled check above passes as soon as the list is reached once. This one, made after
        // the tab has changed, shows that changing it did not move the list.
        QCOMPARE(s.shownList(), root);
        const QString task = s.fixture.rows(QStringLiteral("select uid from aiitems where name = 'Dig'")).value(0);
        QVERIFY(s.controller.listController()->model()->indexForUID(task, QString()).isValid());
        // Exactly one record for the task, so it is neither missed nor dispatched twice.
        QCOMPARE(s.fixture.rows(QStringLiteral("select count(*) from aisyncdispatch where uid = ?"), {task}),
                 QStringList{"1"});
    }

    // A map of many nodes: the list is read once, on a side connection
    // while the window draws, and drawn before the library reads every
    // project's counts again; the library then shows the project on its
    // tab, and the list stays on it.
    void importedMapIsListedBeforeTheLibraryIsRead()
    {
        Started s;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wide.mm"));
        // The outer node becomes the project and its 400 children the tasks, so the list must end
        // with 400 rows, not 401.
        QByteArray map = "<map version=\"1.0.1\"><node TEXT=\"Wide map\">";
        for (int i = 0; i < 400; ++i)
            map += "<node TEXT=\"Node " + QByteArray::number(i) + "\"/>";
        QVERIFY(ImportFixture::writeFile(path, map + "</node></map>"));
        s.dialogs->fileAnswers.enqueue(path);
        s.scene()->selectLibraryTab(0);
        // A log of what happens in which order. It is connected after the start-up has finished,
        // so the start-up's own resets are not in it.
        QStringList events;
        QObject::connect(s.controller.listController(), &AIActionDockWidget::actionModelChanged, &s.controller,
                         [&events] { events << QStringLiteral("list"); });
        QObject::connect(s.scene()->projectModel(), &QAbstractItemModel::modelReset, &s.controller,
                         [&events] { events << QStringLiteral("library"); });
        LongWork *work = s.controller.longWork();
        QObject::connect(work, &LongWork::runningChanged, &s.controller, [&events, work] {
            // The signal comes at the end of a work too; just the starts are logged, with their
            // titles.
            if (work->isRunning())
                events << QStringLiteral("work: ") + work->title();
        });

        s.controller.importMindMap();

        const QString root =
            s.fixture.rows(QStringLiteral("select uid from aiprojects where name = 'Wide map'")).value(0);
        QVERIFY(!root.isEmpty());
        // The library is expected last, so once it has the project the events compared below are
        // in the log.
        QTRY_VERIFY(s.scene()->projectModel()->indexForUID(root).isValid());
        QCOMPARE(s.scene()->selectedLibraryTab(), 1);
        const int read = events.indexOf(QStringLiteral("work: Opening the imported list"));
        // This has to come before the slices below: with -1, mid(0) would start at the first event
        // and mid(0, -1) would return the whole log.
        QVERIFY2(read >= 0, qPrintable(events.join(QLatin1String(", "))));
        // With a log of "work: Opening the imported list", "list", "library", read is 0 and the
        // entry after it is "list". If nothing followed, value(0) would give an empty string and
        // the comparison would fail without a crash.
        QCOMPARE(events.mid(read + 1).value(0), QStringLiteral("list"));
        QCOMPARE(events.count(QStringLiteral("list")), 1);
        QVERIFY(!events.mid(0, read).contains(QStringLiteral("library")));
        QCOMPARE(s.shownList(), root);
        QCOMPARE(s.controller.listController()->model()->rowCount(), 400);
        // The model holds all 400 tasks, but the scene must not have made a row for each of them
        // yet.
        QVERIFY2(s.scene()->rowsMadeSoFar() < 400, qPrintable(QString::number(s.scene()->rowsMadeSoFar())));
    }

    void jsonAndXmlRunTheMindManagerImport()
    {
        Started s;
        int runs = 0;
        // The counter is set for the mind manager type alone, so two runs mean that both commands
        // ended there. The operation makes no project and so returns an empty UID.
        s.controller.importManager()->setStartOperation(KDImportManager::MindManagerMapFile, [&runs] {
            ++runs;
            return QString();
        });
        s.controller.importTaskListJSON();
        s.controller.importTaskListXML();
        QCOMPARE(runs, 2);
    }

    // Each folder a subproject, an empty one too; a completed task is
    // completed at the import, the row's start date is no completion date.
    void outlookFoldersBecomeSubprojects()
    {
        Started s;
        s.outlook->addTaskFolder({QStringLiteral("Work"), QStringLiteral("F1")});
        s.outlook->addTaskFolder({QStringLiteral("Empty"), QStringLiteral("F2")});
        const QDateTime due(QDate(2031, 5, 6), QTime(10, 0), Qt::UTC);
        s.outlook->addTask(QStringLiteral("F1"), outlookTask(QStringLiteral("Open"), false, due));
        s.outlook->addTask(QStringLiteral("F1"), outlookTask(QStringLiteral("Done"), true));
        // Confirm is the "Import Default" button, as the comparison of the buttons below shows.
        s.dialogs->messageAnswers.enqueue(DialogService::Confirm);
        // The second of slack allows for a stored time without milliseconds: an import at
        // 10:00:00.7 stored as 10:00:00 would otherwise seem to come before its own start.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);

        s.controller.importFromOutlookTasks();

        const MessageDialogRequest asked = s.dialogs->shownMessages.value(0);
        QCOMPARE(asked.windowTitle, QStringLiteral("Import Outlook Tasks"));
        QCOMPARE((QStringList{asked.infoButton, asked.cancelButton, asked.confirmButton}),
                 (QStringList{"Select Folder", "Cancel", "Import Default"}));
        // In SQL a null does not equal '', so this also requires the new top project to be stored
        // with an empty parent, not a null one.
        const QString importUID = s.fixture.rows(
            QStringLiteral("select uid from aiprojects where name='Outlook Tasks Import' and super_uid = ''"))
                                      .value(0);
        QVERIFY(!importUID.isEmpty());
        QCOMPARE(s.fixture.rows(QStringLiteral("select name from aiprojects where super_uid=? order by id"), {importUID}),
                 (QStringList{"Work", "Empty"}));
        // The fourth column is 1 for a completed task and 0 for an open one. "Done" has no due
        // date, which leaves the gap between two bars in "Done|Done note||1|Work".
        const QStringList tasks = s.fixture.rows(
            QStringLiteral("select i.name, i.comment, coalesce(i.end_dt, ''), i.completed_dt is not null, p.name "
                           "from aiitems i join aiprojects p on p.uid=i.aiprojects_uid order by i.id"));
        QCOMPARE(tasks, (QStringList{"Open|Open note|" + stored(due) + "|0|Work", "Done|Done note||1|Work"}));
        const QString completed = s.fixture.rows(QStringLiteral("select completed_dt from aiitems where name='Done'")).value(0);
        // A completion date taken from the task's start would lie in 2020 and fail here.
        QVERIFY2(KDHelper::sqlStringToDateTime(completed) >= before, qPrintable(completed));
        QCOMPARE(s.fixture.rows(QStringLiteral("select count(*) from aisynclog where tablename='aiitems' and changetype='INSERT'")),
                 QStringList{"2"});
        QCOMPARE(s.shownList(), importUID);
    }

    void outlookAnswers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("subprojects");
        QTest::addColumn<int>("manualSelections");
        // Cancel must make no subproject and ask for no folder; the Info button, "Select Folder",
        // must ask once and import what was picked.
        QTest::newRow("cancel") << int(DialogService::Cancel) << QStringList() << 0;
        QTest::newRow("select folder") << int(DialogService::Info) << QStringList{"Picked"} << 1;
    }

    void outlookAnswers()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, subprojects);
        QFETCH(int, manualSelections);
        Started s;
        // This folder is on offer in both rows and must turn up in neither, since neither answer
        // asks for the default folders.
        s.outlook->addTaskFolder({QStringLiteral("Default"), QStringLiteral("F1")});
        s.outlook->addPickedTaskFolder({QStringLiteral("Picked"), QStringLiteral("F9")});
        s.outlook->addTask(QStringLiteral("F9"), outlookTask(QStringLiteral("Picked task"), false));
        s.dialogs->messageAnswers.enqueue(answer);
        s.controller.importFromOutlookTasks();
        QCOMPARE(s.fixture.rows(QStringLiteral("select p.name from aiprojects p join aiprojects i on i.uid=p.super_uid "
                                               "where i.name='Outlook Tasks Import'")),
                 subprojects);
        QCOMPARE(s.outlook->manualSelections(), manualSelections);
        // The picked folder holds one task, so the number of subprojects is also the number of
        // tasks: 0 after Cancel, 1 after a pick.
        QCOMPARE(s.fixture.rows(QStringLiteral("select count(*) from aiitems")),
                 QStringList{QString::number(subprojects.size())});
    }

    // Without Outlook nothing is made after the question.
    void noOutlookMakesNoProject()
    {
        Started s;
        s.outlook->setAvailable(false);
        // With Confirm the command gets past the question, so it is the missing Outlook that stops
        // it. A Cancel would leave the projects unchanged for another reason.
        s.dialogs->messageAnswers.enqueue(DialogService::Confirm);
        const QStringList before = s.projects();
        s.controller.importFromOutlookTasks();
        QCOMPARE(s.projects(), before);
    }

    void googleTasksWindowIsReused()
    {
        Started s;
        s.controller.importFromGoogleTasks();
        KDGoogleTasksImportManager *window = s.controller.googleTasksImportManager();
        QVERIFY(window);
        // Shows another list between the two commands, so the comparisons of the models below are
        // made after a change of project.
        s.controller.goToProject(QStringLiteral("P"));
        s.controller.importFromGoogleTasks();
        QCOMPARE(s.controller.googleTasksImportManager(), window);
        // The window is reused but the login is not: each of the two commands starts one.
        QCOMPARE(window->loginsStarted(), 2);
        QVERIFY(window->isVisible());
        QCOMPARE(window->projectModel(), s.scene()->projectModel());
        QCOMPARE(window->actionModel(), s.controller.listController()->model());
    }

    // Both commands reach the shell's window, which opens the sign-in page.
    void googleTasksCommandsReachTheWindow_data()
    {
        QTest::addColumn<bool>("fromPicker");
        QTest::newRow("import picker") << true;
        QTest::newRow("controller's command") << false;
    }

    void googleTasksCommandsReachTheWindow()
    {
        QFETCH(bool, fromPicker);
        Started s;
        GoogleFixture::Service google;
        QVERIFY(google.isReady());
        QVERIFY(google.serve({}));
        // The picker passes its choice to the scene as a string, while the other row calls the
        // controller directly. The checks after this are the same for both.
        if (fromPicker)
            s.scene()->importPickerSelectionChanged(QStringLiteral("IMPORT_GOOGLE_TASKS"));
        else
            s.controller._importFromGoogleTasks();
        KDGoogleTasksImportManager *window = s.controller.googleTasksImportManager();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->loginsStarted(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(google.requests(QStringLiteral("auth")).size(), 1, CloudStandIn::kWaitMs);
        QVERIFY(window->signInBrowser());
        const QUrl shown = window->signInBrowser()->url();
        QCOMPARE(shown.port(), int(google.standIn.httpsPort()));
        QCOMPARE(shown.path(), QStringLiteral("/o/oauth2/auth"));
    }
};

// Written out because QTEST_MAIN leaves no place for a call before the application object is made,
// and the web engine's start has to come there. The shared context needs the application, so it is
// declared after it and is destroyed before it. The exit code is the result of qExec, which is 0
// when no test failed.
int main(int argc, char **argv)
{
    WebEngineStart::start();
    QApplication app(argc, argv);
    SharedGlContext sharedContext;
    sharedContext.begin();
    sharedContext.finish();
    TestMainWindowImports test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindowimports.moc"
