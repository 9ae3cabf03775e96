// Loading the library rows. A reload runs a fixed number of statements
// whatever the number of projects: each kind of record is read once, the
// counts, child flags and share levels come from one grouped query each,
// and the nesting is assembled in memory. Parent links that arrive from
// sync can loop; the assembly takes every uid once.
//
// Every statement runs on both engines: values are bound, NULL ordering is
// spelled out (the engines' defaults differ), numeric columns are tested for
// the empty text through a cast, and today's date is bound instead of asking
// the engine for it.

#include "data/library/projectlistmodel.h"

#include "data/tasks/speciallists.h"
#include "data/db/connectionwatch.h"
#include "data/db/paddedcolumns.h"
#include "data/db/sqldialect.h"

#include <QDate>
#include <QDateTime>

#include <utility>

using namespace SpecialLists;

namespace {

// The names match the select lists of projectStatement and of the joined projects, in the same
// order. appendProjectRow looks values up by these names, and a name missing here would read as
// empty text, so the list and both statements have to change together.
const QStringList kProjectColumns = {
    QStringLiteral("uid"),          QStringLiteral("name"),           QStringLiteral("type"),
    QStringLiteral("viewsettings"), QStringLiteral("category"),       QStringLiteral("flagged"),
    QStringLiteral("status"),       QStringLiteral("runstatus"),      QStringLiteral("task_priority"),
    QStringLiteral("task_type"),    QStringLiteral("informonprogress"), QStringLiteral("publish_flag"),
    QStringLiteral("super_uid")};

const QStringList kContextColumns = {QStringLiteral("uid"),    QStringLiteral("subject"),
                                     QStringLiteral("type"),   QStringLiteral("viewsettings"),
                                     QStringLiteral("flagged"), QStringLiteral("status"),
                                     QStringLiteral("super_uid")};

// The lane statement selects one more column at its end, manualOrder, which serves only for
// sorting and is left out here.
const QStringList kLaneColumns = {QStringLiteral("uid"),     QStringLiteral("name"),   QStringLiteral("custom_icon_id"),
                                  QStringLiteral("color"),   QStringLiteral("flagged"), QStringLiteral("status"),
                                  QStringLiteral("super_uid")};

// Starts with "and", so a statement has to have its where clause before this is added. A null flag
// counts as not deleted.
const QString kLive = QStringLiteral(" and (deleted_flag=0 or deleted_flag is null) ");
// Keeps projects whose runstatus is missing, empty or below 2. That leaves out 2 and 3, the values
// projectStatement treats as cancelled and completed, and keeps 1, paused.
const QString kActiveOrOnHold = QStringLiteral(" and (runstatus is null or cast(runstatus as text)='' or runstatus < 2) ");

// The form year, month, day makes comparison as text agree with the order in time, which the date
// conditions below rely on.
QString todayUTC(int days = 0)
{
    return QDateTime::currentDateTimeUtc().date().addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
}

// The condition of a quick filter; empty for a text that names none.
ProjectListModel::Statement quickCondition(const QString &filter)
{
    // The dates are compared as text, and empty text sorts before all dates, so the running and
    // overdue filters rule it out explicitly. All bounds are strict: a project that ends on
    // today's plain date isn't overdue yet, and with plain dates the upcoming filter covers
    // tomorrow up to the 13th day from now.
    ProjectListModel::Statement s;
    if (filter == QuickFlagged)
        s.add(QStringLiteral(" and flagged=1") + kActiveOrOnHold);
    else if (filter == QuickRed)
        s.add(QStringLiteral(" and status=2") + kActiveOrOnHold);
    else if (filter == QuickYellow)
        s.add(QStringLiteral(" and status=1") + kActiveOrOnHold);
    else if (filter == QuickUpcoming)
        s.add(QStringLiteral(" and (start_dt > ? and start_dt < ?) "), {todayUTC(), todayUTC(14)});
    else if (filter == QuickRunning)
        s.add(QStringLiteral(" and (start_dt <> '' and start_dt < ?) "), {todayUTC()});
    else if (filter == QuickOverdue)
        s.add(QStringLiteral(" and (end_dt <> '' and end_dt < ?) "), {todayUTC()});
    // Callers test whether sql is empty to learn if the text named a quick filter, so a new filter
    // has to add some condition.
    return s;
}

// The manual positions of one kind ("PSORT " or "CSORT " uids), joined to
// the record by uid. A second save for the same record adds a row; the
// lowest position wins.
QString manualOrderJoin(const QString &prefix, const QString &alias)
{
    // The grouped select yields at most one row per key, so the join can't list a record twice.
    // For a project with uid X the key is "PSORT X". The left join keeps records without a saved
    // position; their manualOrder is null, and the order clauses turn that into a high number.
    return QStringLiteral(" left join (select aiprojects_uid as sortkey, min(sorting) as manualOrder "
                          "from aiitemsorting where aiprojects_uid like '%1%' group by aiprojects_uid) s "
                          "on s.sortkey = ('%1' || %2.uid) ")
        .arg(prefix, alias);
}

// Children of every parent uid in result order; top-level records under "".
QHash<QString, QVector<int>> childrenByParent(const QVector<QHash<QString, QString>> &records)
{
    // Only positions in records are stored, appended in the order the query returned them. That is
    // how the sort order of the statement carries over to the siblings at each level.
    QHash<QString, QVector<int>> children;
    for (int i = 0; i < records.size(); ++i)
        children[records.at(i).value(QStringLiteral("super_uid"))] << i;
    return children;
}

// Pre-order over the assembled children, each uid once. descend decides
// whether the rows below an appended record follow it.
void appendNested(const QVector<QHash<QString, QString>> &records, const QString &start, int level,
                  const std::function<ProjectItem *(const QHash<QString, QString> &, int)> &append,
                  const std::function<bool(const ProjectItem *)> &descend)
{
    // Rows are reached from start downwards only. A record whose parent isn't among the records,
    // because a filter dropped it for instance, isn't appended, and neither is a loop that has no
    // link to the start.
    const QHash<QString, QVector<int>> children = childrenByParent(records);
    QSet<QString> visited{start};
    std::function<void(const QString &, int)> appendLevel = [&](const QString &parentUid, int depth) {
        // A parent without children gives an empty list, which ends this branch.
        for (int i : children.value(parentUid)) {
            const QString uid = records.at(i).value(QStringLiteral("uid"));
            if (uid.isEmpty() || visited.contains(uid))
                continue;
            // Marked before descending, so that a link further down that leads back here finds the
            // uid already taken.
            visited.insert(uid);
            // The finished row is passed to descend because its open flag is decided while the row
            // is built. Below a collapsed row nothing is created at all.
            const ProjectItem *item = append(records.at(i), depth);
            if (descend(item))
                appendLevel(uid, depth + 1);
        }
    };
    appendLevel(start, level);
}

}

