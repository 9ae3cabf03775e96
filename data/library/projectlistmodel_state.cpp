// Library state: the collapsed rows of each tree (local settings, never
// synchronised) and the manual positions of projects and contexts (logged
// rows of aiitemsorting).

#include "data/library/projectlistmodel.h"

#include "data/values/kdhelper.h"
#include "data/tasks/speciallists.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"
#include "data/db/changelog.h"
#include "data/db/kddbhelper.h"

#include <QSettings>

using namespace SpecialLists;

// Describes one tree's collapsed list: where it lives in the model and under which settings keys
// it is stored. With one descriptor per tree, collapse(), expand() and saveCollapsed() need no
// branch for focus, project or context.
struct ProjectListModel::CollapsedKind
{
    // A pointer to member, not to a list: it is bound with this->*kind.list at each use, so one
    // shared descriptor works for every model instance.
    QStringList ProjectListModel::*list;
    QString arrayKey;
    QString entryKey;
    QString countKey;
};

const ProjectListModel::CollapsedKind &ProjectListModel::focusKind()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The key texts are the storage format: changing one makes lists saved under the old
    // key unreachable.
    static const CollapsedKind kind{&ProjectListModel::m_collapsedFocuses, QStringLiteral("focusesCollapsed"),
                                    QStringLiteral("collapsedFocus"), QStringLiteral("focusesCollapsedCount")};
    return kind;
}

const ProjectListModel::CollapsedKind &ProjectListModel::projectKind()
{
    static const CollapsedKind kind{&ProjectListModel::m_collapsedProjects, QStringLiteral("projectsCollapsed"),
                                    QStringLiteral("collapsedProject"), QStringLiteral("projectsCollapsedCount")};
    return kind;
}

const ProjectListModel::CollapsedKind &ProjectListModel::contextKind()
{
    static const CollapsedKind kind{&ProjectListModel::m_collapsedContexts, QStringLiteral("contextsCollapsed"),
                                    QStringLiteral("collapsedContext"), QStringLiteral("contextsCollapsedCount")};
    return kind;
}

// --- collapsed rows ---

void ProjectListModel::collapse(const CollapsedKind &kind, const QString &uid)
{
    // A uid that is already collapsed ends here, which keeps the list free of duplicates and saves
    // a reload and a settings write.
    if ((this->*kind.list).contains(uid))
        return;
    QStringList uids = this->*kind.list;
    uids << uid;
    replaceCollapsed(kind, uids);
}

void ProjectListModel::expand(const CollapsedKind &kind, const QString &uid)
{
    if (!(this->*kind.list).contains(uid))
        return;
    QStringList uids = this->*kind.list;
    uids.removeAll(uid);
    replaceCollapsed(kind, uids);
}

// Every change to a collapsed list in this file passes through here. The list is set first, then
// the model reloads, and saveCollapsed() reads the member again, so the settings receive what the
// list holds after the reload.
void ProjectListModel::replaceCollapsed(const CollapsedKind &kind, const QStringList &uids)
{
    this->*kind.list = uids;
    fullReloadFromDB();
    saveCollapsed(kind);
}

void ProjectListModel::saveCollapsed(const CollapsedKind &kind)
{
    const QStringList uids = this->*kind.list;
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    // A shorter list must leave no stale entries behind.
    settings.remove(kind.arrayKey);
    // No size is given, so QSettings derives it from the indexes written. Index 0 is stored as
    // entry 1: two collapsed focuses become focusesCollapsed/1/collapsedFocus and
    // focusesCollapsed/2/collapsedFocus.
    settings.beginWriteArray(kind.arrayKey);
    for (int i = 0; i < uids.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(kind.entryKey, uids.at(i));
    }
    settings.endArray();
    // Written after endArray() because the count is a key beside the array; before it, the key
    // would land inside the array's group.
    settings.setValue(kind.countKey, uids.size());
}

void ProjectListModel::collapseFocus(const QString &uid) { collapse(focusKind(), uid); }
void ProjectListModel::collapseProject(const QString &uid) { collapse(projectKind(), uid); }
void ProjectListModel::collapseContext(const QString &uid) { collapse(contextKind(), uid); }
void ProjectListModel::expandFocus(const QString &uid) { expand(focusKind(), uid); }
void ProjectListModel::expandProject(const QString &uid) { expand(projectKind(), uid); }
void ProjectListModel::expandContext(const QString &uid) { expand(contextKind(), uid); }

void ProjectListModel::collapseAllProjects()
{
    replaceCollapsed(projectKind(), getSubprojectUIDListForProjectUID(QString(), m_db));
}

void ProjectListModel::collapseAllContexts()
{
    replaceCollapsed(contextKind(), getSubcontextUIDListForContextUID(QString()));
}

void ProjectListModel::expandAllProjects() { replaceCollapsed(projectKind(), {}); }
void ProjectListModel::expandAllContexts() { replaceCollapsed(contextKind(), {}); }
// Replaces the list instead of removing the active projects from it, so an inactive project that
// was expanded becomes collapsed as well.
void ProjectListModel::expandActiveProjects() { replaceCollapsed(projectKind(), getUIDListOfInactiveProjects()); }

