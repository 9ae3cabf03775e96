#pragma once

// The backstage's settings of a real main window as the settings panels'
// benchmarks drive them: opened with no section chosen, a section chosen by
// its name, a panel shown whole or left, and a panel chosen until the first
// frame showing it is drawn.

#include "bench/realmainwindow.h"

#include <QQuickItem>
#include <QTest>

#include <benchmark/benchmark.h>

struct SettingsBackstage
{
    explicit SettingsBackstage(RealMainWindow &shownIn) : w(shownIn) {}

    RealMainWindow &w;
    QQuickItem *settings = nullptr;

    // Open at its settings, with no section chosen; true when already so.
    bool open()
    {
        if (settings && settings->isVisible())
            return true;
        QQuickItem *loader = w.item("mapExtRibbonBackstageLoader_");
        w.scene()->showPreferences(QString());
        if (!waitFor([loader] { return loader->isVisible() && loader->property("item").value<QQuickItem *>(); },
                     20000))
            return false;
        auto *backstage = loader->property("item").value<QQuickItem *>();
        settings = backstage->property("sectionSettings").value<QQuickItem *>();
        return settings && waitFor([this] { return settings->isVisible() && settings->x() == 0; }) && w.nextFrame();
    }

    void choose(const char *section)
    {
        QMetaObject::invokeMethod(settings, "preselectSection", Q_ARG(QVariant, section));
    }

    QQuickItem *panel(const char *objectName) const
    {
        return settings ? settings->findChild<QQuickItem *>(QLatin1String(objectName)) : nullptr;
    }

    bool show(const char *section, QQuickItem *shown)
    {
        choose(section);
        return waitFor([shown] { return shown->isVisible() && shown->x() == 0; }) && w.nextFrame();
    }

    // The panel left, its slide-out of 140 ms run, and the list of
    // sections drawn.
    bool leave(QQuickItem *shown)
    {
        choose("");
        QTest::qWait(250);
        return !shown->isVisible() && shown->state() == QLatin1String("collapsed") && w.nextFrame();
    }

    // The section chosen until the first frame showing part of its panel is
    // drawn; cpuMs the main thread's share. The panel slides in and out
    // again untimed.
    void timeShowing(benchmark::State &state, const char *section, QQuickItem *shown, const char *notDrawn)
    {
        QVector<double> cpu;
        QVector<double> drawn;
        QQuickItem *area = settings;
        for (auto _ : state) {
            const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
                w.window, [this, section] { choose(section); },
                [shown, area] { return shown->isVisible() && shown->x() < area->width(); });
            if (!RealMainWindow::timeStep(state, cost, notDrawn, cpu, drawn))
                break;
            state.PauseTiming();
            if (!show(section, shown) || !leave(shown)) {
                state.SkipWithError("the panel did not slide");
                break;
            }
            state.ResumeTiming();
        }
        state.counters["cpuMs"] = medianOf(cpu);
        state.counters["drawnMs"] = medianOf(drawn);
    }
};
