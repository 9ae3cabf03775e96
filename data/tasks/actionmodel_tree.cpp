// The tree build of the task model: the rows of a list, each task followed
// by its subtasks, sub-folder sections, and the Recently Completed group.
//
// Rows are read by list statement and assembled in memory: the subtasks of
// a project come from one statement, those of Next Actions from one
// statement per level, never one per row. Parent links are followed once per build, so loops
// that arrive by sync end.

#include "data/tasks/actionmodel.h"

#include "data/db/keptstatement.h"
#include "data/db/kddebugstream.h"
#include "data/db/writequeue.h"
#include "data/tasks/listreadbeside.h"
#include "data/tasks/speciallists.h"

#include <QSqlQuery>

#include <optional>

using namespace SpecialLists;

namespace {

// The uids of the rows that were not asked for yet, in row order; from now
// on asked for.
QStringList notAskedYet(const QVector<ActionModel::RowValues> &rows, QSet<QString> &asked)
{
    QStringList uids;
    for (const ActionModel::RowValues &row : rows) {
        const QString uid = row.at(ActionModel::UIDColumn).toString();
        if (!asked.contains(uid)) {
            asked.insert(uid);
            uids << uid;
        }
    }
    return uids;
}

TreeItem *nodeOf(const QModelIndex &index)
{
    return static_cast<TreeItem *>(index.internalPointer());
}

// Texts of the small numbers that fill most number columns (priority,
// flags, types, levels), shared instead of allocated for every row.
const QString &smallNumberText(int number)
{
    static const QVector<QString> texts = [] {
        QVector<QString> all;
        for (int i = 0; i <= 100; ++i)
            all << QString::number(i);
        return all;
    }();
    return texts.at(number);
}

bool isWholeNumber(const QVariant &value)
{
    const int type = value.userType();
    return type == QMetaType::Int || type == QMetaType::LongLong;
}

QVariant textOf(const QVariant &value)
{
    // Most values arrive as text or as NULL text: the text is shared, and
    // read in place rather than through the variant's type handler.
    if (value.userType() == QMetaType::QString) {
        const QString &text = *static_cast<const QString *>(value.constData());
        return text.isNull() ? QString() : text;
    }
    if (value.isNull())
        return QString();
    if (isWholeNumber(value)) {
        const qint64 number = value.toLongLong();
        if (number >= 0 && number <= 100)
            return smallNumberText(int(number));
    }
    return value.toString();
}

// Minutes; PostgreSQL hands numeric(9,2) back as "30.00", SQLite as 30.
// A whole number below 10^15 reads the same as text as through the double
// it is written with, without the cost of converting a double.
QVariant durationText(const QVariant &value)
{
    if (isWholeNumber(value) && qAbs(value.toLongLong()) < 1000000000000000LL)
        return textOf(value);
    bool number = false;
    const double minutes = value.toDouble(&number);
    return value.isNull() || !number ? textOf(value) : QVariant(QString::number(minutes, 'g', 15));
}

bool isSectionLike(const QString &kind)
{
    return kind == InternalSectionHeader || kind == InternalRepeatingTasks || kind == InternalRecentlyCompleted;
}

// Next Actions leaves its Recently Completed group out for these two spans.
bool skipsRecentlyCompleted(const QDateTime &from, const QDateTime &till)
{
    const QDateTime tomorrow(QDate::currentDate().addDays(1), QTime(0, 0));
    return from == QDateTime(QDate(1901, 1, 1), QTime(0, 0))
        || (from == tomorrow && till == QDateTime::currentDateTime().addDays(14));
}

}

struct ActionModel::BuildState
{
    // Tasks whose subtasks were appended in this build.
    QSet<QString> visited;
    // Folders already shown as sections.
    QSet<QString> visitedFolders;
    // Read once, when a grouped list first needs a project's name.
    std::optional<QHash<QString, QString>> projectNames;
};

