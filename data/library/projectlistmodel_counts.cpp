// Row counts and task statistics of the library. Row counts leave out tasks
// above the model's protection level with the same condition the task lists
// apply, so a row never promises tasks its list will not show. A reload
// reads the counts of every project or context in one grouped query (a
// short quick-access list only those of its projects); what a count
// statement found is kept for the connection until the data changes, since
// the trees are reloaded again and again with nothing changed in between
// and the focus and project trees read the same counts. The child flags and
// share levels of a reload are kept the same way.

#include "data/library/projectlistmodel.h"

#include "data/db/connectioncache.h"
#include "data/db/connectionwatch.h"
#include "data/db/dbhandler.h"

#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "data/tasks/speciallists.h"
#include "data/db/sqldialect.h"

#include <QSqlQuery>

#include <algorithm>
#include <optional>
#include <utility>

using namespace SpecialLists;

namespace {

const QString kLiveTask = QStringLiteral(" and (ai.deleted_flag=0 or ai.deleted_flag is null)");

// Models live on the GUI thread only.
bool g_slowCountsHeldBack = false;

ProjectListModel::Statement protection(int authenticationLevel, const QString &table = QStringLiteral("ai"))
{
    const ActionModel::SqlStatement condition = ActionModel::protectionCondition(authenticationLevel, table);
    ProjectListModel::Statement s;
    s.add(condition.sql, condition.values);
    return s;
}

ProjectListModel::Statement &operator<<(ProjectListModel::Statement &s, const ProjectListModel::Statement &other)
{
    return s.add(other.sql, other.values);
}

QString cacheKey(const ProjectListModel::Statement &s)
{
    QString key = QStringLiteral("library count\n") + s.sql;
    for (const QVariant &value : s.values)
        key += QLatin1Char('\n') + value.toString();
    return key;
}

// The value the cache keeps for the statement, if any.
template <typename T>
std::optional<T> keptIn(const ConnectionCache *cache, const ProjectListModel::Statement &s)
{
    if (!cache)
        return std::nullopt;
    const std::any kept = cache->value(cacheKey(s));
    if (const T *value = std::any_cast<T>(&kept))
        return *value;
    return std::nullopt;
}

template <typename T>
std::optional<T> keptValue(const QSqlDatabase &db, const ProjectListModel::Statement &s)
{
    return keptIn<T>(ConnectionCache::ofDataAsTheyAre(db), s);
}

// The value kept for the statement, or what read() gives, kept by the
// cache of the look before the read; a failed read (no value) is not kept.
template <typename T, typename Read>
T keptOrRead(const QSqlDatabase &db, const ProjectListModel::Statement &s, Read read)
{
    ConnectionCache *cache = ConnectionCache::ofDataAsTheyAre(db);
    if (std::optional<T> kept = keptIn<T>(cache, s))
        return *std::move(kept);
    const std::optional<T> value = read();
    if (cache && value)
        cache->insert(cacheKey(s), *value);
    return value.value_or(T());
}

// The rows of the statement, each added by addRow(query, rows), kept as
// keptOrRead keeps them.
template <typename T, typename AddRow>
T keptOrReadRows(const QSqlDatabase &db, const ProjectListModel::Statement &s, AddRow addRow)
{
    return keptOrRead<T>(db, s, [&]() -> std::optional<T> {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!SqlDialect::execBound(query, s.sql, s.values))
            return std::nullopt;
        T rows;
        while (query.next())
            addRow(query, rows);
        return rows;
    });
}

}

// --- row counts ---

void ProjectListModel::ensureCountIndexes() const
{
    DBHandler::ensureHelpfulIndexes(m_db);
}

// Open tasks filed directly in the project: of one uid, or of every
// project grouped (uid empty), or of those among only.
ProjectListModel::Statement ProjectListModel::openTaskCount(const QString &uid, int authenticationLevel,
                                                            const QStringList &among) const
{
    Statement s;
    if (!uid.isEmpty()) {
        s.add(QStringLiteral("select count(distinct ai.uid) from aiitems ai where ai.aiprojects_uid=?"), {uid});
    } else {
        s.add(QStringLiteral("select ai.aiprojects_uid, count(distinct ai.uid) from aiitems ai where 1=1"));
        if (!among.isEmpty())
            s.add(QStringLiteral(" and ai.aiprojects_uid in (%1)").arg(ActionModel::placeholders(among.size())),
                  ActionModel::toVariants(among));
    }
    s.add(kLiveTask + QStringLiteral(" and ai.completed_dt is null"));
    s << protection(authenticationLevel);
    if (uid.isEmpty())
        s.add(QStringLiteral(" group by ai.aiprojects_uid"));
    return s;
}

