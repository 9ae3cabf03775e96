#include "data/db/sqldialect.h"

#include "data/db/connectionwatch.h"
#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/db/sqltransaction.h"
#include "data/db/writequeue.h"
#include "platform/localfilesystem.h"

#include <algorithm>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Qt's own words when a statement meets a closed connection.
const QString kNotOpen = QStringLiteral("database not open");

// SQLite's primary result codes for a file that cannot be read or opened.
const int kSqliteBusy = 5;
const int kSqliteLocked = 6;
const int kSqliteReadOnly = 8;
const int kSqliteIoError = 10;
const int kSqliteCannotOpen = 14;
const int kSqliteNotADatabase = 26;

// Measured on the heavy user's lists: a mapping of 16 MiB reads them as
// fast as one of the whole file, which kept some 32 MiB of the file
// resident from the first frame on; without one, list builds took 10 to
// 20% longer. What lies past the mapping fits a page cache of 8 MiB.
const qint64 kMappedReadBytes = 16 * 1024 * 1024;
const int kPageCacheKiB = 8 * 1024;
// Some 400,000 tasks with their change-log rows; taken only as written.
const int kLongWriteCacheKiB = 256 * 1024;

// A text the JSON writer puts out unchanged between quotes: no quote,
// backslash, control character or surrogate.
bool isPlainJsonText(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == '"' || u == '\\' || c.isSurrogate())
            return false;
    }
    return true;
}

// A text as a JSON string, quotes included.
QString jsonString(const QString &given)
{
    const QString text = SqlDialect::storedText(given);
    if (isPlainJsonText(text))
        return QLatin1Char('"') + text + QLatin1Char('"');
    const QByteArray list = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(list.mid(1, list.size() - 2));
}

// NULL, a text or a whole number as the driver would bind it.
bool appendJsonValue(QString &json, const QVariant &value)
{
    if (value.isNull()) {
        json += QLatin1String("null");
        return true;
    }
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        json += value.toString();
        return true;
    case QMetaType::QString:
        json += jsonString(value.toString());
        return true;
    default:
        return false;
    }
}

// The values as a JSON array, after what json holds.
bool appendJsonArray(QString &json, const QVariantList &values)
{
    json += QLatin1Char('[');
    for (int i = 0; i < values.size(); ++i) {
        if (i > 0)
            json += QLatin1Char(',');
        if (!appendJsonValue(json, values.at(i)))
            return false;
    }
    json += QLatin1Char(']');
    return true;
}

struct TypeRewrite
{
    QRegularExpression pattern;
    QString replacement;
};

// SQLite type words and their PostgreSQL counterparts. Dates stay text so
// that both engines store and compare the same "yyyy-MM-dd HH:mm:ss +0000".
const QVector<TypeRewrite> &postgresRewrites()
{
    static const auto ci = QRegularExpression::CaseInsensitiveOption;
    static const QVector<TypeRewrite> rewrites = {
        {QRegularExpression(QStringLiteral("\\binteger\\s+not\\s+null\\s+primary\\s+key\\s+autoincrement\\b"), ci),
         QStringLiteral("serial primary key")},
        {QRegularExpression(QStringLiteral("\\bdatetime\\b"), ci), QStringLiteral("varchar(25)")},
        {QRegularExpression(QStringLiteral("\\bnumber\\s*\\("), ci), QStringLiteral("numeric(")},
        {QRegularExpression(QStringLiteral("\\bblob\\b"), ci), QStringLiteral("bytea")},
    };
    return rewrites;
}


// Unquoted identifiers fold to lower case on PostgreSQL.
QString storedName(SqlDialect::Engine engine, const QString &name)
{
    return engine == SqlDialect::PostgreSQL ? name.toLower() : name;
}

bool isPlainIdentifier(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(name).hasMatch();
}

}

SqlDialect::Engine SqlDialect::engineOf(const QSqlDatabase &db)
{
    return db.driverName() == QLatin1String("QPSQL") ? PostgreSQL : SQLite;
}

QString SqlDialect::textListSubquery(Engine engine)
{
    return engine == PostgreSQL ? QStringLiteral("select json_array_elements_text(cast(? as json))")
                                : QStringLiteral("select value from json_each(?)");
}

QVariant SqlDialect::textListValue(const QStringList &texts)
{
    // Uids need no escaping: joined as they are, what the JSON writer
    // would give, at a fraction of its cost.
    int length = 2;
    for (const QString &text : texts) {
        if (!isPlainJsonText(text))
            return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
        length += text.size() + 3;
    }
    QString list;
    list.reserve(length);
    list += QLatin1Char('[');
    for (int i = 0; i < texts.size(); ++i) {
        if (i > 0)
            list += QLatin1Char(',');
        list += QLatin1Char('"') + texts.at(i) + QLatin1Char('"');
    }
    list += QLatin1Char(']');
    return list;
}

