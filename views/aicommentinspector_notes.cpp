#include "views/aicommentinspector.h"

#include "data/db/kddbhelper.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/listmodelrequest.h"
#include "data/values/kdhelper.h"
#include "views/aicommentinspectorhandler.h"
#include "views/map/documentnames.h"

#include <QSqlDatabase>

// The note of the window: loading it, caching edits by uid and writing
// them by uid, so that a reload or a replaced model never sends an edit to
// another task or loses it.

void AICommentInspector::setModel(ActionModel *model)
{
    if (m_model == model)
        return;
    if (m_model)
        disconnect(m_model, &QAbstractItemModel::dataChanged, this, &AICommentInspector::modelDataChanged);
    m_model = model;
    m_handler->setModel(model);
    if (!model)
        return;
    m_cloudController = model->privateCloudSyncController();
    connect(model, &QAbstractItemModel::dataChanged, this, &AICommentInspector::modelDataChanged);
}

ActionModel *AICommentInspector::liveModel()
{
    if (m_model)
        return m_model;
    if (!m_ownModel) {
        QSqlDatabase db = QSqlDatabase::database(KDDBHelper::masterConnectionName(), false);
        if (!db.isOpen())
            return nullptr;
        // No list: it loads no rows and serves only the writes by uid.
        m_ownModel.reset(ListModelRequest().build(db));
    }
    m_ownModel->setPrivateCloudSyncController(m_cloudController);
    return m_ownModel.get();
}

QString AICommentInspector::storedTaskComment(const QString &uid, bool *found)
{
    ActionModel *model = liveModel();
    const QVariantList row = model && !uid.isEmpty() ? model->loadItemByUID(uid) : QVariantList();
    *found = !row.isEmpty();
    return row.value(ActionModel::CommentColumn).toString();
}

bool AICommentInspector::taskIsReadOnly(const QString &uid, bool warn)
{
    ActionModel *model = liveModel();
    return model && KDHelper::isProjectReadOnly(model, warn, model->getProjectUIDForUID(uid));
}

// --- showing an item ---

void AICommentInspector::showItem(const QString &uid, int itemType, const QString &note, const QString &title,
                                  bool readOnly, bool showWindow)
{
    setRootProperty(MapDocuments::CommentInspector::kWindowTitle, title);
    setRootProperty(MapDocuments::CommentInspector::kItemIsReadOnly, readOnly);
    m_handler->loadComment(note, uid, itemType);
    if (showWindow) {
        showActivated();
        invokeRoot(MapDocuments::CommentInspector::kActivateInputFocus);
    }
    m_uid = uid;
    m_itemType = itemType;
    m_loading = false;
}

// Loading hides the window's own changes of the editor from the edit
// slots; showItem ends it.
ActionModel *AICommentInspector::beginLoad()
{
    m_loading = true;
    emit loadItemStarting();
    ActionModel *model = liveModel();
    if (!model)
        m_loading = false;
    return model;
}

void AICommentInspector::showForTask(const QString &taskuid, bool showWindow)
{
    ActionModel *model = beginLoad();
    if (!model)
        return;
    showItem(taskuid, TaskItem, model->getItemHTMLCommentForUID(taskuid), model->getItemNameForUID(taskuid),
             taskIsReadOnly(taskuid, false), showWindow);
}

void AICommentInspector::showForProject(const QString &uid, bool showWindow)
{
    ActionModel *model = beginLoad();
    if (!model)
        return;
    showItem(uid, ProjectItem, model->getProjectCommentForProjectUID(uid),
             model->getProjectNameForProjectUID(uid, true), KDHelper::isProjectReadOnly(model, false, uid),
             showWindow);
}

void AICommentInspector::showForContext(const QString &uid, bool showWindow)
{
    ActionModel *model = beginLoad();
    if (!model)
        return;
    showItem(uid, ContextItem, model->getContextCommentForContextUID(uid), model->getContextNameForContextUID(uid),
             false, showWindow);
}

// --- caching edits ---

// An edit back to the stored note drops the pending one.
void AICommentInspector::cacheEdit(Cache &cache, const QString &uid, const QString &text, const QString &stored)
{
    if (text == stored) {
        cache.pending = false;
        return;
    }
    cache = Cache{true, uid, text};
}

// The document reports the uid it shows; the window edits only its own.
void AICommentInspector::cachedCommentChanged(const QString &uid, const QString &newValue)
{
    if (m_loading || uid != m_uid || m_itemType != TaskItem)
        return;
    bool found = false;
    const QString stored = storedTaskComment(m_uid, &found);
    if (!found)
        return;
    if (newValue != stored && taskIsReadOnly(m_uid, true)) {
        showForTask(m_uid, true);
        return;
    }
    cacheEdit(m_taskCache, m_uid, newValue, stored);
}

