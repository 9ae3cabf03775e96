// The filter bar's counters, every button of a bar in one statement: one
// pass over the open tasks instead of one count per button and field.

#include "data/tasks/actionmodel.h"

#include "data/values/kdhelper.h"

#include <QSqlQuery>

namespace {
const QString kOpenAndLiveTasks
    = QStringLiteral(" from aiitems ai where ai.completed_dt is null and coalesce(ai.deleted_flag, 0) = 0");

// One column per condition; a task counts for every condition it meets.
// A filtered count steps its aggregate only for the rows that match.
ActionModel::SqlStatement countColumns(const QVector<ActionModel::SqlStatement> &conditions)
{
    ActionModel::SqlStatement s;
    s.add(QStringLiteral("select "));
    for (int i = 0; i < conditions.size(); ++i) {
        s.add(i ? QStringLiteral(", ") : QString());
        s.add(QStringLiteral("count(*) filter (where 1=1 ")).add(conditions.at(i)).add(QStringLiteral(")"));
    }
    s.add(kOpenAndLiveTasks);
    return s;
}
}

QVector<ActionModel::TimespanCounts>
ActionModel::getItemCountsForTimespans(const QVector<QPair<QDateTime, QDateTime>> &spans) const
{
    // Stored dates are UTC texts of one width, so text order is time order.
    static const QStringList fields{QStringLiteral("review_dt"), QStringLiteral("start_dt"), QStringLiteral("end_dt")};
    QVector<SqlStatement> conditions;
    for (const auto &span : spans) {
        const QString start = KDHelper::dateTimeToSQLString(span.first);
        const QString end = KDHelper::dateTimeToSQLString(span.second);
        for (const QString &field : fields) {
            SqlStatement condition;
            condition.add(QStringLiteral(" and ai.%1 >= ? and ai.%1 < ?").arg(field), {start, end});
            conditions << condition;
        }
    }
    QVector<TimespanCounts> counts(spans.size());
    if (spans.isEmpty())
        return counts;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!runStatement(query, countColumns(conditions)) || !query.next())
        return counts;
    for (int i = 0; i < spans.size(); ++i) {
        counts[i].review = query.value(3 * i).toInt();
        counts[i].start = query.value(3 * i + 1).toInt();
        counts[i].end = query.value(3 * i + 2).toInt();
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
    if (!runStatement(query, countColumns(conditions)) || !query.next())
        return counts;
    for (int i = 0; i < ranges.size(); ++i)
        counts[i] = query.value(i).toInt();
    return counts;
}
