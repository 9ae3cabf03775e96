#include "data/db/arrivingrows.h"

#include "data/db/kddebugstream.h"
#include "data/db/pushqueue.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"
#include "data/library/shareendremoval.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString kUid = QStringLiteral("uid");
const QString kMembers = QStringLiteral("aisyncmembers");

// Columns an empty value leaves without a value rather than with an empty text.
bool isNullWhenEmpty(const QString &column)
{
    static const QSet<QString> columns = {
        QStringLiteral("completed_dt"), QStringLiteral("review_dt"), QStringLiteral("end_dt"),
        QStringLiteral("start_dt"),     QStringLiteral("repeat"),    QStringLiteral("super_uid"),
        QStringLiteral("deleted_flag"),
    };
    return columns.contains(column.toLower());
}

// The local row keeps its own id and owner whatever arrives; an update keeps its uid.
bool isKeptColumn(const QString &column, bool update)
{
    const QString name = column.toLower();
    return name == QLatin1String("id") || name == QLatin1String("userdbname") || (update && name == kUid);
}

QString textOf(const QVariant &value)
{
    if (value.isNull() || value.userType() == QMetaType::QVariantMap || value.userType() == QMetaType::QVariantList)
        return QString();
    return value.toString();
}

bool run(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(db);
    return SqlDialect::execBound(query, sql, values);
}

}

ArrivingRows::ArrivingRows(QSqlDatabase db)
    : m_db(db)
{
}

bool ArrivingRows::isArrivingTable(const QString &table)
{
    return PushQueue::isPushedTable(table);
}

bool ArrivingRows::uidExists(const QString &table, const QString &uid) const
{
    if (!isArrivingTable(table))
        return false;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!SqlDialect::execBound(query, QStringLiteral("select uid from %1 where uid = ?").arg(table), {uid}))
        return false;
    while (query.next()) {
        if (query.value(0).toString() == uid)
            return true;
    }
    return false;
}

ArrivingRows::Result ArrivingRows::remove(const QString &table, const QString &uid,
                                          const std::function<void()> &committed)
{
    if (!isArrivingTable(table) || uid.isEmpty())
        return finish(true, false, committed);
    SqlTransaction transaction(m_db);
    if (!transaction.isActive())
        return Result::Failed;
    if (PushQueue::isQueued(m_db, table, uid))
        return finish(transaction.commit(), true, committed);
    // Sorting rows may share a uid; they go without a test.
    bool ok = true;
    if (table == QLatin1String("aiitemsorting") || uidExists(table, uid))
        ok = run(m_db, QStringLiteral("delete from %1 where uid = ?").arg(table), {uid});
    if (ok && committed)
        SqlTransaction::afterCommit(m_db, committed);
    return finish(ok && transaction.commit(), false, {});
}

ArrivingRows::Result ArrivingRows::write(const QString &table, const QVariantList &rows,
                                         const std::function<void()> &committed)
{
    if (!isArrivingTable(table))
        return finish(true, false, committed);
    SqlTransaction transaction(m_db);
    if (!transaction.isActive())
        return Result::Failed;
    bool heldBack = false;
    for (const QVariant &element : rows) {
        if (element.userType() != QMetaType::QVariantMap)
            continue;
        const QVariantMap row = element.toMap();
        if (PushQueue::isQueued(m_db, table, textOf(row.value(kUid)))) {
            heldBack = true;
            continue;
        }
        if (writeRow(table, row) == RowResult::Failed)
            return Result::Failed;
    }
    if (committed)
        SqlTransaction::afterCommit(m_db, committed);
    return finish(transaction.commit(), heldBack, {});
}

ArrivingRows::Result ArrivingRows::finish(bool ok, bool heldBack, const std::function<void()> &committed)
{
    if (!ok)
        return Result::Failed;
    if (committed)
        committed();
    return heldBack ? Result::HeldBack : Result::Written;
}

ArrivingRows::RowResult ArrivingRows::writeRow(const QString &table, QVariantMap row)
{
    const QString uid = textOf(row.value(kUid));
    if (row.size() < 3 || uid.isEmpty())
        return RowResult::Skipped;
    if (table == kMembers) {
        if (row.contains(QStringLiteral("deleted_flag")) && row.value(QStringLiteral("deleted_flag")).toInt() == 1
            && !ShareEndRemoval::removeSharedProject(m_db, textOf(row.value(QStringLiteral("accessuid")))))
            return RowResult::Failed;
        row.remove(QStringLiteral("ownerdbname"));
        row.remove(QStringLiteral("informonprogress"));
    }
    if (table == QLatin1String("aiitems") && row.contains(QStringLiteral("repeatpattern")))
        row.insert(QStringLiteral("repeat"), row.take(QStringLiteral("repeatpattern")));
    const bool update = uidExists(table, uid);
    QStringList names;
    QVariantList values;
    if (!boundColumns(table, row, update, names, values)) {
        kdDebug() << "ArrivingRows: a row names a column" << table << "lacks; not written";
        return RowResult::Skipped;
    }
    if (names.isEmpty())
        return RowResult::Skipped;
    QString sql;
    if (update) {
        sql = QStringLiteral("update %1 set %2 = ? where uid = ?").arg(table, names.join(QStringLiteral(" = ?, ")));
        values << uid;
    } else {
        const QString marks = QStringLiteral("?, ").repeated(names.size() - 1) + QLatin1Char('?');
        sql = QStringLiteral("insert into %1 (%2) values (%3)").arg(table, names.join(QStringLiteral(", ")), marks);
    }
    return run(m_db, sql, values) ? RowResult::Written : RowResult::Failed;
}

bool ArrivingRows::boundColumns(const QString &table, const QVariantMap &row, bool update, QStringList &names,
                                QVariantList &values)
{
    const Columns &columns = columnsOf(table);
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        if (isKeptColumn(it.key(), update))
            continue;
        const QString stored = columns.stored.value(it.key().toLower());
        if (stored.isEmpty())
            return false;
        names << stored;
        values << boundValue(table, stored, columns.types.value(stored, QVariant::String), it.value());
    }
    return true;
}

QVariant ArrivingRows::boundValue(const QString &table, const QString &column, QVariant::Type type,
                                  const QVariant &value) const
{
    QString text = textOf(value);
    // The service keeps an attachment's Base64 text percent-encoded.
    if (table == QLatin1String("aiattachments") && column.toLower() == QLatin1String("attachment"))
        text = QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
    if (text.isEmpty() && isNullWhenEmpty(column))
        return QVariant(QVariant::String);
    // A null text would be bound as NULL.
    if (text.isNull())
        text = QStringLiteral("");
    return SqlDialect::arrivingText(SqlDialect::engineOf(m_db), type, text);
}

const ArrivingRows::Columns &ArrivingRows::columnsOf(const QString &table)
{
    auto found = m_columns.find(table);
    if (found != m_columns.end())
        return *found;
    Columns columns;
    for (const QString &name : SqlDialect::columnsOf(m_db, table))
        columns.stored.insert(name.toLower(), name);
    const QSqlRecord record = m_db.record(table);
    for (int i = 0; i < record.count(); ++i)
        columns.types.insert(columns.stored.value(record.fieldName(i).toLower()), record.field(i).type());
    return *m_columns.insert(table, columns);
}
