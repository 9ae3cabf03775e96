// Field writes of tasks, completion and deletion, and the change log that
// records every write for the sync partners.

#include "data/tasks/actionmodel.h"

#include "data/db/kddbhelper.h"
#include "data/values/kdhelper.h"
#include "data/db/changelog.h"
#include "data/db/connectionwatch.h"
#include "data/db/keptstatement.h"
#include "data/db/namelimit.h"
#include "data/db/sqltransaction.h"
#include "data/db/writequeue.h"
#include "data/tasks/liveparents.h"
#include "data/tasks/untitledtasks.h"

#include <QPointer>
#include <QSqlQuery>

namespace {

// Comparing a table name with this one tells task rows, whose parent is another task inside a
// project, from rows whose own parent is a project.
const QString kItems = QStringLiteral("aiitems");
const QString kUpdate = QStringLiteral("UPDATE");

TreeItem *nodeOf(const QModelIndex &index)
{
    return static_cast<TreeItem *>(index.internalPointer());
}

// The order is the model's column order. getColumnIndexForField returns a position in this list
// and getFieldNameForColumnIndex turns it back, so name is 0, type 1, uid 2 and aiprojects_uid 3.
// An entry put in the middle shifts the later ones, and edits would go to the wrong field.
const QStringList &fieldNames()
{
    static const QStringList names = {
        QStringLiteral("name"), QStringLiteral("type"), QStringLiteral("uid"), QStringLiteral("aiprojects_uid"),
        QStringLiteral("priority"), QStringLiteral("start_dt"), QStringLiteral("end_dt"),
        QStringLiteral("completed_dt"), QStringLiteral("flagged"), QStringLiteral("category"),
        QStringLiteral("task_type"), QStringLiteral("task_owner"), QStringLiteral("delegatedto"),
        QStringLiteral("informonprogress"), QStringLiteral("comment"), QStringLiteral("review_dt"),
        QStringLiteral("consulted"), QStringLiteral("location"), QStringLiteral("url"), QStringLiteral("deleted_flag"),
        QStringLiteral("repeat"), QStringLiteral("duration"), QStringLiteral("super_uid"),
        QStringLiteral("protectionlevel"), QStringLiteral("progresspercent"), QStringLiteral("repeat_super_uid"),
        QStringLiteral("repeat_dt"), QStringLiteral("kanban_uid")};
    return names;
}

// The aiitems columns a caller may name; the key columns are left out.
const QSet<QString> &writableTaskColumns()
{
    static const QSet<QString> columns = [] {
        QSet<QString> set(fieldNames().cbegin(), fieldNames().cend());
        // Writes and change log rows find a task by its uid, so setValueForUID must refuse it. The
        // three names added next have no model column: setValueForUID accepts them, while setData
        // can't reach them.
        set.remove(QStringLiteral("uid"));
        set << QStringLiteral("task") << QStringLiteral("created_dt") << QStringLiteral("deleted_dt");
        return set;
    }();
    return columns;
}

bool isDateColumn(const QString &column)
{
    // The suffix alone marks a date, as in start_dt or review_dt. A date column named otherwise
    // would have its texts stored without the conversion to UTC.
    return column.endsWith(QLatin1String("_dt"));
}

QString nowStored()
{
    return KDHelper::dateTimeToSQLString(QDateTime::currentDateTimeUtc());
}

QVariant nullText()
{
    // A null variant typed as text, which is not the same as an empty text: writeFieldsNow picks
    // its comparison by isNull().
    return QVariant(QVariant::String);
}

// A date text as stored: the UTC form of a stored or offset text, NULL for
// the empty text. Texts that are no date give false: the readers compare
// stored dates as UTC texts.
bool storedDate(const QString &text, QVariant &stored)
{
    if (text.isEmpty()) {
        stored = nullText();
        return true;
    }
    const QDateTime dateTime = KDHelper::sqlStringToDateTime(text);
    // The output is overwritten even when the text is no date, so a caller must look at the result
    // before it uses the value.
    stored = KDHelper::dateTimeToSQLString(dateTime);
    return dateTime.isValid();
}

QVariant storedDateTime(const QDateTime &dateTime)
{
    // An invalid date is not refused here, as an unreadable text is in storedDate; it clears the
    // column.
    return dateTime.isValid() ? QVariant(KDHelper::dateTimeToSQLString(dateTime)) : nullText();
}

// A variant as the column stores it: NULL, the UTC text of a date, or text.
bool storedValue(const QString &column, const QVariant &value, QVariant &stored)
{
    // Only null clears a column of any kind. An empty but non-null text becomes NULL in a date
    // column through storedDate, and stays an empty text elsewhere.
    if (value.isNull()) {
        stored = nullText();
        return true;
    }
    // Decided by the value's type before the column's name is looked at, so a date and time handed
    // to any column is stored in the UTC form.
    if (value.type() == QVariant::DateTime) {
        stored = storedDateTime(value.toDateTime());
        return true;
    }
    if (isDateColumn(column))
        return storedDate(value.toString(), stored);
    stored = value.toString();
    return true;
}

} // namespace