// --- reloads ---

namespace {
// Models live on the GUI thread only.
bool g_loadsHeldBack = false;
// Quick lists longer than this are counted with the count of all projects
// rather than with a long list of bound uids.
const int kFewProjects = 200;
}

// The flag is shared by all models. Releasing it loads nothing by itself: each model still has to
// be told through loadHeldBackRows.
void ProjectListModel::holdBackLoads(bool holdBack)
{
    g_loadsHeldBack = holdBack;
}

void ProjectListModel::loadHeldBackRows()
{
    // The mark is cleared before the reload. If loads are still held back, fullReloadFromDB sets
    // it again and the debt isn't lost.
    if (std::exchange(m_loadOwed, false))
        fullReloadFromDB();
}

void ProjectListModel::fullReloadFromDB()
{
    // While the database cannot be read the rows stay as they were read.
    if (ConnectionWatch::isLostNow(m_db.driver()))
        return;
    // However many reloads are asked for in the meantime, one mark is kept, so a single load makes
    // up for all of them. The old rows stay visible until then.
    if (g_loadsHeldBack) {
        m_loadOwed = true;
        return;
    }
    // Both marks are cleared before reading, as the load that follows settles what was owed up to
    // now.
    m_loadOwed = false;
    m_slowCountsOwed = false;
    // Emptying and refilling both lie inside the reset, since the nodes behind existing indexes
    // are deleted here and views must drop those indexes.
    beginResetModel();
    while (m_rootItem->childCount() > 0) {
        // The first row is taken each time, because the remaining ones move up after removeChild.
        ProjectItem *row = m_rootItem->child(0);
        m_rootItem->removeChild(row);
        delete row;
    }
    // The empty super_uid starts the load at the top level. Search text, authentication level and
    // selected project come from the members, so a plain reload repeats the view last asked for.
    setupModelDataFromDatabase(m_db, m_rootItem, QString(), m_selectedProjectUID, m_searchstring,
                               m_authenticationLevel, m_modelType);
    endResetModel();
}

