// Node reloads after changes, context pills and the field edits of the
// node documents and the inspectors, driven as the documents drive them.

#include "tests/views/map/scenetestfixture.h"

#include "data/pickers/progressmodel.h"
#include "tests/support/testdatabase.h"

#include <QItemSelectionModel>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>

#include <functional>

namespace {
// Uid of the project that showList and showTaskWithContexts create. The tests rely on its value,
// for instance where a query names uid='P1' directly.
const QString kProject = QStringLiteral("P1");
const QString kDashboard = QStringLiteral("INTERNAL PROJECT DASHBOARD");
// Opened as a list that is no project. Its rows come from more than one project: tests find task a
// of P1 as well as task s of S1 in it.
const QString kEverything = QStringLiteral("INTERNAL REVIEW EVERYTHING");

// Counts the whole change log, set-up rows included. Tests therefore take the number before an
// edit and compare the growth, never an absolute value.
int logRows(TaskFixture &tasks)
{
    return tasks.count(QStringLiteral("select count(*) from aisynclog"));
}

QString fieldOf(TaskFixture &tasks, const QString &uid, const QString &field)
{
    QSqlQuery query(tasks.db);
    // Column names come from the tests themselves.
    query.prepare(QStringLiteral("select coalesce(%1, '<null>') from aiitems where uid=?").arg(field));
    // The uid can be bound, but a column name cannot be a bound value in SQL, which is why the
    // field is put into the text of the statement instead.
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<none>");
}

QModelIndex modelIndexOf(const QQuickItem *node)
{
    return node->property("itemModelIndex").value<QModelIndex>();
}

// A missing container yields an empty list, just like a container without pills. The children
// include pills already marked as removed but not yet deleted, so tests run runDeferredDeletes
// before they count what remains.
QList<QQuickItem *> pillsOf(QQuickItem *container)
{
    return container ? container->childItems() : QList<QQuickItem *>();
}

// Lists the pills in child order and tags those on their way out: a container with C1 just removed
// reads "C1(removed)" until the deferred deletion runs, and then reads as an empty list.
QStringList pillUIDs(QQuickItem *container)
{
    QStringList uids;
    for (const QQuickItem *pill : pillsOf(container))
        uids << pill->property("pillUID").toString() + (pill->property("removed").toBool() ? "(removed)" : "");
    return uids;
}

void exec(TaskFixture &tasks, const QString &sql)
{
    QSqlQuery query(tasks.db);
    // QVERIFY2 returns from this helper only. A failing statement marks the test as failed, but
    // the calling test goes on with its next line.
    QVERIFY2(query.exec(sql), qPrintable(sql));
}

void runDeferredDeletes()
{
    // Objects released with deleteLater live on until the event loop handles them. A null receiver
    // flushes these deletions for all objects at once, without running timers or other events that
    // could change the scene under the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Builds a document from the resources outside the scene's own loading. The caller owns the result
// and has to give it a parent. The result is null if the document does not load or its root is not
// a QQuickItem.
QQuickItem *createStub(SceneStage &stage, const QString &document)
{
    QQmlComponent component(&stage.engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/") + document));
    return qobject_cast<QQuickItem *>(component.create());
}

// Runs action when a document's signal arrives.
class Trigger : public QObject
{
    Q_OBJECT

public:
    // Has to be set before the signal can arrive: fire calls it unchecked, and calling an empty
    // std::function throws.
    std::function<void()> action;

public slots:
    // Signals declared in a QML document are unknown to the C++ compiler, so they are connected by
    // name with SIGNAL and SLOT. That form needs a real slot on a QObject and cannot take a lambda
    // directly.
    void fire() { action(); }
};
}

class TestSceneEdits : public QObject
{
    Q_OBJECT

private:
    // Tasks a, b, c of P1 shown as a list.
    static ActionModel *showList(SceneTest &t, const QString &list = kProject, int type = 0)
    {
        // The tasks always belong to P1, whatever list is shown. A caller that passes kEverything
        // with type 2 sees the same three tasks through a perspective.
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        for (const char *uid : {"a", "b", "c"})
            t.tasks.addTask(QString::fromLatin1(uid), kProject);
        t.controller().setMapStyle(ViewStyle::Tree, false);
        // Edits are refused on a read-only controller, so the tests that write depend on this
        // being off.
        t.controller().setReadOnly(false);
        // The int type serves twice: cast to ListKind it tells the controller what is shown, and
        // it picks the rows requested. 0 asks for the rows of a project, any other value for those
        // of a dashboard panel.
        return t.show(list, ListKind(type), listOf(list, type == 0 ? ListKind::Project : ListKind::DashboardPanel));
    }

    // Task a of P1, linked to the contexts C1 "Home" and C2 "Office" as
    // asked, shown as a list; its node.
    static QQuickItem *showTaskWithContexts(SceneTest &t, const QStringList &linked)
    {
        // Both contexts exist even if only one is linked, so a pill for C2 can only come from a
        // link and not from the mere presence of the context.
        t.tasks.addContext("C1", QStringLiteral("Home"));
        t.tasks.addContext("C2", QStringLiteral("Office"));
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        t.tasks.addTask("a", kProject);
        for (const QString &context : linked)
            t.tasks.linkContext("a", context);
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.controller().setReadOnly(false);
        t.show(kProject, ListKind::Project, listOf(kProject));
        // The node is looked up after the list is shown, since that is when it is built. A later
        // rebuild replaces nodes, so the pointer is good only until then.
        return t.controller().nodeForUID("a");
    }

    static void select(SceneTest &t, ActionModel *model, const QString &uid)
    {
        // Makes the task the current one. dateChanged, repeatStringChanged and the picker slots
        // take no index and write to this task, so they need a selection first. Looking the index
        // up by uid keeps the tests independent of the sort order.
        t.controller().changeSelectionByIndex(QString(), model->indexForUID(uid), 0);
    }

private slots:
    // Qt Test runs init before each test function and again before each data row, so settings
    // changed by one case do not reach the next.
    void init() { resetSceneSettings(); }

    // --- reloads ---

    void aTallerTitleMovesTheRowsBelowOneMillisecondLater()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        AIActionMapWidget &c = t.controller();
        QQuickItem *a = c.nodeForUID("a");
        QQuickItem *b = c.nodeForUID("b");
        // Height and position are taken before the edit, because the test compares by how much
        // they change and does not rely on fixed pixel values.
        const double height = a->height();
        const double below = b->y();

        c.dataChangedByIndex(model->indexForUID("a"), QString(), "name", QString(70, QLatin1Char('w')));

        // The same pointer as before shows that the node was refreshed in place. A rebuild would
        // have put another object under this uid.
        QCOMPARE(c.nodeForUID("a"), a);
        QCOMPARE(a->property("itemTitle").toString(), QString(70, QLatin1Char('w')));
        const double grown = a->height() - height;
        QVERIFY(grown > 0);
        // The row below must still be in its old place here, because no event has been processed
        // since the edit. The QTRY_COMPARE that follows runs the event loop until the row has
        // moved by exactly the growth of the title.
        QCOMPARE(b->y(), below);
        QTRY_COMPARE(b->y(), below + grown);
    }

    void dataChangedOverTwoRowsRebuildsOnceAndOverOneRowRefreshesThatNode()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        AIActionMapWidget &c = t.controller();
        // A rebuild deletes the nodes. QPointer turns null when that happens, so the later
        // comparisons never use a dangling pointer.
        QPointer<QQuickItem> a = c.nodeForUID("a");
        QQuickItem *b = c.nodeForUID("b");
        const int layoutsOfB = nodeCalls(b).count("updateNodeLayout()");
        const int layoutsOfA = nodeCalls(a).count("updateNodeLayout()");

        // First and last index are the same, which is the one-row case: only the layout count of a
        // goes up by one, and that of b stays.
        c.modelDataChanged(model->indexForUID("a"), model->indexForUID("a"));
        QCOMPARE(nodeCalls(a).count("updateNodeLayout()"), layoutsOfA + 1);
        QCOMPARE(nodeCalls(b).count("updateNodeLayout()"), layoutsOfB);
        // Gives a delayed rebuild time to happen. If one had been scheduled, a would be another
        // object in the next check.
        QTest::qWait(80);
        QCOMPARE(c.nodeForUID("a"), a.data());

        // The recorded calls of the first build would otherwise be counted together with those of
        // the rebuild under test.
        t.stage.clearCalls();
        // A range from a to b covers two rows and leads to a rebuild. It is delayed: right after
        // the call the old node is still in place, and only the event loop brings the new one.
        c.modelDataChanged(model->indexForUID("a"), model->indexForUID("b"));
        QCOMPARE(c.nodeForUID("a"), a.data());
        QTRY_VERIFY(c.nodeForUID("a") != a.data());
        // Waits on after the new node has appeared, so that a second rebuild would also be
        // recorded. Exactly one setupFlickableForList call then proves there was a single rebuild.
        QTest::qWait(80);
        QCOMPARE(callsStartingWith(t.stage.calls(), "mapScrollView.setupFlickableForList").size(), 1);
    }

