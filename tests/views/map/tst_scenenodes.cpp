// Node, connector line and calendar preview items, and the values a task
// row gives a node or the task inspector; dates in more than one zone.

#include "data/pickers/kdcalendarmodel.h"
#include "views/kdgraphicslineitem.h"
#include "tests/views/map/scenetestfixture.h"

#include <QQuickItem>

namespace {
const QString kInbox = QStringLiteral("GLOBAL INBOX");

// The task's row in the model.
QModelIndex rowOf(ActionModel *model, const QString &uid)
{
    return model->indexForUID(uid);
}
}

// Each test follows the same order: put rows into the task data, show a list to get its model,
// then create a node from a row of that model. The node's properties and its recorded calls tell
// what the controller gave it. Settings, scale and style are set before the node is created,
// because it takes them over at creation.
class TestSceneNodes : public QObject
{
    Q_OBJECT

private:
    // A task node of the shown list.
    QQuickItem *taskNode(SceneTest &t, ActionModel *model, const QString &uid)
    {
        // The project uid is read from the same row, so a test only names the task. The empty kind
        // marks a task, where headers pass a letter such as "I" or "C". The position 10, 20 is
        // checked by nodeGetsItsContextAndContract().
        const QModelIndex index = rowOf(model, uid);
        return t.controller().createMapNode(index, uid, index.sibling(index.row(), ActionModel::ProjectUIDColumn).data().toString(),
                                            QString(), index.data().toString(), 10, 20);
    }

private slots:
    // Runs before each data row, so the date display set by one test does not reach the others.
    void init() { resetSceneSettings(); }