QString SqlDialect::rowListSource(Engine engine)
{
    return engine == PostgreSQL
        ? QStringLiteral("json_array_elements(cast(? as json)) with ordinality as r(value, key)")
        : QStringLiteral("json_each(?) as r");
}

QString SqlDialect::rowListText(int column)
{
    return QStringLiteral("r.value ->> %1").arg(column);
}

QString SqlDialect::rowListInteger(int column)
{
    return QStringLiteral("cast(r.value ->> %1 as integer)").arg(column);
}

QString SqlDialect::valueListSource(Engine engine)
{
    return engine == PostgreSQL
        ? QStringLiteral("json_array_elements_text(cast(? as json)) with ordinality as r(value, key)")
        : QStringLiteral("json_each(?) as r");
}

QString SqlDialect::valueListInteger()
{
    return QStringLiteral("cast(r.value as integer)");
}

bool SqlDialect::valueListValue(const QVariantList &values, QVariant &value)
{
    QString json;
    json.reserve(values.size() * 48 + 2);
    if (!appendJsonArray(json, values))
        return false;
    value = json;
    return true;
}

bool SqlDialect::rowListValue(const QVector<QVariantList> &rows, QVariant &value)
{
    QString json;
    json.reserve(rows.size() * 64 + 2);
    json += QLatin1Char('[');
    for (int row = 0; row < rows.size(); ++row) {
        if (row > 0)
            json += QLatin1Char(',');
        if (!appendJsonArray(json, rows.at(row)))
            return false;
    }
    json += QLatin1Char(']');
    value = json;
    return true;
}

QString SqlDialect::tableDefinition(Engine engine, const QString &sqliteDefinition)
{
    if (engine == SQLite)
        return sqliteDefinition;
    QString definition = sqliteDefinition;
    for (const TypeRewrite &rewrite : postgresRewrites())
        definition.replace(rewrite.pattern, rewrite.replacement);
    return definition;
}

bool SqlDialect::tableExists(const QSqlDatabase &db, const QString &table)
{
    const Engine engine = engineOf(db);
    const QString sql = engine == PostgreSQL
        ? QStringLiteral("SELECT count(*) FROM information_schema.tables "
                         "WHERE table_schema = current_schema() AND table_name = ?")
        : QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
    QSqlQuery query(db);
    if (!SqlDialect::execBound(query, sql, {storedName(engine, table)}) || !query.next())
        return false;
    return query.value(0).toInt() > 0;
}

QStringList SqlDialect::columnsOf(const QSqlDatabase &db, const QString &table)
{
    const Engine engine = engineOf(db);
    // The table-valued form of table_info takes the name as a bound value.
    const QString sql = engine == PostgreSQL
        ? QStringLiteral("SELECT column_name FROM information_schema.columns "
                         "WHERE table_schema = current_schema() AND table_name = ? "
                         "ORDER BY ordinal_position")
        : QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid");
    QSqlQuery query(db);
    QStringList columns;
    if (!SqlDialect::execBound(query, sql, {storedName(engine, table)}))
        return columns;
    while (query.next())
        columns << query.value(0).toString();
    return columns;
}

QStringList SqlDialect::indexesOf(const QSqlDatabase &db)
{
    const QString sql = engineOf(db) == PostgreSQL
        ? QStringLiteral("SELECT indexname FROM pg_indexes WHERE schemaname = current_schema()")
        : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'");
    QSqlQuery query(db);
    QStringList names;
    if (!SqlDialect::execBound(query, sql))
        return names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

bool SqlDialect::hasColumn(const QSqlDatabase &db, const QString &table, const QString &column)
{
    return columnsOf(db, table).contains(storedName(engineOf(db), column));
}

void SqlDialect::tuneForReads(const QSqlDatabase &db)
{
    if (engineOf(db) != SQLite)
        return;
    // Negative: kibibytes rather than pages. A pragma takes no bound value;
    // both numbers are the program's own.
    QSqlQuery query(db);
    execBound(query, QStringLiteral("PRAGMA cache_size = -%1").arg(kPageCacheKiB));
    const qint64 mapped = mappedReadBytes(db.databaseName());
    if (mapped > 0)
        execBound(query, QStringLiteral("PRAGMA mmap_size = %1").arg(mapped));
}

void SqlDialect::tuneForLongWrites(const QSqlDatabase &db)
{
    if (engineOf(db) != SQLite)
        return;
    QSqlQuery query(db);
    execBound(query, QStringLiteral("PRAGMA cache_size = -%1").arg(kLongWriteCacheKiB));
    // Written pages past the cache stay in memory too: a block of 256 MiB
    // writes more than it holds.
    execBound(query, QStringLiteral("PRAGMA cache_spill = OFF"));
}

qint64 SqlDialect::mappedReadBytes(const QString &path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || path == QLatin1String(":memory:") || !file.isFile() || !LocalFileSystem::holds(path))
        return 0;
    return kMappedReadBytes;
}

