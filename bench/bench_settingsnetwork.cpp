// The Network and Security settings panels in the real main window with the
// real controllers on the heavy-user database (bench/heavydb.h, 50,000
// tasks) plus a project of 2,000 top-level tasks shown as the list. Run
// under Xvfb with the xcb platform, so that frames are really drawn:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_settingsnetwork
//
// Return in the manual proxy's address field, from the key until the
// proxy is applied and the frame showing the stored address is drawn:
// under 100 ms. "Set new Password" with a current password, from the
// click until the frame with "Password updated." is drawn: under 300 ms
// (two derivations of 100,000 rounds, slow by design). Each panel chosen
// in the backstage's settings until the first frame showing it is drawn:
// under 100 ms (cpuMs the main thread's share).

#include "app/preferenceshandler.h"
#include "bench/heavylists.h"
#include "bench/realmainwindow.h"
#include "bench/settingsbackstage.h"

#include <QNetworkProxy>
#include <QQuickItem>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {
const int kProjectTasks = 2000;
const QString kProject = QStringLiteral("BENCH NETWORK PROJECT");

bool fill(QSqlDatabase db)
{
    return HeavyLists::fillWithFlatProject(db, kProject, kProjectTasks);
}

struct Window : RealMainWindow
{
    SettingsBackstage backstage{*this};

    Window()
    {
        window->requestActivate();
        waitFor([this] { return window->isActive(); }, 2000);
        showProject(kProject, kProjectTasks);
    }

    // The panel of that section shown whole in the backstage's settings;
    // null when it did not show.
    QQuickItem *shownPanel(const char *section, const char *objectName)
    {
        if (!backstage.open())
            return nullptr;
        QQuickItem *panel = backstage.panel(objectName);
        return panel && backstage.show(section, panel) ? panel : nullptr;
    }

    static QQuickItem *row(QQuickItem *panel, const char *document, const QString &label = QString())
    {
        for (QQuickItem *option : panel->findChildren<QQuickItem *>(QStringLiteral("settingsMenuOption"))) {
            if (QLatin1String(option->metaObject()->className()).startsWith(QLatin1String(document) + QLatin1Char('_'))
                && (label.isEmpty() || option->property("label").toString() == label))
                return option;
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
        BenchDatabase::master(QStringLiteral("settingsnetwork.tdb"), fill);
        // The manual proxy's rows show; no request of the run goes anywhere.
        PreferencesHandler::storeSettings({{QStringLiteral("networkUseSystemProxy"), 2},
                                           {QStringLiteral("networkManualProxyConnectionAddress"),
                                            QStringLiteral("proxy-0.lan")},
                                           {QStringLiteral("networkManualProxyConnectionPort"), QStringLiteral("3128")}});
        shared = new Window();
    }
    return *shared;
}

void timeShowingPanel(benchmark::State &state, const char *section, const char *objectName)
{
    Window &w = window();
    QQuickItem *panel = w.shownPanel(section, objectName);
    if (!panel || !w.backstage.leave(panel)) {
        state.SkipWithError("the settings did not show");
        return;
    }
    w.backstage.timeShowing(state, section, panel, "the panel was not drawn");
}

void BM_ShowNetworkPanelUntilDrawn(benchmark::State &state)
{
    timeShowingPanel(state, "NETWORK", "settingsPanelNetwork_");
}

void BM_ShowSecurityPanelUntilDrawn(benchmark::State &state)
{
    timeShowingPanel(state, "SECURITY", "settingsPanelSecurity_");
}

// Each round types another address into the open field untimed; Return
// stores it, applies the whole proxy and reads it back into the row.
void BM_ProxyAddressReturnUntilApplied(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *panel = w.shownPanel("NETWORK", "settingsPanelNetwork_");
    QQuickItem *row = panel ? Window::row(panel, "SettingsOptionNetworkProxyConfigIPAddress") : nullptr;
    QQuickItem *field = row ? row->findChild<QQuickItem *>(QStringLiteral("settingsInlineTextInput")) : nullptr;
    QQuickItem *preview = field ? field->findChild<QQuickItem *>(QStringLiteral("textPreview")) : nullptr;
    if (!preview) {
        state.SkipWithError("the address row did not show");
        return;
    }
    QVector<double> cpu;
    QVector<double> drawn;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString typed = QStringLiteral("proxy-%1.lan").arg(++round);
        QMetaObject::invokeMethod(field, "startEdit");
        field->setProperty("editText", typed);
        field->setProperty("isModified", true);
        w.nextFrame();
        state.ResumeTiming();
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            w.window, [&w] { QTest::keyClick(w.window, Qt::Key_Return); },
            [field, preview, typed] {
                return QNetworkProxy::applicationProxy().hostName() == typed && !field->property("isEditing").toBool()
                       && field->property("text").toString() == typed && preview->property("text").toString() == typed;
            });
        if (!RealMainWindow::timeStep(state, cost, "the address was not applied and drawn", cpu, drawn, true))
            break;
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
    w.backstage.leave(panel);
}

// The same password kept each round: checked, then stored anew.
void BM_SetNewPasswordUntilStatusShown(benchmark::State &state)
{
    Window &w = window();
    PreferencesHandler().setPasswordForLevel(QStringLiteral("bench pass"), 99);
    QQuickItem *panel = w.shownPanel("SECURITY", "settingsPanelSecurity_");
    QQuickItem *save = panel ? Window::row(panel, "SettingsOptionSecuritySavePassword") : nullptr;
    QQuickItem *status = panel ? Window::row(panel, "SettingsOptionSecurityStatus") : nullptr;
    QQuickItem *button = save ? save->findChild<QQuickItem *>(QStringLiteral("settingsButton1")) : nullptr;
    if (!button || !status) {
        state.SkipWithError("the Security panel did not show");
        return;
    }
    QQuickItem *line = status->findChild<QQuickItem *>(QStringLiteral("settingsLabelTitle"));
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        state.PauseTiming();
        QMetaObject::invokeMethod(panel, "openPasswordInputs");
        for (const char *caption : {"Current Password", "New Password", "Confirm Password"})
            Window::row(panel, "SettingsOptionSecurityEnterPassword", QLatin1String(caption))
                ->setProperty("text", QStringLiteral("bench pass"));
        waitFor([save] { return save->isVisible(); });
        w.nextFrame();
        state.ResumeTiming();
        const QPoint at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            w.window, [&w, at] { QTest::mouseClick(w.window, Qt::LeftButton, Qt::NoModifier, at); },
            [line] { return line->property("text").toString() == QLatin1String("Password updated."); });
        if (!RealMainWindow::timeStep(state, cost, "the status was not drawn", cpu, drawn, true))
            break;
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
    w.backstage.leave(panel);
}

BENCHMARK(BM_ShowNetworkPanelUntilDrawn)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowSecurityPanelUntilDrawn)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProxyAddressReturnUntilApplied)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetNewPasswordUntilStatusShown)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    // Frames are drawn on the X server (Xvfb) unless the caller names a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return runRealWindowBenchmarks(argc, argv);
}
