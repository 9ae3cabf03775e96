/*
 * Writes records that arrive from outside into the local tables, one transaction per batch.
 * Records come in through addRecord and addDelete, or as cloud maps through write and remove;
 * take() gathers them, or writes them at once between begin() and finish(). Each one passes a
 * refusal test, a uid lookup and, if the rules ask for it, a comparison with the local edit before
 * it becomes an insert, update or delete. A failed statement rolls back the whole batch, while a
 * refused or held-back record is merely passed over.
 */
#include "data/db/arrivingrows.h"

#include "data/db/changetimes.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/db/keptstatement.h"
#include "data/db/namelimit.h"
#include "data/db/paddedcolumns.h"
#include "data/db/pushqueue.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"
#include "data/library/shareendremoval.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariantMap>

namespace {

const QString kUid = QStringLiteral("uid");
const QString kMembers = QStringLiteral("aisyncmembers");
const QString kSorting = QStringLiteral("aiitemsorting");
const QString kParent = QStringLiteral("super_uid");

QString valueOf(const ArrivingRows::Values &values, const QString &column)
{
    return ArrivingValues::valueOf(values, column);
}

// The local row keeps its own id and owner whatever arrives.
bool isKeptColumn(const QString &column)
{
    return column.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0
        || column.compare(QLatin1String("userdbname"), Qt::CaseInsensitive) == 0;
}

// Null values, nested maps and lists all read as empty text, so a uid sent as an object counts as
// no uid.
QString textOf(const QVariant &value)
{
    if (value.isNull() || value.userType() == QMetaType::QVariantMap || value.userType() == QMetaType::QVariantList)
        return QString();
    return value.toString();
}

bool isUid(const QString &column)
{
    return column.compare(kUid, Qt::CaseInsensitive) == 0;
}

// Tasks and projects form trees through their parent link.
bool isTreeParent(const QString &table, const QString &column)
{
    return (table == QLatin1String("aiitems") || table == QLatin1String("aiprojects"))
        && column.compare(kParent, Qt::CaseInsensitive) == 0;
}

// A row as the cloud sends it, as the columns the schema names; false
// for one with fewer than three members or no uid.
bool cloudValues(const QString &table, QVariantMap row, ArrivingRows::Values *values)
{
    if (row.size() < 3 || textOf(row.value(kUid)).isEmpty())
        return false;
    // Taken out before addRecord matches the members against the table's columns, where a single
    // unmatched name turns down the whole record.
    if (table == kMembers) {
        row.remove(QStringLiteral("ownerdbname"));
        row.remove(QStringLiteral("informonprogress"));
    }
    // Replaces a "repeat" member that is already in the map.
    if (table == QLatin1String("aiitems") && row.contains(QStringLiteral("repeatpattern")))
        row.insert(QStringLiteral("repeat"), row.take(QStringLiteral("repeatpattern")));
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        QString text = textOf(it.value());
        // The service keeps an attachment's Base64 text percent-encoded.
        if (table == QLatin1String("aiattachments") && it.key().toLower() == QLatin1String("attachment"))
            text = QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
        // Turns "%2B" back into "+" and leaves a bare "+" as it is, which Base64 text relies on.
        values->append({it.key(), text});
    }
    return true;
}

// Kept prepared for the connection's session: a block of a million
// records would otherwise compile the same few statements for each.
bool run(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    return KeptStatement::run(db, sql, values);
}

} // namespace

ArrivingRows::ArrivingRows(QSqlDatabase db, Rules rules)
    : m_db(db)
    , m_rules(std::move(rules))
{
}

// Defined here, where SqlTransaction is a complete type, as destroying m_transaction needs.
ArrivingRows::~ArrivingRows() = default;

ArrivingRows::Rules ArrivingRows::cloudRules()
{
    return Rules{PushQueue::pushedTables(), emptyAsNullColumns(), true};
}