void ProjectListModel::fullReloadFromDBWithSearch(const QString &searchstring)
{
    // The text is kept, so later reloads go on searching until an empty text is passed.
    m_searchstring = searchstring;
    fullReloadFromDB();
}

void ProjectListModel::reloadFocuses()
{
    // The signal follows even when the reload returned early because the connection was lost or
    // loads are held back, so a receiver can't take it as proof that the rows are new. The same
    // holds for the two methods below.
    fullReloadFromDB();
    emit projectListDidReload();
}

void ProjectListModel::reloadProjects()
{
    fullReloadFromDB();
    emit projectListDidReload();
}

void ProjectListModel::reloadContexts()
{
    fullReloadFromDB();
    emit projectListDidReload();
}

void ProjectListModel::reloadSharedProjects()
{
    // Joined projects are listed only in the focus tree, so other kinds of model have nothing to
    // refresh.
    if (m_modelType == FocusTree)
        reloadFocuses();
}

void ProjectListModel::reloadItems(QSqlDatabase db)
{
    // The connection is replaced before the reload because the statements run on m_db.
    m_db = db;
    fullReloadFromDB();
}

// Without reload the rows from the previous connection stay until the next load.
void ProjectListModel::changeDB(QSqlDatabase db, bool reload)
{
    m_db = db;
    if (reload)
        fullReloadFromDB();
}

void ProjectListModel::setAuthenticationLevel(int level, bool reload)
{
    m_authenticationLevel = level;
    if (reload)
        fullReloadFromDB();
}

void ProjectListModel::setProjectRunstatusFilter(bool showPaused, bool showCancelled, bool showCompleted)
{
    // Only stores the choice. projectStatement reads these members, so the rows change with the
    // next reload, which the caller has to start.
    m_showPausedProjects = showPaused;
    m_showCancelledProjects = showCancelled;
    m_showCompletedProjects = showCompleted;
}

// --- rows of each kind ---

void ProjectListModel::setupModelDataFromDatabase(QSqlDatabase db, ProjectItem *parent, const QString &super_uid,
                                                  const QString &selectedProjectUID, const QString &searchstring,
                                                  int authenticationLevel, int modelType)
{
    // The rows go into parent in the order of the calls. A model type not named here gets no rows.
    switch (modelType) {
    case FocusTree:
        appendFocusRows(parent);
        break;
    case ProjectTree:
        setupModelDataForProjectsFromDatabase(db, parent, super_uid, selectedProjectUID, searchstring,
                                              authenticationLevel, 0, QString());
        // The archives aren't search results, so they are shown only while there is no search
        // text.
        if (searchstring.isEmpty())
            appendArchiveRows(parent);
        break;
    case ContextTree:
        setupModelDataForContextsFromDatabase(db, parent, super_uid, selectedProjectUID, searchstring,
                                              authenticationLevel, 0);
        break;
    case ProjectPicker:
        // The fixed choices come first, ahead of the projects.
        appendPickerRows(parent);
        setupModelDataForProjectsFromDatabase(db, parent, super_uid, selectedProjectUID, searchstring,
                                              authenticationLevel, 0, QString());
        break;
    case SwimLanePicker:
        setupModelDataForKanbanSwimLanesFromDatabase(db, parent, super_uid, selectedProjectUID, searchstring,
                                                     authenticationLevel, 0);
        break;
    default:
        break;
    }
    emit projectListDidReload();
}

// The collapsed state is kept apart per view: the same project can be collapsed in the focus tree
// and open in the project tree. Rows count as open until their uid is in the set.
bool ProjectListModel::isCollapsed(const QString &uid, bool contextRow) const
{
    if (contextRow)
        return m_collapsedContexts.contains(uid);
    return (m_modelType == FocusTree ? m_collapsedFocuses : m_collapsedProjects).contains(uid);
}

