/*
 * Hands what the user typed to whoever listens, and keeps the pending dates and the context
 * pickers' models until then. dateChanged collects the dates, the two request slots send a task or
 * a list on as signals, and the document's clear operation, called afterwards, reports the emptied
 * dates back through dateChanged. The pickers work on links of a placeholder task in the master
 * database, through a fresh ContextModel per reset.
 */
#include "views/aiquickaddinspector.h"

#include "data/db/kddbhelper.h"
#include "data/pickers/contextmodel.h"
#include "platform/dialogservice.h"
#include "views/map/documentnames.h"

#include <QMetaMethod>
#include <QQuickItem>
#include <QSqlDatabase>

// Adding what the user typed, the pending dates and the context pickers on
// the placeholder "QUICK ADD TEMP".

namespace Document = MapDocuments::QuickAddInspector;

namespace {
QSqlDatabase masterDatabase()
{
    // The false keeps Qt from opening a closed connection here; callers test isOpen() and do
    // nothing without one.
    return QSqlDatabase::database(KDDBHelper::masterConnectionName(), false);
}
}

SyncDispatcher *AIQuickAddInspector::cloudController() const
{
    return m_model ? m_model->privateCloudSyncController() : nullptr;
}

void AIQuickAddInspector::clearInputsIfReceived(const QMetaMethod &signal)
{
    if (isSignalConnected(signal))
        invokeRoot(Document::kDoOp, {QStringLiteral("clear"), QString()});
}

void AIQuickAddInspector::quickAddTaskRequested(const QString &title, const QString &comment)
{
    if (title.isEmpty()) {
        MessageDialogRequest request;
        request.windowTitle = tr("Empty Task Title");
        request.text = tr("Empty Task Title");
        request.informativeText = tr("Please enter a task title. Quick Add will not create tasks with empty titles.");
        request.confirmButton = tr("Close");
        request.badge = DialogBadge::Warning;
        DialogService::instance()->execMessageDialog(request);
        return;
    }
    // The dates go out before the clear, which empties them through dateChanged. With no receiver
    // they stay pending along with the typed text.
    emit quickAddTask(m_projectUID, title, comment, m_reviewDate, m_startDate, m_endDate);
    clearInputsIfReceived(QMetaMethod::fromSignal(&AIQuickAddInspector::quickAddTask));
}

void AIQuickAddInspector::quickAddRequested(const QString &text)
{
    emit quickAddList(m_projectUID, text);
    clearInputsIfReceived(QMetaMethod::fromSignal(&AIQuickAddInspector::quickAddList));
}

// The document's pickers compose the stored-date texts; its clear
// operation reports the cleared dates back here.
void AIQuickAddInspector::dateChanged(const QString &field, const QString &sqldts, bool updateProject)
{
    Q_UNUSED(updateProject)
    if (m_loading)
        return;
    if (field == QLatin1String("review_dt"))
        m_reviewDate = sqldts;
    else if (field == QLatin1String("start_dt"))
        m_startDate = sqldts;
    else if (field == QLatin1String("end_dt"))
        m_endDate = sqldts;
    // Takes whichever date was reported last, also for a field that matches none of the three
    // above.
    setRootProperty(Document::kItemSQLDTS, sqldts);
}

void AIQuickAddInspector::removeQuickAddTemps(bool reloadContextUI)
{
    Q_UNUSED(reloadContextUI)
    // The links are not logged: no model (and none of its rows) is needed.
    const QSqlDatabase db = masterDatabase();
    if (db.isOpen())
        ContextModel::removeQuickAddTemps(db);
}

void AIQuickAddInspector::resetContextModelForSelector(const QString &selector, const QString &contextType,
                                                       const QString &filter, bool displayForTask)
{
    Q_UNUSED(displayForTask)
    QQuickItem *root = rootObject();
    QObject *picker = root ? root->findChild<QObject *>(selector) : nullptr;
    const QSqlDatabase db = masterDatabase();
    if (!picker || !db.isOpen())
        return;
    // The window is the parent, so a model that is never replaced goes with it. On the early
    // return above the picker keeps the model it has.
    auto *model = new ContextModel(db, ContextModel::quickAddPlaceholder(), contextType, this,
                                   ContextModel::TaskSelection, filter);
    model->setDisplayDarkCheckboxes(true);
    model->setSyncController(cloudController());
    picker->setProperty(MapDocuments::PickerContext::kContextModel, QVariant::fromValue<QObject *>(model));
    model->setNeedsRefresh();
    // The picker holds its new model; the one it showed before goes.
    QPointer<ContextModel> previous = m_contextModels.value(selector);
    // previous was read before this insert, as the look-up would otherwise give the new model
    // back. deleteLater() lets code of the old model still on the call stack finish first; a
    // selector seen for the first time has none to delete.
    m_contextModels.insert(selector, model);
    if (previous)
        previous->deleteLater();
}

void AIQuickAddInspector::filterDisplayContentBy(const QString &selector, const QString &contextType,
                                                 const QString &text, bool displayForTask)
{
    // Filtering builds a new model with text as its filter rather than changing the one shown.
    resetContextModelForSelector(selector, contextType, text, displayForTask);
}

void AIQuickAddInspector::setContextModelInvalidated()
{
    emit contextModelInvalidated();
}
