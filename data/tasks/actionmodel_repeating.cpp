// Repeating tasks in review lists: one occurrence row per occurrence inside
// the list's window that has no stored instance yet, and the instance row
// that replaces an occurrence before it is edited.

#include "data/tasks/actionmodel.h"

#include "data/db/connectioncache.h"
#include "data/db/kddebugstream.h"
#include "data/db/sqldialect.h"
#include "data/values/kdhelper.h"
#include "data/tasks/speciallists.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

using namespace SpecialLists;

namespace {

// Row ids per statement: well below both engines' limits on bound values.
const int kRowsPerChunk = 500;
// A planning row carries its row id after the list's columns.
const int kRowIDSlot = ActionModel::ColumnCount;

// The values a plan reads from the narrow statement of repeatingTasksStatement.
ActionModel::RowValues planningRow(const QSqlQuery &query)
{
    ActionModel::RowValues row(kRowIDSlot + 1);
    row[kRowIDSlot] = query.value(0);
    row[ActionModel::UIDColumn] = query.value(1).toString();
    row[ActionModel::RepeatColumn] = query.value(2).toString();
    row[ActionModel::StartDateColumn] = query.value(3).toString();
    row[ActionModel::EndDateColumn] = query.value(4).toString();
    row[ActionModel::ReviewDateColumn] = query.value(5).toString();
    return row;
}

bool addsRows(bool occurs, const QStringList &missing, bool reviewInWindow, bool templates)
{
    return !missing.isEmpty() || reviewInWindow || (occurs && templates);
}

// The whole rows of the plans that put rows in the list, by row id in
// chunks; most series of a window add none. A row gone since it was
// planned adds none either.
template <typename Plans>
void readPlannedRows(const ActionModel &model, Plans &plans, bool templates)
{
    QHash<qint64, int> wanted;
    QVariantList ids;
    for (int i = 0; i < plans.size(); ++i) {
        const auto &plan = plans.at(i);
        if (addsRows(plan.occurs, plan.missing, plan.reviewInWindow, templates)) {
            wanted.insert(plan.task.at(kRowIDSlot).toLongLong(), i);
            ids << plan.task.at(kRowIDSlot);
        }
    }
    QSet<int> read;
    for (int first = 0; first < ids.size(); first += kRowsPerChunk) {
        const QVariantList chunk = ids.mid(first, kRowsPerChunk);
        QSqlQuery query(model.database());
        query.setForwardOnly(true);
        const bool prepared = SqlDialect::prepare(
            query, QStringLiteral("select ") + model.composeSQLColumns(false, QStringLiteral("ai"), false).sql
                       + QStringLiteral(", ai.id from aiitems ai where ai.id in (%1)")
                             .arg(ActionModel::placeholders(chunk.size())));
        for (const QVariant &id : chunk)
            query.addBindValue(id);
        if (!prepared || !SqlDialect::exec(query)) {
            kdDebug() << "readPlannedRows:" << query.lastError();
            continue;
        }
        while (query.next()) {
            const auto it = wanted.constFind(query.value(kRowIDSlot).toLongLong());
            if (it == wanted.constEnd())
                continue;
            plans[it.value()].task = ActionModel::buildItemDataFromQuery(query, QString());
            read.insert(it.value());
        }
    }
    for (int i : qAsConst(wanted)) {
        if (!read.contains(i)) {
            plans[i].occurs = false;
            plans[i].missing.clear();
            plans[i].reviewInWindow = false;
        }
    }
}

QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// Of the repeating tasks, those whose pattern has a date in the window, in
// terms of the pattern text (dNN, wNN:FFFFFFF, mNN:C:DD, yNN:C:MM:DD, see
// kdhelper_repeat.cpp), or whose start is near the window or no date at
// all: a superset of what KDHelper::repeatMayOccurInTimespan lets through,
// read from the series index alone. Empty for windows longer than the
// pattern test walks.
ActionModel::SqlStatement patternCondition(const QDate &first, const QDate &last)
{
    ActionModel::SqlStatement s;
    if (first > last || first.daysTo(last) > 62)
        return s;
    bool weekdays[7] = {};
    // What follows the interval in the monthly and yearly patterns that
    // have a date in the window: ":C:DD" and ":C:MM:DD".
    QVariantList dayRules;
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        // Sunday 0; the C-th weekday of the month; January 00.
        const int weekday = day.dayOfWeek() % 7;
        const QString nth = QLatin1Char(':') + QString::number((day.day() - 1) / 7 + 1) + QLatin1Char(':');
        const QString dayIndex = twoDigits(day.day() - 1);
        const QString month = twoDigits(day.month() - 1) + QLatin1Char(':');
        weekdays[weekday] = true;
        dayRules << QStringLiteral(":0:") + dayIndex << nth + twoDigits(weekday)
                 << QStringLiteral(":0:") + month + dayIndex << nth + month + twoDigits(weekday);
    }
    QStringList flags;
    for (int weekday = 0; weekday < 7; ++weekday) {
        if (weekdays[weekday])
            flags << QStringLiteral("substr(ai.repeat, %1, 1) = '1'").arg(5 + weekday);
    }
    // A stored start is "yyyy-MM-dd HH:mm:ss" and an offset of at most a day.
    const QString nearFrom = first.addDays(-2).toString(Qt::ISODate);
    const QString nearTill = last.addDays(3).toString(Qt::ISODate);
    s.add(QStringLiteral(" and (ai.repeat < 'e'"));
    s.add(QStringLiteral(" or (ai.repeat >= 'w' and ai.repeat < 'x' and (%1))").arg(flags.join(QStringLiteral(" or "))));
    s.add(QStringLiteral(" or substr(ai.repeat, 4) in (%1)").arg(ActionModel::placeholders(dayRules.size())),
          dayRules);
    s.add(QStringLiteral(" or (ai.start_dt >= ? and ai.start_dt < ?)"), {nearFrom, nearTill});
    s.add(QStringLiteral(" or ai.start_dt not like '____-__-__ __:__:__%')"));
    return s;
}