    void aTaskShownByTwoPanelsRefreshesBothAndEachKeepsItsOwnRow()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        t.tasks.addTask("a", kProject);
        t.controller().setReadOnly(false);
        t.show(kDashboard, ListKind::DashboardPanel, listOf(kDashboard, ListKind::DashboardPanel));
        t.controller().setMapStyle(ViewStyle::Dashboard, false);
        QList<QQuickItem *> nodes;
        QList<ActionModel *> panels;
        for (const char *panelUID : {"left", "right"}) {
            // Each panel gets its own model over the same project, so task a has two different
            // indexes, one in each model.
            ActionModel *panel = t.model(listOf(kProject));
            panels << panel;
            QQuickItem *frame = createStub(t.stage, "DashboardFrame.qml");
            // The window becomes the parent and thereby the owner of the frame, which createStub
            // hands over without one.
            frame->setParent(t.stage.window.get());
            frame->setProperty("uid", QString::fromLatin1(panelUID));
            frame->setProperty("model", QVariant::fromValue<QObject *>(panel));
            t.controller().appendPanelFrame(frame);
            const QModelIndex index = panel->indexForUID("a");
            QQuickItem *node = t.controller().createMapNode(index, "a", kProject, QString(), "a", 0, 0);
            // Node and frame carry the same panelUID and uid, which ties each node to its panel.
            // The task uid cannot tell the nodes apart, since it is "a" in both.
            node->setProperty("panelUID", QString::fromLatin1(panelUID));
            t.controller().appendNode(node);
            nodes << node;
        }

