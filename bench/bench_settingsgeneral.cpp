// The General settings panel in the real main window with the real
// controllers on the heavy-user database (bench/heavydb.h, 50,000 tasks)
// plus a project of 2,000 top-level tasks shown as the list. Run under Xvfb
// with the xcb platform, so that frames are really drawn:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_settingsgeneral
//
// A click on another segment of the badge row (Today, Overdue and Inbox by
// turns), from the press until the frame with the row's moved highlight is
// drawn, the badge's count taken over the 50,000 tasks on the way: under
// 100 ms. countMs is the click's own handling, until the taskbar has its
// count.
//
// The General panel chosen in the backstage's settings over the 2,000-task
// list until the first frame showing it is drawn: under 100 ms (cpuMs the
// main thread's share), counted from the first frame showing part of it.
// One width step of a shown panel, as at each frame of its slide, its rows
// laid out anew: under 16 ms of the main thread's CPU time. A new panel made in the window as the settings
// menu makes it, until drawn, is a figure to quote (the menu makes it when
// the backstage is made).

#include "app/preferenceshandler.h"
#include "bench/benchdatabase.h"
#include "bench/heavydb.h"
#include "bench/realmainwindow.h"
#include "bench/settingsbackstage.h"
#include "platform/recordingtaskbarsurface.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
const int kProjectTasks = 2000;
const QString kProject = QStringLiteral("BENCH GENERAL PROJECT");

bool fill(QSqlDatabase db)
{
    if (!HeavyUserDatabase::generate(db, HeavyUserDatabase::kHeavyUserSeed) || !db.transaction())
        return false;
    bool ok = BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                  {kProject, QStringLiteral("General project")});
    for (int i = 0; ok && i < kProjectTasks; ++i)
        ok = BenchDatabase::addTask(db, QStringLiteral("BENCH GENERAL TASK %1").arg(i, 4, 10, QLatin1Char('0')),
                                    kProject, QString());
    return db.commit() && ok;
}

struct Window : RealMainWindow
{
    RecordingTaskbarSurface *surface = new RecordingTaskbarSurface();
    SettingsBackstage backstage{*this};
    QQuickItem *settings = nullptr;
    QQuickItem *panel = nullptr;

    Window()
    {
        TaskbarSurface::setInstance(surface);
        window->requestActivate();
        waitFor([this] { return window->isActive(); }, 2000);
        showProject(kProject, kProjectTasks);
    }

    // The backstage open at its settings, with no section chosen.
    bool openSettings()
    {
        if (!backstage.open())
            return false;
        settings = backstage.settings;
        panel = settings->property("panelGeneral").value<QQuickItem *>();
        return panel != nullptr;
    }

    bool leavePanel() { return backstage.leave(panel); }

    bool showPanel() { return backstage.show("GENERAL", panel); }

    // A new General panel over the list, 480 wide, as the settings menu
    // makes it; null when its document does not load.
    std::unique_ptr<QQuickItem> makePanel()
    {
        static QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/Settings/SettingsPanelGeneral.qml")));
        return makeOver(component, 480);
    }

    // The badge row's picker in the shown panel.
    QQuickItem *badgePicker() const
    {
        for (QQuickItem *row : panel->findChildren<QQuickItem *>(QStringLiteral("settingsMenuOption"))) {
            if (QLatin1String(row->metaObject()->className()).startsWith(QLatin1String("SettingsOptionAppIconBadge_")))
                return row->property("control").value<QQuickItem *>();
        }
        return nullptr;
    }
};

// Made at the first use and kept to the end of the process: the window
// outlives the application object.
Window &window()
{
    static Window *shared = nullptr;
    if (!shared) {
        BenchDatabase::master(QStringLiteral("settingsgeneral.tdb"), fill);
        shared = new Window();
    }
    return *shared;
}

void BM_BadgeClickUntilDrawn(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *picker = w.openSettings() && w.showPanel() ? w.badgePicker() : nullptr;
    if (!picker) {
        state.SkipWithError("the General panel did not show");
        return;
    }
    QVector<double> counted;
    QVector<double> drawn;
    int lastCount = -1;
    for (auto _ : state) {
        const int next = picker->property("segmentSelected").toInt() % 3 + 1;
        QQuickItem *target = shownItem(picker, QStringLiteral("segment%1MouseArea").arg(next));
        const QPoint at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        const auto highlighted = [picker, next] { return picker->property("segmentSelected").toInt() == next; };
        const int counts = w.surface->counts.size();
        QElapsedTimer clock;
        clock.start();
        RealMainWindow::FrameWatch watch(w.window, clock, highlighted);
        QTest::mouseClick(w.window, Qt::LeftButton, Qt::NoModifier, at);
        const qint64 countAt = clock.elapsed();
        const qint64 drawnAt = watch.drawnAt();
        if (!highlighted() || w.surface->counts.size() != counts + 1 || drawnAt < 0) {
            state.SkipWithError("the badge was not counted, stored and drawn");
            break;
        }
        state.SetIterationTime(double(drawnAt) / 1000);
        counted << double(countAt);
        drawn << double(drawnAt);
        lastCount = w.surface->counts.last();
        state.PauseTiming();
        w.nextFrame();
        state.ResumeTiming();
    }
    state.counters["countMs"] = medianOf(counted);
    state.counters["drawnMs"] = medianOf(drawn);
    state.counters["badge"] = lastCount;
    w.leavePanel();
}

void BM_ShowGeneralPanelUntilDrawn(benchmark::State &state)
{
    Window &w = window();
    if (!w.openSettings() || !w.leavePanel()) {
        state.SkipWithError("the settings did not show");
        return;
    }
    w.backstage.timeShowing(state, "GENERAL", w.panel, "the General panel was not drawn");
}

// One step of a slide's width on a shown panel, its rows laid out anew,
// until the frame is drawn: under 16 ms of the main thread's CPU time
// (reported); drawnMs the frame's own time. The steps run from 480 down
// to 200 and again, across the rows' wide/narrow limit.
void BM_GeneralPanelWidthStep(benchmark::State &state)
{
    Window &w = window();
    std::unique_ptr<QQuickItem> panel = w.makePanel();
    if (!panel) {
        state.SkipWithError("the panel's document did not load");
        return;
    }
    w.nextFrame();
    QVector<double> cpu;
    QVector<double> drawn;
    qreal width = 480;
    for (auto _ : state) {
        width = width <= 200 ? 480 : width - 24;
        QQuickItem *made = panel.get();
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            w.window, [made, width] { made->setWidth(width); }, [made, width] { return made->width() == width; });
        if (!RealMainWindow::timeStep(state, cost, "the narrower panel was not drawn", cpu, drawn))
            break;
        state.PauseTiming();
        w.nextFrame();
        state.ResumeTiming();
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
}

// A new panel in the window over the list, as the settings menu makes it,
// until the first frame showing it is drawn; released untimed.
void BM_MakeGeneralPanelUntilDrawn(benchmark::State &state)
{
    Window &w = window();
    w.timeMaking(state, [&w] { return w.makePanel(); });
}

BENCHMARK(BM_BadgeClickUntilDrawn)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowGeneralPanelUntilDrawn)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneralPanelWidthStep)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeGeneralPanelUntilDrawn)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    // Frames are drawn on the X server (Xvfb) unless the caller names a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return runRealWindowBenchmarks(argc, argv);
}
