// Undo and Redo of the main window controller over a real database: each
// record kind written back and forth with its change-log rows, the text
// editor taking Undo over, a new command clearing Redo, failed writes, a
// database switch and records deleted by their producer.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "app/startupglobals.h"
#include "data/db/kddbhelper.h"
#include "data/tasks/actionmodel.h"
#include "tests/app/appfixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/data/actionmodelfixture.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"
#include "views/undoredoobject.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QtTest>

using M = MainWindowQMLIntegrated;
using Fields = QVariantMap;

namespace {
// Both dates are stored as text and must come back character for character, offset included. They
// differ so that a test can tell the old value from the new one.
const char kOldDate[] = "2024-05-01 10:00:00 +0000";
const char kNewDate[] = "2024-05-08 10:00:00 +0000";

// Tasks t1, t2 and t3 in project P, all at the top level.
struct Database
{
    TaskFixture fixture{TestDatabase::sqlite()};

    Database()
    {
        fixture.addProject(QStringLiteral("P"), QStringLiteral("Project"));
        for (const char *uid : {"t1", "t2", "t3"})
            fixture.addTask(QLatin1String(uid), QStringLiteral("P"));
    }

    // Writes straight to the table, past the controller, so no undo record comes from it. Tests
    // use it to put the database in the state a command would have left. Column names cannot be
    // bound as parameters, so they go into the statement text, while the values are bound.
    void set(const QString &uid, const Fields &fields)
    {
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            TestDatabase::run(fixture.db, QStringLiteral("update aiitems set %1=? where uid=?").arg(it.key()),
                              {it.value(), uid});
    }

    // Each field of the task as text; "set" for any non-empty value when
    // the expectation says so.
    Fields read(const QString &uid, const Fields &expected) const
    {
        // Only the expected fields are read, so the result can be compared with the expectation as
        // a whole. Null and empty text both become an empty string.
        Fields found;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QString value = fixture.taskField(uid, it.key()).toString();
            // Serves values that cannot be known beforehand: a completion time of now is read as
            // "set" when the test expects "set". An empty field stays empty and fails the
            // comparison.
            found.insert(it.key(), it.value() == QLatin1String("set") && !value.isEmpty() ? QStringLiteral("set")
                                                                                          : value);
        }
        return found;
    }
};

// Database comes first among the bases, so the project and its tasks exist before the harness
// starts the window, and they are taken down only after it.
struct Started : Database, MainWindowHarness
{
    Started()
    {
        // On a timeout the macro records the failure and leaves the constructor, so the project is
        // then not opened.
        QTRY_VERIFY(finished());
        // Opens the project whose tasks the tests change, so that Undo and Redo work on a list
        // that shows them.
        controller.goToProject(QStringLiteral("P"));
    }

    AIActionDockWidget *list() const { return controller.listController(); }
    // Hands the controller a record as a finished command would, without writing the values: the
    // caller sets the database itself. The pointer is returned so that a test can still add to the
    // record or delete it.
    UndoRedoObject *record(UndoRecordKind kind, const QString &uid, const QString &field, const QVariant &oldValue,
                           const QVariant &newValue, const QVariant &extra = QVariant())
    {
        auto *made = new UndoRedoObject(kind, uid, field, oldValue, newValue, list(), extra);
        controller.gotNewUndoObject(made);
        return made;
    }
    // Reads the menu action, which is what the user sees of the stack: enabled means there is
    // something to undo.
    bool undoEnabled() const { return controller.menuAction(M::ActionUndo)->isEnabled(); }
    bool redoEnabled() const { return controller.menuAction(M::ActionRedo)->isEnabled(); }
    QStringList logFor(const QString &uid) const
    {
        return fixture.rows(QStringLiteral("select changetype from aisynclog where uid=? order by id"), {uid});
    }
};
}

