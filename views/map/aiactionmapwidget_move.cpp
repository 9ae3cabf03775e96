#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/tasks/taskmoves.h"
#include "views/undoredoobject.h"

#include <QQuickItem>

// Moving a task with its subtasks to another project, and re-parenting
// projects and contexts in the library trees.

namespace {
const int kMoveDelay = 50;
const int kReloadDelay = 50;
const QString kProjectColumn = QStringLiteral("aiprojects_uid");
}

void AIActionMapWidget::moveAIItemToAIProject(const QString &rowuid, const QString &projectuid,
                                              const QString &oldprojectuid, bool disableReload)
{
    m_moveTaskUID = rowuid;
    m_moveTargetProjectUID = projectuid;
    m_moveOldProjectUID = oldprojectuid;
    m_moveDisableReload = disableReload;
    deferToTwin(kMoveDelay, &AIActionMapWidget::_moveAIItemToAIProject);
}

// Neither a task of a read-only shared project nor a move into one is
// allowed. The undo record keeps the old project as its extra value: the
// old parent alone would leave the task under a task of another project.
void AIActionMapWidget::_moveAIItemToAIProject()
{
    ActionModel *model = _currentProjectUID == SpecialLists::InternalProjectDashboard ? modelForCurrentPanel()
                                                                                      : _model.data();
    const QString rowuid = m_moveTaskUID;
    const QString projectuid = m_moveTargetProjectUID;
    if (!model || rowuid.isEmpty())
        return;
    const QString oldProject = m_moveOldProjectUID.isEmpty() ? model->getProjectUIDForUID(rowuid)
                                                             : m_moveOldProjectUID;
    const QStringList shown = model->getProjectsUIDListForModel();
    const bool touched = shown.contains(oldProject) || shown.contains(projectuid);
    const bool subtasksFollow = m_moveOldProjectUID != projectuid;
    // Subtasks shown in the panel's or the list's rows are written there.
    ActionModel *rows = _mapStyle == ViewStyle::Dashboard || _mapStyle == ViewStyle::Eisenhower ? modelForCurrentPanel()
                                                                                                : _model.data();
    const TaskMoveOutcome moved = TaskMoves(model).moveTaskWithSubtasks(rowuid, projectuid, subtasksFollow, rows);
    if (!moved.written)
        return;
    for (const QString &subtask : moved.shownSubtasks)
        update(rows->indexForUID(subtask));
    emit undoableActionTriggered(new UndoRedoObject(UndoRecordKind::Parent, rowuid, QStringLiteral("super_uid"),
                                                    moved.oldParents.value(0), moved.newParents.value(0), this,
                                                    oldProject));
    if (!touched || m_moveDisableReload)
        reloadTask(rowuid);
    if (currentUID() == rowuid)
        selectionSetFieldToValue(kProjectColumn, projectuid);
    if (subtasksFollow && (!touched || m_moveDisableReload)) {
        for (const QString &subtask : model->getSubtasksUIDListForTaskUID(rowuid, QString()))
            reloadTask(subtask);
    }
    if (touched && !m_moveDisableReload) {
        model->reloadItems();
        scheduleReload(kReloadDelay);
    }
    emit itemCountInListChanged(QString(), oldProject);
    emit itemCountInListChanged(QString(), projectuid);
}

void AIActionMapWidget::moveAIProjectToAIProject(const QString &parentProjectUID, const QString &projectUID)
{
    if (projectModel())
        projectModel()->moveAIProjectUIDToAIProjectUID(parentProjectUID, projectUID);
}

void AIActionMapWidget::moveAIContextToAIContext(const QString &parentContextUID, const QString &contextUID)
{
    if (contextModel())
        contextModel()->moveAIContextUIDToAIContextUID(parentContextUID, contextUID);
}