// An empty text arriving for one of these columns is stored as NULL; storedValue ignores case when
// it looks a name up.
const QStringList &ArrivingRows::emptyAsNullColumns()
{
    static const QStringList names{QStringLiteral("completed_dt"), QStringLiteral("review_dt"),
                                   QStringLiteral("end_dt"),       QStringLiteral("start_dt"),
                                   QStringLiteral("repeat"),       QStringLiteral("super_uid"),
                                   QStringLiteral("deleted_flag")};
    return names;
}

// True means only that the record was taken. Whether it was written shows in the result of
// finish(), also while a stream is open.
bool ArrivingRows::addRecord(const QString &table, const Values &values)
{
    if (!takesTable(table) || valueOf(values, kUid).isEmpty())
        return false;
    const Columns &columns = columnsOf(table);
    Record record{table, {}, false, QString()};
    for (const auto &value : values) {
        if (isKeptColumn(value.first))
            continue;
        // The change time is kept beside the values for weighLocalEdit, so a table without a
        // column for it still takes the record. Where the column exists, the time is written like
        // any other value.
        const bool time = value.first.compare(ChangeTimes::member(), Qt::CaseInsensitive) == 0;
        if (time)
            record.changed = value.second;
        // Maps the arriving spelling to the schema's, so "UID" and "uid" reach the same column.
        // The later lookups in kinds depend on the schema's spelling.
        const QString column = columns.stored.value(value.first.toLower());
        if (column.isEmpty() && time)
            continue;
        if (column.isEmpty()) {
            kdDebug() << "ArrivingRows: a record names a column" << table << "lacks; not written";
            return false;
        }
        // A sender on the server may pass a fixed-width text on padded.
        record.values.append({column, PaddedColumns::asWritten(table, column, value.second).toString()});
    }
    take(record);
    return true;
}

bool ArrivingRows::addDelete(const QString &table, const QString &uid)
{
    if (!takesTable(table) || uid.isEmpty())
        return false;
    // The uid is the sole value of a delete. It has no change time, so weighLocalEdit decides by
    // the queue alone.
    take(Record{table, {{kUid, uid}}, true, QString()});
    return true;
}

ArrivingRows::Result ArrivingRows::write(const std::function<bool()> &also, const std::function<void()> &then)
{
    // Moved out before begin(), so the gathered records are gone even if the transaction does not
    // open; a retry has to add them again.
    const QVector<Record> records = std::move(m_records);
    m_records.clear();
    if (!begin())
        return Result::Failed;
    for (const Record &record : records) {
        take(record);
        if (m_failed)
            break;
    }
    return finish(also, then);
}

// Starts a batch with fresh counters. If the transaction does not open, m_transaction stays empty,
// so take() goes back to gathering and finish() returns Failed.
bool ArrivingRows::begin()
{
    m_refused = 0;
    m_resent = 0;
    m_streamed = 0;
    m_heldBack = false;
    m_transaction = std::make_unique<SqlTransaction>(m_db, SqlTransaction::Bulk);
    m_failed = !m_transaction->isActive();
    if (m_failed)
        m_transaction.reset();
    return !m_failed;
}

// Gathered, or written at once while a stream's transaction is open; after
// a failed write the rest is only counted.
void ArrivingRows::take(const Record &record)
{
    if (!m_transaction) {
        m_records.append(record);
        return;
    }
    ++m_streamed;
    if (m_failed)
        return;
    const RecordResult result = writeRecord(record);
    m_failed = result == RecordResult::Failed;
    m_heldBack = m_heldBack || result == RecordResult::HeldBack;
    m_refused += result == RecordResult::Refused ? 1 : 0;
}

