// The stand-alone pop-overs in the host window the tests show them in
// (tests/support/popoverhost.h). Run under Xvfb with the xcb platform, so
// that frames are really drawn:
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb build/bench/bench_popovers
//
// The scope picker over the project names of the heavy-user database
// (bench/heavydb.h: 1,500), made and shown until its first frame is drawn:
// under 100 ms, the rows made the same at 15,000 names (made). A scroll
// step of its list and a flick frame of the progress picker's list, each
// the main thread's CPU time until drawn: under 16 ms (drawnMs the frame's
// time beside it). A month step of the calendar picker likewise.

#include "bench/heavylists.h"
#include "bench/realmainwindow.h"
#include "tests/support/popoverhost.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// count names: the database's project names, then the same again with a
// number, as a library that many times as big would hold.
QStringList projectNames(int count)
{
    QSqlQuery query(HeavyLists::heavyUserDatabase(QStringLiteral("popovers.tdb")));
    QStringList stored;
    if (query.exec(QStringLiteral("select name from aiprojects order by name"))) {
        while (query.next())
            stored << query.value(0).toString();
    }
    QStringList names;
    for (int i = 0; !stored.isEmpty() && names.size() < count; ++i)
        names << (i < stored.size() ? stored.at(i) : stored.at(i % stored.size()) + QLatin1Char(' ')
                                                          + QString::number(i / stored.size()));
    return names;
}

std::unique_ptr<PopOverHost> shownHost(const QString &document, const PopOverHost::Options &options,
                                       const QSize &size)
{
    auto host = std::make_unique<PopOverHost>(document, options);
    host->resize(size);
    QSignalSpy frames(host.get(), &QQuickWindow::frameSwapped);
    host->show();
    if (!frames.wait(2000))
        return nullptr;
    return host;
}

PopOverHost::Options scopeOptions(const QStringList &names)
{
    PopOverHost::Options options;
    options.showHandle = true;
    options.direction = 3;
    options.context.insert(QStringLiteral("qtScopeModel"), names);
    return options;
}

int rowsMade(QQuickItem *list)
{
    QQuickItem *content = list->property("contentItem").value<QQuickItem *>();
    int made = 0;
    for (QQuickItem *child : content->childItems())
        made += child->objectName() == QLatin1String("scopeFieldSelectionButton") ? 1 : 0;
    return made;
}

const QSize kScopeSize(260, 420);

void BM_ScopePickerShown(benchmark::State &state)
{
    const QStringList names = projectNames(int(state.range(0)));
    if (names.size() != state.range(0)) {
        state.SkipWithError("the heavy-user database has no projects");
        return;
    }
    // The document compiled once, as at a program's first pop-over.
    shownHost(QStringLiteral("AIScopePicker.qml"), scopeOptions(names), kScopeSize);
    int made = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<PopOverHost> host = shownHost(QStringLiteral("AIScopePicker.qml"), scopeOptions(names),
                                                      kScopeSize);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        if (!host) {
            state.SkipWithError("the picker was not drawn");
            break;
        }
        made = rowsMade(host->part(QStringLiteral("themeGridScrollView")));
    }
    state.counters["names"] = names.size();
    state.counters["made"] = made;
}

void BM_ScopePickerScrollStep(benchmark::State &state)
{
    std::unique_ptr<PopOverHost> host = shownHost(QStringLiteral("AIScopePicker.qml"),
                                                  scopeOptions(projectNames(1500)), kScopeSize);
    if (!host) {
        state.SkipWithError("the picker was not drawn");
        return;
    }
    QQuickItem *list = host->part(QStringLiteral("themeGridScrollView"));
    RealMainWindow::timeScrollStepsIn(host.get(), state, list, 3 * 24);
    state.counters["made"] = rowsMade(list);
}

// A frame of a flick: the list moved by a quarter row.
void BM_ProgressFlickFrame(benchmark::State &state)
{
    std::unique_ptr<PopOverHost> host = shownHost(QStringLiteral("AIProgressPicker.qml"), PopOverHost::Options(),
                                                  QSize(320, 420));
    if (!host) {
        state.SkipWithError("the picker was not drawn");
        return;
    }
    RealMainWindow::timeScrollStepsIn(host.get(), state, host->part(QStringLiteral("progressList")), 13);
}

// The next month's cells filled and drawn, a year of steps round.
void BM_CalendarMonthStep(benchmark::State &state)
{
    std::unique_ptr<PopOverHost> host = shownHost(QStringLiteral("AICalendarPicker.qml"), PopOverHost::Options(),
                                                  QSize(420, 260));
    if (!host) {
        state.SkipWithError("the picker was not drawn");
        return;
    }
    QQuickItem *root = host->rootObject();
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        const QString before = root->property("currentMonth").toString();
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            host.get(), [root] { QMetaObject::invokeMethod(root, "nextMonth"); },
            [root, before] { return root->property("currentMonth").toString() != before; });
        if (!RealMainWindow::timeStep(state, cost, "the next month was not drawn", cpu, drawn))
            break;
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
}

BENCHMARK(BM_ScopePickerShown)->Arg(1500)->Arg(15000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ScopePickerScrollStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_ProgressFlickFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_CalendarMonthStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(24);

}

int main(int argc, char **argv)
{
    return runRealWindowBenchmarks(argc, argv, [] { HeavyLists::heavyUserDatabase(QStringLiteral("popovers.tdb")); });
}