// Open tasks with a live link to the context: of one uid, or of every
// context grouped (uid empty). A task linked twice counts once.
ProjectListModel::Statement ProjectListModel::contextTaskCount(const QString &uid, int authenticationLevel) const
{
    Statement s;
    s.add(uid.isEmpty() ? QStringLiteral("select l.contextuid, count(distinct ai.uid)")
                        : QStringLiteral("select count(distinct ai.uid)"));
    s.add(QStringLiteral(" from aiitemcontext l join aiitems ai on l.itemuid=ai.uid "
                         "where (l.deleted_flag=0 or l.deleted_flag is null)"));
    if (!uid.isEmpty())
        s.add(QStringLiteral(" and l.contextuid=?"), {uid});
    s.add(kLiveTask + QStringLiteral(" and ai.completed_dt is null"));
    s << protection(authenticationLevel);
    if (uid.isEmpty())
        s.add(QStringLiteral(" group by l.contextuid"));
    return s;
}

// The archive rows: completed live tasks, or everything in the trash
// (purged tasks, flag 2, are gone for good).
ProjectListModel::Statement ProjectListModel::archiveCount(const QString &uid, int authenticationLevel) const
{
    Statement s;
    s.add(QStringLiteral("select count(distinct ai.uid) from aiitems ai where "));
    // Written so that the count index alone answers it, without the rows.
    if (uid == GlobalCompleted)
        return s << completedCondition(authenticationLevel);
    s.add(QStringLiteral("(ai.deleted_flag=1 or ai.super_uid=? or ai.aiprojects_uid=?)"), {uid, uid});
    s << protection(authenticationLevel);
    return s;
}

ProjectListModel::Statement ProjectListModel::completedCondition(int authenticationLevel)
{
    Statement s;
    s.add(QStringLiteral("ai.completed_dt is not null and coalesce(ai.deleted_flag, 0) = 0"));
    return s << protection(authenticationLevel);
}

ProjectListModel::CountMap ProjectListModel::readCounts(const Statement &statement) const
{
    ensureCountIndexes();
    return keptOrReadRows<CountMap>(m_db, statement, [](const QSqlQuery &query, CountMap &counts) {
        counts.insert(query.value(0).toString(), query.value(1).toInt());
    });
}

QString ProjectListModel::readCount(const Statement &statement) const
{
    ensureCountIndexes();
    return keptOrRead<QString>(m_db, statement, [&]() -> std::optional<QString> {
        const QVariant count = getValueForSQL(statement.sql, statement.values);
        if (!count.isValid())
            return std::nullopt;
        return count.toString();
    });
}

// A short list's counts, and the Inbox's, are taken from the count of every
// project when the connection keeps it: the focus tree loaded after the
// project tree then reads none of them again.
std::optional<ProjectListModel::CountMap> ProjectListModel::keptOpenTaskCounts(int authenticationLevel) const
{
    return keptValue<CountMap>(m_db, openTaskCount(QString(), authenticationLevel));
}

ProjectListModel::CountMap ProjectListModel::readOpenTaskCounts(int authenticationLevel,
                                                                const QStringList &among) const
{
    if (!among.isEmpty()) {
        if (std::optional<CountMap> every = keptOpenTaskCounts(authenticationLevel))
            return *std::move(every);
    }
    return readCounts(openTaskCount(QString(), authenticationLevel, among));
}

// The Completed archive's count follows this connection's own writes: a
// task ticked or reopened moves it by its row, read before and after the
// write, instead of a count of the whole archive. Any other change (another
// connection's commit, too many rows, a row not seen before its write)
// counts it afresh.
namespace {

const QStringList kArchiveColumns = {QStringLiteral("uid"), QStringLiteral("completed_dt"),
                                     QStringLiteral("deleted_flag"), QStringLiteral("protectionlevel")};
// Past these written rows a bulk edit is counted afresh.
const int kMostRowsFollowed = 500;

}