bool SqlDialect::seenByAnotherConnection(const QSqlDatabase &db)
{
    if (!db.isOpen())
        return false;
    if (engineOf(db) == PostgreSQL)
        return true;
    const QString name = db.databaseName();
    return !name.isEmpty() && name != QLatin1String(":memory:") && !name.startsWith(QLatin1String("file::memory:"))
           && !name.contains(QLatin1String("mode=memory"));
}

bool SqlDialect::compact(const QSqlDatabase &db)
{
    // Neither engine runs VACUUM inside a transaction; both drivers are in
    // autocommit mode unless a transaction was begun.
    QSqlQuery query(db);
    return SqlDialect::execBound(query, QStringLiteral("VACUUM"));
}

bool SqlDialect::continueIdsAboveExisting(const QSqlDatabase &db, const QString &table)
{
    // SQLite's autoincrement already remembers the highest id ever used,
    // explicit ones included.
    if (engineOf(db) == SQLite)
        return true;
    if (!isPlainIdentifier(table)) {
        kdDebug() << "SqlDialect: refused table name" << table;
        return false;
    }
    // Never lower the sequence: like autoincrement, ids are not reused.
    const QString sql = QStringLiteral(
        "SELECT setval(pg_get_serial_sequence(?, 'id'), "
        "GREATEST(1, (SELECT max(id) FROM %1), "
        "pg_sequence_last_value(pg_get_serial_sequence(?, 'id')::regclass)))").arg(table.toLower());
    QSqlQuery query(db);
    return SqlDialect::execBound(query, sql, {table.toLower(), table.toLower()});
}

QString SqlDialect::storedText(const QString &text)
{
    const auto isDropped = [](QChar c) {
        const ushort u = c.unicode();
        return u < 0x20 && u != '\t' && u != '\n' && u != '\r';
    };
    if (std::none_of(text.cbegin(), text.cend(), isDropped))
        return text;
    QString stored;
    stored.reserve(text.size());
    for (const QChar c : text) {
        if (!isDropped(c))
            stored += c;
    }
    return stored;
}