    void nodeGetsItsContextAndContract()
    {
        // Has to be stored before the node is made, which receives it as receivedDisplayDate.
        sceneSettings().setValue(QStringLiteral("itemListDisplayDate"), 2);
        SceneTest t;
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.controller().setScaleFactor(1.5);
        t.controller().setReadOnly(false);
        // A title of 70 characters, which has to reach setTitle() uncut.
        t.tasks.addTask(QStringLiteral("t1"), kInbox, {{QStringLiteral("name"), QString(70, QLatin1Char('x'))}});
        ActionModel *inbox = t.show(kInbox, ListKind::Project, listOf(kInbox));

        QQuickItem *node = taskNode(t, inbox, QStringLiteral("t1"));

        QVERIFY(node);
        QCOMPARE(node->objectName(), QStringLiteral("t1"));
        QCOMPARE(node->property("itemUID").toString(), QStringLiteral("t1"));
        QCOMPARE(node->parentItem(), t.stage.item("mapContainer"));
        // parentItem() decides where the node is drawn, parent() which object deletes it. The two
        // are independent in Qt Quick, so both are checked.
        QCOMPARE(node->parent(), t.stage.item("mapContainer"));
        QCOMPARE(node->property("receivedContainer").value<QObject *>(), t.stage.item("mapContainer"));
        QCOMPARE(node->property("receivedHandler").value<QObject *>(), &t.controller());
        QCOMPARE(node->property("receivedGlobals").value<QObject *>(), t.stage.globals);
        QCOMPARE(node->property("receivedDisplayDate").toInt(), 2);
        QCOMPARE(node->property("pixelScaleFactor").toDouble(), 1.5);
        QCOMPARE(node->property("mapStyle").toInt(), 2);
        QCOMPARE(node->property("currentProjectType").toInt(), int(ListKind::Project));
        QCOMPARE(node->position(), QPointF(10, 20));
        // The layout is updated before the title is set. Only the first two calls are fixed here;
        // later ones may follow.
        QCOMPARE(nodeCalls(node).mid(0, 2), (QStringList{"updateNodeLayout()", "setTitle(" + QString(70, 'x') + ")"}));
        // The builder spaces rows by the size the document gives itself.
        QCOMPARE(t.controller().itemHeight(), int(node->height()));
        // The comparison above would also hold if node and controller agreed on a wrong height, so
        // the value itself is pinned: 180 at scale 1.5.
        QCOMPARE(t.controller().itemHeight(), 3 * 60);
        // The trace lists calls the node had no function for, the guard the warnings raised
        // meanwhile. A task row has to cause neither.
        QVERIFY(t.trace.misses().isEmpty());
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // A node takes its values before its bindings first run; the diagram
    // node's scale, bound to the scene's, still ends at the zoomed one.
    void aZoomedNodeKeepsTheZoomedScale_data()
    {
        QTest::addColumn<ViewStyle>("style");
        QTest::newRow("list") << ViewStyle::Tree;
        QTest::newRow("mind map") << ViewStyle::MindMap;
        QTest::newRow("work breakdown") << ViewStyle::WBS;
    }

    void aZoomedNodeKeepsTheZoomedScale()
    {
        QFETCH(ViewStyle, style);
        SceneTest t;
        t.controller().setMapStyle(style, false);
        // A factor other than 1 is needed: at 1 a node that fell back to an unzoomed scale would
        // look right.
        t.controller().setScaleFactor(1.5);
        t.tasks.addTask(QStringLiteral("t1"), kInbox);
        ActionModel *inbox = t.show(kInbox, ListKind::Project, listOf(kInbox));

        QQuickItem *node = taskNode(t, inbox, QStringLiteral("t1"));

        QVERIFY(node);
        QCOMPARE(node->property("pixelScaleFactor").toDouble(), 1.5);
        QCOMPARE(node->property("itemUID").toString(), QStringLiteral("t1"));
        // Setting a value that is also bound must not raise a warning either; the joined warnings
        // are printed when this fails.
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    void dropsOnTasksFollowTheList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("dropsRefused");
        QTest::newRow("completed") << "GLOBAL COMPLETED" << true;
        QTest::newRow("trash") << "GLOBAL DELETED" << true;
        QTest::newRow("inbox") << kInbox << false;
        QTest::newRow("project") << "P1" << false;
    }

    void dropsOnTasksFollowTheList()
    {
        QFETCH(QString, list);
        QFETCH(bool, dropsRefused);
        SceneTest t;
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.controller().setReadOnly(false);
        t.tasks.addTask(QStringLiteral("t1"), kInbox);
        ActionModel *inbox = t.show(kInbox, ListKind::Project, listOf(kInbox));
        // Changes only the uid of the current list. Model and task stay those of the inbox, so a
        // refused drop can only come from the list's uid and not from the task's row.
        t.controller().setCurrentProjectUID(list, ListKind::Project);

        QQuickItem *node = taskNode(t, inbox, QStringLiteral("t1"));

        QCOMPARE(nodeCalls(node).contains("disableDropMode()"), dropsRefused);
        // The scene is writable, so refusing drops must not turn off editing along with them.
        QVERIFY(!nodeCalls(node).contains("disableEditMode()"));
    }

    void headersOfBuiltInListsKeepTheirNames_data()
    {
        QTest::addColumn<QString>("projectUID");
        QTest::addColumn<bool>("editRefused");
        // A perspective and the inbox refuse the edit, an ordinary project such as P1 allows it.
        QTest::newRow("perspective") << "INTERNAL REVIEW TODAY" << true;
        QTest::newRow("inbox") << kInbox << true;
        QTest::newRow("project") << "P1" << false;
    }

    void headersOfBuiltInListsKeepTheirNames()
    {
        QFETCH(QString, projectUID);
        QFETCH(bool, editRefused);
        SceneTest t;
        t.controller().setReadOnly(false);
        t.show(projectUID, ListKind::Project, listOf(projectUID));

        // The invalid index makes this a header instead of a task row: there is no row to read, so
        // the list is known by the uid given here.
        QQuickItem *node = t.controller().createMapNode(QModelIndex(), "root", projectUID, "I", "Header", 0, 0);

        QCOMPARE(nodeCalls(node).contains("disableEditMode()"), editRefused);
        // The reverse of dropsOnTasksFollowTheList(): a header that cannot be renamed still
        // accepts drops.
        QVERIFY(!nodeCalls(node).contains("disableDropMode()"));
    }

    // The diagram node has no drop mode: the call is skipped, no warning.
    void readOnlyListsDisableEditsDragsAndDrops_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("calls");
        // Counts the calls the node could not take. For the diagram node disableDropMode() is
        // missing from the calls and appears as one miss instead.
        QTest::addColumn<int>("misses");
        QTest::newRow("list row") << 2 << QStringList{"disableEditMode()", "disableDragMode()", "disableDropMode()"} << 0;
        QTest::newRow("diagram node") << 1 << QStringList{"disableEditMode()", "disableDragMode()"} << 1;
        QTest::newRow("kanban card") << 4 << QStringList{"disableEditMode()", "disableDragMode()", "disableDropMode()"} << 0;
    }