ArrivingRows::Result ArrivingRows::finish(const std::function<bool()> &also, const std::function<void()> &then)
{
    // Going out of scope unless committed, it rolls everything back.
    const std::unique_ptr<SqlTransaction> transaction = std::move(m_transaction);
    const int taken = m_streamed;
    m_streamed = 0;
    // Also reached when finish() is called without a successful begin().
    if (!transaction || m_failed)
        return Result::Failed;
    if (m_refused > 0)
        kdDebug() << "ArrivingRows:" << m_refused << "of" << taken << "records refused";
    // Runs while the transaction is still open, so what it does on this connection is committed or
    // rolled back together with the records.
    if (also && !also())
        return Result::Failed;
    // Registered before commit(), as it belongs to this transaction, and not reached when a record
    // or also() has failed.
    if (then)
        SqlTransaction::afterCommit(m_db, then);
    if (!transaction->commit())
        return Result::Failed;
    // HeldBack is a committed batch too, in which at least one local version stayed. Refused
    // records do not change the result.
    return m_heldBack ? Result::HeldBack : Result::Written;
}

// Elements that are not maps, or that cloudValues or addRecord turns down, are skipped and the
// rest is still written. Records gathered earlier go into the same batch.
ArrivingRows::Result ArrivingRows::write(const QString &table, const QVariantList &rows,
                                         const std::function<void()> &committed)
{
    // A table outside the rules counts as done: committed runs at once, without a transaction, so
    // the caller can move on.
    if (!takesTable(table)) {
        if (committed)
            committed();
        return Result::Written;
    }
    for (const QVariant &element : rows) {
        Values values;
        if (element.userType() == QMetaType::QVariantMap && cloudValues(table, element.toMap(), &values))
            addRecord(table, values);
    }
    return write({}, committed);
}

ArrivingRows::Result ArrivingRows::remove(const QString &table, const QString &uid,
                                          const std::function<void()> &committed)
{
    // Nothing to delete is a success as well, and committed still runs.
    if (!addDelete(table, uid)) {
        if (committed)
            committed();
        return Result::Written;
    }
    return write({}, committed);
}

ArrivingRows::RecordResult ArrivingRows::writeRecord(const Record &record)
{
    const QString uid = valueOf(record.values, kUid);
    const QString refusal = refusalOf(record, uid);
    if (!refusal.isEmpty()) {
        kdDebug() << "ArrivingRows: refused" << record.table << uid << "for" << refusal;
        return RecordResult::Refused;
    }
    bool ok = true;
    // A failed lookup must not pass for a missing row, or an existing record would be inserted a
    // second time.
    const bool exists = uidExists(record.table, uid, &ok);
    if (!ok)
        return RecordResult::Failed;
    if (m_rules.keepLocalEdits) {
        const LocalEdit edit = weighLocalEdit(record, uid, exists);
        if (edit != LocalEdit::Overwritten)
            return edit == LocalEdit::Kept ? RecordResult::HeldBack : RecordResult::Failed;
    }
    if (record.remove)
        ok = deleteRecord(record, exists);
    else
        ok = endShare(record) && (exists ? updateRecord(record, uid) : insertRecord(record, uid));
    return ok ? RecordResult::Written : RecordResult::Failed;
}