// --- change log ---

void ActionModel::addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &uid)
{
    // The outcome of the log write is not reported here. Where the log row must stand or fall with
    // the change, execAndLog is used inside a transaction.
    if (!uid.isEmpty())
        logChanges(changetype, table, {uid});
}

// A change stored after a refusal ends its notice.
bool ActionModel::logChanges(const QString &changetype, const QString &table, const QStringList &uids)
{
    // Left to the commit, so that a change that is never committed does not take the notice away.
    if (LiveParents::instance()->hasRefused())
        SqlTransaction::afterCommit(m_db, [] { LiveParents::instance()->clear(); });
    return ChangeLog::write(m_db, changetype, table, uids, m_cloudController);
}

// Opens no transaction of its own: the caller holds one, as runWithChangeLog, writeFieldsNow and
// insertTaskRowNow do. The log is written only after the statement succeeded.
bool ActionModel::execAndLog(const SqlStatement &statement, const QString &changetype, const QString &table,
                             const QStringList &uids)
{
    return KeptStatement::run(m_db, statement.sql, statement.values) && logChanges(changetype, table, uids);
}

bool ActionModel::runWithChangeLog(const SqlStatement &statement, const QString &changetype, const QString &table,
                                   const QStringList &uids)
{
    // A change without its log row would never reach a sync partner.
    SqlTransaction transaction(m_db);
    return transaction.isActive() && execAndLog(statement, changetype, table, uids) && transaction.commit();
}

// The work takes the model as its argument because it may run after this call has returned, when
// this model may be gone. The first function uses the work by reference, the second keeps a copy.
// For the same reason the callers' lambdas capture their tables, fields and uids by value; a
// captured reference or a captured this could dangle.
bool ActionModel::writeInTurn(const std::function<bool(ActionModel &)> &work)
{
    // A QPointer turns null when its object is destroyed, which is what the later run tests.
    const QPointer<ActionModel> self(this);
    const QString connection = m_db.connectionName();
    SyncDispatcher *dispatcher = m_cloudController;
    return SqlTransaction::write(
        m_db, [this, &work] { return work(*this); },
        [self, connection, dispatcher, work] {
            if (self)
                return work(*self);
            // Without the model, a temporary one on the same connection does the work. The false
            // keeps Qt from opening a closed connection here, and the dispatcher is handed on so
            // that the change log is written with the same one.
            ActionModel standIn(QSqlDatabase::database(connection, false), ListModelRequest());
            standIn.setPrivateCloudSyncController(dispatcher);
            return work(standIn);
        });
}

// Records what a write will store, so that readField and applyWaitingValues can show it before the
// database has it. All uids share one set of values, and a column given twice keeps its last
// value, as a hash insert replaces.
void ActionModel::noteWaitingValues(const QString &table, const QStringList &uids,
                                    const QVector<FieldValue> &fields) const
{
    if (!WriteQueue::queues(m_db))
        return;
    QVariantHash values;
    for (const FieldValue &field : fields)
        values.insert(field.column, field.value);
    for (const QString &uid : uids)
        WriteQueue::instance()->noteValues(table, uid, values);
}

bool ActionModel::writeFields(const QString &table, const QVector<FieldValue> &given, const QStringList &uids,
                              const SqlStatement &condition)
{
    // Nothing to write counts as success, so a caller with an empty selection needs no check of
    // its own. It also keeps an empty uid list out of the SQL below.
    if (uids.isEmpty() || given.isEmpty())
        return true;
    // A name on one line, as it is stored and shown while it waits; a long
    // one is cut into its note by the write itself.
    const QString nameColumn = NameLimit::nameColumnOf(table);
    QVector<FieldValue> fields = given;
    for (FieldValue &field : fields) {
        // A name that is too long is passed on whole, because writeFieldsNow recognises it by its
        // length and hands it to writeLongName.
        if (field.column != nameColumn || field.value.isNull() || !NameLimit::fits(field.value.toString()))
            continue;
        const QString line = NameLimit::oneLine(field.value.toString());
        if (line != field.value.toString())
            field.value = line;
    }
    // One edit of its own when the caller holds none.
    SqlTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    // The adjusted fields are noted, not the given ones; otherwise a waiting name would be shown
    // with line breaks that the stored one does not have.
    noteWaitingValues(table, uids, fields);
    return writeInTurn([table, fields, uids, condition](ActionModel &model) {
        return model.writeFieldsNow(table, fields, uids, condition);
    }) && transaction.commit();
}

