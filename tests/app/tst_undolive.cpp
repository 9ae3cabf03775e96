// Every command that stacks an undo record, in the real main window under
// Xvfb with the real controllers over a fixture database: each is given
// as the window gives it (the tick, the subtask picker's call, a delete, a
// restore from the Trash, a drop on a row of the list, on a library
// project, on a node of the mind map, and a card held and carried to
// another lane of the board), then Undo. The view shown agrees with the
// database after the command and after its Undo, when every task row
// stands as before the command. A
// task deleted and restored by Undo behind another undone move shows in
// its project and is counted there and in the archives.

#include "data/library/projectlistmodel.h"
#include "data/tasks/speciallists.h"
#include "tests/app/livefixture.h"
#include "views/undoredoobject.h"

#include <QAction>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using M = MainWindowQMLIntegrated;

namespace {
const QString kProject = QStringLiteral("UNDO-ERRANDS");
const QString kOther = QStringLiteral("UNDO-ELSEWHERE");
const QString kTodo = QStringLiteral("UNDO-Todo");
const QString kDoing = QStringLiteral("UNDO-Doing");
const char kFlightsDone[] = "2026-03-02 09:15:00 +0000";
const char kDentistDone[] = "2026-03-03 10:00:00 +0000";
const char kFormDone[] = "2026-03-04 11:30:00 +0000";

enum Command {
    TickReopens,
    TickReopensWithParent,
    TickCompletes,
    PickerReopens,
    Deletes,
    RestoresFromTrash,
    DropOnListRow,
    DropOnLibraryProject,
    DropOnDiagramNode,
    CardToAnotherLane,
};
}
Q_DECLARE_METATYPE(Command)

namespace {

bool addErrands()
{
    bool ok = execBound("insert into aiprojects (uid, name) values (?, ?)", {kProject, "Errands"})
        && execBound("insert into aiprojects (uid, name) values (?, ?)", {kOther, "Elsewhere"});
    const QStringList lanes{kTodo, kDoing};
    for (int i = 0; ok && i < lanes.size(); ++i)
        ok = execBound("insert into aikanbanstreams (uid, name, ASSOC_TYPE, ASSOC_TARGET, color, deleted_flag) "
                       "values (?, ?, 'P', ?, ?, 0)",
                       {lanes.at(i), lanes.at(i).mid(5), kProject, i + 1})
            && execBound("insert into aikanbanstreamsorting (uid, ASSOC_TYPE, aikanbanstreams_uid, "
                         "aikanbanstreams_super_uid, ASSOC_TARGET, sorting) values (?, 'L', ?, '', ?, ?)",
                         {"L-" + lanes.at(i), lanes.at(i), kProject, i});
    // uid, name, lane, parent, completed, deleted
    const QList<QStringList> tasks{
        {"T-CARDS", "Send thank-you cards", kTodo, "", "", "0"},
        {"T-FLIGHTS", "Research holiday flights", kTodo, "", kFlightsDone, "0"},
        {"T-CV", "Update CV", kTodo, "", "", "0"},
        {"T-INSURANCE", "Review insurance contract", kDoing, "", "", "0"},
        {"T-DENTIST", "Book the dentist", "", "", kDentistDone, "0"},
        {"T-FORM", "Fill in the form", "", "T-DENTIST", kFormDone, "0"},
        {"T-RECEIPTS", "Sort old receipts", "", "", "", "1"},
    };
    auto orNull = [](const QString &text) { return text.isEmpty() ? QVariant(QVariant::String) : QVariant(text); };
    for (const QStringList &task : tasks) {
        ok = ok
            && execBound("insert into aiitems (uid, name, aiprojects_uid, kanban_uid, super_uid, completed_dt, "
                         "deleted_flag) values (?, ?, ?, ?, ?, ?, ?)",
                         {task.at(0), task.at(1), kProject, orNull(task.at(2)), orNull(task.at(3)),
                          orNull(task.at(4)), task.at(5).toInt()});
    }
    return ok;
}

// Every task row as the user knows it; an empty text and no value read alike.
QStringList taskRows()
{
    QStringList rows;
    QSqlQuery query(KDDBHelper::masterDatabase());
    query.exec("select uid, coalesce(name, ''), coalesce(aiprojects_uid, ''), coalesce(super_uid, ''), "
               "coalesce(completed_dt, ''), coalesce(deleted_flag, 0), coalesce(kanban_uid, '') "
               "from aiitems order by uid");
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < 7; ++i)
            row << query.value(i).toString();
        rows << row.join(QLatin1Char('|'));
    }
    return rows;
}

