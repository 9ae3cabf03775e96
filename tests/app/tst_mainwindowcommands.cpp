// Item commands of the main window controller: the task made from the
// clipboard, Duplicate, Delete, Convert to Project and Move all Overdue to
// Today with the answers given to their dialogs, and the text clipboard.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "data/tasks/actionmodel.h"
#include "platform/scripteddialogservice.h"
#include "tests/app/appfixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/data/actionmodelfixture.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using M = MainWindowQMLIntegrated;

namespace {
// Project P with the tasks t1 (which has the subtask t1a) and t2, and one
// task of yesterday in the Inbox.
struct Database
{
    // A member is initialised before the constructor body runs, so the project and its tasks go
    // into a fixture that is already set up.
    TaskFixture fixture{TestDatabase::sqlite()};

    Database()
    {
        fixture.addProject(QStringLiteral("P"), QStringLiteral("Project"));
        fixture.addTask(QStringLiteral("t1"), QStringLiteral("P"));
        // super_uid is what makes t1a a subtask; t1 is therefore the task with subtasks in
        // convertToProject(), and t2 the one without.
        fixture.addTask(QStringLiteral("t1a"), QStringLiteral("P"), {{"super_uid", "t1"}});
        fixture.addTask(QStringLiteral("t2"), QStringLiteral("P"));
    }
};

// Bases are constructed left to right, so the rows of Database are stored before MainWindowHarness
// comes to life. Swapping the two would start the harness on a store without them.
struct Started : Database, MainWindowHarness
{
    // Each case gets its own service, so answers and recorded messages of one data row do not
    // reach the next.
    ScriptedDialogService *dialogs = new ScriptedDialogService();

    Started()
    {
        // Installed before the wait below turns the event loop, so a dialog raised in that time is
        // recorded too. The cases that expect exactly one message count those as well.
        DialogService::setInstance(dialogs);
        QTRY_VERIFY(finished());
        // Makes P the current project. select() looks up its rows in the list, and
        // convertToProject() compares the current project with P.
        controller.goToProject(QStringLiteral("P"));
    }
    // The destructor body runs before the bases are destroyed, so the scripted service is taken
    // out while the harness still exists.
    ~Started() { DialogService::setInstance(nullptr); }

    AIActionMapWidget *scene() const { return controller.sceneController(); }
    AIActionDockWidget *list() const { return controller.listController(); }

    // Rows of the list by their uids, each with a view item as the task
    // map would give it.
    void select(const QStringList &uids)
    {
        // An empty list selects nothing and appends no node; the rows "none" and "nothing" rely on
        // that.
        for (const QString &uid : uids) {
            // The index comes from the list's model but is selected in the scene's selection
            // model, so this relies on both working on the same model.
            const QModelIndex row = list()->model()->indexForUID(uid, QString());
            // Select without Clear adds to what is selected already: after {"t1", "t2"} both rows
            // are selected, not just the last.
            scene()->selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            auto *node = new QQuickItem();
            // QQuickItem declares neither property, so setProperty() creates them dynamically. A
            // misspelt name would compile and simply not be found by whoever reads it.
            node->setProperty("itemModelIndex", QVariant::fromValue(row));
            node->setProperty("itemUID", uid);
            scene()->appendNode(node);
        }
    }

    QStringList dialogTexts() const
    {
        // The texts keep the order of the dialogs. The cases compare the whole list, so an
        // unexpected extra dialog fails them as well as a missing one.
        QStringList texts;
        for (const MessageDialogRequest &request : dialogs->shownMessages)
            texts << request.text;
        return texts;
    }

    // Counts the rows of every project, so the cases compare it with a count taken before the
    // command and not with a fixed number.
    int tasks() const { return fixture.count(QStringLiteral("select count(*) from aiitems")); }
};

QMimeData *clipboardWith(const QString &kind, const QString &content)
{
    // The caller owns the result. A kind other than "text" or "html", such as "none", leaves it
    // without any format.
    auto *data = new QMimeData();
    if (kind == QLatin1String("text"))
        data->setText(content);
    else if (kind == QLatin1String("html"))
        data->setHtml(content);
    return data;
}
}

class TestMainWindowCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTypes::registerAll(); }

    void init() { resetStoresPastFirstRun(); }

    void cleanup() { TestDatabase::closeAll(); }

    void pastedTask_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("note");
        // The title is the first line, while the note holds the whole text again, first line
        // included, with spaces as &nbsp; and the line break as <br>.
        QTest::newRow("two lines") << "text" << "Call Ada\nabout the plan" << "Call Ada"
                                   << "Call&nbsp;Ada<br>about&nbsp;the&nbsp;plan";
        // With a single line the title says it all, so the note stays empty.
        QTest::newRow("one line") << "text" << "Call Ada" << "Call Ada" << "";
        // A break at position 0 does not split the text: the title keeps it and there is no note.
        QTest::newRow("leading line break") << "text" << "\nCall Ada" << "\nCall Ada" << "";
        // For HTML the title is the text before the first break without its tags, and the note
        // keeps the markup as it was.
        QTest::newRow("html with <br/> only") << "html" << "<b>First</b><br/>second" << "First"
                                              << "<b>First</b><br/>second";
        QTest::newRow("html on one line") << "html" << "<i>Only</i>" << "Only" << "";
        // Even without content the result has two entries, both empty.
        QTest::newRow("empty clipboard") << "none" << "" << "" << "";
        // The note is rich text: typed markup stays text.
        QTest::newRow("text with markup") << "text" << "a <b> & c\n<img src=x>" << "a <b> & c"
                                          << "a&nbsp;&lt;b&gt;&nbsp;&amp;&nbsp;c<br>&lt;img&nbsp;src=x&gt;";
    }

    void pastedTask()
    {
        QFETCH(QString, kind);
        QFETCH(QString, content);
        QFETCH(QString, title);
        QFETCH(QString, note);
        QScopedPointer<QMimeData> data(clipboardWith(kind, content));
        QCOMPARE(M::pastedTitleAndNote(data.data()), (QStringList{title, note}));
    }

    void duplicate_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<int>("added");
        // What the shown task inspector's editors were asked.
        QTest::addColumn<QStringList>("inspector");
        QTest::newRow("none") << QStringList() << false << QStringList{"No Task Selected"} << 0 << QStringList();
        // More than one selected task gives neither a copy nor a dialog.
        QTest::newRow("two") << QStringList{"t1", "t2"} << false << QStringList() << 0 << QStringList();
        QTest::newRow("one, plain: title in the inspector") << QStringList{"t2"} << true << QStringList() << 1
                                                            << QStringList{"editTitle()"};
        QTest::newRow("one") << QStringList{"t2"} << false << QStringList() << 1 << QStringList();
    }

    void duplicate()
    {
        QFETCH(QStringList, selected);
        QFETCH(bool, plain);
        QFETCH(QStringList, dialogs);
        QFETCH(int, added);
        QFETCH(QStringList, inspector);
        Started s;
        QQuickItem *shown = s.addRecordingInspector(false);
        s.scene()->sceneRootItem()->setProperty("sideBarRightVisible", true);
        s.select(selected);
        // Taken after the set-up, so only what the command adds counts: one copy of t2 must give
        // before + 1.
        const int before = s.tasks();
        if (plain)
            emit s.scene()->requestDuplicatePlain();
        else
            emit s.scene()->requestDuplicate();
        // The rows that expect nothing would pass the comparisons below at once. The pause gives
        // an unwanted copy or dialog time to show up first.
        QTest::qWait(200);
        QTRY_COMPARE(s.dialogTexts(), dialogs);
        QTRY_COMPARE(s.tasks(), before + added);
        if (added)
            QCOMPARE(s.fixture.count(QStringLiteral("select count(*) from aiitems where name='t2'")), 2);
        QCOMPARE(shown->property("calls").toStringList(), inspector);
    }

    void deleteItem_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QStringList>("dialogs");
        // What the task inspector's editors were asked.
        QTest::addColumn<QStringList>("inspector");
        QTest::newRow("nothing") << QStringList() << false << QStringList() << QStringList();
        // Two selected tasks are refused with the same message that duplicate() expects for none.
        QTest::newRow("several") << QStringList{"t1", "t2"} << false << QStringList{"No Task Selected"}
                                 << QStringList();
        // While a text is being edited the command goes to the editor, which is asked to select
        // its text, and the task stays.
        QTest::newRow("one being edited: its text") << QStringList{"t2"} << true << QStringList()
                                                   << QStringList{"selectAll()"};
    }

    void deleteItem()
    {
        QFETCH(QStringList, selected);
        QFETCH(bool, editing);
        QFETCH(QStringList, dialogs);
        QFETCH(QStringList, inspector);
        Started s;
        QQuickItem *shown = s.addRecordingInspector(editing);
        s.select(selected);
        s.controller.deleteItem();
        // Same reason as in duplicate(): a late dialog or deletion must have its chance before the
        // comparisons.
        QTest::qWait(200);
        QTRY_COMPARE(s.dialogTexts(), dialogs);
        QTRY_COMPARE(shown->property("calls").toStringList(), inspector);
        // A deleted task would be a row with deleted_flag=1. No row of this table deletes one, so
        // the count is 0 throughout.
        QCOMPARE(s.fixture.count(QStringLiteral("select count(*) from aiitems where deleted_flag=1")), 0);
    }

    void convertToProject_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cancelButton");
        QTest::addColumn<bool>("converted");
        // The empty uid gives a dialog without a cancel button, and even answer 1 converts
        // nothing.
        QTest::newRow("nothing selected") << "" << 1 << "Convert Tasks to Project" << "" << false;
        QTest::newRow("with subtasks, cancelled") << "t1" << 0 << "Convert Task with Subtasks to Project"
                                                 << "Cancel" << false;
        QTest::newRow("without subtasks") << "t2" << 1 << "Convert Task to Project" << "Cancel" << true;
    }

    void convertToProject()
    {
        QFETCH(QString, uid);
        QFETCH(int, answer);
        QFETCH(QString, text);
        QFETCH(QString, cancelButton);
        QFETCH(bool, converted);
        Started s;
        // Queued before the signal, because the dialog may ask for its answer as soon as it is
        // shown.
        s.dialogs->messageAnswers << answer;
        const int projects = s.fixture.count(QStringLiteral("select count(*) from aiprojects"));
        emit s.scene()->convertItemToProjectRequested(uid);
        QTRY_COMPARE(s.dialogs->shownMessages.size(), 1);
        QCOMPARE(s.dialogs->shownMessages.first().text, text);
        QCOMPARE(s.dialogs->shownMessages.first().cancelButton, cancelButton);
        QCOMPARE(s.fixture.count(QStringLiteral("select count(*) from aiprojects")), projects + (converted ? 1 : 0));
        if (!converted) {
            QCOMPARE(s.scene()->currentProjectUID(), QStringLiteral("P"));
            return;
        }
        // The new project's uid is not known beforehand. It is taken from the scene, which must
        // have moved on from P, and then looked up in the store.
        const QString project = s.scene()->currentProjectUID();
        QVERIFY(project != QLatin1String("P"));
        QCOMPARE(s.fixture.rows(QStringLiteral("select uid from aiprojects where uid=?"), {project}),
                 QStringList{project});
        QCOMPARE(s.scene()->selectedLibraryTab(), 1);
    }

    void moveAllOverdue_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("moved");
        QTest::newRow("cancel") << 0 << false;
        QTest::newRow("move to today") << 1 << true;
    }

    void moveAllOverdue()
    {
        QFETCH(int, answer);
        QFETCH(bool, moved);
        Started s;
        s.dialogs->messageAnswers << answer;
        const QString overdue = localDay(-3);
        s.fixture.addTask(QStringLiteral("late"), QStringLiteral("P"), {{QStringLiteral("review_dt"), overdue}});
        // A spy records only what is emitted after its creation, so it has to exist before the
        // command is triggered.
        QSignalSpy badge(&s.controller, &M::requestUpdateAppBadgeOnUIThread);
        emit s.scene()->automateMoveAllOverdueToToday();
        QTRY_COMPARE(s.dialogs->shownMessages.size(), 1);
        QCOMPARE(s.dialogs->shownMessages.first().confirmButton, QStringLiteral("Move to Today"));
        // Both sides are bools: cancelling must leave review_dt equal to overdue, confirming must
        // change it.
        QCOMPARE(s.fixture.taskField(QStringLiteral("late"), QStringLiteral("review_dt")).toString() != overdue, moved);
        QCOMPARE(badge.size(), moved ? 1 : 0);
    }

    // Without a text being edited the clipboard commands leave everything
    // alone; while one is, they work on the inspector's text.
    void textClipboard()
    {
        Started s;
        s.select({QStringLiteral("t2")});
        // A known text, so that a copy or cut that should do nothing would be seen to replace it.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QQuickItem *inspector = s.addRecordingInspector(false, QStringLiteral("chosen"));
        s.controller.copy();
        s.controller.cut();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

        // The same inspector switches to editing, so the controller has to look at the property on
        // each command instead of remembering it.
        inspector->setProperty("isEditing", true);
        s.controller.copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("chosen"));
    }
};

QTEST_MAIN(TestMainWindowCommands)
#include "tst_mainwindowcommands.moc"
