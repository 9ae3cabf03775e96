// The Task View, Library and Review settings panels in the real main window
// with the real controllers on the heavy-user database (bench/heavydb.h:
// 50,000 tasks, 1,500 projects) plus 2,000 tasks due today, up for review
// only next year, so that they are on Next Actions' Today only while due
// dates count. Run under Xvfb with the xcb platform, so that frames are
// really drawn:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_settingsview
//
// A click on the other segment of the Review panel's due-date switch, with
// the Next Actions list shown, from the press until the first frame of the
// rebuilt list is drawn: under 500 ms (the switch reloads the list; its
// rows are made near the view only). A click on another font size of the
// Library panel, with the Projects tab of the deck showing the 1,500
// projects, until the repainted deck is drawn: under 100 ms. The Task View
// panel chosen in the backstage's settings until the first frame showing it
// is drawn: under 100 ms (cpuMs the main thread's share). Each of the three
// panels made anew, as the backstage makes them, until drawn: a figure to
// quote.

#include "app/preferenceshandler.h"
#include "bench/benchdatabase.h"
#include "bench/heavydb.h"
#include "bench/realmainwindow.h"
#include "bench/settingsbackstage.h"
#include "data/values/kdhelper.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {
const int kDueTasks = 2000;
const QString kProject = QStringLiteral("BENCH SETTINGS VIEW PROJECT");
const QString kNextActions = QStringLiteral("INTERNAL REVIEW NEXT STEPS");

bool fill(QSqlDatabase db)
{
    if (!HeavyUserDatabase::generate(db, HeavyUserDatabase::kHeavyUserSeed) || !db.transaction())
        return false;
    const QDate today = QDate::currentDate();
    const QString due = KDHelper::dateTimeToSQLString(QDateTime(today, QTime(17, 0)));
    const QString review = KDHelper::dateTimeToSQLString(QDateTime(today.addYears(1), QTime(9, 0)));
    bool ok = BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                  {kProject, QStringLiteral("Settings view project")});
    for (int i = 0; ok && i < kDueTasks; ++i) {
        const QString uid = QStringLiteral("BENCH SETTINGS VIEW TASK %1").arg(i, 4, 10, QLatin1Char('0'));
        ok = BenchDatabase::addTask(db, uid, kProject, QString())
             && BenchDatabase::exec(db, QStringLiteral("update aiitems set end_dt = ?, review_dt = ? where uid = ?"),
                                    {due, review, uid});
    }
    return db.commit() && ok;
}

struct Window : RealMainWindow
{
    SettingsBackstage backstage{*this};

    Window()
    {
        window->requestActivate();
        waitFor([this] { return window->isActive(); }, 2000);
    }

    static QQuickItem *picker(QQuickItem *panel, const char *document)
    {
        for (QQuickItem *row : panel->findChildren<QQuickItem *>(QStringLiteral("settingsMenuOption"))) {
            if (QLatin1String(row->metaObject()->className()).startsWith(QLatin1String(document) + QLatin1Char('_')))
                return row->property("control").value<QQuickItem *>();
        }
        return nullptr;
    }

    QPoint segmentAt(QQuickItem *picker, int segment) const
    {
        QQuickItem *target = shownItem(picker, QStringLiteral("segment%1MouseArea").arg(segment));
        return target ? target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint() : QPoint();
    }

    int topRows() const { return scene()->model() ? scene()->model()->rowCount() : -1; }
};

// Made at the first use and kept to the end of the process: the window
// outlives the application object.
Window &window()
{
    static Window *shared = nullptr;
    if (!shared) {
        BenchDatabase::master(QStringLiteral("settingsview.tdb"), fill);
        shared = new Window();
    }
    return *shared;
}

// Clicks the segment and times the press until the frame in which shown()
// holds; false, the run stopped, when none is drawn.
bool timeClick(benchmark::State &state, Window &w, QQuickItem *picker, int segment,
               const std::function<bool()> &shown, QVector<double> &drawn)
{
    const QPoint at = w.segmentAt(picker, segment);
    QElapsedTimer clock;
    clock.start();
    RealMainWindow::FrameWatch watch(w.window, clock, shown);
    QTest::mouseClick(w.window, Qt::LeftButton, Qt::NoModifier, at);
    const qint64 drawnAt = watch.drawnAt();
    if (drawnAt < 0 || !shown()) {
        state.SkipWithError("the choice was not drawn");
        return false;
    }
    state.SetIterationTime(double(drawnAt) / 1000);
    drawn << double(drawnAt);
    return true;
}

