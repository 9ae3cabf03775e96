// Row drag and connector lines on a heavy user's data (bench/heavydb.h):
// the drag data and picture of a 2,000-task selection (budget 100 ms), and
// the connector lines of a 2,000-node diagram painted in one frame by the
// OpenGL scene graph (budget 500 ms). The connector benchmark needs an X
// server: xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb
// build/bench/bench_items
//
// The generator spreads tasks evenly over its projects (a few dozen each);
// the list holding the most tasks is the Inbox, so its first 2,000 tasks
// stand for the largest project.

#include "bench/benchdatabase.h"
#include "bench/benchrun.h"
#include "bench/eventwait.h"
#include "bench/heavydb.h"
#include "bench/programwindows.h"
#include "platform/localzonecache.h"
#include "views/items/dragstarter.h"
#include "views/items/kdquickitemviewdrag.h"
#include "views/kdgraphicslineitem.h"

#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
const quint32 kSeed = 20240501;
const int kTasks = 2000;

bool fill(QSqlDatabase db)
{
    return HeavyUserDatabase::generate(db, kSeed);
}

struct BenchList
{
    QString uid;
    int taskCount = 0;
    int largestProjectTasks = 0;
    QStringList uids;         // tree order: a parent before its subtasks
    QHash<QString, QString> parents;
};

int scalar(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    return query.exec(sql) && query.next() ? query.value(1).toInt() : 0;
}

const BenchList &largestList()
{
    static BenchList list = [] {
        BenchList result;
        QSqlDatabase db = BenchDatabase::master(QStringLiteral("items.sqlite"), fill);
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT aiprojects_uid, COUNT(*) FROM aiitems GROUP BY aiprojects_uid "
                                  "ORDER BY COUNT(*) DESC LIMIT 1"));
        if (query.next()) {
            result.uid = query.value(0).toString();
            result.taskCount = query.value(1).toInt();
        }
        result.largestProjectTasks = scalar(db, QStringLiteral(
            "SELECT aiprojects_uid, COUNT(*) FROM aiitems WHERE aiprojects_uid NOT LIKE 'GLOBAL%' "
            "GROUP BY aiprojects_uid ORDER BY COUNT(*) DESC LIMIT 1"));
        query.prepare(QStringLiteral("SELECT uid, super_uid FROM aiitems WHERE aiprojects_uid = :project "
                                     "ORDER BY rowid LIMIT :count"));
        query.bindValue(QStringLiteral(":project"), result.uid);
        query.bindValue(QStringLiteral(":count"), kTasks);
        query.exec();
        while (query.next()) {
            result.uids << query.value(0).toString();
            result.parents.insert(result.uids.last(), query.value(1).toString());
        }
        return result;
    }();
    return list;
}

// What the scene controller hands each row of a multiple selection.
QVariantMap selectionDragData(const QStringList &uids)
{
    QVariantMap data{{QStringLiteral("vantorelle/drag/source/type"), 0},
                     {QStringLiteral("kd-action"), QStringLiteral("MOVE TASKS")},
                     {QStringLiteral("kd-uidcount"), uids.size()}};
    for (int i = 0; i < uids.size(); ++i)
        data.insert(QStringLiteral("kd-uid-%1").arg(i), uids.at(i));
    return data;
}

class NoPlatformDrag : public DragStarter
{
public:
    Qt::DropAction exec(QDrag *, Qt::DropActions) override { return Qt::MoveAction; }
};

void sendMouse(QQuickItem *item, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(item, &event);
}

