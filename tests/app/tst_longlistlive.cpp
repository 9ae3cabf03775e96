// A list of 5,000 tasks in the real main window under Xvfb, with the real
// main window, list and scene controllers, reached as a user reaches it:
// the scroll bar and the wheel, real clicks and keys through the X server.
// The list is one project with a subtree of 2,000 tasks, tasks with
// subtasks, two sub-project sections and notes previewed on every seventh
// task, so its rows differ in height. Rows are only ever found through the
// scene controller's look-up by uid once they are in the view. Up from the
// first task wraps to the last and then goes to the second-last; a Shift
// click selects a range of 4,001; a rename far below shows in its row once
// scrolled to; twelve page steps back to back end twelve pages down with
// every row showing its own task; a fold and unfold of the subtree by keys
// keep the scroll position and the selection; 300 selected tasks dragged
// onto a project's row of the library deck move there; a task added at the
// end opens its title in place; and Select All with Delete trashes every task with its
// change-log row, which the dialog says cannot be undone. The database and
// the window are made once for all cases.

#include "platform/dialogservice.h"
#include "platform/scripteddialogservice.h"
#include "tests/app/carrieddrag.h"
#include "tests/app/deckfixture.h"
#include "tests/app/livefixture.h"
#include "tests/support/pointereventsender.h"
#include "views/items/dragstarter.h"
#include "views/items/kdgestureitem.h"

#include <QDrag>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString kList = QStringLiteral("LONG");
const QString kShed = QStringLiteral("LONG-SHED");
const QString kTools = QStringLiteral("LONG-TOOLS");
const QString kBoxes = QStringLiteral("LONG-BOXES");
const int kTasks = 5000;
// Where the 2,000-task subtree starts in the list, and its size.
const int kSubtreeAt = 1000;
const int kSubtreeSize = 2000;
// The tasks before the two sections.
const int kTopLevel = 4500;

// The generated project: its tasks in the order the list shows them
// (tasks tied on every sort key come in the order of their uids).
struct LongList
{
    QStringList order;
    QHash<QString, int> at;

    QString uid(int row) const { return order.at(row); }
};

class Generator
{
public:
    explicit Generator(QSqlDatabase db)
        : m_query(db)
    {
        m_query.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, super_uid, comment) "
                                       "values (?, ?, ?, ?, ?)"));
    }

    // A task below parent (none: top level); every seventh has a note.
    QString add(const QString &project, const QString &parent = QString())
    {
        const int n = list.order.size();
        const QString uid = QStringLiteral("L-%1").arg(n, 5, 10, QLatin1Char('0'));
        m_query.addBindValue(uid);
        m_query.addBindValue(QStringLiteral("Task %1").arg(n, 5, 10, QLatin1Char('0')));
        m_query.addBindValue(project);
        m_query.addBindValue(parent.isEmpty() ? QVariant(QVariant::String) : QVariant(parent));
        m_query.addBindValue(n % 7 == 3 ? QStringLiteral("A note of task %1 that runs over more than one line of "
                                                         "the preview, so that its row is taller than the others.")
                                              .arg(n)
                                        : QString());
        ok = ok && m_query.exec();
        list.at.insert(uid, n);
        list.order << uid;
        return uid;
    }

    // Top-level tasks up to the count, every fourth with two subtasks.
    void addTopLevelUpTo(const QString &project, int count)
    {
        while (list.order.size() < count) {
            const QString parent = add(project);
            if (list.order.size() % 4 == 1 && list.order.size() + 2 <= count) {
                add(project, parent);
                add(project, parent);
            }
        }
    }

    // A task with children and grandchildren, size tasks in all.
    void addSubtree(const QString &project, int size)
    {
        const int end = list.order.size() + size;
        const QString root = add(project);
        while (list.order.size() < end) {
            const QString child = add(project, root);
            for (int i = 0; i < 30 && list.order.size() < end; ++i)
                add(project, child);
        }
    }

    LongList list;
    bool ok = true;

private:
    QSqlQuery m_query;
};

