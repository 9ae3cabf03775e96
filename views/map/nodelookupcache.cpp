/*
 * Answers questions about projects, lanes and tasks from one hash per question, asking the task
 * model only for keys not held yet. The single look-ups all go through remembered(), while the
 * prefetch calls write bulk results into the same hashes, so a later single look-up finds them
 * there. Nothing here drops an answer: a value stays as first read until a set or prefetch call
 * replaces it. Once the model is gone, each look-up returns an empty default, even for a key
 * already held.
 */
#include "views/map/nodelookupcache.h"

#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"

namespace {
// The stored answer for key, or the one ask() gives, kept for next time.
template <typename T, typename Ask>
T remembered(QHash<QString, T> &store, const QString &key, Ask ask)
{
    // Presence of the key decides, not the value, so a stored 0, false or empty string counts as
    // an answer and is not asked for again.
    const auto found = store.constFind(key);
    if (found != store.constEnd())
        return found.value();
    const T value = ask();
    store.insert(key, value);
    return value;
}
}

NodeLookupCache::NodeLookupCache(ActionModel *model)
    : m_model(model)
{
}

QString NodeLookupCache::projectName(const QString &projectUID)
{
    // The guarded pointer turns null when the model is destroyed. The default returned then is not
    // stored.
    if (!m_model)
        return QString();
    return remembered(m_projectNames, projectUID,
                      [&] { return m_model->getProjectNameForProjectUID(projectUID, false); });
}

QString NodeLookupCache::projectCategory(const QString &projectUID)
{
    if (!m_model)
        return QString();
    return remembered(m_projectCategories, projectUID,
                      [&] { return m_model->getProjectCategoryForProjectUID(projectUID); });
}

bool NodeLookupCache::projectIsReadOnly(const QString &projectUID)
{
    if (!m_model)
        return false;
    return remembered(m_readOnlyProjects, projectUID,
                      [&] { return KDHelper::isProjectReadOnly(m_model, false, projectUID); });
}

QString NodeLookupCache::swimLaneName(const QString &laneUID)
{
    if (!m_model)
        return QString();
    return remembered(m_laneNames, laneUID, [&] { return m_model->getSwimLaneNameForSwimLaneUID(laneUID, false); });
}

int NodeLookupCache::attachmentCount(const QString &taskUID)
{
    if (!m_model)
        return 0;
    return remembered(m_attachmentCounts, taskUID, [&] { return m_model->getAttachmentCountForUID(taskUID); });
}

bool NodeLookupCache::hasOpenSubtasks(const QString &taskUID)
{
    if (!m_model)
        return false;
    return remembered(m_openSubtasks, taskUID, [&] { return m_model->hasOpenSubtasks(taskUID); });
}

QString NodeLookupCache::createdDTS(const QString &taskUID)
{
    if (!m_model)
        return QString();
    return remembered(m_created, taskUID, [&] { return m_model->getCreatedDTSForUID(taskUID); });
}

QList<QStringList> NodeLookupCache::contextAssignments(const QString &taskUID)
{
    if (!m_model)
        return {};
    return remembered(m_assignments, taskUID, [&] {
        return m_model->getContextRACIUIDListForItemUID(taskUID, QStringLiteral("ALL"));
    });
}

ActionModel::ThumbnailRow NodeLookupCache::thumbnailRow(const QString &taskUID)
{
    if (!m_model)
        return {};
    return remembered(m_thumbnailRows, taskUID, [&] { return m_model->getThumbnailRowForTaskUID(taskUID); });
}

void NodeLookupCache::prefetchTasks(const QStringList &uids)
{
    // An empty uid is left to the single look-up.
    QStringList taskUIDs = uids;
    // Empty uids are dropped here, so the set of four bulk reads and the loop below work on the
    // same list.
    taskUIDs.removeAll(QString());
    if (!m_model || taskUIDs.isEmpty())
        return;
    const QHash<QString, int> counts = m_model->getAttachmentCountsForUIDs(taskUIDs);
    const QSet<QString> parents = m_model->getUIDsWithOpenSubtasks(taskUIDs);
    const QHash<QString, QString> created = m_model->getCreatedDTSForUIDs(taskUIDs);
    const QHash<QString, QList<QStringList>> assignments = m_model->getContextRACIUIDListsForUIDs(taskUIDs);
    // The loop runs over the uids asked for, not over the results. A task missing from a result
    // gets the default, such as 0 attachments or no open subtasks, and that is stored as its
    // answer, so no single query follows.
    for (const QString &uid : taskUIDs) {
        m_assignments.insert(uid, assignments.value(uid));
        setAttachmentCount(uid, counts.value(uid));
        setHasOpenSubtasks(uid, parents.contains(uid));
        // holdsTask() tests this hash, so the entry must be written even when the date is empty.
        setCreatedDTS(uid, created.value(uid));
    }
}

void NodeLookupCache::prefetchThumbnailRows(const QStringList &taskUIDs)
{
    if (!m_model || taskUIDs.isEmpty())
        return;
    const QHash<QString, ActionModel::ThumbnailRow> rows = m_model->getThumbnailRowsForUIDs(taskUIDs);
    // A task without a row gets a default row stored, which keeps thumbnailRow() from asking for
    // it again.
    for (const QString &uid : taskUIDs)
        m_thumbnailRows.insert(uid, rows.value(uid));
}

void NodeLookupCache::prefetchProjects(const QStringList &projectUIDs)
{
    if (!m_model || projectUIDs.isEmpty())
        return;
    const auto values = m_model->getProjectNodeValuesForUIDs(projectUIDs);
    // Here the loop runs over the results: a project the model did not return gets no entry and is
    // still asked for singly later.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        m_projectNames.insert(it.key(), it.value().name);
        m_projectCategories.insert(it.key(), it.value().category);
        m_readOnlyProjects.insert(it.key(), KDHelper::isReadOnlyPublishFlag(it.value().joinedPublishFlag));
    }
}