// Whether the local version of an arriving record stays (Rules). Of
// versions of the same second, a local one whose change still waits to go
// out stays; otherwise the service's is taken, as every side then does.
ArrivingRows::LocalEdit ArrivingRows::weighLocalEdit(const Record &record, const QString &uid, bool exists)
{
    const bool queued = PushQueue::isQueued(m_db, record.table, uid);
    const QDateTime arriving = ChangeTimes::timeOf(record.changed);
    QString local;
    // Without a stored row or a valid arriving time, and for deletes, local stays empty and the
    // queue alone decides.
    if (exists && !record.remove && arriving.isValid()) {
        bool ok = true;
        local = ChangeTimes::ofRecord(m_db, record.table, uid,
                                      columnsOf(record.table).stored.contains(ChangeTimes::member()), &ok);
        if (!ok)
            return LocalEdit::Failed;
    }
    const QDateTime edited = ChangeTimes::timeOf(local);
    if (!edited.isValid())
        return queued ? LocalEdit::Kept : LocalEdit::Overwritten;
    // With 10:00:05 here and 10:00:07 arriving, the local row is overwritten and its queued change
    // dropped, so the older version does not go out afterwards. With 10:00:07 on both sides, the
    // local row stays only if it is queued.
    if (edited < arriving || (edited == arriving && !queued)) {
        if (queued && !PushQueue::dropChanges(m_db, record.table, uid))
            return LocalEdit::Failed;
        return LocalEdit::Overwritten;
    }
    // The newer version here goes out again, over the older one there.
    if (queued)
        return LocalEdit::Kept;
    // No change is waiting, so one is queued to send the newer local row; m_resent counts these.
    if (!KDDBHelper::appendDispatchRow(m_db, QStringLiteral("UPDATE"), record.table, uid))
        return LocalEdit::Failed;
    ++m_resent;
    return LocalEdit::Kept;
}

// The built-in projects stay as this database made them; the open puts
// back one that went missing.
QString ArrivingRows::refusalOf(const Record &record, const QString &uid) const
{
    // Holds for deletes too, whereas the values are examined only for records that write some.
    if (record.table == QLatin1String("aiprojects") && DBHandler::builtInProjectUIDs().contains(uid))
        return QStringLiteral("a built-in row");
    return record.remove ? QString() : ArrivingValues::refusal(record.table, record.values);
}

// A failed lookup reads as absent here; the overload with ok tells the two apart.
bool ArrivingRows::uidExists(const QString &table, const QString &uid)
{
    bool ok = true;
    return takesTable(table) && uidExists(table, uid, &ok);
}

bool ArrivingRows::uidExists(const QString &table, const QString &uid, bool *ok)
{
    // A placeholder cannot stand for a table name, so it goes into the text; callers have passed
    // takesTable first.
    KeptStatement statement(m_db, QStringLiteral("select uid from %1 where uid = ?").arg(table));
    *ok = statement.exec({uid});
    while (*ok && statement.query().next()) {
        // Compared again exactly, because equality in SQL can follow a collation that ignores
        // case: a stored "ABC" found for "abc" does not count.
        if (statement.query().value(0).toString() == uid)
            return true;
    }
    return false;
}

// A member row marked deleted ends the share of its project.
bool ArrivingRows::endShare(const Record &record)
{
    // A missing or non-numeric flag becomes 0 through toInt(), so the share stays.
    if (record.table != kMembers || valueOf(record.values, QStringLiteral("deleted_flag")).toInt() != 1)
        return true;
    return ShareEndRemoval::removeSharedProject(m_db, valueOf(record.values, QStringLiteral("accessuid")));
}

bool ArrivingRows::storedValue(const QString &table, const QString &column, const QString &value, QVariant *stored)
{
    // Tested before the column's kind, so an empty end_dt becomes NULL whatever that kind would
    // make of empty text.
    if (value.isEmpty() && m_rules.nullableColumns.contains(column, Qt::CaseInsensitive)) {
        *stored = QVariant(QVariant::String);
        return true;
    }
    return ArrivingValues::storedValue(columnsOf(table).kinds.value(column), value, stored);
}

// The columns and values to write: those that fit their columns, without
// a parent link that would close a loop, the name held to its limit. The
// uid is written with a new row only.
bool ArrivingRows::boundValues(const Record &record, const QString &uid, bool exists, QStringList *columns,
                               QVariantList *values)
{
    for (const auto &value : record.values) {
        QVariant stored;
        // A value that does not fit is left out without failing the record: an update keeps the
        // stored value, an insert gets the column's default.
        if ((exists && isUid(value.first)) || !storedValue(record.table, value.first, value.second, &stored))
            continue;
        if (isTreeParent(record.table, value.first)) {
            bool ok = true;
            const bool loop = closesLoop(record.table, uid, value.second, &ok);
            // A failed read ends the batch, since the link can't be judged without it.
            if (!ok)
                return false;
            if (loop) {
                kdDebug() << "ArrivingRows: the parent of" << record.table << uid << "would close a loop; kept";
                continue;
            }
        }
        *columns << value.first;
        *values << stored;
    }
    if (exists)
        return NameLimit::fitStoredRow(m_db, record.table, uid, *columns, *values);
    NameLimit::fitNewRow(record.table, *columns, *values);
    return true;
}