std::optional<int> ProjectListModel::completedCountAfterWrites(int authenticationLevel,
                                                               const ConnectionCache::Watched &kept) const
{
    const int *before = std::any_cast<int>(&kept.value);
    if (!before)
        return std::nullopt;
    if (kept.writtenRows.isEmpty())
        return *before;
    if (kept.writtenRows.size() > kMostRowsFollowed)
        return std::nullopt;
    // The condition of the count, applied to the rows as they were and are.
    const Statement condition = completedCondition(authenticationLevel);
    QVariantList ids;
    Statement was;
    QStringList rows;
    for (const qint64 id : kept.writtenRows) {
        const auto row = kept.rowsBefore.constFind(id);
        if (row == kept.rowsBefore.constEnd())
            return std::nullopt;
        ids << id;
        if (row->isEmpty())
            continue;
        rows << QStringLiteral("(?, ?, ?, ?)");
        for (const QString &column : kArchiveColumns)
            was.values << row->value(column);
    }
    int wasCounted = 0;
    if (!rows.isEmpty()) {
        was.sql = QStringLiteral("with ai(uid, completed_dt, deleted_flag, protectionlevel) as (values ")
            + rows.join(QStringLiteral(", ")) + QStringLiteral(") select count(distinct ai.uid) from ai where ");
        was << condition;
        const QVariant counted = getValueForSQL(was.sql, was.values);
        if (!counted.isValid())
            return std::nullopt;
        wasCounted = counted.toInt();
    }
    Statement is;
    is.add(QStringLiteral("select count(distinct ai.uid) from aiitems ai where ai.id in (%1) and ")
               .arg(ActionModel::placeholders(ids.size())),
           ids);
    is << condition;
    const QVariant counted = getValueForSQL(is.sql, is.values);
    if (!counted.isValid())
        return std::nullopt;
    return *before - wasCounted + counted.toInt();
}

QString ProjectListModel::readCompletedCount(int authenticationLevel) const
{
    ensureCountIndexes();
    const Statement count = archiveCount(GlobalCompleted, authenticationLevel);
    // The server shows no row written: there the count is kept until any change.
    ConnectionCache *cache
        = SqlDialect::engineOf(m_db) == SqlDialect::SQLite ? ConnectionCache::ofDataAsTheyAre(m_db) : nullptr;
    if (!cache)
        return readCount(count);
    const QString key = cacheKey(count);
    const ConnectionCache::Watched kept = cache->watched(key);
    if (const std::optional<int> followed = completedCountAfterWrites(authenticationLevel, kept)) {
        // Judged once: the writes so far are taken in.
        if (!kept.writtenRows.isEmpty())
            cache->insertWatching(key, *followed, QStringLiteral("aiitems"), kArchiveColumns);
        return QString::number(*followed);
    }
    const QVariant counted = getValueForSQL(count.sql, count.values);
    if (!counted.isValid())
        return QString();
    cache->insertWatching(key, counted.toInt(), QStringLiteral("aiitems"), kArchiveColumns);
    return counted.toString();
}

QString ProjectListModel::countItemsForProject(const QString &uid, int authenticationLevel) const
{
    if (uid == GlobalCompleted)
        return readCompletedCount(authenticationLevel);
    if (uid == GlobalDeleted)
        return readCount(archiveCount(uid, authenticationLevel));
    if (const std::optional<CountMap> every = keptOpenTaskCounts(authenticationLevel))
        return QString::number(every->value(uid));
    return readCount(openTaskCount(uid, authenticationLevel));
}

QString ProjectListModel::countItemsForContext(const QString &uid, int authenticationLevel) const
{
    return readCount(contextTaskCount(uid, authenticationLevel));
}

// While the database cannot be read the rows keep the counts they show.
void ProjectListModel::updateCountForIndex(const QModelIndex &index)
{
    if (!index.isValid() || ConnectionWatch::isLostNow(m_db.driver()))
        return;
    ProjectItem *node = static_cast<ProjectItem *>(index.internalPointer());
    const QString uid = node->data(IDColumn).toString();
    const bool archive = uid == GlobalCompleted || uid == GlobalDeleted;
    const bool context = !archive && node->data(TypeColumn).toString() == QLatin1String("C");
    node->setData(CountColumn, context ? countItemsForContext(uid, m_authenticationLevel)
                                       : countItemsForProject(uid, m_authenticationLevel));
    emit dataChanged(index, index);
}

void ProjectListModel::recountRow(const QString &uid)
{
    updateCountForIndex(indexForUID(uid));
}