// Finds the rows that would really change, refuses if one of them is deleted, holds the projects
// and parents of a move, then updates and logs just those rows. Each step can end the write before
// anything is stored.
bool ActionModel::writeFieldsNow(const QString &table, const QVector<FieldValue> &fields, const QStringList &uids,
                                 const SqlStatement &condition)
{
    const QString nameColumn = NameLimit::nameColumnOf(table);
    for (const FieldValue &field : fields) {
        // writeLongName comes back here through writeFields with the name cut, so the loop ends
        // only because fitStoredRow leaves a name that fits.
        if (field.column == nameColumn && !NameLimit::fits(field.value.toString()))
            return writeLongName(table, fields, uids, condition);
    }
    // Selects rows in which at least one field differs. With flagged set to 1 and end_dt to NULL,
    // the text becomes "(flagged is null or flagged <> ?) or end_dt is not null", with one bound
    // value.
    SqlStatement differs;
    QStringList assignments;
    QVariantList assigned;
    for (const FieldValue &field : fields) {
        if (!differs.isEmpty())
            differs.add(QStringLiteral(" or "));
        // In SQL a comparison with NULL is never true. A plain "<> ?" would therefore pass over
        // rows whose column is still NULL, and "<> NULL" would find no row at all.
        if (field.value.isNull())
            differs.add(field.column + QStringLiteral(" is not null"));
        else
            differs.add(QStringLiteral("(%1 is null or %1 <> ?)").arg(field.column), {field.value});
        assignments << field.column + QStringLiteral("=?");
        assigned << field.value;
    }
    SqlStatement match;
    // The brackets keep the "or" terms together beside "uid in (...)"; without them rows of other
    // uids would match. The leading "and" means that this text can only follow a where clause.
    match.add(QStringLiteral(" and (")).add(differs).add(QStringLiteral(")"));
    if (!condition.isEmpty())
        match.add(QStringLiteral(" and (")).add(condition).add(QStringLiteral(")"));

    // A write of the deleted flag is the deletion or its undoing itself.
    bool guarded = LiveParents::covers(table);
    bool moves = false;
    for (const FieldValue &field : fields) {
        // One deleted_flag among the fields lifts the guard for the whole write. Otherwise
        // undeleteItem would be refused for the very rows it is meant to bring back.
        guarded = guarded && field.column != QLatin1String("deleted_flag");
        moves = moves || field.column == QLatin1String("aiprojects_uid") || field.column == QLatin1String("super_uid");
    }
    moves = moves && guarded;
    // A move holds the projects before it locks the rows, in the order of
    // a project's deletion, which trashes the tasks after it holds the project.
    const QString lock = guarded ? LiveParents::rowLock(m_db, table) : QString();
    SqlTransaction transaction(m_db);
    RowsToWrite found;
    // For a move this first read takes no row lock: it only learns which projects the tasks are
    // in, so that these can be held first. Other guarded writes lock at once and need no second
    // read.
    if (!transaction.isActive() || !findRowsToWrite(table, uids, match, guarded, moves ? QString() : lock, found))
        return false;
    // A write that changes nothing is not logged.
    QStringList changed = found.inOrderOf(uids);
    // Nothing to change: end the scope cleanly, so an outer transaction
    // is not marked failed.
    if (changed.isEmpty())
        return transaction.commit();
    // The state is the highest among the rows found, so one deleted task refuses the whole write:
    // of three tasks with one in the trash, none is changed. Rows that already hold the new values
    // were not found and do not count.
    if (found.deleted != LiveParents::Live) {
        LiveParents::refuse(LiveParents::Gone(found.deleted));
        return false;
    }
    if (moves) {
        if (!holdMoveEnds(table, fields, found.projects))
            return false;
        // Without a lock text there is nothing to gain from reading again, and the first result
        // stands.
        if (!lock.isEmpty()) {
            RowsToWrite held;
            // The same search again, now with the lock and only for the rows found before. What it
            // returns replaces the first answer, since rows may have changed between the two
            // reads.
            if (!findRowsToWrite(table, changed, match, true, lock, held))
                return false;
            if (held.deleted != LiveParents::Live) {
                LiveParents::refuse(LiveParents::Gone(held.deleted));
                return false;
            }
            // Moved meanwhile by another program: where from is held late.
            QStringList elsewhere;
            // If the first read saw a task in project A and it has since gone to B, B is in the
            // second result but not in the first. Only B is added, because A and the target are
            // held already.
            for (const QString &project : qAsConst(held.projects)) {
                if (!found.projects.contains(project))
                    elsewhere << project;
            }
            if (!LiveParents::hold(m_db, elsewhere))
                return false;
            // Rows that took the new values in the meantime no longer match and drop out; if none
            // is left, there is nothing to write or log.
            changed = held.inOrderOf(changed);
            if (changed.isEmpty())
                return transaction.commit();
        }
    }
    SqlStatement update;
    // Values are bound by position, so they are added in the order of the text: assignments, then
    // uids, then the values of the match.
    update.add(QStringLiteral("update %1 set %2").arg(table, assignments.join(QStringLiteral(", "))), assigned);
    update.add(QStringLiteral(" where uid in (%1)").arg(placeholders(changed.size())), toVariants(changed));
    return execAndLog(update.add(match), kUpdate, table, changed) && transaction.commit();
}