void ActionModel::setupModelDataFromDatabase(QSqlDatabase db, ActionItem *parent, const QString &super_uid,
                                             const QString &selectedProjectUID, ListKind loadflag, int options,
                                             const QString &searchstring, const QDateTime &fromDate,
                                             const QDateTime &tillDate, int aidflag, int completedflag,
                                             int showTaskStructureFlag, const QString &scopebarProjectUID,
                                             const QString &scopebarContextUID, int authenticationLevel,
                                             int durationMin, int durationMax)
{
    Q_ASSERT(db.connectionName() == m_db.connectionName());
    kdDebug() << "void ActionModel::setupModelDataFromDatabase" << selectedProjectUID << int(loadflag);
    const ListParameters p = listParameters(super_uid, selectedProjectUID, loadflag, options, searchstring, fromDate,
                                            tillDate, aidflag, completedflag, showTaskStructureFlag,
                                            scopebarProjectUID, scopebarContextUID, authenticationLevel, durationMin,
                                            durationMax);
    BuildState state;
    buildList(parent, p, state);
    _isFlatModelCheck();
}

void ActionModel::buildList(ActionItem *parent, ListParameters p, BuildState &state)
{
    // A list scoped to a context is flat, its sections too.
    if (!p.scopebarContextUID.isEmpty())
        p.showTaskStructureFlag = 1;
    QVector<RowValues> rows;
    SubtaskMap subtasks;
    if (readsSubtasksWithList(p)) {
        readListWithSubtasks(p, rows, subtasks);
    } else {
        rows = readListRows(p);
        if (showsSubtasks(p) && !rows.isEmpty())
            subtasks = loadSubtasks(rows, p);
    }
    appendTaskRows(parent, rows, subtasks, p, state, true);
    if (showsSections(p))
        appendSections(parent, p, state);
    appendRepeatingTasks(parent, p, state);
    // The row limit holds for the whole top level, repeat occurrences and
    // sections included: a dashboard panel never holds more than it shows.
    if (m_limitRows > 0 && parent == m_rootItem && p.superUID.isEmpty()) {
        while (parent->childCount() > m_limitRows) {
            TreeItem *last = parent->child(parent->childCount() - 1);
            parent->removeChild(last);
            delete last;
        }
    }
    if (m_showRecentlyCompleted && p.superUID.isEmpty())
        appendRecentlyCompleted(parent, p);
}

// A list's statement is prepared once for the connection: its text stays
// from build to build, only the values change.
QVector<ActionModel::RowValues> ActionModel::readRows(const SqlStatement &statement, Reader reader) const
{
    QVector<RowValues> rows;
    if (reader != MayReadBeside
        || !ListReadBeside::read(m_db, statement.sql, statement.values,
                                 [](const QSqlQuery &query) { return buildItemDataFromQuery(query, QString()); },
                                 rows)) {
        KeptStatement kept(m_db, statement.sql, KeptStatement::FileOnly);
        if (!kept.exec(statement.values))
            return rows;
        while (kept.query().next())
            rows.append(buildItemDataFromQuery(kept.query(), QString()));
    }
    if (!WriteQueue::isEmpty()) {
        for (RowValues &row : rows)
            applyWaitingValues(row);
    }
    return rows;
}

// A list read while edits wait shows them as made.
void ActionModel::applyWaitingValues(RowValues &values) const
{
    if (!WriteQueue::queues(m_db))
        return;
    const QVariantHash waiting = WriteQueue::instance()->waitingValues(QStringLiteral("aiitems"), values.value(UIDColumn).toString());
    for (auto it = waiting.cbegin(); it != waiting.cend(); ++it) {
        const int column = getColumnIndexForField(it.key());
        if (column >= 0 && column < values.size() && column != UIDColumn)
            values[column] = column == DurationColumn ? durationText(it.value()) : textOf(it.value());
    }
}

ActionModel::RowValues ActionModel::buildItemDataFromQuery(const QSqlQuery &query, const QString &occurrence)
{
    // The statement has uid first; the row has the name first.
    RowValues values(ColumnCount);
    values[NameColumn] = textOf(query.value(1));
    values[TypeColumn] = textOf(query.value(2));
    values[UIDColumn] = textOf(query.value(0));
    for (int column = ProjectUIDColumn; column < ColumnCount; ++column) {
        const QVariant value = query.value(column);
        values[column] = column == DurationColumn ? durationText(value) : textOf(value);
    }
    if (!occurrence.isEmpty())
        values[RepeatDateColumn] = occurrence;
    return values;
}

bool ActionModel::showsSubtasks(const ListParameters &p) const
{
    if (!p.searchstring.isEmpty() || p.showTaskStructureFlag != 0)
        return false;
    if (p.loadflag != ListKind::Project && p.loadflag != ListKind::SharedProject)
        return false;
    const QString &uid = p.selectedProjectUID;
    return uid == InternalReviewNextSteps || !(uid == GlobalCompleted || uid == GlobalDeleted || isInternal(uid));
}