        // The edit goes through the left panel only, yet both nodes must show the new title.
        t.controller().dataChangedByIndex(panels.first()->indexForUID("a"), QString(), "name", "renamed");

        QCOMPARE(fieldOf(t.tasks, "a", "name"), QStringLiteral("renamed"));
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(nodes.at(i)->property("itemTitle").toString(), QStringLiteral("renamed"));
            // The refresh must not hand the index of the left model to the right node, or later
            // edits there would go through the wrong panel's model.
            QCOMPARE(modelIndexOf(nodes.at(i)).model(), panels.at(i));
        }
    }

    void anIndexOfAnotherModelEditsThatModelsTask()
    {
        SceneTest t;
        ActionModel *shown = showList(t);
        t.tasks.addProject("P2", QStringLiteral("Other"));
        t.tasks.addTask("x", "P2");
        ActionModel *panel = t.model(listOf("P2"));
        const QModelIndex x = panel->indexForUID("x");
        // Row 0 of the shown list is another task.
        QCOMPARE(x.row(), shown->indexForUID("a").row());

        // Both tasks sit in the same row of their models. Taking only the row and applying it to
        // the shown list would rename a instead of x, so the checks cover the stored names of both
        // and the row of the shown model.
        t.controller().dataChangedByIndex(x, QString(), "name", "renamed");

        QCOMPARE(fieldOf(t.tasks, "x", "name"), QStringLiteral("renamed"));
        QCOMPARE(fieldOf(t.tasks, "a", "name"), QStringLiteral("a"));
        QCOMPARE(shown->indexForUID("a").data().toString(), QStringLiteral("a"));
    }

    // The inspector holds task a of a list that the list switch then frees;
    // its next edit hands back the index it holds, as its documents do.
    void inspectorEditsAfterAListSwitchReachOnlyItsTask_data()
    {
        // Three kinds of edit, each with the task present in and absent from the new list, give
        // six cases.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("taskShown");
        for (const char *edit : {"title", "completion", "urgent"}) {
            QTest::addRow("%s, the new list without the task", edit) << QString::fromLatin1(edit) << false;
            QTest::addRow("%s, the new list with the task", edit) << QString::fromLatin1(edit) << true;
        }
    }

    void inspectorEditsAfterAListSwitchReachOnlyItsTask()
    {
        QFETCH(QString, edit);
        QFETCH(bool, taskShown);
        SceneTest t;
        ActionModel *first = showList(t);
        select(t, first, "a");
        // Loading hands the inspector a persistent index into the first model. The test checks
        // that it is valid here, so that its later invalidity can only come from the freed model.
        t.controller().loadInspectorValues();
        QQuickItem *inspector = t.stage.item("mapExtInspector");
        QCOMPARE(inspector->property("itemUID").toString(), QStringLiteral("a"));
        QVERIFY(inspector->property("itemModelIndex").value<QPersistentModelIndex>().isValid());

        // Row 0 of the other list is another task, x.
        t.tasks.addProject("P2", QStringLiteral("Other"));
        for (const char *uid : {"x", "y", "z"})
            t.tasks.addTask(QString::fromLatin1(uid), "P2");
        const QString list = taskShown ? kEverything : QStringLiteral("P2");
        const ListKind kind = taskShown ? ListKind::DashboardPanel : ListKind::Project;
        ActionModel *second = t.show(list, kind, listOf(list, kind));
        QCOMPARE(second->indexForUID("a").isValid(), taskShown);
        // The first entry is the model made by showList. Freeing it invalidates each persistent
        // index into it, including the one the inspector still holds.
        t.models.erase(t.models.begin());
        settleScene(5);
        const QModelIndex handed = inspector->property("itemModelIndex").value<QPersistentModelIndex>();
        QVERIFY(!handed.isValid());
        // Translates the edit into the column it writes, so one comparison serves all three:
        // "urgent", for example, is looked up in flagged.
        const QString column = QHash<QString, QString>{
            {"title", "name"}, {"completion", "completed_dt"}, {"urgent", "flagged"}}.value(edit);
        const QStringList uids{"a", "b", "c", "x", "y", "z"};
        // Snapshot of all six tasks, not only of a, so that a write to a wrong task such as x in
        // row 0 is noticed too.
        QStringList before;
        for (const QString &uid : uids)
            before << fieldOf(t.tasks, uid, column);
        const int rows = logRows(t.tasks);

        // The index is invalid by now and cannot name the task any more. All three calls still
        // have to reach a if the new list shows it.
        if (edit == QLatin1String("title"))
            t.controller().dataChangedByIndex(handed, QString(), "name", "renamed");
        else if (edit == QLatin1String("completion"))
            t.controller().toggleCompletedForIndex(handed);
        else
            t.controller().setUrgentForItem(handed, true);
        settleScene(10);

        QStringList changed;
        for (int i = 0; i < uids.size(); ++i) {
            if (fieldOf(t.tasks, uids.at(i), column) != before.at(i))
                changed << uids.at(i);
        }
        // With a in the new list, only a changes and the log grows by one. Without it, nothing
        // changes and the log stays as it was, since the expected growth is the number of changed
        // tasks.
        QCOMPARE(changed, taskShown ? QStringList{"a"} : QStringList());
        QCOMPARE(logRows(t.tasks), rows + changed.size());
    }

    void rootNodeOfAPerspectiveIsLeftAlone()
    {
        SceneTest t;
        showList(t, kEverything, 2);
        // The root is the first entry of the node list. Comparing its whole call record before and
        // after shows that the reload made no call on it at all.
        QQuickItem *root = t.controller().nodes().first();
        const QStringList before = nodeCalls(root);

        t.controller().reloadRootNode();

        QCOMPARE(nodeCalls(root), before);
    }

    void rootNodeOfAProjectShowsItsNameAndStates()
    {
        SceneTest t;
        showList(t);
        QQuickItem *root = t.controller().nodes().first();
        // Empties the call record, so the calls found below come from reloadRootNode and not from
        // building the list.
        root->setProperty("calls", QVariantList());

        t.controller().reloadRootNode();

        QVERIFY(nodeCalls(root).contains("setTitle(Project)"));
        QVERIFY(nodeCalls(root).contains("setStatus(0)"));
        QVERIFY(nodeCalls(root).contains("setRunstatus(0)"));
    }

    // --- pills ---

    void aTaskWithoutContextsEmptiesItsPillsAndCountsNone()
    {
        SceneTest t;
        QQuickItem *node = showTaskWithContexts(t, {"C1"});
        QQuickItem *pills = node->findChild<QQuickItem *>("contextPillRect");
        QCOMPARE(node->property("contextPillCount").toInt(), 1);
        // Showing the list has already filled the pills, so the later call has something to
        // remove.
        QCOMPARE(pillUIDs(pills), QStringList{"C1"});
        QQuickItem *pill = pillsOf(pills).first();
        QCOMPARE(pill->property("pillSubject").toString(), QStringLiteral("Home"));
        QCOMPARE(pill->property("displayForItemUID").toBool(), true);
        QCOMPARE(pill->property("pillActionEdit").toBool(), false);
        QCOMPARE(pill->objectName(), QStringLiteral("C1"));
        // Changes the links behind the controller's back. Nothing is signalled, so the pills stay
        // until the next reload reads the table.
        exec(t.tasks, "update aiitemcontext set deleted_flag=1");

        // The return value is the number of pills now shown, and the last argument decides whether
        // they can be edited, seen as pillActionEdit. The old pill stays a child marked as removed
        // until the deferred deletion runs.
        QCOMPARE(t.controller().reloadContextsForNode(node, "a", "contextPillRect", "ALL", true, false), 0);

        QCOMPARE(pillUIDs(pills), QStringList{"C1(removed)"});
        runDeferredDeletes();
        QVERIFY(pillsOf(pills).isEmpty());
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    void twoCallsLeaveOnlyTheSecondCallsPills()
    {
        SceneTest t;
        QQuickItem *node = showTaskWithContexts(t, {"C1", "C2"});
        QQuickItem *pills = node->findChild<QQuickItem *>("contextPillRect");
        // Clears out pills left over from showing the list, so that only those of the two calls
        // below are in play.
        runDeferredDeletes();

        t.controller().reloadContextsForNode(node, "a", "contextPillRect", "ALL", true, true);
        // No events run between the two calls, so the first pills are still alive when the second
        // call arrives. The mark is a dynamic property: a newly created pill lacks it and returns
        // an invalid value.
        for (QQuickItem *pill : pillsOf(pills))
            pill->setProperty("firstCall", true);
        QCOMPARE(t.controller().reloadContextsForNode(node, "a", "contextPillRect", "ALL", true, true), 2);
        runDeferredDeletes();

        QCOMPARE(pillUIDs(pills), (QStringList{"C1", "C2"}));
        for (QQuickItem *pill : pillsOf(pills)) {
            QVERIFY(!pill->property("firstCall").isValid());
            QCOMPARE(pill->property("pillActionEdit").toBool(), true);
        }
    }

    void aTaskAndAProjectOfTheSameUIDHaveTheirOwnPills()
    {
        SceneTest t;
        t.tasks.addContext("C1", QStringLiteral("Home"));
        t.tasks.addContext("C2", QStringLiteral("Office"));
        t.tasks.addProject("X", QStringLiteral("Project X"));
        t.tasks.addTask("X", "X");
        // Task X is linked to C1 and project X to C2. As both share a uid, the context shown
        // reveals whose links were read.
        t.tasks.linkContext("X", "C1");
        t.tasks.insert("aiprojectcontext", {{"uid", "pc"}, {"projectuid", "X"}, {"contextuid", "C2"}, {"type", ""}});
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.show("X", ListKind::Project, listOf("X"));
        QQuickItem *inspector = t.stage.item("mapExtInspector");
        QQuickItem *pills = inspector->findChild<QQuickItem *>("extInspectorContextPillRect");

        QCOMPARE(t.controller().reloadContextsForNode(inspector, "X", "extInspectorContextPillRect", "", true, true), 1);
        runDeferredDeletes();
        QCOMPARE(pillUIDs(pills), QStringList{"C1"});
        QCOMPARE(pillsOf(pills).first()->property("displayForItemUID").toBool(), true);

        // The only difference from the call above is the fifth argument: true reads the links of
        // the task, false those of the project. The container is the same, so the pill C1 also has
        // to make way for C2.
        QCOMPARE(t.controller().reloadContextsForNode(inspector, "X", "extInspectorContextPillRect", "", false, true), 1);
        runDeferredDeletes();
        QCOMPARE(pillUIDs(pills), QStringList{"C2"});
        QCOMPARE(pillsOf(pills).first()->property("displayForItemUID").toBool(), false);
        QCOMPARE(pillsOf(pills).first()->property("itemUID").toString(), QStringLiteral("X"));
    }

    // The inspector's five rows, each with the task's links of its role
    // only, follow a change of the links at the next load, and only the
    // last load's progress history is kept.
    void eachInspectorLoadShowsEachRolesContextsAndOnlyItsHistory()
    {
        SceneTest t;
        showTaskWithContexts(t, {"C1"});
        t.tasks.addContext("C3", QStringLiteral("Anna"));
        t.tasks.addContext("C4", QStringLiteral("Bert"));
        auto role = [&](const QString &uid, const QString &context, const QString &type) {
            t.tasks.insert("aiitemcontext", {{"uid", uid}, {"itemuid", "a"}, {"contextuid", context}, {"type", type}});
        };
        // C4 is linked before C3, yet the R row is expected as C3,C4, so the order of the links
        // does not decide the order of the pills.
        role("r1", "C4", "R");
        role("r2", "C3", "R");
        // The blanks around the C are deliberate: the link still has to appear in the C row. The X
        // link below has a role without a row and must not show up anywhere.
        role("c1", "C2", " C ");
        role("x1", "C3", "X");
        QQuickItem *inspector = t.stage.item("mapExtInspector");
        // Gives ten strings: the pills of the five rows, then the five counts in the same order.
        // "C3,C4" in second place thus goes with "2" in seventh.
        const auto rows = [&] {
            QStringList shown;
            for (const char *row : {"ContextPillRect", "RACI_R_PillRect", "RACI_A_PillRect", "RACI_C_PillRect",
                                    "RACI_I_PillRect"}) {
                QQuickItem *pills = inspector->findChild<QQuickItem *>(QStringLiteral("extInspector") + row);
                shown << pillUIDs(pills).join(',');
            }
            for (const char *count : {"contextPillCount", "raci_R_PillCount", "raci_A_PillCount",
                                      "raci_C_PillCount", "raci_I_PillCount"})
                shown << inspector->property(count).toString();
            return shown;
        };
        // showTaskWithContexts returns the node, so the model is taken from the fixture, where the
        // last entry is the list just shown.
        select(t, t.models.back().get(), "a");
        t.controller().loadInspectorValues();
        runDeferredDeletes();
        QCOMPARE(rows(), (QStringList{"C1", "C3,C4", "", "C2", "", "1", "2", "0", "1", "0"}));

        exec(t.tasks, "update aiitemcontext set deleted_flag=1 where uid='r1'");
        role("i1", "C1", "I");
        t.controller().loadInspectorValues();
        runDeferredDeletes();
        // Removing r1 leaves only C3 under R, and the new link puts C1 under I. C1 stays in the
        // plain row as well, because each role is a link of its own.
        QCOMPARE(rows(), (QStringList{"C1", "C3", "", "C2", "C1", "1", "1", "0", "1", "1"}));
        // Each load reads the progress history afresh; the earlier ones go.
        QCOMPARE(inspector->findChildren<ProgressModel *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    void removingAPillUnlinksTheContextAndRefreshesNodeAndInspector()
    {
        SceneTest t;
        showTaskWithContexts(t, {"C1"});
        QQuickItem *inspector = t.stage.item("mapExtInspector");
        // The uid alone makes the inspector the one showing a, without loading its values first.
        // Its refresh is then visible in the counts and in the recorded initUIFromValues call.
        inspector->setProperty("itemUID", "a");
        QSignalSpy recount(&t.controller(), &AIActionMapWidget::itemCountForContextUIDChanged);

        t.controller().removeContextForTypeFromItem("C1", "", "a");
        runDeferredDeletes();

        // The link is marked as deleted and its row stays in the table, so the test counts flagged
        // rows, not missing ones.
        QCOMPARE(t.tasks.count("select count(*) from aiitemcontext where deleted_flag=1"), 1);
        QCOMPARE(t.controller().nodeForUID("a")->property("contextPillCount").toInt(), 0);
        QCOMPARE(inspector->property("contextPillCount").toInt(), 0);
        QCOMPARE(inspector->property("raci_R_PillCount").toInt(), 0);
        QVERIFY(nodeCalls(inspector).contains("initUIFromValues()"));
        // One signal naming the context tells listeners which item count to renew.
        QCOMPARE(recount.size(), 1);
        QCOMPARE(recount.first().first().toString(), QStringLiteral("C1"));
    }

    void aReadOnlyTasksPillRemovesNothing()
    {
        SceneTest t;
        t.tasks.addContext("C1", QStringLiteral("Home"));
        t.tasks.addJoinedProject("S1");
        t.tasks.addTask("s", "S1");
        t.tasks.linkContext("s", "C1");
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.controller().setReadOnly(true);
        t.show("S1", ListKind::Project, listOf("S1"));
        QSignalSpy recount(&t.controller(), &AIActionMapWidget::itemCountForContextUIDChanged);
        const int rows = t.tasks.count("select count(*) from aisynclog");

        t.controller().removeContextForTypeFromItem("C1", "", "s");

        // A flag that was never set may be null, and coalesce counts it as not deleted. The link
        // must still be there, with no log row and no recount signal.
        QCOMPARE(t.tasks.count("select count(*) from aiitemcontext where coalesce(deleted_flag, 0)=0"), 1);
        QCOMPARE(t.tasks.count("select count(*) from aisynclog"), rows);
        QCOMPARE(recount.size(), 0);
    }

    // --- field edits ---

    void anUnchangedValueWritesAndSendsNothing()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        t.tasks.addTask("a", kProject, {{"review_dt", localDay(1)}, {"repeat", "d01"}});
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.controller().setReadOnly(false);
        ActionModel *model = t.show(kProject, ListKind::Project, listOf(kProject));
        select(t, model, "a");
        const int rows = logRows(t.tasks);
        QSignalSpy titles(&t.controller(), &AIActionMapWidget::itemTitleChanged);
        QSignalSpy dates(&t.controller(), &AIActionMapWidget::itemDateChanged);

        // All three edits hand back exactly what is stored: the title equals the uid, and date and
        // repeat are those given to addTask. Any log row or signal would mean that an unchanged
        // value was written.
        t.controller().dataChangedByIndex(model->indexForUID("a"), QString(), "name", "a");
        t.controller().dateChanged("review_dt", localDay(1), false);
        t.controller().repeatStringChanged("d01");

        QCOMPARE(logRows(t.tasks), rows);
        QCOMPARE(titles.size(), 0);
        QCOMPARE(dates.size(), 0);
    }

    void clearingADateStoresNullAndAProjectDateIsNoTaskDate()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        t.tasks.addTask("a", kProject, {{"review_dt", localDay(1)}});
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.controller().setReadOnly(false);
        ActionModel *model = t.show(kProject, ListKind::Project, listOf(kProject));
        select(t, model, "a");
        QSignalSpy dates(&t.controller(), &AIActionMapWidget::itemDateChanged);

        // An empty string clears the date. fieldOf would return an empty text if that string
        // itself were stored, so "<null>" proves that a real null was written.
        t.controller().dateChanged("review_dt", QString(), false);
        QCOMPARE(fieldOf(t.tasks, "a", "review_dt"), QStringLiteral("<null>"));
        QCOMPARE(dates.size(), 1);

        // The last argument true sends the date to the project, not to the selected task.
        // itemDateChanged therefore stays at the one signal from the task edit above.
        t.controller().dateChanged("start_dt", localDay(3), true);
        QCOMPARE(t.tasks.count("select count(*) from aiprojects where uid='P1' and start_dt is not null"), 1);
        QCOMPARE(dates.size(), 1);
    }

    void theEisenhowerFlagsChangeOneBitEach()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        t.tasks.addTask("a", kProject, {{"flagged", 2}});
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.controller().setReadOnly(false);
        ActionModel *model = t.show(kProject, ListKind::Project, listOf(kProject));

        // The flags share one number: bit 1 is important, bit 2 urgent. Starting from 2, setting
        // important gives 3, and clearing urgent then leaves 1. Writing a whole value instead of
        // one bit would lose the other flag.
        t.controller().setImportantForItem(model->indexForUID("a"), true);
        QCOMPARE(fieldOf(t.tasks, "a", "flagged"), QStringLiteral("3"));
        t.controller().setUrgentForItem(model->indexForUID("a"), false);
        QCOMPARE(fieldOf(t.tasks, "a", "flagged"), QStringLiteral("1"));
    }

    void editsOfAReadOnlySharedProjectAreRefused_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("type");
        QTest::newRow("its own list") << "S1" << 0;
        QTest::newRow("a perspective") << kEverything << 2;
    }

    void editsOfAReadOnlySharedProjectAreRefused()
    {
        QFETCH(QString, list);
        QFETCH(int, type);
        SceneTest t;
        t.tasks.addJoinedProject("S1");
        t.tasks.addTask("s", "S1", {{"flagged", 0}});
        t.controller().setMapStyle(ViewStyle::Tree, false);
        // The list controller marks only the shared project's own list.
        t.controller().setReadOnly(list == QLatin1String("S1"));
        ActionModel *model
            = t.show(list, ListKind(type), listOf(list, type == 0 ? ListKind::Project : ListKind::DashboardPanel));
        // Without this check the test could pass for the wrong reason, as edits through an invalid
        // index might write nothing either.
        QVERIFY(model->indexForUID("s").isValid());
        select(t, model, "s");
        const int rows = logRows(t.tasks);

        // Covers both routes: edits that name the task by index and edits that go to the current
        // selection. The log is compared once after all six, so a single accepted edit is enough
        // to fail.
        t.controller().dataChangedByIndex(model->indexForUID("s"), QString(), "name", "renamed");
        t.controller().setImportantForItem(model->indexForUID("s"), true);
        t.controller().dateChanged("review_dt", localDay(2), false);
        t.controller().repeatStringChanged("d01");
        t.controller().selectedItemPriorityChanged(3);
        t.controller().selectionSetFieldToValue("duration", 30);

        QCOMPARE(logRows(t.tasks), rows);
        QCOMPARE(fieldOf(t.tasks, "s", "name"), QStringLiteral("s"));
        QVERIFY(!t.controller().makeEditable(model->indexForUID("s")));
    }

    void anUnknownFieldChangesNothing()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        const int rows = logRows(t.tasks);
        QSignalSpy titles(&t.controller(), &AIActionMapWidget::itemTitleChanged);

        // Tries the unknown name on three entries: by index, through the selection and through the
        // date slot. The last two need a selected task, or they would have nothing to write to.
        t.controller().dataChangedByIndex(model->indexForUID("a"), QString(), "no_such_field", "x");
        select(t, model, "a");
        t.controller().selectionSetFieldToValue("no_such_field", 1);
        t.controller().dateChanged("no_such_field", localDay(1), false);

        QCOMPARE(logRows(t.tasks), rows);
        QCOMPARE(titles.size(), 0);
    }

    void aTitleEditWritesOnceAndTellsTheBadge()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        const int rows = logRows(t.tasks);
        QSignalSpy titles(&t.controller(), &AIActionMapWidget::itemTitleChanged);

        t.controller().dataChangedByIndex(model->indexForUID("b"), QString(), "name", "bee");

        QCOMPARE(fieldOf(t.tasks, "b", "name"), QStringLiteral("bee"));
        // One edit means one log row and one signal. A second write of the same title, for example
        // by the refresh of the node, would show up here.
        QCOMPARE(logRows(t.tasks), rows + 1);
        QCOMPARE(titles.size(), 1);
        QCOMPARE(t.controller().nodeForUID("b")->property("itemTitle").toString(), QStringLiteral("bee"));
    }

    void aDatePickedDuringARebuildIsDropped()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        select(t, model, "a");
        Trigger during;
        // Picks a date from inside the rebuild, at the moment the scroll view announces that it is
        // building the list. The lambda refers to t, so during is declared after it and goes
        // first.
        during.action = [&] { t.controller().dateChanged("review_dt", localDay(2), false); };
        QObject::connect(t.stage.item("mapScrollView"), SIGNAL(buildingList()), &during, SLOT(fire()));

        t.controller().reloadTaskmap(true);
        QCOMPARE(fieldOf(t.tasks, "a", "review_dt"), QStringLiteral("<null>"));

        // Without the disconnect, another buildingList signal would pick the date again and blur
        // what the second part shows.
        QObject::disconnect(t.stage.item("mapScrollView"), SIGNAL(buildingList()), &during, SLOT(fire()));
        // The selection returns only once events have run after the rebuild. The same edit then
        // succeeds, so it was the rebuild that blocked it and not the field or the value.
        QTRY_COMPARE(t.controller().currentUID(), QStringLiteral("a"));
        t.controller().dateChanged("review_dt", localDay(2), false);
        QCOMPARE(fieldOf(t.tasks, "a", "review_dt"), localDay(2));
    }

    void pickerSlotsWriteTheCurrentTask()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        select(t, model, "b");
        // The priority of a is read before the edits, so the test needs no knowledge of the
        // default value.
        const QString untouched = fieldOf(t.tasks, "a", "priority");

        t.controller().selectedItemPriorityChanged(3);
        t.controller().selectedItemDurationChanged(45);
        t.controller().selectedItemAIDChanged(2);

        QCOMPARE(fieldOf(t.tasks, "b", "priority"), QStringLiteral("3"));
        QCOMPARE(fieldOf(t.tasks, "b", "duration"), QStringLiteral("45"));
        // The value of selectedItemAIDChanged is stored in the column task_type.
        QCOMPARE(fieldOf(t.tasks, "b", "task_type"), QStringLiteral("2"));
        QCOMPARE(fieldOf(t.tasks, "a", "priority"), untouched);
    }

    // A picker's value reaches the totals, the row and the change log only
    // once it is stored: a refused write (a trigger here, a full disk or a
    // server gone elsewhere) leaves the totals and the row as they were.
    void aPickedValueShowsOnlyOnceStored_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("refused");
        // Each database engine gets four cases: two fields, each once stored and once refused.
        for (const QString &engine : TestDatabase::engines()) {
            for (const char *field : {"duration", "progresspercent"}) {
                for (const bool refused : {false, true}) {
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(engine, QLatin1String(field),
                                                                            refused ? "refused" : "stored")))
                        << engine << QString::fromLatin1(field) << refused;
                }
            }
        }
    }

    void aPickedValueShowsOnlyOnceStored()
    {
        QFETCH(QString, engine);
        QFETCH(QString, field);
        QFETCH(bool, refused);
        SceneTest t(true, engine);
        ActionModel *model = showList(t);
        select(t, model, "b");
        QTRY_COMPARE(t.controller().currentUID(), QStringLiteral("b"));
        // The refusal is set up only after the list is built and b is current, so the set-up
        // itself is not hindered. The condition limits it to updates of b.
        if (refused)
            QVERIFY(t.tasks.refuseUpdates(QStringLiteral("aiitems"), QStringLiteral("new.uid = 'b'")));
        // Distinct totals are put in by hand. If they are still there after the edit, they were
        // not read again; if they are replaced, they were.
        t.controller().setDuration("2h 30min");
        t.controller().setProgress(40);
        const QString stored = t.tasks.taskField("b", field).toString();
        const int logged = logRows(t.tasks);
        // The node shows each field under a property of its own, so the name has to follow the
        // field being tested.
        const char *shown = field == QLatin1String("duration") ? "itemDurationInMinutes" : "itemProgress";
        const QString shownBefore = t.controller().nodeForUID("b")->property(shown).toString();

        if (field == QLatin1String("duration"))
            t.controller().selectedItemDurationChanged(45);
        else
            t.controller().selectedItemProgressChanged(60);

        const QString value = field == QLatin1String("duration") ? QStringLiteral("45") : QStringLiteral("60");
        QCOMPARE(t.tasks.taskField("b", field).toString(), refused ? stored : value);
        QCOMPARE(logRows(t.tasks), logged + (refused ? 0 : 1));
        // The totals are read again after a stored write only.
        QCOMPARE(t.controller().projectDurationText(), refused ? QStringLiteral("2h 30min") : QString());
        QCOMPARE(t.controller().projectProgress(), refused ? 40 : 0);
        QCOMPARE(t.controller().nodeForUID("b")->property(shown).toString(), refused ? shownBefore : value);
    }

    void aTaskLockedAboveTheListsLevelLeavesItAtOnce_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("listLevel");
        QTest::addColumn<bool>("stays");
        for (const QString &engine : TestDatabase::engines()) {
            // Level 3 is above 0, so b leaves the first list. It is not above 3, so the second
            // list keeps it.
            QTest::newRow(qPrintable(engine + " level-0 list")) << engine << 0 << false;
            QTest::newRow(qPrintable(engine + " list unlocked at 3")) << engine << 3 << true;
        }
    }

    // Level 3 set on a task: a list that admits lower levels only shows it
    // no longer, without waiting for a reload.
    void aTaskLockedAboveTheListsLevelLeavesItAtOnce()
    {
        QFETCH(QString, engine);
        QFETCH(int, listLevel);
        QFETCH(bool, stays);
        SceneTest t(true, engine);
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        for (const char *uid : {"a", "b", "c"})
            t.tasks.addTask(QString::fromLatin1(uid), kProject);
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.controller().setReadOnly(false);
        ListModelRequest options = listOf(kProject);
        // Sets the highest protection level this list admits. It has to be in the request before
        // the list is shown, because the model is made from it.
        options.authenticationLevel = listLevel;
        ActionModel *model = t.show(kProject, ListKind::Project, options);
        select(t, model, "b");
        QTRY_COMPARE(t.controller().currentUID(), QStringLiteral("b"));
        // Counts only the log rows of b, so the expected growth by one concerns this task alone.
        const int rows = t.tasks.count(QStringLiteral("select count(*) from aisynclog where uid='b'"));

        t.controller().selectedItemProtectionLevelChanged(3);

        QCOMPARE(t.tasks.taskField("b", "protectionlevel").toInt(), 3);
        QCOMPARE(t.tasks.count(QStringLiteral("select count(*) from aisynclog where uid='b'")), rows + 1);
        // No event loop runs between the edit and this check, so node and row must both be gone
        // when the call returns. Testing the two together catches a node left without a row, or
        // the reverse.
        QCOMPARE(t.controller().nodeForUID("b") != nullptr, stays);
        QCOMPARE(t.controller().model()->indexForUID("b").isValid(), stays);
        // The other tasks keep their nodes: a single task leaves the list, and its neighbours
        // stay.
        QVERIFY(t.controller().nodeForUID("a") && t.controller().nodeForUID("c"));
    }

    void topBarTotalsShowDurationAndPercent()
    {
        // No list is shown here, so the totals in the top bar are exactly those set by the test.
        SceneTest t;
        QQuickItem *topBar = t.stage.item("mapExtTopBar");

        t.controller().setDuration("2h 30min");
        t.controller().setProgress(40);
        QCOMPARE(topBar->property("projectDuration").toString(), QStringLiteral("2h 30min"));
        QCOMPARE(topBar->property("projectProgress").toString(), QStringLiteral("40%"));
        QCOMPARE(topBar->property("projectProgressValue").toInt(), 40);

        // Zero progress is shown as an empty text and not as "0%", while the number itself is 0.
        // The duration set before is left untouched.
        t.controller().setProgress(0);
        QCOMPARE(topBar->property("projectProgress").toString(), QString());
        QCOMPARE(t.controller().projectProgress(), 0);
        QCOMPARE(t.controller().projectDurationText(), QStringLiteral("2h 30min"));
    }
};

// Provides main, which runs the private slots of the test class one after the other. The moc
// output is included below because classes with Q_OBJECT are defined in this source file and not
// in a header.
QTEST_MAIN(TestSceneEdits)
#include "tst_sceneedits.moc"