    void readOnlyListsDisableEditsDragsAndDrops()
    {
        QFETCH(int, style);
        QFETCH(QStringList, calls);
        QFETCH(int, misses);
        SceneTest t;
        t.controller().setMapStyle(ViewStyle(style), false);
        t.show(kInbox, ListKind::Project, listOf(kInbox));
        // Set after the list is shown and before the node is made, since the disable calls are
        // made while the node is created.
        t.controller().setReadOnly(true);

        QQuickItem *node = t.controller().createMapNode(QModelIndex(), "root", kInbox, "I", "Inbox", 0, 0);

        // The filter leaves out layout and title calls but keeps the order: edit, then drag, then
        // drop.
        QCOMPARE(callsStartingWith(nodeCalls(node), "disable"), calls);
        QCOMPARE(t.trace.misses().size(), misses);
        // A skipped call counts as a miss in the trace but must not raise a warning, so the guard
        // stays clean for the diagram node too.
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    void taskOfAReadOnlySharedProjectIsMarked()
    {
        SceneTest t;
        // Nothing here calls setReadOnly(true): the mark on the node has to come from the joined
        // project the task belongs to.
        t.tasks.addJoinedProject(QStringLiteral("S1"));
        t.tasks.addTask(QStringLiteral("shared"), QStringLiteral("S1"));
        ActionModel *shared = t.show(QStringLiteral("S1"), ListKind::SharedProject,
                                     listOf(QStringLiteral("S1"), ListKind::SharedProject));

        QQuickItem *node = taskNode(t, shared, QStringLiteral("shared"));

        QVERIFY(node->property("itemIsReadOnly").toBool());
        // The controller's own answer has to agree with the mark on the node, or the two would
        // treat the same task differently.
        QVERIFY(!t.controller().taskIsWritable(QStringLiteral("shared")));
    }

    void connectorLineSpansFromStartToEnd()
    {
        SceneTest t;

        KDGraphicsLineItem *line = t.controller().createMapConnection(100, 50, 60, 80, 2);

        QVERIFY(line);
        QCOMPARE(line->parentItem(), t.stage.item("mapContainer"));
        // The item starts at the first point, and its size is the signed distance to the second:
        // 60 - 100 = -40 wide and 80 - 50 = 30 high. The negative width keeps the direction of a
        // line running to the left.
        QCOMPARE(QRectF(line->x(), line->y(), line->width(), line->height()), QRectF(100, 50, -40, 30));
        QCOMPARE(line->lineStyle(), 2);
    }

    void calendarPreviewGetsItsCalendar()
    {
        SceneTest t;
        t.controller().setScaleFactor(0.5);
        const QDateTime start = QDateTime::currentDateTime();

        QQuickItem *preview = t.controller().createOSCalendarPreview(start, start.addDays(3));

        QVERIFY(preview);
        QCOMPARE(preview->parentItem(), t.stage.item("mapContainer"));
        // The cast gives null both for a missing object and for one of another type, so this
        // checks presence and type at once.
        QVERIFY(qobject_cast<KDCalendarModel *>(preview->property("receivedCalendar").value<QObject *>()));
        // The scale is looked for on the container, not on the preview itself.
        QCOMPARE(t.stage.item("mapContainer")->property("documentPixelScaleFactor").toDouble(), 0.5);
        // A preview is not a map node: it must not turn up in nodes(), where code walking the
        // tasks would meet it.
        QVERIFY(t.controller().nodes().isEmpty());
    }

    // Local times: the row is stored in UTC, the node shows the zone's day.
    void reviewDatesInLocalTime_data()
    {
        QTest::addColumn<QString>("review");
        QTest::addColumn<QVector<int>>("expected"); // day index, hour, minute, year, month, day, hour, minutes
        const QDate today = QDate::currentDate();
        const QDate yesterday = today.addDays(-1);
        // Day index 700 stands for today and each day moves it by one, so yesterday is 699.
        QTest::newRow("today 14:30") << localDay(0, 14, 30)
                                     << QVector<int>{700, 14, 30, today.year(), today.month(), today.day(), 14, 30};
        QTest::newRow("yesterday 09:00")
            << localDay(-1, 9, 0) << QVector<int>{699, 9, 0, yesterday.year(), yesterday.month(), yesterday.day(), 9, 0};
        // Without a review date the index properties and the date properties take separate
        // defaults: the day index is today's 700, while the date reads 2016-01-01 09:00.
        QTest::newRow("no review") << QString() << QVector<int>{700, 14, 7, 2016, 1, 1, 9, 0};
    }

    void reviewDatesInLocalTime()
    {
        QFETCH(QString, review);
        QFETCH(QVector<int>, expected);
        SceneTest t;
        QVariantMap fields;
        // With no review the field is left out altogether instead of being stored as an empty
        // text.
        if (!review.isEmpty())
            fields.insert(QStringLiteral("review_dt"), review);
        t.tasks.addTask(QStringLiteral("t1"), kInbox, fields);
        ActionModel *inbox = t.show(kInbox, ListKind::Project, listOf(kInbox));

        QQuickItem *node = taskNode(t, inbox, QStringLiteral("t1"));

        QVector<int> actual;
        // The order must match the expected column, as the values are compared by position.
        for (const char *name : {"itemReviewDayIndex", "itemReviewHourIndex", "itemReviewMinuteIndex", "itemReviewYear",
                                 "itemReviewMonth", "itemReviewDay", "itemReviewHour", "itemReviewMinutes"})
            actual << node->property(name).toInt();
        QCOMPARE(actual, expected);
        // The shown text is empty exactly when there is no review date; the default date of 2016
        // must not appear as text.
        QCOMPARE(node->property("itemReviewDTS").toString().isEmpty(), review.isEmpty());
    }

    void startMonthsCountFromZeroReviewMonthsFromOne()
    {
        SceneTest t;
        // Start and review share one timestamp, so a difference between their months can only come
        // from how the node is filled.
        const QString march = stored(QDateTime(QDate(2025, 3, 15), QTime(12, 0)));
        t.tasks.addTask(QStringLiteral("t1"), kInbox,
                        {{QStringLiteral("start_dt"), march}, {QStringLiteral("review_dt"), march}});
        ActionModel *inbox = t.show(kInbox, ListKind::Project, listOf(kInbox));

        QQuickItem *node = taskNode(t, inbox, QStringLiteral("t1"));

        // March is 2 as a start month but 3 as a review month. Code that reads or writes these
        // properties has to keep the two ways of counting apart.
        QCOMPARE(node->property("itemStartMonth").toInt(), 2);
        QCOMPARE(node->property("itemReviewMonth").toInt(), 3);
        QCOMPARE(node->property("itemStartYear").toInt(), 2025);
        QCOMPARE(node->property("itemStartDay").toInt(), 15);
        // The stored text is handed on unchanged, next to the separate year, month and day.
        QCOMPARE(node->property("itemStartSQLDTS").toString(), march);
        // No due date: zeros.
        QCOMPARE(node->property("itemEndYear").toInt(), 0);
        QCOMPARE(node->property("itemEndMonth").toInt(), 0);
        QVERIFY(node->property("itemEndDTS").toString().isEmpty());
    }

    void durationInMinutes_data()
    {
        QTest::addColumn<QString>("duration");
        QTest::addColumn<int>("minutes");
        QTest::newRow("number") << "90" << 90;
        // Text that is no number ends as 0, the same value as a missing duration.
        QTest::newRow("not a number") << "abc" << 0;
        QTest::newRow("none") << "" << 0;
    }

    void durationInMinutes()
    {
        QFETCH(QString, duration);
        QFETCH(int, minutes);
        SceneTest t;
        QVariantMap fields;
        // The empty text of the last row means no duration field at all.
        if (!duration.isEmpty())
            fields.insert(QStringLiteral("duration"), duration);
        t.tasks.addTask(QStringLiteral("t1"), kInbox, fields);
        ActionModel *inbox = t.show(kInbox, ListKind::Project, listOf(kInbox));

        QQuickItem *node = taskNode(t, inbox, QStringLiteral("t1"));

        QCOMPARE(node->property("itemDurationInMinutes").toInt(), minutes);
    }

    void repeatIconsAndTexts_data()
    {
        QTest::addColumn<QVariantMap>("fields");
        // The icon follows from the fields: 3 for a pattern with a repeat date, 2 for a pattern
        // alone, 1 for an instance that names its series, 0 for none of these.
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("reviewAsRepeatText");
        const QString pattern = QStringLiteral("d01");
        QTest::newRow("pattern and repeat date")
            << QVariantMap{{"repeat", pattern}, {"repeat_dt", localDay(1)}} << 3 << false;
        QTest::newRow("pattern only") << QVariantMap{{"repeat", pattern}} << 2 << false;
        QTest::newRow("instance of a repeating task")
            << QVariantMap{{"repeat_super_uid", "series"}, {"review_dt", localDay(2)}} << 1 << true;
        QTest::newRow("plain task") << QVariantMap() << 0 << false;
    }

    void repeatIconsAndTexts()
    {
        QFETCH(QVariantMap, fields);
        QFETCH(int, icon);
        QFETCH(bool, reviewAsRepeatText);
        SceneTest t;
        t.tasks.addTask(QStringLiteral("t1"), kInbox, fields);
        ActionModel *inbox = t.show(kInbox, ListKind::Project, listOf(kInbox));

        QQuickItem *node = taskNode(t, inbox, QStringLiteral("t1"));

        QCOMPARE(node->property("itemRepeatReviewIcon").toInt(), icon);
        // An instance has no repeat date of its own here, so its review date serves as the repeat
        // text.
        if (reviewAsRepeatText)
            QCOMPARE(node->property("itemRepeatReviewDTS").toString(), node->property("itemReviewDTS").toString());
        // The repeat text is empty for icon 0 and filled for the others. A pattern without a
        // repeat date, icon 2, therefore still has to give some text.
        QCOMPARE(node->property("itemRepeatReviewDTS").toString().isEmpty(), icon == 0);
    }

    void taskValuesComeFromTheRowAndItsProject()
    {
        SceneTest t;
        t.tasks.addProject(QStringLiteral("P1"), QStringLiteral("Garden"));
        t.tasks.addTask(QStringLiteral("parent"), QStringLiteral("P1"));
        // Flag 3, priority 2 and progress 40 all differ, so a value written to the wrong property
        // is noticed. The task has a parent here and gets a child below, which covers both
        // directions of the tree.
        t.tasks.addTask(QStringLiteral("t1"), QStringLiteral("P1"),
                        {{"name", "Dig"}, {"flagged", 3}, {"priority", 2}, {"comment", "<p>first</p><p>second</p>"},
                         {"super_uid", "parent"}, {"progresspercent", 40}, {"deleted_flag", 0}});
        t.tasks.addTask(QStringLiteral("child"), QStringLiteral("P1"), {{"super_uid", "t1"}});
        ActionModel *project = t.show(QStringLiteral("P1"), ListKind::Project, listOf(QStringLiteral("P1")));

        QQuickItem *node = taskNode(t, project, QStringLiteral("t1"));

        QCOMPARE(node->property("itemTitle").toString(), QStringLiteral("Dig"));
        // The task stores only the uid P1; the name has to be looked up in the project.
        QCOMPARE(node->property("itemProjectName").toString(), QStringLiteral("Garden"));
        QCOMPARE(node->property("itemCurrentListUID").toString(), QStringLiteral("P1"));
        QCOMPARE(node->property("itemSuperUID").toString(), QStringLiteral("parent"));
        QCOMPARE(node->property("itemFlag").toInt(), 3);
        QCOMPARE(node->property("itemPriority").toInt(), 2);
        QCOMPARE(node->property("itemProgress").toInt(), 40);
        QVERIFY(node->property("itemHasNote").toBool());
        // The note is stored as markup, and the preview must have its tags removed.
        QVERIFY(!node->property("itemNotePreview").toString().contains('<'));
        QVERIFY(node->property("itemHasChildren").toBool());
        QVERIFY(!node->property("itemCompleted").toBool());
        // No kanban field is given for the task, so this is the name used by default.
        QCOMPARE(node->property("itemKanbanName").toString(), QStringLiteral("Backlog"));
    }

    // A reload into a shown node writes each value that differs from what
    // the node holds: another task's defaults, and what the document itself
    // changed since.
    void reloadIntoAShownNodeWritesWhatDiffers()
    {
        SceneTest t;
        t.tasks.addProject(QStringLiteral("P1"), QStringLiteral("Garden"));
        t.tasks.addTask(QStringLiteral("parent"), QStringLiteral("P1"));
        t.tasks.addTask(QStringLiteral("busy"), QStringLiteral("P1"),
                        {{"name", "Dig"}, {"flagged", 3}, {"comment", "<p>deep</p>"}, {"super_uid", "parent"},
                         {"progresspercent", 40}});
        t.tasks.addTask(QStringLiteral("child"), QStringLiteral("P1"), {{"super_uid", "busy"}});
        t.tasks.addTask(QStringLiteral("plain"), QStringLiteral("P1"), {{"name", "Rest"}});
        ActionModel *project = t.show(QStringLiteral("P1"), ListKind::Project, listOf(QStringLiteral("P1")));
        QQuickItem *node = taskNode(t, project, QStringLiteral("busy"));
        // Written straight to the node, past the controller. A loader that compared the row with
        // what it wrote last would find no difference and leave "typed" and flag 1 in place.
        node->setProperty("itemTitle", QStringLiteral("typed"));
        node->setProperty("itemFlag", 1);

        t.controller().loadValuesInNode(node, QString(), rowOf(project, QStringLiteral("busy")));

        QCOMPARE(node->property("itemTitle").toString(), QStringLiteral("Dig"));
        QCOMPARE(node->property("itemFlag").toInt(), 3);

        // The same node now takes over another task, as when a shown row is reused.
        t.controller().loadValuesInNode(node, QString(), rowOf(project, QStringLiteral("plain")));

        QCOMPARE(node->property("itemUID").toString(), QStringLiteral("plain"));
        QCOMPARE(node->property("itemTitle").toString(), QStringLiteral("Rest"));
        // The plain task sets none of these fields, so its defaults have to be written over the
        // old values: flag 3 and progress 40 go back to 0, and parent and note become empty.
        // Skipping defaults would leave the busy task's values on the plain one.
        QCOMPARE(node->property("itemFlag").toInt(), 0);
        QCOMPARE(node->property("itemProgress").toInt(), 0);
        QCOMPARE(node->property("itemSuperUID").toString(), QString());
        QCOMPARE(node->property("itemNote").toString(), QString());
        QCOMPARE(node->property("itemNotePreview").toString(), QString());
        QVERIFY(!node->property("itemHasNote").toBool());
        QVERIFY(!node->property("itemHasChildren").toBool());
    }

    void headerValues_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<ListKind>("loadflag");
        // A project header gets "P" and a context header "C". The perspective gets neither a type
        // nor a name.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("title");
        QTest::newRow("project root") << "P1" << ListKind::Project << "P"
                                      << "Garden";
        QTest::newRow("context root") << "C1" << ListKind::Context << "C"
                                      << "Office";
        QTest::newRow("perspective root") << "INTERNAL REVIEW TODAY" << ListKind::DashboardPanel << ""
                                          << "";
    }

