// The Integration settings panel, the print panel and the about panel in
// the real main window with the real controllers on the heavy-user
// database. Run under Xvfb with the xcb platform, so that frames are
// really drawn:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_settingsintegration
//
// Each panel chosen until the first frame showing it is drawn: under
// 100 ms (cpuMs the main thread's share). The Integration panel shows its
// calendar list (the platform named "winrt", manual selection) over 1,000
// fixture calendars; "entries" counts the list's rows that are made,
// which stay near what the view holds.

#include "app/preferenceshandler.h"
#include "bench/heavylists.h"
#include "bench/settingsbackstage.h"
#include "platform/calendargateway.h"

#include <QQuickItem>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

const int kCalendars = 1000;

struct Window : RealMainWindow
{
    SettingsBackstage backstage{*this};

    // The backstage shown, once its loader has made it; null otherwise.
    QQuickItem *showBackstage()
    {
        QQuickItem *loader = item("mapExtRibbonBackstageLoader_");
        scene()->showBackstage();
        if (!QTest::qWaitFor([loader] { return loader->isVisible() && loader->property("item").value<QQuickItem *>(); },
                             20000))
            return nullptr;
        return loader->property("item").value<QQuickItem *>();
    }
};

Window &window()
{
    static Window *shared = nullptr;
    if (!shared) {
        // A platform that offers a choice of calendars, with the backstage at the
        // right edge as on Windows.
        qputenv("TOLLIBAR_PLATFORM_OS", "winrt");
        auto *calendars = new FixtureCalendarGateway;
        for (int i = 0; i < kCalendars; ++i)
            calendars->addCalendar({QString(), QStringLiteral("Calendar %1").arg(i), QStringLiteral("cal-%1").arg(i),
                                    QColor(QStringLiteral("#336699"))});
        CalendarGateway::setInstance(calendars);
        PreferencesHandler::storeSettings({{QStringLiteral("calsidebarFilterEnabledSelection"), 1}});
        HeavyLists::heavyUserDatabase(QStringLiteral("settingsintegration.tdb"));
        shared = new Window();
    }
    return *shared;
}

int madeEntries(QQuickItem *panel)
{
    auto *list = panel->findChild<QQuickItem *>(QStringLiteral("calFilterListView"));
    auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    int made = 0;
    for (QQuickItem *entry : content ? content->childItems() : QList<QQuickItem *>()) {
        if (entry->objectName() == QLatin1String("calFilterEntry"))
            ++made;
    }
    return made;
}

// It has slid in and out once before, as a panel that was shown before.
void BM_ShowIntegrationPanelUntilDrawn(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *panel = w.backstage.open() ? w.backstage.panel("_settingsPanelIntegration") : nullptr;
    if (!panel) {
        state.SkipWithError("the settings did not show");
        return;
    }
    if (!w.backstage.show("INTEGRATION", panel) || !w.backstage.leave(panel)) {
        state.SkipWithError("the Integration panel did not slide");
        return;
    }
    w.backstage.timeShowing(state, "INTEGRATION", panel, "the Integration panel was not drawn");
    w.backstage.show("INTEGRATION", panel);
    state.counters["entries"] = madeEntries(panel);
}

// A backstage section's menu at its first entry, chosen until the first
// frame showing its panel is drawn; the panel slides out again untimed.
void timeMenuPanel(benchmark::State &state, const char *section, const char *menuName, const char *panelName)
{
    Window &w = window();
    QQuickItem *backstage = w.showBackstage();
    if (!backstage) {
        state.SkipWithError("the backstage did not show");
        return;
    }
    QMetaObject::invokeMethod(backstage, "preselectSection", Q_ARG(QVariant, section));
    auto *menu = backstage->property(menuName).value<QQuickItem *>();
    QQuickItem *panel = menu ? menu->findChild<QQuickItem *>(QLatin1String(panelName)) : nullptr;
    if (!panel || !QTest::qWaitFor([menu] { return menu->isVisible() && menu->x() == 0; }, 20000) || !w.nextFrame()) {
        state.SkipWithError("the menu did not show");
        return;
    }
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            w.window, [menu] { menu->setProperty("selectedButton", 1); },
            [panel, menu] { return panel->isVisible() && panel->x() < menu->width(); });
        if (!RealMainWindow::timeStep(state, cost, "the panel was not drawn", cpu, drawn))
            break;
        state.PauseTiming();
        QTest::qWait(250);
        menu->setProperty("selectedButton", 0);
        QTest::qWait(250);
        w.nextFrame();
        state.ResumeTiming();
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
    QMetaObject::invokeMethod(backstage, "preselectSection", Q_ARG(QVariant, ""));
}

void BM_ShowPrintPanelUntilDrawn(benchmark::State &state)
{
    timeMenuPanel(state, "PRINT", "sectionPrint", "settingsMenuGeneral");
}

void BM_ShowAboutPanelUntilDrawn(benchmark::State &state)
{
    timeMenuPanel(state, "INFO", "sectionInfo", "infoPanelAbout");
}

// The settings first: the backstage opens at them from closed.
BENCHMARK(BM_ShowIntegrationPanelUntilDrawn)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowPrintPanelUntilDrawn)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowAboutPanelUntilDrawn)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    // Frames are drawn on the X server (Xvfb) unless the caller names a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return runRealWindowBenchmarks(argc, argv);
}
