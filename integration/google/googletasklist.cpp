/*
 * Gathers the raw entries of one list page by page, then turns them into a project and its tasks.
 * Nothing is filtered or ordered while pages come in, so records belongs after the last page. It
 * indexes the usable entries by id, climbs from each to its topmost unmade ancestor and makes the
 * tasks downward from there.
 */
#include "integration/google/googletasklist.h"

#include "integration/google/googletasksreply.h"
#include "integration/importedvalues.h"

#include <QHash>
#include <QSet>

namespace {

QString text(const QVariantMap &item, const char *key)
{
    return item.value(QLatin1String(key)).toString();
}

// Only the day of "due" counts: local midnight of that day.
QString dueOf(const QVariantMap &item)
{
    const QString due = text(item, "due");
    // Nineteen characters are a date and time down to the seconds (yyyy-MM-ddTHH:mm:ss); shorter
    // text gives no due date.
    return due.size() >= 19 ? ImportedValues::storedDateTime(due.left(10)) : QString();
}

} // namespace

GoogleTaskList::GoogleTaskList(const QString &id, const QString &title, const QString &projectUid)
    : m_id(id)
    , m_title(title)
    , m_projectUid(projectUid)
{
}

void GoogleTaskList::addPage(const QVariantList &items)
{
    ++m_pages;
    m_items += items;
}

TaskImports::Records GoogleTaskList::records(const QString &rootUid, const QString &serviceBase,
                                             const QString &importedAt) const
{
    TaskImports::Records records;
    records.root = m_projectUid;
    records.projects << TaskImports::Project{m_projectUid, m_title, rootUid};
    // The entries of this list by their id, the first of a repeated id.
    QHash<QString, QVariantMap> byId;
    // QHash has no dependable order, so the order of arrival is kept apart.
    QStringList order;
    for (const QVariant &entry : m_items) {
        const QVariantMap item = entry.toMap();
        const QString id = text(item, "id");
        // An entry skipped here is unknown to byId, so its children end up at the top level.
        if (id.isEmpty() || byId.contains(id)
            || GoogleTasksReply::listIdOfSelfLink(text(item, "selfLink"), serviceBase) != m_id)
            continue;
        byId.insert(id, item);
        order << id;
    }
    QHash<QString, QString> uids;
    for (const QString &id : order) {
        // The chain of parents not made yet, up to one that is, one that is
        // not in the list, or one met before on this chain (a loop).
        QStringList chain;
        QSet<QString> onChain;
        QString at = id;
        // With C below B below A and C first in the list, the chain becomes A, B, C; when A and B
        // have their own turn, uids already holds them and their chains stay empty.
        while (!at.isEmpty() && byId.contains(at) && !uids.contains(at) && !onChain.contains(at)) {
            chain.prepend(at);
            onChain.insert(at);
            at = text(byId.value(at), "parent");
        }
        for (const QString &made : chain) {
            const QString parent = text(byId.value(made), "parent");
            const QString uid = records.newUid();
            // A parent that is not in uids gives an empty uid, which means the top level. If X and
            // Y name each other and X comes first, Y is made without a parent and X below it.
            addTask(records, byId.value(made), uids.value(parent), importedAt);
            records.tasks.last().uid = uid;
            uids.insert(made, uid);
        }
    }
    return records;
}

void GoogleTaskList::addTask(TaskImports::Records &records, const QVariantMap &item, const QString &parentUid,
                             const QString &importedAt) const
{
    TaskImports::Task task;
    task.project = m_projectUid;
    task.name = text(item, "title");
    task.note = text(item, "notes");
    task.parent = parentUid;
    task.end = dueOf(item);
    if (text(item, "status") == QLatin1String("completed")) {
        const QString completed = ImportedValues::storedDateTime(text(item, "completed"));
        task.completed = completed.isEmpty() ? importedAt : completed;
    }
    records.tasks << task;
}
