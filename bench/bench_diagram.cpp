// The diagram nodes the program ships, on the heavy-user database
// (bench/heavydb.h, 50,000 tasks) with its big project (bench/heavylists.h),
// in the real main window with the real controllers (run under Xvfb with
// the xcb platform, so that frames are really drawn):
//
// - the big project's mind map (first argument 0) and work breakdown (1)
//   built from its list and first drawn: under 500 ms; the second argument
//   0 stops at the first view drawn, 1 when every node the diagram makes
//   (all of them, or those near the view) is made and drawn;
// - one step of a node's drag over the mind map: a pointer move onto the
//   next node until the highlight has moved there and the frame is drawn:
//   under 16 ms.
//
// Under callgrind (--instr-atstart=no --collect-atstart=no)
// BM_DiagramBuiltAndDrawn counts the steps it times only, and writes one
// profile for each argument set.

#include "app/preferenceshandler.h"
#include "bench/heavylists.h"
#include "bench/realmainwindow.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

namespace {
int openTasksOfTheBigProject()
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER")));
    query.prepare(QStringLiteral("select count(*) from aiitems where aiprojects_uid=? and completed_dt is null"));
    query.addBindValue(HeavyLists::kBigProject);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

struct Window : RealMainWindow
{
    int tasks = openTasksOfTheBigProject();

    Window() { showProject(HeavyLists::kBigProject, tasks); }

    bool drawn()
    {
        QSignalSpy frames(window, &QQuickWindow::frameSwapped);
        window->update();
        return frames.wait(10000);
    }

    // The diagram's nodes carry a drag frame; the list's rows do not.
    bool madeDiagramNodes() const
    {
        QQuickItem *last = scene()->lastMadeNode();
        return scene()->rowsMadeSoFar() > 1 && last
            && last->findChild<QQuickItem *>(QStringLiteral("itemViewDragFrame"));
    }

    // The slices of thousands of nodes may take longer than ten seconds.
    // Where a diagram makes only the nodes near the view, those.
    bool everyNodeMade()
    {
        return waitFor([this] { return !scene()->buildIsPending(); }, 60000);
    }

    bool showDiagram(bool breakdown, bool everyNode = true)
    {
        if (breakdown)
            scene()->viewAsWBS(1.0);
        else
            scene()->viewAsMindMap(1.0);
        if (!waitFor([this] { return madeDiagramNodes(); }))
            return false;
        if (everyNode && !(everyNodeMade() && listedRows() >= tasks))
            return false;
        return drawn();
    }

    void showList()
    {
        scene()->viewAsList(1.0);
        waitFor([this] { return scene()->rowsMadeSoFar() > 1 && !madeDiagramNodes(); });
        everyNodeMade();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        drawn();
    }

    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, at, button, held, Qt::NoModifier);
        QGuiApplication::sendEvent(window, &event);
    }
};

QSqlDatabase database()
{
    return BenchDatabase::master(QStringLiteral("diagram.tdb"), HeavyLists::fill);
}

Window &window()
{
    static Window *shared = nullptr;
    if (!shared) {
        database();
        shared = new Window();
    }
    return *shared;
}

QPointF centreInScene(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

void BM_DiagramBuiltAndDrawn(benchmark::State &state)
{
    Window &w = window();
    const bool breakdown = state.range(0) != 0;
    const bool everyNode = state.range(1) != 0;
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    for (auto _ : state) {
        state.PauseTiming();
        w.showList();
        state.ResumeTiming();
        CALLGRIND_TOGGLE_COLLECT;
        const bool shownDiagram = w.showDiagram(breakdown, everyNode);
        CALLGRIND_TOGGLE_COLLECT;
        if (!shownDiagram) {
            state.SkipWithError("the diagram was not built or drawn");
            break;
        }
    }
    const QByteArray profile = "diagram-" + QByteArray::number(int(state.range(0))) + "-"
        + QByteArray::number(int(state.range(1)));
    CALLGRIND_DUMP_STATS_AT(profile.constData());
    w.everyNodeMade();
    state.counters["nodes"] = w.scene()->nodes().size();
}

// The first task node dragged; each step moves the pointer onto the second
// or the third task node, alternately.
void BM_DragStep(benchmark::State &state)
{
    Window &w = window();
    w.showList();
    w.showDiagram(false);
    const QList<QQuickItem *> nodes = w.scene()->nodes();
    QQuickItem *dragged = nodes.value(1);
    QQuickItem *targets[] = {nodes.value(2), nodes.value(3)};
    const QPointF press = centreInScene(dragged);
    w.send(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 3; ++step)
        w.send(QEvent::MouseMove, press + QPointF(0, 8 * step), Qt::NoButton, Qt::LeftButton);
    if (!dragged->property("inDragOperation").toBool()) {
        state.SkipWithError("no drag began");
        return;
    }
    QSignalSpy frames(w.window, &QQuickWindow::frameSwapped);
    int next = 0;
    for (auto _ : state) {
        QQuickItem *target = targets[next];
        next = 1 - next;
        frames.clear();
        QElapsedTimer clock;
        clock.start();
        w.send(QEvent::MouseMove, centreInScene(target), Qt::NoButton, Qt::LeftButton);
        if (!target->property("showDragOverMarker").toBool() || !frames.wait(1000)) {
            state.SkipWithError("the highlight did not move");
            break;
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    w.scene()->keysEscapePressed();
    w.send(QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton);
    state.counters["nodes"] = nodes.size();
}

BENCHMARK(BM_DiagramBuiltAndDrawn)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);
}

int main(int argc, char **argv)
{
    return runRealWindowBenchmarks(argc, argv);
}