    void headerValues()
    {
        QFETCH(QString, list);
        QFETCH(ListKind, loadflag);
        QFETCH(QString, type);
        QFETCH(QString, title);
        SceneTest t;
        t.tasks.addProject(QStringLiteral("P1"), QStringLiteral("Garden"));
        t.tasks.addContext(QStringLiteral("C1"), QStringLiteral("Office"));
        t.show(list, loadflag, listOf(list, loadflag));

        // "Given" differs from the stored names, so the title loaded from the list can be told
        // from the one passed in.
        QQuickItem *node = t.controller().createMapNode(QModelIndex(), "root", list, "I", "Given", 0, 0);

        QCOMPARE(node->property("itemProjectUID").toString(), list);
        QCOMPARE(node->property("itemType").toString(), type);
        // The perspective row expects no name of its own, so there is nothing to look for.
        if (!title.isEmpty())
            QVERIFY(nodeCalls(node).contains("setTitle(" + title + ")"));
        // The creation's own title comes last.
        QCOMPARE(callsStartingWith(nodeCalls(node), "setTitle").last(), QStringLiteral("setTitle(Given)"));
        // Reads as a condition: a header with a type must have an icon path, while for one without
        // a type either result passes.
        QVERIFY(!node->property("itemIconPathSelected").toString().isEmpty() || type.isEmpty());
    }

