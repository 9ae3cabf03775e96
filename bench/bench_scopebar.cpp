// The scope bar in the real main window with the real controllers on the
// heavy-user database (bench/heavydb.h: 1,500 projects, 300 contexts). Run
// under Xvfb with the xcb platform, so that frames are really drawn:
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb build/bench/bench_scopebar
//
// The Everything list's entries reloaded, the controller's name list
// included, and laid out until the next frame is drawn: under 100 ms
// (Arg 0 the projects, Arg 1 the contexts). A real click on the first
// project entry until the narrowed list is drawn: under 500 ms;
// afterDelayMs leaves out the 50 ms the controller waits before it
// rebuilds. Between clicks "All" restores the whole list, untimed. namesMs
// is the controller's name list alone, reloadMs the reload until the
// entries are made (the frame not included), made the entries made.

#include "app/preferenceshandler.h"
#include "bench/heavylists.h"
#include "bench/realmainwindow.h"
#include "data/tasks/speciallists.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

struct Window : RealMainWindow
{
    QQuickItem *field = item("scopeFieldFrame");
    QQuickItem *row = item("scopeFieldSelectionRow");

    QList<QQuickItem *> entries() const
    {
        QList<QQuickItem *> items;
        for (QQuickItem *child : row->childItems()) {
            if (child->property("text").isValid())
                items << child;
        }
        return items;
    }

    bool showEverything()
    {
        if (scene()->currentProjectUID() != SpecialLists::InternalReviewEverything)
            controller.goToUID(SpecialLists::InternalReviewEverything);
        return waitFor([this] {
            return scene()->model() && scene()->currentProjectUID() == SpecialLists::InternalReviewEverything
                   && scene()->rowsMadeSoFar() > 0;
        }) && nextFrame();
    }

    void clickOn(QQuickItem *item)
    {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    // The click, until a new list is built, shows rows and is drawn.
    bool rebuiltAfter(QQuickItem *clicked)
    {
        const ActionModel *before = scene()->model();
        clickOn(clicked);
        return waitFor([this, before] { return scene()->model() != before && scene()->rowsMadeSoFar() > 0; })
               && nextFrame();
    }

    bool chooseKind(int kind)
    {
        clickOn(item(kind == 0 ? "scopeSelectorButtonProjects" : "scopeSelectorButtonContexts"));
        return nextFrame() && entries().size() > 1;
    }
};

Window &window()
{
    static Window *shared = new Window();
    return *shared;
}

void BM_ReloadEntries(benchmark::State &state)
{
    Window &w = window();
    if (!w.showEverything() || !w.field->isVisible() || !w.chooseKind(int(state.range(0)))) {
        state.SkipWithError("the Everything list or its scope entries did not show");
        return;
    }
    double reloadMs = 0;
    for (auto _ : state) {
        QElapsedTimer reload;
        reload.start();
        QMetaObject::invokeMethod(w.field, "reloadSelectionOptions");
        reloadMs += reload.nsecsElapsed() / 1e6;
        if (!w.nextFrame()) {
            state.SkipWithError("no frame after the reload");
            break;
        }
    }
    // The controller's name list alone, for comparison.
    QElapsedTimer names;
    names.start();
    const int listed = state.range(0) == 0 ? w.scene()->currentViewProjectNameList().size()
                                           : w.scene()->currentViewContextNameList().size();
    state.counters["namesMs"] = names.nsecsElapsed() / 1e6;
    state.counters["reloadMs"] = reloadMs / std::max<qint64>(1, state.iterations());
    state.counters["made"] = QQmlProperty::read(w.item("scopeFieldSelectionRepeater"), QStringLiteral("count")).toInt();
    state.counters["entries"] = listed;
    state.counters["rows"] = w.listRows();
}

void BM_EntryClick(benchmark::State &state)
{
    Window &w = window();
    if (!w.showEverything() || !w.chooseKind(0)) {
        state.SkipWithError("the Everything list or its scope entries did not show");
        return;
    }
    const int wholeRows = w.listRows();
    double totalMs = 0;
    int clicks = 0;
    int narrowedRows = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!w.rebuiltAfter(w.entries().value(1))) {
            state.SkipWithError("the list was not narrowed");
            break;
        }
        totalMs += clock.nsecsElapsed() / 1e6;
        ++clicks;
        narrowedRows = w.listRows();
        state.PauseTiming();
        const bool restored = w.rebuiltAfter(w.entries().value(0));
        state.ResumeTiming();
        if (!restored) {
            state.SkipWithError("All did not restore the list");
            break;
        }
    }
    state.counters["wholeRows"] = wholeRows;
    state.counters["narrowedRows"] = narrowedRows;
    state.counters["afterDelayMs"] = clicks ? totalMs / clicks - 50 : 0;
}

BENCHMARK(BM_ReloadEntries)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_EntryClick)->Unit(benchmark::kMillisecond)->Iterations(3);
}

int main(int argc, char **argv)
{
    return runRealWindowBenchmarks(argc, argv, [] {
        HeavyLists::heavyUserDatabase(QStringLiteral("scopebar.tdb"));
        window();
    });
}
