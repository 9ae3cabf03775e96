// Drops on the task area and the library on the stub documents: tasks
// moved in the database with their undo records and recounts, and the
// drops handed on to the list controller with their overrides.

#include "integration/kdwinsupport.h"
#include "platform/fixturecalendargateway.h"
#include "tests/views/map/scenetestfixture.h"
#include "views/aidesktopinfoviewer.h"
#include "views/undoredoobject.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QQuickItem>
#include <QSignalSpy>

namespace {
// The uid strings go straight into the database rows as well as the calls. kEverything names the
// list to show and is also the aiprojects_uid under which that list's hand-sorted positions are
// stored.
const QString kP1 = QStringLiteral("P1");
const QString kP2 = QStringLiteral("P2");
const QString kEverything = QStringLiteral("INTERNAL REVIEW EVERYTHING");

// The values travel through the test tables as int and are cast back to Place before use.
enum Place { Top, Middle, Bottom };

// Picks a point just inside a row, so the drop falls in the part of the row under test. For a row
// at y 40 with height 20 the results are 41, 50 and 59: one pixel in from either edge, or the
// centre. The coordinates are the item's own x and y, relative to its parent item, and are passed
// to the drop unchanged.
QPoint pointIn(const QQuickItem *node, Place place)
{
    const int x = int(node->x()) + 5;
    switch (place) {
    case Top:
        return QPoint(x, int(node->y()) + 1);
    case Middle:
        return QPoint(x, int(node->y() + node->height() / 2));
    default:
        return QPoint(x, int(node->y() + node->height()) - 1);
    }
}

// What the list controller would receive, read while the event lives.
struct HandOff
{
    // Everything is copied by value, because the event and its mime data are not to be touched
    // once the signal has returned. Position, actions, formats, links and text come from the
    // event; onTop, project, review and duration are the signal's other arguments.
    QPoint pos;
    // The possible actions as an int, so that they compare directly with int(Qt::LinkAction) or
    // int(Qt::MoveAction).
    int actions = 0;
    QStringList formats;
    QStringList urls;
    QString text;
    bool onTop = false;
    QString project;
    QDateTime review;
    QString duration;
    // A format that was not delivered gives an empty array, so a comparison with the expected
    // bytes fails instead of crashing.
    QByteArray data(const QString &format) const { return values.value(format); }
    QMap<QString, QByteArray> values;
};

// Collects the hand-offs in order of arrival. It must exist before the event loop runs after a
// drop, since the signal is emitted from there and not inside the drop call.
struct HandOffRecorder
{
    explicit HandOffRecorder(AIActionMapWidget &controller)
    {
        // The context object is the receiver, so the connection ends with the recorder and the
        // captured this cannot dangle. It lives in the same thread as the controller, which makes
        // the call direct: the lambda runs while the event is still valid.
        QObject::connect(&controller, &AIActionMapWidget::newItemDropped, &context,
                         [this](QDropEvent *event, bool onTop, const QString &project, const QDateTime &review,
                                const QString &duration) {
                             HandOff handOff;
                             handOff.pos = event->pos();
                             handOff.actions = int(event->possibleActions());
                             const QMimeData *mime = event->mimeData();
                             // Formats are listed first and their bytes fetched one by one, so a
                             // test can later ask for a private format by name.
                             handOff.formats = mime->formats();
                             for (const QString &format : handOff.formats)
                                 handOff.values.insert(format, mime->data(format));
                             for (const QUrl &url : mime->urls())
                                 handOff.urls << url.toString();
                             handOff.text = mime->text();
                             handOff.onTop = onTop;
                             handOff.project = project;
                             handOff.review = review;
                             handOff.duration = duration;
                             received << handOff;
                         });
    }
    QObject context;
    QList<HandOff> received;
};

// The undo records and recounts a drop emits.
struct DropSignals
{
    // Recording starts at construction, so tests create this after the list is shown and right
    // before the drop; signals from the set-up are then not counted. The qOverload picks the
    // two-argument form of the signal, which has overloads.
    explicit DropSignals(AIActionMapWidget &controller)
        : undo(&controller, &AIActionMapWidget::undoableActionTriggered)
        , counts(&controller,
                 qOverload<const QString &, const QString &>(&AIActionMapWidget::itemCountInListChanged))
    {
    }

    // Gives the first record, or nullptr when none was emitted. The spy stores just the pointer,
    // not a copy of the object, so the caller checks both the count and the pointer before reading
    // fields.
    const UndoRedoObject *record() const
    {
        return undo.isEmpty() ? nullptr : undo.first().first().value<UndoRedoObject *>();
    }

    // "uid>list" per recount.
    QStringList recounted() const
    {
        // The order of emission is kept, and tests rely on it. The recounts checked here come with
        // an empty uid, so a recount of P1 reads ">P1".
        QStringList lists;
        for (const QList<QVariant> &args : counts)
            lists << args.value(0).toString() + QLatin1Char('>') + args.value(1).toString();
        return lists;
    }

    QSignalSpy undo;
    QSignalSpy counts;
};

// Returns the label of the first visible toast. Without one the result is an empty string, so
// comparing with QString() asserts that no toast came up.
QString toastText()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<AIDesktopInfoViewer *>(widget) && widget->isVisible()) {
            if (const QLabel *label = widget->findChild<QLabel *>())
                return label->text();
        }
    }
    return QString();
}

// Toasts are top-level windows and outlive the test that raised them; one left open would be found
// by toastText() in the next test.
void closeToasts()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<AIDesktopInfoViewer *>(widget))
            widget->close();
    }
    // Deletions requested by deleteLater() normally wait for the event loop. Delivering them here
    // removes such widgets before the next test looks through the top-level windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}

