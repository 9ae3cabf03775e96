#include "views/kdmydayhandler.h"

#include "data/db/kddbhelper.h"
#include "data/db/syncdispatcher.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/listmodelrequest.h"
#include "data/tasks/speciallists.h"
#include "data/tasks/taskadds.h"
#include "data/tasks/taskcompletion.h"
#include "data/values/kdhelper.h"
#include "platform/viewclock.h"

#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QVariant>

// The task panel: its model per tab, tasks typed into My Day, completing
// and reopening, and the dates of its rows.

namespace {
int tabOf(const QQuickItem *panel)
{
    const int tab = panel->property("selectedTab").toInt();
    return tab == KDMyDayHandler::InboxTab || tab == KDMyDayHandler::OverdueTab ? tab : KDMyDayHandler::TodayTab;
}

QSqlDatabase masterDatabase()
{
    return QSqlDatabase::database(KDDBHelper::masterConnectionName(), false);
}

bool isCompleted(ActionModel *model, const QString &uid)
{
    return !model->loadItemByUID(uid).value(ActionModel::CompletedDateColumn).toString().isEmpty();
}
}

QQuickItem *KDMyDayHandler::taskPanel() const
{
    return m_rootObject ? m_rootObject->findChild<QQuickItem *>(QStringLiteral("taskPanel_")) : nullptr;
}

void KDMyDayHandler::setPrivateCloudSyncController(QObject *controller)
{
    m_cloudController = controller;
    if (m_taskModel)
        m_taskModel->setPrivateCloudSyncController(dynamic_cast<SyncDispatcher *>(controller));
}

void KDMyDayHandler::setModel(ActionModel *model)
{
    m_taskModel = model;
    if (model)
        model->setPrivateCloudSyncController(dynamic_cast<SyncDispatcher *>(m_cloudController.data()));
}

void KDMyDayHandler::takeTaskModel(ActionModel *model)
{
    QPointer<ActionModel> previous = m_taskModel;
    model->setParent(this);
    setModel(model);
    if (QQuickItem *panel = taskPanel())
        panel->setProperty("model", QVariant::fromValue<QObject *>(model));
    if (previous && previous != model && previous->QObject::parent() == this)
        previous->deleteLater();
}

void KDMyDayHandler::updateModelForMyDay()
{
    const QQuickItem *panel = taskPanel();
    if (!panel)
        return;
    const QSqlDatabase db = masterDatabase();
    if (!db.isOpen())
        return;
    const int tab = tabOf(panel);
    ListModelRequest request;
    request.list = tab == InboxTab     ? SpecialLists::GlobalInbox
                   : tab == OverdueTab ? SpecialLists::InternalReviewOverdue
                                       : SpecialLists::InternalReviewToday;
    request.structure = 1;
    request.sortOrder = tab == OverdueTab ? 6 : 0;
    request.reviewScope = ListModelRequest::reviewScopeSetting();
    request.recentlyCompleted = false;
    request.authenticationLevel = m_authenticationLevel;
    takeTaskModel(request.build(db));
}

void KDMyDayHandler::setAuthenticationLevel(int level)
{
    if (level == m_authenticationLevel)
        return;
    m_authenticationLevel = level;
    if (!windowIsHidden())
        updateModelForMyDay();
}

void KDMyDayHandler::instantiateModel()
{
    const QSqlDatabase db = masterDatabase();
    if (db.isOpen())
        takeTaskModel(ListModelRequest().build(db));
}

// A hidden window's list is built again when it is next shown (every
// showing asks for it), not for each change made while it is hidden.
bool KDMyDayHandler::windowIsHidden() const
{
    const QQuickWindow *window = m_rootObject ? m_rootObject->window() : nullptr;
    return window && !window->isVisible();
}

void KDMyDayHandler::releaseTaskModel()
{
    if (QQuickItem *panel = taskPanel())
        panel->setProperty("model", QVariant::fromValue<QObject *>(nullptr));
    ActionModel *model = m_taskModel;
    m_taskModel = nullptr;
    if (model && model->QObject::parent() == this)
        delete model;
}

void KDMyDayHandler::reloadModelRequested(const QString &modifiedTaskUID)
{
    Q_UNUSED(modifiedTaskUID)
    reloadModelRequested();
}

void KDMyDayHandler::reloadModelRequested()
{
    if (!windowIsHidden())
        updateModelForMyDay();
}

// --- tasks ---

QDateTime KDMyDayHandler::reviewTimeForNewTask(int tab, const QDateTime &now)
{
    if (tab == InboxTab)
        return QDateTime();
    if (tab == OverdueTab)
        return QDateTime(now.date().addDays(-1), QTime(9, 0));
    int hour = 22;
    for (int next : {9, 12, 17, 20}) {
        if (now.time().hour() < next) {
            hour = next;
            break;
        }
    }
    return QDateTime(now.date(), QTime(hour, 0));
}

// One call into the data layer: the task inserted with its review time,
// its change-log and queue rows in one transaction. A refused add reloads nothing and tells
// no one, so the field keeps what was typed.
bool KDMyDayHandler::addTaskFromMyDay(const QString &task)
{
    if (!m_rootObject)
        return false;
    if (!m_taskModel)
        instantiateModel();
    const QQuickItem *panel = taskPanel();
    if (!m_taskModel || !panel)
        return false;
    TaskAdds::Beside request;
    request.aidType = 0;
    request.name = task;
    // The model of no list would give the task no project at all.
    request.project = m_taskModel->currentProjectUID().isEmpty() ? SpecialLists::GlobalInbox : QString();
    const QDateTime review = reviewTimeForNewTask(tabOf(panel), ViewClock::currentDateTime());
    if (review.isValid())
        request.review = KDHelper::dateTimeToSQLString(review);
    const TaskAdds::Outcome outcome = TaskAdds(m_taskModel).addBeside(request);
    if (!outcome.written)
        return false;
    updateModelForMyDay();
    for (const QString &project : outcome.projects)
        emit invalidateProject(project);
    emit invalidateTask(outcome.uid(), true);
    return true;
}

bool KDMyDayHandler::hasOpenSubtasks(const QString &uid) const
{
    return m_taskModel && m_taskModel->hasOpenSubtasks(uid);
}

// A task with open subtasks keeps its state either way; the answer is the
// state the task has afterwards, so the check box never shows it wrongly.
// The write is the data layer's: the row with its change-log and queue rows
// in one transaction, sync told after the commit.
bool KDMyDayHandler::setCompletedStateForUID(bool completed, const QString &uid)
{
    if (!m_taskModel)
        return false;
    if (!m_taskModel->hasOpenSubtasks(uid)) {
        TaskCompletion writes(m_taskModel);
        const TaskCompletion::Outcome outcome = completed ? writes.completeTask(uid, false) : writes.reopenTasks({uid});
        if (outcome.written && !outcome.uids.isEmpty()) {
            emit invalidateProject(SpecialLists::GlobalInbox);
            emit invalidateTask(uid, false);
        }
    }
    return isCompleted(m_taskModel, uid);
}

QString KDMyDayHandler::dayMarkupFromDateTime(const QDateTime &dt) const
{
    if (!dt.isValid())
        return QString();
    const QDateTime local = dt.toLocalTime();
    if (local.date() == ViewClock::currentDateTime().date())
        return QLocale::system().toString(local.time(), QLocale::ShortFormat);
    return QLocale::system().toString(local.date(), QLocale::ShortFormat);
}
