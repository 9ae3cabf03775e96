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
//
// Calendar access Disabled, then Enabled, as the access row writes and
// announces them, with Next Steps open over 28 days of 40 fixture events
// (the period set to four weeks), until the frame with the calendar
// preview back is drawn: under 200 ms of the main thread, both changes
// together (cpuMs). Each change also rebuilds My Day's calendar model.

#include "app/preferenceshandler.h"
#include "app/startupglobals.h"
#include "bench/heavylists.h"
#include "bench/settingsbackstage.h"
#include "platform/fixturecalendargateway.h"

#include <QQuickItem>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

const int kCalendars = 1000;
const int kEventDays = 28;
const int kEventsADay = 40;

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
        const QDate today = QDate::currentDate();
        for (int day = 0; day < kEventDays; ++day) {
            for (int i = 0; i < kEventsADay; ++i) {
                CalendarEvent event;
                event.subject = QStringLiteral("Event %1 of day %2").arg(i).arg(day);
                event.entryId = QStringLiteral("BENCH-EVENT-%1-%2").arg(day).arg(i);
                event.start = QDateTime(today.addDays(day), QTime(6, 0)).addSecs(i * 900);
                event.end = event.start.addSecs(900);
                calendars->addEvent(event);
            }
        }
        CalendarGateway::setInstance(calendars);
        PreferencesHandler::storeSettings({{QStringLiteral("calsidebarFilterEnabledSelection"), 1},
                                           {QStringLiteral("calsidebarPeriodeSelection"), 4},
                                           {QStringLiteral("calsidebarScopeSelection"), 1}});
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
int previewEvents(AIActionMapWidget *scene)
{
    QQuickItem *preview = scene->calendarPreviewItem();
    QQuickItem *list = preview ? preview->findChild<QQuickItem *>(QStringLiteral("calendarPreviewList")) : nullptr;
    return list && preview->isVisible() ? list->property("count").toInt() : 0;
}

void chooseAccess(int value)
{
    PreferencesHandler *prefs = globalPreferencesHandler();
    prefs->setIntForSettings(QStringLiteral("calsidebarScopeSelection"), value);
    prefs->defaultCalSidebarSettingsChanged();
}

void BM_CalendarAccessOffAndOnUntilDrawn(benchmark::State &state)
{
    Window &w = window();
    AIActionMapWidget *scene = w.scene();
    w.controller.goToReviewNextStepsForDate(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                                            + QStringLiteral(" 00:00:00"));
    if (!QTest::qWaitFor([scene] { return previewEvents(scene) > 0; }, 20000) || !w.nextFrame()) {
        state.SkipWithError("Next Steps showed no calendar preview");
        return;
    }
    const int shown = previewEvents(scene);
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            w.window, [] { chooseAccess(0); chooseAccess(1); },
            [scene, shown] { return previewEvents(scene) == shown; });
        if (!RealMainWindow::timeStep(state, cost, "the calendar preview was not drawn again", cpu, drawn))
            break;
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
    state.counters["previewEvents"] = shown;
}

BENCHMARK(BM_ShowPrintPanelUntilDrawn)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowAboutPanelUntilDrawn)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalendarAccessOffAndOnUntilDrawn)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    // Frames are drawn on the X server (Xvfb) unless the caller names a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return runRealWindowBenchmarks(argc, argv);
}
