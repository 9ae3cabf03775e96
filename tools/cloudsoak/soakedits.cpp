/*
 * Makes one weighted random edit at a time through the data layer's own classes and reports
 * whether it was written. editOnce draws the kind of edit, and the chosen method then draws its
 * records from the database, builds a model with the sync dispatcher attached and makes the
 * change. All draws come from one generator and the queries are ordered by uid, so the same seed
 * over the same rows makes the same choices. An edit that finds no record to work on returns false
 * and changes nothing.
 */
#include "tools/cloudsoak/soakedits.h"

#include "data/db/sqldialect.h"
#include "data/db/syncdispatcher.h"
#include "data/library/librarydeletion.h"
#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/kanbanlanes.h"
#include "data/tasks/listmodelrequest.h"
#include "data/tasks/taskadds.h"
#include "data/tasks/taskcompletion.h"
#include "data/tasks/taskdeletion.h"
#include "data/tasks/taskfieldwrites.h"
#include "data/tasks/taskmoves.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// someProject() leaves out uids that start with "GLOBAL ", so it returns the inbox only when no
// live project was found or the query failed.
const QString kInbox = QStringLiteral("GLOBAL INBOX");

// An edit's chance is its weight over the sum of all weights; with the table below, a task is
// added in 6 of 27 draws. Adding a row or changing a weight shifts what a given seed produces.
struct Edit
{
    const char *name;
    bool (SoakEdits::*run)();
    int weight;
};

}

// The dispatcher is kept as a plain pointer and not deleted here, so it must outlive this object.
SoakEdits::SoakEdits(QSqlDatabase db, SyncDispatcher *sync, quint32 seed, const QString &tag)
    : m_db(db)
    , m_sync(sync)
    , m_random(seed)
    , m_tag(tag)
{
}

bool SoakEdits::editOnce(QString *what)
{
    static const Edit edits[] = {
        {"project", &SoakEdits::addProject, 2},   {"context", &SoakEdits::addContext, 1},
        {"task", &SoakEdits::addTask, 6},         {"rename", &SoakEdits::renameTask, 6},
        {"complete", &SoakEdits::completeTask, 2}, {"trash", &SoakEdits::trashTask, 1},
        {"move", &SoakEdits::moveTask, 2},        {"lane", &SoakEdits::addLaneTask, 2},
        {"link", &SoakEdits::linkContext, 2},     {"progress", &SoakEdits::addProgress, 2},
        {"delete project", &SoakEdits::deleteProject, 1},
    };
    int total = 0;
    for (const Edit &edit : edits)
        total += edit.weight;
    // pick lies between 0 and total - 1, and the edit whose weight takes it below zero is chosen.
    // A pick of 10 goes to 8, 7, 1 and then -5, which is "rename".
    int pick = m_random.bounded(total);
    for (const Edit &edit : edits) {
        pick -= edit.weight;
        if (pick < 0) {
            *what = QString::fromLatin1(edit.name);
            return (this->*edit.run)();
        }
    }
    // Not reached while the weights are positive, because pick is less than their sum.
    return false;
}

// The caller owns the model. Where it is used as listOf(x).get() inside one expression, it lives
// until that statement ends, which covers the call made on it; anything that needs the model for
// longer must keep the pointer.
std::unique_ptr<ActionModel> SoakEdits::listOf(const QString &project) const
{
    ListModelRequest request;
    request.list = project;
    request.authenticationLevel = 99;
    std::unique_ptr<ActionModel> model(request.build(m_db));
    model->setPrivateCloudSyncController(m_sync);
    return model;
}

// Returns the first column of each row. A failed query gives the same empty list as one without
// rows, and callers treat both as nothing to pick.
QStringList SoakEdits::uids(const QString &sql) const
{
    QStringList found;
    QSqlQuery query(m_db);
    if (SqlDialect::execBound(query, sql, {})) {
        while (query.next())
            found << query.value(0).toString();
    }
    return found;
}

// The empty list is caught first because there is no index to draw; the generator is not advanced
// in that case.
QString SoakEdits::anyOf(const QStringList &uids)
{
    return uids.isEmpty() ? QString() : uids.at(m_random.bounded(uids.size()));
}

// A live project this soak or the other made, or the inbox.
QString SoakEdits::someProject()
{
    const QString project = anyOf(uids(QStringLiteral(
        "select uid from aiprojects where coalesce(deleted_flag, 0) = 0 and uid not like 'GLOBAL %' order by uid")));
    return project.isEmpty() ? kInbox : project;
}

