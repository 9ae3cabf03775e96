// Display names of the built-in lists and the existence test of a list.

#include "data/tasks/actionmodel.h"

#include "data/tasks/speciallists.h"

#include <QSqlQuery>

using namespace SpecialLists;

namespace {

// Gives lists their display names and tells whether a list exists. Names of built-in lists come
// from a fixed table in memory, and other uids are looked up in aiprojects. Both name lookups ask
// specialListName first and go to the database when it returns a null text, so a built-in name
// wins over a stored project with the same uid.
struct ListName
{
    const char *shortText;
    // Null when the long text is the short one.
    const char *longText;
};

}

// A null text for a uid that is not a built-in list.
QString ActionModel::specialListName(const QString &uid, bool shorttext)
{
    // The table is built on the first call and holds the untranslated literals; QT_TR_NOOP only
    // marks them for the translators, and tr() runs on each call.
    static const QHash<QString, ListName> names = {
        {GlobalInbox, {QT_TR_NOOP("Inbox"), nullptr}},
        {GlobalCompleted, {QT_TR_NOOP("COMPLETED"), nullptr}},
        {GlobalDeleted, {QT_TR_NOOP("TRASH"), nullptr}},
        {InternalProjectDashboard, {QT_TR_NOOP("Dashboard"), QT_TR_NOOP("Project Dashboard")}},
        {InternalReviewNextSteps, {QT_TR_NOOP("Next Actions"), nullptr}},
        {InternalReviewToday, {QT_TR_NOOP("Today"), nullptr}},
        {InternalReviewTomorrow, {QT_TR_NOOP("Tomorrow"), nullptr}},
        {InternalReviewPlus2Days, {QT_TR_NOOP("+2 Days"), nullptr}},
        {InternalReviewThisWeek, {QT_TR_NOOP("This Week"), nullptr}},
        {InternalReviewOverdue, {QT_TR_NOOP("Overdue"), nullptr}},
        {InternalReviewSomeday, {QT_TR_NOOP("Someday"), nullptr}},
        {InternalReviewNextWeek, {QT_TR_NOOP("Next Week"), nullptr}},
        {InternalReviewDuration, {QT_TR_NOOP("By Duration"), nullptr}},
        {InternalReviewFlagged, {QT_TR_NOOP("Flagged"), nullptr}},
        {InternalReviewImportant, {QT_TR_NOOP("Important"), nullptr}},
        {InternalReviewUrgent, {QT_TR_NOOP("Urgent"), nullptr}},
        {InternalReviewUrgentAndImportant, {QT_TR_NOOP("Urgent and Important"), nullptr}},
        {InternalReviewPriority, {QT_TR_NOOP("By Priority"), nullptr}},
        {InternalReviewRepeating, {QT_TR_NOOP("Repeating"), nullptr}},
        {InternalReviewEverything, {QT_TR_NOOP("Everything"), nullptr}},
    };
    const auto it = names.constFind(uid);
    if (it == names.constEnd())
        return QString();
    // The long text is used only when it is asked for and present. InternalProjectDashboard gives
    // "Dashboard" with shorttext and "Project Dashboard" without, while GlobalInbox gives "Inbox"
    // both ways.
    const char *text = !shorttext && it->longText ? it->longText : it->shortText;
    return tr(text);
}

QString ActionModel::getProjectNameForProjectUID(const QString &uid, bool shorttext) const
{
    const QString special = specialListName(uid, shorttext);
    // The test is for null, not empty, because null is the mark for "not a built-in list".
    if (!special.isNull())
        return special;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    SqlStatement statement;
    statement.add(QStringLiteral("select name from aiprojects where uid=?"), {uid});
    QString name;
    if (runStatement(query, statement)) {
        // The name stays null when the statement fails or finds no row, so callers cannot tell the
        // two apart.
        while (query.next())
            name = query.value(0).toString();
    }
    return name;
}

// As getProjectNameForProjectUID for each uid, in one read: a list of
// reminders names hundreds of projects.
QHash<QString, QString> ActionModel::getProjectNamesForProjectUIDs(const QStringList &uids, bool shorttext) const
{
    QHash<QString, QString> names;
    QStringList stored;
    for (const QString &uid : uids) {
        const QString special = specialListName(uid, shorttext);
        if (!special.isNull())
            names.insert(uid, special);
        else if (!uid.isEmpty())
            stored << uid;
    }
    // Rows come in id order and insert replaces, so a uid stored twice keeps the name of its
    // highest id. A uid without a row gets no entry.
    readForUIDs(stored, QStringLiteral("select uid, name from aiprojects where uid in (%1) order by id"),
                [&](const QSqlQuery &query) { names.insert(query.value(0).toString(), query.value(1).toString()); });
    return names;
}

bool ActionModel::projectExists(const QString &uid) const
{
    if (isBuiltInList(uid))
        return true;
    // A failed read yields an invalid value, which toInt turns into 0: the project then counts as
    // not existing.
    return getValueForSQL(QStringLiteral("select count(*) from aiprojects where uid=?"), {uid}).toInt() > 0;
}