void ProjectListModel::appendFocusRows(ProjectItem *parent)
{
    // Appends the heading in either case and returns whether it is open, so the caller can leave
    // out the entries below a collapsed one. Headings have level -2 and their entries -1; that
    // difference is what nests them in the flat list.
    auto group = [&](const QString &uid, const char *label) {
        const bool open = !isCollapsed(uid, false);
        parent->appendChild(createFixedNode(parent, tr(label), QStringLiteral("I"), uid, QStringLiteral("-1"), -2,
                                            true, open));
        return open;
    };
    // The labels arrive marked by QT_TR_NOOP, which lets the translation tools find them, and are
    // translated here when the row is built.
    auto item = [&](const QString &uid, const char *label) {
        parent->appendChild(
            createFixedNode(parent, tr(label), QStringLiteral("I"), uid, QStringLiteral("-1"), -1, false, true));
    };

    // Stands outside the groups, so it can't be collapsed away, and is counted on each load.
    parent->appendChild(createFixedNode(parent, tr("Inbox"), QStringLiteral("I"), GlobalInbox,
                                        countItemsForProject(GlobalInbox, m_authenticationLevel), -1, false, true));
    if (group(GlobalReview, QT_TR_NOOP("REVIEW"))) {
        item(InternalReviewNextSteps, QT_TR_NOOP("Next Actions"));
        item(InternalReviewUrgentAndImportant, QT_TR_NOOP("Urgent & Important"));
        item(InternalReviewDuration, QT_TR_NOOP("By Duration"));
        item(InternalProjectDashboard, QT_TR_NOOP("Project Dashboard"));
    }
    if (group(InternalReviewMore, QT_TR_NOOP("REVIEW MORE"))) {
        item(InternalReviewUrgent, QT_TR_NOOP("Urgent"));
        item(InternalReviewImportant, QT_TR_NOOP("Important"));
        item(InternalReviewPriority, QT_TR_NOOP("Prioritized"));
        item(InternalReviewRepeating, QT_TR_NOOP("Repeating"));
        item(InternalReviewEverything, QT_TR_NOOP("Everything"));
    }
    // The projects are loaded at level -1, which places them directly under this heading. Which
    // ones appear depends on m_quickAccessLoader, passed on as the quick filter.
    if (group(InternalQuickAccess, QT_TR_NOOP("QUICK ACCESS")))
        setupModelDataForProjectsFromDatabase(m_db, parent, QString(), m_selectedProjectUID, m_searchstring,
                                              m_authenticationLevel, -1, m_quickAccessLoader);
    // The count has to be tested first: group appends its heading as a side effect, and without
    // joined projects there should be no heading.
    if (countSharedProjects() >= 1 && group(InternalJoinedProjects, QT_TR_NOOP("JOINED PROJECTS")))
        setupModelDataForSharedProjectsFromDatabase(m_db, parent, QString(), m_selectedProjectUID, m_searchstring,
                                                    m_authenticationLevel, -1);
}

void ProjectListModel::appendArchiveRows(ProjectItem *parent)
{
    const bool open = !isCollapsed(InternalArchives, false);
    parent->appendChild(createFixedNode(parent, tr("ARCHIVES"), QStringLiteral("I"), InternalArchives,
                                        QStringLiteral("-1"), -2, true, open));
    // Returning here also saves the two counts, which are made only for rows that are shown.
    if (!open)
        return;
    // While slow counts are held back the rows show "0" and no counting statement runs.
    const auto count = [this](const QString &uid) {
        return slowCountsHeldBack() ? QStringLiteral("0") : countItemsForProject(uid, m_authenticationLevel);
    };
    parent->appendChild(
        createFixedNode(parent, tr("COMPLETED"), QStringLiteral("F"), GlobalCompleted, count(GlobalCompleted), -1,
                        false, true));
    parent->appendChild(
        createFixedNode(parent, tr("TRASH"), QStringLiteral("F"), GlobalDeleted, count(GlobalDeleted), -1, false,
                        true));
}

// Both rows are optional. "Top Level" carries an empty uid, the same value moveRecord reads as a
// move to the top level.
void ProjectListModel::appendPickerRows(ProjectItem *parent)
{
    auto pickerRow = [&](const QString &label, const QString &uid) {
        ProjectItem *row = createFixedNode(parent, label, QStringLiteral("I"), uid, QStringLiteral("-1"), 0,
                                           false, false);
        row->setData(LevelColumn, QStringLiteral("0"));
        parent->appendChild(row);
    };
    if (m_includeInbox)
        pickerRow(tr("Inbox"), GlobalInbox);
    if (m_includeTopLevel)
        pickerRow(tr("Top Level"), QString());
}

// --- projects ---

