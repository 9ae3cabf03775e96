// The list statements of the task model: one select over aiitems per list,
// composed from the list parameters. Every caller value is bound; the
// statements run unchanged on SQLite and PostgreSQL (NULL ordering is
// spelled out because the engines' defaults differ, and numeric columns are
// tested for the empty text through a cast because PostgreSQL cannot compare
// a number with '').
//
// The live, open and completed tests are written through coalesce on
// purpose: as plain "= 0 or is null" terms SQLite's planner takes the
// deleted_flag or completed_dt index for them (it cannot know that nearly
// every row is live and a third is open) and reads the whole table through
// it, instead of the project, parent or date index that narrows the list.

#include "data/tasks/actionmodel.h"

#include "data/db/dbhandler.h"

#include "data/db/kddebugstream.h"
#include "data/db/paddedcolumns.h"
#include "data/values/kdhelper.h"
#include "data/tasks/speciallists.h"
#include "data/db/sqldialect.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace SpecialLists;

namespace {

// These numbers index kSortTerms, so the enum and the array change together. SortManually marks
// the entry that orders by the manualOrder column, and searches take just the orders below it.
// SortOrderCount is the array size and the exclusive upper bound in listSortTerms.
enum SortOrder { SortManually = 5, SortOrderCount = 7 };

// Bound as the limit of recentlyCompletedStatement, which ignores the model's own row limit.
const int kRecentlyCompletedRows = 14;
// Enough for a text on one task in a hundred to fill a limited search.
const int kSearchProbeTasks = 2000;

// Every order puts open tasks first, then the most recent completions.
const char *const kSortTerms[SortOrderCount] = {
    "coalesce(ai.completed_dt, 'ZZZZZZ') desc, ai.flagged desc, ai.priority desc, ai.review_dt asc nulls first",
    "coalesce(ai.completed_dt, 'ZZZZZZ') desc, ai.priority desc, ai.review_dt asc nulls first",
    "coalesce(ai.completed_dt, 'ZZZZZZ') desc, ai.created_dt desc nulls last",
    "coalesce(ai.completed_dt, 'ZZZZZZ') desc, coalesce(ai.review_dt, ai.end_dt, 'ZZZZZ')",
    "coalesce(ai.completed_dt, 'ZZZZZZ') desc, %1 asc nulls first, ai.flagged desc, ai.priority desc",
    "manualOrder asc",
    "coalesce(ai.completed_dt, 'ZZZZZZ') desc, coalesce(ai.review_dt, ai.end_dt, 'ZZZZZ') desc",
};

// aiitems columns in the order of the full column list (uid first).
const QStringList &selectColumnNames()
{
    // Reordering these names reorders the result columns, so code that reads rows by position has
    // to follow.
    static const QStringList names = {
        QStringLiteral("uid"), QStringLiteral("name"), QStringLiteral("type"), QStringLiteral("aiprojects_uid"),
        QStringLiteral("priority"), QStringLiteral("start_dt"), QStringLiteral("end_dt"),
        QStringLiteral("completed_dt"), QStringLiteral("flagged"), QStringLiteral("category"),
        QStringLiteral("task_type"), QStringLiteral("task_owner"), QStringLiteral("delegatedto"),
        QStringLiteral("informonprogress"), QStringLiteral("comment"), QStringLiteral("review_dt"),
        QStringLiteral("consulted"), QStringLiteral("location"), QStringLiteral("url"),
        QStringLiteral("deleted_flag"), QStringLiteral("repeat"), QStringLiteral("duration"),
        QStringLiteral("super_uid"), QStringLiteral("protectionlevel"), QStringLiteral("progresspercent"),
        QStringLiteral("repeat_super_uid"), QStringLiteral("repeat_dt"), QStringLiteral("kanban_uid"),
    };
    return names;
}

// Gives one bound value per text in the same order, to match a run of placeholders of the same
// length.
QVariantList toValues(const QStringList &texts)
{
    QVariantList values;
    values.reserve(texts.size());
    for (const QString &text : texts)
        values << text;
    return values;
}

// Date columns are compared as text, so a bound date must have the same text form as the stored
// ones. Binding a QDateTime directly would leave that form to the driver.
QString stored(const QDateTime &dateTime)
{
    return KDHelper::dateTimeToSQLString(dateTime);
}

// The last sort key of every list: the task's uid, by its bytes on both
// engines.
QString uidOrder(const QSqlDatabase &db)
{
    // With the uid as the last key, tasks that tie on the other keys still have a fixed order, so
    // a row limit cuts the list at the same place on each read.
    return SqlDialect::byteOrder(SqlDialect::engineOf(db), QStringLiteral("ai.uid"));
}

// The terms of a valid sort order; the name (%1 of its terms) sorts alike
// on both engines.
QString sortTerms(int order, const QSqlDatabase &db)
{
    // There is no range check here: order must be from 0 to SortOrderCount - 1. listSortTerms
    // tests this before it calls.
    const QString terms = QLatin1String(kSortTerms[order]);
    if (!terms.contains(QLatin1String("%1")))
        return terms;
    // Only order 4 carries the %1. The others return above because QString::arg warns when a text
    // has no place marker.
    return terms.arg(SqlDialect::caselessByteOrder(SqlDialect::engineOf(db), QStringLiteral("ai.name")));
}

// Not soft-deleted: deleted_flag 0 or NULL.
const QString kLive = QStringLiteral(" coalesce(ai.deleted_flag, 0) = 0 ");
// Open: no completion date; the empty text counts as none.
const QString kOpen = QStringLiteral(" coalesce(ai.completed_dt, '') = '' ");
// The exact opposite of kOpen. Since coalesce turns NULL into the empty text, neither test can
// yield NULL, and each task satisfies one of the two.
const QString kCompleted = QStringLiteral(" coalesce(ai.completed_dt, '') <> '' ");
// Has a repeat pattern: neither NULL nor empty, written as a range so that
// the repeat index serves it (patterns are letters and digits).
const QString kRepeating = QStringLiteral(" ai.repeat > '' ");

// completedflag 1: open tasks only, 2: completed only, anything else: both.
QString completionCondition(int completedflag)
{
    // The result begins with " and", so the statement must already hold a condition after its
    // where. A statement without one would read "where and".
    if (completedflag == 1)
        return QStringLiteral(" and") + kOpen;
    if (completedflag == 2)
        return QStringLiteral(" and") + kCompleted;
    return QString();
}

ActionModel::SqlStatement typeFragment(int aidflag)
{
    // The flag is a set of bits, and a task passes when it meets the term of one set bit. For
    // example, 3 gives " and (ai.task_type=0 or ai.task_type is null or ai.task_type=1) ". Both 0
    // and 7 mean no restriction, so with 7 even a task whose type is none of 0, 1 and 2 stays in
    // the list.
    ActionModel::SqlStatement fragment;
    if (aidflag == 0 || aidflag == 7)
        return fragment;
    QStringList terms;
    if (aidflag & 1)
        terms << QStringLiteral("ai.task_type=0 or ai.task_type is null");
    if (aidflag & 2)
        terms << QStringLiteral("ai.task_type=1");
    if (aidflag & 4)
        terms << QStringLiteral("ai.task_type=2");
    QVariantList values;
    // Of the four terms this is the one with placeholders, so its two values match whichever other
    // bits are set. A NULL date fails its comparison, and the task then depends on the other date.
    if (aidflag & 8) {
        // Current actions: started or due for review by the end of today.
        const QString endOfToday = stored(QDateTime(QDate::currentDate(), QTime(23, 59, 0)));
        terms << QStringLiteral("((ai.task_type=0 or ai.task_type is null) and (ai.start_dt <= ? or ai.review_dt <= ?))");
        values << endOfToday << endOfToday;
    }
    // A flag with none of the four bits, such as 16, leaves no terms. The fragment then stays
    // empty instead of becoming " and () ".
    if (!terms.isEmpty())
        fragment.add(QStringLiteral(" and (") + terms.join(QStringLiteral(" or ")) + QStringLiteral(") "), values);
    return fragment;
}

// Date column F within (from, till); mode 3 also takes tasks completed in
// the window. A till of 9999-12-31 00:00 is the open end: tasks without the
// date belong to it too.
ActionModel::SqlStatement dateSpanCondition(const QString &f, const QDateTime &from, const QDateTime &till,
                                            int mode)
{
    // At least one bound must be valid: in mode 3 two missing bounds would leave empty
    // parentheses. The caller handles that case before it gets here. A valid from opens one more
    // parenthesis than it closes, and the matching close comes after the upper bound has been
    // added.
    const bool hasFrom = from.isValid();
    const bool hasTill = till.isValid();
    const bool openEnd = hasTill && till == QDateTime(QDate(9999, 12, 31), QTime(0, 0));
    ActionModel::SqlStatement s;
    s.add(QStringLiteral(" ("));
    // In mode 3 each bound is tested on the date column or on completed_dt, separately. A task may
    // therefore meet the lower bound with one date and the upper bound with the other.
    if (mode == 3) {
        if (hasFrom)
            s.add(QStringLiteral(" ((%1 >= ? or ai.completed_dt >= ?) ").arg(f), {stored(from), stored(from)});
        if (openEnd) {
            s.add((hasFrom ? QStringLiteral("or ") : QString()) + f + QStringLiteral(" is null"));
        } else if (hasTill) {
            // The <> '' tests are needed because the empty text sorts before any date and would
            // otherwise pass the <= comparison. The placeholders stand one in each half, hence the
            // same value twice.
            s.add((hasFrom ? QStringLiteral("and ") : QString())
                      + QStringLiteral("((%1 <= ? and %1 <>'') or (ai.completed_dt <= ? and ai.completed_dt <>'') )")
                            .arg(f),
                  {stored(till), stored(till)});
        }
    } else {
        // Any mode other than 2 and 3 lists open tasks here, 0 included, whereas
        // completionCondition(0) adds no restriction. With a from and the open end, mode 1 on
        // ai.end_dt gives: open and (ai.end_dt >= ? or ai.end_dt is null).
        s.add(mode == 2 ? kCompleted : kOpen);
        if (hasFrom)
            s.add(QStringLiteral("and (%1 >= ? ").arg(f), {stored(from)});
        if (openEnd)
            s.add(QStringLiteral("or %1 is null").arg(f));
        else if (hasTill)
            s.add(QStringLiteral("and %1 <= ? and %1 <>'' ").arg(f), {stored(till)});
    }
    // Closes the parenthesis that the lower bound left open. It must be tied to hasFrom alone, as
    // both modes open it under that same test.
    if (hasFrom)
        s.add(QStringLiteral(")"));
    s.add(QStringLiteral(")"));
    return s;
}

// The review scope bits and the date column each one looks at.
const QVector<QPair<int, QString>> &reviewScopeColumns()
{
    // The numbers are bits of m_reviewScope: a scope of 5 looks at review_dt and end_dt. The
    // column names go into the SQL text itself, since a column cannot be a bound value, so they
    // must remain constants.
    static const QVector<QPair<int, QString>> columns = {
        {1, QStringLiteral("ai.review_dt")},
        {2, QStringLiteral("ai.start_dt")},
        {4, QStringLiteral("ai.end_dt")},
    };
    return columns;
}

// The single conditions of the flag, priority, repeating and everything
// perspectives.
bool perspectiveCondition(const QString &uid, QString *condition)
{
    // InternalReviewEverything maps to an empty condition on purpose. It is a known perspective
    // that restricts nothing, which is why the result is a bool and a separate condition, not just
    // a text that may be empty.
    static const QHash<QString, QString> conditions = {
        {InternalReviewFlagged, QStringLiteral(" and ai.flagged=1 ")},
        {InternalReviewImportant, QStringLiteral(" and ai.flagged=1 ")},
        {InternalReviewUrgent, QStringLiteral(" and ai.flagged=2 ")},
        {InternalReviewUrgentAndImportant, QStringLiteral(" and ai.flagged=3 ")},
        {InternalReviewPriority, QStringLiteral(" and ai.priority>0 ")},
        {InternalReviewRepeating, QStringLiteral(" and") + kRepeating},
        {InternalReviewEverything, QString()},
    };
    // On an unknown uid the condition is left untouched and false is returned; projectFamilyBase
    // then treats the uid as that of a project.
    const auto it = conditions.constFind(uid);
    if (it == conditions.constEnd())
        return false;
    *condition = it.value();
    return true;
}

QString durationPresent()
{
    // Stands for a duration bound of 0. When both bounds are 0 the condition is added twice, which
    // does not change the result.
    return QStringLiteral(" and ai.duration is not null and cast(ai.duration as text) <> '' ");
}

}