QString SqlDialect::escapeLikePattern(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

QString SqlDialect::byteOrder(Engine engine, const QString &column)
{
    return engine == PostgreSQL ? column + QStringLiteral(" collate \"C\"") : column;
}

QString SqlDialect::caselessByteOrder(Engine engine, const QString &column)
{
    // upper() keeps the collation of what it folds: "C" here, so bytes.
    return QStringLiteral("upper(%1)").arg(byteOrder(engine, column));
}

QString SqlDialect::likeEscapeClause()
{
    // With standard_conforming_strings (PostgreSQL's default) '\' is one
    // backslash on both engines.
    return QStringLiteral("ESCAPE '\\'");
}

QString SqlDialect::likeIgnoringCase(Engine engine, const QString &column)
{
    const QString form = engine == PostgreSQL ? QStringLiteral("upper(%1) like upper(?) %2")
                                              : QStringLiteral("%1 like ? %2");
    return form.arg(column, likeEscapeClause());
}

QVariant SqlDialect::storedValue(const QVariant &value)
{
    return value.userType() == QMetaType::QString ? QVariant(storedText(value.toString())) : value;
}

namespace {

bool runBound(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    bool ok = values.isEmpty() ? query.exec(sql) : query.prepare(sql);
    if (ok && !values.isEmpty()) {
        for (const QVariant &value : values)
            query.addBindValue(SqlDialect::storedValue(value));
        ok = query.exec();
    }
    return ok;
}

// The texts a prepared statement was given, as they may be stored: a
// write's own reads compare with what it will store.
void storeBoundTexts(QSqlQuery &query)
{
    const int count = query.boundValues().size();
    for (int i = 0; i < count; ++i) {
        const QVariant value = query.boundValue(i);
        if (value.userType() != QMetaType::QString)
            continue;
        const QString text = value.toString();
        const QString stored = SqlDialect::storedText(text);
        if (stored.size() != text.size())
            query.bindValue(i, stored);
    }
}

bool isRead(const QString &sql)
{
    const QStringRef start = sql.leftRef(16).trimmed();
    return start.startsWith(QLatin1String("select"), Qt::CaseInsensitive)
        || start.startsWith(QLatin1String("with"), Qt::CaseInsensitive);
}

}

namespace {

bool execBoundNow(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    if (!ConnectionWatch::isOpen(query.driver()))
        return false;
    bool ok = runBound(query, sql, values);
    // A read runs again on a session opened afresh; a write may have reached
    // the server, so it is left to the loss.
    if (!ok && isRead(sql) && ConnectionWatch::renewAfterLoss(query.driver(), query.lastError()))
        ok = runBound(query, sql, values);
    if (!ok) {
        kdDebug() << "SQL failed: " << sql << " " << query.lastError();
        ConnectionWatch::failed(query.driver(), query.lastError());
    }
    return ok;
}

bool execStoredNow(QSqlQuery &query)
{
    if (!ConnectionWatch::isOpen(query.driver()))
        return false;
    if (query.exec())
        return true;
    ConnectionWatch::failed(query.driver(), query.lastError());
    return false;
}

QSqlDatabase queuedDatabase()
{
    return QSqlDatabase::database(KDDBHelper::masterConnectionName(), false);
}

// A row statement on the connection whose edits may wait runs as a write
// of its scope, or as a scope of its own when none is open: later, it runs
// again on a query of its own.
bool writeInTurn(const std::function<bool()> &now, const std::function<bool()> &later)
{
    const QSqlDatabase db = queuedDatabase();
    if (SqlTransaction::isOpenOn(db.connectionName()))
        return SqlTransaction::write(db, now, later);
    SqlTransaction transaction(db);
    return transaction.isActive() && SqlTransaction::write(db, now, later) && transaction.commit();
}

} // namespace

bool SqlDialect::execBound(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    kdDebug() << "SQL: " << sql;
    if (!isRowWrite(sql) || !WriteQueue::queues(query.driver()))
        return execBoundNow(query, sql, values);
    return writeInTurn([&] { return execBoundNow(query, sql, values); },
                       [sql, values] {
                           QSqlQuery own(queuedDatabase());
                           return execBoundNow(own, sql, values);
                       });
}

bool SqlDialect::prepare(QSqlQuery &query, const QString &sql)
{
    if (!ConnectionWatch::isOpen(query.driver()))
        return false;
    if (query.prepare(sql))
        return true;
    ConnectionWatch::failed(query.driver(), query.lastError());
    return false;
}

bool SqlDialect::exec(QSqlQuery &query)
{
    storeBoundTexts(query);
    return execStored(query);
}

bool SqlDialect::execStored(QSqlQuery &query)
{
    const QString sql = query.lastQuery();
    if (!isRowWrite(sql) || !WriteQueue::queues(query.driver()))
        return execStoredNow(query);
    QVariantList values;
    const int count = query.boundValues().size();
    for (int i = 0; i < count; ++i)
        values << query.boundValue(i);
    return writeInTurn([&query] { return execStoredNow(query); },
                       [sql, values] {
                           QSqlQuery own(queuedDatabase());
                           own.setForwardOnly(true);
                           if (!prepare(own, sql))
                               return false;
                           for (const QVariant &value : values)
                               own.addBindValue(value);
                           return execStoredNow(own);
                       });
}

bool SqlDialect::isConnectionLost(Engine engine, const QSqlError &error)
{
    if (error.driverText() == kNotOpen)
        return true;
    const QString code = error.nativeErrorCode();
    if (engine == PostgreSQL) {
        return error.type() == QSqlError::ConnectionError || code.startsWith(QLatin1String("08"))
            || code == QLatin1String("57P01") || code == QLatin1String("57P02") || code == QLatin1String("57P03");
    }
    bool numeric = false;
    // Extended codes keep the primary one in their low byte.
    const int primary = code.toInt(&numeric) & 0xff;
    return numeric && (primary == kSqliteIoError || primary == kSqliteCannotOpen || primary == kSqliteNotADatabase);
}

bool SqlDialect::isWriteRefused(Engine engine, const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    if (engine == PostgreSQL)
        return code == QLatin1String("42501") || code == QLatin1String("25006");
    bool numeric = false;
    return (code.toInt(&numeric) & 0xff) == kSqliteReadOnly && numeric;
}

bool SqlDialect::isBusy(Engine engine, const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    if (engine == PostgreSQL)
        return code == QLatin1String("55P03") || code == QLatin1String("40P01") || code == QLatin1String("40001");
    bool numeric = false;
    const int primary = code.toInt(&numeric) & 0xff;
    return numeric && (primary == kSqliteBusy || primary == kSqliteLocked);
}

bool SqlDialect::isRowWrite(const QString &sql)
{
    const QStringRef start = sql.leftRef(16).trimmed();
    for (const char *verb : {"insert", "update", "delete", "replace"}) {
        if (start.startsWith(QLatin1String(verb), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QSqlError SqlDialect::notOpenError()
{
    return QSqlError(kNotOpen, QString(), QSqlError::ConnectionError);
}