// What the plans of a window depend on besides the data.
QString planKey(const QDateTime &from, const QDateTime &till, int completedflag, int authenticationLevel,
                const QString &scopeProject, const QString &scopeContext, int keepLast)
{
    return QStringLiteral("repeat plans %1 %2 %3 %4 %5 %6 %7\n%8\n%9")
        .arg(from.toMSecsSinceEpoch())
        .arg(from.offsetFromUtc())
        .arg(till.toMSecsSinceEpoch())
        .arg(till.offsetFromUtc())
        .arg(completedflag)
        .arg(authenticationLevel)
        .arg(keepLast)
        .arg(scopeProject, scopeContext);
}

// Whether the series occurs in the window, and its occurrences without a
// stored instance in date order (none when the instances are not known).
// With keepLast only the last that many: each goes to the top of the list,
// so the earlier ones end below a list of that many rows and are never
// shown. The search runs from the end and formats no more dates than it
// keeps; however long ago the series was last done, its latest days show.
bool missingOccurrences(const QString &uid, const QDateTime &start, const QDateTime &end, const QString &pattern,
                        const QDateTime &from, const QDateTime &till, const QSet<QString> *instances, int keepLast,
                        QStringList &missing)
{
    bool occurs = false;
    KDHelper::visitRepeatOccurrencesFromEnd(start, end, pattern, from, till, [&](const QDateTime &occurrence) {
        occurs = true;
        if (!instances)
            return false;
        const QString text = KDHelper::dateTimeToSQLString(occurrence);
        if (!instances->contains(uid + QLatin1Char('\n') + text))
            missing << text;
        return keepLast <= 0 || missing.size() < keepLast;
    });
    std::reverse(missing.begin(), missing.end());
    return occurs;
}

bool isReviewPanel(const QString &uid)
{
    return uid == InternalReviewToday || uid == InternalReviewTomorrow || uid == InternalReviewPlus2Days
        || uid == InternalReviewThisWeek || uid == InternalReviewOverdue;
}

}