// --- statement builder ---

ActionModel::SqlStatement &ActionModel::SqlStatement::add(const QString &text)
{
    // For text without placeholders. This overload does not check, so a ? passed here would shift
    // the values of the placeholders after it.
    sql += text;
    return *this;
}

// Text and values are appended together so that the nth ? belongs to the nth value. The order of
// the add calls is therefore the binding order.
ActionModel::SqlStatement &ActionModel::SqlStatement::add(const QString &text, const QVariantList &boundValues)
{
    // Counts each question mark, also one inside a quoted literal, so literals in the statements
    // must not contain any. The check exists in debug builds only.
    Q_ASSERT(text.count(QLatin1Char('?')) == boundValues.size());
    sql += text;
    values += boundValues;
    return *this;
}

// Appends a finished fragment with its values behind the present ones. A fragment can thus be
// composed on its own, without knowing how many placeholders come before it.
ActionModel::SqlStatement &ActionModel::SqlStatement::add(const SqlStatement &other)
{
    sql += other.sql;
    values += other.values;
    return *this;
}

// --- public composer ---

ActionModel::SqlStatement ActionModel::composeModelSQL(bool justCount, const QString &super_uid,
                                                       const QString &selectedProjectUID, ListKind loadflag,
                                                       int options, const QString &searchstring,
                                                       const QDateTime &fromDate, const QDateTime &tillDate,
                                                       int aidflag, int completedflag,
                                                       int showTaskStructureFlag, const QString &scopebarProjectUID,
                                                       const QString &scopebarContextUID, int authenticationLevel,
                                                       int durationMin, int durationMax) const
{
    // The arguments are passed on by position, and several neighbours share a type, so a swapped
    // pair would still compile. Compare the order with listParameters when changing either
    // signature.
    ListParameters p = listParameters(super_uid, selectedProjectUID, loadflag, options, searchstring, fromDate,
                                      tillDate, aidflag, completedflag, showTaskStructureFlag, scopebarProjectUID,
                                      scopebarContextUID, authenticationLevel, durationMin, durationMax);
    p.justCount = justCount;
    return composeListStatement(p);
}

