#include "data/db/arrivingrows.h"

#include "data/db/dbhandler.h"
#include "data/db/kddebugstream.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"

#include <QSqlQuery>

namespace {

const QString kUid = QStringLiteral("uid");
const QString kId = QStringLiteral("id");

QString uidOf(const ArrivingRows::Values &values)
{
    for (const auto &value : values) {
        if (value.first == kUid)
            return value.second;
    }
    return QString();
}

bool hasUid(const ArrivingRows::Values &values)
{
    for (const auto &value : values) {
        if (value.first == kUid)
            return true;
    }
    return false;
}

} // namespace

ArrivingRows::ArrivingRows(QSqlDatabase db, Rules rules)
    : m_db(db)
    , m_rules(std::move(rules))
{
}

QString ArrivingRows::columnOf(const QString &table, const QString &name) const
{
    const DBHandler::SchemaTable *schema = DBHandler::schemaTable(table);
    if (!schema)
        return QString();
    for (const QString &column : schema->columnNames()) {
        if (column.compare(name, Qt::CaseInsensitive) == 0)
            return column;
    }
    return QString();
}

bool ArrivingRows::addRecord(const QString &table, const Values &values)
{
    if (!m_rules.tables.contains(table) || !hasUid(values))
        return false;
    Record record{table, {}, false};
    for (const auto &value : values) {
        const QString column = columnOf(table, value.first);
        if (column.isEmpty())
            return false;
        if (column != kId)
            record.values.append({column, value.second});
    }
    m_records.append(record);
    return true;
}

bool ArrivingRows::addDelete(const QString &table, const QString &uid)
{
    if (!m_rules.tables.contains(table))
        return false;
    m_records.append(Record{table, {{kUid, uid}}, true});
    return true;
}

bool ArrivingRows::write(const std::function<bool()> &also, const std::function<void()> &then)
{
    SqlTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    for (const Record &record : qAsConst(m_records)) {
        if (!writeRecord(record))
            return false;
    }
    if (also && !also())
        return false;
    if (then)
        SqlTransaction::afterCommit(m_db, then);
    return transaction.commit();
}

bool ArrivingRows::writeRecord(const Record &record)
{
    const QString uid = uidOf(record.values);
    bool ok = true;
    const bool exists = uidExists(record.table, uid, &ok);
    if (!ok)
        return false;
    if (record.remove)
        return !exists || deleteRecord(record);
    return exists ? updateRecord(record, uid) : insertRecord(record);
}

bool ArrivingRows::uidExists(const QString &table, const QString &uid, bool *ok)
{
    QSqlQuery query(m_db);
    *ok = SqlDialect::execBound(query, QStringLiteral("select uid from %1 where uid = ?").arg(table), {uid});
    while (*ok && query.next()) {
        if (query.value(0).toString() == uid)
            return true;
    }
    return false;
}

QVariant ArrivingRows::storedValue(const QString &column, const QString &value) const
{
    if (value.isEmpty()) {
        for (const QString &nullable : m_rules.nullableColumns) {
            if (nullable.compare(column, Qt::CaseInsensitive) == 0)
                return QVariant(QVariant::String);
        }
        return QVariant(QStringLiteral(""));
    }
    return value;
}

bool ArrivingRows::insertRecord(const Record &record)
{
    QStringList columns;
    QStringList marks;
    QVariantList values;
    for (const auto &value : record.values) {
        columns << value.first;
        marks << QStringLiteral("?");
        values << storedValue(value.first, value.second);
    }
    QSqlQuery query(m_db);
    return SqlDialect::execBound(query,
                                 QStringLiteral("insert into %1 (%2) values (%3)")
                                     .arg(record.table, columns.join(QStringLiteral(", ")),
                                          marks.join(QStringLiteral(", "))),
                                 values);
}

bool ArrivingRows::updateRecord(const Record &record, const QString &uid)
{
    QStringList sets;
    QVariantList values;
    for (const auto &value : record.values) {
        if (value.first == kUid)
            continue;
        sets << value.first + QStringLiteral(" = ?");
        values << storedValue(value.first, value.second);
    }
    if (sets.isEmpty())
        return true;
    values << uid;
    QSqlQuery query(m_db);
    return SqlDialect::execBound(
        query, QStringLiteral("update %1 set %2 where uid = ?").arg(record.table, sets.join(QStringLiteral(", "))),
        values);
}

bool ArrivingRows::deleteRecord(const Record &record)
{
    QSqlQuery query(m_db);
    return SqlDialect::execBound(query, QStringLiteral("delete from %1 where uid = ?").arg(record.table),
                                 {uidOf(record.values)});
}
