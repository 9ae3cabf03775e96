// The task map build in the list and diagram styles, the map's size, node
// lookup and scrolling, and collapse, on the stub documents.

#include "tests/support/testdatabase.h"
#include "tests/support/tracecapture.h"
#include "tests/views/map/scenetestfixture.h"
#include "views/map/drag/dragformats.h"

#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QLoggingCategory>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick/private/qquickitem_p.h>
#include <QSignalSpy>
#include <QSqlDriver>

#include <algorithm>
#include <functional>
#include <sqlite3.h>
#include <tuple>

namespace {
const QString kProject = QStringLiteral("P1");
const QString kNextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");

int statementsRun = 0;

int countStatement(unsigned, void *, void *, void *)
{
    ++statementsRun;
    return 0;
}

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.data());
}

QVariantMap childOf(const QString &parent)
{
    return {{QStringLiteral("super_uid"), parent}};
}

QQuickItem *node(AIActionMapWidget &controller, const QString &uid)
{
    QQuickItem *found = controller.nodeForUID(uid);
    if (!found)
        qWarning("no node %s", qPrintable(uid));
    return found;
}

QSet<QString> madeUIDs(AIActionMapWidget &controller)
{
    QSet<QString> uids;
    for (const QQuickItem *row : controller.nodes())
        uids << row->objectName();
    return uids;
}

QStringList uidsOf(const QList<QQuickItem *> &nodes)
{
    QStringList uids;
    for (const QQuickItem *n : nodes)
        uids << n->property("itemUID").toString();
    return uids;
}

// Points one document of the engine at a path that holds none.
class MissingDocument : public QQmlAbstractUrlInterceptor
{
public:
    explicit MissingDocument(const QString &name)
        : m_name(name)
    {
    }

    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type == QmlFile && url.fileName() == m_name)
            return QUrl(QStringLiteral("qrc:/missing/") + m_name);
        return url;
    }

private:
    QString m_name;
};

// A stub document of the scene under its qrc path.
QQuickItem *createStub(SceneStage &stage, const QString &document)
{
    QQmlComponent component(&stage.engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/") + document));
    return qobject_cast<QQuickItem *>(component.create());
}

// Each collection of the script heap an engine made while an instance
// lives, as the value of `probe` at its start. The engine reports its
// collections only when its statistics are on as it is made: make an
// instance before the engine.
class ScriptHeapCollections
{
public:
    explicit ScriptHeapCollections(std::function<int()> probe)
        : m_probe(std::move(probe))
    {
        self() = this;
        m_previousFilter = QLoggingCategory::installFilter(&ScriptHeapCollections::filter);
        m_previousHandler = qInstallMessageHandler(&ScriptHeapCollections::handle);
    }

    ~ScriptHeapCollections()
    {
        qInstallMessageHandler(m_previousHandler);
        QLoggingCategory::installFilter(m_previousFilter);
        self() = nullptr;
    }

    ScriptHeapCollections(const ScriptHeapCollections &) = delete;
    ScriptHeapCollections &operator=(const ScriptHeapCollections &) = delete;

    QList<int> seen() const { return m_seen; }

private:
    static ScriptHeapCollections *&self()
    {
        static ScriptHeapCollections *instance = nullptr;
        return instance;
    }

    static bool isHeapCategory(const char *name) { return qstrncmp(name, "qt.qml.gc.", 10) == 0; }

    static void filter(QLoggingCategory *category)
    {
        if (self() && self()->m_previousFilter)
            self()->m_previousFilter(category);
        if (isHeapCategory(category->categoryName()))
            category->setEnabled(QtDebugMsg, true);
    }

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        ScriptHeapCollections *watch = self();
        if (!watch)
            return;
        if (!context.category || !isHeapCategory(context.category)) {
            watch->m_previousHandler(type, context, message);
            return;
        }
        if (message.contains(QLatin1String("========== GC ==========")))
            watch->m_seen << watch->m_probe();
    }

    std::function<int()> m_probe;
    QLoggingCategory::CategoryFilter m_previousFilter = nullptr;
    QtMessageHandler m_previousHandler = nullptr;
    QList<int> m_seen;
};
}

class TestTaskMap : public QObject
{
    Q_OBJECT

private:
    // a with a1 and a2, b with b1, c; in project P1.
    static void addTree(TaskFixture &tasks)
    {
        tasks.addProject(kProject, QStringLiteral("Project"));
        tasks.addTask(QStringLiteral("a"), kProject);
        tasks.addTask(QStringLiteral("a1"), kProject, childOf(QStringLiteral("a")));
        tasks.addTask(QStringLiteral("a2"), kProject, childOf(QStringLiteral("a")));
        tasks.addTask(QStringLiteral("b"), kProject);
        tasks.addTask(QStringLiteral("b1"), kProject, childOf(QStringLiteral("b")));
        tasks.addTask(QStringLiteral("c"), kProject);
    }

    static ActionModel *showTree(SceneTest &t, ViewStyle style)
    {
        addTree(t.tasks);
        t.controller().setMapStyle(style, false);
        t.controller().setReadOnly(false);
        return t.show(kProject, ListKind::Project, listOf(kProject));
    }

    // t000 … t399, every tenth with two subtasks: 480 rows below the root;
    // with bigSubtree, t000 has that many more, t000s000 ….
    static ActionModel *showLongList(SceneTest &t, int bigSubtree = 0, ViewStyle style = ViewStyle::Tree)
    {
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        for (int i = 0; i < 400; ++i) {
            const QString uid = QStringLiteral("t%1").arg(i, 3, 10, QLatin1Char('0'));
            t.tasks.addTask(uid, kProject);
            if (i % 10 == 0) {
                t.tasks.addTask(uid + QStringLiteral("a"), kProject, childOf(uid));
                t.tasks.addTask(uid + QStringLiteral("b"), kProject, childOf(uid));
            }
        }
        for (int i = 0; i < bigSubtree; ++i)
            t.tasks.addTask(QStringLiteral("t000s%1").arg(i, 3, 10, QLatin1Char('0')), kProject,
                            childOf(QStringLiteral("t000")));
        t.controller().setMapStyle(style, false);
        t.controller().setReadOnly(false);
        return t.show(kProject, ListKind::Project, listOf(kProject));
    }

    static bool waitForTheRest(AIActionMapWidget &c)
    {
        return QTest::qWaitFor([&c] { return !c.buildIsPending(); }, 20000);
    }

    // The stage's window shown and exposed: its frames keep the list's
    // rows near the view.
    static QQuickWindow *showInWindow(SceneTest &t)
    {
        auto *window = qobject_cast<QQuickWindow *>(t.stage.window.get());
        if (!window)
            return nullptr;
        window->show();
        return QTest::qWaitForWindowExposed(window) ? window : nullptr;
    }

    // The long list with every row made, in the stage's window shown and
    // exposed; null when it could not be shown.
    static QQuickWindow *showWholeLongListInWindow(SceneTest &t, int bigSubtree = 0)
    {
        showLongList(t, bigSubtree);
        return waitForTheRest(t.controller()) ? showInWindow(t) : nullptr;
    }

    // A made row drawn outside the window or culled inside it; or none of
    // either kind.
    static QString drawingFault(AIActionMapWidget &c, const QQuickWindow *window)
    {
        int drawn = 0;
        int culled = 0;
        for (QQuickItem *row : c.nodes()) {
            if (c.rows().positionOf(row->objectName()) <= 0)
                continue;
            const QRectF area = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
            const bool inWindow = area.bottom() > 0 && area.top() < window->height();
            const bool isCulled = QQuickItemPrivate::get(row)->culled;
            if (inWindow == isCulled)
                return QStringLiteral("%1 at %2 culled %3").arg(row->objectName()).arg(area.top()).arg(isCulled);
            ++(isCulled ? culled : drawn);
        }
        return drawn && culled ? QString() : QStringLiteral("drawn %1, culled %2").arg(drawn).arg(culled);
    }

    // Rows one below the other in the list's order, indented by level and
    // stretched to the same right edge; the container ends below the last.
    static QString layoutFault(AIActionMapWidget &c, QQuickItem *container)
    {
        const QList<QQuickItem *> rows = c.nodes();
        for (int i = 2; i < rows.size(); ++i) {
            const QQuickItem *above = rows.at(i - 1);
            const QQuickItem *row = rows.at(i);
            const bool next = c.rows().positionOf(row->objectName()) == c.rows().positionOf(above->objectName()) + 1;
            if (c.rows().at(c.rows().positionOf(row->objectName())).y != int(row->y()))
                return QStringLiteral("row %1 at %2, planned elsewhere").arg(i).arg(row->y());
            if (next && row->y() != above->y() + above->height() + c.listRowSpacing())
                return QStringLiteral("row %1 at %2").arg(i).arg(row->y());
            const int level = row->property("_itemLevel").toInt();
            if (row->x() != 12.0 + (level - 1) * c.listIndent() || row->x() + row->width() != rows.at(1)->x() + rows.at(1)->width())
                return QStringLiteral("row %1 spans %2 + %3").arg(i).arg(row->x()).arg(row->width());
        }
        const double end = c.rows().bottom() + 64;
        return container->height() == end ? QString() : QStringLiteral("container %1, rows end %2").arg(container->height()).arg(end);
    }

private slots:
    void init() { resetSceneSettings(); }