void AICommentInspector::cachedProjectCommentChanged(const QString &uid, const QString &newValue)
{
    ActionModel *model = m_loading ? nullptr : liveModel();
    if (!model || KDHelper::isProjectReadOnly(model, true, uid))
        return;
    cacheEdit(m_projectCache, uid, newValue, model->getProjectCommentForProjectUID(uid));
}

void AICommentInspector::cachedContextCommentChanged(const QString &uid, const QString &newValue)
{
    ActionModel *model = m_loading ? nullptr : liveModel();
    if (!model)
        return;
    cacheEdit(m_contextCache, uid, newValue, model->getContextCommentForContextUID(uid));
}

// --- writing ---

void AICommentInspector::saveCachedUpdate()
{
    if (m_loading || !(m_taskCache.pending || m_projectCache.pending || m_contextCache.pending) || !liveModel())
        return;
    writeTaskCache();
    writeProjectCache();
    writeContextCache();
}

// The note and its rich-text flag in one logged write by uid; a failed
// write stays pending for the next moment.
void AICommentInspector::writeTaskCache()
{
    if (!m_taskCache.pending)
        return;
    const Cache cache = m_taskCache;
    bool found = false;
    const QString stored = storedTaskComment(cache.uid, &found);
    // Cleared first: the write reloads the row, and the editor follows it.
    m_taskCache.pending = false;
    if (!found || stored == cache.text)
        return;
    if (!liveModel()->setRichCommentForUID(cache.uid, cache.text)) {
        m_taskCache = cache;
        return;
    }
    emit taskCommentUpdated(cache.uid);
}

void AICommentInspector::writeProjectCache()
{
    ActionModel *model = liveModel();
    writeCache(m_projectCache, [model](const QString &uid, const QString &text) {
        return model->setProjectCommentForProjectUID(uid, text);
    }, &AICommentInspector::projectCommentUpdated);
}

void AICommentInspector::writeContextCache()
{
    ActionModel *model = liveModel();
    writeCache(m_contextCache, [model](const QString &uid, const QString &text) {
        return model->setContextCommentForContextUID(uid, text);
    }, &AICommentInspector::contextCommentUpdated);
}

// A failed write stays pending for the next moment.
void AICommentInspector::writeCache(Cache &cache, const std::function<bool(const QString &, const QString &)> &write,
                                    void (AICommentInspector::*updated)(const QString &))
{
    if (!cache.pending || !write(cache.uid, cache.text))
        return;
    cache.pending = false;
    emit(this->*updated)(cache.uid);
}

// One field of the window's task, written at once by uid.
void AICommentInspector::dataChanged(const QString &uid, const QString &field, const QString &newValue)
{
    ActionModel *model = m_loading || uid != m_uid ? nullptr : liveModel();
    const int column = ActionModel::getColumnIndexForField(field);
    if (!model || column < 0 || column == ActionModel::UIDColumn)
        return;
    const QVariantList row = model->loadItemByUID(m_uid);
    if (row.isEmpty() || row.value(column).toString() == newValue)
        return;
    if (taskIsReadOnly(m_uid, true)) {
        showForTask(m_uid, true);
        return;
    }
    const QModelIndex index = model->indexForUID(m_uid);
    if (index.isValid())
        model->setData(index.sibling(index.row(), column), newValue, Qt::EditRole);
    else
        model->setValueForUID(m_uid, field, newValue);
}

// --- following the model ---

bool AICommentInspector::rowBelongsToTask(const QModelIndex &from, const QModelIndex &to) const
{
    const QModelIndex parent = from.parent();
    const int last = to.isValid() && to.parent() == parent ? qMax(from.row(), to.row()) : from.row();
    for (int row = from.row(); row <= last; ++row) {
        if (m_model->index(row, ActionModel::UIDColumn, parent).data(Qt::EditRole).toString() == m_uid)
            return true;
    }
    return false;
}

// Only the window's own task reloads the editor, and never over an edit
// not written yet.
void AICommentInspector::modelDataChanged(const QModelIndex &from, const QModelIndex &to)
{
    if (m_loading || m_itemType != TaskItem || m_taskCache.pending || !m_model || from.model() != m_model
        || !from.isValid())
        return;
    if (rowBelongsToTask(from, to))
        showForTask(m_uid, false);
}