ActionModel::ListParameters ActionModel::listParameters(const QString &super_uid, const QString &selectedProjectUID,
                                                       ListKind loadflag, int options, const QString &searchstring,
                                                       const QDateTime &fromDate, const QDateTime &tillDate,
                                                       int aidflag, int completedflag, int showTaskStructureFlag,
                                                       const QString &scopebarProjectUID,
                                                       const QString &scopebarContextUID, int authenticationLevel,
                                                       int durationMin, int durationMax)
{
    // Fills just the fields that have an argument. The others, such as justCount, parentUIDs,
    // withSubtasks, hiddenOnly and searchReach, keep their defaults until the caller sets them on
    // the result.
    ListParameters p;
    p.superUID = super_uid;
    p.selectedProjectUID = selectedProjectUID;
    p.loadflag = loadflag;
    p.options = options;
    p.searchstring = searchstring;
    p.fromDate = fromDate;
    p.tillDate = tillDate;
    p.aidflag = aidflag;
    p.completedflag = completedflag;
    p.showTaskStructureFlag = showTaskStructureFlag;
    p.scopebarProjectUID = scopebarProjectUID;
    p.scopebarContextUID = scopebarContextUID;
    p.authenticationLevel = authenticationLevel;
    p.durationMin = durationMin;
    p.durationMax = durationMax;
    return p;
}

ActionModel::SqlStatement ActionModel::composeSQLColumns(bool justCount, const QString &prefix,
                                                         bool includeManualOrderColumn) const
{
    // The dot is part of the prefix from here on, so an empty prefix yields bare column names, and
    // manualOrderColumn gets the prefix ready to use.
    const QString p = prefix.isEmpty() ? QString() : prefix + QLatin1Char('.');
    QStringList names;
    if (justCount) {
        // The order matters: getCountForModel reads uid as column 0 and repeat_super_uid as column
        // 1. countHiddenByProtection refers to the first by its name, uid.
        names << p + QStringLiteral("uid") << p + QStringLiteral("repeat_super_uid");
    } else {
        for (const QString &name : selectColumnNames())
            names << (PaddedColumns::isPadded(QStringLiteral("aiitems"), name) ? PaddedColumns::trimmed(p + name)
                                                                               : p + name);
    }
    SqlStatement columns;
    columns.add(names.join(QStringLiteral(", ")) + QLatin1Char(' '));
    // The manual order column brings its own leading comma, so it has to follow the other columns.
    // Its values are bound before those of the where part because it stands earlier in the
    // statement.
    if (includeManualOrderColumn)
        columns.add(manualOrderColumn(p));
    return columns;
}

QString ActionModel::liveTaskCondition()
{
    // The text names the alias ai, so a statement that uses it must select from aiitems under that
    // alias. The same holds for completedTaskCondition.
    return kLive;
}

QString ActionModel::completedTaskCondition()
{
    return kCompleted;
}

ActionModel::SqlStatement ActionModel::protectionCondition(int authenticationLevel, const QString &table)
{
    const QString column = table.isEmpty() ? QStringLiteral("protectionlevel") : table + QStringLiteral(".protectionlevel");
    SqlStatement condition;
    // A task without a protection level passes for any authentication level. The outer parentheses
    // keep the or terms together when further conditions are joined with and.
    condition.add(QStringLiteral(" and (%1 <= ? or %1 is null or cast(%1 as text) = '')").arg(column),
                  {authenticationLevel});
    return condition;
}

ActionModel::SqlStatement ActionModel::protectionFragment(const ListParameters &p)
{
    // The same condition serves both cases, so the shown and the hidden rows cannot drift apart
    // when protectionCondition changes.
    SqlStatement shown = protectionCondition(p.authenticationLevel);
    if (!p.hiddenOnly)
        return shown;
    // Exactly the rows the condition leaves out, on both engines.
    SqlStatement hidden;
    // The 1=1 is there because the fragment starts with " and". The negation misses no row: for a
    // NULL level the "is null" term is true, so the inner condition is true or false but not NULL.
    hidden.add(QStringLiteral(" and not (1=1") + shown.sql + QStringLiteral(")"), shown.values);
    return hidden;
}

// --- composition by list kind ---