ProjectListModel::Statement ProjectListModel::searchCondition(const QString &column,
                                                              const QString &searchstring) const
{
    // The text is escaped first and wrapped in percent signs afterwards, so the wildcards work
    // while a percent sign typed by the user is matched as itself: a search for 50% finds names
    // that contain "50%". With no text the statement stays empty and adds no condition.
    Statement s;
    if (!searchstring.isEmpty())
        s.add(QStringLiteral(" and ") + SqlDialect::likeIgnoringCase(SqlDialect::engineOf(m_db), column),
              {QLatin1Char('%') + SqlDialect::escapeLikePattern(searchstring) + QLatin1Char('%')});
    return s;
}

ProjectListModel::Statement ProjectListModel::projectStatement(const QString &quickFilter,
                                                               const QString &searchstring) const
{
    // Sort order 0 needs the join that supplies manualOrder, and projectOrder names that column
    // only for 0. The two have to change together, or the statement refers to a column that isn't
    // there.
    const bool manual = m_projectSortOrder == 0;
    Statement s;
    s.add(QStringLiteral("select p.uid, p.name, p.type, p.viewsettings, p.category, p.flagged, p.status, "
                         "p.runstatus, p.task_priority, p.task_type, p.informonprogress, "
                         "%1 as publish_flag, p.super_uid from aiprojects p")
              .arg(PaddedColumns::trimmed(QStringLiteral("p.publish_flag"))));
    if (manual)
        s.add(manualOrderJoin(ProjectSortPrefix, QStringLiteral("p")));
    // Supplies the where clause that the pieces below extend, each starting with "and". They can
    // name columns without the alias because the join adds only sortkey and manualOrder.
    s.add(QStringLiteral(" where p.uid not like 'GLOBAL%' "));
    // Text and values are added together, so the bound values stay in the order of the question
    // marks: quick filter first, then search.
    const Statement quick = quickCondition(quickFilter);
    s.add(quick.sql, quick.values);
    const Statement search = searchCondition(QStringLiteral("name"), searchstring);
    s.add(search.sql, search.values);
    s.add(kLive);
    // Null is tested on its own because null <> 1 isn't true in SQL. Without that test a project
    // that never got a runstatus would vanish as soon as paused ones are hidden.
    if (!m_showPausedProjects)
        s.add(QStringLiteral(" and (runstatus <> 1 or cast(runstatus as text)='' or runstatus is null) "));
    if (!m_showCancelledProjects)
        s.add(QStringLiteral(" and (runstatus <> 2 or cast(runstatus as text)='' or runstatus is null) "));
    if (!m_showCompletedProjects)
        s.add(QStringLiteral(" and (runstatus <> 3 or cast(runstatus as text)='' or runstatus is null) "));
    // Projects with a value in informonprogress are left to the list of joined projects, whose
    // statement has the opposite condition. A project therefore falls into one of the two lists,
    // never both.
    s.add(QStringLiteral(" and (informonprogress is null or informonprogress = '') "));
    s.add(projectOrder());
    return s;
}

// Wherever the name stands among the keys, it compares alike on both
// engines, so that ties on the keys before it come in one order.
QString ProjectListModel::projectOrder() const
{
    // Each order below ends with p.id, so records that are equal in all other keys still come in a
    // fixed order from one load to the next.
    const QString name = SqlDialect::caselessByteOrder(SqlDialect::engineOf(m_db), QStringLiteral("name"));
    switch (m_projectSortOrder) {
    case 0:
        // Projects without a saved position get 999999999 and so come after the positioned ones,
        // in id order.
        return QStringLiteral(" order by coalesce(manualOrder, 999999999) asc, p.id");
    case 2:
        return QStringLiteral(" order by runstatus nulls first, %1 nulls first, p.id").arg(name);
    case 3:
        return QStringLiteral(" order by start_dt desc nulls last, flagged desc nulls last, %1 nulls first, p.id")
            .arg(name);
    case 4:
        return QStringLiteral(" order by end_dt desc nulls last, flagged desc nulls last, %1 nulls first, p.id")
            .arg(name);
    case 5:
        return QStringLiteral(" order by flagged desc nulls last, category nulls first, runstatus nulls first, "
                              "status desc nulls last, %1 nulls first, p.id")
            .arg(name);
    default:
        return QStringLiteral(" order by %1 nulls first, flagged desc nulls last, category nulls first, "
                              "runstatus nulls first, status desc nulls last, p.id")
            .arg(name);
    }
}