QString field(const QString &column, const QString &uid)
{
    return scalar(QStringLiteral("select coalesce(%1, '') from aiitems where uid=?").arg(column), {uid}).toString();
}

// Where the list shows the task against where the database has it: the
// Trash shows the trashed tasks, a project its live ones under their
// parents. Empty when they agree.
QString listDisagreement(AIActionMapWidget *scene)
{
    const ActionModel *model = scene->model();
    if (!model)
        return QStringLiteral("no list");
    const bool trash = scene->currentProjectUID() == SpecialLists::GlobalDeleted;
    QStringList wrong;
    QSqlQuery query(KDDBHelper::masterDatabase());
    query.exec("select uid, coalesce(aiprojects_uid, ''), coalesce(super_uid, ''), coalesce(deleted_flag, 0) "
               "from aiitems order by uid");
    while (query.next()) {
        const QString uid = query.value(0).toString();
        const bool deleted = query.value(3).toInt() != 0;
        const bool belongs = trash ? deleted : !deleted && query.value(1).toString() == scene->currentProjectUID();
        const QModelIndex row = model->indexForUID(uid, QString());
        if (belongs != row.isValid()) {
            wrong << uid + (belongs ? QStringLiteral(" missing") : QStringLiteral(" shown"));
            continue;
        }
        if (!row.isValid() || trash)
            continue;
        const QString parent = row.parent().isValid()
            ? row.parent().sibling(row.parent().row(), ActionModel::UIDColumn).data().toString()
            : QString();
        if (parent != query.value(2).toString())
            wrong << uid + QStringLiteral(" under '") + parent + QLatin1Char('\'');
    }
    return wrong.join(QStringLiteral(", "));
}

// The board's cards against the lanes of the project's open tasks.
QString boardDisagreement(AIActionMapWidget *scene)
{
    QStringList wrong;
    QSqlQuery query(KDDBHelper::masterDatabase());
    query.prepare("select uid, coalesce(kanban_uid, '') from aiitems where aiprojects_uid=? and "
                  "coalesce(deleted_flag, 0) = 0 and completed_dt is null and coalesce(super_uid, '') = ''");
    query.addBindValue(kProject);
    query.exec();
    while (query.next()) {
        const QString uid = query.value(0).toString();
        QString lane = query.value(1).toString();
        if (lane.isEmpty())
            lane = SpecialLists::InternalSwimlaneBacklog;
        for (const QString &other : {kTodo, kDoing, SpecialLists::InternalSwimlaneBacklog}) {
            if ((other == lane) != (scene->nodeInSwimLaneForUID(other, uid) != nullptr))
                wrong << uid + QStringLiteral(" in ") + other;
        }
    }
    return wrong.join(QStringLiteral(", "));
}

QPoint inWindow(QQuickItem *item, qreal fx, qreal fy)
{
    return item->mapToScene(QPointF(item->width() * fx, item->height() * fy)).toPoint();
}

// A card pressed on its title, held 600 ms without a move, carried in steps
// to the middle of the other card and let go there.
bool carryCard(QQuickItem *card, QQuickItem *onto)
{
    QQuickWindow *window = card->window();
    const QPoint from = inWindow(card, 0.3, 0.2);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    // The hold itself: the card's drag starts after 500 ms. A loaded
    // machine may deliver the timer a little late, never as late as the
    // platform's own 800 ms.
    QTest::qWait(600);
    if (!QTest::qWaitFor([card] { return card->property("inLongPressOperation").toBool(); }, 150))
        return false;
    const QPoint to = inWindow(onto, 0.5, 0.3);
    for (int i = 1; i <= 16; ++i) {
        QTest::mouseMove(window, from + (to - from) * i / 16);
        QTest::qWait(20);
    }
    if (!QTest::qWaitFor([card] { return card->property("inDragOperation").toBool(); }, 3000))
        return false;
    QTest::mouseMove(window, inWindow(onto, 0.5, 0.3));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, inWindow(onto, 0.5, 0.3));
    return true;
}