// Gives the rows found in the caller's order, not in the order the database returned them.
// Removing from the set succeeds once per uid, so duplicates vanish: for a, b, a with a and c
// found, the result is just a.
QStringList ActionModel::RowsToWrite::inOrderOf(const QStringList &uids) const
{
    QSet<QString> pending = this->uids;
    QStringList ordered;
    for (const QString &uid : uids) {
        if (pending.remove(uid))
            ordered << uid;
    }
    return ordered;
}

// One statement: the rows of the uids that match, with (when guarded)
// whether each is deleted or a task of a deleted project, and a task's project.
bool ActionModel::findRowsToWrite(const QString &table, const QStringList &uids, const SqlStatement &match,
                                  bool guarded, const QString &lock, RowsToWrite &rows) const
{
    const bool tasks = table == kItems;
    SqlStatement select;
    // Column 0 is the uid. A guarded search adds the deletion state as column 1 and, for tasks,
    // the project as column 2; the loop below reads them by these positions.
    select.add(QStringLiteral("select uid%1 from %2 where uid in (%3)")
                   .arg(!guarded ? QString()
                            : QStringLiteral(", ") + LiveParents::deletedOfRow(table)
                                + (tasks ? QStringLiteral(", aiprojects_uid") : QString()),
                        table, placeholders(uids.size())),
               toVariants(uids));
    // The match continues the where clause, and the lock text has to stay last in the statement.
    select.add(match).add(lock);
    KeptStatement kept(m_db, select.sql);
    if (!kept.exec(select.values))
        return false;
    QSqlQuery &query = kept.query();
    while (query.next()) {
        rows.uids.insert(query.value(0).toString());
        // An unguarded statement has the uid column only, so there is nothing more to read.
        if (!guarded)
            continue;
        // Keeping the maximum relies on Live being the lowest of the states.
        rows.deleted = qMax(rows.deleted, query.value(1).toInt());
        const QString project = tasks ? query.value(2).toString() : QString();
        if (!project.isEmpty() && !rows.projects.contains(project))
            rows.projects << project;
    }
    return true;
}

// Where the fields move the rows from (the tasks' projects) and to: a
// task's parent is a task, a project's a project.
bool ActionModel::holdMoveEnds(const QString &table, const QVector<FieldValue> &fields, const QStringList &projects)
{
    const bool tasks = table == kItems;
    // When tasks from projects A and B move to C, all three are held. A super_uid names a task for
    // tasks and goes to the parents, but names a project for projects and joins the held ones.
    QStringList held = tasks ? projects : QStringList();
    QStringList parents;
    for (const FieldValue &field : fields) {
        if (field.column == QLatin1String("aiprojects_uid"))
            held << field.value.toString();
        if (field.column == QLatin1String("super_uid"))
            (tasks ? parents : held) << field.value.toString();
    }
    return LiveParents::hold(m_db, held, parents);
}

// The uid serves the waiting notes and the log row only. It is not added to the columns, so the
// caller must have it among them.
bool ActionModel::insertTaskRow(const QStringList &columns, const QVariantList &values, const QString &uid)
{
    QVector<FieldValue> fields;
    // Reading with value() gives an invalid variant where the list of values is shorter than the
    // columns, instead of running past its end.
    for (int i = 0; i < columns.size(); ++i)
        fields.append({columns.at(i), values.value(i)});
    SqlTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    noteWaitingValues(kItems, {uid}, fields);
    if (WriteQueue::queues(m_db))
        WriteQueue::instance()->noteTask(uid, values.value(columns.indexOf(QStringLiteral("name"))).toString(), true);
    return writeInTurn([columns, values, uid](ActionModel &model) {
        return model.insertTaskRowNow(columns, values, uid);
    }) && transaction.commit();
}

bool ActionModel::insertTaskRowNow(const QStringList &columns, const QVariantList &values, const QString &uid)
{
    // A column that is not given has the index -1, for which value() returns an empty variant. The
    // hold below then gets an empty text for the missing project or parent.
    const QString project = values.value(columns.indexOf(QStringLiteral("aiprojects_uid"))).toString();
    const QString parent = values.value(columns.indexOf(QStringLiteral("super_uid"))).toString();
    SqlTransaction transaction(m_db);
    // The project and parent are held before the insert, so that neither can be deleted between
    // the check and the new row.
    return transaction.isActive() && LiveParents::hold(m_db, {project}, {parent})
        && execAndLog(insertStatement(kItems, columns, values), QStringLiteral("INSERT"), kItems, {uid})
        && transaction.commit();
}