ActionModel::SqlStatement ActionModel::composeListStatement(const ListParameters &p) const
{
    // A search text takes precedence over the list kind. Inside the search the kind still matters
    // for swim lanes, which keep their lane and project conditions.
    if (!p.searchstring.isEmpty())
        return searchStatement(p);
    switch (p.loadflag) {
    case ListKind::Project:
    case ListKind::DashboardPanel:
    case ListKind::SharedProject:
        return projectFamilyStatement(p);
    case ListKind::Context:
        return contextStatement(p);
    case ListKind::SwimLane:
    case ListKind::MatrixImportant:
    case ListKind::MatrixUrgent:
    case ListKind::MatrixUrgentAndImportant:
    case ListKind::MatrixNeither:
        return laneOrQuadrantStatement(p);
    // A kind without a statement yields an empty one, which callers have to expect;
    // countHiddenByProtection tests for it.
    default:
        return SqlStatement();
    }
}

ActionModel::SqlStatement ActionModel::searchStatement(const ListParameters &p) const
{
    // The text is escaped before the wildcards are put around it, so a % or _ typed by the user
    // matches itself while the outer two still match anything. Escaping afterwards would disable
    // them.
    const QString pattern = QLatin1Char('%') + SqlDialect::escapeLikePattern(p.searchstring) + QLatin1Char('%');
    const SqlDialect::Engine engine = SqlDialect::engineOf(m_db);
    QStringList matches;
    // A field without a value matches nothing: testing for one first spares
    // the engine a comparison call for every task without a place or a note.
    for (const char *column : {"ai.name", "ai.location", "ai.task", "ai.comment"})
        matches << QStringLiteral("(%1 is not null and %2)")
                       .arg(QLatin1String(column), SqlDialect::likeIgnoringCase(engine, QLatin1String(column)));
    SqlStatement s;
    s.add(QStringLiteral("select ")).add(composeSQLColumns(p.justCount, QStringLiteral("ai"), false));
    // Lane searches other than the backlog join the lane's own row, which needs aikanbanstreams in
    // the from part. The conditions further down must use the same two flags, as they refer to the
    // alias kanban.
    const bool lane = p.loadflag == ListKind::SwimLane;
    const bool backlog = m_swimLaneUID == InternalSwimlaneBacklog;
    s.add(lane && !backlog ? QStringLiteral(" from aiitems ai, aikanbanstreams kanban where ")
                           : QStringLiteral(" from aiitems ai where "));
    // Up to the uid at that reach; a task without a uid, which would come
    // first, leaves the reach empty.
    if (p.searchReach > 0)
        s.add(QStringLiteral(" ai.uid <= (select uid from aiitems where uid is not null order by uid limit 1 offset ?) "
                             "and not exists (select 1 from aiitems where uid is null) and "),
              {p.searchReach - 1});
    // One pattern for each of the four columns, in one pair of parentheses. Without these, the
    // conditions that follow would bind to the last column alone and the other matches would
    // bypass them.
    s.add(QStringLiteral(" (") + matches.join(QStringLiteral(" or ")) + QStringLiteral(") "),
          {pattern, pattern, pattern, pattern});
    s.add(QStringLiteral(" and") + kLive);
    if (lane) {
        if (backlog)
            s.add(QStringLiteral(" and (ai.kanban_uid='' or ai.kanban_uid is null)"));
        else
            s.add(QStringLiteral(" and ai.kanban_uid=kanban.uid and kanban.uid=?"), {m_swimLaneUID});
        // A lane belongs to a project view, so a search in it stays in the selected project.
        // Searches from other list kinds do not use selectedProjectUID.
        s.add(QStringLiteral(" and ai.aiprojects_uid=?"), {p.selectedProjectUID});
    }
    s.add(searchFilterConditions()).add(scopeFragment(p)).add(protectionFragment(p));
    // The unary plus keeps the order and leaves the uid index unused.
    s.add(p.searchReach < 0 ? QStringLiteral(" order by +ai.uid") : listOrder(p, true)).add(limitClause(p));
    return s;
}

// SQLite serves a limited search in uid order by walking the uid index,
// which ends soon for a common text but looks up every task for a rare one.
bool ActionModel::searchWalksUIDOrder(const ListParameters &p) const
{
    // True just for the case where the two-step read pays: a limited row search on SQLite that is
    // ordered by uid alone. With sort terms the matches must all be found before the first row is
    // known, so reading part of the tasks would give the wrong rows.
    return !p.searchstring.isEmpty() && !p.justCount && m_limitRows > 0 && p.loadflag != ListKind::SwimLane
        && listSortTerms(p, true).isEmpty() && SqlDialect::engineOf(m_db) == SqlDialect::SQLite;
}

// The first tasks in uid order are searched first; when they hold fewer
// matches than the list shows, every task is read in place and the matches
// sorted, which costs less than a look-up per task.
QVector<ActionModel::RowValues> ActionModel::readListRows(const ListParameters &p) const
{
    // Anything else is read with the one statement. Past this point the limit is known to be
    // positive, which the comparison with first.size() relies on.
    if (!searchWalksUIDOrder(p))
        return readRows(composeListStatement(p), MayReadBeside);
    ListParameters probe = p;
    // A reach of 2000 becomes offset 1999, the uid of the 2000th task. With fewer tasks the
    // subquery yields NULL, no row matches, and the complete read below takes over.
    probe.searchReach = kSearchProbeTasks;
    const QVector<RowValues> first = readRows(searchStatement(probe));
    // The probe covers the lowest uids and is sorted by uid, so a full page from it is the same
    // page the complete search would give. With a limit of 50, 50 matches are returned at once,
    // but 49 are not enough, as the next one may lie beyond the reach.
    if (first.size() >= m_limitRows)
        return first;
    ListParameters whole = p;
    // A negative reach adds no uid bound and selects the "order by +ai.uid" form. The row limit
    // still applies.
    whole.searchReach = -1;
    return readRows(searchStatement(whole));
}

ActionModel::SqlStatement ActionModel::projectFamilyStatement(const ListParameters &p) const
{
    SqlStatement s;
    s.add(QStringLiteral("select "))
        .add(composeSQLColumns(p.justCount, QStringLiteral("ai"), ordersByManualOrder(p, false)))
        .add(QStringLiteral("from aiitems ai"));
    // The base supplies the where and at least one condition, which the later fragments need
    // because they begin with " and". Order and limit have to come last.
    s.add(projectFamilyBase(p));
    s.add(protectionFragment(p)).add(typeFragment(p.aidflag));
    s.add(listOrder(p, false)).add(limitClause(p));
    return s;
}