void ProjectListModel::recountRows(const std::function<bool(const ProjectItem *)> &accepts)
{
    if (ConnectionWatch::isLostNow(m_db.driver()))
        return;
    CountMap projects;
    CountMap contexts;
    bool projectsRead = false;
    bool contextsRead = false;
    for (int row = 0; row < m_rootItem->childCount(); ++row) {
        ProjectItem *node = m_rootItem->child(row);
        if (!accepts(node))
            continue;
        const QString uid = node->data(IDColumn).toString();
        const QString type = node->data(TypeColumn).toString();
        QString count;
        if (type == QLatin1String("C")) {
            if (!std::exchange(contextsRead, true))
                contexts = readCounts(contextTaskCount(QString(), m_authenticationLevel));
            count = QString::number(contexts.value(uid));
        } else if (type == QLatin1String("F")) {
            count = countItemsForProject(uid, m_authenticationLevel);
        } else {
            if (!std::exchange(projectsRead, true))
                projects = readCounts(openTaskCount(QString(), m_authenticationLevel));
            count = QString::number(projects.value(uid));
        }
        node->setData(CountColumn, count);
    }
    if (m_rootItem->childCount() > 0)
        emit dataChanged(index(0, CountColumn), index(m_rootItem->childCount() - 1, CountColumn));
}

void ProjectListModel::holdBackSlowCounts(bool holdBack)
{
    g_slowCountsHeldBack = holdBack;
}

bool ProjectListModel::slowCountsHeldBack()
{
    if (g_slowCountsHeldBack)
        m_slowCountsOwed = true;
    return g_slowCountsHeldBack;
}

void ProjectListModel::countHeldBackRows()
{
    if (!std::exchange(m_slowCountsOwed, false))
        return;
    if (m_modelType == ContextTree)
        recountItemsForAllContexts();
    else
        recountItemsForAllArchives();
}

void ProjectListModel::recountItemsForAllProjects()
{
    recountRows([](const ProjectItem *node) {
        const QString type = node->data(TypeColumn).toString();
        return type == QLatin1String("P") || type == QLatin1String("S")
            || node->data(IDColumn).toString() == GlobalInbox;
    });
}

void ProjectListModel::recountItemsForAllContexts()
{
    recountRows([](const ProjectItem *node) { return node->data(TypeColumn).toString() == QLatin1String("C"); });
}

void ProjectListModel::recountItemsForAllArchives()
{
    recountRows([](const ProjectItem *node) { return node->data(TypeColumn).toString() == QLatin1String("F"); });
}

// --- child flags and share levels ---

QSet<QString> ProjectListModel::parentsWithLiveChildren(const QString &table) const
{
    Statement s;
    // table is one of two fixed names.
    s.add(QStringLiteral("select distinct super_uid from %1 where super_uid is not null "
                         "and super_uid <> '' and (deleted_flag=0 or deleted_flag is null)")
              .arg(table));
    return keptOrReadRows<QSet<QString>>(m_db, s, [](const QSqlQuery &query, QSet<QString> &parents) {
        parents.insert(query.value(0).toString());
    });
}

bool ProjectListModel::checkForSubprojects(const QString &uid) const
{
    const QString count = getValueForSQL(QStringLiteral("select count(*) from aiprojects where super_uid=? "
                                                        "and (deleted_flag=0 or deleted_flag is null)"),
                                         {uid})
                              .toString();
    return !count.isEmpty() && count != QLatin1String("0");
}

bool ProjectListModel::checkForSubcontexts(const QString &uid) const
{
    const QString count = getValueForSQL(QStringLiteral("select count(*) from aicontexts where super_uid=? "
                                                        "and (deleted_flag=0 or deleted_flag is null)"),
                                         {uid})
                              .toString();
    return !count.isEmpty() && count != QLatin1String("0");
}

// "2" shared by the user, "1" joined as manager, "0" joined as team member
// (the last character of a long access text), empty when not shared.
QString ProjectListModel::shareAccessLevel(const QString &access, const QString &marker)
{
    if (access.isEmpty())
        return {};
    if (marker.isEmpty())
        return QStringLiteral("2");
    return access.size() > 7 ? access.right(1) : QStringLiteral("1");
}

