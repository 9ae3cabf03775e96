/*
 * Looks up, for a table and an action, the service script that takes the change, in one constant
 * table that is filled at the first look-up and shared by later calls. An unknown table, an
 * unknown action and a known pair without a script all give the same empty text, so a caller
 * cannot tell them apart.
 */
#include "sync/cloudpushscripts.h"

#include <QHash>

namespace {

// Filled by position in scripts(): create, update, delete. Swapping two entries still compiles and
// sends changes to the wrong script.
struct Scripts
{
    QString insert;
    QString update;
    QString remove;
};

const QHash<QString, Scripts> &scripts()
{
    // Sorting rows, progress entries and lane orders are sent to their
    // create script for an update too.
    static const QHash<QString, Scripts> table{
        {QStringLiteral("aiprojects"), {"list/create.php", "list/update.php", "list/delete.php"}},
        {QStringLiteral("aicontexts"), {"context/create.php", "context/update.php", QString()}},
        {QStringLiteral("aiitemcontext"), {"contextassignment/create.php", "contextassignment/update.php", QString()}},
        {QStringLiteral("aiprojectcontext"),
         {"contextassignment/create_p.php", "contextassignment/update_p.php", QString()}},
        {QStringLiteral("aiattachments"), {"attachment/create.php", "attachment/update.php", "attachment/delete.php"}},
        {QStringLiteral("aiitems"), {"task/create.php", "task/update.php", "task/delete.php"}},
        {QStringLiteral("aiitemsorting"), {"sorting/create.php", "sorting/create.php", "sorting/delete.php"}},
        {QStringLiteral("aiitemprogress"), {"progress/create.php", "progress/create.php", "progress/delete.php"}},
        {QStringLiteral("aiitemdependencies"),
         {"taskdependencies/create.php", "taskdependencies/update.php", "taskdependencies/delete.php"}},
        {QStringLiteral("aikanbanstreams"),
         {"kanbanstreams/create.php", "kanbanstreams/update.php", "kanbanstreams/delete.php"}},
        {QStringLiteral("aikanbanstreamsorting"),
         {"kanbanstreamsorting/create.php", "kanbanstreamsorting/create.php", "kanbanstreamsorting/delete.php"}},
        {QStringLiteral("aisyncmembers"), {"member/create.php", "member/update.php", "member/delete.php"}},
    };
    return table;
}

}

// The table's row is found first, then the action picks the column: "aiitemsorting" with "UPDATE"
// gives "sorting/create.php", "aicontexts" with "DELETE" gives an empty text, and "insert" in
// small letters matches no action.
QString CloudPushScripts::scriptFor(const QString &table, const QString &action)
{
    const auto found = scripts().constFind(table);
    if (found == scripts().constEnd())
        return QString();
    if (action == QLatin1String("INSERT"))
        return found->insert;
    if (action == QLatin1String("UPDATE"))
        return found->update;
    if (action == QLatin1String("DELETE"))
        return found->remove;
    return QString();
}
