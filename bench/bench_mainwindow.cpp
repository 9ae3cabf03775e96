// The main window controller on the heavy-user database (bench/heavydb.h,
// 50,000 tasks), on a bare window document with the Inbox loaded as after
// start-up. updateAppBadge runs after every date or title edit, so each
// mode (1 today, 2 overdue, 3 Inbox) should stay under 100 ms; the library
// reload with its view options (projects and contexts) under 200 ms.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "bench/benchdatabase.h"
#include "bench/heavydb.h"
#include "data/tasks/speciallists.h"
#include "platform/recordingtaskbarsurface.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QApplication>
#include <QQmlApplicationEngine>

#include <benchmark/benchmark.h>

namespace {
const quint32 kSeed = 20240501;

bool fillHeavy(QSqlDatabase db)
{
    return HeavyUserDatabase::generate(db, kSeed);
}

struct Window
{
    MainWindowQMLIntegrated controller;
    QQmlApplicationEngine engine;

    Window()
    {
        controller.setEngine(&engine);
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &controller,
                         &MainWindowQMLIntegrated::mainQMLObjectCreated);
        QmlTypes::publishContext(&engine);
        engine.load(QUrl::fromLocalFile(QStringLiteral(TOLLIBAR_BARE_WINDOW)));
        controller._finalizeStartup();
        controller.listController()->reloadItemsBySelection(SpecialLists::GlobalInbox, 0, 0, 0, QString(),
                                                            AIActionMapWidget::KD_GroupingStyles(0));
    }
};

Window &window()
{
    static Window *shared = new Window();
    return *shared;
}

void BM_UpdateAppBadge(benchmark::State &state)
{
    auto *surface = new RecordingTaskbarSurface();
    TaskbarSurface::setInstance(surface);
    PreferencesHandler::storeSetting(QStringLiteral("appIconBadge"), int(state.range(0)));
    Window &w = window();
    for (auto _ : state)
        w.controller.updateAppBadge();
    state.counters["badge"] = surface->counts.value(surface->counts.size() - 1);
}
}

void BM_ReloadLibraryWithViewOptions(benchmark::State &state)
{
    Window &w = window();
    for (auto _ : state)
        w.controller.reloadLibraryWithViewOptions(true, true);
}

BENCHMARK(BM_ReloadLibraryWithViewOptions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateAppBadge)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QmlTypes::registerAll();
    PreferencesHandler::storeSetting(QStringLiteral("firstRunDialog5Disabled"), QStringLiteral("1"));
    BenchDatabase::master(QStringLiteral("heavy.tdb"), fillHeavy);
    window();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
