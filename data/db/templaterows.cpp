#include "data/db/templaterows.h"

#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/db/namelimit.h"
#include "data/db/paddedcolumns.h"
#include "data/db/sqldialect.h"

#include <QSqlError>
#include <QSqlQuery>

namespace TemplateRows {

namespace {

Column text(const char *name)
{
    return {QString::fromLatin1(name), Kind::Text, false};
}

Column number(const char *name, bool required = false)
{
    return {QString::fromLatin1(name), Kind::Number, required};
}

Column date(const char *name)
{
    return {QString::fromLatin1(name), Kind::Date, false};
}

QVariant storedValue(Kind kind, const QVariant &value)
{
    if (value.isNull())
        return nullText();
    const QString written = value.toString();
    if (kind == Kind::Text)
        return written;
    const QString trimmed = written.trimmed();
    if (trimmed.isEmpty())
        return nullText();
    if (kind == Kind::Date)
        return written;
    bool ok = false;
    const qlonglong whole = trimmed.toLongLong(&ok);
    if (ok)
        return whole;
    const double fraction = trimmed.toDouble(&ok);
    if (ok)
        return fraction;
    // Not a number: kept as written, as SQLite itself would store it.
    return written;
}

}

QStringList Table::columnNames() const
{
    QStringList names;
    for (const Column &column : columns)
        names << column.name;
    return names;
}

QStringList Table::templateColumns() const
{
    QStringList names = columnNames();
    names.removeAll(QStringLiteral("created_dt"));
    return names;
}

Kind Table::kindOf(const QString &column) const
{
    for (const Column &c : columns) {
        if (c.name == column)
            return c.kind;
    }
    return Kind::Text;
}

const Table &projects()
{
    static const Table table{QStringLiteral("aiprojects"),
                             {text("uid"), text("name"), text("super_uid"), text("type"), number("colorder"),
                              text("viewsettings"), number("defaults_behaviour"), text("comment"),
                              number("priority"), number("flagged"), number("category"), text("delegatedto"),
                              number("task_type"), number("task_priority"), text("task_owner"),
                              number("task_protectionlevel"), text("informonprogress"),
                              number("protectionlevel"), number("status"), number("runstatus"),
                              date("review_dt"), date("start_dt"), date("end_dt"), text("publish_flag"),
                              number("custom_icon_id")}};
    return table;
}

const Table &lanes()
{
    static const Table table{QStringLiteral("aikanbanstreams"),
                             {text("uid"), text("super_uid"), text("ASSOC_TYPE"), text("ASSOC_TARGET"),
                              number("colorder"), text("name"), number("custom_icon_id"), text("color"),
                              text("status"), text("comment"), number("flagged"), date("created_dt")}};
    return table;
}

const Table &tasks()
{
    static const Table table{QStringLiteral("aiitems"),
                             {text("uid"), text("name"), text("type"), text("aiprojects_uid"),
                              number("priority", true), date("start_dt"), date("end_dt"), date("completed_dt"),
                              number("flagged", true), number("category"), number("task_type"),
                              text("task_owner"), text("delegatedto"), text("informonprogress"), text("comment"),
                              date("review_dt"), text("consulted"), text("location"), text("url"),
                              number("deleted_flag"), text("repeat"), number("duration"), text("super_uid"),
                              number("protectionlevel"), number("progresspercent"), text("repeat_super_uid"),
                              date("repeat_dt"), text("kanban_uid"), date("created_dt")}};
    return table;
}

const Table &laneOrders()
{
    static const Table table{QStringLiteral("aikanbanstreamsorting"),
                             {text("uid"), text("ASSOC_TYPE"), text("ASSOC_TARGET"),
                              text("aikanbanstreams_super_uid"), text("aikanbanstreams_uid"),
                              number("sorting")}};
    return table;
}

QStringList presentColumns(QSqlDatabase db, const Table &table, const QStringList &wanted)
{
    const QStringList present = SqlDialect::columnsOf(db, table.name);
    QStringList columns;
    for (const QString &column : wanted) {
        if (present.contains(column, Qt::CaseInsensitive))
            columns << column;
    }
    return columns;
}

bool holdsTemplateTables(QSqlDatabase db)
{
    return SqlDialect::tableExists(db, projects().name) && SqlDialect::tableExists(db, tasks().name);
}

RowReader::RowReader(QSqlDatabase db)
    : m_db(db)
{
}

RowReader::~RowReader()
{
    qDeleteAll(m_queries);
}

QSqlQuery *RowReader::prepared(const QString &sql)
{
    QSqlQuery *&query = m_queries[sql];
    if (!query) {
        query = new QSqlQuery(m_db);
        query->setForwardOnly(true);
        if (!query->prepare(sql))
            kdDebug() << "TemplateRows::select" << sql << query->lastError();
    }
    return query;
}

QVector<Row> RowReader::select(const Table &table, const QStringList &columns, const QString &keyColumn,
                               const QString &key)
{
    QVector<Row> rows;
    if (columns.isEmpty() || !table.columnNames().contains(keyColumn))
        return rows;
    QSqlQuery *query = prepared(QStringLiteral("select %1 from %2 where %3 = ? order by id")
                                    .arg(columns.join(QStringLiteral(", ")), table.name, keyColumn));
    query->addBindValue(key);
    if (!query->exec()) {
        kdDebug() << "TemplateRows::select" << query->lastQuery() << query->lastError();
        return rows;
    }
    while (query->next()) {
        Row row;
        for (int i = 0; i < columns.size(); ++i)
            row.insert(columns.at(i), PaddedColumns::asWritten(table.name, columns.at(i), query->value(i)));
        rows << row;
    }
    query->finish();
    return rows;
}

Row RowReader::selectByUid(const Table &table, const QStringList &columns, const QString &uid)
{
    // A uid held twice (a sync glitch) is copied once: the oldest row counts.
    return select(table, columns, QStringLiteral("uid"), uid).value(0);
}

bool insert(QSqlDatabase db, const Table &table, const Row &row)
{
    QStringList names;
    QVariantList values;
    for (const Column &column : table.columns) {
        if (!row.contains(column.name))
            continue;
        const QVariant value = row.value(column.name);
        if (column.required && value.isNull())
            continue;
        names << column.name;
        values << value;
    }
    if (names.isEmpty())
        return false;
    // A template may come from anyone: a name too long for its column is
    // cut, its whole text in the note.
    NameLimit::fitNewRow(table.name, names, values);
    const QString marks = QStringLiteral("?, ").repeated(names.size()).chopped(2);
    const QString sql = QStringLiteral("insert into %1 (%2) values (%3)")
                            .arg(table.name, names.join(QStringLiteral(", ")), marks);
    return KDDBHelper::runSQLOnDatabase(sql, db, values);
}

Row toTemplateValues(const Row &row)
{
    Row written;
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        written.insert(it.key(), it.value().isNull() ? nullText() : QVariant(it.value().toString()));
    return written;
}

Row toStoredValues(const Table &table, const Row &row)
{
    Row stored;
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        stored.insert(it.key(), storedValue(table.kindOf(it.key()), it.value()));
    return stored;
}

bool isDeleted(const Row &row)
{
    const QString flag = row.value(QStringLiteral("deleted_flag")).toString().trimmed();
    // Older templates wrote a live task's NULL flag as the empty text.
    if (flag.isEmpty())
        return false;
    bool ok = false;
    return !(flag.toDouble(&ok) == 0 && ok);
}

QVariant nullText()
{
    return QVariant(QVariant::String);
}

}

TemplateFileConnection::TemplateFileConnection(const QString &name, const QString &path, bool readOnly)
    : m_name(name)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    if (readOnly)
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        kdDebug() << "TemplateFileConnection" << name << path << db.lastError();
}

TemplateFileConnection::~TemplateFileConnection()
{
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

bool TemplateFileConnection::isOpen() const
{
    return database().isOpen();
}

QSqlDatabase TemplateFileConnection::database() const
{
    return QSqlDatabase::database(m_name, false);
}