// Each row's own note takes the whole name.
bool ActionModel::writeLongName(const QString &table, const QVector<FieldValue> &fields, const QStringList &uids,
                                const SqlStatement &condition)
{
    // One transaction spans all rows: if one of them fails, the function returns without
    // committing the others.
    SqlTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    for (const QString &uid : uids) {
        // Built anew for each row, because fitStoredRow changes both lists to suit that row's own
        // note.
        QStringList columns;
        QVariantList values;
        for (const FieldValue &field : fields) {
            columns << field.column;
            values << field.value;
        }
        if (!NameLimit::fitStoredRow(m_db, table, uid, columns, values))
            return false;
        QVector<FieldValue> fitted;
        for (int i = 0; i < columns.size(); ++i)
            fitted.append({columns.at(i), values.at(i)});
        // Goes through writeFields rather than writeFieldsNow, so that the cut name and the
        // completed note replace the waiting values noted for the whole name.
        if (!writeFields(table, fitted, {uid}, condition))
            return false;
    }
    return transaction.commit();
}

// --- reads ---

bool ActionModel::readColumn(const SqlStatement &statement, QStringList &result) const
{
    QSqlQuery query(m_db);
    // Has to be set before the statement runs to take effect. Rows are then read once, front to
    // back, without being cached. The texts are appended to the result, which is not cleared
    // first.
    query.setForwardOnly(true);
    if (!runStatement(query, statement))
        return false;
    while (query.next())
        result << query.value(0).toString();
    return true;
}

// A waiting value wins over the stored one. The result is invalid when there is no row or the
// statement fails, which differs from the null variant of an empty column. Should several rows
// share the uid, the one with the highest id counts.
QVariant ActionModel::readField(const QString &table, const QString &column, const QString &uid) const
{
    if (!WriteQueue::isEmpty() && WriteQueue::queues(m_db)) {
        const QVariantHash waiting = WriteQueue::instance()->waitingValues(table, uid);
        const auto it = waiting.constFind(column);
        // Tests for the presence of the column, not for a value, so a waiting NULL is returned as
        // such and the old stored value does not show through.
        if (it != waiting.constEnd())
            return it.value();
    }
    SqlStatement statement;
    statement.add(QStringLiteral("select %1 from %2 where uid=? order by id").arg(column, table), {uid});
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    QVariant value;
    if (runStatement(query, statement)) {
        while (query.next())
            value = query.value(0);
    }
    return value;
}

// Like the getters after it, returns an empty text for NULL and for an unknown uid alike. Dates
// come back as stored, in UTC, not in local time.
QString ActionModel::getItemNameForUID(const QString &uid) const
{
    return readField(kItems, QStringLiteral("name"), uid).toString();
}

QString ActionModel::getCreatedDTSForUID(const QString &uid) const
{
    return readField(kItems, QStringLiteral("created_dt"), uid).toString();
}

QString ActionModel::getDueDateForUID(const QString &uid) const
{
    return readField(kItems, QStringLiteral("end_dt"), uid).toString();
}

QString ActionModel::getDurationForUID(const QString &uid) const
{
    return readField(kItems, QStringLiteral("duration"), uid).toString();
}

QString ActionModel::getReviewDateForUID(const QString &uid) const
{
    return readField(kItems, QStringLiteral("review_dt"), uid).toString();
}

QString ActionModel::getProjectUIDForUID(const QString &uid) const
{
    return readField(kItems, QStringLiteral("aiprojects_uid"), uid).toString();
}

// Walks the tree with a stack instead of recursion and returns the rows as shown, parents first.
// Children are pushed last to first because the end is taken first: with A (A1, A2) and B, the
// stack starts as B, A and yields A, A1, A2, B.
QList<const TreeItem *> ActionModel::allRows() const
{
    QList<const TreeItem *> rows;
    QList<const TreeItem *> pending;
    for (int row = m_rootItem->childCount() - 1; row >= 0; --row)
        pending << m_rootItem->child(row);
    while (!pending.isEmpty()) {
        const TreeItem *node = pending.takeLast();
        rows << node;
        for (int row = node->childCount() - 1; row >= 0; --row)
            pending << node->child(row);
    }
    return rows;
}

QStringList ActionModel::getItemsUIDListForModel() const
{
    QStringList uids;
    QSet<QString> seen;
    for (const TreeItem *node : allRows()) {
        // Occurrence rows repeat the uid of their task, hence the set. Group rows carry their kind
        // in this column, so those texts are in the result as well.
        const QString uid = node->data(UIDColumn).toString();
        if (!uid.isEmpty() && !seen.contains(uid)) {
            seen.insert(uid);
            uids << uid;
        }
    }
    return uids;
}

// --- the item-model write ---

int ActionModel::getColumnIndexForField(const QString &field)
{
    // An unknown field gives -1, which applyWaitingValues tests before it uses the index.
    return fieldNames().indexOf(field);
}

QString ActionModel::getFieldNameForColumnIndex(int column)
{
    // A column outside the list, -1 included, gives an empty name, and setData refuses to write on
    // that.
    return fieldNames().value(column);
}

