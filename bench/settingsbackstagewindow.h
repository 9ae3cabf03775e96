#pragma once

// The real main window with the File backstage open at its settings, for
// the benchmarks of one settings panel: the panel named by its object
// name and chosen by its section's name.

#include "bench/realmainwindow.h"

#include <QQuickItem>
#include <QTest>

#include <benchmark/benchmark.h>

struct SettingsBackstageWindow : RealMainWindow
{
    QQuickItem *settings = nullptr;
    QQuickItem *panel = nullptr;
    const char *section;
    const char *panelName;

    SettingsBackstageWindow(const char *sectionName, const char *panelObjectName)
        : section(sectionName)
        , panelName(panelObjectName)
    {
    }

    // The backstage open at its settings, with no section chosen.
    bool openSettings()
    {
        QQuickItem *loader = item("mapExtRibbonBackstageLoader_");
        scene()->showPreferences(QString());
        if (!waitFor([loader] { return loader->isVisible() && loader->property("item").value<QQuickItem *>(); },
                     20000))
            return false;
        auto *backstage = loader->property("item").value<QQuickItem *>();
        settings = backstage->property("sectionSettings").value<QQuickItem *>();
        panel = settings ? settings->findChild<QQuickItem *>(QLatin1String(panelName)) : nullptr;
        return panel && waitFor([this] { return settings->isVisible() && settings->x() == 0; }) && nextFrame();
    }

    void choose(const char *name) { QMetaObject::invokeMethod(settings, "preselectSection", Q_ARG(QVariant, name)); }

    // The panel left, its slide-out of 140 ms run, and the list of
    // sections drawn.
    bool leavePanel()
    {
        choose("");
        QTest::qWait(250);
        return !panel->isVisible() && panel->state() == QLatin1String("collapsed") && nextFrame();
    }

    bool showPanel()
    {
        choose(section);
        return waitFor([this] { return panel->isVisible() && panel->x() == 0; }) && nextFrame();
    }

    // The panel chosen over the list of sections until the first frame
    // showing part of it is drawn, then slid in and out again untimed. It
    // has slid in and out once before, as a panel that was shown before.
    void timeShowingPanel(benchmark::State &state)
    {
        if (!openSettings() || !showPanel() || !leavePanel()) {
            state.SkipWithError("the settings did not show");
            return;
        }
        QVector<double> cpu;
        QVector<double> drawn;
        for (auto _ : state) {
            QQuickItem *shown = panel;
            QQuickItem *area = settings;
            const StepCost cost = costUntilDrawn(
                window, [this] { choose(section); },
                [shown, area] { return shown->isVisible() && shown->x() < area->width(); });
            if (!timeStep(state, cost, "the panel was not drawn", cpu, drawn))
                break;
            state.PauseTiming();
            if (!showPanel() || !leavePanel()) {
                state.SkipWithError("the panel did not slide");
                break;
            }
            state.ResumeTiming();
        }
        state.counters["cpuMs"] = medianOf(cpu);
        state.counters["drawnMs"] = medianOf(drawn);
    }
};
