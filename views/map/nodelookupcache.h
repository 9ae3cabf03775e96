#pragma once

#include "data/tasks/actionmodel.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

// The look-ups a node's values need beyond its own row, asked of one task
// model. Answers are kept by key, so a build that loads many nodes asks the
// database once per project or lane; per-task answers are kept too, so a
// build may fill them in bulk beforehand with the set...() calls.
class NodeLookupCache
{
public:
    explicit NodeLookupCache(ActionModel *model);

    ActionModel *model() const { return m_model; }

    QString projectName(const QString &projectUID);
    QString projectCategory(const QString &projectUID);
    bool projectIsReadOnly(const QString &projectUID);
    QString swimLaneName(const QString &laneUID);
    int attachmentCount(const QString &taskUID);
    bool hasOpenSubtasks(const QString &taskUID);
    QString createdDTS(const QString &taskUID);
    // The task's context and role entries of every letter.
    QList<QStringList> contextAssignments(const QString &taskUID);
    ActionModel::ThumbnailRow thumbnailRow(const QString &taskUID);

    void setAttachmentCount(const QString &taskUID, int count) { m_attachmentCounts.insert(taskUID, count); }
    void setHasOpenSubtasks(const QString &taskUID, bool open) { m_openSubtasks.insert(taskUID, open); }
    void setCreatedDTS(const QString &taskUID, const QString &created) { m_created.insert(taskUID, created); }
    // Whether the per-task answers of the task were read beforehand.
    bool holdsTask(const QString &taskUID) const { return m_created.contains(taskUID); }
    // The per-task answers of all these tasks, read together; each equals
    // what the single look-up gives.
    void prefetchTasks(const QStringList &taskUIDs);
    // The thumbnail rows of all these tasks, read together.
    void prefetchThumbnailRows(const QStringList &taskUIDs);
    // The project answers of all these projects, read together.
    void prefetchProjects(const QStringList &projectUIDs);

private:
    QPointer<ActionModel> m_model;
    QHash<QString, QString> m_projectNames;
    QHash<QString, QString> m_projectCategories;
    QHash<QString, bool> m_readOnlyProjects;
    QHash<QString, QString> m_laneNames;
    QHash<QString, int> m_attachmentCounts;
    QHash<QString, bool> m_openSubtasks;
    QHash<QString, QString> m_created;
    QHash<QString, QList<QStringList>> m_assignments;
    QHash<QString, ActionModel::ThumbnailRow> m_thumbnailRows;
};