QString ProjectListModel::getProjectShareAccessLevelForProjectUID(const QString &uid) const
{
    const QString access = getValueForSQL(QStringLiteral("select accesstype from aisyncmembers where accessuid=? "
                                                         "and (deleted_flag=0 or deleted_flag is null) order by id"),
                                          {uid})
                               .toString();
    if (access.isEmpty())
        return {};
    const QString marker = getValueForSQL(QStringLiteral("select informonprogress from aiprojects where uid=? "
                                                         "and (deleted_flag=0 or deleted_flag is null)"),
                                          {uid})
                               .toString();
    return shareAccessLevel(access, marker);
}

QHash<QString, QString> ProjectListModel::shareAccessLevels() const
{
    Statement s;
    // The first live member row of a project decides, as in the single read.
    s.add(QStringLiteral(
        "select m.accessuid, m.accesstype, p.informonprogress from aisyncmembers m "
        "left join aiprojects p on p.uid=m.accessuid and (p.deleted_flag=0 or p.deleted_flag is null) "
        "where (m.deleted_flag=0 or m.deleted_flag is null) and m.accesstype is not null and m.accesstype <> '' "
        "order by m.id"));
    using Levels = QHash<QString, QString>;
    return keptOrReadRows<Levels>(m_db, s, [](const QSqlQuery &query, Levels &levels) {
        const QString uid = query.value(0).toString();
        if (!levels.contains(uid))
            levels.insert(uid, shareAccessLevel(query.value(1).toString(), query.value(2).toString()));
    });
}

// --- statistics ---

int ProjectListModel::countStatistic(const Statement &statement) const
{
    return getValueForSQL(statement.sql, statement.values).toInt();
}

// Any of the date columns inside the span, both ends included; nothing
// when a bound is invalid.
ProjectListModel::Statement ProjectListModel::spanCondition(const QStringList &columns, const QDateTime &startdts,
                                                            const QDateTime &enddts) const
{
    Statement s;
    if (!startdts.isValid() || !enddts.isValid())
        return s;
    const QString start = KDHelper::dateTimeToSQLString(startdts);
    const QString end = KDHelper::dateTimeToSQLString(enddts);
    QStringList terms;
    QVariantList values;
    for (const QString &column : columns) {
        terms << QStringLiteral("(%1 >= ? and %1 <= ?)").arg(column);
        values << start << end;
    }
    s.add(QStringLiteral(" and (") + terms.join(QStringLiteral(" or ")) + QLatin1Char(')'), values);
    return s;
}

namespace {

const QString kLive = QStringLiteral(" (deleted_flag=0 or deleted_flag is null)");
const QString kOpen = QStringLiteral(" and (completed_dt is null or completed_dt = '')");
// Actions are task type 0 or no type at all, as in the task lists.
const QString kActionsOnly = QStringLiteral(" and (task_type=0 or task_type is null)");

}

int ProjectListModel::countOpenTasks(const QDateTime &startdts, const QDateTime &enddts) const
{
    Statement s;
    s.add(QStringLiteral("select count(*) from aiitems where") + kLive + kOpen);
    s << spanCondition({QStringLiteral("review_dt")}, startdts, enddts) << protection(m_authenticationLevel, QString());
    return countStatistic(s);
}

int ProjectListModel::countDueTasks(const QDateTime &startdts, const QDateTime &enddts, bool includeCompleted,
                                    bool onlyCountActions) const
{
    Statement s;
    s.add(QStringLiteral("select count(*) from aiitems where") + kLive);
    if (!includeCompleted)
        s.add(kOpen);
    s << spanCondition({QStringLiteral("review_dt"), QStringLiteral("end_dt")}, startdts, enddts);
    if (onlyCountActions)
        s.add(kActionsOnly);
    s << protection(m_authenticationLevel, QString());
    return countStatistic(s);
}

int ProjectListModel::countCompletedTasks(const QDateTime &startdts, const QDateTime &enddts,
                                          bool onlyCountActions) const
{
    Statement s;
    s.add(QStringLiteral("select count(*) from aiitems where") + kLive
          + QStringLiteral(" and completed_dt is not null"));
    s << spanCondition({QStringLiteral("completed_dt")}, startdts, enddts);
    if (onlyCountActions)
        s.add(kActionsOnly);
    s << protection(m_authenticationLevel, QString());
    return countStatistic(s);
}