bool ActionModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role) // every role writes
    const QString column = getFieldNameForColumnIndex(index.column());
    if (!index.isValid() || !value.isValid() || column.isEmpty())
        return false;
    TreeItem *node = nodeOf(index);
    const QString uid = node->data(UIDColumn).toString();
    // The database comes first: the shown node is changed only after the write succeeded, so a
    // refused edit leaves the row as it was.
    if (!writeCell(uid, column, value, node->data(NameColumn).toString())) {
        // Only a name is kept aside, and only if the connection is lost; a failure for another
        // reason just reports false.
        if (index.column() == NameColumn && ConnectionWatch::isLost(m_db.connectionName()))
            UntitledTasks::instance()->titleLost(uid, value.toString());
        return false;
    }
    QVariant stored;
    // The result needs no check, since writeCell has already accepted the same value for the same
    // column.
    storedValue(column, value, stored);
    if (index.column() == NameColumn && !NameLimit::fits(value.toString())) {
        // As stored: the name cut, its whole text in the note.
        node->setData(NameColumn, NameLimit::cut(value.toString()));
        // Cutting the name also changed the note, so the note is read back; the row would
        // otherwise show the old one.
        node->setData(CommentColumn, readField(kItems, QStringLiteral("comment"), uid));
    } else if (index.column() == NameColumn) {
        node->setData(NameColumn, NameLimit::oneLine(value.toString()));
    } else {
        // Dates are held as loaded rows hold them: the stored text.
        node->setData(index.column(), isDateColumn(column) || value.type() == QVariant::DateTime ? stored : value);
    }
    // One signal for the edit: every node refreshes once.
    const int last = qMax(int(DurationColumn), index.column());
    // The range starts at column 0 and reaches at least the duration, so it also covers the note
    // that a long name changed.
    emit dataChanged(createIndex(index.row(), 0, node), createIndex(index.row(), last, node));
    if (!node->data(RepeatColumn).toString().isEmpty())
        updateVisibleInstances(node, index.column(), uid);
    if (index.column() == ReviewDateColumn)
        emit reviewDateChanged();
    // These three fields decide where the occurrences of a repeating task fall, so a change may
    // call for other rows, not just other texts.
    if (index.column() == StartDateColumn || index.column() == EndDateColumn || index.column() == RepeatColumn)
        emit repeatPatternChanged();
    return true;
}

// The edit of one cell, named for the notice should it wait in vain.
bool ActionModel::writeCell(const QString &uid, const QString &column, const QVariant &value, const QString &shownName)
{
    QVariant stored;
    // A text that is no date ends the edit here, before a transaction is opened or a note is
    // taken.
    if (!storedValue(column, value, stored))
        return false;
    SqlTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    const bool name = column == QLatin1String("name");
    if (WriteQueue::queues(m_db))
        WriteQueue::instance()->noteTask(uid, name ? value.toString() : shownName, false);
    if (!writeFields(kItems, {{column, stored}}, {uid}))
        return false;
    // Clearing a name does not count as naming the task, and a name counts only once it is
    // committed.
    if (name && !value.toString().isEmpty())
        SqlTransaction::afterCommit(m_db, [uid] { UntitledTasks::instance()->named(uid); });
    return transaction.commit();
}

// The occurrence rows of a repeating task mirror its edits.
void ActionModel::updateVisibleInstances(const TreeItem *edited, int column, const QString &uid)
{
    // Taken from the edited node, so setData must have updated it before this call.
    const QString text = edited->data(column).toString();
    for (const TreeItem *row : allRows()) {
        // An occurrence is known by its repeat date. Another row of the same task without one,
        // such as in a second section, is left alone. The cast is needed because allRows hands out
        // const nodes.
        if (row != edited && row->data(UIDColumn).toString() == uid
            && !row->data(RepeatDateColumn).toString().isEmpty())
            const_cast<TreeItem *>(row)->setData(column, text);
    }
}

// --- named setters ---

bool ActionModel::writeTaskValue(const QString &uid, const QString &column, const QVariant &value)
{
    // The value is stored as given, without conversion; setValueForUID therefore runs it through
    // storedValue first. The list is read again only after a successful write.
    if (!writeFields(kItems, {{column, value}}, {uid}))
        return false;
    reloadItems();
    return true;
}

bool ActionModel::writeDate(const QString &table, const QString &column, const QString &date, const QStringList &uids)
{
    QVariant stored;
    // An empty text clears the date, while an unreadable one returns false and leaves the stored
    // date untouched.
    return storedDate(date, stored) && writeFields(table, {{column, stored}}, uids);
}

// A shown row takes its new note alone: a note moves no row, and reading a
// long list again would cost a drop or an edit more than the write. A
// search may match notes, so a searched list is read again.
bool ActionModel::setCommentForUID(const QString &uid, const QString &comment)
{
    // A null text would be written as NULL; this way a cleared note is stored as an empty text.
    const QString note = comment.isNull() ? QStringLiteral("") : comment;
    const QModelIndex shown = m_searchstring.isEmpty() ? indexForUID(uid) : QModelIndex();
    if (!shown.isValid())
        return writeTaskValue(uid, QStringLiteral("comment"), note);
    if (!writeFields(kItems, {{QStringLiteral("comment"), note}}, {uid}))
        return false;
    reloadItemAtIndex(shown);
    return true;
}