// The state of one expansion: the root and the Repeat Templates group.
struct ActionModel::RepeatExpansion
{
    ActionItem *root = nullptr;
    bool templates = false;
    ActionItem *templateGroup = nullptr;
    // The row the list statement put in for the current task, until taken out.
    ActionItem *listed = nullptr;
    // The rows of the planned tasks as the list statements put them in, by
    // uid in tree order (the order indexForUID searches), found in one walk
    // instead of one walk per task.
    QHash<QString, QVector<ActionItem *>> listedRows;
    // Tasks already expanded; a uid listed twice by the statement is looked
    // up in the tree as it now stands.
    QSet<QString> expanded;

    void collect(ActionItem *node)
    {
        for (int row = 0; row < node->childCount(); ++row) {
            ActionItem *child = node->child(row);
            const auto it = listedRows.find(child->data(UIDColumn).toString());
            if (it != listedRows.end())
                it->append(child);
            collect(child);
        }
    }

    // Forgets the rows of a subtree that is about to be deleted.
    void forget(ActionItem *node)
    {
        const auto it = listedRows.find(node->data(UIDColumn).toString());
        if (it != listedRows.end())
            it->removeAll(node);
        for (int row = 0; row < node->childCount(); ++row)
            forget(node->child(row));
    }
};

ActionModel::RepeatWindow ActionModel::repeatWindow(const QString &listUID, ListKind loadflag, const QDateTime &from,
                                                    const QDateTime &till) const
{
    if (loadflag == ListKind::DashboardPanel && isReviewPanel(listUID))
        return {getStartDateForReviewPerspective(listUID), getEndDateForReviewPerspective(listUID)};
    if (listUID == InternalReviewNextSteps && (m_reviewScope & 1))
        return {from, till};
    return {};
}

ActionModel::SqlStatement ActionModel::repeatingTasksStatement(const RepeatWindow &w, int completedflag,
                                                               int authenticationLevel) const
{
    const QString from = KDHelper::dateTimeToSQLString(w.from);
    const QString till = KDHelper::dateTimeToSQLString(w.till);
    SqlStatement s;
    // What the plan needs; the rows the list shows are read afterwards.
    s.add(QStringLiteral("select ai.id, ai.uid, ai.repeat, ai.start_dt, ai.end_dt, ai.review_dt "));
    s.add(QStringLiteral("from aiitems ai where ((ai.start_dt <= ? and (ai.end_dt is null or ai.end_dt = '' "
                         "or ai.end_dt >= ?)"),
          {till, from});
    const SqlStatement patterns = patternCondition(w.from.toLocalTime().date(), w.till.toLocalTime().date());
    s.add(patterns);
    s.add(QStringLiteral(") or (ai.review_dt >= ? and ai.review_dt <= ?))"), {from, till});
    // Not NULL and not empty, as a range the series index serves.
    s.add(QStringLiteral(" and ai.repeat > ''"));
    // As everywhere in the lists, an empty completion date counts as none.
    if (completedflag == 1)
        s.add(QStringLiteral(" and coalesce(ai.completed_dt, '') = ''"));
    else if (completedflag == 2)
        s.add(QStringLiteral(" and coalesce(ai.completed_dt, '') <> ''"));
    s.add(QStringLiteral(" and") + liveTaskCondition()).add(protectionCondition(authenticationLevel));
    // The order of the plans, and so of the occurrence rows: by pattern,
    // then in table order, on both engines (as SQLite has always read them).
    s.add(QStringLiteral(" order by %1, ai.id")
              .arg(SqlDialect::byteOrder(SqlDialect::engineOf(m_db), QStringLiteral("ai.repeat"))));
    return s;
}

// Every stored instance of the window in one statement, keyed by
// "repeating uid\noccurrence text"; deleted instances count too. Their row
// ids go to rows.
bool ActionModel::readInstanceKeys(const RepeatWindow &w, QSet<QString> &keys, QSet<qint64> &rows) const
{
    SqlStatement s;
    s.add(QStringLiteral("select repeat_super_uid, repeat_dt, id from aiitems where repeat_super_uid > '' "
                         "and repeat_dt >= ? and repeat_dt <= ?"),
          {KDHelper::dateTimeToSQLString(w.from), KDHelper::dateTimeToSQLString(w.till)});
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!runStatement(query, s))
        return false;
    while (query.next()) {
        keys.insert(query.value(0).toString() + QLatin1Char('\n') + query.value(1).toString());
        rows.insert(query.value(2).toLongLong());
    }
    return true;
}