ActionModel::SqlStatement ActionModel::projectFamilyBase(const ListParameters &p) const
{
    // Picks the conditions by special uid first; a uid that is none of them is taken as a project.
    // Each branch writes its own where because the trash, unlike the others, must not test for
    // live tasks.
    const QString &uid = p.selectedProjectUID;
    SqlStatement s;
    QString condition;
    if (uid == GlobalDeleted) {
        // Trashed either way: soft-deleted, or moved below the trash.
        if (p.superUID.isEmpty())
            s.add(QStringLiteral(" where (ai.super_uid=? or ai.deleted_flag=1)"), {GlobalDeleted});
        else
            s.add(QStringLiteral(" where ai.super_uid=? and ai.deleted_flag=1"), {p.superUID});
    } else if (uid == GlobalCompleted) {
        // The completed list states its own completion test and ignores completedflag, as the
        // trash does.
        s.add(QStringLiteral(" where") + kCompleted + QStringLiteral("and") + kLive);
    } else if (isDatePerspective(uid)) {
        s.add(datePerspectiveBase(p));
    } else if (uid == InternalReviewDuration) {
        s.add(QStringLiteral(" where") + kLive).add(durationCondition(p));
        s.add(completionCondition(p.completedflag));
    } else if (perspectiveCondition(uid, &condition)) {
        s.add(QStringLiteral(" where") + kLive + condition + completionCondition(p.completedflag));
    } else {
        s.add(otherProjectBase(p));
    }
    // The scope bar narrows each of these lists alike, the trash included.
    s.add(scopeFragment(p));
    return s;
}

ActionModel::SqlStatement ActionModel::otherProjectBase(const ListParameters &p) const
{
    SqlStatement s;
    // The parent conditions come first and end with "and", the reverse of the other fragments, so
    // that the where is complete whether or not one is added before kLive.
    s.add(QStringLiteral(" where"));
    // A flat list and a list read with its subtasks have no parent condition.
    if (p.showTaskStructureFlag == 0 && !p.withSubtasks) {
        // The cases go from wide to narrow: all subtasks, the children of several parents, the top
        // level, the children of one parent. The <> '' test also drops tasks whose super_uid is
        // NULL. A list of parents is bound as a single value, so the statement text does not
        // depend on how many there are.
        if (p.allSubtasks)
            s.add(QStringLiteral(" ai.super_uid <> '' and"));
        else if (!p.parentUIDs.isEmpty())
            s.add(QStringLiteral(" ai.super_uid in (%1) and").arg(SqlDialect::textListSubquery(SqlDialect::engineOf(m_db))),
                  {SqlDialect::textListValue(p.parentUIDs)});
        else if (p.superUID.isEmpty())
            s.add(QStringLiteral(" (ai.super_uid='' or ai.super_uid is null) and"));
        else
            s.add(QStringLiteral(" (ai.super_uid=?) and"), {p.superUID});
    }
    s.add(kLive).add(completionCondition(p.completedflag));
    // Has to come before the project conditions, since it lifts them. The parent, live and
    // completion conditions stay in force.
    if (p.anyProject)
        return s;
    if (p.loadflag == ListKind::DashboardPanel && (m_inPlaceSubfoldersFilter & 1)) {
        const QStringList projects
            = QStringList(p.selectedProjectUID) + getSubprojectUIDListForProjectUID(p.selectedProjectUID, false);
        // A project without subprojects falls through to the plain equality below. With two
        // subprojects the list has three entries, the project itself first, and so three
        // placeholders and three values.
        if (projects.size() > 1) {
            s.add(QStringLiteral(" and ai.aiprojects_uid in (%1) ").arg(ActionModel::placeholders(projects.size())),
                  toValues(projects));
            return s;
        }
    }
    s.add(QStringLiteral(" and ai.aiprojects_uid=?"), {p.selectedProjectUID});
    return s;
}

ActionModel::SqlStatement ActionModel::datePerspectiveBase(const ListParameters &p) const
{
    // Next Steps takes its window from the list parameters. For the other date perspectives the
    // caller's dates are ignored and the window follows from the perspective's uid.
    const bool nextSteps = p.selectedProjectUID == InternalReviewNextSteps;
    const QDateTime from = nextSteps ? p.fromDate : getStartDateForReviewPerspective(p.selectedProjectUID);
    const QDateTime till = nextSteps ? p.tillDate : getEndDateForReviewPerspective(p.selectedProjectUID);
    SqlStatement s;
    s.add(QStringLiteral(" where") + kLive);
    if (!from.isValid() && !till.isValid()) {
        // Someday: none of the scope's dates set. The empty text counts as
        // no date, as it does everywhere else dates are read.
        for (const auto &scope : reviewScopeColumns()) {
            // These conditions are joined with and: with a scope of 3 a task must lack both its
            // review and its start date. The windows further down are joined with or instead.
            if (m_reviewScope & scope.first)
                s.add(QStringLiteral(" and (%1 is null or %1 = '') ").arg(scope.second));
        }
        s.add(completionCondition(p.completedflag));
        return s;
    }
    // One span for each date in the scope, and a task belongs to the list when one of them fits.
    // The spans carry the completion test themselves, so completionCondition is not added on this
    // path.
    QVector<SqlStatement> spans;
    for (const auto &scope : reviewScopeColumns()) {
        if (m_reviewScope & scope.first)
            spans << dateSpanCondition(scope.second, from, till, p.completedflag);
    }
    // Without a scope bit there is nothing to join, and " and ()" would not be valid SQL.
    if (spans.isEmpty())
        return s;
    s.add(QStringLiteral(" and ("));
    for (int i = 0; i < spans.size(); ++i)
        s.add(i ? QStringLiteral(" or ") : QString()).add(spans.at(i));
    s.add(QStringLiteral(")"));
    return s;
}

ActionModel::SqlStatement ActionModel::durationCondition(const ListParameters &p) const
{
    return durationRangeCondition(p.durationMin, p.durationMax);
}

ActionModel::SqlStatement ActionModel::durationRangeCondition(int durationMin, int durationMax)
{
    SqlStatement s;
    // Both bounds at -1 ask for the tasks without a duration. A single -1 just leaves its side
    // open: (30, -1) gives duration >= 30, and (-1, 60) gives duration <= 60.
    if (durationMin == -1 && durationMax == -1) {
        s.add(QStringLiteral(" and (ai.duration is null or cast(ai.duration as text) = '') "));
        return s;
    }
    // A bound of 0 demands a duration but does not compare it. So (0, 60) means any duration up to
    // 60, and (15, 0) means 15 or more, not an upper bound of zero.
    if (durationMin == 0)
        s.add(durationPresent());
    else if (durationMin > 0)
        s.add(QStringLiteral(" and ai.duration >= ? "), {durationMin});
    if (durationMax == 0)
        s.add(durationPresent());
    else if (durationMax > 0)
        s.add(QStringLiteral(" and ai.duration <= ? "), {durationMax});
    return s;
}

