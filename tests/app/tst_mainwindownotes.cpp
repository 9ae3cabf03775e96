// Note windows of the main window controller: one window per uid, a
// pending edit saved on closing and the window destroyed later, note
// windows following a new task model only for the tasks it holds, the
// editor inside the main window saving by uid, a note still being edited
// stored at the program's end, and a long note, which the editor inside
// the main window takes in a screen at a time, shown, edited and saved
// whole however soon after opening.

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

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextDocument>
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

// Some 90 KB of formatted paragraphs with lists and a table between them.
QString longNote()
{
    QString html = QStringLiteral("<html><body>");
    for (int i = 0; i < 900; ++i) {
        html += QStringLiteral("<p>Paragraph %1 with <b>bold</b> and <i>italic</i> words.</p>").arg(i);
        if (i % 100 == 0)
            html += QStringLiteral("<ul><li>one</li><li>two</li></ul><table><tr><td>cell</td></tr></table>");
    }
    return html + QStringLiteral("</body></html>");
}

QString plainText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// With task t2 of the long note, a formatted one, in project P.
struct LongNoteDatabase : Database
{
    LongNoteDatabase()
    {
        fixture.addTask(QStringLiteral("t2"), QStringLiteral("P"), {{"comment", longNote()}, {"delegatedto", "1"}});
    }
};

// The long note just opened in the editor inside the main window, before
// the event loop ran again.
struct LongNoteOpened : LongNoteDatabase, OnProject
{
    LongNoteOpened()
        : OnProject("NoteMainWindow.qml")
    {
        controller.showCommentInspector(QStringLiteral("t2"));
    }

    QObject *editor() const { return appEditor()->findChild<QObject *>(QStringLiteral("commentField")); }
    QQuickItem *textArea() const { return appEditor()->findChild<QQuickItem *>(QStringLiteral("textArea")); }
    QTextDocument *shown() const
    {
        return textArea()->property("textDocument").value<QQuickTextDocument *>()->textDocument();
    }
    bool loading() const { return editor()->property("noteLoading").toBool(); }
    QString note() const { return ::note(fixture, QStringLiteral("t2")); }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = QString())
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(textArea(), &event);
    }

    // The note as the editor shows it when it takes the whole as its text,
    // in place of what it shows; last in a test.
    QString setAtOnce() const
    {
        textArea()->setProperty("text", QString());
        textArea()->setProperty("text", longNote());
        return shown()->toHtml();
    }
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

    void longNoteShowsWholeOnceSettled()
    {
        PreferencesHandler::storeSetting(QStringLiteral("displayCommentEditorInplace"), true);
        LongNoteOpened s;
        QVERIFY(s.loading());
        QVERIFY(s.shown()->characterCount() < plainText(longNote()).size());
        QTRY_VERIFY(!s.loading());
        QCOMPARE(s.appEditor()->property("itemComment").toString(), longNote());
        QCOMPARE(s.textArea()->property("cursorPosition").toInt(), 0);
        QVERIFY(!s.textArea()->property("canUndo").toBool());
        QVERIFY(!s.shown()->isModified());
        const QString shown = s.shown()->toHtml();
        QCOMPARE(shown, s.setAtOnce());
    }

    // Saving, closing or the program's end before the rest is in: the
    // stored note stays as it was, byte for byte, and nothing is written.
    void longNoteSavedAtOnceStaysUnchanged_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("save and close") << 0;
        QTest::newRow("close") << 1;
        QTest::newRow("program end") << 2;
    }

    void longNoteSavedAtOnceStaysUnchanged()
    {
        QFETCH(int, how);
        PreferencesHandler::storeSetting(QStringLiteral("displayCommentEditorInplace"), true);
        LongNoteOpened s;
        QVERIFY(s.loading());
        const QStringList log = s.fixture.logRows();
        if (how == 0)
            s.controller.hideCommentInspector();
        else if (how == 1)
            s.controller.closeCommentInspector(QStringLiteral("t2"));
        else
            s.controller.storeOpenNotes();
        QCOMPARE(s.note(), longNote());
        QCOMPARE(s.fixture.logRows(), log);
    }

    // Typing at the end straight after opening: the rest is in first, so
    // the save stores the whole note and the typing.
    void longNoteEditedAtOnceStoresTheWhole()
    {
        PreferencesHandler::storeSetting(QStringLiteral("displayCommentEditorInplace"), true);
        LongNoteOpened s;
        QVERIFY(s.loading());
        s.press(Qt::Key_End, Qt::ControlModifier);
        QVERIFY(!s.loading());
        s.press(Qt::Key_X, Qt::NoModifier, QStringLiteral("X"));
        s.controller.hideCommentInspector();
        QCOMPARE(plainText(s.note()), plainText(longNote()) + QLatin1Char('X'));
    }

    // Another text before the rest is in: the rest stays out.
    void longNoteGivesWayToAnotherText_data()
    {
        QTest::addColumn<bool>("byTheController");
        QTest::newRow("another note opened") << true;
        QTest::newRow("text set anew") << false;
    }

    void longNoteGivesWayToAnotherText()
    {
        QFETCH(bool, byTheController);
        PreferencesHandler::storeSetting(QStringLiteral("displayCommentEditorInplace"), true);
        LongNoteOpened s;
        QVERIFY(s.loading());
        if (byTheController)
            s.controller.showCommentInspector(QStringLiteral("t1"));
        else
            s.textArea()->setProperty("text", QStringLiteral("old note"));
        QVERIFY(!s.loading());
        QCoreApplication::processEvents();
        QCOMPARE(s.shown()->toPlainText(), QStringLiteral("old note"));
    }

    // Undo takes back the typing and no piece of the note.
    void longNoteUndoLeavesTheWhole()
    {
        PreferencesHandler::storeSetting(QStringLiteral("displayCommentEditorInplace"), true);
        LongNoteOpened s;
        QVERIFY(s.loading());
        s.press(Qt::Key_End, Qt::ControlModifier);
        s.press(Qt::Key_X, Qt::NoModifier, QStringLiteral("X"));
        QVERIFY(s.textArea()->property("canUndo").toBool());
        QMetaObject::invokeMethod(s.textArea(), "undo");
        QVERIFY(!s.textArea()->property("canUndo").toBool());
        const QString shown = s.shown()->toHtml();
        QCOMPARE(shown, s.setAtOnce());
    }
};

QTEST_MAIN(TestMainWindowNotes)
#include "tst_mainwindownotes.moc"