namespace {

const QStringList kDueColumns = {QStringLiteral("review_dt"), QStringLiteral("end_dt")};
const QStringList kCompletedColumns = {QStringLiteral("completed_dt")};
// The same rows as kLive, written so that the chart index alone answers:
// an "or" on the flag leads SQLite to the flag's own index, which holds
// almost every task.
const QString kLiveInIndex = QStringLiteral(" coalesce(deleted_flag, 0) = 0");

// Each span as the stored texts of its ends (fixed-width UTC texts, so
// compared as text the way SQL compares them); empty ends for a span
// without valid bounds, which holds every row.
using SpanBounds = QVector<QPair<QString, QString>>;

SpanBounds boundsOf(const QVector<ProjectListModel::Span> &spans)
{
    SpanBounds bounds;
    for (const ProjectListModel::Span &span : spans) {
        const bool bounded = span.first.isValid() && span.second.isValid();
        bounds.append(bounded ? qMakePair(KDHelper::dateTimeToSQLString(span.first),
                                          KDHelper::dateTimeToSQLString(span.second))
                              : QPair<QString, QString>());
    }
    return bounds;
}

// The smallest span holding every span; invalid when there is none or one
// is unbounded, so that every row is read.
ProjectListModel::Span enclosing(const QVector<ProjectListModel::Span> &spans)
{
    QDateTime first;
    QDateTime last;
    for (const ProjectListModel::Span &span : spans) {
        if (!span.first.isValid() || !span.second.isValid())
            return {};
        if (!first.isValid() || span.first < first)
            first = span.first;
        if (!last.isValid() || span.second > last)
            last = span.second;
    }
    return {first, last};
}

// One read row, given by its date texts, counted in each span holding one.
void countRow(const QStringList &values, const SpanBounds &bounds, QVector<int> &counts)
{
    for (int span = 0; span < bounds.size(); ++span) {
        const QPair<QString, QString> &bound = bounds.at(span);
        const auto inSpan = [&bound](const QString &v) {
            return !v.isEmpty() && v >= bound.first && v <= bound.second;
        };
        if (bound.first.isEmpty() || std::any_of(values.cbegin(), values.cend(), inSpan))
            ++counts[span];
    }
}

// The date texts of the query's row from column first on.
void readDates(const QSqlQuery &query, int first, int count, QStringList &values)
{
    values.clear();
    for (int i = first; i < first + count; ++i)
        values << query.value(i).toString();
}

}

ProjectListModel::Statement ProjectListModel::dueRows(bool includeCompleted, bool onlyCountActions,
                                                      const QVector<Span> &spans) const
{
    Statement s;
    s.add(QStringLiteral(" from aiitems where") + kLiveInIndex);
    if (!includeCompleted)
        s.add(kOpen);
    if (onlyCountActions)
        s.add(kActionsOnly);
    const Span whole = enclosing(spans);
    return s << spanCondition(kDueColumns, whole.first, whole.second) << protection(m_authenticationLevel, QString());
}

ProjectListModel::Statement ProjectListModel::completedRows(bool onlyCountActions, const QVector<Span> &spans) const
{
    Statement s;
    s.add(QStringLiteral(" from aiitems where") + kLiveInIndex + QStringLiteral(" and completed_dt is not null"));
    if (onlyCountActions)
        s.add(kActionsOnly);
    const Span whole = enclosing(spans);
    return s << spanCondition(kCompletedColumns, whole.first, whole.second)
             << protection(m_authenticationLevel, QString());
}

// The rows with a column in the whole range of the spans, then each span
// by the same text comparison the single count makes in SQL. A span with
// an invalid end holds every row, as a single count without bounds does.
QVector<int> ProjectListModel::countRowsPerSpan(Statement statement, const QStringList &columns,
                                                const QVector<Span> &spans) const
{
    QVector<int> counts(spans.size(), 0);
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (spans.isEmpty() || !SqlDialect::execBound(query, statement.sql, statement.values))
        return counts;
    const SpanBounds bounds = boundsOf(spans);
    QStringList values;
    while (query.next()) {
        readDates(query, 0, columns.size(), values);
        countRow(values, bounds, counts);
    }
    return counts;
}

QVector<int> ProjectListModel::countDueTasksPerSpan(const QVector<Span> &spans, bool includeCompleted,
                                                    bool onlyCountActions) const
{
    Statement s;
    s.add(QStringLiteral("select review_dt, end_dt")) << dueRows(includeCompleted, onlyCountActions, spans);
    return countRowsPerSpan(s, kDueColumns, spans);
}