bool ActionModel::setRichCommentForUID(const QString &uid, const QString &comment)
{
    // Both columns go into one write and so give one change per task. setCommentForUID leaves
    // delegatedto as it stands.
    const QVector<FieldValue> fields = {{QStringLiteral("comment"), comment.isNull() ? QStringLiteral("") : comment},
                                        {QStringLiteral("delegatedto"), QStringLiteral("1")}};
    if (!writeFields(kItems, fields, {uid}))
        return false;
    reloadItemWithUID(uid, false);
    return true;
}

bool ActionModel::setDurationForUID(const QString &duration, const QString &uid)
{
    if (!setDurationForUIDList(duration, {uid}))
        return false;
    reloadItemAtIndex(indexForUID(uid));
    return true;
}

// Shown rows are not refreshed, unlike in setDurationForUID, so the caller has to reload them. The
// same holds for setReviewDateForUIDList.
bool ActionModel::setDurationForUIDList(const QString &duration, const QStringList &uids)
{
    return writeFields(kItems, {{QStringLiteral("duration"), duration.isEmpty() ? nullText() : duration}}, uids);
}

// The start and end date setters write only; unlike setReviewDateForUID they reload no row.
bool ActionModel::setStartDateForUID(const QString &date, const QString &uid)
{
    return writeDate(kItems, QStringLiteral("start_dt"), date, {uid});
}

bool ActionModel::setStartDateForUID(const QDateTime &date, const QString &uid)
{
    return setStartDateForUID(KDHelper::dateTimeToSQLString(date), uid);
}

bool ActionModel::setEndDateForUID(const QString &date, const QString &uid)
{
    return writeDate(kItems, QStringLiteral("end_dt"), date, {uid});
}

bool ActionModel::setEndDateForUID(const QDateTime &date, const QString &uid)
{
    return setEndDateForUID(KDHelper::dateTimeToSQLString(date), uid);
}

bool ActionModel::setReviewDateForUID(const QString &date, const QString &uid)
{
    if (!setReviewDateForUIDList(date, {uid}))
        return false;
    reloadItemAtIndex(indexForUID(uid));
    return true;
}

bool ActionModel::setReviewDateForUID(const QDateTime &date, const QString &uid)
{
    return setReviewDateForUID(KDHelper::dateTimeToSQLString(date), uid);
}

bool ActionModel::setReviewDateForUIDList(const QString &date, const QStringList &uids)
{
    return writeDate(kItems, QStringLiteral("review_dt"), date, uids);
}

bool ActionModel::setReviewDateForUIDList(const QDateTime &date, const QStringList &uids)
{
    return setReviewDateForUIDList(KDHelper::dateTimeToSQLString(date), uids);
}

bool ActionModel::setFlagForUID(const QString &uid, int flag)
{
    return writeTaskValue(uid, QStringLiteral("flagged"), QString::number(flag));
}

bool ActionModel::setPriorityForUID(const QString &uid, int priority)
{
    return writeTaskValue(uid, QStringLiteral("priority"), QString::number(priority));
}

bool ActionModel::setValueForUID(const QString &uid, const QString &field, const QVariant &value)
{
    QVariant stored;
    // Column names become part of the SQL text and can't be bound like values, so only names from
    // the fixed set get through.
    if (!writableTaskColumns().contains(field) || !storedValue(field, value, stored))
        return false;
    return writeTaskValue(uid, field, stored);
}

QString ActionModel::projectMarker(const QString &projectuid) const
{
    // No project, an unknown one and one without a marker all end as an empty text, which
    // writeProjectUIDForUIDList stores as NULL.
    if (projectuid.isEmpty())
        return QString();
    return getValueForSQL(QStringLiteral("select informonprogress from aiprojects where uid=?"), {projectuid})
        .toString();
}

bool ActionModel::setProjectUIDForUID(const QString &uid, const QString &projectuid, bool invalidatesModel)
{
    return setProjectUIDForUIDList(projectuid, {uid}, invalidatesModel);
}

bool ActionModel::setProjectUIDForUIDList(const QString &projectuid, const QStringList &uids, bool invalidatesModel)
{
    if (!writeProjectUIDForUIDList(projectuid, uids))
        return false;
    reloadItems();
    if (invalidatesModel)
        emit layoutChanged();
    return true;
}

// Writes without touching the shown rows, so that a caller can combine it with other changes and
// reload once.
bool ActionModel::writeProjectUIDForUIDList(const QString &projectuid, const QStringList &uids)
{
    // A task in a joined shared project carries that project's marker.
    const QString marker = projectMarker(projectuid);
    // Both fields are always written, so a task that leaves a shared project for one without a
    // marker loses the old marker. A task already in the project but with another marker still
    // differs and is updated too.
    const QVector<FieldValue> fields
        = {{QStringLiteral("aiprojects_uid"), projectuid.isNull() ? QStringLiteral("") : projectuid},
           {QStringLiteral("informonprogress"), marker.isEmpty() ? nullText() : marker}};
    return writeFields(kItems, fields, uids);
}