void ProjectListModel::saveFocusTreeCollapsedState() { saveCollapsed(focusKind()); }
void ProjectListModel::saveProjectTreeCollapsedState() { saveCollapsed(projectKind()); }
void ProjectListModel::saveContextTreeCollapsedState() { saveCollapsed(contextKind()); }

QStringList ProjectListModel::getUIDListOfInactiveProjects() const
{
    // A null deleted_flag counts as not deleted, while a row with a null runstatus fails the
    // comparison and is left out.
    return readUIDs(Statement().add(QStringLiteral("select uid from aiprojects where runstatus > 0 "
                                                   "and (deleted_flag=0 or deleted_flag is null) order by id")));
}

// --- manual positions ---

void ProjectListModel::saveSortOrder(const QString &prefix, const QString &uid, int sorting)
{
    // The uid is fresh, so this always adds a row.
    const QString rowUID = KDHelper::createUID();
    // Nothing looks up or replaces an earlier position of the same item. The row's own uid is also
    // the one logged, not the uid of the project or context.
    runLogged(Statement().add(QStringLiteral("insert into aiitemsorting (uid, aiprojects_uid, sorting) "
                                             "values (?, ?, ?)"),
                              {rowUID, prefix + uid, sorting}),
              QStringLiteral("INSERT"), QStringLiteral("aiitemsorting"), rowUID);
}

void ProjectListModel::removeSortOrder(const QString &prefix)
{
    SqlTransaction transaction(m_db);
    // The commit is reached only if both the delete and its log entries succeeded. A failure is
    // not reported to the caller.
    if (transaction.isActive() && deleteSortRows(prefix))
        transaction.commit();
}

// Opens no transaction of its own; both callers hold one, so that the delete and its log entries
// take effect together.
bool ProjectListModel::deleteSortRows(const QString &prefix)
{
    // The prefix is a fixed text of letters and a blank: nothing to escape.
    const Statement rows = Statement().add(QStringLiteral(" from aiitemsorting where aiprojects_uid like ?"),
                                           {prefix + QLatin1Char('%')});
    // The uids must be read before the delete, since afterwards no row is left to name in the log.
    // Both statements share the same condition, so they select the same rows.
    const QStringList uids = readUIDs(Statement().add(QStringLiteral("select uid")).add(rows.sql, rows.values));
    return runCommand(QStringLiteral("delete") + rows.sql, rows.values)
        && logChanges(QStringLiteral("DELETE"), QStringLiteral("aiitemsorting"), uids);
}

bool ProjectListModel::logChanges(const QString &changetype, const QString &table, const QStringList &uids)
{
    return ChangeLog::write(m_db, changetype, table, uids, m_cloudController);
}

bool ProjectListModel::replaceSortOrder(const QString &kind, const QStringList &uids)
{
    // An unknown kind leaves the prefix empty and is refused before the database is touched. With
    // an empty prefix the pattern in deleteSortRows() would be just "%" and match the rows of both
    // trees.
    const QString prefix = kind == QLatin1String("P") ? ProjectSortPrefix
        : kind == QLatin1String("C")                  ? ContextSortPrefix
                                                      : QString();
    if (prefix.isEmpty())
        return false;
    QStringList rowUIDs;
    QVector<QVariantList> rows;
    for (int place = 0; place < uids.size(); ++place) {
        // An empty uid gets no row but still uses up its place: "a", "", "b" are stored with
        // positions 0 and 2, which keeps their order.
        if (uids.at(place).isEmpty())
            continue;
        rowUIDs << KDHelper::createUID();
        rows << QVariantList{rowUIDs.last(), prefix + uids.at(place), place};
    }
    SqlTransaction transaction(m_db);
    // The old rows must go before the insert, because the new ones carry the same prefix and would
    // be deleted too. The chain stops at the first failing step, so the commit runs only after all
    // the others, and the result is true only if it succeeds.
    return transaction.isActive() && deleteSortRows(prefix)
        && KDDBHelper::insertRows(m_db, QStringLiteral("insert into aiitemsorting (uid, aiprojects_uid, sorting) "
                                                       "values "),
                                  rows)
        && logChanges(QStringLiteral("INSERT"), QStringLiteral("aiitemsorting"), rowUIDs) && transaction.commit();
}

void ProjectListModel::saveProjectSortOrder(const QString &aiprojects_uid, int sorting)
{
    // The prefix keeps project and context positions apart in the one table, so removing the
    // positions of one tree leaves the other's alone.
    saveSortOrder(ProjectSortPrefix, aiprojects_uid, sorting);
}

void ProjectListModel::removeProjectSortOrder() { removeSortOrder(ProjectSortPrefix); }

void ProjectListModel::saveContextSortOrder(const QString &aicontexts_uid, int sorting)
{
    saveSortOrder(ContextSortPrefix, aicontexts_uid, sorting);
}

void ProjectListModel::removeContextSortOrder() { removeSortOrder(ContextSortPrefix); }
