// The Storage settings panel in the real main window with the real
// controllers on the heavy-user database (bench/heavydb.h, 50,000 tasks,
// a file of its own since a backup reads it whole). Run under Xvfb with
// the xcb platform, so that frames are really drawn:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_settingsstorage
//
// The Storage panel chosen in the backstage's settings until the first
// frame showing it is drawn: under 100 ms (cpuMs the main thread's share).
// "Backup Now" from its click until the frame with the new last-backup
// line is drawn: under 1 s; the copy blocks the window by design.

#include "app/preferenceshandler.h"
#include "bench/benchdatabase.h"
#include "bench/heavylists.h"
#include "bench/settingsbackstage.h"

#include <QDir>
#include <QQuickItem>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Window : RealMainWindow
{
    SettingsBackstage backstage{*this};
    QQuickItem *panel = nullptr;

    // The backstage open at its settings, with no section chosen.
    bool openSettings()
    {
        if (!backstage.open())
            return false;
        panel = backstage.panel("settingsPanelStorage_");
        return panel != nullptr;
    }

    bool showPanel() { return backstage.show("STORAGE", panel); }

    QQuickItem *named(const char *name) const { return panel->findChild<QQuickItem *>(QLatin1String(name)); }
};

Window &window()
{
    static Window *shared = nullptr;
    if (!shared) {
        const QSqlDatabase db = HeavyLists::heavyUserDatabase(QStringLiteral("settingsstorage.tdb"));
        // The file "Backup Now" copies.
        PreferencesHandler::storeSettings({{QStringLiteral("prefDBDatabaseSelection"), 0},
                                           {QStringLiteral("prefDBDatabaseName"), db.databaseName()}});
        shared = new Window();
    }
    return *shared;
}

// It has slid in and out once before, as a panel that was shown before.
void BM_ShowStoragePanelUntilDrawn(benchmark::State &state)
{
    Window &w = window();
    if (!w.openSettings() || !w.showPanel() || !w.backstage.leave(w.panel)) {
        state.SkipWithError("the settings did not show");
        return;
    }
    w.backstage.timeShowing(state, "STORAGE", w.panel, "the Storage panel was not drawn");
}

// Each copy goes into a folder of its own, so none is refused for a
// copy of the same second.
void BM_BackupNowUntilTheLineIsDrawn(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *button = w.openSettings() && w.showPanel() ? w.named("backupNowButton") : nullptr;
    if (!button) {
        state.SkipWithError("the Storage panel did not show");
        return;
    }
    QQuickItem *line = nullptr;
    for (QQuickItem *row : w.panel->findChildren<QQuickItem *>(QStringLiteral("settingsMenuOption"))) {
        if (QLatin1String(row->metaObject()->className()).startsWith(QLatin1String("SettingsOptionStorageLastBackup_")))
            line = row->findChild<QQuickItem *>(QStringLiteral("settingsLabelTitle"));
    }
    QTemporaryDir folders;
    QVector<double> cpu;
    QVector<double> drawn;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = folders.filePath(QString::number(round++));
        QDir().mkpath(folder);
        PreferencesHandler::storeSetting(QStringLiteral("prefBackupPath"), folder);
        PreferencesHandler::removeSetting(QStringLiteral("lastBackup"));
        QMetaObject::invokeMethod(line->parentItem()->parentItem(), "reload");
        w.nextFrame();
        state.ResumeTiming();
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            w.window, [button] { QMetaObject::invokeMethod(button, "triggered", Q_ARG(int, 0)); },
            [line] { return !line->property("text").toString().endsWith(QLatin1String("Never")); });
        if (!RealMainWindow::timeStep(state, cost, "the new backup line was not drawn", cpu, drawn))
            break;
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
}

BENCHMARK(BM_ShowStoragePanelUntilDrawn)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackupNowUntilTheLineIsDrawn)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    // Frames are drawn on the X server (Xvfb) unless the caller names a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return runRealWindowBenchmarks(argc, argv);
}