bool makeLongList(LongList &list)
{
    QSqlDatabase db = KDDBHelper::masterDatabase();
    const bool projects = execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?), (?, ?)"),
                                    {kList, QStringLiteral("Long list"), kBoxes, QStringLiteral("Boxes")})
                          && execBound(QStringLiteral("insert into aiprojects (uid, name, super_uid) values "
                                                      "(?, ?, ?), (?, ?, ?)"),
                                       {kShed, QStringLiteral("Shed"), kList, kTools, QStringLiteral("Tools"), kList});
    if (!projects || !db.transaction())
        return false;
    Generator generator(db);
    generator.addTopLevelUpTo(kList, kSubtreeAt);
    generator.addSubtree(kList, kSubtreeSize);
    generator.addTopLevelUpTo(kList, kTopLevel);
    generator.addTopLevelUpTo(kShed, kTopLevel + (kTasks - kTopLevel) / 2);
    generator.addTopLevelUpTo(kTools, kTasks);
    list = generator.list;
    return generator.ok && db.commit();
}

// The tasks of the list's project and its sub-projects, and with those of
// the project the drag takes tasks to.
QString inList(bool withBoxes = false)
{
    return QStringLiteral("aiprojects_uid in ('%1', '%2', '%3', '%4')")
        .arg(kList, kShed, kTools, withBoxes ? kBoxes : kList);
}

// The change-log rows of every task made here, by uid.
QHash<QString, int> changeRowsOfTheFixture()
{
    QSqlQuery query(KDDBHelper::masterDatabase());
    QHash<QString, int> rows;
    if (query.exec(QStringLiteral("select uid, count(*) from aisynclog where tablename='aiitems' and uid in "
                                  "(select uid from aiitems where %1) group by uid")
                       .arg(inList(true)))) {
        while (query.next())
            rows.insert(query.value(0).toString(), query.value(1).toInt());
    }
    return rows;
}

int tasksOfTheList(int deleted)
{
    return scalar(QStringLiteral("select count(*) from aiitems where coalesce(deleted_flag, 0)=? and %1")
                      .arg(inList()),
                  {deleted})
        .toInt();
}

bool key(const char *keys)
{
    return xdotool({QStringLiteral("key"), QLatin1String(keys)});
}


}

class TestLongListLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpLiveDocuments();
        // Two lines of note preview; a new task goes below the current one.
        QVERIFY(startOnNewDatabase({{QStringLiteral("appUIScaleFactorSource"), 1},
                                    {QStringLiteral("appUIScaleFactor"), 0},
                                    {QStringLiteral("taskViewNodeStyle"), 2},
                                    {QStringLiteral("displayTaskListAddTaskBehaviour"), 1}}));
        QVERIFY(makeLongList(m_list));
        QCOMPARE(m_list.order.size(), kTasks);
        m_dialogs = new ScriptedDialogService;
        DialogService::setInstance(m_dialogs);
        m_harness = std::make_unique<MainWindowHarness>(mainDocument());
        m_deck = shownLibraryDeck(*m_harness);
        QVERIFY(m_deck);
        m_root = focusedContainer(*m_harness);
        QVERIFY(m_root);
        m_window = m_root->window();
        m_scene = m_harness->controller.sceneController();
        QVERIFY(showProjectList(*m_harness, kList));
        QVERIFY(listSettled(m_list.order.last()));
        m_flickable = namedItem(m_root, "flickableItem");
        m_viewport = namedItem(m_root, "mapScrollView");
        m_scrollBar = namedItem(m_root, "flickableItemVerticalScrollbar_");
        QVERIFY(m_flickable && m_viewport && m_scrollBar);
        QVERIFY(m_scene->nodeForUID(m_list.uid(0))->property("numberOfPreviewLines").toInt() == 2);
    }

    void cleanupTestCase()
    {
        m_harness.reset();
        DialogService::setInstance(nullptr);
    }

    // A key step leaves one task selected, as a click on a task of a
    // bigger selection would not.
    void cleanup()
    {
        DragStarter::setInstance(nullptr);
        if (m_scene && m_scene->selectionCount() > 1) {
            QVERIFY(key("Down"));
            QTRY_COMPARE_WITH_TIMEOUT(m_scene->selectionCount(), 1, 10000);
        }
    }

    // Up from the first task wraps round to the last one, which the list
    // scrolls to, and Up again goes to the one above it.
    void upFromTheFirstTaskGoesToTheLastAndThenTheSecondLast()
    {
        QVERIFY(scrollToTop());
        QVERIFY(clickRow(m_list.uid(0)));
        QTRY_COMPARE(m_scene->currentUID(), m_list.uid(0));
        QVERIFY(key("Up"));
        QTRY_COMPARE_WITH_TIMEOUT(m_scene->currentUID(), m_list.order.last(), 10000);
        QVERIFY(key("Up"));
        const QString secondLast = m_list.uid(kTasks - 2);
        QTRY_COMPARE_WITH_TIMEOUT(m_scene->currentUID(), secondLast, 10000);
        QCOMPARE(m_scene->selectionCount(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(inView(secondLast), 10000);
    }

    // From the first row, scrolled down to the row 4,000 below by the
    // scroll bar and the wheel, a Shift click selects every task between.
    void shiftClickSelectsTheRangeAcrossTheList()
    {
        QVERIFY(scrollToTop());
        QVERIFY(clickRow(m_list.uid(0)));
        QTRY_COMPARE(m_scene->currentUID(), m_list.uid(0));
        const QString last = m_list.uid(4000);
        QVERIFY(scrollTo(last));
        QVERIFY(clickRow(last, QStringLiteral("shift")));
        QTRY_COMPARE_WITH_TIMEOUT(m_scene->selectionCount(), 4001, 10000);
        const QStringList selected = m_scene->getUIDListForSelection();
        QCOMPARE(QSet<QString>(selected.cbegin(), selected.cend()),
                 QSet<QString>(m_list.order.cbegin(), m_list.order.cbegin() + 4001));
        QTRY_VERIFY(isSelectedRow(last));
    }

    // Renamed through its model as another part of the program would,
    // while the list shows its top, the task's row carries the new name
    // once the list is scrolled to it.
    void aRenameFarBelowShowsWhenScrolledTo()
    {
        QVERIFY(scrollToTop());
        const QString far = m_list.uid(4321);
        const QString name = QStringLiteral("Renamed far below");
        ActionModel *model = m_scene->model();
        const QModelIndex row = model->indexForUID(far);
        QVERIFY(row.isValid());
        const int changes = taskChangeRows(far);
        QVERIFY(model->setData(row.sibling(row.row(), ActionModel::NameColumn), name, Qt::EditRole));
        QTRY_COMPARE(taskColumn(QStringLiteral("name"), far), name);
        QCOMPARE(taskChangeRows(far), changes + 1);
        QVERIFY(scrollTo(far));
        QQuickItem *title = m_scene->nodeForUID(far)->findChild<QQuickItem *>(QStringLiteral("itemTitleInput"));
        QVERIFY(title);
        QTRY_COMPARE(title->property("text").toString(), name);
    }

    // Twelve pages down from the top, each step one frame after the other
    // with no time to settle: the view ends twelve pages down, and every
    // row made on the way shows its own task, note, fold, selection and
    // place, also where it took over an item another row let go.
    void pageStepsBackToBackShowEachRowsOwnTask()
    {
        QVERIFY(scrollToTop());
        QVERIFY(clickRow(m_list.uid(0)));
        QVERIFY(clickRow(m_list.uid(2), QStringLiteral("shift")));
        QTRY_COMPARE_WITH_TIMEOUT(m_scene->selectionCount(), 3, 10000);
        const QStringList selected = m_scene->getUIDListForSelection();
        const int takenOver = m_scene->rowsTakenOverSoFar();
        const qreal top = contentY();
        const qreal page = m_flickable->height();
        const int pages = 12;
        for (int step = 1; step <= pages; ++step) {
            m_flickable->setProperty("contentY", top + step * page);
            QVERIFY(nextFrame(m_window));
        }
        QCOMPARE(contentY(), top + pages * page);
        QVERIFY(m_scene->rowsTakenOverSoFar() > takenOver);

        const SceneRows &rows = m_scene->rows();
        const QList<QQuickItem *> made = m_scene->nodes();
        for (QQuickItem *node : made) {
            const QString uid = node->property("itemUID").toString();
            const int position = rows.positionOf(uid);
            if (!m_list.at.contains(uid) || position < 0)
                continue;
            const int n = m_list.at.value(uid);
            QCOMPARE(node->objectName(), uid);
            QCOMPARE(node->y(), double(rows.at(position).y));
            QCOMPARE(int(node->height()), rows.at(position).height);
            auto *title = node->findChild<QQuickItem *>(QStringLiteral("itemTitleInput"));
            QVERIFY(title);
            QCOMPARE(title->property("text").toString(), QStringLiteral("Task %1").arg(n, 5, 10, QLatin1Char('0')));
            QCOMPARE(node->property("itemNotePreview").toString().isEmpty(), n % 7 != 3);
            QCOMPARE(node->property("itemHasChildren").toBool(), rows.at(position).hasChildren);
            QCOMPARE(node->property("itemIsCollapsed").toBool(), rows.at(position).collapsed);
            QCOMPARE(node->property("isSelected").toBool(), selected.contains(uid));
        }
        // Every row the plan places in the view is made and shown there.
        QSet<QString> shown;
        for (QQuickItem *node : made)
            shown.insert(node->isVisible() ? node->objectName() : QString());
        const QRectF view = sceneRect(m_viewport);
        QVERIFY(!made.isEmpty());
        const int viewTop = int(made.last()->parentItem()->mapFromScene(view.topLeft()).y());
        const SceneRows::Span there = rows.rowsIn(viewTop, viewTop + int(view.height()));
        QVERIFY(there.last - there.first > 3);
        for (int i = there.first; i < there.last; ++i)
            QVERIFY2(shown.contains(rows.at(i).uid), qPrintable(rows.at(i).uid));
    }

    // The fold key on a task with a subtree of 2,000 tasks in the view
    // hides them and the unfold key brings them back; the list stays
    // where it was scrolled to and the task stays selected.
    void foldAndUnfoldKeepTheScrollPositionAndTheSelection()
    {
        const QString root = m_list.uid(kSubtreeAt);
        const QString inside = m_list.uid(kSubtreeAt + 1);
        QVERIFY(scrollTo(root));
        QVERIFY(clickRow(root));
        QTRY_COMPARE(m_scene->currentUID(), root);
        const qreal scrolled = contentY();
        const qreal rootAt = sceneRect(m_scene->nodeForUID(root)).top();

        for (const bool folded : {true, false}) {
            QVERIFY(key(folded ? "minus" : "plus"));
            QTRY_VERIFY_WITH_TIMEOUT(m_scene->nodeForUID(root)
                                         && m_scene->nodeForUID(root)->property("itemIsCollapsed").toBool() == folded
                                         && (m_scene->nodeForUID(inside) == nullptr) == folded,
                                     30000);
            QVERIFY(listSettled(root));
            QCOMPARE(contentY(), scrolled);
            QCOMPARE(sceneRect(m_scene->nodeForUID(root)).top(), rootAt);
            QCOMPARE(m_scene->currentUID(), root);
            QCOMPARE(m_scene->selectionCount(), 1);
            QTRY_VERIFY(isSelectedRow(root));
        }
    }

    // 300 tasks selected by a Shift click, most of them far above the
    // view, dragged by one of their rows onto a project's library row: all
    // 300 move there with their change-log rows and leave the list.
    void aDragOf300SelectedTasksMovesThemIntoAProject()
    {
        // Whole families: the first task keeps its two subtasks, the
        // last parent of the range takes its two along.
        const QString first = m_list.uid(3);
        const QString last = m_list.uid(302);
        const QStringList moved = m_list.order.mid(3, 300);
        QVERIFY(scrollToTop());
        QVERIFY(clickRow(first));
        QTRY_COMPARE(m_scene->currentUID(), first);
        QVERIFY(scrollTo(last));
        QVERIFY(clickRow(last, QStringLiteral("shift")));
        QTRY_COMPARE_WITH_TIMEOUT(m_scene->selectionCount(), 300, 10000);
        QVERIFY(!inView(first));

        QVERIFY(projectsTab(*m_harness));
        QQuickItem *target = shownRow(*m_harness, m_deck, kBoxes);
        QVERIFY(target && nextFrame(m_window));
        const QHash<QString, int> changes = changeRowsOfTheFixture();
        bool carried = false;
        DragStarter::setInstance(new CarriedDrag([&](const QVariantMap &formats) {
            carried = true;
            const QPointF at(target->width() / 2, target->height() / 2);
            PointerEventSender sender;
            return sender.dragEnter(target, at.x(), at.y(), formats) && sender.dragMove(target, at.x(), at.y() + 2)
                   && sender.drop(target, at.x(), at.y() + 2);
        }));
        QQuickItem *dragged = m_scene->nodeForUID(last);
        const QPoint from = dragged->mapToGlobal(QPointF(dragged->width() * 0.6, dragged->height() / 2)).toPoint();
        QVERIFY(pressAndPullDown(from));
        QTRY_VERIFY(carried);
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));

        const QString inBoxes = QStringLiteral("select count(*) from aiitems where aiprojects_uid=? and uid>=? and uid<=?");
        QTRY_COMPARE_WITH_TIMEOUT(scalar(inBoxes, {kBoxes, first, last}).toInt(), 300, 10000);
        const QHash<QString, int> after = changeRowsOfTheFixture();
        for (const QString &uid : moved)
            QVERIFY2(after.value(uid) > changes.value(uid), qPrintable(uid));
        QTRY_VERIFY_WITH_TIMEOUT(!m_scene->nodeForUID(first) && !m_scene->nodeForUID(last), 30000);
        QVERIFY(listSettled(m_list.uid(303)));
    }

    // A task added with the last one current, at the end of the list,
    // opens its title for editing in its row; the typed title is stored.
    void aNewTaskAtTheEndEditsItsTitleInPlace()
    {
        QVERIFY(scrollToTop());
        QVERIFY(clickRow(m_list.uid(0)));
        QTRY_COMPARE(m_scene->currentUID(), m_list.uid(0));
        QVERIFY(key("Up"));
        QTRY_COMPARE_WITH_TIMEOUT(m_scene->currentUID(), m_list.order.last(), 10000);
        QVERIFY(key("ctrl+n"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_list.at.contains(m_scene->currentUID()) && !m_scene->currentUID().isEmpty(),
                                 10000);
        const QString added = m_scene->currentUID();
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->isEditing() && m_scene->nodeForUID(added)
                                     && m_scene->nodeForUID(added)->property("isEditing").toBool(),
                                 10000);
        QVERIFY(inView(added));
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                         QStringLiteral("Written at the end")}));
        QVERIFY(key("Return"));
        QTRY_COMPARE(taskColumn(QStringLiteral("name"), added), QStringLiteral("Written at the end"));
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiitems where uid=? and %1").arg(inList()), {added}).toInt(), 1);
        QTRY_VERIFY(!m_scene->isEditing());
    }

    // Select All and Delete, confirmed in the dialog, put every task of
    // the list in the Trash with a change-log row each. The dialog says
    // this cannot be undone: Ctrl+Z leaves them there (it undoes the
    // drag's move before it).
    void selectAllThenDeleteTrashesEveryTask()
    {
        const int tasks = tasksOfTheList(0);
        // All but the 300 the drag took away.
        QVERIFY(tasks >= kTasks - 300);
        QVERIFY(scrollToTop());
        QVERIFY(clickRow(m_list.uid(0)));
        QTRY_COMPARE(m_scene->currentUID(), m_list.uid(0));
        QVERIFY(key("ctrl+a"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->selectionCount() >= tasks, 10000);
        const QHash<QString, int> changes = changeRowsOfTheFixture();
        m_dialogs->messageAnswers.enqueue(DialogService::Confirm);
        QVERIFY(key("Delete"));
        QTRY_COMPARE_WITH_TIMEOUT(tasksOfTheList(1), tasks, 30000);
        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        const QHash<QString, int> after = changeRowsOfTheFixture();
        QSqlQuery trashed(KDDBHelper::masterDatabase());
        QVERIFY(trashed.exec(QStringLiteral("select uid from aiitems where %1").arg(inList())));
        int logged = 0;
        while (trashed.next())
            logged += after.value(trashed.value(0).toString()) > changes.value(trashed.value(0).toString()) ? 1 : 0;
        QCOMPARE(logged, tasks);
        QTRY_VERIFY_WITH_TIMEOUT(!m_scene->nodeForUID(m_list.uid(0)) && !m_scene->reloadIsRunning(), 20000);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiprojects where deleted_flag=1")).toInt(), 0);

        QVERIFY(key("ctrl+z"));
        QTest::qWait(500);
        QCOMPARE(tasksOfTheList(1), tasks);
    }

private:
    // The list built down to the row of uid, with no rebuild pending.
    bool listSettled(const QString &uid)
    {
        AIActionMapWidget *scene = m_scene;
        const bool built = QTest::qWaitFor(
            [scene, &uid] {
                return scene->nodeForUID(uid) && !scene->reloadIsRunning() && !scene->buildIsPending();
            },
            60000);
        return built && nextFrame(m_window);
    }

    qreal contentY() const { return m_flickable->property("contentY").toReal(); }

    // The task's row lies wholly in the view.
    bool inView(const QString &uid) const
    {
        QQuickItem *node = m_scene->nodeForUID(uid);
        if (!node || !node->isVisible())
            return false;
        const QRectF row = sceneRect(node);
        const QRectF view = sceneRect(m_viewport);
        return row.top() >= view.top() && row.bottom() <= view.bottom();
    }

    bool isSelectedRow(const QString &uid) const
    {
        QQuickItem *node = m_scene->nodeForUID(uid);
        return node && node->property("isSelected").toBool();
    }

    // A real click on the task's row in the view, with a modifier held. A
    // row's release sooner than the click interval after the one before is
    // a double click, so a quick test waits that out first.
    bool clickRow(const QString &uid, const QString &modifier = QString())
    {
        QQuickItem *node = m_scene->nodeForUID(uid);
        if (!inView(uid)) {
            qWarning("row %s is not in the view", qPrintable(uid));
            return false;
        }
        const QPoint at = node->mapToGlobal(QPointF(node->width() * 0.5, qMin(node->height() / 2, 12.0))).toPoint();
        if (m_lastRowClick.isValid() && m_lastRowClick.elapsed() <= KDGestureItem::ClickIntervalMs)
            QTest::qWait(int(KDGestureItem::ClickIntervalMs - m_lastRowClick.elapsed()) + 50);
        const bool clicked = clickWithModifier(at, modifier);
        m_lastRowClick.start();
        return clicked && nextFrame(m_window);
    }

    // The list at rest after a scroll.
    bool scrollSettled()
    {
        QQuickItem *flickable = m_flickable;
        return QTest::qWaitFor([flickable] { return !flickable->property("moving").toBool(); }, 5000)
               && nextFrame(m_window);
    }

    // A real click on the scroll bar's track, away from its handle, takes
    // the handle's middle there.
    bool clickScrollBarAt(qreal handleMiddle)
    {
        const qreal y = qBound(1.0, handleMiddle * m_scrollBar->height(), m_scrollBar->height() - 1);
        const QPoint at = m_scrollBar->mapToGlobal(QPointF(m_scrollBar->width() / 2, y)).toPoint();
        return pointerTo(at) && xdotool({QStringLiteral("click"), QStringLiteral("1")}) && scrollSettled();
    }

    // The scroll bar's handle dragged by the pointer that many pixels.
    bool dragScrollBarHandle(int by)
    {
        auto *handle = m_scrollBar->property("contentItem").value<QQuickItem *>();
        if (!handle)
            return false;
        const QPoint from = handle->mapToGlobal(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        return pointerTo(from) && xdotool({QStringLiteral("mousedown"), QStringLiteral("1")})
               && pointerTo(from + QPoint(0, by / 2)) && pointerTo(from + QPoint(0, by))
               && xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}) && scrollSettled();
    }

    bool scrollToTop()
    {
        if (!clickScrollBarAt(0))
            return false;
        return QTest::qWaitFor([this] { return contentY() <= 0; }, 5000) && nextFrame(m_window);
    }

    // The list scrolled until the task's row is in the view: a click on
    // the scroll bar's track takes it near, its handle dragged nearer,
    // turns of the wheel the rest of the way.
    bool scrollTo(const QString &uid)
    {
        const QPoint over = m_viewport->mapToGlobal(QPointF(m_viewport->width() / 2, m_viewport->height() / 2))
                                .toPoint();
        for (int step = 0; step < 40 && !inView(uid); ++step) {
            QQuickItem *node = m_scene->nodeForUID(uid);
            if (!node)
                return false;
            const QRectF view = sceneRect(m_viewport);
            const qreal off = sceneRect(node).center().y() - view.center().y();
            const qreal extent = m_flickable->property("contentHeight").toReal();
            const int pixels = qRound(off / extent * m_scrollBar->height());
            bool moved = false;
            if (qAbs(off) > 10 * view.height()) {
                const qreal position = m_scrollBar->property("position").toReal() + off / extent;
                moved = clickScrollBarAt(position + m_scrollBar->property("size").toReal() / 2);
            } else if (qAbs(off) > view.height() && pixels != 0) {
                moved = dragScrollBarHandle(pixels);
            } else {
                const int turns = qBound(1, qRound(qAbs(off) / 40), 10);
                moved = pointerTo(over)
                        && xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(turns),
                                    QStringLiteral("--delay"), QStringLiteral("30"),
                                    off > 0 ? QStringLiteral("5") : QStringLiteral("4")})
                        && scrollSettled();
            }
            if (!moved)
                return false;
        }
        return inView(uid);
    }

    LongList m_list;
    ScriptedDialogService *m_dialogs = nullptr;
    std::unique_ptr<MainWindowHarness> m_harness;
    AIActionMapWidget *m_scene = nullptr;
    QQuickItem *m_root = nullptr;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_deck = nullptr;
    QQuickItem *m_flickable = nullptr;
    QElapsedTimer m_lastRowClick;
    QQuickItem *m_viewport = nullptr;
    QQuickItem *m_scrollBar = nullptr;
};

QTEST_MAIN(TestLongListLive)
#include "tst_longlistlive.moc"