ActionModel::SqlStatement ActionModel::contextStatement(const ListParameters &p) const
{
    // A subquery rather than a distinct join: PostgreSQL refuses a distinct
    // select ordered by expressions outside its column list.
    SqlStatement s;
    s.add(QStringLiteral("select "))
        .add(composeSQLColumns(p.justCount, QStringLiteral("ai"), ordersByManualOrder(p, true)))
        .add(QStringLiteral("from aiitems ai where") + kLive);
    // In a context list selectedProjectUID holds the uid of the context. Testing with "in" also
    // returns a task once when it has several assignments to that context.
    s.add(QStringLiteral("and ai.uid in (select ac.itemuid from aiitemcontext ac where "
                         "coalesce(ac.deleted_flag, 0) = 0 and ac.contextuid=?)"),
          {p.selectedProjectUID});
    s.add(completionCondition(p.completedflag)).add(ownScopeConditions(p));
    s.add(protectionFragment(p)).add(typeFragment(p.aidflag));
    s.add(listOrder(p, true)).add(limitClause(p));
    return s;
}

ActionModel::SqlStatement ActionModel::laneOrQuadrantStatement(const ListParameters &p) const
{
    const bool lane = p.loadflag == ListKind::SwimLane;
    // The backlog is not joined to a lane row: its tasks are those whose kanban_uid is empty or
    // NULL, which no join on that column would find.
    const bool joinLane = lane && m_swimLaneUID != InternalSwimlaneBacklog;
    SqlStatement s;
    s.add(QStringLiteral("select "))
        .add(composeSQLColumns(p.justCount, QStringLiteral("ai"), ordersByManualOrder(p, true)))
        .add(joinLane ? QStringLiteral(" from aiitems ai, aikanbanstreams kanban") : QStringLiteral(" from aiitems ai"))
        .add(QStringLiteral(" where") + kLive);
    // A quadrant's flagged value is its distance from MatrixImportant plus one, so MatrixImportant
    // itself gives 0 + 1 = 1. The urgent quadrants rely on following it directly in ListKind, in
    // the order 2 and 3 that the perspective conditions use; inserting a kind between them would
    // change the result.
    if (joinLane)
        s.add(QStringLiteral(" and ai.kanban_uid=kanban.uid and kanban.uid=?"), {m_swimLaneUID});
    else if (lane)
        s.add(QStringLiteral(" and (ai.kanban_uid='' or ai.kanban_uid is null)"));
    else if (p.loadflag == ListKind::MatrixNeither)
        s.add(QStringLiteral(" and (ai.flagged=0 or ai.flagged is null)"));
    else
        s.add(QStringLiteral(" and ai.flagged=?"), {int(p.loadflag) - int(ListKind::MatrixImportant) + 1});
    s.add(completionCondition(p.completedflag));
    s.add(QStringLiteral(" and ai.aiprojects_uid=?"), {p.selectedProjectUID});
    // Lanes and quadrants show top-level tasks. The superUID, parentUIDs and withSubtasks
    // parameters have no effect here.
    s.add(QStringLiteral(" and (ai.super_uid is null or ai.super_uid = '')"));
    s.add(ownScopeConditions(p)).add(protectionFragment(p)).add(typeFragment(p.aidflag));
    s.add(listOrder(p, true)).add(limitClause(p));
    return s;
}

// --- fragments ---

ActionModel::SqlStatement ActionModel::manualOrderColumn(const QString &prefix) const
{
    // min(): positions stored twice (by sync) must not break the statement.
    SqlStatement s;
    // The column looks up the task's stored position for the list the model currently shows. It
    // reads the model's own fields, not the ListParameters, so both must describe the same list.
    // Lanes keep their positions in a table of their own.
    if (m_loadflag == ListKind::SwimLane) {
        s.add(QStringLiteral(", coalesce((select min(aso.sorting) from aikanbanstreamsorting aso where "
                             "aso.ASSOC_TYPE='K' and aso.ASSOC_TARGET=%1uid and aso.aikanbanstreams_uid=?")
                  .arg(prefix),
              {m_swimLaneUID});
    } else {
        s.add(QStringLiteral(", coalesce((select min(aso.sorting) from aiitemsorting aso where "));
        if (isInternal(m_selectedProjectUID)) {
            s.add(QStringLiteral("aso.aitype='I' and aso.aiprojects_uid=?"), {m_selectedProjectUID});
            // Positions in Next Steps belong to one date window, so the window is part of the
            // look-up. The bounds are compared as day texts, for example 20240305 for 5 March
            // 2024, and the time of day is dropped. An invalid bound adds no term.
            if (m_selectedProjectUID == InternalReviewNextSteps) {
                if (m_fromDate.isValid())
                    s.add(QStringLiteral(" and aso.ai_from=?"), {m_fromDate.toString(QStringLiteral("yyyyMMdd"))});
                if (m_tillDate.isValid())
                    s.add(QStringLiteral(" and aso.ai_till=?"), {m_tillDate.toString(QStringLiteral("yyyyMMdd"))});
            } else if (m_selectedProjectUID == InternalReviewDuration) {
                if (m_durationMin > 0)
                    s.add(QStringLiteral(" and aso.ai_from=?"), {QString::number(m_durationMin)});
                if (m_durationMax > 0)
                    s.add(QStringLiteral(" and aso.ai_till=?"), {QString::number(m_durationMax)});
            }
        } else if (m_loadflag == ListKind::Context) {
            s.add(QStringLiteral("aso.aitype='C' and aso.aiprojects_uid=?"), {m_selectedProjectUID});
        } else if (m_loadflag == ListKind::SharedProject) {
            s.add(QStringLiteral("aso.aitype='S' and aso.aiprojects_uid=?"), {m_selectedProjectUID});
        } else {
            // The project comes from the task's row, not from the selection. In a panel that also
            // lists subprojects, each task thus gets the position stored for its own project.
            s.add(QStringLiteral("aso.aitype='P' and aso.aiprojects_uid=%1aiprojects_uid").arg(prefix));
        }
        s.add(QStringLiteral(" and aso.itemuid=%1uid").arg(prefix));
    }
    // Closes the coalesce opened in either branch. A task without a stored position makes min()
    // yield NULL and gets 999999999, which places it behind the positioned ones. The name
    // manualOrder is the one the manual sort term refers to.
    s.add(QStringLiteral("), 999999999) as manualOrder "));
    return s;
}