// Logged like every task write: moves reset it, and a partner must see that.
bool ActionModel::setInformOnProgressForUID(const QString &value, const QString &uid)
{
    return writeFields(kItems, {{QStringLiteral("informonprogress"), value}}, {uid});
}

// --- completion and deletion ---

// The stored completion is read by uid alone: with "completed_dt is null"
// among its terms, SQLite's planner walks an index of every open task
// instead of the task's own row.
bool ActionModel::checkAndMarkAsCompleted(const QString &uid)
{
    const QVariant completed = getValueForSQL(QStringLiteral("select completed_dt from aiitems where uid=?"), {uid});
    // A completed task keeps its first completion time, and the call still counts as a success.
    // completeItem, in contrast, replaces the time.
    if (completed.isValid() && !completed.isNull())
        return true;
    return writeFields(kItems, {{QStringLiteral("completed_dt"), nowStored()}}, {uid});
}

bool ActionModel::completeItem(const QString &uid, const QString &completionDate)
{
    QVariant stored = nowStored();
    // The current time stands only if no date is given. A given text that is no date refuses the
    // completion instead of falling back to now.
    if (!completionDate.isEmpty() && !storedDate(completionDate, stored))
        return false;
    return writeFields(kItems, {{QStringLiteral("completed_dt"), stored}}, {uid});
}

bool ActionModel::uncompleteItem(const QString &uid)
{
    const QVariant completed = getValueForSQL(QStringLiteral("select completed_dt from aiitems where uid=?"), {uid});
    // A task that is already open gives false, so the caller can tell it from one that was
    // reopened.
    if (completed.isValid() && completed.isNull())
        return false;
    return writeFields(kItems, {{QStringLiteral("completed_dt"), nullText()}}, {uid});
}

bool ActionModel::checkAndMarkAsDeleted(const QString &uid)
{
    // Trashed (1) and purged (2) tasks keep their state and time.
    SqlStatement live;
    // A live task holds 0 or NULL, as undeleteItem writes NULL; coalesce treats both alike. A task
    // that fails this condition is not written, yet the call returns true.
    live.add(QStringLiteral("coalesce(deleted_flag, 0) = 0"));
    return writeFields(
        kItems, {{QStringLiteral("deleted_flag"), QStringLiteral("1")}, {QStringLiteral("deleted_dt"), nowStored()}},
        {uid}, live);
}

// Purged (2) as an emptied trash leaves them: a name or a note stored
// meanwhile, by this program or another, keeps the task.
bool ActionModel::purgeBlankTasks(const QStringList &uids)
{
    SqlStatement blank;
    // Tested by the write itself, row by row: tasks that are no longer blank are left out and the
    // others are still purged. NULL and empty texts both count as blank.
    blank.add(QStringLiteral("coalesce(name, '') = '' and coalesce(comment, '') = '' and coalesce(deleted_flag, 0) = 0"));
    return writeFields(
        kItems, {{QStringLiteral("deleted_flag"), 2}, {QStringLiteral("deleted_dt"), nowStored()}}, uids, blank);
}

bool ActionModel::undeleteItem(const QString &uid)
{
    // There is no condition on the state, so a purged task comes back just like a trashed one.
    return writeFields(
        kItems, {{QStringLiteral("deleted_flag"), nullText()}, {QStringLiteral("deleted_dt"), nullText()}}, {uid});
}

QVariant ActionModel::textOrNull(const QVariant &value)
{
    const QString text = value.toString();
    return text.isEmpty() ? QVariant(QVariant::String) : QVariant(text);
}

ActionModel::SqlStatement ActionModel::insertStatement(const QString &table, QStringList columns, QVariantList values)
{
    // May change the columns and values, which is why both are taken by value, and why the
    // placeholders are counted only afterwards.
    NameLimit::fitNewRow(table, columns, values);
    SqlStatement insert;
    insert.add(QStringLiteral("insert into %1 (%2) values (%3)")
                   .arg(table, columns.join(QStringLiteral(", ")), placeholders(columns.size())),
               values);
    return insert;
}

QString ActionModel::placeholders(int count)
{
    // For 3 this builds "?, ?, ?, " and cuts the last two characters, giving "?, ?, ?". For 0 the
    // text is empty, so callers must not build an "in ()" from an empty list; writeFieldsNow
    // returns before that.
    return count > 0 ? QStringLiteral("?, ").repeated(count).chopped(2) : QString();
}

QVariantList ActionModel::toVariants(const QStringList &texts)
{
    QVariantList values;
    values.reserve(texts.size());
    for (const QString &text : texts)
        values << text;
    return values;
}
