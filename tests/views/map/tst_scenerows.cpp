// The scene controller on the list row, the chip, the diagram node and the
// board card the program ships, over a fixture database: the rows, nodes
// and cards get the values of their tasks, a stored rename reaches the
// title field, an edit through the row is stored, a rebuild retires the old rows without a warning, the
// text commands reach a node title being edited, and no member the
// controller sets or calls on a row or node is missing from it. A task gets
// one chip per context and role, the roles first; removing a link rebuilds
// that row's chips, except in a project the user may only read; and each
// date chip asks for the day it shows, in every zone the test runs in. A
// click on a quadrant's empty content selects that quadrant alone, and the
// calendar preview of a day's next steps pushes the first node below it;
// an entry's double click reaches the controller without a script error.
// On the board the program's lane frame holds a long lane to the view's
// height and scrolls it inside. Paged one frame after the other, rows that
// take over the items of rows let go show their own task's chips.

#include "tests/views/map/scenetestfixture.h"
#include "platform/fixturecalendargateway.h"
#include "platform/documenttrace.h"
#include "platform/platformos.h"
#include "views/map/band/rowheight.h"
#include "tests/support/tracecapture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QQuickItem>
#include <QSignalSpy>

#include <tuple>

namespace {
const QString kProject = QStringLiteral("P1");

QQuickItem *titleField(QQuickItem *row)
{
    return row ? row->findChild<QQuickItem *>(QStringLiteral("itemTitleInput")) : nullptr;
}

QString storedName(SceneTest &t, const QString &uid)
{
    QSqlQuery query(t.tasks.db);
    query.prepare(QStringLiteral("select name from aiitems where uid = ?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

// The chips the controller put into a row, left to right; retired ones are
// hidden until they go.
QList<QQuickItem *> contextChips(QQuickItem *row)
{
    QList<QQuickItem *> chips;
    auto *holder = row ? row->findChild<QQuickItem *>(QStringLiteral("contextPillRect")) : nullptr;
    for (QQuickItem *chip : holder ? holder->childItems() : QList<QQuickItem *>()) {
        if (chip->isVisible())
            chips << chip;
    }
    std::sort(chips.begin(), chips.end(), [](QQuickItem *a, QQuickItem *b) { return a->x() < b->x(); });
    return chips;
}

QStringList chipTexts(QQuickItem *row)
{
    QStringList texts;
    for (QQuickItem *chip : contextChips(row))
        texts << chip->property("pillType").toString() + QLatin1Char(':') + chip->property("pillSubject").toString();
    return texts;
}

// The label chip in a holder of the row's info strip.
QQuickItem *stripChip(QQuickItem *row, const char *holder)
{
    auto *loader = row ? row->findChild<QQuickItem *>(QLatin1String(holder)) : nullptr;
    return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
}

bool clickChip(QQuickItem *chip)
{
    return chip && QMetaObject::invokeMethod(chip, "trigger");
}

int liveLinks(SceneTest &t, const QString &task)
{
    return t.tasks.count(QStringLiteral("select count(*) from aiitemcontext where deleted_flag = 0 and itemuid = '%1'")
                             .arg(task));
}

// The trace lines that name one of the rows.
QStringList linesNamingRows(const QStringList &lines, const QList<QQuickItem *> &rows)
{
    QStringList found;
    for (const QString &line : lines) {
        for (const QQuickItem *row : rows) {
            if (line.contains(row->objectName()))
                found << line;
        }
    }
    return found;
}

// A press and release of the left button at a point of the item, through
// its window as the pointer sends them.
void clickItemAt(QQuickItem *item, const QPointF &at)
{
    const QPointF scenePoint = item->mapToScene(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, scenePoint, scenePoint, item->window()->mapToGlobal(scenePoint.toPoint()),
                          Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(item->window(), &event);
    }
}

// Which quadrants are selected, in the order of the grid.
QList<bool> selectedPanels(const AIActionMapWidget &c)
{
    QList<bool> selected;
    for (const QQuickItem *panel : c.panels())
        selected << panel->property("isSelected").toBool();
    return selected;
}

// The diagram node declares only the values it shows, so the controller
// skips the rest of a row's values; a function it calls must be there.
QStringList missedFunctions(const QStringList &lines, const QList<QQuickItem *> &nodes)
{
    return linesNamingRows(lines, nodes).filter(QRegularExpression(QStringLiteral("^no function")));
}
}

class TestSceneRows : public QObject
{
    Q_OBJECT

private:
    static void addTasks(TaskFixture &tasks)
    {
        tasks.addProject(kProject, QStringLiteral("Garden"));
        tasks.addTask(QStringLiteral("dig"), kProject,
                      {{QStringLiteral("name"), QStringLiteral("Dig the beds")},
                       {QStringLiteral("priority"), 3},
                       {QStringLiteral("flagged"), 3},
                       {QStringLiteral("progresspercent"), 40},
                       {QStringLiteral("comment"), QStringLiteral("Deep enough for the roots")}});
        tasks.addTask(QStringLiteral("plant"), kProject,
                      {{QStringLiteral("name"), QStringLiteral("Plant the roses")},
                       {QStringLiteral("completed_dt"), QStringLiteral("2024-05-01 10:00:00 +0000")}});
        tasks.addTask(QStringLiteral("water"), kProject,
                      {{QStringLiteral("name"), QStringLiteral("Water")}, {QStringLiteral("super_uid"), QStringLiteral("dig")}});
    }

    // Phone and Home plain, Anna responsible.
    static void addLinks(TaskFixture &tasks, const QString &task)
    {
        tasks.addContext(QStringLiteral("C-phone"), QStringLiteral("Phone"));
        tasks.addContext(QStringLiteral("C-home"), QStringLiteral("Home"));
        tasks.addContext(QStringLiteral("C-anna"), QStringLiteral("Anna"));
        tasks.linkContext(task, QStringLiteral("C-phone"));
        tasks.linkContext(task, QStringLiteral("C-home"));
        tasks.insert(QStringLiteral("aiitemcontext"),
                     {{QStringLiteral("uid"), task + QStringLiteral("@anna")}, {QStringLiteral("itemuid"), task},
                      {QStringLiteral("contextuid"), QStringLiteral("C-anna")}, {QStringLiteral("type"), QStringLiteral("R")},
                      {QStringLiteral("deleted_flag"), 0}});
    }

    // One lane of 40 cards.
    static void addLongLane(TaskFixture &tasks)
    {
        tasks.addProject(kProject, QStringLiteral("Garden"));
        tasks.insert(QStringLiteral("aikanbanstreams"),
                     {{QStringLiteral("uid"), QStringLiteral("K1")}, {QStringLiteral("name"), QStringLiteral("Beds")},
                      {QStringLiteral("ASSOC_TYPE"), QStringLiteral("P")}, {QStringLiteral("ASSOC_TARGET"), kProject},
                      {QStringLiteral("color"), 0}, {QStringLiteral("deleted_flag"), 0}});
        for (int i = 0; i < 40; ++i)
            tasks.addTask(QStringLiteral("card%1").arg(i), kProject,
                          {{QStringLiteral("name"), QStringLiteral("Bed %1").arg(i)},
                           {QStringLiteral("kanban_uid"), QStringLiteral("K1")}});
    }

    // 5,000 tasks, every tenth with two subtasks, every third with a note,
    // and 20 completed ones under their header: rows of several heights.
    static void addLongList(TaskFixture &tasks)
    {
        tasks.addProject(kProject, QStringLiteral("Garden"));
        tasks.db.transaction();
        for (int i = 0; i < 5000; ++i) {
            const QString uid = QStringLiteral("t%1").arg(i, 4, 10, QLatin1Char('0'));
            QVariantMap fields{{QStringLiteral("name"), QStringLiteral("Task %1").arg(i)}};
            if (i % 3 == 0)
                fields.insert(QStringLiteral("comment"), QStringLiteral("A note for %1").arg(i));
            if (i % 250 == 7)
                fields.insert(QStringLiteral("completed_dt"), QStringLiteral("2024-05-01 10:00:00 +0000"));
            tasks.addTask(uid, kProject, fields);
            if (i % 10 == 0) {
                for (const QString &child : {QStringLiteral("a"), QStringLiteral("b")})
                    tasks.addTask(uid + child, kProject, {{QStringLiteral("super_uid"), uid}});
            }
        }
        tasks.db.commit();
    }

    // The rows the model gives in the list's order, each with whether it
    // previews a note (a header previews its project's, none here), the
    // folded ones' children left out.
    static void expectedRows(const QAbstractItemModel *model, const QModelIndex &parent, const QStringList &folded,
                             QVector<QPair<QString, bool>> &rows)
    {
        for (int i = 0; i < model->rowCount(parent); ++i) {
            const QModelIndex index = model->index(i, 0, parent);
            const QString uid = index.sibling(i, ActionModel::UIDColumn).data().toString();
            const QString project = index.sibling(i, ActionModel::ProjectUIDColumn).data().toString();
            const bool task = index.sibling(i, ActionModel::TypeColumn).data().toString().isEmpty();
            rows << qMakePair(uid, task && !index.sibling(i, ActionModel::CommentColumn).data().toString().isEmpty());
            if (!folded.contains(uid + QLatin1Char(';') + project))
                expectedRows(model, index, folded, rows);
        }
    }

    static ActionModel *showList(SceneTest &t, ViewStyle style = ViewStyle::Tree)
    {
        addTasks(t.tasks);
        t.controller().setMapStyle(style, false);
        t.controller().setReadOnly(false);
        return t.show(kProject, ListKind::Project, listOf(kProject));
    }

private slots:
    void init() { resetSceneSettings(); }

    void rowsGetTheValuesOfTheirTasks()
    {
        SceneTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        showList(t);
        settleScene(60);
        AIActionMapWidget &c = t.controller();

        QQuickItem *dig = c.nodeForUID(QStringLiteral("dig"));
        QVERIFY(dig && c.nodeForUID(QStringLiteral("water")));
        QCOMPARE(dig->objectName(), QStringLiteral("dig"));
        QCOMPARE(dig->property("itemTitle").toString(), QStringLiteral("Dig the beds"));
        QCOMPARE(titleField(dig)->property("text").toString(), QStringLiteral("Dig the beds"));
        QCOMPARE(dig->property("itemPriority").toInt(), 3);
        QCOMPARE(dig->property("itemFlag").toInt(), 3);
        QCOMPARE(dig->property("itemProgress").toInt(), 40);
        QVERIFY(dig->property("itemHasNote").toBool());
        QVERIFY(dig->property("itemHasChildren").toBool());
        // The completed task is folded away below its header.
        QQuickItem *completed = c.nodeForUID(QStringLiteral("INTERNAL RECENTLY COMPLETED"));
        QVERIFY(completed && !c.nodeForUID(QStringLiteral("plant")));
        QCOMPARE(completed->property("itemType").toString(), QStringLiteral("I"));
        QVERIFY(!titleField(completed)->isVisible());
        // A compact row on the program's platform, laid out by the
        // controller at creation.
        QCOMPARE(dig->property("numberOfPreviewLines").toInt(), 0);
        QCOMPARE(dig->height(), 49.0);
        QCOMPARE(c.nodeForUID(QStringLiteral("water"))->property("_itemLevel").toInt(), 2);

        QVERIFY2(linesNamingRows(t.trace.misses(), c.nodes()).isEmpty(),
                 qPrintable(linesNamingRows(t.trace.misses(), c.nodes()).join('\n')));
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // Wherever a long list is scrolled, its rows are made for the view and
    // a margin only; the scroll range is what all its rows take, and the
    // rows made are the right tasks in the list's order at their places,
    // as tall as the row document makes them.
    // Page steps one frame after the other through a list whose tasks hold
    // no chip, one or two: every row made on the way, also one that took
    // over an item another row let go, shows its own task's chips.
    void rowsTakingOverItemsShowTheirOwnChips()
    {
        SceneTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        t.tasks.addProject(kProject, QStringLiteral("Garden"));
        t.tasks.addContext(QStringLiteral("C-phone"), QStringLiteral("Phone"));
        t.tasks.addContext(QStringLiteral("C-home"), QStringLiteral("Home"));
        t.tasks.db.transaction();
        for (int i = 0; i < 300; ++i) {
            const QString uid = QStringLiteral("k%1").arg(i, 3, 10, QLatin1Char('0'));
            t.tasks.addTask(uid, kProject, {{QStringLiteral("name"), QStringLiteral("Chip task %1").arg(i)}});
            if (i % 3 > 0)
                t.tasks.linkContext(uid, QStringLiteral("C-phone"));
            if (i % 3 == 2)
                t.tasks.linkContext(uid, QStringLiteral("C-home"));
        }
        t.tasks.db.commit();
        AIActionMapWidget &c = t.controller();
        c.setMapStyle(ViewStyle::Tree, false);
        auto *window = qobject_cast<QQuickWindow *>(t.stage.window.get());
        QVERIFY(window);
        window->resize(900, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        t.show(kProject, ListKind::Project, listOf(kProject));
        const int takenOver = c.rowsTakenOverSoFar();
        const int viewport = t.stage.item("mapScrollView")->property("viewportHeight").toInt();
        QVERIFY(viewport > 0);
        // The stage's view stands still: the list's container moves under it.
        QQuickItem *container = t.stage.item("mapContainer");
        QSignalSpy frames(window, &QQuickWindow::frameSwapped);
        const auto nextFrame = [&] {
            const int seen = frames.count();
            window->update();
            return QTest::qWaitFor([&] { return frames.count() > seen; }, 5000);
        };
        for (int page = 1; page <= 8; ++page) {
            container->setY(-page * viewport);
            QVERIFY(nextFrame());
        }
        QVERIFY(nextFrame());
        QVERIFY(c.rowsTakenOverSoFar() > takenOver);

        int checked = 0;
        for (QQuickItem *row : c.nodes()) {
            const QString uid = row->property("itemUID").toString();
            if (!uid.startsWith(QLatin1Char('k')))
                continue;
            const int i = uid.mid(1).toInt();
            const QStringList chips = i % 3 == 0 ? QStringList() : i % 3 == 1 ? QStringList{":Phone"}
                                                                              : QStringList{":Home", ":Phone"};
            QCOMPARE(chipTexts(row), chips);
            QCOMPARE(row->property("contextPillCount").toInt(), chips.size());
            for (QQuickItem *chip : contextChips(row))
                QCOMPARE(chip->property("itemUID").toString(), uid);
            ++checked;
        }
        QVERIFY(checked > 10);
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    void aLongListMakesTheRowsNearTheViewOnly_data()
    {
        QTest::addColumn<double>("at");
        QTest::newRow("the first view") << 0.0;
        QTest::newRow("the middle") << 0.5;
        QTest::newRow("the end") << 1.0;
    }

    void aLongListMakesTheRowsNearTheViewOnly()
    {
        QFETCH(double, at);
        SceneTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        addLongList(t.tasks);
        AIActionMapWidget &c = t.controller();
        c.setMapStyle(ViewStyle::Tree, false);
        c.setNumberOfPreviewLines(2);
        auto *window = qobject_cast<QQuickWindow *>(t.stage.window.get());
        QVERIFY(window);
        window->resize(900, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        ActionModel *model = t.show(kProject, ListKind::Project, listOf(kProject));

        QVector<QPair<QString, bool>> expected;
        expectedRows(model, QModelIndex(), c.collapsedItems(), expected);
        QVERIFY(expected.size() > 5000);
        const RowHeight heights(2, PlatformOS::name(), c.pixelScaleFactor() * c.scaleFactor());
        const int top = c.rows().at(0).y;
        QVector<int> ys;
        int y = top;
        for (const auto &row : expected) {
            ys << y;
            y += heights.of(row.second) + c.listRowSpacing();
        }
        QQuickItem *container = t.stage.item("mapContainer");
        QQuickItem *scrollView = t.stage.item("mapScrollView");
        QCOMPARE(c.rows().count(), expected.size() + 1);
        QCOMPARE(int(container->height()), y + 64);

        const int viewport = scrollView->property("viewportHeight").toInt();
        const int scrollY = int(at * (container->height() - viewport));
        c.cornerOn(0, scrollY);
        const int shownY = int(container->mapFromItem(scrollView, QPointF(0, 0)).y());
        const SceneRows::Span shown = c.rows().rowsIn(shownY, shownY + viewport);
        const auto madeUIDs = [&c] {
            QSet<QString> uids;
            for (const QQuickItem *row : c.nodes())
                uids << row->objectName();
            return uids;
        };
        QVERIFY(QTest::qWaitFor([&] {
            const QSet<QString> made = madeUIDs();
            for (int i = shown.first; i < shown.last; ++i) {
                if (!made.contains(c.rows().at(i).uid))
                    return false;
            }
            return true;
        }, 10000));
        settleScene(90);
        QVERIFY(shown.last > shown.first);
        // The view, a view's margin each side and what the scroll passed.
        const int bound = 5 * qMax(viewport, 600) / heights.of(false) + 2;
        QVERIFY2(c.nodes().size() <= bound, qPrintable(QStringLiteral("%1 of %2").arg(c.nodes().size()).arg(bound)));
        for (QQuickItem *row : c.nodes()) {
            const int position = c.rows().positionOf(row->objectName());
            QVERIFY(position >= 0);
            if (position == 0)
                continue;
            QCOMPARE(row->objectName(), expected.at(position - 1).first);
            QCOMPARE(int(row->y()), ys.at(position - 1));
            QCOMPARE(int(row->height()), heights.of(expected.at(position - 1).second));
        }
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // A diagram's nodes are placed before they are made: each node, the
    // root's header too, is as high as the plan takes it, in every task
    // style and at a zoomed scale.
    void aDiagramNodeIsAsHighAsPlanned_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("previewLines");
        QTest::addColumn<double>("zoom");
        for (int lines : {-1, 0, 2}) {
            QTest::addRow("mind map, %d lines", lines) << int(ViewStyle::MindMap) << lines << 1.0;
            QTest::addRow("work breakdown, %d lines", lines) << int(ViewStyle::WBS) << lines << 1.0;
        }
        QTest::newRow("mind map zoomed") << int(ViewStyle::MindMap) << 2 << 1.3;
    }

    void aDiagramNodeIsAsHighAsPlanned()
    {
        QFETCH(int, style);
        QFETCH(int, previewLines);
        QFETCH(double, zoom);
        SceneTest t;
        AIActionMapWidget &c = t.controller();
        addTasks(t.tasks);
        c.setMapStyle(ViewStyle(style), false);
        c.setNumberOfPreviewLines(previewLines);
        c.setScaleFactor(zoom, false);
        t.show(kProject, ListKind::Project, listOf(kProject));

        const RowHeight heights(previewLines, PlatformOS::name(), c.pixelScaleFactor() * c.scaleFactor());
        const QList<QQuickItem *> nodes = c.nodes();
        // The root, a task and its subtask.
        QCOMPARE(nodes.size(), 3);
        QCOMPARE(c.rows().count(), 3);
        for (QQuickItem *node : nodes) {
            const bool task = node->property("itemType").toString().isEmpty();
            QCOMPARE(node->property("numberOfPreviewLines").toInt(), previewLines);
            QCOMPARE(int(node->height()), heights.ofDiagramNode(task));
            QCOMPARE(c.rows().at(c.rows().positionOf(node->objectName())).height, int(node->height()));
        }
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // A rebuild retires the old rows without a warning.
    void aRebuildRetiresTheRowsQuietly()
    {
        SceneTest t;
        showList(t);
        settleScene(60);
        QPointer<QQuickItem> before = t.controller().nodeForUID(QStringLiteral("dig"));
        t.controller().reloadTaskmap(true);
        settleScene(30);
        QVERIFY(!before);
        QVERIFY(t.controller().nodeForUID(QStringLiteral("dig")));
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // A row made while the documents' trace is on writes a line when its
    // width changes; made while it is off, none.
    void aRowTracesItsWidthWhileTheTraceIsOn_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }

    void aRowTracesItsWidthWhileTheTraceIsOn()
    {
        QFETCH(bool, on);
        SceneTest t;
        QStringList lines;
        {
            const TraceCapture capture(on);
            DocumentTrace::applyRules();
            showList(t);
            settleScene(60);
            QQuickItem *dig = t.controller().nodeForUID(QStringLiteral("dig"));
            QVERIFY(dig);
            dig->setWidth(dig->width() + 10);
            lines = TraceCapture::messages().filter(QStringLiteral("ItemViewTree onWidthChanged to %1 for Task Dig the beds")
                                                        .arg(dig->width()));
        }
        DocumentTrace::applyRules();
        QCOMPARE(lines.size(), on ? 1 : 0);
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    void aTaskGetsAChipPerContextAndRoleTheRoleFirst()
    {
        SceneTest t;
        addLinks(t.tasks, QStringLiteral("dig"));
        showList(t);
        settleScene(60);
        QQuickItem *dig = t.controller().nodeForUID(QStringLiteral("dig"));

        QCOMPARE(chipTexts(dig), QStringList({"R:Anna", ":Home", ":Phone"}));
        QCOMPARE(dig->property("contextPillCount").toInt(), 3);
        QVERIFY(dig->findChild<QQuickItem *>(QStringLiteral("contextPillRect"))->isVisible());
        QQuickItem *anna = contextChips(dig).value(0);
        QCOMPARE(anna->objectName(), QStringLiteral("C-anna"));
        QCOMPARE(anna->property("itemUID").toString(), QStringLiteral("dig"));
        QVERIFY(!anna->property("pillLocked").toBool() && !anna->property("pillActionEdit").toBool());
        // The chips take the row's height and scale from the row they are in.
        QCOMPARE(anna->height(), dig->property("pillHeight").toReal());
        QVERIFY(t.controller().nodeForUID(QStringLiteral("water"))->property("contextPillCount").toInt() == 0);
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // A row whose info strip is hidden makes no chips; the list made again
    // with the strip shown has them, and hidden again counts none.
    void aRowGetsItsChipsOnlyWhileItsStripShows()
    {
        SceneTest t;
        addLinks(t.tasks, QStringLiteral("dig"));
        AIActionMapWidget &c = t.controller();
        c.setNumberOfPreviewLines(-1);
        showList(t);
        settleScene(60);
        QQuickItem *dig = c.nodeForUID(QStringLiteral("dig"));
        QVERIFY(dig);
        QVERIFY(!dig->property("pillStripShown").toBool());
        QVERIFY(dig->findChild<QQuickItem *>(QStringLiteral("contextPillRect"))->childItems().isEmpty());
        QCOMPARE(dig->property("contextPillCount").toInt(), 0);

        c.setNumberOfPreviewLines(0);
        t.show(kProject, ListKind::Project, listOf(kProject));
        settleScene(60);
        dig = c.nodeForUID(QStringLiteral("dig"));
        QCOMPARE(chipTexts(dig), QStringList({"R:Anna", ":Home", ":Phone"}));
        QCOMPARE(dig->property("contextPillCount").toInt(), 3);

        c.setNumberOfPreviewLines(-1);
        t.show(kProject, ListKind::Project, listOf(kProject));
        settleScene(60);
        QCOMPARE(c.nodeForUID(QStringLiteral("dig"))->property("contextPillCount").toInt(), 0);
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // The chip's "X" of an inspector row, on the row's own chip.
    void removingALinkRebuildsThatRowsChips()
    {
        SceneTest t;
        addLinks(t.tasks, QStringLiteral("dig"));
        showList(t);
        settleScene(60);
        AIActionMapWidget &c = t.controller();
        QQuickItem *dig = c.nodeForUID(QStringLiteral("dig"));
        QQuickItem *home = contextChips(dig).value(1);
        home->setProperty("pillActionEdit", true);

        QVERIFY(clickChip(home));
        settleScene(30);
        QCOMPARE(chipTexts(dig), QStringList({"R:Anna", ":Phone"}));
        QCOMPARE(dig->property("contextPillCount").toInt(), 2);
        QCOMPARE(liveLinks(t, QStringLiteral("dig")), 2);
        QCOMPARE(c.nodeForUID(QStringLiteral("dig")), dig);
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    void aReadOnlySharedProjectsLinkSurvivesTheX()
    {
        SceneTest t;
        t.tasks.addJoinedProject(QStringLiteral("SHARED"));
        t.tasks.addTask(QStringLiteral("shared task"), QStringLiteral("SHARED"));
        t.tasks.addContext(QStringLiteral("C-phone"), QStringLiteral("Phone"));
        t.tasks.linkContext(QStringLiteral("shared task"), QStringLiteral("C-phone"));
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.show(QStringLiteral("SHARED"), ListKind::SharedProject, listOf(QStringLiteral("SHARED")));
        settleScene(60);
        QQuickItem *row = t.controller().nodeForUID(QStringLiteral("shared task"));
        QQuickItem *phone = contextChips(row).value(0);
        QVERIFY(phone);
        phone->setProperty("pillActionEdit", true);

        QVERIFY(clickChip(phone));
        settleScene(30);
        QCOMPARE(liveLinks(t, QStringLiteral("shared task")), 1);
        QCOMPARE(chipTexts(row), QStringList({":Phone"}));
        QCOMPARE(row->property("contextPillCount").toInt(), 1);
    }

    // Dates near local midnight, where the stored UTC text names another
    // day in some zones; the review chip hands its local text.
    void eachDateChipAsksForTheDayItShows_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QDate>("day");
        QTest::newRow("review") << "reviewDatePillRect" << "dated" << QDate(2024, 3, 15);
        QTest::newRow("start") << "startDatePillRect" << "dated" << QDate(2024, 3, 14);
        QTest::newRow("due") << "dueDatePillRect" << "dated" << QDate(2024, 3, 16);
        QTest::newRow("completion") << "completePillRect" << "done" << QDate(2024, 3, 17);
    }

    void eachDateChipAsksForTheDayItShows()
    {
        QFETCH(QString, holder);
        QFETCH(QString, task);
        QFETCH(QDate, day);
        SceneTest t;
        auto local = [](int dayOfMonth, QTime time) {
            return stored(QDateTime(QDate(2024, 3, dayOfMonth), time, Qt::LocalTime));
        };
        t.tasks.addProject(kProject, QStringLiteral("Garden"));
        t.tasks.addTask(QStringLiteral("dated"), kProject,
                        {{QStringLiteral("review_dt"), local(15, QTime(0, 30))},
                         {QStringLiteral("start_dt"), local(14, QTime(23, 30))},
                         {QStringLiteral("end_dt"), local(16, QTime(2, 0))}});
        t.tasks.addTask(QStringLiteral("done"), kProject, {{QStringLiteral("completed_dt"), local(17, QTime(0, 15))}});
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.show(kProject, ListKind::Project, listOf(kProject));
        settleScene(60);
        AIActionMapWidget &c = t.controller();
        if (!c.nodeForUID(task)) {
            c.expandItem(QStringLiteral("INTERNAL RECENTLY COMPLETED"), kProject);
            settleScene(120);
        }
        QQuickItem *chip = stripChip(c.nodeForUID(task), qPrintable(holder));
        QVERIFY(chip);
        QVERIFY2(chip->property("pillSubject").toString().contains(QLocale().toString(day, QLocale::ShortFormat)),
                 qPrintable(chip->property("pillSubject").toString()));

        QSignalSpy asked(&c, &AIActionMapWidget::goToReviewNextStepsForDateRequested);
        QVERIFY(clickChip(chip));
        QVERIFY(asked.wait(1000));
        const QString text = asked.value(0).value(0).toString();
        QCOMPARE(QDate::fromString(KDHelper::localDateFilter(text).left(10), QStringLiteral("yyyy-MM-dd")), day);
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    void aStoredRenameReachesTheTitleField()
    {
        SceneTest t;
        ActionModel *list = showList(t);
        settleScene(60);
        AIActionMapWidget &c = t.controller();

        c.dataChangedByIndex(list->indexForUID(QStringLiteral("dig")), QString(), QStringLiteral("name"),
                             QStringLiteral("Dig two beds"));
        QQuickItem *dig = c.nodeForUID(QStringLiteral("dig"));
        QCOMPARE(dig->property("itemTitle").toString(), QStringLiteral("Dig two beds"));
        QCOMPARE(titleField(dig)->property("text").toString(), QStringLiteral("Dig two beds"));
        QCOMPARE(titleField(dig)->property("defaultText").toString(), QStringLiteral("Dig two beds"));
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    void anEditThroughTheRowIsStored()
    {
        SceneTest t;
        showList(t);
        settleScene(60);
        AIActionMapWidget &c = t.controller();
        QQuickItem *dig = c.nodeForUID(QStringLiteral("dig"));

        QVERIFY(QMetaObject::invokeMethod(dig, "startEdit"));
        QVERIFY(dig->property("isEditing").toBool());
        titleField(dig)->setProperty("text", QStringLiteral("Dig the beds deeper"));
        QVERIFY(QMetaObject::invokeMethod(dig, "endEdit", Q_ARG(QVariant, true)));

        QCOMPARE(storedName(t, QStringLiteral("dig")), QStringLiteral("Dig the beds deeper"));
        dig = c.nodeForUID(QStringLiteral("dig"));
        QVERIFY(!dig->property("isEditing").toBool());
        QCOMPARE(titleField(dig)->property("text").toString(), QStringLiteral("Dig the beds deeper"));
        QVERIFY2(linesNamingRows(t.trace.misses(), c.nodes()).isEmpty(),
                 qPrintable(linesNamingRows(t.trace.misses(), c.nodes()).join('\n')));
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    void diagramNodesShowTheirTasks_data()
    {
        QTest::addColumn<ViewStyle>("style");
        QTest::newRow("mind map") << ViewStyle::MindMap;
        QTest::newRow("work breakdown") << ViewStyle::WBS;
    }

    // One node per open task after the header node, which shows its footer;
    // a stored rename reaches the node's title.
    void diagramNodesShowTheirTasks()
    {
        QFETCH(ViewStyle, style);
        SceneTest t;
        ActionModel *list = showList(t, style);
        settleScene(60);
        AIActionMapWidget &c = t.controller();

        const QList<QQuickItem *> nodes = c.nodes();
        QVERIFY(!nodes.isEmpty());
        QCOMPARE(nodes.first()->property("itemType").toString(), QStringLiteral("P"));
        QVERIFY(nodes.first()->findChild<QQuickItem *>(QStringLiteral("projectFooterSection"))->isVisible());
        QStringList tasks;
        for (QQuickItem *node : nodes.mid(1)) {
            if (node->property("itemType").toString().isEmpty())
                tasks << node->property("itemUID").toString();
        }
        tasks.sort();
        QCOMPARE(tasks, (QStringList{QStringLiteral("dig"), QStringLiteral("water")}));
        QCOMPARE(c.nodeForUID(QStringLiteral("dig"))->property("itemTitle").toString(), QStringLiteral("Dig the beds"));

        c.dataChangedByIndex(list->indexForUID(QStringLiteral("dig")), QString(), QStringLiteral("name"),
                             QStringLiteral("Dig two beds"));
        QCOMPARE(titleField(c.nodeForUID(QStringLiteral("dig")))->property("text").toString(),
                 QStringLiteral("Dig two beds"));
        QVERIFY2(missedFunctions(t.trace.misses(), c.nodes()).isEmpty(),
                 qPrintable(missedFunctions(t.trace.misses(), c.nodes()).join('\n')));
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // The view is lower than the lane's cards: the lane stops short of the
    // view's bottom and its cards scroll inside it.
    void aLongLaneIsClippedAndScrollsInside()
    {
        SceneTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        addLongLane(t.tasks);
        t.controller().setReadOnly(false);
        t.show(kProject, ListKind::Project, listOf(kProject));
        AIActionMapWidget &c = t.controller();
        c.reloadKanbanBoard(false);
        settleScene(60);

        QQuickItem *lane = nullptr;
        for (QQuickItem *each : c.swimLanes()) {
            if (each->property("uid").toString() == QLatin1String("K1"))
                lane = each;
        }
        QVERIFY(lane);
        auto *content = lane->findChild<QQuickItem *>(QStringLiteral("swimLaneContent_"));
        QCOMPARE(c.laneRows(QStringLiteral("K1"))->count(), 40);
        const double viewHeight = t.stage.item("mapScrollView")->height();
        QVERIFY(content->height() > viewHeight);
        QCOMPARE(lane->property("laneMaxHeight").toDouble(), 48 + content->height() + 32);
        QCOMPARE(lane->height(), viewHeight - 32);
        QVERIFY(lane->clip());
        const double visible = lane->property("contentViewAreaHeight").toDouble();
        QCOMPARE(visible, lane->height() - 48 - 32);
        QCOMPARE(lane->property("contentHeight").toDouble(), content->height());

        // The last card comes into the lane's view by the lane's own scroll.
        QQuickItem *last = c.nodeInSwimLaneForUID(QStringLiteral("K1"), c.laneRows(QStringLiteral("K1"))->at(39).uid);
        QVERIFY(last);
        auto *flickable = lane->findChild<QQuickItem *>(QStringLiteral("swimLaneContentFlickable_"));
        QVERIFY(last->mapToItem(flickable, QPointF(0, 0)).y() > visible);
        lane->setProperty("contentY", content->height() - visible);
        QVERIFY(last->mapToItem(flickable, QPointF(0, last->height())).y() <= visible);

        QStringList laneMisses;
        for (const QString &line : t.trace.misses()) {
            if (line.startsWith(QLatin1String("no function"))
                && (line.contains(QLatin1String("KanbanSwimLaneFrame")) || line.contains(QLatin1String("swimLane"))))
                laneMisses << line;
        }
        QVERIFY2(laneMisses.isEmpty(), qPrintable(laneMisses.join('\n')));
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // Every open task of the board gets a card with its values; selecting,
    // editing through the controller and a stored rename reach the card,
    // and no function the controller calls is missing on a card.
    void boardCardsShowTheirTasks()
    {
        SceneTest t;
        addTasks(t.tasks);
        AIActionMapWidget &c = t.controller();
        c.setMapStyle(ViewStyle::Kanban, false);
        c.setReadOnly(false);
        t.show(kProject, ListKind::Project, listOf(kProject));
        c.reloadKanbanBoard(false);
        settleScene(60);

        const QString backlog = QStringLiteral("INTERNAL SWIMLANE BACKLOG");
        QQuickItem *dig = c.nodeInSwimLaneForUID(backlog, QStringLiteral("dig"));
        QVERIFY(dig);
        QCOMPARE(dig->objectName(), QStringLiteral("dig"));
        QCOMPARE(dig->property("itemTitle").toString(), QStringLiteral("Dig the beds"));
        QCOMPARE(dig->property("itemPriority").toInt(), 3);
        QVERIFY(dig->findChild<QQuickItem *>(QStringLiteral("importantPillRect"))->isVisible());
        QVERIFY(dig->height() > 0);

        // A card hands back the index of its lane's model.
        const QModelIndex index = dig->property("itemModelIndex").value<QModelIndex>();
        QVERIFY(index.isValid());
        c.changeSelectionByIndex(QString(), index, 0);
        settleScene(10);
        dig = c.nodeInSwimLaneForUID(backlog, QStringLiteral("dig"));
        QVERIFY(dig->property("isSelected").toBool());
        c.edit();
        settleScene(10);
        QVERIFY(dig->property("isEditing").toBool());
        c.endEdit(false);
        c.dataChangedByIndex(index, QString(), QStringLiteral("name"), QStringLiteral("Dig two beds"));
        settleScene(10);
        dig = c.nodeInSwimLaneForUID(backlog, QStringLiteral("dig"));
        QCOMPARE(titleField(dig)->property("text").toString(), QStringLiteral("Dig two beds"));
        QList<QQuickItem *> cards;
        for (QQuickItem *lane : c.swimLanes())
            cards << lane->findChild<QQuickItem *>(QStringLiteral("swimLaneContent_"))->childItems();
        QVERIFY(!cards.isEmpty());
        QVERIFY2(missedFunctions(t.trace.misses(), cards).isEmpty(),
                 qPrintable(missedFunctions(t.trace.misses(), cards).join('\n')));
        // Leaving the board retires its lanes with their cards.
        c.setMapStyle(ViewStyle::Tree, false);
        t.show(kProject, ListKind::Project, listOf(kProject));
        settleScene(60);
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // While a node title is edited, paste, select-all and undo act on the
    // title, not on the inspector.
    void textCommandsReachTheNodeBeingEdited()
    {
        SceneTest t;
        ActionModel *list = showList(t, ViewStyle::MindMap);
        settleScene(60);
        AIActionMapWidget &c = t.controller();
        c.changeSelectionByIndex(QString(), list->indexForUID(QStringLiteral("dig")), 0);
        QQuickItem *dig = c.nodeForUID(QStringLiteral("dig"));
        QVERIFY(QMetaObject::invokeMethod(dig, "startEdit"));
        QVERIFY(c.isEditing());
        auto fieldText = [&] {
            auto *field = qvariant_cast<QObject *>(titleField(dig)->property("textField"));
            return field ? field->property("text").toString() : QString();
        };

        QGuiApplication::clipboard()->setText(QStringLiteral("Rake"));
        c.selectAllText();
        QVERIFY(c.hasSelectedText());
        c.pasteText();
        QCOMPARE(fieldText(), QStringLiteral("Rake"));
        c.undoText();
        QCOMPARE(fieldText(), QStringLiteral("Dig the beds"));
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // The quadrant's code goes with its uid, so the click in one quadrant
    // does not clear all four; Down then moves in that quadrant's list.
    void aClickInAQuadrantsEmptyContentSelectsThatQuadrant()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Garden"));
        t.tasks.addTask(QStringLiteral("both"), kProject, {{QStringLiteral("flagged"), 3}});
        t.tasks.addTask(QStringLiteral("important"), kProject, {{QStringLiteral("flagged"), 1}});
        t.tasks.addTask(QStringLiteral("urgent"), kProject, {{QStringLiteral("flagged"), 2}});
        t.tasks.addTask(QStringLiteral("plain"), kProject);
        t.stage.item(QStringLiteral("mapScrollView"))->setSize(QSizeF(1000, 700));
        AIActionMapWidget &c = t.controller();
        c.setMapStyle(ViewStyle::Eisenhower, false);
        c.setReadOnly(false);
        t.show(kProject, ListKind::Project, listOf(kProject));
        settleScene(60);
        const QList<QQuickItem *> quadrants = c.panels();
        QCOMPARE(quadrants.size(), 4);
        const QStringList firstTasks{"both", "important", "urgent", "plain"};

        for (int i = 0; i < quadrants.size(); ++i) {
            QQuickItem *content = quadrants.at(i)->findChild<QQuickItem *>(QStringLiteral("matrixContent_"));
            QVERIFY(content);
            clickItemAt(content, QPointF(content->width() / 2, content->height() + 100));
            QList<bool> expected{false, false, false, false};
            expected[i] = true;
            QCOMPARE(selectedPanels(c), expected);
            QCOMPARE(c.currentPanel(), quadrants.at(i));
            c.keysDownPressed();
            QCOMPARE(c.currentUID(), firstTasks.at(i));
            QCOMPARE(c.currentPanel(), quadrants.at(i));
        }
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // A day's next steps show the day's events above the nodes: two events
    // make the preview two rows taller than an empty one, and the first
    // node moves down by as much.
    void theNextStepsPreviewPushesTheFirstNodeDown()
    {
        const QDate today = QDate::currentDate();
        auto firstNodeY = [&](int events) {
            auto *gateway = new FixtureCalendarGateway;
            for (int i = 0; i < events; ++i) {
                CalendarEvent event;
                event.subject = QStringLiteral("Event %1").arg(i);
                event.entryId = QStringLiteral("EVENT-%1").arg(i);
                event.start = QDateTime(today, QTime(9 + 2 * i, 0));
                event.end = event.start.addSecs(3600);
                gateway->addEvent(event);
            }
            CalendarGateway::setInstance(gateway);
            SceneTest t;
            const QDateTime noon = QDateTime(today, QTime(12, 0)).toUTC();
            t.tasks.addTask(QStringLiteral("t1"), QStringLiteral("GLOBAL INBOX"),
                            {{QStringLiteral("review_dt"),
                              noon.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000")}});
            ListModelRequest options = listOf(QStringLiteral("INTERNAL REVIEW NEXT STEPS"), ListKind::DashboardPanel);
            options.from = QDateTime(today, QTime(0, 0));
            options.till = options.from.addDays(1);
            t.controller().setMapStyle(ViewStyle::Tree, false);
            t.show(QStringLiteral("INTERNAL REVIEW NEXT STEPS"), ListKind::DashboardPanel, options);
            settleScene(60);
            QQuickItem *preview = t.controller().calendarPreviewItem();
            QQuickItem *node = t.controller().nodeForUID(QStringLiteral("t1"));
            const bool shown = preview && node && t.guard.isClean();
            const QPointF at = shown ? node->position() : QPointF(-1, -1);
            const int rows = shown ? preview->findChild<QQuickItem *>(QStringLiteral("calendarPreviewList"))
                                         ->property("count").toInt() : -1;
            const qreal height = shown ? preview->height() : -1;
            CalendarGateway::setInstance(nullptr);
            return std::make_tuple(at.y(), rows, height);
        };

        const auto [emptyY, emptyRows, emptyHeight] = firstNodeY(0);
        const auto [y, rows, height] = firstNodeY(2);
        QCOMPARE(emptyRows, 0);
        QCOMPARE(emptyHeight, 12.0);
        QCOMPARE(rows, 2);
        QCOMPARE(height, 76.0);
        QVERIFY(emptyY >= 0);
        QCOMPARE(y - emptyY, 64.0);
    }

    // The entry's double click reaches the controller, which opens the
    // calendar program (here its trace line) without a script error.
    void aCalendarEntryAsksTheControllerToShowTheEvent()
    {
        auto *gateway = new FixtureCalendarGateway;
        const QDateTime day(QDate::currentDate(), QTime(0, 0));
        CalendarEvent event;
        event.subject = QStringLiteral("Dentist");
        event.entryId = QStringLiteral("EVENT-D");
        event.start = day.addSecs(9 * 3600);
        event.end = event.start.addSecs(3600);
        gateway->addEvent(event);
        CalendarGateway::setInstance(gateway);
        SceneTest t;
        QQuickItem *preview = t.controller().createOSCalendarPreview(day, day.addDays(1));
        CalendarGateway::setInstance(nullptr);
        QVERIFY(preview);
        auto *list = preview->findChild<QQuickItem *>(QStringLiteral("calendarPreviewList"));
        QVERIFY(list && QMetaObject::invokeMethod(list, "forceLayout"));
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, 0));
        auto *cell = row ? row->findChild<QQuickItem *>(QStringLiteral("calendarPreviewCell")) : nullptr;
        QQuickItem *entry = cell ? cell->property("item").value<QQuickItem *>() : nullptr;
        QVERIFY(entry);

        const TraceCapture capture;
        QVERIFY(QMetaObject::invokeMethod(entry, "showInCalendar"));
        QVERIFY(!TraceCapture::messages().filter(QStringLiteral("KDWinHelper::eventShowInCalendar")).isEmpty());
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }
};

QTEST_MAIN(TestSceneRows)
#include "tst_scenerows.moc"
