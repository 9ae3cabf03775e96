#include "data/library/librarydeletion.h"

#include "data/db/sqltransaction.h"
#include "data/library/projectlistmodel.h"
#include "data/tasks/liveparents.h"
#include "data/tasks/speciallists.h"

LibraryDeletion::LibraryDeletion(ProjectListModel *library)
    : m_library(library)
{
}

// A write the model refuses inside the scope leaves the transaction unable
// to commit, so a failure anywhere takes every row back.
LibraryDeletion::Outcome LibraryDeletion::deleteProject(const QString &uid)
{
    Outcome outcome;
    SqlTransaction transaction(m_library->database());
    if (!transaction.isActive())
        return {};
    outcome.removed = ProjectListModel::getSubprojectUIDListForProjectUID(uid, m_library->database());
    outcome.removed << uid;
    // A task added under them meanwhile is trashed with the rest.
    if (!LiveParents::holdForDeletion(m_library->database(), QStringLiteral("aiprojects"), outcome.removed))
        return {};
    bool completedMoved = false;
    for (const QString &project : qAsConst(outcome.removed)) {
        bool completed = false;
        outcome.trashedTasks += m_library->trashTasksOfProject(project, &completed);
        completedMoved = completedMoved || completed;
        if (!m_library->removeProject(project))
            return {};
    }
    if (!transaction.commit())
        return {};
    outcome.recount << SpecialLists::GlobalDeleted;
    if (completedMoved)
        outcome.recount << SpecialLists::GlobalCompleted;
    // The rows went in place; of the counts only the archives' moved.
    outcome.reloadLibrary = false;
    outcome.written = true;
    return outcome;
}

LibraryDeletion::Outcome LibraryDeletion::deleteContext(const QString &uid)
{
    Outcome outcome;
    SqlTransaction transaction(m_library->database());
    if (!transaction.isActive())
        return {};
    outcome.removed = m_library->getSubcontextUIDListForContextUID(uid);
    outcome.removed << uid;
    for (const QString &context : qAsConst(outcome.removed)) {
        m_library->removeContextAssignmentsForContextUID(context);
        if (!m_library->removeContext(context))
            return {};
    }
    if (!transaction.commit())
        return {};
    outcome.written = true;
    return outcome;
}