QVector<int> ProjectListModel::countCompletedTasksPerSpan(const QVector<Span> &spans, bool onlyCountActions) const
{
    Statement s;
    s.add(QStringLiteral("select completed_dt")) << completedRows(onlyCountActions, spans);
    return countRowsPerSpan(s, kCompletedColumns, spans);
}

// The three totals every chart shows, each read from an index; kept like
// the row counts, since every chart tile of a dashboard shows the same.
// Like every statistic of the dashboard they leave out the tasks the
// lists hide at the library's level.
void ProjectListModel::countLibraryTotals(ChartCounts &counts) const
{
    Statement s;
    s.add(QStringLiteral("select (select count(*) from aiitems where") + kLiveInIndex + kOpen)
        << protection(m_authenticationLevel, QString());
    s.add(QStringLiteral("), (select count(*) from aiitems where") + kLiveInIndex
          + QStringLiteral(" and completed_dt is not null"))
        << protection(m_authenticationLevel, QString());
    s.add(QStringLiteral("), (select count(*) from aiitems where deleted_flag=1"))
        << protection(m_authenticationLevel, QString());
    s.add(QStringLiteral(")"));
    const QVector<int> totals = keptOrRead<QVector<int>>(m_db, s, [&]() -> std::optional<QVector<int>> {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (!SqlDialect::execBound(query, s.sql, s.values) || !query.next())
            return std::nullopt;
        return QVector<int>{query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt()};
    });
    counts.openTasks = totals.value(0);
    counts.completedTasks = totals.value(1);
    counts.deletedTasks = totals.value(2);
}

// Both series of the buckets in one statement, the whole span counted as
// one more bucket; each row tells its series first.
ProjectListModel::ChartCounts ProjectListModel::countChart(const QVector<Span> &buckets, const Span &whole) const
{
    ensureCountIndexes();
    ChartCounts counts;
    countLibraryTotals(counts);
    const QVector<Span> spans = QVector<Span>(buckets) << whole;
    Statement s;
    s.add(QStringLiteral("select 0, review_dt, end_dt")) << dueRows(false, true, spans);
    s.add(QStringLiteral(" union all select 1, completed_dt, null")) << completedRows(true, spans);
    QVector<int> due(spans.size(), 0);
    QVector<int> completed(spans.size(), 0);
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (SqlDialect::execBound(query, s.sql, s.values)) {
        const SpanBounds bounds = boundsOf(spans);
        QStringList values;
        while (query.next()) {
            readDates(query, 1, 2, values);
            countRow(values, bounds, query.value(0).toInt() == 0 ? due : completed);
        }
    }
    counts.dueInWhole = due.takeLast();
    counts.completedInWhole = completed.takeLast();
    counts.due = due;
    counts.completed = completed;
    return counts;
}

int ProjectListModel::countDeletedTasks() const
{
    Statement s;
    s.add(QStringLiteral("select count(*) from aiitems where deleted_flag=1"))
        << protection(m_authenticationLevel, QString());
    return getValueForSQL(s.sql, s.values).toInt();
}

int ProjectListModel::countSharedProjects() const
{
    return getValueForSQL(QStringLiteral("select count(*) from aiprojects where uid not like 'GLOBAL%' and") + kLive
                          + QStringLiteral(" and informonprogress is not null and informonprogress <> ''"))
        .toInt();
}

QList<QString> ProjectListModel::itemsOverdue() const
{
    const QString midnight = KDHelper::dateTimeToSQLString(QDateTime(QDate::currentDate(), QTime(0, 0)));
    QList<QString> uids;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (SqlDialect::execBound(query,
                              QStringLiteral("select uid from aiitems where review_dt < ? and completed_dt is null "
                                             "and")
                                  + kLive,
                              {midnight}))
        while (query.next())
            uids << query.value(0).toString();
    return uids;
}

ProjectItem *ProjectListModel::createFixedNode(ProjectItem *parent, const QString &title, const QString &type,
                                               const QString &uid, const QString &count, int level,
                                               bool hasChildren, bool isOpened)
{
    const QString zero = QStringLiteral("0");
    return new ProjectItem(QVector<QVariant>{title, type, uid, count, zero, zero, zero, zero, zero, zero, zero,
                                             QString(), QString(), QString(), level, QString(), hasChildren,
                                             isOpened},
                           parent);
}