struct Window
{
    MainWindowHarness harness{mainDocument()};
    QQuickItem *root = shownContainer(harness);
    AIActionMapWidget *scene = harness.controller.sceneController();

    bool undoEnabled() const { return harness.controller.menuAction(M::ActionUndo)->isEnabled(); }

    bool show(const QString &list)
    {
        harness.controller.listController()->updateCompletedByMenuSelection(true);
        if (!showProjectList(harness, list))
            return false;
        scene->hideTaskInspector();
        // An empty list makes no rows.
        return QTest::qWaitFor([this] { return scene->model() && (!scene->model()->rowCount() || !scene->nodes().isEmpty()); },
                               10000);
    }

    QModelIndex row(const QString &uid) const { return scene->model()->indexForUID(uid, QString()); }

    // The counts the library shows for these rows, against the database's.
    QString countDisagreement() const
    {
        const QList<QPair<QString, QString>> counts{
            {kProject, "select count(*) from aiitems where aiprojects_uid=? and completed_dt is null and "
                       "coalesce(deleted_flag, 0) = 0"},
            {kOther, "select count(*) from aiitems where aiprojects_uid=? and completed_dt is null and "
                     "coalesce(deleted_flag, 0) = 0"},
            {SpecialLists::GlobalCompleted, "select count(*) from aiitems where completed_dt is not null and "
                                             "coalesce(deleted_flag, 0) = 0 and ? <> ''"},
            {SpecialLists::GlobalDeleted, "select count(*) from aiitems where deleted_flag = 1 and ? <> ''"},
        };
        QStringList wrong;
        for (const auto &count : counts) {
            const QString stored = scalar(count.second, {count.first}).toString();
            const QString shown = libraryCount(harness.controller, count.first);
            if (shown != stored)
                wrong << count.first + QStringLiteral(" shows ") + shown + QStringLiteral(" of ") + stored;
        }
        return wrong.join(QStringLiteral(", "));
    }
};

}

class TestUndoLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void init()
    {
        QVERIFY(startOnNewDatabase({{QStringLiteral("itemDefaultEditor"), 0}}));
        QVERIFY(addErrands());
    }

    // The task and the field the command changes; Undo gives back what was.
    void everyCommandUndoesItsOwnStep_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("column");
        QTest::newRow("reopen by the tick") << TickReopens << "T-FLIGHTS" << "completed_dt";
        QTest::newRow("reopen a subtask and its parent by the tick")
            << TickReopensWithParent << "T-FORM" << "completed_dt";
        QTest::newRow("complete by the tick") << TickCompletes << "T-CARDS" << "completed_dt";
        QTest::newRow("reopen from the subtasks") << PickerReopens << "T-FLIGHTS" << "completed_dt";
        QTest::newRow("delete") << Deletes << "T-CV" << "deleted_flag";
        QTest::newRow("restore from the Trash") << RestoresFromTrash << "T-RECEIPTS" << "deleted_flag";
        QTest::newRow("drop on a row of the list") << DropOnListRow << "T-CV" << "super_uid";
        QTest::newRow("drop on a library project") << DropOnLibraryProject << "T-CV" << "aiprojects_uid";
        QTest::newRow("drop on a node of the mind map") << DropOnDiagramNode << "T-CV" << "super_uid";
        QTest::newRow("card held and carried to another lane") << CardToAnotherLane << "T-CV" << "kanban_uid";
    }

    void everyCommandUndoesItsOwnStep()
    {
        QFETCH(Command, command);
        QFETCH(QString, task);
        QFETCH(QString, column);
        Window w;
        QVERIFY(w.root);
        QVERIFY(w.show(command == RestoresFromTrash ? SpecialLists::GlobalDeleted : kProject));
        QVERIFY(w.row(task).isValid());
        const QStringList before = taskRows();
        const QString was = field(column, task);
        QVERIFY(!w.undoEnabled());

        run(w, command, task);

        QTRY_VERIFY_WITH_TIMEOUT(field(column, task) != was, 5000);
        QTRY_VERIFY(w.undoEnabled());
        const QStringList after = taskRows();
        if (command == TickReopensWithParent)
            QCOMPARE(field("completed_dt", "T-DENTIST"), QString());
        const auto disagreement = [&] {
            return command == CardToAnotherLane ? boardDisagreement(w.scene) : listDisagreement(w.scene);
        };
        QTRY_COMPARE_WITH_TIMEOUT(disagreement(), QString(), 5000);

        w.harness.controller.undo();

        QTRY_COMPARE(taskRows(), before);
        QVERIFY(!w.undoEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(disagreement(), QString(), 5000);

        // Redo takes the step again; a completion again is stamped anew.
        w.harness.controller.redo();
        if (command == TickCompletes)
            QTRY_VERIFY(!field(column, task).isEmpty());
        else
            QTRY_COMPARE(taskRows(), after);
    }

    // Delete one task, move another to a library project, undo both: the
    // restored task is in its project's list when the project is opened
    // again, and the library counts what the database holds.
    void aTaskRestoredByUndoShowsInItsProjectAndIsCounted()
    {
        Window w;
        QVERIFY(w.root);
        QVERIFY(w.show(kProject));
        w.scene->deleteItem(QStringLiteral("T-FLIGHTS"));
        QTRY_COMPARE(field("deleted_flag", "T-FLIGHTS"), QStringLiteral("1"));
        w.scene->dropItemOnMap(-1, -1, nullptr, QStringLiteral("T-CARDS"), kOther, 0);
        QTRY_COMPARE(field("aiprojects_uid", "T-CARDS"), kOther);

        w.harness.controller.undo();
        QTRY_COMPARE(field("aiprojects_uid", "T-CARDS"), kProject);
        w.harness.controller.undo();
        QTRY_COMPARE(field("deleted_flag", "T-FLIGHTS"), QString());
        QTRY_COMPARE(w.countDisagreement(), QString());

        QVERIFY(w.show(kOther));
        QVERIFY(w.show(kProject));
        QTRY_VERIFY(w.row(QStringLiteral("T-FLIGHTS")).isValid());
        QTRY_VERIFY(w.scene->nodeForUID(QStringLiteral("T-FLIGHTS")));
        QCOMPARE(listDisagreement(w.scene), QString());
        QTRY_COMPARE(w.countDisagreement(), QString());
    }

private:
    void run(Window &w, Command command, const QString &task)
    {
        AIActionMapWidget *scene = w.scene;
        switch (command) {
        case TickReopens:
        case TickReopensWithParent:
        case TickCompletes:
            scene->toggleCompletedForIndex(w.row(task));
            break;
        case PickerReopens:
            scene->uncompleteItem(task, true);
            break;
        case Deletes:
            scene->deleteItem(task);
            break;
        case RestoresFromTrash:
            scene->undeleteItem(task);
            break;
        case DropOnListRow: {
            QQuickItem *target = scene->nodeForUID(QStringLiteral("T-INSURANCE"));
            QVERIFY(target);
            // The lower quarter of a row takes a drop as its first subtask.
            scene->dropItemOnMap(int(target->x()) + 5, int(target->y() + target->height()) - 1, nullptr, task,
                                 kProject);
            break;
        }
        case DropOnLibraryProject:
            scene->dropItemOnMap(-1, -1, nullptr, task, kOther, 0);
            break;
        case DropOnDiagramNode: {
            scene->viewAsMindMap(1.0);
            QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(task) && scene->nodeForUID(task)->findChild<QQuickItem *>(
                                                                  QStringLiteral("itemViewDragFrame")),
                                     10000);
            scene->dropNodeOnNode(scene->nodeForUID(task), QStringLiteral("T-INSURANCE"), kProject);
            break;
        }
        case CardToAnotherLane: {
            scene->viewAsKanban(1.0);
            QTRY_VERIFY_WITH_TIMEOUT(scene->nodeInSwimLaneForUID(kTodo, task)
                                         && scene->nodeInSwimLaneForUID(kDoing, QStringLiteral("T-INSURANCE")),
                                     10000);
            QTest::qWait(300);
            QVERIFY(carryCard(scene->nodeInSwimLaneForUID(kTodo, task),
                              scene->nodeInSwimLaneForUID(kDoing, QStringLiteral("T-INSURANCE"))));
            break;
        }
        }
    }
};

QTEST_MAIN(TestUndoLive)
#include "tst_undolive.moc"