    // --- the build ---

    void listRootIsHiddenAndTheFirstLevelStartsAtTheMargin()
    {
        SceneTest t;
        showTree(t, ViewStyle::Tree);
        AIActionMapWidget &c = t.controller();

        QCOMPARE(c.nodes().size(), 7);
        QQuickItem *root = c.nodes().first();
        QVERIFY(!root->isVisible());
        QCOMPARE(root->property("itemUID").toString(), QStringLiteral("INTERNAL SECTION HEADER"));
        QCOMPARE(node(c, "a")->x(), 12.0);
        QCOMPARE(node(c, "a")->y(), 12.0);
        QCOMPARE(node(c, "a1")->x(), 12.0 + c.listIndent());
        QCOMPARE(node(c, "a1")->y(), 12.0 + node(c, "a")->height() + c.listRowSpacing());
        QCOMPARE(node(c, "a")->property("itemHasChildren").toBool(), true);
        QCOMPARE(node(c, "a1")->property("_itemLevel").toInt(), 2);
        QVERIFY(c.connections().isEmpty());
    }

    // A list's root is never shown: it takes the name the top bar reads
    // for the build and reads nothing of the project itself.
    void aListsRootReadsNothingOfItsOwn_data()
    {
        QTest::addColumn<QString>("engine");
        for (const QString &engine : TestDatabase::engines())
            QTest::newRow(qPrintable(engine)) << engine;
    }

    void aListsRootReadsNothingOfItsOwn()
    {
        QFETCH(QString, engine);
        SceneTest t(true, engine);
        addTree(t.tasks);
        t.controller().setMapStyle(ViewStyle::Tree, false);
        TraceCapture trace;
        t.show(kProject, ListKind::Project, listOf(kProject));

        QCOMPARE(t.controller().nodes().size(), 7);
        QCOMPARE(t.controller().nodes().first()->property("title").toString(), QStringLiteral("Project"));
        const QStringList lines = TraceCapture::messages();
        QCOMPARE(lines.filter(QStringLiteral("select name from aiprojects where uid=?")).size(), 1);
        for (const char *column : {"status", "runstatus", "start_dt", "end_dt"})
            QVERIFY2(lines.filter(QStringLiteral("select %1 from aiprojects").arg(QLatin1String(column))).isEmpty(),
                     column);
    }

    void anEmptyModelBuildsNoRoot()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.show(kProject, ListKind::Project, listOf(kProject));

