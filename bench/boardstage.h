#pragma once

// What the kanban benchmarks share: a project's task list as the board
// loads it, and the scene controller on the stub window showing that
// project's board, with the cards of the documents the benchmark links.

#include "data/tasks/actionmodel.h"
#include "tests/views/scenestage.h"

#include <QCoreApplication>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <memory>

namespace BoardStage {

inline std::unique_ptr<ActionModel> taskList(QSqlDatabase db, const QString &project)
{
    ListModelRequest request;
    request.list = project;
    request.sortOrder = 5;
    request.recentlyCompleted = false;
    return std::unique_ptr<ActionModel>(request.build(db));
}

// A new controller on the project's list, its board not built yet.
inline std::unique_ptr<SceneStage> staged(const QString &project, ActionModel *list)
{
    QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")).clear();
    auto stage = std::make_unique<SceneStage>();
    if (!stage->load().isEmpty())
        qFatal("stub window not loaded");
    AIActionMapWidget &controller = *stage->controller;
    controller.setCurrentProjectUID(project, ListKind::Context);
    controller.setReadOnly(false);
    controller.setModel(list);
    return stage;
}

inline std::unique_ptr<SceneStage> shown(const QString &project, ActionModel *list)
{
    std::unique_ptr<SceneStage> stage = staged(project, list);
    stage->controller->reloadKanbanBoard(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return stage;
}

// Each iteration rebuilds the board; the retired items go outside the timing.
inline void timeRebuilds(benchmark::State &state, AIActionMapWidget &controller)
{
    for (auto _ : state) {
        controller.reloadKanbanBoard(true);
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

} // namespace BoardStage