// Each test builds its own SceneTest, fills the database, drops something and compares the
// outcome. Two kinds of outcome need different waiting: moves and tasks made on a library row are
// in the database when the call returns and are checked at once, while drops handed on are queued,
// counted by pendingDropHandOffs(), and arrive only when the event loop runs, hence QTRY_COMPARE.
class TestSceneDrops : public QObject
{
    Q_OBJECT

private:
    // Finds a row by its itemUID property among the controller's nodes. A task the current list
    // does not show has no node and gives nullptr.
    static QQuickItem *node(SceneTest &t, const QString &uid)
    {
        for (QQuickItem *item : t.controller().nodes()) {
            if (item->property("itemUID").toString() == uid)
                return item;
        }
        return nullptr;
    }

    // Puts the controller into the state the row drops need, tree style and writable, before the
    // list is loaded. The int type is cast to ListKind: the tests pass 0 or 1 for project lists
    // and perspectives and 2 for a context.
    static ActionModel *showList(SceneTest &t, const QString &uid, int type, const ListModelRequest &options)
    {
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.controller().setReadOnly(false);
        return t.show(uid, ListKind(type), options);
    }

    // Drops task of project on the row of uid at place; false without that row.
    static bool dropOnRow(SceneTest &t, const QString &uid, Place place, const QString &task, const QString &project)
    {
        // A missing row is reported to the caller, since there is no point to drop on. True means
        // that the drop was made, not that it was accepted: tests of refused drops also expect
        // true and then look at the database.
        const QQuickItem *row = node(t, uid);
        if (!row)
            return false;
        const QPoint at = pointIn(row, place);
        t.controller().dropItemOnMap(at.x(), at.y(), nullptr, task, project);
        return true;
    }

    static QString parentOf(SceneTest &t, const QString &uid)
    {
        // A task at the top level may hold null or an empty string as its parent; coalesce makes
        // both read as empty, so tests compare with QString().
        return t.tasks.taskField(uid, "coalesce(super_uid,'')").toString();
    }

    static QString projectOf(SceneTest &t, const QString &uid)
    {
        return t.tasks.taskField(uid, "aiprojects_uid").toString();
    }

    // Reads the stored positions of one level of P1, with an empty parent for the top level. Type
    // 'P' and project P1 are fixed in the query, so it does not serve the Everything list, whose
    // positions are stored with type 'I'.
    static QStringList manualOrder(SceneTest &t, const QString &parent)
    {
        return t.tasks.rows("select itemuid from aiitemsorting where aitype='P' and aiprojects_uid='P1' "
                            "and coalesce(super_uid,'')=? order by sorting",
                            {parent});
    }

    // Marks a place in the change log. Taken before a drop and passed to taskLogSince()
    // afterwards, it leaves out what the set-up logged. An empty log gives 0, below which no entry
    // counts as old.
    static int lastLogId(SceneTest &t)
    {
        return t.tasks.count("select coalesce(max(id),0) from aisynclog");
    }

    // Lists the task changes after the mark as "UPDATE|S1". Sorting by uid keeps the result
    // independent of the order in which a subtree is written.
    static QStringList taskLogSince(SceneTest &t, int id)
    {
        return t.tasks.rows("select changetype, uid from aisynclog where tablename='aiitems' and id>? order by uid",
                            {id});
    }

    // T and its subtree S1 > S2 in P1; R in P2.
    static void addTwoProjects(SceneTest &t)
    {
        // The chain is two levels deep, so a move that took along direct children but not their
        // children would leave S2 behind in P1.
        t.tasks.addProject(kP1, QStringLiteral("One"));
        t.tasks.addProject(kP2, QStringLiteral("Two"));
        t.tasks.addTask("T", kP1);
        t.tasks.addTask("S1", kP1, {{"super_uid", "T"}});
        t.tasks.addTask("S2", kP1, {{"super_uid", "S1"}});
        t.tasks.addTask("R", kP2);
    }

    // The two projects, all shown by Everything.
    static ActionModel *twoProjects(SceneTest &t)
    {
        addTwoProjects(t);
        return showList(t, kEverything, 1, listOf(kEverything, ListKind::DashboardPanel));
    }

private slots:
    // The spy on undoableActionTriggered stores its argument in a QVariant, which needs the
    // pointer type registered before the first spy is created.
    void initTestCase() { qRegisterMetaType<UndoRedoObject *>(); }
    // Runs before every test and every data row, so an hour offset written by one row does not
    // shift the review dates of the next.
    void init() { resetSceneSettings(); }
    // Runs after a failed test too, so its toast does not disturb the tests that follow.
    void cleanup() { closeToasts(); }

    // --- moving tasks ---