ActionModel::SqlStatement ActionModel::scopeFragment(const ListParameters &p) const
{
    SqlStatement s;
    if (!p.scopebarProjectUID.isEmpty())
        s.add(QStringLiteral(" and ai.aiprojects_uid=?"), {p.scopebarProjectUID});
    // The special uid stands for no context. Its three selects are evaluated from left to right:
    // tasks with a deleted assignment, minus those with a live one, plus those without any. A task
    // with one deleted and one live assignment enters by the first and is removed by the second; a
    // task with no assignment enters by the third, through the NULLs of the outer join.
    if (p.scopebarContextUID == InternalDisplayNone) {
        // Tasks without a live context assignment.
        s.add(QStringLiteral(
            " and ai.uid in ( select distinct aill.uid from aiitems aill left outer join aiitemcontext aillc "
            "on aill.uid=aillc.itemuid where (aillc.contextuid is not null and aillc.deleted_flag = 1) "
            "except select distinct aill.uid from aiitems aill left outer join aiitemcontext aillc "
            "on aill.uid=aillc.itemuid where (aillc.contextuid is not null and "
            "(aillc.deleted_flag = 0 or aillc.deleted_flag is null)) "
            "union select distinct aill.uid from aiitems aill left outer join aiitemcontext aillc "
            "on aill.uid=aillc.itemuid where (aillc.contextuid is null and "
            "(aillc.deleted_flag=0 or aillc.deleted_flag is null)) )"));
    } else if (!p.scopebarContextUID.isEmpty()) {
        s.add(QStringLiteral(" and ai.uid in (select aillc.itemuid from aiitemcontext aillc where aillc.contextuid=? "
                             " and (aillc.deleted_flag = 0 or aillc.deleted_flag is null))"),
              {p.scopebarContextUID});
    }
    return s;
}

ActionModel::SqlStatement ActionModel::ownScopeConditions(const ListParameters &p) const
{
    // Context, lane and quadrant lists: any assignment, live or not.
    SqlStatement s;
    if (!p.scopebarProjectUID.isEmpty())
        s.add(QStringLiteral(" and ai.aiprojects_uid=?"), {p.scopebarProjectUID});
    // Membership is tested in a subquery because a join would repeat a task that is assigned to
    // the context more than once.
    if (!p.scopebarContextUID.isEmpty())
        s.add(QStringLiteral(" and ai.uid in (select itemuid from aiitemcontext where contextuid=?)"),
              {p.scopebarContextUID});
    return s;
}

ActionModel::SqlStatement ActionModel::searchFilterConditions() const
{
    SqlStatement s;
    // The filters come from the model, not from the ListParameters, so counts and reads of a
    // search apply the same ones. A filter that is not set reads as -1 and adds nothing. Here 0
    // means open and 1 completed, one less than the flags of completionCondition.
    switch (m_searchFilters.value(QStringLiteral("searchFilterForCompleted"), -1)) {
    case 0:
        s.add(completionCondition(1));
        break;
    case 1:
        s.add(completionCondition(2));
        break;
    }
    const int eisenhower = m_searchFilters.value(QStringLiteral("searchFilterForEisenhower"), -1);
    // Handled apart from 1 to 3 because tasks without a flag may hold NULL as well as 0, and NULL
    // would fail an equality test.
    if (eisenhower == 0)
        s.add(QStringLiteral(" and (ai.flagged = 0 or ai.flagged is null) "));
    else if (eisenhower >= 1 && eisenhower <= 3)
        s.add(QStringLiteral(" and (ai.flagged = ?) "), {eisenhower});
    switch (m_searchFilters.value(QStringLiteral("searchFilterForReviewDate"), -1)) {
    case 0:
        // The current time is bound when the statement is composed, so a statement that is kept
        // and run later still compares with the old moment.
        s.add(QStringLiteral(" and (ai.review_dt <= ?) "), {stored(QDateTime::currentDateTime())});
        break;
    case 1:
        s.add(QStringLiteral(" and (ai.review_dt <> '' and ai.review_dt is not null) "));
        break;
    case 2:
        s.add(QStringLiteral(" and (ai.review_dt = '' or ai.review_dt is null) "));
        break;
    }
    return s;
}

ActionModel::SqlStatement ActionModel::limitClause(const ListParameters &p) const
{
    // One limit over the children of several parents could be used up by the first parents and
    // leave the others without rows. A limit of 0 or less means no limit.
    SqlStatement s;
    // A statement for many parents is limited per parent by the build.
    if (m_limitRows > 0 && p.parentUIDs.isEmpty() && !p.allSubtasks && !p.withSubtasks)
        s.add(QStringLiteral(" limit ?"), {m_limitRows});
    return s;
}

// The most recent completions of a folder, or in Next Actions those of the
// window (of every project when the list has no window).
ActionModel::SqlStatement ActionModel::recentlyCompletedStatement(const ListParameters &p) const
{
    SqlStatement s;
    s.add(QStringLiteral("select ")).add(composeSQLColumns(false, QStringLiteral("ai"), false));
    s.add(QStringLiteral("from aiitems ai where") + kCompleted + QStringLiteral("and") + kLive);
    if (p.selectedProjectUID != InternalReviewNextSteps)
        s.add(QStringLiteral(" and ai.aiprojects_uid=?"), {p.selectedProjectUID});
    else if (p.fromDate.isValid() && p.tillDate.isValid())
        s.add(QStringLiteral(" and ai.completed_dt >= ? and ai.completed_dt <= ?"),
              {stored(p.fromDate), stored(p.tillDate)});
    s.add(protectionFragment(p));
    // The newest completions must be sorted to the front before the limit cuts the list. The uid
    // settles which of several tasks completed at the same time are kept.
    s.add(QStringLiteral(" order by ai.completed_dt desc nulls last, %1 limit ?").arg(uidOrder(m_db)),
          {kRecentlyCompletedRows});
    return s;
}