bool ActionModel::passesScopeBar(const QString &uid, const QString &scopeProject,
                                 const QString &scopeContext) const
{
    if (!scopeProject.isEmpty())
        return getProjectUIDForUID(uid) == scopeProject;
    if (!scopeContext.isEmpty())
        return getContextUIDListForItemUID(uid, QStringLiteral("ALL")).contains(scopeContext);
    return true;
}

ActionModel::RepeatPlans ActionModel::planRepeatingTasks(const RepeatWindow &w, int completedflag,
                                                         int authenticationLevel, const QString &scopeProject,
                                                         const QString &scopeContext, ConnectionCache *cache,
                                                         bool *followsClock, int keepLast) const
{
    const QString key =
        planKey(w.from, w.till, completedflag, authenticationLevel, scopeProject, scopeContext, keepLast);
    RepeatPlans plans;
    if (keptPlans(cache, key, plans))
        return plans;
    bool clock = false;
    plans = searchRepeatingTasks(w, completedflag, authenticationLevel, scopeProject, scopeContext, clock, keepLast);
    if (!clock)
        keepPlans(cache, key, plans, !scopeProject.isEmpty() || !scopeContext.isEmpty());
    if (followsClock)
        *followsClock = clock;
    return plans;
}

bool ActionModel::keptPlans(ConnectionCache *cache, const QString &key, RepeatPlans &plans) const
{
    if (!cache)
        return false;
    const ConnectionCache::Watched kept = cache->watched(key);
    if (const auto *watched = std::any_cast<RepeatPlans>(&kept.value)) {
        if (!kept.writtenRows.isEmpty() && !writesLeavePlans(kept.writtenRows, watched->rows))
            return false;
        plans = *watched;
        // Judged once: the writes so far are taken in.
        if (!kept.writtenRows.isEmpty())
            cache->insertWatching(key, plans, QStringLiteral("aiitems"));
        return true;
    }
    const std::any value = cache->value(key);
    if (const auto *scoped = std::any_cast<RepeatPlans>(&value)) {
        plans = *scoped;
        return true;
    }
    return false;
}

// The scope bar's project and context tests read more than the series'
// rows: such plans go at any change.
void ActionModel::keepPlans(ConnectionCache *cache, const QString &key, const RepeatPlans &plans, bool scoped) const
{
    if (!cache)
        return;
    if (scoped)
        cache->insert(key, plans);
    else
        cache->insertWatching(key, plans, QStringLiteral("aiitems"));
}

// The plans still hold when the written rows were none of their series or
// instances, and none is a series or an instance now (a row written and
// gone again is neither).
bool ActionModel::writesLeavePlans(const QSet<qint64> &written, const QSet<qint64> &planned) const
{
    if (written.size() > kRowsPerChunk)
        return false;
    QVariantList ids;
    for (const qint64 id : written) {
        if (planned.contains(id))
            return false;
        ids << id;
    }
    SqlStatement s;
    s.add(QStringLiteral("select count(*) from aiitems where id in (%1) and (repeat > '' or repeat_super_uid > '')")
              .arg(placeholders(ids.size())),
          ids);
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    return runStatement(query, s) && query.next() && query.value(0).toInt() == 0;
}