bool ActionModel::showsSections(const ListParameters &p) const
{
    if (!p.superUID.isEmpty() || !p.searchstring.isEmpty())
        return false;
    const bool projectList = p.loadflag == ListKind::Project || p.loadflag == ListKind::SharedProject;
    return ((m_inPlaceSubfoldersFilter & 1) && projectList)
        || ((m_inPlaceSubfoldersFilter & 2) && p.loadflag == ListKind::Context);
}

// The statement for the subtasks of many parents: the list's own conditions
// without the top-level one. In Next Actions a task's subtasks are those of
// its own project, without the list's window.
ActionModel::ListParameters ActionModel::subtaskParameters(const ListParameters &p) const
{
    ListParameters c = p;
    c.justCount = false;
    c.superUID.clear();
    c.showTaskStructureFlag = 0;
    c.durationMin = -1;
    c.durationMax = -1;
    if (p.selectedProjectUID == InternalReviewNextSteps) {
        c.selectedProjectUID.clear();
        c.anyProject = true;
        c.fromDate = QDateTime();
        c.tillDate = QDateTime();
    } else {
        c.allSubtasks = true;
    }
    return c;
}

// Subtasks by parent uid, in list order. A project's subtasks all live in
// the project: one statement reads them. Next Actions spans projects: one
// statement per level, its parents the uids of the level above (the list's
// rows first, as read); each task is asked for once.
ActionModel::SubtaskMap ActionModel::loadSubtasks(const QVector<RowValues> &rows, const ListParameters &p) const
{
    SubtaskMap subtasks;
    ListParameters c = subtaskParameters(p);
    if (c.allSubtasks) {
        for (const RowValues &child : readRows(composeListStatement(c)))
            subtasks[child.at(SuperUIDColumn).toString()].append(child);
        return subtasks;
    }
    QSet<QString> asked;
    QStringList frontier = notAskedYet(rows, asked);
    while (!frontier.isEmpty()) {
        c.parentUIDs = frontier;
        frontier = collectSubtasks(readRows(composeListStatement(c)), asked, subtasks);
    }
    return subtasks;
}

// A project's list and its subtasks share every condition but the parent
// and are read from the same index range: one statement serves both, its
// rows in list order, so each level keeps the order the two statements
// would give. A row limit holds for the top level only, which needs two.
bool ActionModel::readsSubtasksWithList(const ListParameters &p) const
{
    return showsSubtasks(p) && subtaskParameters(p).allSubtasks && p.superUID.isEmpty() && p.parentUIDs.isEmpty()
        && m_limitRows <= 0;
}

void ActionModel::readListWithSubtasks(const ListParameters &p, QVector<RowValues> &rows,
                                       SubtaskMap &subtasks) const
{
    ListParameters both = p;
    both.withSubtasks = true;
    for (const RowValues &row : readRows(composeListStatement(both), MayReadBeside)) {
        // NULL and the empty text both read as the empty text: no parent.
        const QString parentUID = row.at(SuperUIDColumn).toString();
        if (parentUID.isEmpty())
            rows.append(row);
        else
            subtasks[parentUID].append(row);
    }
}

// Files the children under their parents; the uids not asked for yet are
// the next level.
QStringList ActionModel::collectSubtasks(const QVector<RowValues> &children, QSet<QString> &asked,
                                         SubtaskMap &subtasks) const
{
    const QStringList next = notAskedYet(children, asked);
    for (const RowValues &child : children)
        subtasks[child.at(SuperUIDColumn).toString()].append(child);
    return next;
}

void ActionModel::appendTaskRows(ActionItem *parent, const QVector<RowValues> &rows, const SubtaskMap &subtasks,
                                 const ListParameters &p, BuildState &state, bool listLevel)
{
    const bool grouping = parent == m_rootItem && isGroupedByProject();
    QString groupedProject;
    for (const RowValues &values : rows) {
        const QString project = values.at(ProjectUIDColumn).toString();
        if (grouping && project != groupedProject) {
            groupedProject = project;
            makeGroupRow(InternalGroupingHeader, groupingName(project, state), project, parent);
        }
        auto *item = new ActionItem(values, parent);
        parent->appendChild(item);
        if (!subtasks.isEmpty())
            appendSubtasks(item, subtasks, p, state, listLevel);
    }
}