ProjectItem *ProjectListModel::appendProjectRow(ProjectItem *parent, const Record &record, int level,
                                                const CountMap &counts, const QSet<QString> &parents,
                                                const QHash<QString, QString> &access)
{
    // A uid missing from counts gives 0 and one missing from access gives empty text, so neither
    // lookup needs a check.
    const QString uid = record.value(QStringLiteral("uid"));
    auto v = [&record](const char *column) { return QVariant(record.value(QLatin1String(column))); };
    // The values are positional and must follow the model's columns. The last two tell whether the
    // project has live children and whether it is open; the second one also decides whether the
    // nested load goes on below this row.
    ProjectItem *row = new ProjectItem(
        QVector<QVariant>{v("name"), QStringLiteral("P"), uid, QString::number(counts.value(uid)), v("category"),
                          v("flagged"), v("status"), v("runstatus"), v("task_priority"), v("task_type"),
                          v("viewsettings"), v("informonprogress"), v("publish_flag"), access.value(uid), level,
                          v("super_uid"), parents.contains(uid), !isCollapsed(uid, false)},
        parent);
    parent->appendChild(row);
    return row;
}

void ProjectListModel::setupModelDataForProjectsFromDatabase(QSqlDatabase db, ProjectItem *parent,
                                                             const QString &super_uid,
                                                             const QString &selectedProjectUID,
                                                             const QString &searchstring, int authenticationLevel,
                                                             int level, const QString &quickFilter)
{
    // The statements run on m_db, so the connection passed in has no effect here.
    Q_UNUSED(db)
    Q_UNUSED(selectedProjectUID)
    const Statement quick = quickCondition(quickFilter);
    const QVector<Record> records = readRecords(projectStatement(quickFilter, searchstring), kProjectColumns);
    // With no projects to show, the three statements for counts, child flags and access levels are
    // skipped.
    if (records.isEmpty())
        return;
    // A quick filter lists a few projects, as a rule: only theirs are counted
    // then; a long list's counts come from the count of all.
    QStringList listed;
    // An empty list asks for the count of all projects. With 12 quick matches their 12 uids are
    // passed on; with 201 the list stays empty and the count of all is used.
    if (!quick.sql.isEmpty() && records.size() <= kFewProjects) {
        for (const Record &record : records)
            listed << record.value(QStringLiteral("uid"));
    }
    const CountMap counts = readOpenTaskCounts(authenticationLevel, listed);
    // These lookups are read once before the rows are built, so the number of statements doesn't
    // grow with the number of projects.
    const QSet<QString> parents = parentsWithLiveChildren(QStringLiteral("aiprojects"));
    const QHash<QString, QString> access = shareAccessLevels();
    auto append = [&](const Record &record, int depth) {
        return appendProjectRow(parent, record, depth, counts, parents, access);
    };

    // A quick filter or a search lists every match flat.
    if (!quick.sql.isEmpty() || !searchstring.isEmpty()) {
        // All matches get the same level, since the parent of a match needn't be among the
        // matches.
        for (const Record &record : records)
            append(record, level);
        return;
    }
    // A loader that names no quick filter lists the top level without nesting.
    const bool nest = quickFilter.isEmpty();
    // Collapsed projects keep their row, but what is below them isn't appended. The flag saying
    // that they have children comes from the database, so it is right even then.
    appendNested(records, super_uid, level, append, [nest](const ProjectItem *row) {
        return nest && row->data(IsOpenedColumn).toBool();
    });
}

// --- contexts ---

QString ProjectListModel::contextOrder() const
{
    const QString subject = SqlDialect::caselessByteOrder(SqlDialect::engineOf(m_db), QStringLiteral("subject"));
    // Order 0 relies on the join that contextStatement adds for that value only. A number without
    // a case of its own sorts by subject.
    switch (m_contextSortOrder) {
    case 0:
        return QStringLiteral(" order by coalesce(manualOrder, 999999999) asc, c.id");
    case 7:
        return QStringLiteral(" order by adr_acronym nulls first, %1 nulls first, c.id").arg(subject);
    case 8:
        return QStringLiteral(" order by location_name nulls first, %1 nulls first, c.id").arg(subject);
    default:
        return QStringLiteral(" order by %1 nulls first, c.id").arg(subject);
    }
}

ProjectListModel::Statement ProjectListModel::contextStatement(const QString &searchstring) const
{
    Statement s;
    s.add(QStringLiteral("select c.uid, c.subject, %1 as type, c.viewsettings, c.flagged, c.status, c.super_uid "
                         "from aicontexts c")
              .arg(PaddedColumns::trimmed(QStringLiteral("c.type"))));
    if (m_contextSortOrder == 0)
        s.add(manualOrderJoin(ContextSortPrefix, QStringLiteral("c")));
    // A condition that is always true, there so that the search and the live condition can both
    // start with "and".
    s.add(QStringLiteral(" where 1=1 "));
    const Statement search = searchCondition(QStringLiteral("subject"), searchstring);
    s.add(search.sql, search.values);
    s.add(kLive);
    s.add(contextOrder());
    return s;
}