    void dropOnAManuallySortedRow_data()
    {
        // The order column is the level T ends up on, read under the expected parent: the top
        // level for the first two rows, R's children for the last.
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("upper quarter: right before") << int(Top) << "" << QStringList{"A", "T", "R"};
        // T is added after R, so the expected order is the one the tasks were added in. The drop
        // still has to give one undo record and one recount.
        QTest::newRow("middle: right after") << int(Middle) << "" << QStringList{"A", "R", "T"};
        // R already has the child R1, which shows that T goes in front of existing children and
        // not behind them.
        QTest::newRow("lower quarter: first child") << int(Bottom) << "R" << QStringList{"T", "R1"};
    }
    void dropOnAManuallySortedRow()
    {
        QFETCH(int, place);
        QFETCH(QString, parent);
        QFETCH(QStringList, order);
        SceneTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        t.tasks.addProject(kP1, QStringLiteral("One"));
        for (const char *uid : {"A", "R", "T"})
            t.tasks.addTask(QString::fromLatin1(uid), kP1);
        t.tasks.addTask("R1", kP1, {{"super_uid", "R"}});
        showList(t, kP1, 0, manuallySorted(kP1));
        DropSignals emitted(t.controller());

        QVERIFY(dropOnRow(t, "R", Place(place), "T", kP1));

        QCOMPARE(parentOf(t, "T"), parent);
        QCOMPARE(manualOrder(t, parent), order);
        // T stays in P1, so a single list is recounted, once. A move between projects recounts
        // two.
        QCOMPARE(emitted.recounted(), QStringList{">P1"});
        QCOMPARE(emitted.undo.count(), 1);
        // A single move is recorded as a change of super_uid from the old parent to the new one.
        // Dropped on the lower quarter of R, T goes from "" to "R"; in the other two rows both
        // values are empty, because only the position differs.
        const UndoRedoObject *record = emitted.record();
        QVERIFY(record);
        QCOMPARE(record->action(), UndoRecordKind::Parent);
        QCOMPARE(record->uid(), QStringLiteral("T"));
        QCOMPARE(record->field(), QStringLiteral("super_uid"));
        QCOMPARE(record->oldValue().toString(), QString());
        QCOMPARE(record->newValue().toString(), parent);
        QVERIFY(!record->extra().isValid());
        QCOMPARE(record->oldProjectUIDs(), QStringList{kP1});
    }

    // The lower quarter of a row makes a child in a hand-sorted project list, but not here. T
    // starts below Q, so its empty parent at the end shows that the drop took effect and made T a
    // sibling of R, and was not just ignored.
    void aPerspectiveMakesASiblingNeverAChild()
    {
        SceneTest t;
        t.tasks.addProject(kP1, QStringLiteral("One"));
        t.tasks.addTask("Q", kP1);
        t.tasks.addTask("T", kP1, {{"super_uid", "Q"}});
        t.tasks.addTask("R", kP1);
        showList(t, kEverything, 1, listOf(kEverything, ListKind::DashboardPanel));

        QVERIFY(dropOnRow(t, "R", Bottom, "T", kP1));

        QCOMPARE(parentOf(t, "T"), QString());
        QCOMPARE(projectOf(t, "T"), kP1);
    }

    // T differs from R in both parent and project, so a drop that took over either would show. The
    // log and the undo count also rule out a write that merely stores the old values again.
    void aContextListChangesNoParentAndNoProject()
    {
        SceneTest t;
        t.tasks.addProject(kP1, QStringLiteral("One"));
        t.tasks.addProject(kP2, QStringLiteral("Two"));
        t.tasks.addContext("C1", QStringLiteral("Context"));
        t.tasks.addTask("Q", kP1);
        t.tasks.addTask("T", kP1, {{"super_uid", "Q"}});
        t.tasks.addTask("R", kP2);
        // All three need the link, as the list shown is that of the context and the drop needs a
        // row for R.
        for (const char *uid : {"Q", "T", "R"})
            t.tasks.linkContext(QString::fromLatin1(uid), "C1");
        showList(t, "C1", 2, listOf("C1", ListKind::Context));
        const int log = lastLogId(t);
        DropSignals emitted(t.controller());

        QVERIFY(dropOnRow(t, "R", Bottom, "T", kP1));

        QCOMPARE(parentOf(t, "T"), QStringLiteral("Q"));
        QCOMPARE(projectOf(t, "T"), kP1);
        QVERIFY(taskLogSince(t, log).isEmpty());
        QCOMPARE(emitted.undo.count(), 0);
    }

    // Tries three ways to make a loop: T on its child S, T on U two levels down, and T on itself.
    // With U the chain would be T > D > U > T. Nothing may be written, logged, recorded or
    // recounted.
    void aTaskNeverGoesBelowItself()
    {
        SceneTest t;
        t.tasks.addProject(kP1, QStringLiteral("One"));
        t.tasks.addTask("T", kP1);
        t.tasks.addTask("S", kP1, {{"super_uid", "T"}});
        // D is completed and sits between T and U, so the check has to follow parents through
        // completed tasks as well.
        t.tasks.addTask("D", kP1, {{"super_uid", "T"}, {"completed_dt", localDay(-3)}});
        t.tasks.addTask("U", kP1, {{"super_uid", "D"}});
        showList(t, kP1, 0, listOf(kP1));
        QQuickItem *dragged = node(t, "T");
        QQuickItem *subtask = node(t, "S");
        QVERIFY(dragged && subtask);
        // The parents of all tasks are compared as a whole, so a change to a task other than T
        // would be noticed too.
        const QStringList before = t.tasks.rows("select uid, coalesce(super_uid,'') from aiitems order by uid");
        const int log = lastLogId(t);
        DropSignals emitted(t.controller());

        const QPoint onSubtask = pointIn(subtask, Bottom);
        t.controller().dropItemOnMap(onSubtask.x(), onSubtask.y(), nullptr, "T", kP1);
        // Below a completed subtask, where a walk that stops there finds no loop.
        t.controller().dropNodeOnNode(dragged, "U", kP1);
        t.controller().dropNodeOnNode(dragged, "T", kP1);

        QCOMPARE(t.tasks.rows("select uid, coalesce(super_uid,'') from aiitems order by uid"), before);
        QCOMPARE(lastLogId(t), log);
        QCOMPARE(emitted.undo.count(), 0);
        QCOMPARE(emitted.counts.count(), 0);
    }