ActionModel::RepeatPlans ActionModel::searchRepeatingTasks(const RepeatWindow &w, int completedflag,
                                                           int authenticationLevel, const QString &scopeProject,
                                                           const QString &scopeContext, bool &followsClock,
                                                           int keepLast) const
{
    // Read once: every comparison with a local date-time asks the time zone.
    const qint64 from = w.from.toMSecsSinceEpoch();
    const qint64 till = w.till.toMSecsSinceEpoch();
    QSet<QString> instances;
    RepeatPlans result;
    // Without the instances no occurrence can be shown as missing.
    const bool instancesKnown = readInstanceKeys(w, instances, result.rows);
    QVector<RepeatPlan> &plans = result.plans;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!runStatement(query, repeatingTasksStatement(w, completedflag, authenticationLevel)))
        return result;
    while (query.next()) {
        const QString uid = query.value(1).toString();
        if (!passesScopeBar(uid, scopeProject, scopeContext))
            continue;
        RepeatPlan plan;
        const QString pattern = query.value(2).toString();
        const QDateTime start = KDHelper::sqlStringToUTCDateTime(query.value(3).toString());
        if (!start.isValid())
            followsClock = true;
        // Every occurrence of the window, so a daily series shows each day;
        // most series are ruled out before the search.
        if (KDHelper::repeatMayOccurInTimespan(start, pattern, w.from, w.till)) {
            const QDateTime end = KDHelper::sqlStringToDateTime(query.value(4).toString());
            plan.occurs = missingOccurrences(uid, start.toLocalTime(), end, pattern, w.from, w.till,
                                             instancesKnown ? &instances : nullptr, keepLast, plan.missing);
        }
        const QString reviewText = query.value(5).toString();
        if (!reviewText.isEmpty()) {
            const QDateTime review = KDHelper::sqlStringToUTCDateTime(reviewText);
            plan.reviewInWindow = review.isValid() && review.toMSecsSinceEpoch() >= from
                                  && review.toMSecsSinceEpoch() <= till;
        }
        // A series without either changes neither the list nor its count.
        if (!plan.occurs && !plan.reviewInWindow)
            continue;
        plan.task = planningRow(query);
        result.rows.insert(query.value(0).toLongLong());
        plans << plan;
    }
    return result;
}

void ActionModel::appendRepeatingTasks(ActionItem *parent, const ListParameters &p, BuildState &state)
{
    Q_UNUSED(state)
    // Only the top level of the build: sections and subtasks have their own parent.
    if (parent != m_rootItem || !p.superUID.isEmpty())
        return;
    const RepeatWindow window = repeatWindow(p.selectedProjectUID, p.loadflag, p.fromDate, p.tillDate);
    if (!window.isValid())
        return;
    RepeatExpansion x;
    x.root = parent;
    x.templates = p.selectedProjectUID == InternalReviewNextSteps && m_showRepeatTemplates;
    // A list of a limited number of rows shows no more occurrences of a series.
    const int keepLast = qMax(0, m_limitRows);
    // Looked at once, after the list statement: one state of the data for the whole build.
    ConnectionCache *cache = ConnectionCache::of(m_db);
    const QString key = planKey(window.from, window.till, p.completedflag, p.authenticationLevel,
                                p.scopebarProjectUID, p.scopebarContextUID, keepLast)
                        + (x.templates ? QStringLiteral("\nrows and templates") : QStringLiteral("\nrows"));
    RepeatPlans planned;
    if (!keptPlans(cache, key, planned)) {
        bool followsClock = false;
        planned = planRepeatingTasks(window, p.completedflag, p.authenticationLevel, p.scopebarProjectUID,
                                     p.scopebarContextUID, cache, &followsClock, keepLast);
        readPlannedRows(*this, planned.plans, x.templates);
        if (!followsClock)
            keepPlans(cache, key, planned, !p.scopebarProjectUID.isEmpty() || !p.scopebarContextUID.isEmpty());
    }
    for (const RepeatPlan &plan : qAsConst(planned.plans))
        x.listedRows.insert(plan.task.at(UIDColumn).toString(), {});
    x.collect(parent);
    for (const RepeatPlan &plan : qAsConst(planned.plans))
        expandRepeatingTask(plan, x);
}