// Picks among tasks neither deleted nor completed. *project is set only when a uid is returned, so
// callers must test the uid before they use the project.
QString SoakEdits::someTask(QString *project)
{
    QSqlQuery query(m_db);
    if (!SqlDialect::execBound(query,
                               QStringLiteral("select uid, aiprojects_uid from aiitems where coalesce(deleted_flag, 0) = 0 "
                                              "and completed_dt is null order by uid"),
                               {}))
        return QString();
    QVector<QPair<QString, QString>> tasks;
    while (query.next())
        tasks.append({query.value(0).toString(), query.value(1).toString()});
    if (tasks.isEmpty())
        return QString();
    const auto &task = tasks.at(m_random.bounded(tasks.size()));
    *project = task.second;
    return task.first;
}

// The counter is shared by all kinds of title, so no two titles of one instance are the same: with
// the tag A, "project A 1" may be followed by "task A 2".
QString SoakEdits::title(const char *what)
{
    return QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(what), m_tag).arg(++m_count);
}

bool SoakEdits::addProject()
{
    return !listOf(kInbox)->createProjectWithName(title("project")).isEmpty();
}

bool SoakEdits::addContext()
{
    ProjectListModel library(m_db, QString(), QString(), 0, 99, ProjectListModel::ContextTree, QString(), true, false);
    library.setPrivateCloudSyncController(m_sync);
    return !library.appendContext(title("context")).isEmpty();
}

bool SoakEdits::addTask()
{
    TaskAdds::FiledTask task;
    // The title is made before the link because it advances m_count: "task A 7" gets a link that
    // ends in 7.
    task.name = title("task");
    // Some tasks carry a link, stored as their attachment.
    if (m_random.bounded(3) == 0)
        task.url = QStringLiteral("https://example.org/%1").arg(m_count);
    TaskAdds::Filing filing;
    filing.project = someProject();
    filing.tasks = {task};
    return TaskAdds(listOf(filing.project).get()).file(filing).written;
}

bool SoakEdits::renameTask()
{
    QString project;
    const QString uid = someTask(&project);
    if (uid.isEmpty())
        return false;
    // Held in a variable because the index below points into this model and is valid only while it
    // exists.
    const std::unique_ptr<ActionModel> model = listOf(project);
    const QModelIndex row = model->indexForUID(uid, project);
    return row.isValid() && TaskFieldWrites(model.get()).write({row}, QStringLiteral("name"), title("renamed")).written;
}

bool SoakEdits::completeTask()
{
    QString project;
    const QString uid = someTask(&project);
    return !uid.isEmpty() && TaskCompletion(listOf(project).get()).completeTasks({uid}).written;
}

bool SoakEdits::trashTask()
{
    QString project;
    const QString uid = someTask(&project);
    return !uid.isEmpty() && TaskDeletion(listOf(project).get()).trashTasks({uid}).written;
}

bool SoakEdits::moveTask()
{
    QString project;
    const QString uid = someTask(&project);
    // The target is drawn even when no task was found. Drawing the task's own project counts as no
    // edit.
    const QString to = someProject();
    return !uid.isEmpty() && to != project && TaskMoves(listOf(project).get()).moveTasksToProject({uid}, to).written;
}

bool SoakEdits::addLaneTask()
{
    const QString project = someProject();
    const std::unique_ptr<ActionModel> model = listOf(project);
    const QString lane = anyOf(model->getSwimLaneUIDListForProjectUID(project));
    // A project without lanes gets its first one from this edit; only later edits add cards, each
    // to a lane drawn at random.
    if (lane.isEmpty())
        return !model->addNewSwimLaneForProject(title("lane"), project).isEmpty();
    return KanbanLanes(model.get()).addTask(lane, project, title("card"), {}).written;
}

bool SoakEdits::linkContext()
{
    QString project;
    const QString uid = someTask(&project);
    const QString context = anyOf(uids(QStringLiteral("select uid from aicontexts order by uid")));
    return !uid.isEmpty() && !context.isEmpty()
        && listOf(project)->addContextToItemUID(context, uid, QStringLiteral(""));
}

bool SoakEdits::addProgress()
{
    QString project;
    const QString uid = someTask(&project);
    // The progress value runs from 0 to 100. C++ leaves the order of evaluating arguments open, so
    // either of the two titles may get the lower number.
    return !uid.isEmpty()
        && listOf(project)->addProgressForUID(uid, m_tag, title("result"), title("next"), m_random.bounded(101));
}

bool SoakEdits::deleteProject()
{
    const QString project = someProject();
    // The inbox stands for "no project found" here and must not be deleted.
    if (project == kInbox)
        return false;
    ProjectListModel library(m_db, QString(), QString(), 0, 99, ProjectListModel::ProjectTree, QString(), true, false);
    library.setPrivateCloudSyncController(m_sync);
    return LibraryDeletion(&library).deleteProject(project).written;
}
