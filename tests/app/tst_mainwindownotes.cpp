// Note windows of the main window controller: one window per uid, a
// pending edit saved on closing and the window destroyed later, note
// windows following a new task model only for the tasks it holds, the
// editor inside the main window saving by uid, and a note still being
// edited stored at the program's end.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "data/tasks/actionmodel.h"
#include "tests/app/appfixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/data/actionmodelfixture.h"
#include "views/aicommentinspector.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QQuickItem>
#include <QtTest>

namespace {
// Project P with task t1, the Inbox task i1, and the context C1.
struct Database
{
    TaskFixture fixture{TestDatabase::sqlite()};

    Database()
    {
        fixture.addProject(QStringLiteral("P"), QStringLiteral("Project"));
        fixture.addContext(QStringLiteral("C1"), QStringLiteral("Phone"));
        fixture.addTask(QStringLiteral("t1"), QStringLiteral("P"), {{"comment", "old note"}});
        fixture.addTask(QStringLiteral("i1"), QStringLiteral("GLOBAL INBOX"));
    }
};

QString note(const TaskFixture &fixture, const QString &uid)
{
    return fixture.taskField(uid, QStringLiteral("comment")).toString();
}

// The main window on project P, shown.
struct OnProject : MainWindowHarness
{
    explicit OnProject(const char *document)
        : MainWindowHarness(document)
    {
        QTRY_VERIFY(finished());
        controller.goToProject(QStringLiteral("P"));
    }

    QObject *appEditor() const
    {
        QObject *host = root->findChild<QObject *>(QStringLiteral("applicationCommentInspector_"));
        return host ? host->property("item").value<QObject *>() : nullptr;
    }
};

struct Started : Database, OnProject
{
    explicit Started(const char *document = "RecordingMainWindow.qml")
        : OnProject(document)
    {
    }

    QString note(const QString &uid) const { return ::note(fixture, uid); }
};
}