    void recentlyCompletedGroupHeader()
    {
        SceneTest t;
        t.tasks.addProject(QStringLiteral("P1"), QStringLiteral("Garden"));
        // A completion date of today is what brings the group into the project's list.
        t.tasks.addTask(QStringLiteral("done"), QStringLiteral("P1"), {{"completed_dt", localDay(0)}});
        ActionModel *project = t.show(QStringLiteral("P1"), ListKind::Project, listOf(QStringLiteral("P1")));
        const QModelIndex group = rowOf(project, QStringLiteral("INTERNAL RECENTLY COMPLETED"));
        // Checked first, because an invalid index would create an ordinary header and the checks
        // below would judge the wrong node.
        QVERIFY(group.isValid());

        QQuickItem *node = t.controller().createMapNode(group, "INTERNAL RECENTLY COMPLETED", "P1", "I", "Done", 0, 0);

        QCOMPARE(node->property("itemType").toString(), QStringLiteral("I"));
        QVERIFY(node->property("itemIconPathSelected").toString().isEmpty());
        // The group is a row of the model but no task, so status and run status are both set to 0.
        QVERIFY(nodeCalls(node).contains("setStatus(0)"));
        QVERIFY(nodeCalls(node).contains("setRunstatus(0)"));
    }

    void otherKindsLoadOnlyTheIndex()
    {
        SceneTest t;
        t.show(QStringLiteral("C1"), ListKind::Context, listOf(QStringLiteral("C1"), ListKind::Context));
        QQuickItem *node = t.controller().createMapNode(QModelIndex(), "root", "C1", "C", "Office", 0, 0);
        // Empties the record of calls, so that those made during creation do not count as part of
        // the load below.
        node->setProperty("calls", QVariantList());

        t.controller().loadValuesInNode(node, QStringLiteral("C"), QModelIndex());

        QVERIFY(nodeCalls(node).isEmpty());
        // Kind "C" fills in no project uid, neither at creation nor in the second load, whereas
        // the "I" headers of headerValues() do get one.
        QVERIFY(node->property("itemProjectUID").toString().isEmpty());
    }