void ActionModel::expandRepeatingTask(const RepeatPlan &plan, RepeatExpansion &x)
{
    const RowValues &task = plan.task;
    const QString uid = task.at(UIDColumn).toString();
    if (x.expanded.contains(uid)) {
        const QModelIndex listedIndex = indexForUID(uid, QString());
        x.listed = listedIndex.isValid() ? static_cast<ActionItem *>(listedIndex.internalPointer()) : nullptr;
    } else {
        x.listed = x.listedRows.value(uid).value(0, nullptr);
        x.expanded.insert(uid);
    }
    // The occurrence rows stand in for the task's own row.
    auto takeOutListed = [&x] {
        if (!x.listed)
            return;
        x.forget(x.listed);
        x.listed->parentItem()->removeChild(x.listed);
        delete x.listed;
        x.listed = nullptr;
    };
    bool grouped = false;
    if (plan.occurs && x.templates) {
        if (!x.templateGroup)
            x.templateGroup = makeGroupRow(InternalRepeatingTasks, tr("Repeat Templates"),
                                           QStringLiteral("NOPROJECTUID"), x.root);
        takeOutListed();
        x.templateGroup->appendChild(new ActionItem(task, x.templateGroup));
        grouped = true;
    }
    for (const QString &text : plan.missing) {
        takeOutListed();
        RowValues row = task;
        row[RepeatDateColumn] = text;
        x.root->insertChild(0, new ActionItem(row, x.root));
    }
    if (grouped || !plan.reviewInWindow)
        return;
    takeOutListed();
    x.root->insertChild(0, new ActionItem(task, x.root));
    if (!x.templates)
        return;
    auto *second = new ActionItem(task, x.root);
    if (!x.templateGroup) {
        x.root->appendChild(second);
        return;
    }
    x.root->insertChild(x.templateGroup->row(), second);
}

// A repeating task's listed row gives way to its occurrence rows; one with
// none still moves to the top when its review date is in the window.
int ActionModel::countRepeatOccurrences(const RepeatWindow &w, int completedflag, const QString &scopeProject,
                                        const QString &scopeContext, const QSet<QString> &counted) const
{
    int added = 0;
    const RepeatPlans planned = planRepeatingTasks(w, completedflag, m_authenticationLevel, scopeProject,
                                                   scopeContext, ConnectionCache::of(m_db));
    for (const RepeatPlan &plan : planned.plans) {
        const bool listed = counted.contains(plan.task.at(UIDColumn).toString());
        if (!plan.missing.isEmpty())
            added += plan.missing.size() - (listed ? 1 : 0);
        else if (plan.reviewInWindow && !listed)
            ++added;
    }
    return added;
}

bool ActionModel::createRepeatPatternInstance(const QModelIndex &index)
{
    if (!index.isValid())
        return false;
    const QString uid = index.sibling(index.row(), UIDColumn).data(Qt::EditRole).toString();
    if (uid.isEmpty())
        return false;
    const QVariantList task = loadItemByUID(uid);
    if (task.isEmpty())
        return false;
    const QString occurrence = static_cast<ActionItem *>(index.internalPointer())->data(RepeatDateColumn).toString();
    static const QVector<int> copied = {NameColumn, TypeColumn, ProjectUIDColumn, PriorityColumn,
                                        CompletedDateColumn, FlaggedColumn, CategoryColumn, TaskTypeColumn,
                                        TaskOwnerColumn, DelegatedToColumn, InformOnProgressColumn, CommentColumn,
                                        ConsultedColumn, LocationColumn, URLColumn, DeletedFlagColumn,
                                        DurationColumn, ProtectionLevelColumn};
    const QString newUID = KDHelper::createUID(QString());
    QStringList columns{QStringLiteral("uid")};
    QVariantList values{newUID};
    for (int column : copied) {
        columns << getFieldNameForColumnIndex(column);
        values << textOrNull(task.at(column));
    }
    const QVariant null(QVariant::String);
    columns << QStringLiteral("review_dt") << QStringLiteral("start_dt") << QStringLiteral("end_dt")
            << QStringLiteral("repeat") << QStringLiteral("super_uid") << QStringLiteral("repeat_super_uid")
            << QStringLiteral("repeat_dt") << QStringLiteral("created_dt");
    values << textOrNull(occurrence) << null << null << null << uid << uid << textOrNull(occurrence)
           << KDHelper::dateTimeToSQLString(QDateTime::currentDateTimeUtc());
    if (!runWithChangeLog(insertStatement(QStringLiteral("aiitems"), columns, values), QStringLiteral("INSERT"), QStringLiteral("aiitems"), {newUID})) {
        kdDebug() << "createRepeatPatternInstance: insert failed for" << uid;
        return false;
    }
    for (const QString &role : {QString(), QStringLiteral("R"), QStringLiteral("A"), QStringLiteral("C"),
                                QStringLiteral("I")})
        transferTemplateContextsToItemUID(uid, newUID, role);
    static_cast<ActionItem *>(index.internalPointer())->setData(UIDColumn, newUID);
    reloadItemAtIndex(index);
    return true;
}