class TestMainWindowNotes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTypes::registerAll(); }

    void init() { resetStoresPastFirstRun(); }

    void cleanup() { TestDatabase::closeAll(); }

    void oneWindowPerUID()
    {
        Started s;
        s.controller.showCommentInspector(QStringLiteral("t1"));
        QPointer<AICommentInspector> window = s.controller.commentInspector(QStringLiteral("t1"));
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->rootObject()->property("itemComment").toString(), QStringLiteral("old note"));
        emit s.controller.sceneController()->showCommentInspectorRequested(QStringLiteral("t1"));
        s.controller.showCommentInspectorForProject(QStringLiteral("t1"));
        QCOMPARE(s.controller.commentInspector(QStringLiteral("t1")), window.data());
        s.controller.closeAllCommentInspectors();
        QVERIFY(window.isNull());
    }

    void closingSavesThenDestroys()
    {
        Started s;
        s.controller.showCommentInspector(QStringLiteral("t1"));
        QPointer<AICommentInspector> window = s.controller.commentInspector(QStringLiteral("t1"));
        window->rootObject()->setProperty("itemComment", QStringLiteral("<p>new note</p>"));

        s.controller.closeCommentInspector(QStringLiteral("t1"));

        QCOMPARE(s.note(QStringLiteral("t1")), QStringLiteral("<p>new note</p>"));
        QCOMPARE(s.fixture.taskField(QStringLiteral("t1"), QStringLiteral("delegatedto")).toString(),
                 QStringLiteral("1"));
        QVERIFY(!s.controller.commentInspector(QStringLiteral("t1")));
        QVERIFY(window);
        QTRY_VERIFY(window.isNull());
    }

    void closingByTheWindowSavesToo()
    {
        Started s;
        s.controller.showCommentInspector(QStringLiteral("t1"));
        QPointer<AICommentInspector> window = s.controller.commentInspector(QStringLiteral("t1"));
        window->rootObject()->setProperty("itemComment", QStringLiteral("from the window"));
        window->hide();
        QCOMPARE(s.note(QStringLiteral("t1")), QStringLiteral("from the window"));
        QTRY_VERIFY(window.isNull());
    }

    // A new list keeps the windows of tasks it does not hold on the model
    // they were opened with.
    void newModelReachesOnlyItsTasks()
    {
        Started s;
        s.controller.showCommentInspector(QStringLiteral("t1"));
        s.controller.goToInbox();
        s.controller.showCommentInspector(QStringLiteral("i1"));
        ActionModel *inbox = s.controller.listController()->model();
        QCOMPARE(s.controller.commentInspector(QStringLiteral("i1"))->model(), inbox);

        s.controller.listController()->reloadWithFilterApplied(true, false);

        ActionModel *reloaded = s.controller.listController()->model();
        QVERIFY(reloaded != inbox);
        QCOMPARE(s.controller.commentInspector(QStringLiteral("i1"))->model(), reloaded);
        QVERIFY(s.controller.commentInspector(QStringLiteral("t1"))->model() != reloaded);
        s.controller.closeAllCommentInspectors();
    }

    void editorInTheWindow()
    {
        PreferencesHandler::storeSetting(QStringLiteral("displayCommentEditorInplace"), true);
        Started s("NoteMainWindow.qml");
        s.controller.showCommentInspector(QStringLiteral("t1"));
        QCOMPARE(s.root->property("noteLoads").toInt(), 1);
        QVERIFY(!s.controller.commentInspector(QStringLiteral("t1")));
        QObject *editor = s.appEditor();
        QVERIFY(editor);
        QCOMPARE(editor->property("itemUID").toString(), QStringLiteral("t1"));
        QCOMPARE(editor->property("itemComment").toString(), QStringLiteral("old note"));

        // Unchanged: nothing is written.
        const QStringList log = s.fixture.logRows();
        s.controller.hideCommentInspector();
        QTRY_COMPARE(s.root->property("noteUnloads").toInt(), 1);
        QCOMPARE(s.fixture.logRows(), log);

        // A reload between load and save: the note still reaches its task.
        s.controller.showCommentInspector(QStringLiteral("t1"));
        s.controller.listController()->reloadWithFilterApplied(true, false);
        s.appEditor()->setProperty("itemComment", QStringLiteral("written after a reload"));
        s.controller.hideCommentInspector();
        QCOMPARE(s.note(QStringLiteral("t1")), QStringLiteral("written after a reload"));

        s.controller.closeCommentInspector(QStringLiteral("t1"));
        QTRY_COMPARE(s.root->property("noteUnloads").toInt(), 3);
    }

    // The program's end, by Quit or by the controller simply going: a note
    // typed and not yet saved is stored, in a window or in the main window.
    void endingStoresAnUnsavedNote_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<bool>("quit");
        QTest::newRow("window, quit") << false << true;
        QTest::newRow("window, controller goes") << false << false;
        QTest::newRow("main window, quit") << true << true;
        QTest::newRow("main window, controller goes") << true << false;
    }

    void endingStoresAnUnsavedNote()
    {
        QFETCH(bool, inPlace);
        QFETCH(bool, quit);
        PreferencesHandler::storeSetting(QStringLiteral("displayCommentEditorInplace"), inPlace);
        Database db;
        {
            OnProject s(inPlace ? "NoteMainWindow.qml" : "RecordingMainWindow.qml");
            s.controller.showCommentInspector(QStringLiteral("t1"));
            QObject *editor = inPlace ? s.appEditor() : s.controller.commentInspector(QStringLiteral("t1"))->rootObject();
            QVERIFY(editor);
            editor->setProperty("itemComment", QStringLiteral("typed before the end"));
            if (quit)
                s.controller.quit();
        }
        QCOMPARE(note(db.fixture, QStringLiteral("t1")), QStringLiteral("typed before the end"));
    }
};

QTEST_MAIN(TestMainWindowNotes)
#include "tst_mainwindownotes.moc"