        QVERIFY(t.controller().nodes().isEmpty());
    }

    void workBreakdownColumnsShareOneRowUnderACentredRoot()
    {
        SceneTest t;
        showTree(t, ViewStyle::WBS);
        AIActionMapWidget &c = t.controller();
        QQuickItem *a = node(c, "a");
        QQuickItem *a1 = node(c, "a1");
        QQuickItem *b = node(c, "b");
        QQuickItem *c1 = node(c, "c");
        QQuickItem *root = c.nodes().first();

        QCOMPARE(a->y(), b->y());
        QCOMPARE(b->y(), c1->y());
        QCOMPARE(a1->x(), a->x() + c.wbsIndent());
        // The next column starts right of the widest node of the last one.
        QCOMPARE(b->x(), a1->x() + a1->width() + c.wbsIndent());
        QVERIFY(root->isVisible());
        QVERIFY(root->x() > 12);
        // The lines to the first level start at the root's new centre and
        // still end at the top of each level-1 node.
        const double centre = root->x() + root->width() / 2;
        int firstLevelLines = 0;
        for (QQuickItem *line : c.connections()) {
            if (line->y() != root->y() + root->height())
                continue;
            ++firstLevelLines;
            QCOMPARE(line->x(), centre);
        }
        QCOMPARE(firstLevelLines, 3);
        const QQuickItem *lineToB = c.connections().at(3);
        QCOMPARE(lineToB->x() + lineToB->width(), b->x() + b->width() / 2);
    }

    // Without a line document the breakdown keeps no line at all, so a
    // reader of the lines never meets a null one.
    void aBreakdownWithoutItsLineDocumentKeepsNoLine()
    {
        MissingDocument missing(QStringLiteral("ConnectionViewBasic.qml"));
        SceneTest t;
        t.stage.engine.setUrlInterceptor(&missing);
        showTree(t, ViewStyle::WBS);
        AIActionMapWidget &c = t.controller();
        QVERIFY(node(c, "a1"));
        QCOMPARE(c.connections(), QList<QQuickItem *>());

        c.reloadTaskmap(false);
        settleScene(30);
        QVERIFY(node(c, "a1"));
        QCOMPARE(c.connections(), QList<QQuickItem *>());
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    void mindMapCollapsedNodesAdvanceLikeLeaves()
    {
        SceneTest t;
        showTree(t, ViewStyle::MindMap);
        AIActionMapWidget &c = t.controller();
        c.collapseItem(QStringLiteral("b"), kProject);
        c.reloadTaskmap(false);

        QQuickItem *a = node(c, "a");
        QQuickItem *a1 = node(c, "a1");
        QQuickItem *a2 = node(c, "a2");
        QQuickItem *b = node(c, "b");
        const double step = a2->y() - a1->y();
        QVERIFY(step > 0);
        // An expanded parent shares its first child's row.
        QCOMPARE(a->y(), a1->y());
        QCOMPARE(b->y(), a2->y() + step);
        QCOMPARE(node(c, "c")->y(), b->y() + step);
        QVERIFY(!c.nodeForUID(QStringLiteral("b1")));
        QVERIFY(b->property("itemIsCollapsed").toBool());
        QCOMPARE(a1->x(), a->x() + c.itemSpacingX() + c.itemWidth());
    }

    void aRestoredBuildKeepsTheSelectionAndTheScroll()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        for (int i = 0; i < 30; ++i)
            t.tasks.addTask(QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0')), kProject);
        t.controller().setMapStyle(ViewStyle::Tree, false);
        ActionModel *model = t.show(kProject, ListKind::Project, listOf(kProject));
        AIActionMapWidget &c = t.controller();
        c.changeSelectionByIndex(QString(), model->indexForUID(QStringLiteral("t03")), 0);
        c.cornerOn(0, 120);
        t.stage.clearCalls();

        c.reloadTaskmap(true);

        QCOMPARE(c.selectionCount(), 1);
        QCOMPARE(c.currentUID(), QStringLiteral("t03"));
        QVERIFY(t.stage.calls().contains(QStringLiteral("mapScrollView.mapSetY(120)")));

        t.stage.clearCalls();
        c.reloadTaskmap(true, QStringLiteral("gone"));

        QCOMPARE(c.selectionCount(), 0);
        QVERIFY(t.stage.calls().contains(QStringLiteral("mapScrollView.mapSetY(120)")));
    }

    void dropTargets_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("target");

        QTest::newRow("read-only") << "P1" << true << false;
        QTest::newRow("a project") << "P1" << false << true;
        QTest::newRow("completed") << "GLOBAL COMPLETED" << false << false;
        QTest::newRow("project dashboard") << "INTERNAL PROJECT DASHBOARD" << false << false;
        QTest::newRow("inbox") << "GLOBAL INBOX" << false << true;
        QTest::newRow("today") << "INTERNAL REVIEW TODAY" << false << true;
    }

    void dropTargets()
    {
        QFETCH(QString, list);
        QFETCH(bool, readOnly);
        QFETCH(bool, target);
        SceneTest t;
        t.controller().setCurrentProjectUID(list, ListKind::Project);
        t.controller().setReadOnly(readOnly);
        t.stage.clearCalls();

        t.controller().reloadTaskmap(false);

        QCOMPARE(t.stage.item("mapLayoutItem")->property("isValidDropTarget").toBool(), target);
        const QString mode = readOnly ? "mapContainer.disableDropMode()" : "mapContainer.enableDropMode()";
        QVERIFY(t.stage.calls().contains(mode));
    }

    void calendarPreviewOnNextSteps_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("preview");

        QTest::newRow("one day") << 1 << QString() << true;
        QTest::newRow("same day") << 0 << QString() << true;
        QTest::newRow("three days") << 3 << QString() << false;
        QTest::newRow("a search") << 1 << QStringLiteral("x") << false;
    }

    void calendarPreviewOnNextSteps()
    {
        QFETCH(int, days);
        QFETCH(QString, search);
        QFETCH(bool, preview);
        SceneTest t;
        t.tasks.addTask(QStringLiteral("t1"), QStringLiteral("GLOBAL INBOX"));
        ListModelRequest options = listOf(QStringLiteral("INTERNAL REVIEW NEXT STEPS"), ListKind::DashboardPanel);
        options.from = QDateTime(QDate::currentDate(), QTime(0, 0));
        options.till = options.from.addDays(days);
        options.search = search;
        t.controller().setMapStyle(ViewStyle::Tree, false);

        t.show(QStringLiteral("INTERNAL REVIEW NEXT STEPS"), ListKind::DashboardPanel, options);

        QCOMPARE(t.controller().calendarPreviewItem() != nullptr, preview);
    }

    void buildStatementsDoNotGrowWithTheRows()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        t.tasks.addProject(QStringLiteral("P2"), QStringLiteral("Other"));
        for (int i = 0; i < 40; ++i) {
            const QString parent = QStringLiteral("p%1").arg(i);
            t.tasks.addTask(parent, i < 5 ? kProject : QStringLiteral("P2"));
            t.tasks.addTask(parent + QStringLiteral("c"), i < 5 ? kProject : QStringLiteral("P2"), childOf(parent));
        }
        t.controller().setMapStyle(ViewStyle::Tree, false);
        sqlite3 *handle = sqliteHandle(t.tasks.db);
        QVERIFY(handle);
        auto statementsOfABuild = [&](const QString &list) {
            t.show(list, ListKind::Project, listOf(list));
            statementsRun = 0;
            sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, countStatement, nullptr);
            t.controller().reloadTaskmap(false);
            sqlite3_trace_v2(handle, 0, nullptr, nullptr);
            return statementsRun;
        };

        const int small = statementsOfABuild(kProject);
        const int large = statementsOfABuild(QStringLiteral("P2"));

        QCOMPARE(t.controller().rows().count(), 71);
        QCOMPARE(large, small);
    }

    // --- a long list: items for the view and a margin only ---

    void aLongListMakesItsViewAndAMarginOnly()
    {
        SceneTest t;
        showLongList(t);
        AIActionMapWidget &c = t.controller();
        QQuickItem *container = t.stage.item("mapContainer");

        QVERIFY(!c.buildIsPending());
        const int made = c.rowsMadeSoFar();
        QVERIFY2(made > 20 && made < 100, qPrintable(QString::number(made)));
        // The scroll bar counts every row.
        QCOMPARE(c.rows().count(), 481);
        QCOMPARE(c.rows().at(480).uid, QStringLiteral("t399"));
        QCOMPARE(c.rows().at(c.rows().positionOf(QStringLiteral("t010b"))).level, 2);
        const QString fault = layoutFault(c, container);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(container->height() > 400 * 20);
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // Rows retired by rebuilds of a long list are all freed in the idle
    // time after them: the container holds the last
    // list's rows again, and no retired row is left alive.
    void rebuildsOfALongListFreeEveryRowTheyRetire()
    {
        SceneTest t;
        showLongList(t);
        AIActionMapWidget &c = t.controller();
        QQuickItem *container = t.stage.item("mapContainer");
        const int rows = c.nodes().size();
        const int others = container->childItems().size() - rows;
        QList<QPointer<QQuickItem>> retired;
        for (int rebuild = 0; rebuild < 3; ++rebuild) {
            for (QQuickItem *row : c.nodes())
                retired << row;
            c.reloadTaskmap(false);
            QCOMPARE(c.nodes().size(), rows);
        }
        QVERIFY(c.rowsLeftToFree() > rows);
        QTRY_COMPARE_WITH_TIMEOUT(c.rowsLeftToFree(), 0, 20000);
        QVERIFY(std::none_of(retired.cbegin(), retired.cend(), [](const QPointer<QQuickItem> &row) { return row; }));
        QCOMPARE(container->childItems().size(), others + rows);
    }

    // The start-up's build makes one view's worth at once: fewer rows than
    // a build's view and margin, still down past the view's bottom, and the
    // margin with the frames after it.
    void aBuildForOneViewFillsTheViewAndMakesTheMarginLater()
    {
        SceneTest two;
        showLongList(two);
        const int twoViews = two.controller().rowsMadeSoFar();

        SceneTest t;
        AIActionMapWidget &c = t.controller();
        c.makeOneViewAtOnce(true);
        showLongList(t);
        c.makeOneViewAtOnce(false);
        const int oneView = c.rowsMadeSoFar();
        QVERIFY2(oneView > 10 && oneView < twoViews, qPrintable(QStringLiteral("%1 of %2").arg(oneView).arg(twoViews)));
        qreal bottom = 0;
        for (QQuickItem *row : c.nodes())
            bottom = qMax(bottom, row->y() + row->height());
        QVERIFY2(bottom >= 600, qPrintable(QString::number(bottom)));
        QVERIFY(showInWindow(t));
        QTRY_COMPARE(c.rowsMadeSoFar(), twoViews);
        const QString fault = layoutFault(c, t.stage.item("mapContainer"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A drop's rebuild of a long list: one view's worth at once, then its
    // margin; later builds make their view and margin again.
    void aDropsRebuildMakesOneViewAtOnceAndTheMarginLater()
    {
        SceneTest t;
        showLongList(t);
        AIActionMapWidget &c = t.controller();
        const int twoViews = c.rowsMadeSoFar();

        c.reloadOneViewFirst();
        const int oneView = c.rowsMadeSoFar();
        QVERIFY2(oneView > 10 && oneView < twoViews, qPrintable(QStringLiteral("%1 of %2").arg(oneView).arg(twoViews)));
        QVERIFY(showInWindow(t));
        QTRY_COMPARE(c.rowsMadeSoFar(), twoViews);
        const QString fault = layoutFault(c, t.stage.item("mapContainer"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        c.reloadTaskmap(true);
        QCOMPARE(c.rowsMadeSoFar(), twoViews);
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // The mind map's leaves one step apart with each parent on its first
    // child's row, columns by level; the map ends one node past the last.
    static QString mindMapFault(AIActionMapWidget &c, QQuickItem *container)
    {
        const SceneRows &rows = c.rows();
        const int column = c.itemSpacingX() + c.itemWidth();
        int leafY = -1;
        int step = 0;
        int right = 0;
        for (int i = 1; i < rows.count(); ++i) {
            const SceneRows::Row &n = rows.at(i);
            if (n.x != column * n.level)
                return QStringLiteral("node %1 at x %2").arg(i).arg(n.x);
            right = qMax(right, n.x);
            const bool parent = i + 1 < rows.count() && rows.at(i + 1).level > n.level;
            if (parent) {
                if (n.y != rows.at(i + 1).y)
                    return QStringLiteral("parent %1 off its child's row").arg(i);
                continue;
            }
            if (leafY >= 0 && step == 0)
                step = n.y - leafY;
            if (leafY >= 0 && n.y != leafY + step)
                return QStringLiteral("leaf %1 at y %2").arg(i).arg(n.y);
            leafY = n.y;
        }
        if (container->width() != right + c.itemWidth() + 24)
            return QStringLiteral("container width %1, nodes end %2").arg(container->width()).arg(right);
        if (container->height() != leafY + c.itemHeight() + 64)
            return QStringLiteral("container height %1, last row %2").arg(container->height()).arg(leafY);
        return QString();
    }

    // The work breakdown's root centred over its columns, and every line to
    // the first level starting there.
    static QString breakdownFault(AIActionMapWidget &c, QQuickItem *container)
    {
        const SceneRows &rows = c.rows();
        const QQuickItem *root = c.nodes().first();
        const double centre = root->x() + c.itemWidth() / 2.0;
        if (centre != (container->width() - 24) / 2)
            return QStringLiteral("root centre %1 in %2").arg(centre).arg(container->width());
        int lastColumn = -1;
        int firstLevelLines = 0;
        for (int i = 1; i < rows.count(); ++i) {
            const SceneRows::Row &n = rows.at(i);
            if (n.level != 1)
                continue;
            if (n.y != rows.at(1).y || n.x <= lastColumn)
                return QStringLiteral("column %1 at %2, %3").arg(n.uid).arg(n.x).arg(n.y);
            lastColumn = n.x;
            if (n.lineFrom != QPoint(int(centre), int(root->y() + root->height())))
                return QStringLiteral("a first-level line starts at %1").arg(n.lineFrom.x());
            ++firstLevelLines;
        }
        return firstLevelLines == 400 ? QString() : QStringLiteral("%1 first-level lines").arg(firstLevelLines);
    }

    // Every made node and line stands where the plan has it, and the lines
    // made are those the area of the view and its margin reaches.
    static QString madeDiagramFault(AIActionMapWidget &c)
    {
        const SceneRows &rows = c.rows();
        const QList<QQuickItem *> nodes = c.nodes();
        for (QQuickItem *node : nodes.mid(1)) {
            const int at = rows.positionOf(node->objectName());
            if (at < 0 || QPoint(int(node->x()), int(node->y())) != QPoint(rows.at(at).x, rows.at(at).y)
                || int(node->height()) != rows.at(at).height)
                return QStringLiteral("node %1 at %2, %3 high %4").arg(node->objectName()).arg(node->x()).arg(node->y()).arg(node->height());
        }
        QSet<QString> planned;
        for (int i = 1; i < rows.count(); ++i) {
            const SceneRows::Row &n = rows.at(i);
            planned << QStringLiteral("%1 %2 %3 %4").arg(n.lineFrom.x()).arg(n.lineFrom.y()).arg(n.lineTo.x()).arg(n.lineTo.y());
        }
        for (const QQuickItem *line : c.connections()) {
            const QString place = QStringLiteral("%1 %2 %3 %4")
                                      .arg(line->x()).arg(line->y()).arg(line->x() + line->width()).arg(line->y() + line->height());
            if (!planned.contains(place))
                return QStringLiteral("a line from %1 not planned").arg(place);
        }
        return QString();
    }

    // A big diagram makes the nodes and lines of its view and a margin only,
    // wherever the view goes, laid out as if every node had been made.
    void aLongDiagramMakesItsViewAndAMarginOnly_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("mind map") << int(ViewStyle::MindMap);
        QTest::newRow("work breakdown") << int(ViewStyle::WBS);
    }

    void aLongDiagramMakesItsViewAndAMarginOnly()
    {
        QFETCH(int, style);
        SceneTest t;
        // Narrower than the map, so the map's own width shows.
        t.stage.item("mapScrollView")->setProperty("viewportWidth", 300);
        showLongList(t, 0, ViewStyle(style));
        AIActionMapWidget &c = t.controller();
        QQuickItem *container = t.stage.item("mapContainer");

        QVERIFY(!c.buildIsPending());
        QCOMPARE(c.rows().count(), 481);
        const QString fault = ViewStyle(style) == ViewStyle::MindMap ? mindMapFault(c, container)
                                                                     : breakdownFault(c, container);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(showInWindow(t));
        // The top left, the far end of the map, and back.
        const SceneRows::Row &last = c.rows().at(480);
        // The stage's view is 700 high; a view counts at least 800 wide.
        const int w = 800;
        const int h = 700;
        for (const QPoint &at : {QPoint(0, 0), QPoint(last.x - 100, last.y - 300), QPoint(0, 0)}) {
            container->setPosition(-at);
            const QRect view(at, QSize(w, h));
            const QRect margin = view.adjusted(-w, -h, w, h);
            const QRect kept = view.adjusted(-2 * w, -2 * h, 3 * w, 3 * h);
            const QVector<int> near = c.rows().rowsIn(margin);
            QTRY_VERIFY(std::all_of(near.cbegin(), near.cend(),
                                    [&c](int i) { return madeUIDs(c).contains(c.rows().at(i).uid); }));
            QVERIFY(!c.rows().rowsIn(view).isEmpty());
            const int made = c.rowsMadeSoFar();
            QVERIFY2(made >= near.size() && made <= c.rows().rowsIn(kept).size() + 1 && made < 300,
                     qPrintable(QString::number(made)));
            QTRY_VERIFY(c.connections().size() >= c.rows().linesIn(margin).size());
            // The root's 400 lines pass by the top: a few of them draw it.
            QVERIFY2(c.connections().size() < 300, qPrintable(QString::number(c.connections().size())));
            QVERIFY2(c.connections().size() <= c.rows().linesIn(kept).size(),
                     qPrintable(QStringLiteral("%1 lines made, %2 reach the kept area at %3, %4")
                                    .arg(c.connections().size()).arg(c.rows().linesIn(kept).size()).arg(at.x()).arg(at.y())));
            const QString madeFault = madeDiagramFault(c);
            QVERIFY2(madeFault.isEmpty(), qPrintable(madeFault));
        }
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // A switch of style keeps the old plan until the rebuild: a frame before
    // it makes no row of the new style at the old plan's places, and the
    // rebuild makes the new style's view and margin only.
    void aStyleSwitchMakesNoRowBeforeItsRebuild_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("work breakdown to list") << int(ViewStyle::WBS) << int(ViewStyle::Tree);
        QTest::newRow("mind map to list") << int(ViewStyle::MindMap) << int(ViewStyle::Tree);
        QTest::newRow("list to work breakdown") << int(ViewStyle::Tree) << int(ViewStyle::WBS);
        QTest::newRow("mind map to work breakdown") << int(ViewStyle::MindMap) << int(ViewStyle::WBS);
    }

    void aStyleSwitchMakesNoRowBeforeItsRebuild()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        SceneTest t;
        showLongList(t, 0, ViewStyle(from));
        QQuickWindow *window = showInWindow(t);
        QVERIFY(window);
        AIActionMapWidget &c = t.controller();
        QTRY_VERIFY(!c.buildIsPending());
        const int made = c.rowsMadeSoFar();

        if (ViewStyle(to) == ViewStyle::Tree)
            c.viewAsList(1.0);
        else
            c.viewAsWBS(1.0);
        // The band's work of the next frame, before the rebuild's delay.
        QVERIFY(QMetaObject::invokeMethod(window, "afterAnimating"));
        QCOMPARE(c.rowsMadeSoFar(), made);

        QTRY_COMPARE(c.rows().isPlaced(), ViewStyle(to) != ViewStyle::Tree);
        QTRY_VERIFY(!c.buildIsPending());
        QCOMPARE(c.rows().count(), 481);
        QVERIFY2(c.rowsMadeSoFar() < 300, qPrintable(QString::number(c.rowsMadeSoFar())));
        if (ViewStyle(to) == ViewStyle::Tree) {
            const QString fault = layoutFault(c, t.stage.item("mapContainer"));
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // A step of the view onto rows all made already makes nothing and reads
    // nothing; the margin it leaves unmade reads and makes its rows in the
    // frames after.
    void aStepOntoMadeRowsReadsNothing()
    {
        SceneTest t;
        QQuickWindow *window = showWholeLongListInWindow(t);
        QVERIFY(window);
        AIActionMapWidget &c = t.controller();
        QQuickItem *container = t.stage.item("mapContainer");
        const int made = c.rowsMadeSoFar();
        sqlite3 *handle = sqliteHandle(t.tasks.db);
        QVERIFY(handle);

        // Less than the margin below the view: the rows it shows are made.
        container->setY(container->y() - 400);
        statementsRun = 0;
        sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, countStatement, nullptr);
        QVERIFY(QMetaObject::invokeMethod(window, "afterAnimating"));
        sqlite3_trace_v2(handle, 0, nullptr, nullptr);

        QCOMPARE(statementsRun, 0);
        QCOMPARE(c.rowsMadeSoFar(), made);
        // The stage's view is 700 high, and so is the margin.
        const SceneRows::Span band = c.rows().rowsIn(400 - 700, 400 + 2 * 700);
        const auto bandMade = [&c, band] {
            const QSet<QString> uids = madeUIDs(c);
            for (int i = qMax(band.first, 1); i < band.last; ++i) {
                if (!uids.contains(c.rows().at(i).uid))
                    return false;
            }
            return true;
        };
        QVERIFY(!bandMade());
        QTRY_VERIFY(bandMade());
    }

    // Of a long list's made rows only those in the window are drawn; the
    // margin's are left out of the frames until the list moves onto them.
    void onlyTheRowsInTheWindowAreDrawn_data()
    {
        QTest::addColumn<int>("scroll");
        QTest::newRow("top") << 0;
        QTest::newRow("within the margin") << 400;
        QTest::newRow("beyond the margin") << 2000;
    }

    void onlyTheRowsInTheWindowAreDrawn()
    {
        QFETCH(int, scroll);
        SceneTest t;
        QQuickWindow *window = showWholeLongListInWindow(t);
        QVERIFY(window);
        QQuickItem *container = t.stage.item("mapContainer");
        container->setY(container->y() - scroll);
        QVERIFY(QMetaObject::invokeMethod(window, "afterAnimating"));
        const QString fault = drawingFault(t.controller(), window);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A long list reads its rows' per-task look-ups as the rows are made:
    // rows made later, on a look-up or a scroll, show their own
    // attachments and open subtasks.
    void lateRowsShowTheirOwnLookUps()
    {
        SceneTest t;
        showLongList(t);
        AIActionMapWidget &c = t.controller();
        for (const QString &task : {QStringLiteral("t005"), QStringLiteral("t350"), QStringLiteral("t399")}) {
            TestDatabase::run(t.tasks.db,
                              QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) "
                                             "values (?, ?, 'file:///a.txt', 'File')"),
                              {task + QStringLiteral("-A"), task});
        }
        c.reloadTaskmap(false);
        QVERIFY(showInWindow(t));
        t.stage.item("mapContainer")->setY(-c.rows().at(c.rows().positionOf(QStringLiteral("t390"))).y);
        QTRY_VERIFY(madeUIDs(c).contains(QStringLiteral("t391")));
        const QList<std::tuple<QString, int, bool>> expected = {
            {QStringLiteral("t005"), 1, false}, {QStringLiteral("t010"), 0, true},
            {QStringLiteral("t350"), 1, true},  {QStringLiteral("t351"), 0, false},
            {QStringLiteral("t390"), 0, true},  {QStringLiteral("t399"), 1, false}};
        for (const auto &[uid, attachments, children] : expected) {
            QQuickItem *row = node(c, uid);
            QVERIFY(row);
            QCOMPARE(row->property("itemAttachmentCount").toInt(), attachments);
            QCOMPARE(row->property("itemHasChildren").toBool(), children);
        }
    }

    // What needs rows far down answers from the list's plan: nothing makes
    // the whole list, and the rows made stay in place.
    void askingForRowsFarDownMakesNoMoreThanThem_data()
    {
        QTest::addColumn<int>("ask");
        QTest::newRow("nodes") << 0;
        QTest::newRow("a row not made yet") << 1;
        QTest::newRow("select all") << 2;
        QTest::newRow("a row removed from the model") << 3;
    }

    void askingForRowsFarDownMakesNoMoreThanThem()
    {
        QFETCH(int, ask);
        SceneTest t;
        ActionModel *model = showLongList(t);
        AIActionMapWidget &c = t.controller();
        const int made = c.rowsMadeSoFar();
        switch (ask) {
        case 0:
            QCOMPARE(c.nodes().size(), made);
            break;
        case 1: {
            QQuickItem *far = c.nodeForUID(QStringLiteral("t398"));
            QVERIFY(far);
            QCOMPARE(int(far->y()), c.rows().at(c.rows().positionOf(QStringLiteral("t398"))).y);
            QCOMPARE(c.rowsMadeSoFar(), made + 1);
            break;
        }
        case 2:
            c.selectAll();
            QCOMPARE(c.selectionModel()->selectedRows().size(), 480);
            QCOMPARE(c.rowsMadeSoFar(), made);
            break;
        default:
            // The rows below keep their tasks.
            QVERIFY(model->removeRowFromView(0, QModelIndex()));
            QCOMPARE(c.nodeForUID(QStringLiteral("t398"))->property("itemUID").toString(), QStringLiteral("t398"));
            break;
        }
        QVERIFY(!c.buildIsPending());
        const QString fault = layoutFault(c, t.stage.item("mapContainer"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A rebuild that keeps a selection far down makes that row at once, and
    // rows made later show the selection they are part of.
    void aRestoredSelectionFarDownIsMadeAtOnce()
    {
        SceneTest t;
        ActionModel *model = showLongList(t);
        AIActionMapWidget &c = t.controller();
        c.changeSelectionByIndex(QString(), model->indexForUID(QStringLiteral("t350")), 0);
        c.cornerOn(0, 9000);
        t.stage.clearCalls();

        c.reloadTaskmap(true);

        QVERIFY(madeUIDs(c).contains(QStringLiteral("t350")));
        QCOMPARE(c.currentUID(), QStringLiteral("t350"));
        QQuickItem *kept = c.nodeForUID(QStringLiteral("t350"));
        QVERIFY(kept && kept->property("isSelected").toBool());
        QVERIFY(t.stage.calls().contains(QStringLiteral("mapScrollView.mapSetY(9000)")));

        c.selectionModel()->select(model->indexForUID(QStringLiteral("t399")),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QVERIFY(!madeUIDs(c).contains(QStringLiteral("t399")));
        QVERIFY(node(c, "t399")->property("isSelected").toBool());
        QVERIFY(!node(c, "t398")->property("isSelected").toBool());
    }

    // A look-up by task answers from the list's plan: a task of the list
    // finds its row (made where it was not) at its place, one the list does
    // not show finds nothing and makes nothing, after whatever changed the
    // list.
    void aLookUpByTaskFindsItsRowOrNothing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("missing");
        const QStringList shown{"t000", "t010a", "t250", "t399"};
        QTest::newRow("the build") << "" << shown << QStringList{"nope", ""};
        QTest::newRow("an add and its rebuild") << "add" << (shown + QStringList{"t400"}) << QStringList{"nope"};
        QTest::newRow("a removal") << "remove" << QStringList{"t010a", "t399"} << QStringList{"nope"};
        QTest::newRow("a fold") << "fold" << QStringList{"t010", "t011"} << QStringList{"t010a", "t010b"};
        QTest::newRow("an unfold") << "unfold" << QStringList{"t010a", "t010b", "t011"} << QStringList{"nope"};
        QTest::newRow("a rebuild") << "rebuild" << shown << QStringList{"nope"};
    }

    void aLookUpByTaskFindsItsRowOrNothing()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, found);
        QFETCH(QStringList, missing);
        SceneTest t;
        ActionModel *model = showLongList(t);
        AIActionMapWidget &c = t.controller();
        if (change == QLatin1String("add")) {
            t.tasks.addTask(QStringLiteral("t400"), kProject);
            model->reloadItems();
            c.reloadTaskmap(false);
        } else if (change == QLatin1String("remove")) {
            QVERIFY(model->removeRowFromView(0, QModelIndex()));
        } else if (change == QLatin1String("fold") || change == QLatin1String("unfold")) {
            c.collapseItem(QStringLiteral("t010"), kProject);
            if (change == QLatin1String("unfold"))
                c.expandItem(QStringLiteral("t010"), kProject);
        } else if (change == QLatin1String("rebuild")) {
            c.reloadTaskmap(true);
        }
        for (const QString &uid : found) {
            QQuickItem *row = c.nodeForUID(uid);
            QVERIFY2(row, qPrintable(uid));
            QCOMPARE(row->property("itemUID").toString(), uid);
            QCOMPARE(int(row->y()), c.rows().at(c.rows().positionOf(uid)).y);
            QVERIFY(c.nodes().contains(row));
        }
        const int made = c.rowsMadeSoFar();
        for (const QString &uid : missing)
            QVERIFY2(!c.nodeForUID(uid), qPrintable(uid));
        QCOMPARE(c.rowsMadeSoFar(), made);
    }

    // A look-up by a row's index compares the rows of the index's own task
    // only: a task folded away answers nothing at once, a task shown on
    // several days finds each of its rows.
    void aLookUpByIndexComparesOnlyItsTasksRows_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<int>("compared");
        QTest::newRow("a task of the list") << "t250" << 0 << 1;
        QTest::newRow("a task folded away") << "t010a" << 0 << 0;
        QTest::newRow("a daily task's first day") << "T" << 0 << 1;
        QTest::newRow("a daily task's third day") << "T" << 2 << 3;
    }

    void aLookUpByIndexComparesOnlyItsTasksRows()
    {
        QFETCH(QString, uid);
        QFETCH(int, occurrence);
        QFETCH(int, compared);
        SceneTest t;
        AIActionMapWidget &c = t.controller();
        ActionModel *model = nullptr;
        if (uid == QLatin1String("T")) {
            // A row for each day of the week ahead, then the other tasks.
            t.tasks.addProject(kProject, QStringLiteral("Project"));
            t.tasks.addTask("T", kProject, {{"repeat", "d01"}, {"start_dt", localDay(0, 9)}});
            for (int day = 0; day < 7; ++day)
                t.tasks.addTask(QStringLiteral("r%1").arg(day), kProject, {{"review_dt", localDay(day, 10)}});
            c.setMapStyle(ViewStyle::Tree, false);
            ListModelRequest options = listOf(kNextSteps, ListKind::DashboardPanel);
            options.from = QDateTime(QDate::currentDate(), QTime(0, 0));
            options.till = QDateTime(QDate::currentDate().addDays(6), QTime(23, 59));
            model = t.show(kNextSteps, ListKind::DashboardPanel, options);
        } else {
            model = showLongList(t);
            c.collapseItem(QStringLiteral("t010"), kProject);
        }
        QModelIndexList rows = model->match(model->index(0, ActionModel::UIDColumn), Qt::DisplayRole, uid, -1,
                                            Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY(occurrence < rows.size());
        const QModelIndex index = rows.at(occurrence);
        const int before = c.rows().comparedRows();

        QQuickItem *row = c.nodeForIndex(index);

        QCOMPARE(c.rows().comparedRows() - before, compared);
        QCOMPARE(row != nullptr, compared > 0);
        if (row)
            QCOMPARE(row->property("itemModelIndex").value<QModelIndex>().row(), index.row());
    }

    // After a model reset the rows not made have nothing to read until the
    // rebuild, which plans the list again.
    void aResetLeavesNoRowToMakeUntilTheRebuild()
    {
        SceneTest t;
        ActionModel *model = showLongList(t);
        AIActionMapWidget &c = t.controller();
        model->reloadItems();
        QVERIFY(!c.nodeForUID(QStringLiteral("t398")));
        settleScene(30);

        c.reloadTaskmap(false);
        QVERIFY(c.nodeForUID(QStringLiteral("t398")));
        QCOMPARE(c.rows().count(), 481);
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // The rows a rebuild lets go leave the window with the old list: freeing
    // them afterwards, slice by slice, draws no frame of its own.
    void rowsLetGoAreFreedWithoutAFrame()
    {
        SceneTest t;
        QQuickWindow *window = showWholeLongListInWindow(t);
        QVERIFY(window);
        AIActionMapWidget &c = t.controller();
        QTRY_COMPARE(c.rowsLeftToFree(), 0);
        QSignalSpy frames(window, &QQuickWindow::frameSwapped);

        c.reloadTaskmap(false);
        QVERIFY(c.rowsLeftToFree() > 0);
        QVERIFY(frames.wait());
        frames.clear();

        QTRY_COMPARE(c.rowsLeftToFree(), 0);
        QTest::qWait(50);
        QCOMPARE(frames.count(), 0);
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // --- the map's size ---

    void shortListsFillTheViewportAboveTheActionBar()
    {
        SceneTest t;
        t.stage.item("mapLayoutItem")->setProperty("actionBarHeight", 30);
        showTree(t, ViewStyle::Tree);
        QQuickItem *container = t.stage.item("mapContainer");

        QCOMPARE(container->height(), 700.0 - 30);
        QCOMPARE(container->width(), 1000.0 - 12 - 22);
        QCOMPARE(node(t.controller(), "a")->width(), 988.0 - 12);

        // Without an action bar the viewport's height is not written.
        t.stage.item("mapLayoutItem")->setProperty("actionBarHeight", 0);
        t.controller().reloadTaskmap(false);
        QVERIFY(container->height() < 700);
    }

    // A narrower view lays out at once only the rows near it; a row far
    // below has the list's new right edge when it is made in view.
    void aRowOutOfViewHasTheNewWidthWhenItComesIntoView()
    {
        SceneTest t;
        QQuickWindow *window = showWholeLongListInWindow(t);
        QVERIFY(window);
        AIActionMapWidget &c = t.controller();
        QQuickItem *first = node(c, "t000");
        QVERIFY(!madeUIDs(c).contains(QStringLiteral("t390")));

        t.stage.item("mapScrollView")->setProperty("viewportWidth", 800);
        c.mapSizeChanged();
        QTRY_COMPARE(first->x() + first->width(), 800.0 - 12);
        t.stage.item("mapContainer")->setY(-c.rows().at(c.rows().positionOf(QStringLiteral("t390"))).y);

        QTRY_VERIFY(madeUIDs(c).contains(QStringLiteral("t390")));
        QQuickItem *far = node(c, "t390");
        QVERIFY(far->isVisible());
        QCOMPARE(far->x() + far->width(), 800.0 - 12);
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // A range over the whole list is read from the list's plan at once,
    // while only the rows made are told; a row far below shows the
    // selection as it is when it is made, and a row left out shows it left
    // out.
    void rowsOutOfViewShowTheSelectionWhenTheyComeIntoView()
    {
        SceneTest t;
        ActionModel *model = showLongList(t);
        AIActionMapWidget &c = t.controller();
        QQuickItem *container = t.stage.item("mapContainer");
        QQuickItem *sideBar = t.stage.item("mapSideBarRight");
        auto click = [&](const char *uid, int modifiers) {
            c.changeSelectionByIndex(QString(), model->indexForUID(QString::fromLatin1(uid)), modifiers);
        };
        // The row made in view, or null where it is not.
        auto scrollTo = [&](const char *uid) -> QQuickItem * {
            const QString task = QString::fromLatin1(uid);
            container->setY(task.isEmpty() ? 0 : -c.rows().at(c.rows().positionOf(task)).y);
            if (task.isEmpty() || !QTest::qWaitFor([&] { return madeUIDs(c).contains(task); }))
                return nullptr;
            return c.nodeForUID(task);
        };
        click("t000", 0);
        click("t399", int(Qt::ShiftModifier));
        QCOMPARE(c.selectionCount(), 480);
        QVERIFY(c.getUIDListForSelection().contains(QStringLiteral("t390")));
        QCOMPARE(c.multiSelectionDragData().value(DragFormats::UIDCount).toInt(), 480);
        QVERIFY(c.rowsMadeSoFar() < 100);

        QVERIFY(showInWindow(t));
        QTRY_COMPARE(sideBar->property("selectionCount").toInt(), 480);
        QVERIFY(node(c, "t001")->property("isSelected").toBool());
        QQuickItem *made = scrollTo("t390");
        QVERIFY(made && made->property("isSelected").toBool());
        QVERIFY(nodeCalls(made).contains(QStringLiteral("select(true)")));

        scrollTo("");
        QTRY_VERIFY(!madeUIDs(c).contains(QStringLiteral("t390")));
        click("t001", 0);
        click("t350", int(Qt::ShiftModifier));
        QCOMPARE(c.selectionCount(), 418);
        QTRY_COMPARE(sideBar->property("selectionCount").toInt(), 418);
        made = scrollTo("t390");
        QVERIFY(made && !made->property("isSelected").toBool());
        QQuickItem *inside = scrollTo("t300");
        QVERIFY(inside && inside->property("isSelected").toBool());
        QVERIFY(nodeCalls(inside).endsWith(QStringLiteral("select(true)")));

        // A change to the one selected row while it is out of view still
        // reaches the inspector.
        scrollTo("");
        QTRY_VERIFY(!madeUIDs(c).contains(QStringLiteral("t390")));
        click("t390", 0);
        QTRY_COMPARE(sideBar->property("selectionCount").toInt(), 1);
        t.stage.clearCalls();
        c.reloadNode(QStringLiteral("t390"));
        QVERIFY(t.stage.calls().contains(QStringLiteral("mapLayoutItem.loadInspector()")));
    }

    // The rows a rebuild lets go wait for the frame that shows the new
    // list's first view, and are all freed after it.
    void retiredRowsAreFreedOnceTheNewListIsDrawn()
    {
        SceneTest t;
        QQuickWindow *window = showWholeLongListInWindow(t);
        QVERIFY(window);
        AIActionMapWidget &c = t.controller();
        QTRY_COMPARE(c.rowsLeftToFree(), 0);
        const int old = c.rowsMadeSoFar();
        QList<int> waitingAtFrames;
        connect(window, &QQuickWindow::frameSwapped, this,
                [&] { waitingAtFrames << c.rowsLeftToFree(); }, Qt::DirectConnection);

        c.reloadTaskmap(false);
        QCOMPARE(c.rowsLeftToFree(), old);
        QTRY_VERIFY(!waitingAtFrames.isEmpty());
        QCOMPARE(waitingAtFrames.first(), old);
        QTRY_COMPARE(c.rowsLeftToFree(), 0);
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // Rows of the old list, shown or hidden as out of view, leave the window
    // with the rebuild and stay out of it, through the new list's frames,
    // until freed.
    void retiredRowsNeverShowAgain()
    {
        SceneTest t;
        QQuickWindow *window = showWholeLongListInWindow(t);
        QVERIFY(window);
        AIActionMapWidget &c = t.controller();
        QVERIFY(node(c, "t000")->isVisible());
        QList<QPointer<QQuickItem>> retired;
        for (QQuickItem *row : c.nodes())
            retired << row;
        auto shown = [&retired] {
            return std::count_if(retired.cbegin(), retired.cend(), [](const QPointer<QQuickItem> &row) {
                return row && row->window() && row->isVisible();
            });
        };
        int frames = 0;
        QList<int> shownAtFrames;
        // Frames swapped as the case ends are delivered later: the guard
        // drops them with the locals they count into.
        QObject guard;
        connect(window, &QQuickWindow::frameSwapped, &guard, [&] { ++frames; shownAtFrames << shown(); },
                Qt::QueuedConnection);

        c.reloadTaskmap(false);
        QCOMPARE(shown(), 0);
        QTRY_VERIFY(frames >= 1);
        window->update();
        QTRY_VERIFY(frames >= 2);
        QVERIFY(std::all_of(shownAtFrames.cbegin(), shownAtFrames.cend(), [](int rows) { return rows == 0; }));
        QTRY_COMPARE(c.rowsLeftToFree(), 0);
    }

    // While the old list's rows wait to be freed, a task is found only as
    // the new list's row, by the controller and by name in the window.
    void rowsLookedUpWhileRetiredRowsWaitAreTheNewOnes()
    {
        SceneTest t;
        QVERIFY(showWholeLongListInWindow(t));
        const QStringList uids = {QStringLiteral("t000"), QStringLiteral("t000a"), QStringLiteral("t001")};
        AIActionMapWidget &c = t.controller();
        QTRY_COMPARE(c.rowsLeftToFree(), 0);
        QList<QPointer<QQuickItem>> old;
        for (const QString &uid : uids)
            old << node(c, uid);

        c.reloadTaskmap(false);
        QVERIFY(c.rowsLeftToFree() > 0);
        for (int i = 0; i < uids.size(); ++i) {
            QVERIFY(old.at(i));
            QQuickItem *now = node(c, uids.at(i));
            QVERIFY2(now && now != old.at(i), qPrintable(uids.at(i)));
            QCOMPARE(t.stage.item(uids.at(i)), now);
            QVERIFY(c.nodes().contains(now));
            QVERIFY(!old.at(i)->window());
        }
        QTRY_COMPARE(c.rowsLeftToFree(), 0);
        QVERIFY(std::none_of(old.cbegin(), old.cend(), [](const QPointer<QQuickItem> &row) { return row; }));
        for (const QString &uid : uids)
            QCOMPARE(t.stage.item(uid), c.nodeForUID(uid));
    }

    void kanbanLanesAreClippedToTheUsableHeight()
    {
        SceneTest t;
        AIActionMapWidget &c = t.controller();
        c.setMapStyle(ViewStyle::Kanban, false);
        QQuickItem *lane = createStub(t.stage, "KanbanSwimLaneFrame.qml");
        QVERIFY(lane);
        lane->setProperty("laneContentHeight", 2000);
        c.appendSwimLaneFrame(lane);

        c.setMapSizeByMax(0, 0, false, true);
        QCOMPARE(lane->height(), 800.0 - 32);

        // A change of width alone keeps the lanes' heights.
        lane->setHeight(5);
        c.setMapSizeByMax(3000, 0);
        QCOMPARE(lane->height(), 5.0);
        QCOMPARE(t.stage.item("mapContainer")->width(), 3000.0);
        c.resetSceneView();
    }

    void sizeChangesWaitForTheEndOfStartUp()
    {
        SceneTest t(false);
        QQuickItem *container = t.stage.item("mapContainer");

        t.controller().mapSizeChanged(100, 100);
        QTest::qWait(20);

        QCOMPARE(container->width(), 2000.0);
        QCOMPARE(container->height(), 2000.0);
    }

    // --- lookup and scrolling ---

    void centringNearTheEndOfANarrowMapClampsToZero()
    {
        SceneTest t;
        t.stage.item("mapContainer")->setWidth(1000);
        t.stage.clearCalls();

        t.controller().centerOn(950, 0);

        QCOMPARE(callsStartingWith(t.stage.calls(), "mapScrollView.mapSetX"), QStringList{"mapScrollView.mapSetX(0)"});
    }

    void ensureVisibleInTheList()
    {
        SceneTest t;
        showTree(t, ViewStyle::Tree);
        AIActionMapWidget &c = t.controller();
        QQuickItem *a1 = node(c, "a1");
        t.stage.clearCalls();

        c.ensureVisible(a1);
        QVERIFY(t.stage.calls().isEmpty());

        // At the top edge exactly: 10 pixels above it; never sideways.
        t.stage.item("mapContainer")->setHeight(3000);
        c.cornerOn(500, int(a1->y()));
        t.stage.clearCalls();
        c.ensureVisible(a1);
        QCOMPARE(t.stage.calls(), QStringList{QStringLiteral("mapScrollView.mapSetY(%1)").arg(a1->y() - 10)});
    }

    void ensureVisibleMovesALeftEdgeNodeLeft()
    {
        SceneTest t;
        showTree(t, ViewStyle::MindMap);
        QQuickItem *a1 = node(t.controller(), "a1");
        t.stage.item("mapContainer")->setWidth(5000);
        t.controller().cornerOn(int(a1->x()), 0);
        t.stage.clearCalls();

        t.controller().ensureVisible(a1);

        QVERIFY(t.stage.calls().contains(QStringLiteral("mapScrollView.mapSetX(%1)").arg(a1->x() - 10)));
    }

    void ensureVisibleScrollsACardsLane()
    {
        SceneTest t;
        AIActionMapWidget &c = t.controller();
        c.setMapStyle(ViewStyle::Kanban, false);
        QQuickItem *lane = createStub(t.stage, "KanbanSwimLaneFrame.qml");
        auto *content = lane->findChild<QQuickItem *>("swimLaneContent_");
        content->setProperty("kanbanSwimLaneContentVisibleHeight", 300);
        content->setProperty("kanbanSwimLaneX", 640);
        QQuickItem *card = c.createMapNode(QModelIndex(), "card", QString(), QString(), "card", 0, 0);
        QVERIFY(card);
        card->setParent(content);
        card->setParentItem(content);
        card->setY(500);
        c.appendSwimLaneFrame(lane);
        c.cornerOn(640, 0);
        t.stage.clearCalls();

        c.ensureVisible(card);

        QCOMPARE(content->property("kanbanSwimLaneContentY").toInt(), 500 + int(card->height()) - 300 + 100);
        QVERIFY(t.stage.calls().contains(QStringLiteral("mapScrollView.mapSetX(630)")));
        c.resetSceneView();
    }

    void geometricLookupsSkipTheListRoot()
    {
        SceneTest t;
        showTree(t, ViewStyle::Tree);
        AIActionMapWidget &c = t.controller();
        QQuickItem *a = node(c, "a");

        QCOMPARE(c.nodeAtPos(QPoint(20, 20), false), a);
        QVERIFY(!c.nodeAbovePos(QPoint(5, 500), false));
        QCOMPARE(c.nodeAbovePos(QPoint(20, int(node(c, "a1")->y()) + 1), false), a);
        c.cornerOn(0, 10);
        QCOMPARE(c.nodeAtPos(QPoint(20, 10), true), a);
        QCOMPARE(c.indexAt(QPoint(20, 20)), t.controller().model()->indexForUID("a"));
        QCOMPARE(c.nodeForIndex(c.model()->indexForUID("b1")), node(c, "b1"));
    }

    // --- collapse ---

    void collapsingAListRowClosesUpInPlace()
    {
        SceneTest t;
        showTree(t, ViewStyle::Tree);
        t.tasks.addTask(QStringLiteral("a3"), kProject, childOf(QStringLiteral("a2")));
        t.controller().model()->reloadItems();
        t.controller().reloadTaskmap(false);
        AIActionMapWidget &c = t.controller();
        QPointer<QQuickItem> a3 = node(c, "a3");
        const double bY = node(c, "b")->y();
        const double cY = node(c, "c")->y();
        const int nodes = c.nodes().size();
        const int removed = int(node(c, "a1")->height() + node(c, "a2")->height() + a3->height())
            + 3 * c.listRowSpacing();
        t.stage.clearCalls();

        c.collapseItem(QStringLiteral("a"), kProject);
        c.collapseItem(QStringLiteral("a"), kProject);

        QCOMPARE(c.listRowSpacing(), 4);
        QCOMPARE(c.nodes().size(), nodes - 3);
        QCOMPARE(node(c, "b")->y(), bY - removed);
        QCOMPARE(node(c, "c")->y(), cY - removed);
        QVERIFY(node(c, "a")->property("itemIsCollapsed").toBool());
        QVERIFY(!c.nodeForUID(QStringLiteral("a1")));
        // Out of the window and the object tree at once, freed later.
        QVERIFY(a3 && !a3->window() && !a3->parent());
        QTRY_VERIFY(!a3);
        QCOMPARE(c.collapsedItems().count(QStringLiteral("a;P1")), 1);
        QTest::qWait(120);
        QVERIFY(callsStartingWith(t.stage.calls(), "mapScrollView.setupFlickable").isEmpty());
    }

    void expandingRebuildsOnlyWhatWasCollapsed()
    {
        SceneTest t;
        showTree(t, ViewStyle::Tree);
        AIActionMapWidget &c = t.controller();
        t.stage.clearCalls();

        c.expandItem(QStringLiteral("a"), kProject);
        QTest::qWait(80);
        QVERIFY(callsStartingWith(t.stage.calls(), "mapScrollView.setupFlickable").isEmpty());
        QVERIFY(c.nodeForUID(QStringLiteral("a1")));
    }

    // An unfold makes only the subtree's rows, under their parent, and moves
    // the rows below; a subtask folded itself stays folded. The selection
    // and the look-ups follow, and the list is not rebuilt.
    void foldAndUnfoldInAListMakeOnlyTheSubtree()
    {
        SceneTest t;
        showTree(t, ViewStyle::Tree);
        t.tasks.addTask(QStringLiteral("a3"), kProject, childOf(QStringLiteral("a2")));
        ActionModel *model = t.controller().model();
        model->reloadItems();
        AIActionMapWidget &c = t.controller();
        c.reloadTaskmap(false);
        QQuickItem *container = t.stage.item("mapContainer");
        const QStringList shown{"a", "a1", "a2", "a3", "b", "b1", "c"};
        const double cY = node(c, "c")->y();
        c.changeSelectionByIndex(QString(), model->indexForUID(QStringLiteral("b")), 0);
        c.changeSelectionByIndex(QString(), model->indexForUID(QStringLiteral("a1")), int(Qt::ControlModifier));
        QTRY_VERIFY(node(c, "a1")->property("isSelected").toBool() && node(c, "b")->property("isSelected").toBool());
        t.stage.clearCalls();

        c.collapseItem(QStringLiteral("a2"), kProject);
        c.collapseItem(QStringLiteral("a"), kProject);
        QCOMPARE(uidsOf(c.nodes().mid(1)), (QStringList{"a", "b", "b1", "c"}));
        QString fault = layoutFault(c, container);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        c.expandItem(QStringLiteral("a"), kProject);
        QCOMPARE(uidsOf(c.nodes().mid(1)), (QStringList{"a", "a1", "a2", "b", "b1", "c"}));
        QVERIFY(!node(c, "a")->property("itemIsCollapsed").toBool());
        QVERIFY(node(c, "a2")->property("itemIsCollapsed").toBool());
        QCOMPARE(node(c, "a2")->property("_itemLevel").toInt(), 2);
        fault = layoutFault(c, container);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        c.expandItem(QStringLiteral("a2"), kProject);
        QCOMPARE(uidsOf(c.nodes().mid(1)), shown);
        QCOMPARE(node(c, "c")->y(), cY);
        fault = layoutFault(c, container);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(node(c, "b")->property("isSelected").toBool());
        QVERIFY(node(c, "a1")->property("isSelected").toBool());
        QVERIFY(!node(c, "a2")->property("isSelected").toBool());
        QCOMPARE(c.nodeForIndex(model->indexForUID(QStringLiteral("a3"))), node(c, "a3"));
        QCOMPARE(c.nodeAtPos(QPoint(int(node(c, "b")->x()) + 5, int(node(c, "b")->y()) + 2), false), node(c, "b"));
        QTest::qWait(80);
        QVERIFY(callsStartingWith(t.stage.calls(), "mapScrollView.setupFlickable").isEmpty());
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // A fold and an unfold of a subtree longer than the view change the
    // list's plan at once and make only the rows the view reaches, under
    // their parent; the rows below follow, and a row of the subtree far
    // down is made where it belongs when it is looked up. A fold of a row
    // far below the view works alike.
    void foldAndUnfoldOfABigSubtreeMakeOnlyTheRowsNearTheView()
    {
        SceneTest t;
        showLongList(t, 300);
        AIActionMapWidget &c = t.controller();
        QQuickItem *container = t.stage.item("mapContainer");
        QCOMPARE(c.rows().count(), 781);
        const int made = c.rowsMadeSoFar();
        QVERIFY2(made < 100, qPrintable(QString::number(made)));

        c.collapseItem(QStringLiteral("t000"), kProject);
        QCOMPARE(c.rows().count(), 781 - 302);
        QCOMPARE(c.rows().at(2).uid, QStringLiteral("t001"));
        QVERIFY(c.rowsMadeSoFar() <= made);
        QString fault = layoutFault(c, container);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        c.expandItem(QStringLiteral("t000"), kProject);
        QCOMPARE(c.rows().count(), 781);
        QVERIFY(c.rowsMadeSoFar() <= made + 2);
        const int last = c.rows().positionOf(QStringLiteral("t000s299"));
        QCOMPARE(c.rows().at(last + 1).uid, QStringLiteral("t001"));
        QCOMPARE(c.rows().at(last).level, 2);
        fault = layoutFault(c, container);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QQuickItem *far = c.nodeForUID(QStringLiteral("t000s299"));
        QVERIFY(far);
        QCOMPARE(int(far->y()), c.rows().at(last).y);

        c.collapseItem(QStringLiteral("t390"), kProject);
        QCOMPARE(c.rows().count(), 779);
        QCOMPARE(c.rows().at(c.rows().positionOf(QStringLiteral("t390")) + 1).uid, QStringLiteral("t391"));
        fault = layoutFault(c, container);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    void anEntryAddedToATaskOutOfViewRebuildsNothing_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("folded");
        QTest::newRow("shown row") << "t001" << "";
        QTest::newRow("row not made far below the view") << "t390" << "";
        QTest::newRow("subtask of a folded row") << "t010a" << "t010";
        QTest::newRow("subtask of a folded row far below") << "t390b" << "t390";
    }

    // A progress entry added through the inspector's call to a task whose
    // row is shown brings it up to date at once; one whose row is not made,
    // far below or under a folded parent, leaves the list as it is, and the
    // row shows it once made: no rebuild of the list.
    void anEntryAddedToATaskOutOfViewRebuildsNothing()
    {
        QFETCH(QString, task);
        QFETCH(QString, folded);
        SceneTest t;
        QVERIFY(showWholeLongListInWindow(t));
        AIActionMapWidget &c = t.controller();
        if (!folded.isEmpty())
            c.collapseItem(folded, kProject);
        QVERIFY(!madeUIDs(c).contains(QStringLiteral("t390")));
        const int rows = c.rowsMadeSoFar();
        QPointer<QQuickItem> first = node(c, "t000");

        c.addProgress(task, 40, QStringLiteral("Half way"));

        QCOMPARE(c.scheduledReloads(), 0);
        QCOMPARE(c.rowsMadeSoFar(), rows);
        if (!folded.isEmpty()) {
            QVERIFY(!c.nodeForUID(task));
            c.expandItem(folded, kProject);
        }
        QCOMPARE(node(c, task)->property("itemProgress").toInt(), 40);
        settleScene(120);
        QCOMPARE(c.scheduledReloads(), 0);
        QCOMPARE(c.nodeForUID(QStringLiteral("t000")), first.data());
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // A fold's rows leave with the fold, and the rows an unfold makes, some
    // where freed rows stood, are shown from their first frame: no made row
    // is hidden, and a row made far from the view is let go.
    void aFoldsRowsAreNoLongerHiddenOnesOnceTakenOut()
    {
        SceneTest t;
        QVERIFY(showWholeLongListInWindow(t, 300));
        AIActionMapWidget &c = t.controller();
        auto madeAreShownRowsOfTheList = [&c] {
            const QList<QQuickItem *> rows = c.nodes();
            return std::all_of(rows.cbegin() + 1, rows.cend(), [](QQuickItem *row) { return row->isVisible(); });
        };
        // A row made far from the view is let go.
        QPointer<QQuickItem> far = node(c, "t000s299");
        QTRY_VERIFY(!far);
        QVERIFY(madeAreShownRowsOfTheList());

        c.collapseItem(QStringLiteral("t000"), kProject);
        QVERIFY(madeAreShownRowsOfTheList());
        QTRY_COMPARE(c.rowsLeftToFree(), 0);

        // The subtree's rows in view are made before any frame.
        c.expandItem(QStringLiteral("t000"), kProject);
        const QStringList uids = uidsOf(c.nodes());
        QCOMPARE(uids.mid(uids.indexOf("t000s000"), 1), QStringList{"t000s000"});
        QVERIFY(madeAreShownRowsOfTheList());
        far = node(c, "t000s299");
        QTRY_VERIFY(!far);
        QVERIFY(madeAreShownRowsOfTheList());
    }

    void collapseLists()
    {
        SceneTest t;
        showTree(t, ViewStyle::Tree);
        AIActionMapWidget &c = t.controller();

        c.itemsCollapseReset();
        QVERIFY(c.collapsedItems().isEmpty());
        c.itemsCollapseAll();
        QCOMPARE(c.collapsedItems(), (QStringList{"a;P1", "b;P1"}));
    }

    void swipesEndExceptOnTheSwipingRow()
    {
        SceneTest t;
        showTree(t, ViewStyle::Tree);
        AIActionMapWidget &c = t.controller();
        QQuickItem *a = node(c, "a");
        QQuickItem *b = node(c, "b");
        b->setProperty("accessoryButtonVisible", true);

        c.endSwipeForAllNodes(a);
        QVERIFY(!nodeCalls(a).contains("endSwipeAction()"));
        QCOMPARE(nodeCalls(b).mid(nodeCalls(b).size() - 2), (QStringList{"endSwipeAction()", "hideAccessoryButtons()"}));
        QVERIFY(!nodeCalls(c.nodes().first()).contains("endSwipeAction()"));

        b->setProperty("calls", QVariantList());
        a->setProperty("calls", QVariantList());
        c.hideAccessoryButtons();
        QCOMPARE(nodeCalls(b), QStringList{"hideAccessoryButtons()"});
        QVERIFY(nodeCalls(a).isEmpty());
    }
};

QTEST_MAIN(TestTaskMap)
#include "tst_taskmap.moc"