    // T takes R's project and its subtree follows: S1 and S2 change project but keep their
    // parents. Each of the three is logged once, while the whole move gives a single undo record.
    void aCrossProjectDropMovesTheSubtreeAndRecountsBothLists()
    {
        SceneTest t;
        twoProjects(t);
        const int log = lastLogId(t);
        DropSignals emitted(t.controller());

        QVERIFY(dropOnRow(t, "R", Top, "T", kP1));

        for (const char *uid : {"T", "S1", "S2"})
            QCOMPARE(projectOf(t, uid), kP2);
        QCOMPARE(parentOf(t, "T"), QString());
        QCOMPARE(parentOf(t, "S2"), QStringLiteral("S1"));
        QCOMPARE(taskLogSince(t, log), (QStringList{"UPDATE|S1", "UPDATE|S2", "UPDATE|T"}));
        // For a single dropped task the destination is recounted first, then the list it left. A
        // multiple selection does it the other way round, with the destination last.
        QCOMPARE(emitted.recounted(), (QStringList{">P2", ">P1"}));
        QCOMPARE(emitted.undo.count(), 1);
        const UndoRedoObject *record = emitted.record();
        QVERIFY(record);
        QCOMPARE(record->oldProjectUIDs(), QStringList{kP1});
        QCOMPARE(record->newProjectUIDs(), QStringList{kP2});
    }

    // A subtree from another project dropped into the hand-sorted
    // Everything list: the order stored is the one of the list's rows after
    // the move, also when the subtasks join the list only by moving. The
    // list's model reloads once when the rows shown are those after the move.
    void aSubtreeDropOrdersTheRowsAfterTheMove_data()
    {
        // An empty scope shows both projects from the start. With the scope P2 the tasks of P1
        // come into the list by the move itself, which costs additional reloads.
        QTest::addColumn<QString>("scope");
        QTest::addColumn<int>("reloads");
        QTest::newRow("subtasks shown before") << QString() << 1;
        QTest::newRow("subtasks join the list") << kP2 << 3;
    }
    void aSubtreeDropOrdersTheRowsAfterTheMove()
    {
        QFETCH(QString, scope);
        QFETCH(int, reloads);
        SceneTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        addTwoProjects(t);
        // Stored positions before the drop: S1 0, S2 1, R 2, T 3. Putting T right before R gives
        // S1, S2, T, R, so T becomes 2 and R becomes 3 while the subtasks keep their numbers.
        const QStringList stored{"S1", "S2", "R", "T"};
        for (int i = 0; i < stored.size(); ++i) {
            // The fixed "pos-" uids make it possible to tell from the log whether a position row
            // was updated in place or replaced by a new one.
            t.tasks.insert("aiitemsorting", {{"uid", "pos-" + stored.at(i)}, {"aitype", "I"},
                                             {"aiprojects_uid", kEverything}, {"super_uid", ""},
                                             {"itemuid", stored.at(i)}, {"sorting", i}});
        }
        QVERIFY2(t.tasks.errors.isEmpty(), qPrintable(t.tasks.errors.join('\n')));
        ListModelRequest options = manuallySorted(kEverything);
        options.scopeProject = scope;
        ActionModel *model = showList(t, kEverything, 1, options);
        QVERIFY(model);
        // Created after the list is loaded, so the first load is not among the counted reloads.
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);

        QVERIFY(dropOnRow(t, "R", Top, "T", kP1));