    void inspectorLoadIsBracketed()
    {
        SceneTest t;
        t.tasks.addTask(QStringLiteral("t1"), kInbox, {{"protectionlevel", 3}});
        ActionModel *inbox = t.show(kInbox, ListKind::Project, listOf(kInbox));
        // A task node takes the inspector's place here: it has the properties the load writes, and
        // it records initUIFromValues().
        QQuickItem *inspector = taskNode(t, inbox, QStringLiteral("t1"));
        inspector->setProperty("calls", QVariantList());

        // The last argument asks for an inspector load, which adds the loading flag and the
        // closing initUIFromValues() call.
        t.controller().loadValuesInNode(inspector, QString(), rowOf(inbox, QStringLiteral("t1")), true);

        QCOMPARE(callsStartingWith(nodeCalls(inspector), "initUIFromValues"), QStringList{"initUIFromValues()"});
        // The node noted the flag at the moment initUIFromValues() ran: loading was still on then
        // and is off by the next check. Turning it off earlier would let the document take the
        // values being filled in for edits by the user.
        QCOMPARE(inspector->property("loadingSeenByInit").toList(), QVariantList{true});
        QVERIFY(!inspector->property("itemIsLoading").toBool());
        // The stored level 3 arrives as readable text, not as the bare number.
        QCOMPARE(inspector->property("protectionLevelHR").toString(), QStringLiteral("L3: Confidential"));
        QVERIFY(inspector->property("progressHistoryModel").value<QObject *>());
    }
};

QTEST_MAIN(TestSceneNodes)
#include "tst_scenenodes.moc"