// The manual order column costs a look-up per row read, sorted or not:
// only a list ordered by it selects it.
bool ActionModel::ordersByManualOrder(const ListParameters &p, bool prefixedList) const
{
    // The sort setting alone does not decide: searches, the completed list and dashboard panels
    // replace the manual order with their own. Pass the same prefixedList here as to listOrder, or
    // the statement may sort by a manualOrder column it does not select.
    return m_itemSortOrder == SortManually && listSortTerms(p, prefixedList).contains(QLatin1String("manualOrder"));
}

QString ActionModel::listOrder(const ListParameters &p, bool prefixedList) const
{
    // The terms may be empty, for instance in a search with the manual order; the uid is then the
    // sole key and no comma may precede it.
    const QString terms = listSortTerms(p, prefixedList);
    const QString uid = uidOrder(m_db);
    return QStringLiteral(" order by ") + (terms.isEmpty() ? uid : terms + QStringLiteral(", ") + uid);
}

QString ActionModel::listSortTerms(const ListParameters &p, bool prefixedList) const
{
    // The sort order is checked here, once, before it is used as an index. An order out of range
    // falls back to the uid or to the fixed terms of the list.
    const bool validSort = m_itemSortOrder >= 0 && m_itemSortOrder < SortOrderCount;
    if (!p.searchstring.isEmpty()) {
        // The manual order is left out because a search does not select the manualOrder column.
        // The order after it, 6, is excluded by the same test, so searches accept 0 to 4.
        const bool searchSort = validSort && m_itemSortOrder < SortManually;
        return searchSort ? sortTerms(m_itemSortOrder, m_db) : QString();
    }
    // Contexts, lanes and quadrants pass true and take the chosen order as it is. The fixed orders
    // and the grouping below apply to the project family alone.
    if (prefixedList)
        return validSort ? sortTerms(m_itemSortOrder, m_db) : QString();
    if (p.selectedProjectUID == GlobalCompleted)
        return QStringLiteral("ai.completed_dt desc nulls last");
    if (p.loadflag == ListKind::DashboardPanel) {
        // In the ascending form "nulls first" brings the tasks without a completion date to the
        // top. The panel ignores the chosen sort order in both forms.
        return p.completedflag == 2 ? QStringLiteral("ai.completed_dt desc nulls last")
                                    : QStringLiteral("ai.completed_dt asc nulls first, ai.flagged desc, "
                                                     "ai.priority desc, ai.end_dt asc nulls first");
    }
    QStringList terms;
    // Grouping needs the tasks of a project next to each other, so the project comes before any
    // chosen order, which then sorts within each group.
    if (isGroupedByProject())
        terms << QStringLiteral("ai.aiprojects_uid asc");
    if (validSort)
        terms << sortTerms(m_itemSortOrder, m_db);
    return terms.join(QStringLiteral(", "));
}

// --- counting ---

int ActionModel::getCountForModel(const QString &super_uid, const QString &selectedProjectUID, ListKind loadflag,
                                  int options, const QString &searchstring, const QDateTime &fromDate,
                                  const QDateTime &tillDate, int aidflag, int completedflag,
                                  int showTaskStructureFlag, const QString &scopebarProjectUID,
                                  const QString &scopebarContextUID, int durationMin, int durationMax) const
{
    kdDebug() << "int ActionModel::getCountForModel" << selectedProjectUID << int(loadflag);
    const SqlStatement statement = composeModelSQL(true, super_uid, selectedProjectUID, loadflag, options,
                                                   searchstring, fromDate, tillDate, aidflag, completedflag,
                                                   showTaskStructureFlag, scopebarProjectUID, scopebarContextUID,
                                                   m_authenticationLevel, durationMin, durationMax);
    // A set of uids, so a task that is returned twice, or that is both a row and the template of
    // another row, counts once.
    QSet<QString> counted;
    QSqlQuery query(m_db);
    // Has to be set before the statement runs. The rows are read once from front to back, so the
    // driver need not keep them.
    query.setForwardOnly(true);
    if (runStatement(query, statement)) {
        // In a real project a row also counts the task named by its repeat_super_uid, even when
        // that task is not in the result: rows T and R, with R repeating T, give 2, and so does R
        // alone. Internal lists count just their own rows.
        const bool countTemplates = !isInternal(selectedProjectUID);
        while (query.next()) {
            counted.insert(query.value(0).toString());
            const QString templateUID = query.value(1).toString();
            if (countTemplates && !templateUID.isEmpty())
                counted.insert(templateUID);
        }
    }
    // The rows cover the stored tasks. A list with a repeat window also counts occurrences that
    // fall into it, and gets the uids counted so far along with the window. If the statement
    // failed, the set is empty and these occurrences are all that is counted.
    const RepeatWindow window = repeatWindow(selectedProjectUID, loadflag, fromDate, tillDate);
    if (!window.isValid())
        return counted.size();
    return counted.size()
        + countRepeatOccurrences(window, completedflag, scopebarProjectUID, scopebarContextUID, counted);
}

// The list's own statement over every depth and without its row limit,
// for the levels it hides; a task stored twice counts once.
int ActionModel::countHiddenByProtection() const
{
    // The 1 passed as showTaskStructureFlag removes the parent condition from project lists.
    // withSubtasks, set below, does so too and also lifts the row limit.
    ListParameters p = listParameters(m_superUID, m_selectedProjectUID, m_loadflag, m_options, m_searchstring,
                                      m_fromDate, m_tillDate, m_aidflag, m_completedflag, 1, m_scopebarProjectUID,
                                      m_scopebarContextUID, m_authenticationLevel, m_durationMin, m_durationMax);
    p.justCount = true;
    p.withSubtasks = true;
    // Reverses the protection condition, while the authentication level stays that of the model.
    // All other conditions remain those of the visible list.
    p.hiddenOnly = true;
    const SqlStatement list = composeListStatement(p);
    // Must be tested before wrapping: an empty statement would turn into "from ()", which the
    // engines reject.
    if (list.isEmpty())
        return 0;
    SqlStatement count;
    // The list becomes a derived table, so its values are carried over with it by add. PostgreSQL
    // before version 16 requires the alias.
    count.add(QStringLiteral("select count(distinct hidden.uid) from (")).add(list).add(QStringLiteral(") hidden"));
    return getValueForSQL(count.sql, count.values).toInt();
}

// --- indexes the list statements rely on ---

void ActionModel::ensureListIndexes() const
{
    DBHandler::ensureHelpfulIndexes(m_db);
}
