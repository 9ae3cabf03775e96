// The task context menu on the heavy-user database (bench/heavydb.h, 50,000
// tasks) plus one project of 3,000 tasks, with 2,000 of its tasks selected
// in the list controller: building the menu (none of the rows has an
// attachment, the look-up's worst case) and "Set Duration" on the whole
// selection as the real list and scene controllers run it.

#include "bench/benchdatabase.h"
#include "bench/benchrun.h"
#include "bench/heavydb.h"
#include "data/tasks/actionmodel.h"
#include "platform/localzonecache.h"
#include "platform/scriptedmenupresenter.h"
#include "views/dock/aiactiondockcontextmenuproxy.h"
#include "views/dock/aiactiondockwidget.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QMenu>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const quint32 kSeed = 20240501;
const QString kBigProject = QStringLiteral("BENCH BIG PROJECT");
const int kSelected = 2000;

bool fillHeavy(QSqlDatabase db)
{
    return HeavyUserDatabase::generate(db, kSeed) && BenchDatabase::addBigProject(db, kBigProject);
}

QSqlDatabase heavyDatabase()
{
    return BenchDatabase::master(QStringLiteral("heavy.tdb"), fillHeavy);
}

void collectTaskRows(const QAbstractItemModel &model, const QModelIndex &parent, QModelIndexList &rows)
{
    for (int row = 0; row < model.rowCount(parent) && rows.size() < kSelected; ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (model.index(row, ActionModel::TypeColumn, parent).data().toString() != QLatin1String("I"))
            rows << index;
        collectTaskRows(model, index, rows);
    }
}

// The big project shown, 2,000 of its task rows selected.
struct Selection
{
    Selection()
        : list(new AIActionDockWidget(heavyDatabase(), &owner))
    {
        list->reloadItemsBySelection(kBigProject, ListKind::Project, 0, 0, QString(),
                                     AIActionMapWidget::KD_GroupingStyle_Ungrouped);
        QModelIndexList rows;
        collectTaskRows(*list->model(), QModelIndex(), rows);
        QItemSelectionModel *selection = list->mapWidget()->selectionModel();
        for (const QModelIndex &row : rows)
            selection->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        target = rows.first();
        selected = selection->selectedRows(0).size();
    }

    QMenu *menu() { return list->mapWidget()->createContextMenuForIndex(target); }

    QObject owner;
    AIActionDockWidget *list;
    QModelIndex target;
    int selected = 0;
};

void BM_BuildTaskMenu(benchmark::State &state)
{
    Selection s;
    for (auto _ : state)
        delete s.menu();
    state.counters["selectedRows"] = s.selected;
}

void BM_SetDuration(benchmark::State &state)
{
    Selection s;
    const QStringList entries = {QStringLiteral("1 hour"), QStringLiteral("2 hours")};
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QMenu> menu(s.menu());
        // Every round changes every row, so every row is written and logged.
        QAction *entry = ScriptedMenuPresenter::entry(menu.get(), {QStringLiteral("Set Duration"), entries.at(round++ % 2)});
        state.ResumeTiming();
        entry->trigger();
    }
    state.counters["selectedRows"] = s.selected;
}

} // namespace

BENCHMARK(BM_BuildTaskMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetDuration)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    BenchRun::isolate("offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    LocalZoneCache::install(&app);
    qRegisterMetaType<ActionModel *>();
    heavyDatabase();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