// Press, move past the drag distance: the document fills the data of the
// whole selection, the item builds the formats and the two-card picture.
void BM_SelectionDrag(benchmark::State &state)
{
    const QStringList uids = largestList().uids;
    DragStarter::setInstance(new NoPlatformDrag);
    KDQuickItemViewDrag item;
    item.setSize(QSizeF(400, 40));
    item.setLabel(QStringLiteral("Task 1"));
    item.setMultiSelection(true);
    QObject::connect(&item, &KDQuickItemViewDrag::needsMimeDataForDrag, &item,
                     [&item, &uids] { item.setMimeData(selectionDragData(uids)); });
    int drags = 0;
    QObject::connect(&item, &KDQuickItemViewDrag::dragFinished, &item, [&drags] { ++drags; });
    for (auto _ : state) {
        item.setMimeData(QVariantMap());
        sendMouse(&item, QEvent::MouseButtonPress, QPointF(50, 20), Qt::LeftButton);
        sendMouse(&item, QEvent::MouseMove, QPointF(70, 20), Qt::LeftButton);
        sendMouse(&item, QEvent::MouseButtonRelease, QPointF(70, 20), Qt::NoButton);
    }
    DragStarter::setInstance(nullptr);
    state.counters["tasks"] = uids.size();
    state.counters["drags"] = drags;
    state.counters["list tasks"] = largestList().taskCount;
    state.counters["largest project tasks"] = largestList().largestProjectTasks;
}

// A left-to-right diagram: each task one column right of its parent, one
// row per task; a connector from the parent's right edge to the task.
struct Diagram
{
    QVector<QRectF> connectors;
};

Diagram diagramOf(const BenchList &list)
{
    const double nodeWidth = 200, nodeHeight = 30, columnGap = 60, rowHeight = 40;
    QHash<QString, QPointF> placed;
    Diagram diagram;
    const QPointF root(20, list.uids.size() * rowHeight / 2);
    int row = 0;
    for (const QString &uid : list.uids) {
        const QPointF parent = placed.value(list.parents.value(uid), root);
        const QPointF node(parent.x() + nodeWidth + columnGap, 20 + row++ * rowHeight);
        placed.insert(uid, node);
        const QPointF from(parent.x() + nodeWidth, parent.y() + nodeHeight / 2);
        const QPointF to(node.x(), node.y() + nodeHeight / 2);
        diagram.connectors << QRectF(from, to);
    }
    return diagram;
}

void placeLine(KDGraphicsLineItem *line, const QRectF &box)
{
    line->setX(box.x());
    line->setY(box.y());
    line->setWidth(box.width());
    line->setHeight(box.height());
}

// Arg 0: the lines made anew, as a reload does; arg 1: every line resized.
void BM_ConnectorFrame(benchmark::State &state)
{
    const Diagram diagram = diagramOf(largestList());
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(1920, 1080);
    window.show();
    waitFor([&window] { return window.isExposed(); });
    auto *container = new QQuickItem(window.contentItem());
    QList<KDGraphicsLineItem *> lines;
    auto makeLines = [&] {
        for (const QRectF &box : diagram.connectors) {
            auto *line = new KDGraphicsLineItem(container);
            line->setColor(QColor(QStringLiteral("#444444")));
            placeLine(line, box);
            lines << line;
        }
    };
    if (state.range(0) == 1)
        makeLines();
    window.grabWindow();
    int pass = 0;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            makeLines();
        } else {
            ++pass;
            for (int i = 0; i < lines.size(); ++i)
                placeLine(lines.at(i), diagram.connectors.at(i).adjusted(0, 0, 0, pass % 2));
        }
        const QImage frame = window.grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
        if (state.range(0) == 0) {
            state.PauseTiming();
            qDeleteAll(lines);
            lines.clear();
            state.ResumeTiming();
        }
    }
    state.counters["lines"] = diagram.connectors.size();
    state.SetLabel(window.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL ? "OpenGL" : "not OpenGL");
}

BENCHMARK(BM_SelectionDrag)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConnectorFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    BenchRun::isolate(nullptr);
    qunsetenv("QT_QUICK_BACKEND");
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::OpenGL);
    prepareWindowsAsTheProgramDoes();
    QGuiApplication app(argc, argv);
    LocalZoneCache::install(&app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
