// The reload after a pulled batch, in the real main window with the real
// controllers on the heavy user's database (bench/heavylists.h), its big
// project of 3,000 tasks shown (2,500 open): 200 of its task rows arrive
// from the cloud and are applied as the pull applies them (ArrivingRows,
// one record a transaction, untimed), then the reload the engine asks for
// at the end of its run (reloadAfterSync) until the first frame is drawn
// whose list holds the pulled names: under 500 ms. cpuMs is the main
// thread's share.
//
// In the same window, the cloud account pop-over: a click on the library's
// cloud button until the pop-over is drawn, under 100 ms (firstMs: the
// first opening of the process, the frame's time); one key typed into its
// e-mail field until the frame showing it is drawn, under 16 ms of the
// main thread's CPU time (drawnMs the frame's time beside it).

#include "bench/heavylists.h"
#include "bench/realmainwindow.h"
#include "data/db/arrivingrows.h"
#include "data/tasks/actionmodel.h"

#include <QSqlQuery>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

const int kPulled = 200;

int openRowsOfTheBigProject()
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER")));
    query.prepare(QStringLiteral("select count(*) from aiitems where aiprojects_uid=? and completed_dt is null"));
    query.addBindValue(HeavyLists::kBigProject);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

// The big project's top-level open tasks are big-0 to big-1199.
bool applyPulledBatch(ArrivingRows &rows, int round)
{
    for (int i = 0; i < kPulled; ++i) {
        const QVariantMap row{{QStringLiteral("uid"), QStringLiteral("big-%1").arg(i * 6)},
                              {QStringLiteral("name"), QStringLiteral("Pulled %1 in round %2").arg(i).arg(round)},
                              {QStringLiteral("comment"), QStringLiteral("Changed elsewhere")}};
        if (rows.write(QStringLiteral("aiitems"), {row}) != ArrivingRows::Result::Written)
            return false;
    }
    return true;
}

// Whether the shown list's model names the first pulled task as pulled in round.
bool holdsRound(AIActionMapWidget *scene, int round)
{
    ActionModel *model = scene->model();
    if (!model)
        return false;
    const QModelIndex row = model->indexForUID(QStringLiteral("big-0"));
    return row.isValid()
        && row.sibling(row.row(), ActionModel::getColumnIndexForField(QStringLiteral("name"))).data().toString()
               == QStringLiteral("Pulled 0 in round %1").arg(round);
}

void BM_ReloadAfterPulledBatch(benchmark::State &state)
{
    const QSqlDatabase db = HeavyLists::database();
    RealMainWindow window;
    window.showProject(HeavyLists::kBigProject, openRowsOfTheBigProject());
    ArrivingRows rows(db, ArrivingRows::cloudRules());
    QVector<double> cpu;
    QVector<double> drawn;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        if (!applyPulledBatch(rows, round)) {
            state.SkipWithError("the pulled rows were not written");
            break;
        }
        state.ResumeTiming();
        AIActionMapWidget *scene = window.scene();
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            window.window, [&window] { window.controller.reloadAfterSync(); },
            [scene, round] { return holdsRound(scene, round); });
        if (!RealMainWindow::timeStep(state, cost, "the reloaded list was not drawn", cpu, drawn, true))
            break;
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
    state.counters["shownRows"] = window.listedRows();
}
BENCHMARK(BM_ReloadAfterPulledBatch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// The centre of an item, in its window's coordinates.
QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// The account pop-over opened from the library's cloud button and closed
// again between the turns, which are not timed.
void BM_CloudLoginPickerOpening(benchmark::State &state)
{
    HeavyLists::database();
    RealMainWindow window;
    window.showProject(HeavyLists::kBigProject, openRowsOfTheBigProject());
    QQuickItem *button = window.item("cloud_login_button_");
    QQuickItem *picker = nullptr;
    waitFor([&] { return (picker = window.item("cloudLoginPicker")) != nullptr; });
    if (!button || !picker || !window.nextFrame()) {
        state.SkipWithError("the cloud button or the pop-over is not there");
        return;
    }
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            window.window, [&] { QTest::mouseClick(window.window, Qt::LeftButton, {}, centreOf(button)); },
            [picker] { return picker->isVisible(); });
        if (!RealMainWindow::timeStep(state, cost, "the pop-over was not drawn", cpu, drawn, true))
            break;
        state.PauseTiming();
        QMetaObject::invokeMethod(window.item("mapLayoutItem"), "hideAllPicker");
        window.nextFrame();
        state.ResumeTiming();
    }
    state.counters["firstMs"] = drawn.value(0);
    drawn.remove(0);
    state.counters["laterMs"] = medianOf(drawn);
    state.counters["cpuMs"] = medianOf(cpu);
}
BENCHMARK(BM_CloudLoginPickerOpening)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(11);

// Keys typed into the open pop-over's e-mail field, a letter and its
// deletion in turn.
void BM_CloudLoginFieldKeyStep(benchmark::State &state)
{
    HeavyLists::database();
    RealMainWindow window;
    QQuickItem *picker = nullptr;
    waitFor([&] { return (picker = window.item("cloudLoginPicker")) != nullptr; });
    if (!picker) {
        state.SkipWithError("the pop-over is not there");
        return;
    }
    QMetaObject::invokeMethod(window.item("mapLayoutItem"), "showCloudLoginPicker");
    QQuickItem *field = picker->findChild<QQuickItem *>(QStringLiteral("inputEmailTextField"));
    if (!field || !waitFor([picker] { return picker->isVisible(); }) || !window.nextFrame()) {
        state.SkipWithError("the e-mail field is not shown");
        return;
    }
    QMetaObject::invokeMethod(field, "setFocus");
    QVector<double> cpu;
    QVector<double> drawn;
    int turn = 0;
    for (auto _ : state) {
        const bool letter = turn++ % 2 == 0;
        const int length = letter ? 1 : 0;
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            window.window,
            [&] { QTest::keyClick(window.window, letter ? Qt::Key_A : Qt::Key_Backspace); },
            [field, length] { return field->property("text").toString().size() == length; });
        if (!RealMainWindow::timeStep(state, cost, "the typed key was not drawn", cpu, drawn))
            break;
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
}
BENCHMARK(BM_CloudLoginFieldKeyStep)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

} // namespace

int main(int argc, char **argv)
{
    return runRealWindowBenchmarks(argc, argv);
}