// Most tests follow one pattern: set() writes what a command would have left in the database,
// record() reports the command, and undo() and redo() are then checked against the stored fields
// and the enabled state of the menu entries. Keeping the first two apart makes it possible to
// report a record that differs from the database, and to see exactly which columns the controller
// writes.
class TestMainWindowUndo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTypes::registerAll(); }

    void init() { resetStoresPastFirstRun(); }

    // Also runs after a failed test and after each data row, so that the next fixture does not
    // meet connections left open by the last one.
    void cleanup() { TestDatabase::closeAll(); }

    // The task t1 stands as the command left it; Undo brings back the
    // values before, Redo the values after.
    void kinds_data()
    {
        QTest::addColumn<UndoRecordKind>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("oldValue");
        QTest::addColumn<QVariant>("newValue");
        QTest::addColumn<Fields>("after");
        QTest::addColumn<Fields>("undone");
        QTest::addColumn<Fields>("redone");
        // A task out of the Trash has no deletion flag at all.
        QTest::newRow("trash") << UndoRecordKind::Trash << "deleted_flag" << QVariant("0") << QVariant("1")
                               << Fields{{"deleted_flag", 1}} << Fields{{"deleted_flag", ""}}
                               << Fields{{"deleted_flag", "1"}};
        // The task starts with flag 0, but Redo leaves the field empty and does not write the 0
        // back.
        QTest::newRow("restore") << UndoRecordKind::Trash << "deleted_flag" << QVariant("1") << QVariant("")
                                 << Fields{{"deleted_flag", 0}} << Fields{{"deleted_flag", "1"}}
                                 << Fields{{"deleted_flag", ""}};
        // The new value is the current time, which the row cannot state exactly, so the last
        // column only asks for some date.
        QTest::newRow("complete") << UndoRecordKind::Completion << "completed_dt" << QVariant("")
                                  << QVariant(QDateTime::currentDateTime()) << Fields{{"completed_dt", kNewDate}}
                                  << Fields{{"completed_dt", ""}} << Fields{{"completed_dt", "set"}};
        // The completion date the task had comes back with it.
        QTest::newRow("reopen") << UndoRecordKind::Completion << "completed_dt" << QVariant(kOldDate) << QVariant("")
                                << Fields{{"completed_dt", QVariant()}} << Fields{{"completed_dt", kOldDate}}
                                << Fields{{"completed_dt", ""}};
        QTest::newRow("review date") << UndoRecordKind::DateOrDuration << "review_dt" << QVariant(kOldDate)
                                     << QVariant(kNewDate) << Fields{{"review_dt", kNewDate}}
                                     << Fields{{"review_dt", kOldDate}} << Fields{{"review_dt", kNewDate}};
        // Dates and durations share one record kind. The review date stands in all three columns
        // to show that the write goes to the named field only.
        QTest::newRow("duration leaves the review date")
            << UndoRecordKind::DateOrDuration << "duration" << QVariant("30") << QVariant("60")
            << Fields{{"duration", "60"}, {"review_dt", kNewDate}}
            << Fields{{"duration", "30"}, {"review_dt", kNewDate}}
            << Fields{{"duration", "60"}, {"review_dt", kNewDate}};
        QTest::newRow("one parent") << UndoRecordKind::Parent << "super_uid" << QVariant("t2") << QVariant("t3")
                                    << Fields{{"super_uid", "t3"}} << Fields{{"super_uid", "t2"}}
                                    << Fields{{"super_uid", "t3"}};
        QTest::newRow("lane") << UndoRecordKind::Lane << "kanban_uid" << QVariant("L1") << QVariant("L2")
                              << Fields{{"kanban_uid", "L2"}} << Fields{{"kanban_uid", "L1"}}
                              << Fields{{"kanban_uid", "L2"}};
        // A card back in the backlog has no lane at all.
        QTest::newRow("lane from the backlog") << UndoRecordKind::Lane << "kanban_uid" << QVariant("")
                                               << QVariant("L2") << Fields{{"kanban_uid", "L2"}}
                                               << Fields{{"kanban_uid", ""}} << Fields{{"kanban_uid", "L2"}};
    }

    // Runs one record through a full cycle. With a single record on the stacks, the two menu
    // entries must swap their state at each step.
    void kinds()
    {
        QFETCH(UndoRecordKind, kind);
        QFETCH(QString, field);
        QFETCH(QVariant, oldValue);
        QFETCH(QVariant, newValue);
        QFETCH(Fields, after);
        QFETCH(Fields, undone);
        QFETCH(Fields, redone);
        Started s;
        s.set(QStringLiteral("t1"), after);
        // The state was written past the application, so the list is reloaded before the record
        // arrives.
        s.list()->reloadWithFilterApplied(true, false);
        s.record(kind, QStringLiteral("t1"), field, oldValue, newValue);
        QVERIFY(s.undoEnabled());
        QVERIFY(!s.redoEnabled());
        // Counted after the preparation, so the larger number after Undo can only come from Undo
        // itself.
        const int logged = s.logFor(QStringLiteral("t1")).size();

        s.controller.undo();
        QCOMPARE(s.read(QStringLiteral("t1"), undone), undone);
        QVERIFY(s.logFor(QStringLiteral("t1")).size() > logged);
        QVERIFY(!s.undoEnabled());
        QVERIFY(s.redoEnabled());

        s.controller.redo();
        QCOMPARE(s.read(QStringLiteral("t1"), redone), redone);
        QVERIFY(s.undoEnabled());
        QVERIFY(!s.redoEnabled());
    }

    // The kinds keep the numbers their records have always had.
    void recordKindsKeepTheirNumbers_data()
    {
        // The gaps between the numbers are part of the check: an enumerator that is added or moved
        // without an explicit value would shift those after it and fail here.
        QTest::addColumn<UndoRecordKind>("kind");
        QTest::addColumn<int>("number");
        QTest::newRow("trash") << UndoRecordKind::Trash << 3;
        QTest::newRow("completion") << UndoRecordKind::Completion << 5;
        QTest::newRow("date or duration") << UndoRecordKind::DateOrDuration << 7;
        QTest::newRow("parent") << UndoRecordKind::Parent << 8;
        QTest::newRow("parents") << UndoRecordKind::Parents << 9;
        QTest::newRow("lane") << UndoRecordKind::Lane << 10;
    }

    void recordKindsKeepTheirNumbers()
    {
        QFETCH(UndoRecordKind, kind);
        QFETCH(int, number);
        QCOMPARE(int(kind), number);
    }

    // A task reopened with its completed parent: Undo completes both again
    // at their own dates, Redo reopens both.
    void reopenedChainComesBackWhole()
    {
        Started s;
        // Only the parent is set. Both completion dates are still empty, which is the state after
        // the two tasks were reopened.
        s.set(QStringLiteral("t2"), {{"super_uid", "t1"}});
        s.list()->reloadWithFilterApplied(true, false);
        // The record names t2 and holds its date as the old value. The extra map carries the
        // parent's date by uid, so t2 returns to kNewDate and t1 to kOldDate.
        s.record(UndoRecordKind::Completion, QStringLiteral("t2"), QStringLiteral("completed_dt"), QVariant(kNewDate),
                 QVariant(""), QVariantMap{{"t1", kOldDate}});
        const Fields undone{{"completed_dt", kNewDate}};
        const Fields parentUndone{{"completed_dt", kOldDate}};
        const Fields open{{"completed_dt", ""}};

        s.controller.undo();
        QCOMPARE(s.read(QStringLiteral("t2"), undone), undone);
        QCOMPARE(s.read(QStringLiteral("t1"), parentUndone), parentUndone);
        // t3 is in neither the record nor the map and must stay open.
        QCOMPARE(s.read(QStringLiteral("t3"), open), open);

        s.controller.redo();
        QCOMPARE(s.read(QStringLiteral("t2"), open), open);
        QCOMPARE(s.read(QStringLiteral("t1"), open), open);
    }

    // Undo of a trash in the project shown builds the list once, and the
    // task is in it again.
    void trashUndoReloadsOnce()
    {
        Started s;
        s.list()->deleteItemWithUID(QStringLiteral("t1"));
        s.record(UndoRecordKind::Trash, QStringLiteral("t1"), QStringLiteral("deleted_flag"), QStringLiteral("0"),
                 QStringLiteral("1"));
        // Created after the task has left the list, so it counts only what Undo builds.
        QSignalSpy built(s.list(), &AIActionDockWidget::actionModelChanged);

        s.controller.undo();

        QCOMPARE(built.size(), 1);
        QVERIFY(s.list()->model()->indexForUID(QStringLiteral("t1")).isValid());
    }

    // A drop of three tasks under t1: one Undo sets each parent back, in
    // list order, with one reload of the list.
    void threeTaskDrop()
    {
        // The drop is described by parallel lists in which one index stands for one task. t3 had
        // the parent t2 and the others had none, so a wrong pairing or a single shared parent
        // would show.
        Started s;
        s.fixture.addTask(QStringLiteral("t4"), QStringLiteral("P"));
        const QStringList items{"t2", "t3", "t4"};
        const QStringList before{"", "t2", ""};
        const QStringList after{"t1", "t1", "t1"};
        for (int i = 0; i < items.size(); ++i)
            s.set(items.at(i), {{"super_uid", after.at(i)}});
        // For this kind the new value holds the moved tasks, and their new parents travel in the
        // extra argument. The old value holds the old parents.
        s.record(UndoRecordKind::Parents, QStringLiteral("t1"), QStringLiteral("super_uid"), before, items, after);
        QSignalSpy models(s.list(), &AIActionDockWidget::actionModelChanged);

        s.controller.undo();
        QStringList parents;
        for (const QString &uid : items)
            parents << s.fixture.taskField(uid, QStringLiteral("super_uid")).toString();
        QCOMPARE(parents, before);
        // Three tasks are written, yet the list may be built only once, after the last of them.
        QCOMPARE(models.size(), 1);

        s.controller.redo();
        parents.clear();
        for (const QString &uid : items)
            parents << s.fixture.taskField(uid, QStringLiteral("super_uid")).toString();
        QCOMPARE(parents, after);
    }

    // A drop into another project: Undo takes the task and its subtasks
    // back to their project and parent, Redo out again.
    void crossProjectDropGoesBackWithItsSubtasks()
    {
        Started s;
        s.fixture.addProject(QStringLiteral("Q"), QStringLiteral("Other"));
        // The subtask is already in Q, as a drop that took it along would have left it. The record
        // never mentions it.
        s.fixture.addTask(QStringLiteral("s1"), QStringLiteral("Q"), {{"super_uid", "t1"}});
        s.set(QStringLiteral("t1"), {{"aiprojects_uid", "Q"}, {"super_uid", ""}});
        UndoRedoObject *made = s.record(UndoRecordKind::Parent, QStringLiteral("t1"), QStringLiteral("super_uid"),
                                        QStringLiteral("t2"), QString());
        // The projects are added after the controller has received the record, so Undo must read
        // them when it runs and not when the record arrives. Old projects come first, then new
        // ones.
        made->setProjectUIDs({QStringLiteral("P")}, {QStringLiteral("Q")});
        const Fields moved{{"aiprojects_uid", "Q"}, {"super_uid", ""}};
        const Fields back{{"aiprojects_uid", "P"}, {"super_uid", "t2"}};

        s.controller.undo();
        QCOMPARE(s.read(QStringLiteral("t1"), back), back);
        // s1 can only have come back by way of its parent, because the record names t1 alone.
        QCOMPARE(s.fixture.taskField(QStringLiteral("s1"), QStringLiteral("aiprojects_uid")).toString(),
                 QStringLiteral("P"));

        s.controller.redo();
        QCOMPARE(s.read(QStringLiteral("t1"), moved), moved);
        QCOMPARE(s.fixture.taskField(QStringLiteral("s1"), QStringLiteral("aiprojects_uid")).toString(),
                 QStringLiteral("Q"));
    }

    // Lists that do not pair up change nothing and are read only as far as
    // they go.
    void unevenDropChangesNothing()
    {
        Started s;
        s.set(QStringLiteral("t2"), {{"super_uid", "t1"}});
        // Two old parents stand against one task and one new parent. Even the first pair, which
        // would fit, must not be written, so t2 keeps t1 as its parent.
        s.record(UndoRecordKind::Parents, QStringLiteral("t1"), QStringLiteral("super_uid"), QStringList{"", ""},
                 QStringList{"t2"}, QStringList{"t1"});
        s.controller.undo();
        QCOMPARE(s.fixture.taskField(QStringLiteral("t2"), QStringLiteral("super_uid")).toString(),
                 QStringLiteral("t1"));
    }

    void textEditorTakesUndoOver()
    {
        Started s;
        s.set(QStringLiteral("t1"), {{"review_dt", kNewDate}});
        s.record(UndoRecordKind::DateOrDuration, QStringLiteral("t1"), QStringLiteral("review_dt"), QVariant(kOldDate),
                 QVariant(kNewDate));
        QQuickItem *inspector = s.addRecordingInspector(true);
        // The first row is selected and given a node, so that there is an open task whose editor
        // can take the commands.
        s.controller.sceneController()->selectionModel()->select(s.list()->model()->index(0, 0),
                                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        s.addTaskNode(s.list()->model()->index(0, 0));

        s.controller.undo();
        s.controller.redo();

        QCOMPARE(inspector->property("calls").toStringList(), (QStringList{"undo()", "redo()"}));
        // The database keeps the new date and the record stays on the stack, ready for an Undo
        // outside the editor.
        QCOMPARE(s.fixture.taskField(QStringLiteral("t1"), QStringLiteral("review_dt")).toString(),
                 QLatin1String(kNewDate));
        QVERIFY(s.undoEnabled());
    }

    // The duration goes from 60 to 30 by Undo and then to 90 by a new command. If the undone
    // record survived, Redo would write 60 over the 90.
    void newCommandClearsRedo()
    {
        Started s;
        s.set(QStringLiteral("t1"), {{"duration", "60"}});
        s.record(UndoRecordKind::DateOrDuration, QStringLiteral("t1"), QStringLiteral("duration"), QVariant("30"),
                 QVariant("60"));
        s.controller.undo();
        s.set(QStringLiteral("t1"), {{"duration", "90"}});
        s.record(UndoRecordKind::DateOrDuration, QStringLiteral("t1"), QStringLiteral("duration"), QVariant("30"),
                 QVariant("90"));
        QVERIFY(!s.redoEnabled());

        s.controller.redo();
        QCOMPARE(s.fixture.taskField(QStringLiteral("t1"), QStringLiteral("duration")).toString(),
                 QStringLiteral("90"));
    }

    void failedWriteKeepsTheRecord()
    {
        Started s;
        s.record(UndoRecordKind::Trash, QStringLiteral("t1"), QStringLiteral("deleted_flag"), QVariant("0"),
                 QVariant("1"));
        // Closing the connection makes the write of the Undo fail. The record must then stay where
        // it was and must not move to Redo, since nothing was undone.
        KDDBHelper::masterDatabase().close();
        s.controller.undo();
        QVERIFY(s.undoEnabled());
        QVERIFY(!s.redoEnabled());
    }

    void databaseSwitchEmptiesTheStacks()
    {
        Started s;
        // The settings point to the database already in use, so the signal below goes through a
        // full switch and the same task can still be read afterwards.
        TestDatabase::writeSettingsFor(TestDatabase::sqlite(), s.fixture.db);
        s.set(QStringLiteral("t1"), {{"duration", "60"}});
        s.record(UndoRecordKind::DateOrDuration, QStringLiteral("t1"), QStringLiteral("duration"), QVariant("30"),
                 QVariant("60"));

        emit globalPreferencesHandler()->databasePreferencesChanged();
        QVERIFY(!s.undoEnabled());
        s.controller.undo();

        // Read through the master connection, which is the one in use after the switch. The 60
        // shows that the old record was no longer applied.
        QCOMPARE(TestDatabase::scalar(KDDBHelper::masterDatabase(),
                                      QStringLiteral("select duration from aiitems where uid=?"), {"t1"})
                     .toString(),
                 QStringLiteral("60"));
    }

    void recordDeletedByItsProducerIsSkipped()
    {
        Started s;
        s.set(QStringLiteral("t1"), {{"duration", "60"}});
        // Two records are reported, 30 to 45 and 45 to 60, and the second is deleted at once. Undo
        // must pass over it and write 30; the deleted one would have given 45.
        s.record(UndoRecordKind::DateOrDuration, QStringLiteral("t1"), QStringLiteral("duration"), QVariant("30"),
                 QVariant("45"));
        delete s.record(UndoRecordKind::DateOrDuration, QStringLiteral("t1"), QStringLiteral("duration"),
                        QVariant("45"), QVariant("60"));
        // Brings the menu up to date after the deletion, which the controller did not cause. The
        // first record is still there, so Undo has to stay enabled.
        s.controller.updateMenuEdit();
        QVERIFY(s.undoEnabled());

        s.controller.undo();
        QCOMPARE(s.fixture.taskField(QStringLiteral("t1"), QStringLiteral("duration")).toString(),
                 QStringLiteral("30"));
        // One Undo empties the stack, so the deleted record no longer counts as a step of its own.
        QVERIFY(!s.undoEnabled());
    }

    void emptyStackChangesNothing()
    {
        Started s;
        // The whole change log is compared, so even a row written without a change to a task would
        // be noticed.
        const QStringList log = s.fixture.logRows();
        s.controller.undo();
        s.controller.redo();
        QCOMPARE(s.fixture.logRows(), log);
        QVERIFY(!s.undoEnabled());
        QVERIFY(!s.redoEnabled());
    }

    void dashboardReloadsAfterUndo()
    {
        Started s;
        s.set(QStringLiteral("t1"), {{"duration", "60"}});
        s.record(UndoRecordKind::DateOrDuration, QStringLiteral("t1"), QStringLiteral("duration"), QVariant("30"),
                 QVariant("60"));
        // The dashboard is shown; the library marks it.
        s.controller.goToProjectDashboard();
        // The record was made while the project was shown. The test waits until the library has
        // the dashboard selected, because the reload depends on the list on show.
        QTRY_COMPARE(s.controller.sceneController()->selectedLibraryUID(),
                     QStringLiteral("INTERNAL PROJECT DASHBOARD"));
        s.controller.undo();
        // Created after Undo has returned, so only a reload that comes later through the event
        // loop can fill it. wait() then runs that loop for up to a second.
        QSignalSpy models(s.list(), &AIActionDockWidget::actionModelChanged);
        QVERIFY(models.isEmpty());
        QVERIFY(models.wait(1000));
    }
};

QTEST_MAIN(TestMainWindowUndo)
#include "tst_mainwindowundo.moc"