void ActionModel::appendSubtasks(ActionItem *item, const SubtaskMap &subtasks, const ListParameters &p,
                                 BuildState &state, bool listLevel)
{
    const QString uid = item->data(UIDColumn).toString();
    const QString project = item->data(ProjectUIDColumn).toString();
    const bool nextSteps = p.selectedProjectUID == InternalReviewNextSteps;
    if (nextSteps && listLevel) {
        if (isInternal(project))
            return;
    } else {
        // The loop guard: a task's subtasks are appended once per build.
        if (state.visited.contains(uid))
            return;
        state.visited.insert(uid);
    }
    QVector<RowValues> children = subtasks.value(uid);
    if (nextSteps) {
        children.erase(std::remove_if(children.begin(), children.end(),
                                      [&project](const RowValues &child) {
                                          return child.at(ProjectUIDColumn).toString() != project;
                                      }),
                       children.end());
    }
    if (m_limitRows > 0 && children.size() > m_limitRows)
        children.resize(m_limitRows);
    if (!children.isEmpty())
        appendTaskRows(item, children, subtasks, p, state, false);
}

void ActionModel::appendSections(ActionItem *parent, const ListParameters &p, BuildState &state)
{
    const bool contexts = p.loadflag == ListKind::Context;
    // With a scope the folders' tasks join the list without section rows.
    const bool sectionRows = p.scopebarProjectUID.isEmpty() && p.scopebarContextUID.isEmpty();
    state.visitedFolders.insert(p.selectedProjectUID);
    for (const Folder &folder : subfolders(p.selectedProjectUID, contexts)) {
        if (state.visitedFolders.contains(folder.uid))
            continue;
        state.visitedFolders.insert(folder.uid);
        ListParameters sp = p;
        sp.superUID.clear();
        sp.selectedProjectUID = folder.uid;
        sp.durationMin = -1;
        sp.durationMax = -1;
        ActionItem *target = parent;
        if (sectionRows) {
            const QString special = contexts ? QString() : specialListName(folder.uid, true);
            target = makeGroupRow(InternalSectionHeader, special.isNull() ? folder.name : special, folder.uid, parent);
        }
        buildList(target, sp, state);
    }
}

// appendRepeatingTasks lives in actionmodel_repeating.cpp.

void ActionModel::appendRecentlyCompleted(ActionItem *parent, const ListParameters &p)
{
    if (p.selectedProjectUID == InternalReviewNextSteps && skipsRecentlyCompleted(p.fromDate, p.tillDate))
        return;
    const QVector<RowValues> rows = readRows(recentlyCompletedStatement(p));
    if (rows.isEmpty())
        return;
    ActionItem *group = makeGroupRow(InternalRecentlyCompleted, tr("Recently Completed"), p.selectedProjectUID, parent);
    for (const RowValues &values : rows)
        group->appendChild(new ActionItem(values, group));
}

// Group rows carry their kind in the uid column and, from column 4 on, the
// column names, so that no date or number is read from them.
ActionItem *ActionModel::makeGroupRow(const QString &kind, const QString &text, const QString &listUID,
                                      ActionItem *parent) const
{
    RowValues values = columnTitles();
    values[NameColumn] = text;
    values[TypeColumn] = QStringLiteral("I");
    values[UIDColumn] = kind;
    values[ProjectUIDColumn] = listUID;
    auto *row = new ActionItem(values, parent);
    parent->appendChild(row);
    return row;
}

QString ActionModel::groupingName(const QString &projectUID, BuildState &state) const
{
    const QString special = specialListName(projectUID, true);
    if (!special.isNull())
        return special;
    if (!state.projectNames)
        state.projectNames = projectNames();
    return state.projectNames->value(projectUID);
}

QModelIndex ActionModel::sectionHeaderForIndex(const QModelIndex &index) const
{
    for (QModelIndex current = index; current.isValid(); current = current.parent()) {
        if (isSectionLike(nodeOf(current)->data(UIDColumn).toString()))
            return current;
    }
    return QModelIndex();
}

QList<QModelIndex> ActionModel::listOfAllRecentlyCompletedIndexes(const QModelIndex &index) const
{
    QList<QModelIndex> groups;
    if (index.isValid() && nodeOf(index)->data(UIDColumn).toString() == InternalRecentlyCompleted)
        groups << index;
    for (int row = 0; row < rowCount(index); ++row)
        groups += listOfAllRecentlyCompletedIndexes(this->index(row, 0, index));
    return groups;
}