        QCOMPARE(projectOf(t, "S2"), kP2);
        QCOMPARE(t.tasks.rows("select itemuid, sorting from aiitemsorting where aitype='I' and aiprojects_uid=? "
                              "order by sorting, itemuid",
                              {kEverything}),
                 (QStringList{"S1|0", "S2|1", "T|2", "R|3"}));
        // The two rows that change places keep their uids.
        QCOMPARE(t.tasks.rows("select changetype, uid from aisynclog where tablename='aiitemsorting' order by uid"),
                 (QStringList{"UPDATE|pos-R", "UPDATE|pos-T"}));
        QCOMPARE(resets.count(), reloads);
    }

    // The trigger refuses the update of S2, the deepest task of the subtree. T and S1 must then be
    // back in P1 as well: the subtree moves as a whole or not at all, and a move that did not
    // happen leaves no undo record.
    void aFailedWriteLeavesTheDropUndone()
    {
        SceneTest t;
        twoProjects(t);
        QVERIFY(TestDatabase::run(t.tasks.db,
                                  "create trigger refuse before update on aiitems when new.uid='S2' "
                                  "begin select raise(abort, 'refused'); end")
                    .isActive());
        DropSignals emitted(t.controller());

        QVERIFY(dropOnRow(t, "R", Top, "T", kP1));

        for (const char *uid : {"T", "S1", "S2"})
            QCOMPARE(projectOf(t, uid), kP1);
        QCOMPARE(emitted.undo.count(), 0);
    }

    // Covers both directions: T is not taken into the joined project J, and JT is not given away
    // from it.
    void readOnlySharedProjectsNeitherGiveNorTakeTasks()
    {
        SceneTest t;
        t.tasks.addProject(kP1, QStringLiteral("One"));
        t.tasks.addProject(kP2, QStringLiteral("Two"));
        t.tasks.addJoinedProject("J");
        t.tasks.addTask("T", kP1);
        t.tasks.addTask("JR", "J");
        t.tasks.addTask("JT", "J");
        showList(t, kEverything, 1, listOf(kEverything, ListKind::DashboardPanel));

        QVERIFY(dropOnRow(t, "JR", Top, "T", kP1));
        QCOMPARE(projectOf(t, "T"), kP1);

        // A mixed list: only the writable task moves.
        t.controller().dropMultiSelectionUIDsOnMap(-1, -1, "2", {"JT", "T"}, kP2, 1);
        QCOMPARE(projectOf(t, "JT"), QStringLiteral("J"));
        QCOMPARE(projectOf(t, "T"), kP2);
    }

    // A and C lose their parent Q and B has none to lose; C is in P2 already, so it changes its
    // level but not its project. A1 is not selected: it follows A into P2 and stays below it.
    void aMultipleSelectionOnALibraryRowMovesToItsTopLevel()
    {
        SceneTest t;
        t.tasks.addProject(kP1, QStringLiteral("One"));
        t.tasks.addProject(kP2, QStringLiteral("Two"));
        t.tasks.addTask("Q", kP1);
        t.tasks.addTask("A", kP1, {{"super_uid", "Q"}});
        t.tasks.addTask("A1", kP1, {{"super_uid", "A"}});
        t.tasks.addTask("B", kP1);
        t.tasks.addTask("C", kP2, {{"super_uid", "Q"}});
        showList(t, kP1, 0, listOf(kP1));
        DropSignals emitted(t.controller());

        t.controller().dropMultiSelectionUIDsOnMap(-1, -1, "3", {"A", "B", "C"}, kP2, 1);

        for (const char *uid : {"A", "B", "C"}) {
            QCOMPARE(parentOf(t, uid), QString());
            QCOMPARE(projectOf(t, uid), kP2);
        }
        QCOMPARE(projectOf(t, "A1"), kP2);
        QCOMPARE(parentOf(t, "A1"), QStringLiteral("A"));
        // The list that was left comes first and the destination last. P2 appears once, although
        // it is also the project C came from.
        QCOMPARE(emitted.recounted(), (QStringList{">P1", ">P2"}));
        QCOMPARE(emitted.undo.count(), 1);
        const UndoRedoObject *record = emitted.record();
        QVERIFY(record);
        QCOMPARE(record->action(), UndoRecordKind::Parents);
        QCOMPARE(record->uid(), kP2);
        // The lists run in parallel, one entry per selected task: A came from below Q in P1, B
        // from the top level of P1, C from below Q in P2. The new value holds the moved uids, not
        // their new parents, and A1 is not listed.
        QCOMPARE(record->oldValue().toStringList(), (QStringList{"Q", "", "Q"}));
        QCOMPARE(record->newValue().toStringList(), (QStringList{"A", "B", "C"}));
        QCOMPARE(record->extra().toStringList(), (QStringList{"", "", ""}));
        QCOMPARE(record->oldProjectUIDs(), (QStringList{kP1, kP1, kP2}));
    }

    // Fifty tasks from two projects and the Inbox dropped on a project row:
    // each list they left and the destination are recounted once, and the
    // tasks stand at the destination's top level with one logged change
    // each.
    void aLargeSelectionRecountsEachListOnce_data() { addEngineRows(); }

    void aLargeSelectionRecountsEachListOnce()
    {
        QFETCH(QString, engine);
        SceneTest t(true, engine);
        const QString p3 = QStringLiteral("P3");
        const QString inbox = QStringLiteral("GLOBAL INBOX");
        t.tasks.addProject(kP1, QStringLiteral("One"));
        t.tasks.addProject(kP2, QStringLiteral("Two"));
        t.tasks.addProject(p3, QStringLiteral("Three"));
        QStringList uids;
        for (int i = 0; i < 50; ++i) {
            // Zero padding, M00 to M49, makes the order of the uids as text the same as their
            // order as numbers.
            const QString uid = QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0'));
            // Every fifth task goes to the Inbox (4, 9, 14), the other odd ones to P3 and the
            // other even ones to P1. That makes 20 in P1, 20 in P3 and 10 in the Inbox.
            t.tasks.addTask(uid, i % 5 == 4 ? inbox : i % 2 ? p3 : kP1);
            uids << uid;
        }
        t.tasks.addTask("M00-S", kP1, {{"super_uid", "M00"}});
        showList(t, kP1, 0, listOf(kP1));
        const int log = lastLogId(t);
        DropSignals emitted(t.controller());

        t.controller().dropMultiSelectionUIDsOnMap(-1, -1, QString::number(uids.size()), uids, kP2, 1);

        // The lists left are recounted in the order in which the selection first meets them: M00
        // is in P1, M01 in P3, M04 in the Inbox. The destination follows at the end.
        QCOMPARE(emitted.recounted(), (QStringList{">P1", ">P3", ">GLOBAL INBOX", ">P2"}));
        for (const QString &uid : qAsConst(uids)) {
            QCOMPARE(projectOf(t, uid), kP2);
            QCOMPARE(parentOf(t, uid), QString());
        }
        QCOMPARE(projectOf(t, "M00-S"), kP2);
        QCOMPARE(parentOf(t, "M00-S"), QStringLiteral("M00"));
        // The subtask M00-S moves along without being selected, so 51 changes are expected. The
        // uids are sorted because taskLogSince() sorts its rows by uid. The undo record checked
        // below names just the 50 selected tasks.
        QStringList logged = uids;
        logged << QStringLiteral("M00-S");
        logged.sort();
        QStringList expected;
        for (const QString &uid : qAsConst(logged))
            expected << QStringLiteral("UPDATE|") + uid;
        QCOMPARE(taskLogSince(t, log), expected);
        QCOMPARE(emitted.undo.count(), 1);
        QCOMPARE(emitted.record()->newValue().toStringList(), uids);
    }

    // Both the single and the multiple drop are tried with row type 2. The highest log id covers
    // all tables, so a logged change elsewhere than in the tasks would show as well.
    void aContextRowOrKanbanDropMovesNothing()
    {
        SceneTest t;
        t.tasks.addProject(kP1, QStringLiteral("One"));
        t.tasks.addProject(kP2, QStringLiteral("Two"));
        t.tasks.addTask("T", kP1);
        showList(t, kP1, 0, listOf(kP1));
        const int log = lastLogId(t);
        t.controller().dropItemOnMap(-1, -1, nullptr, "T", "C1", 2);
        t.controller().dropMultiSelectionUIDsOnMap(-1, -1, "1", {"T"}, "C1", 2);
        QCOMPARE(lastLogId(t), log);
    }

    // --- drops handed on ---

    void linksOfAUriListAreHandedOn()
    {
        SceneTest t;
        t.controller().setReadOnly(false);
        HandOffRecorder handOffs(t.controller());

        // The links are separated by CR LF, and the separator after the last one must not yield an
        // empty fourth link. The row uid is empty, so despite type 1 this counts as a drop on the
        // task area: the point is kept and there is no target project and no toast.
        t.controller().dropURLOnMap(10, 20, "https://a.example/1\r\nhttps://b.example/2\r\nfile:///tmp/c.txt\r\n",
                                    "Names", QString(), 1, "A comment");

        QTRY_COMPARE(handOffs.received.size(), 1);
        const HandOff &handOff = handOffs.received.first();
        QCOMPARE(handOff.urls, (QStringList{"https://a.example/1", "https://b.example/2", "file:///tmp/c.txt"}));
        QCOMPARE(handOff.text, QStringLiteral("A comment"));
        QCOMPARE(handOff.data("application/x-kandrovell-url-name-list"), QByteArray("Names"));
        QCOMPARE(handOff.pos, QPoint(10, 20));
        QCOMPARE(handOff.actions, int(Qt::LinkAction));
        QVERIFY(!handOff.onTop);
        QCOMPARE(handOff.project, QString());
        QVERIFY(!handOff.review.isValid());
        QCOMPARE(handOff.duration, QString());
        QCOMPARE(toastText(), QString());
        QCOMPARE(t.controller().pendingDropHandOffs(), 0);
    }

    void aLinkOnALibraryRowNamesItsTarget_data()
    {
        // A review row expects the current time plus the hours and days given. With 2 hours and -1
        // day, a drop at 10:00 on the 15th is due for review at 12:00 on the 14th.
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("modelType");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("days"); // -9: no review date
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("toast");
        QTest::newRow("tomorrow") << "INTERNAL REVIEW TOMORROW" << 1 << "dropFrameTimeOffsetTomorrow" << 0 << 1 << ""
                                  << "Added to Inbox for review tomorrow";
        QTest::newRow("today, 3 hours on") << "INTERNAL REVIEW TODAY" << 0 << "dropFrameTimeOffsetToday" << 3 << 0
                                           << "" << "Added to Inbox for review today";
        QTest::newRow("overdue, 2 hours on") << "INTERNAL REVIEW OVERDUE" << 1 << "dropFrameTimeOffsetOverdue" << 2
                                             << -1 << "" << "Added to Inbox for review overdue";
        // The toast shows the project's name from the database, while the hand-off carries its
        // uid.
        QTest::newRow("a project") << "P1" << 1 << "" << 0 << -9 << "P1" << "Added to Project One";
        QTest::newRow("a context") << "C1" << 2 << "" << 0 << -9 << "GLOBAL INBOX" << "Added to Inbox";
    }
    void aLinkOnALibraryRowNamesItsTarget()
    {
        QFETCH(QString, row);
        QFETCH(int, modelType);
        QFETCH(QString, setting);
        QFETCH(int, hours);
        QFETCH(int, days);
        QFETCH(QString, project);
        QFETCH(QString, toast);
        SceneTest t;
        t.tasks.addProject(kP1, QStringLiteral("Project One"));
        if (!setting.isEmpty())
            sceneSettings().setValue(setting, hours);
        t.controller().setReadOnly(false);
        HandOffRecorder handOffs(t.controller());
        // Taken before the drop, so the expected date lies slightly before the real one; the 60
        // seconds allowed below cover the time in between.
        const QDateTime before = QDateTime::currentDateTime();

        t.controller().dropURLOnMap(-1, -1, "https://a.example/", "A", row, modelType, QString());

        // Checked before the event loop runs: the toast appears with the drop, not with the later
        // hand-off.
        QCOMPARE(toastText(), toast);
        QTRY_COMPARE(handOffs.received.size(), 1);
        const HandOff &handOff = handOffs.received.first();
        QVERIFY(handOff.onTop);
        QCOMPARE(handOff.project, project);
        if (days == -9) {
            QVERIFY(!handOff.review.isValid());
        } else {
            const QDateTime expected = before.addSecs(hours * 3600).addDays(days);
            QVERIFY2(qAbs(expected.secsTo(handOff.review)) < 60, qPrintable(handOff.review.toString()));
        }
    }

    // Three drops are made before the event loop gets a chance to run. A queue with room for one
    // would lose or overwrite the earlier ones, so the count of 3 and the order of arrival are
    // both checked.
    void twoQuickDropsAreBothHandedOnInOrder()
    {
        SceneTest t;
        t.tasks.addProject(kP1, QStringLiteral("Project One"));
        t.controller().setReadOnly(false);
        HandOffRecorder handOffs(t.controller());

        t.controller().dropURLOnMap(1, 2, "https://a.example/", "A", kP1, 1, QString());
        t.controller().dropKDCALOnMap(3, 4, "notes", "Meeting");
        t.controller().dropPromisedFileOnMap(5, 6, "1", "text/plain", "file:///tmp/x", "C1", 2);
        QCOMPARE(t.controller().pendingDropHandOffs(), 3);

        QTRY_COMPARE(handOffs.received.size(), 3);
        QCOMPARE(handOffs.received.at(0).urls, QStringList{"https://a.example/"});
        // A named library row decides the target even though a point is given too. The calendar
        // entry has no row and therefore gets neither a project nor the top position; the file on
        // a context row goes to the Inbox.
        QCOMPARE(handOffs.received.at(0).project, kP1);
        QVERIFY(handOffs.received.at(0).onTop);
        QCOMPARE(handOffs.received.at(1).text, QStringLiteral("Meeting"));
        QCOMPARE(handOffs.received.at(1).data("vantorelle/aicalendar_entry_notes"), QByteArray("notes"));
        QCOMPARE(handOffs.received.at(1).project, QString());
        QVERIFY(!handOffs.received.at(1).onTop);
        QCOMPARE(handOffs.received.at(2).data("application/x-kandrovell-promised-file-urls"),
                 QByteArray("file:///tmp/x"));
        QCOMPARE(handOffs.received.at(2).project, QStringLiteral("GLOBAL INBOX"));
        QCOMPARE(t.controller().pendingDropHandOffs(), 0);
    }

    // A link or a file on a filter-bar button goes to the Inbox with the
    // button's start or upper minute value; a calendar entry goes to the top
    // of the shown list without a target.
    void dropsOnFilterBarButtonsCarryTheButtonsValues()
    {
        SceneTest t;
        t.controller().setReadOnly(false);
        HandOffRecorder handOffs(t.controller());
        const QDateTime start(QDate(2026, 12, 14), QTime(0, 0));
        const QDateTime end(QDate(2026, 12, 21), QTime(0, 0));

        // In these calls -1 means no minute value and an invalid QDateTime means no date. With
        // both dates given the start becomes the review date; with both minute values given, 31
        // and 60, the upper one becomes the duration "60".
        t.controller().dropURLOnSidebar(start, end, -1, -1, "https://a.example/", "A", "Note");
        t.controller().dropPromisedFileOnSidebar(QDateTime(), QDateTime(), 31, 60, "1", "text/plain",
                                                 "file:///tmp/x");
        // Without a start the end serves as the review date. The last argument does not reach the
        // hand-off, whose text is the title.
        t.controller().dropKDCALOnSidebar(QDateTime(), end, -1, -1, "notes", "Meeting", "not used");
        t.controller().dropURLOnSidebar(QDateTime(), QDateTime(), 2881, -1, "https://b.example/", "B");
        QCOMPARE(t.controller().pendingDropHandOffs(), 4);

        QTRY_COMPARE(handOffs.received.size(), 4);
        const HandOff &link = handOffs.received.at(0);
        QCOMPARE(link.urls, QStringList{"https://a.example/"});
        QCOMPARE(link.text, QStringLiteral("Note"));
        QCOMPARE(link.pos, QPoint(0, 0));
        QCOMPARE(link.actions, int(Qt::LinkAction));
        QCOMPARE(link.project, QStringLiteral("GLOBAL INBOX"));
        QVERIFY(link.onTop);
        QCOMPARE(link.review, start);
        QCOMPARE(link.duration, QString());
        const HandOff &file = handOffs.received.at(1);
        QCOMPARE(file.data("application/x-kandrovell-promised-file-urls"), QByteArray("file:///tmp/x"));
        QCOMPARE(file.project, QStringLiteral("GLOBAL INBOX"));
        QVERIFY(!file.review.isValid());
        QCOMPARE(file.duration, QStringLiteral("60"));
        const HandOff &entry = handOffs.received.at(2);
        QCOMPARE(entry.text, QStringLiteral("Meeting"));
        QCOMPARE(entry.data("vantorelle/aicalendar_entry_notes"), QByteArray("notes"));
        QCOMPARE(entry.project, QString());
        QVERIFY(!entry.onTop);
        QCOMPARE(entry.review, end);
        // Without an upper bound, the lower one.
        QCOMPARE(handOffs.received.at(3).duration, QStringLiteral("2881"));

        // Read-only is checked before anything is queued, so the count stays 0 right after the
        // calls and no waiting is needed.
        t.controller().setReadOnly(true);
        t.controller().dropURLOnSidebar(start, end, -1, -1, "https://a.example/", "A");
        t.controller().dropPromisedFileOnSidebar(start, end, -1, -1, "1", "text/plain", "file:///tmp/x");
        t.controller().dropKDCALOnSidebar(start, end, -1, -1, "notes", "Meeting");
        QCOMPARE(t.controller().pendingDropHandOffs(), 0);
    }

    void contextsAndSelectionsAreHandedOnWithoutATarget()
    {
        SceneTest t;
        t.controller().setReadOnly(false);
        HandOffRecorder handOffs(t.controller());

        t.controller().dropContextOnMap(7, 8, "C1");
        // Without a library row, a selection is passed on to the list controller and not moved
        // here. The uids travel in numbered formats that start at 0, so B is found under kd-uid-1.
        // Tasks are offered as a move, contexts as a link.
        t.controller().dropMultiSelectionUIDsOnMap(9, 10, "2", {"A", "B"});
        t.controller().dropOutlookMailOnMap(11, 12);

        QTRY_COMPARE(handOffs.received.size(), 3);
        QCOMPARE(handOffs.received.at(0).data("vantorelle/aicontexts_uid"), QByteArray("C1"));
        QCOMPARE(handOffs.received.at(0).actions, int(Qt::LinkAction));
        QCOMPARE(handOffs.received.at(1).data("kd-uid-1"), QByteArray("B"));
        QCOMPARE(handOffs.received.at(1).data("kd-uidcount"), QByteArray("2"));
        QCOMPARE(handOffs.received.at(1).actions, int(Qt::MoveAction));
        QCOMPARE(handOffs.received.at(2).formats.size(), 14);
        QVERIFY(handOffs.received.at(2).formats.contains("RenPrivateMessages"));
    }

    // The first call names the project row P1, which in a writable list would raise a toast at
    // once; here even that must not appear.
    void aReadOnlyListHandsNothingOn()
    {
        SceneTest t;
        t.controller().setReadOnly(true);
        HandOffRecorder handOffs(t.controller());

        t.controller().dropURLOnMap(1, 2, "https://a.example/", "A", kP1, 1, QString());
        t.controller().dropContextOnMap(1, 2, "C1");
        t.controller().dropKDCALOnMap(1, 2, "notes", "Meeting");
        t.controller().dropMultiSelectionUIDsOnMap(1, 2, "1", {"A"});

        QCOMPARE(t.controller().pendingDropHandOffs(), 0);
        QCOMPARE(toastText(), QString());
    }

    // The drop call carries no mail data: the items come from the selection of the calendar
    // gateway, replaced here by a fixture with two mails. Each becomes a task in the Inbox linked
    // to the context, and each gives one recount of the Inbox and one of C1.
    void outlookItemsOnAContextRowBecomeInboxTasks()
    {
        SceneTest t;
        t.tasks.addProject(kP1, QStringLiteral("One"));
        t.tasks.addContext("C1", QStringLiteral("Context"));
        showList(t, kP1, 0, listOf(kP1));
        auto *outlook = new FixtureCalendarGateway;
        outlook->addSelectedItem({"id1", "First mail", "body one"});
        outlook->addSelectedItem({"id2", "Second mail", "body two"});
        CalendarGateway::setInstance(outlook);
        KDWinSupport winSupport;
        // Stands for the Outlook connection. The next test leaves this call out and gets no tasks
        // from the same kind of gateway.
        t.controller().setWinSupport(&winSupport);
        DropSignals emitted(t.controller());
        QSignalSpy contexts(&t.controller(), &AIActionMapWidget::itemCountForContextUIDChanged);

        t.controller().dropOutlookMailOnMap(-1, -1, "C1", 2);

        const QStringList made = t.tasks.rows(
            "select i.name, i.aiprojects_uid, c.contextuid from aiitems i join aiitemcontext c on c.itemuid=i.uid "
            "order by i.name");
        QCOMPARE(made, (QStringList{"First mail|GLOBAL INBOX|C1", "Second mail|GLOBAL INBOX|C1"}));
        QCOMPARE(emitted.counts.count(), 2);
        QCOMPARE(emitted.counts.first().at(1).toString(), QStringLiteral("GLOBAL INBOX"));
        QCOMPARE(contexts.count(), 2);
        QCOMPARE(contexts.first().first().toString(), QStringLiteral("C1"));
        // The gateway instance is global, so it is unset for the tests that follow.
        CalendarGateway::setInstance(nullptr);
    }

    // The gateway does have a selected mail, so the missing KDWinSupport is what keeps the task
    // from being made.
    void withoutTheOutlookConnectionARowDropMakesNothing()
    {
        SceneTest t;
        t.tasks.addProject(kP1, QStringLiteral("One"));
        showList(t, kP1, 0, listOf(kP1));
        auto *outlook = new FixtureCalendarGateway;
        outlook->addSelectedItem({"id1", "First mail", "body one"});
        CalendarGateway::setInstance(outlook);
        const int tasks = t.tasks.count("select count(*) from aiitems");

        t.controller().dropOutlookMailOnMap(-1, -1, kP1, 1);

        QCOMPARE(t.tasks.count("select count(*) from aiitems"), tasks);
        CalendarGateway::setInstance(nullptr);
    }

    // With a project row as target the entry becomes a task directly and is not handed on. The
    // title gives the name and the notes, here a link, end up in the task's url. The query has no
    // condition, so it also shows that exactly one task was made.
    void aCalendarEntryOnAProjectRowBecomesATaskThere()
    {
        SceneTest t;
        t.tasks.addProject(kP1, QStringLiteral("One"));
        showList(t, kP1, 0, listOf(kP1));
        DropSignals emitted(t.controller());

        t.controller().dropKDCALOnMap(-1, -1, "https://cal.example/e1", "Meeting", kP1, 1);

        QCOMPARE(t.tasks.rows("select name, aiprojects_uid, url from aiitems"),
                 QStringList{"Meeting|P1|https://cal.example/e1"});
        QCOMPARE(emitted.counts.count(), 1);
        QCOMPARE(emitted.counts.first().at(1).toString(), kP1);
    }
};

// Supplies main() with a QApplication, which the toast widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSceneDrops)
#include "tst_scenedrops.moc"
