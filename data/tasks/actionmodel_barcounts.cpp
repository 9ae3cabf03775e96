// The filter bar's counters, every button of a bar in one statement: one
// pass over the open tasks (read from an index of their own) instead of
// one count per button and field. They count what the lists at the
// model's level show: no task a list hides by its protection.

#include "data/tasks/actionmodel.h"

#include "data/values/kdhelper.h"

#include <QSqlQuery>

namespace {
const QString kOpenAndLiveTasks
    = QStringLiteral(" from aiitems ai where ai.completed_dt is null and coalesce(ai.deleted_flag, 0) = 0");

// One column per condition; a task counts for every condition it meets.
// A filtered count steps its aggregate only for the rows that match.
ActionModel::SqlStatement countColumns(const QVector<ActionModel::SqlStatement> &conditions, int level)
{
    ActionModel::SqlStatement s;
    s.add(QStringLiteral("select "));
    for (int i = 0; i < conditions.size(); ++i) {
        s.add(i ? QStringLiteral(", ") : QString());
        s.add(QStringLiteral("count(*) filter (where 1=1 ")).add(conditions.at(i)).add(QStringLiteral(")"));
    }
    s.add(kOpenAndLiveTasks).add(ActionModel::protectionCondition(level));
    return s;
}

// Stored dates are UTC texts of one width, so text order is time order.
// The sorted bounds cut the time line into slots: a date lies in slot k
// when k bounds are at or before it, a missing date in the last slot,
// which no period reaches. The slot of column among first..last, found by
// halving: a few comparisons a task instead of two per period.
ActionModel::SqlStatement slotOf(const QString &column, const QStringList &bounds, int first, int last)
{
    ActionModel::SqlStatement s;
    if (first == last)
        return s.add(QString::number(first));
    const int middle = (first + last + 1) / 2;
    s.add(QStringLiteral("case when %1 < ? then ").arg(column), {bounds.at(middle - 1)});
    s.add(slotOf(column, bounds, first, middle - 1)).add(QStringLiteral(" else "));
    return s.add(slotOf(column, bounds, middle, last)).add(QStringLiteral(" end"));
}
}

QVector<ActionModel::TimespanCounts>
ActionModel::getItemCountsForTimespans(const QVector<QPair<QDateTime, QDateTime>> &spans) const
{
    static const QStringList fields{QStringLiteral("ai.review_dt"), QStringLiteral("ai.start_dt"),
                                    QStringLiteral("ai.end_dt")};
    QVector<TimespanCounts> counts(spans.size());
    if (spans.isEmpty())
        return counts;
    QStringList bounds;
    for (const auto &span : spans)
        bounds << KDHelper::dateTimeToSQLString(span.first) << KDHelper::dateTimeToSQLString(span.second);
    bounds.sort();
    bounds.removeDuplicates();
    SqlStatement statement;
    statement.add(QStringLiteral("select "));
    for (const QString &field : fields)
        statement.add(slotOf(field, bounds, 0, bounds.size())).add(QStringLiteral(", "));
    // Tasks without dates would only fill the last slot.
    statement.add(QStringLiteral("count(*)")).add(kOpenAndLiveTasks).add(protectionCondition(m_authenticationLevel));
    statement.add(QStringLiteral(" and (%1 is not null or %2 is not null or %3 is not null) group by 1, 2, 3")
                      .arg(fields.at(0), fields.at(1), fields.at(2)));
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!runStatement(query, statement))
        return counts;
    // Per field the tasks up to each slot, so that a period adds up its
    // slots in one subtraction.
    QVector<QVector<int>> upTo(fields.size(), QVector<int>(bounds.size() + 2, 0));
    while (query.next()) {
        for (int field = 0; field < fields.size(); ++field)
            upTo[field][query.value(field).toInt() + 1] += query.value(fields.size()).toInt();
    }
    for (QVector<int> &sums : upTo) {
        for (int slot = 1; slot < sums.size(); ++slot)
            sums[slot] += sums.at(slot - 1);
    }
    for (int i = 0; i < spans.size(); ++i) {
        // [start, end) holds the slots after the start's bound up to the end's.
        const int first = bounds.indexOf(KDHelper::dateTimeToSQLString(spans.at(i).first)) + 1;
        const int last = bounds.indexOf(KDHelper::dateTimeToSQLString(spans.at(i).second));
        const auto inSpan = [&](int field) { return last < first ? 0 : upTo[field][last + 1] - upTo[field][first]; };
        counts[i].review = inSpan(0);
        counts[i].start = inSpan(1);
        counts[i].end = inSpan(2);
    }
    return counts;
}

QVector<int> ActionModel::getItemCountsForDurations(const QVector<QPair<int, int>> &ranges) const
{
    QVector<SqlStatement> conditions;
    for (const auto &range : ranges)
        conditions << durationRangeCondition(range.first, range.second);
    QVector<int> counts(ranges.size(), 0);
    if (ranges.isEmpty())
        return counts;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!runStatement(query, countColumns(conditions, m_authenticationLevel)) || !query.next())
        return counts;
    for (int i = 0; i < ranges.size(); ++i)
        counts[i] = query.value(i).toInt();
    return counts;
}
