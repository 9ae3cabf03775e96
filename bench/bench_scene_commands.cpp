// Item commands in a heavy user's database (bench/heavydb.h, 50,000 tasks)
// on the stub documents of the scene tests: deleting a project with five
// sub-projects and 2,000 tasks after its question, and a project of 200
// tasks (budget: under 100 ms); the check box's
// Auto-Complete of a 200-task subtree; one completion of a shown row with
// its undo record and change-log row (budget: under 10 ms).

#include "bench/heavylists.h"
#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "platform/scripteddialogservice.h"
#include "tests/views/scenestage.h"


#include <benchmark/benchmark.h>

#include <memory>

namespace {
const QString kProjectList = QStringLiteral("BENCH LIST");

bool fill(QSqlDatabase db)
{
    // A shown project of 1,000 open tasks for the single completions.
    if (!HeavyLists::fillHeavyUser(db) || !db.transaction())
        return false;
    bool ok = BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                  {kProjectList, kProjectList});
    for (int i = 0; ok && i < 1000; ++i)
        ok = BenchDatabase::addTask(db, QStringLiteral("BL%1").arg(i), kProjectList, QString());
    return db.commit() && ok;
}

QSqlDatabase database()
{
    return BenchDatabase::master(QStringLiteral("scene_commands.sqlite"), fill);
}

std::unique_ptr<ActionModel> projectModel(const QString &uid)
{
    ListModelRequest request = BenchDatabase::openList(uid);
    request.recentlyCompleted = false;
    return std::unique_ptr<ActionModel>(request.build(database()));
}

// The stage with its dialogs answering "confirm" to every question.
struct Stage
{
    Stage()
    {
        // The library trees are made on MASTER when the scene is set up.
        database();
        auto *dialogs = new ScriptedDialogService;
        for (int i = 0; i < 1000; ++i)
            dialogs->messageAnswers << DialogService::Confirm;
        DialogService::setInstance(dialogs);
        if (!stage.load().isEmpty())
            qFatal("stub documents not loaded");
        stage.controller->setMapStyle(ViewStyle::Tree, false);
        stage.controller->setReadOnly(false);
    }
    ~Stage() { DialogService::setInstance(nullptr); }

    void show(const QString &uid)
    {
        model = projectModel(uid);
        stage.controller->setCurrentProjectUID(uid, ListKind::Project);
        stage.controller->setModel(model.get());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    AIActionMapWidget &controller() { return *stage.controller; }

    SceneStage stage;
    std::unique_ptr<ActionModel> model;
};

// A project with sub-projects and tasks spread over them.
bool addProjectTree(QSqlDatabase db, const QString &uid, int subprojects, int tasks)
{
    if (!db.transaction())
        return false;
    const QString insert = QStringLiteral("insert into aiprojects (uid, name, super_uid) values (?, ?, ?)");
    bool ok = BenchDatabase::exec(db, insert, {uid, uid, QVariant(QVariant::String)});
    QStringList projects{uid};
    for (int i = 0; ok && i < subprojects; ++i) {
        projects << uid + QStringLiteral("-S%1").arg(i);
        ok = BenchDatabase::exec(db, insert, {projects.last(), projects.last(), uid});
    }
    for (int i = 0; ok && i < tasks; ++i)
        ok = BenchDatabase::addTask(db, uid + QStringLiteral("-T%1").arg(i), projects.at(i % projects.size()),
                                    QString());
    return db.commit() && ok;
}

// A task with 199 subtasks on three levels in a project of its own.
bool addSubtree(QSqlDatabase db, const QString &project)
{
    if (!db.transaction())
        return false;
    bool ok = BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                  {project, project});
    ok = ok && BenchDatabase::addTask(db, project + QStringLiteral("-R"), project, QString());
    for (int i = 0; ok && i < 199; ++i) {
        const QString parent = i < 9 ? project + QStringLiteral("-R") : project + QStringLiteral("-%1").arg(i % 9);
        ok = BenchDatabase::addTask(db, project + QStringLiteral("-%1").arg(i), project, parent);
    }
    return db.commit() && ok;
}

void deleteProjects(benchmark::State &state, int subprojects, int tasks)
{
    Stage stage;
    stage.show(kProjectList);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString uid = QStringLiteral("BENCH DELETE %1 %2").arg(tasks).arg(round++);
        if (!addProjectTree(database(), uid, subprojects, tasks)) {
            state.SkipWithError("project not written");
            return;
        }
        stage.controller().projectModel()->reloadProjects();
        state.ResumeTiming();
        stage.controller().deleteProject(uid);
    }
}

void BM_DeleteProjectWithSubprojects(benchmark::State &state)
{
    deleteProjects(state, 5, 2000);
}

void BM_DeleteProjectOf200Tasks(benchmark::State &state)
{
    deleteProjects(state, 0, 200);
}

void BM_AutoCompleteSubtree(benchmark::State &state)
{
    Stage stage;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString project = QStringLiteral("BENCH SUBTREE %1").arg(round++);
        if (!addSubtree(database(), project)) {
            state.SkipWithError("subtree not written");
            return;
        }
        stage.show(project);
        const QModelIndex root = stage.model->indexForUID(project + QStringLiteral("-R"));
        state.ResumeTiming();
        stage.controller().toggleCompletedForIndex(root);
        stage.controller()._toggleCompletedForIndex();
    }
}

void BM_CompleteOneShownRow(benchmark::State &state)
{
    Stage stage;
    stage.show(kProjectList);
    int row = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QModelIndex index = stage.model->indexForUID(QStringLiteral("BL%1").arg(row++));
        state.ResumeTiming();
        stage.controller().completeItemAtIndex(index);
    }
    state.counters["nodes"] = stage.controller().nodes().size();
}

BENCHMARK(BM_DeleteProjectWithSubprojects)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DeleteProjectOf200Tasks)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AutoCompleteSubtree)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CompleteOneShownRow)->Unit(benchmark::kMillisecond)->Iterations(50);
}

int main(int argc, char **argv)
{
    return HeavyLists::runGuiBenchmarks(argc, argv);
}