// Climbing from parent meets uid again; every uid is met once, so a loop
// already stored ends the climb too.
bool ArrivingRows::closesLoop(const QString &table, const QString &uid, const QString &parent, bool *ok)
{
    QSet<QString> met;
    QString current = parent;
    while (*ok && !current.isEmpty() && !met.contains(current)) {
        if (current == uid)
            return true;
        met.insert(current);
        current = storedParentOf(table, current, ok);
    }
    // Also returned after a failed read, so the caller has to look at ok before the result.
    return false;
}

// Of several rows with the uid the last one wins, as in the single reads.
QString ArrivingRows::storedParentOf(const QString &table, const QString &uid, bool *ok)
{
    KeptStatement statement(m_db, QStringLiteral("select super_uid from %1 where uid = ? order by id").arg(table));
    *ok = statement.exec({uid});
    // A missing row or a NULL parent leaves this empty, which ends the climb in closesLoop.
    QString parent;
    while (*ok && statement.query().next())
        parent = statement.query().value(0).toString();
    return parent;
}

bool ArrivingRows::insertRecord(const Record &record, const QString &uid)
{
    QStringList columns;
    QVariantList values;
    if (!boundValues(record, uid, false, &columns, &values))
        return false;
    // Three columns give "?, ?, ?".
    const QString marks = QStringLiteral("?, ").repeated(columns.size() - 1) + QLatin1Char('?');
    return run(m_db,
               QStringLiteral("insert into %1 (%2) values (%3)")
                   .arg(record.table, columns.join(QStringLiteral(", ")), marks),
               values);
}

bool ArrivingRows::updateRecord(const Record &record, const QString &uid)
{
    QStringList columns;
    QVariantList values;
    if (!boundValues(record, uid, true, &columns, &values))
        return false;
    // With every value left out there is nothing to set, and an empty set list would not be valid
    // SQL.
    if (columns.isEmpty())
        return true;
    QStringList sets;
    for (const QString &column : qAsConst(columns))
        sets << column + QStringLiteral(" = ?");
    // Appended last because the placeholder of the where clause follows those of the set list.
    values << uid;
    return run(m_db,
               QStringLiteral("update %1 set %2 where uid = ?").arg(record.table, sets.join(QStringLiteral(", "))),
               values);
}

// Sorting rows may share a uid; they go without a test.
bool ArrivingRows::deleteRecord(const Record &record, bool exists)
{
    // Deleting a row that is already gone succeeds, so a repeated delete does not fail the batch.
    if (!exists && record.table != kSorting)
        return true;
    return run(m_db, QStringLiteral("delete from %1 where uid = ?").arg(record.table),
               {valueOf(record.values, kUid)});
}

// The schema is read once per table and kept in m_columns, so a column added later is not seen by
// this object. stored is keyed by the lower-case name, kinds by the schema's spelling.
const ArrivingRows::Columns &ArrivingRows::columnsOf(const QString &table)
{
    auto found = m_columns.find(table);
    if (found != m_columns.end())
        return *found;
    Columns columns;
    for (const QString &name : SqlDialect::columnsOf(m_db, table)) {
        columns.stored.insert(name.toLower(), name);
        columns.kinds.insert(name, ArrivingValues::columnOf(table, name));
    }
    return *m_columns.insert(table, columns);
}