void BM_DueDateSwitchUntilListDrawn(benchmark::State &state)
{
    Window &w = window();
    w.controller.projectSelectionChanged(QStringLiteral("P"), kNextActions);
    if (!waitFor([&w] { return w.scene()->currentProjectUID() == kNextActions && w.topRows() > 0; }, 60000)
        || !w.backstage.open()) {
        state.SkipWithError("Next Actions or the settings did not show");
        return;
    }
    QQuickItem *panel = w.backstage.panel("settingsPanelReview_");
    QQuickItem *picker = panel && w.backstage.show("REVIEW", panel)
                             ? Window::picker(panel, "SettingsOptionNextActionsIncludeTimelineDueDate") : nullptr;
    if (!picker) {
        state.SkipWithError("the Review panel did not show");
        return;
    }
    // The rows listed either way, learnt untimed.
    int rows[2];
    for (int segment : {0, 1}) {
        QTest::mouseClick(w.window, Qt::LeftButton, Qt::NoModifier, w.segmentAt(picker, segment));
        waitFor([picker, segment] { return picker->property("segmentSelected").toInt() == segment; });
        w.nextFrame();
        rows[segment] = w.topRows();
    }
    if (rows[0] == rows[1]) {
        state.SkipWithError("the due-date switch did not change the list");
        return;
    }
    QVector<double> drawn;
    int segment = 1;
    for (auto _ : state) {
        segment = 1 - segment;
        const int wanted = rows[segment];
        if (!timeClick(state, w, picker, segment, [&w, wanted] { return w.topRows() == wanted; }, drawn))
            break;
        state.PauseTiming();
        w.nextFrame();
        state.ResumeTiming();
    }
    state.counters["drawnMs"] = medianOf(drawn);
    state.counters["rowsEnabled"] = rows[1];
    state.counters["rowsDisabled"] = rows[0];
    w.backstage.leave(panel);
}

void BM_LibraryFontSizeUntilDeckDrawn(benchmark::State &state)
{
    Window &w = window();
    w.scene()->setProjectDockVisible(true);
    QQuickItem *deck = w.item("menu_content_");
    if (!deck || !waitFor([deck] { return deck->isVisible() && deck->width() > 0; })) {
        state.SkipWithError("the deck did not show");
        return;
    }
    QMetaObject::invokeMethod(deck, "changeTabBarSelection", Q_ARG(QVariant, QStringLiteral("PROJECT")));
    if (!w.nextFrame() || !w.backstage.open()) {
        state.SkipWithError("the settings did not show");
        return;
    }
    QQuickItem *panel = w.backstage.panel("settingsPanelLibrary_");
    QQuickItem *picker = panel && w.backstage.show("LIBRARY", panel)
                             ? Window::picker(panel, "SettingsOptionLibraryUIFontSize") : nullptr;
    if (!picker) {
        state.SkipWithError("the Library panel did not show");
        return;
    }
    QVector<double> drawn;
    for (auto _ : state) {
        const int next = (deck->property("uiFontSize").toInt() + 1) % 3;
        if (!timeClick(state, w, picker, next, [deck, next] { return deck->property("uiFontSize").toInt() == next; },
                       drawn))
            break;
        state.PauseTiming();
        w.nextFrame();
        state.ResumeTiming();
    }
    state.counters["drawnMs"] = medianOf(drawn);
    w.backstage.leave(panel);
}

void BM_ShowTaskViewPanelUntilDrawn(benchmark::State &state)
{
    Window &w = window();
    QQuickItem *panel = w.backstage.open() ? w.backstage.panel("settingsPanelTasklist_") : nullptr;
    // Shown once before, as the other panels were.
    if (!panel || !w.backstage.show("TASKLIST", panel) || !w.backstage.leave(panel)) {
        state.SkipWithError("the settings did not show");
        return;
    }
    w.backstage.timeShowing(state, "TASKLIST", panel, "the Task View panel was not drawn");
}

// Each panel made anew in the window over the list, 480 wide, as the
// settings menu makes all of them with the backstage, until the first
// frame showing it is drawn: what the backstage's making costs more with
// these rows in place. Released untimed.
void makePanelUntilDrawn(benchmark::State &state, const char *document)
{
    Window &w = window();
    QQmlComponent component(&w.engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/Settings/") + QLatin1String(document)
                                            + QStringLiteral(".qml")));
    w.timeMaking(state, [&w, &component] { return w.makeOver(component, 480); });
}

void BM_MakeTaskViewPanelUntilDrawn(benchmark::State &state)
{
    makePanelUntilDrawn(state, "SettingsPanelTasklist");
}

void BM_MakeLibraryPanelUntilDrawn(benchmark::State &state)
{
    makePanelUntilDrawn(state, "SettingsPanelLibrary");
}

void BM_MakeReviewPanelUntilDrawn(benchmark::State &state)
{
    makePanelUntilDrawn(state, "SettingsPanelReview");
}

BENCHMARK(BM_DueDateSwitchUntilListDrawn)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibraryFontSizeUntilDeckDrawn)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowTaskViewPanelUntilDrawn)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeTaskViewPanelUntilDrawn)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeLibraryPanelUntilDrawn)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeReviewPanelUntilDrawn)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    // Frames are drawn on the X server (Xvfb) unless the caller names a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return runRealWindowBenchmarks(argc, argv);
}