ProjectItem *ProjectListModel::appendContextRow(ProjectItem *parent, const Record &record, int level,
                                                const CountMap &counts, const QSet<QString> &parents)
{
    const QString uid = record.value(QStringLiteral("uid"));
    auto v = [&record](const char *column) { return QVariant(record.value(QLatin1String(column))); };
    // Contexts have no run status, priority or task type among the columns read here, so those
    // three places are filled to keep the later values in their columns.
    const QString none = QStringLiteral("-1");
    // The context's type goes into the place where projects have their category. The open state is
    // looked up among the collapsed contexts, which are kept apart from projects.
    ProjectItem *row = new ProjectItem(
        QVector<QVariant>{v("subject"), QStringLiteral("C"), uid, QString::number(counts.value(uid)), v("type"),
                          v("flagged"), v("status"), none, none, none, v("viewsettings"), QString(), QString(),
                          QString(), level, v("super_uid"), parents.contains(uid), !isCollapsed(uid, true)},
        parent);
    parent->appendChild(row);
    return row;
}

void ProjectListModel::setupModelDataForContextsFromDatabase(QSqlDatabase db, ProjectItem *parent,
                                                             const QString &super_uid,
                                                             const QString &selectedProjectUID,
                                                             const QString &searchstring, int authenticationLevel,
                                                             int level)
{
    Q_UNUSED(db)
    Q_UNUSED(selectedProjectUID)
    const QVector<Record> records = readRecords(contextStatement(searchstring), kContextColumns);
    if (records.isEmpty())
        return;
    // While slow counts are held back the map stays empty, and each context shows 0 without the
    // counting statement being run.
    const CountMap counts =
        slowCountsHeldBack() ? CountMap() : readCounts(contextTaskCount(QString(), authenticationLevel));
    const QSet<QString> parents = parentsWithLiveChildren(QStringLiteral("aicontexts"));
    auto append = [&](const Record &record, int depth) {
        return appendContextRow(parent, record, depth, counts, parents);
    };
    // As with projects, search results are listed flat at one level, whatever their parents or
    // collapsed state.
    if (!searchstring.isEmpty()) {
        for (const Record &record : records)
            append(record, level);
        return;
    }
    // Starts from super_uid, so an empty one lists the whole tree, and goes down only into open
    // contexts.
    appendNested(records, super_uid, level, append,
                 [](const ProjectItem *row) { return row->data(IsOpenedColumn).toBool(); });
}

// --- swim lanes and joined projects ---

void ProjectListModel::setupModelDataForKanbanSwimLanesFromDatabase(QSqlDatabase db, ProjectItem *parent,
                                                                    const QString &super_uid,
                                                                    const QString &selectedProjectUID,
                                                                    const QString &searchstring,
                                                                    int authenticationLevel, int level)
{
    Q_UNUSED(db)
    Q_UNUSED(authenticationLevel)
    const QString none = QStringLiteral("-1");
    // The backlog isn't read from the table: it is a fixed row with an empty uid, placed before
    // the stored lanes and left out during a search.
    if (searchstring.isEmpty()) {
        parent->appendChild(new ProjectItem(
            QVector<QVariant>{tr("Backlog"), QStringLiteral("K"), QString(), QStringLiteral("0"), QString(),
                              QString(), QString(), none, none, none, QString(), QString(), QString(), QString(),
                              QString(), QString(), false, false},
            parent));
    }
    Statement s;
    // Several saved positions of a lane are reduced to the lowest, and a lane without one gets
    // 999999999 and comes last. The value bound here belongs to the inner select; the project is
    // bound a second time further down to choose the lanes.
    s.add(QStringLiteral("select k.uid, k.name, k.custom_icon_id, k.color, k.flagged, k.status, k.super_uid, "
                         "coalesce((select min(aso.sorting) from aikanbanstreamsorting aso "
                         "where aso.aikanbanstreams_uid=k.uid and aso.ASSOC_TARGET=?), 999999999) as manualOrder "
                         "from aikanbanstreams k where "),
          {selectedProjectUID});
    // The top level can be stored as empty text or as null. Only the other branch binds a value,
    // and since it is added with its text it lands between the two project uids, where its
    // question mark is.
    if (super_uid.isEmpty())
        s.add(QStringLiteral("(k.super_uid='' or k.super_uid is null)"));
    else
        s.add(QStringLiteral("k.super_uid=?"), {super_uid});
    s.add(QStringLiteral(" and (k.deleted_flag=0 or k.deleted_flag is null) and k.ASSOC_TARGET=? "
                         "order by manualOrder, k.id"),
          {selectedProjectUID});
    // One level of lanes is listed without descending, so the rows are marked as having no
    // children.
    for (const Record &record : readRecords(s, kLaneColumns)) {
        auto v = [&record](const char *column) { return QVariant(record.value(QLatin1String(column))); };
        parent->appendChild(new ProjectItem(
            QVector<QVariant>{v("name"), QStringLiteral("K"), v("uid"), QStringLiteral("0"), v("custom_icon_id"),
                              v("flagged"), v("status"), none, none, none, v("color"), QString(), QString(),
                              QString(), level, v("super_uid"), false, false},
            parent));
    }
}

QString ProjectListModel::sharedProjectOrder() const
{
    const QString name = SqlDialect::caselessByteOrder(SqlDialect::engineOf(m_db), QStringLiteral("name"));
    // There is no manual order here, as this statement has no join that would supply manualOrder;
    // sort order 0 therefore takes the default branch. The final key is a plain id because the
    // table has no alias.
    switch (m_projectSortOrder) {
    case 1:
        return QStringLiteral(" order by runstatus nulls first, %1 nulls first, id").arg(name);
    case 2:
        return QStringLiteral(" order by colorder nulls first, %1 nulls first, id").arg(name);
    case 3:
        return QStringLiteral(" order by start_dt desc nulls last, flagged desc nulls last, %1 nulls first, id")
            .arg(name);
    case 4:
        return QStringLiteral(" order by end_dt desc nulls last, flagged desc nulls last, %1 nulls first, id")
            .arg(name);
    default:
        return QStringLiteral(" order by flagged desc nulls last, category nulls first, runstatus nulls first, "
                              "status desc nulls last, %1 nulls first, id")
            .arg(name);
    }
}

void ProjectListModel::setupModelDataForSharedProjectsFromDatabase(QSqlDatabase db, ProjectItem *parent,
                                                                   const QString &super_uid,
                                                                   const QString &selectedProjectUID,
                                                                   const QString &searchstring,
                                                                   int authenticationLevel, int level)
{
    Q_UNUSED(db)
    Q_UNUSED(super_uid)
    Q_UNUSED(selectedProjectUID)
    Statement s;
    s.add(QStringLiteral("select uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, "
                         "task_type, informonprogress, %1 as publish_flag, super_uid from aiprojects "
                         "where uid not like 'GLOBAL%' ")
              .arg(PaddedColumns::trimmed(QStringLiteral("publish_flag"))));
    const Statement search = searchCondition(QStringLiteral("name"), searchstring);
    s.add(search.sql, search.values);
    // The counterpart of the last condition in projectStatement: here only projects with a value
    // in informonprogress are kept. The run status choices aren't applied, so paused, cancelled
    // and completed ones are listed too.
    s.add(kLive + QStringLiteral(" and (informonprogress is not null and informonprogress <> '') "));
    s.add(sharedProjectOrder());
    const QVector<Record> records = readRecords(s, kProjectColumns);
    if (records.isEmpty())
        return;
    // The empty uid asks for the counts of all projects in one statement, from which each row
    // below picks its own.
    const CountMap counts = readCounts(openTaskCount(QString(), authenticationLevel));
    for (const Record &record : records) {
        auto v = [&record](const char *column) { return QVariant(record.value(QLatin1String(column))); };
        const QString uid = record.value(QStringLiteral("uid"));
        // The type "S" sets these rows apart from own projects. tableForType knows no table for
        // it, so removeRows refuses to delete such a row. All of them are appended at the level
        // passed in, without nesting.
        parent->appendChild(new ProjectItem(
            QVector<QVariant>{v("name"), QStringLiteral("S"), uid, QString::number(counts.value(uid)),
                              v("category"), v("flagged"), v("status"), v("runstatus"), v("task_priority"),
                              v("task_type"), v("viewsettings"), v("informonprogress"), v("publish_flag"),
                              QString(), level},
            parent));
    }
}
