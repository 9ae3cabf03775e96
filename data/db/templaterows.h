#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QSqlQuery;

// The rows a project template carries and the one routine that reads and
// writes them, used on both sides: export (MASTER -> file) and import
// (file -> MASTER). Column names come only from the fixed tables below.
namespace TemplateRows {

enum class Kind { Text, Number, Date };

struct Column
{
    QString name;
    Kind kind;
    // NOT NULL with a default: a NULL value is left out so the default applies.
    bool required;
};

struct Table
{
    QString name;
    QVector<Column> columns;

    QStringList columnNames() const;
    // The columns a template carries: all but the creation time, which the
    // import sets to its own time.
    QStringList templateColumns() const;
    Kind kindOf(const QString &column) const;
};

const Table &projects();
const Table &lanes();
const Table &tasks();
const Table &laneOrders();

// Column name -> value, names as the tables above spell them.
using Row = QHash<QString, QVariant>;

// The wanted columns that the table on db really has (older templates lack
// some); an empty list when the table is missing.
QStringList presentColumns(QSqlDatabase db, const Table &table, const QStringList &wanted);

// Projects and tasks: every variant of a template has both (lanes came later).
bool holdsTemplateTables(QSqlDatabase db);

// Reads rows on one connection, preparing each statement once: a template
// is read row by row, thousands of times the same statement.
class RowReader
{
public:
    explicit RowReader(QSqlDatabase db);
    ~RowReader();

    RowReader(const RowReader &) = delete;
    RowReader &operator=(const RowReader &) = delete;

    // Rows whose keyColumn equals key, in id order; only the given columns.
    // keyColumn must be one of the table's columns.
    QVector<Row> select(const Table &table, const QStringList &columns, const QString &keyColumn,
                        const QString &key);
    // The first row with that uid; an empty row when there is none.
    Row selectByUid(const Table &table, const QStringList &columns, const QString &uid);

private:
    QSqlQuery *prepared(const QString &sql);

    QSqlDatabase m_db;
    QHash<QString, QSqlQuery *> m_queries;
};

// Inserts the row's columns in the table's order, every value bound.
bool insert(QSqlDatabase db, const Table &table, const Row &row);

// The row as a template file stores it: every value as text, NULL kept.
Row toTemplateValues(const Row &row);
// The row as MASTER stores it: an empty text in a number or date column
// (older templates wrote NULL that way) becomes NULL; numbers are bound as
// numbers so every engine takes them.
Row toStoredValues(const Table &table, const Row &row);

// deleted_flag 1 (in the Trash) or 2 (purged).
bool isDeleted(const Row &row);

// A typed NULL, so drivers that need a type for NULL get one.
QVariant nullText();

}

// A named SQLite connection to a template file, closed and unregistered
// when it goes out of scope.
class TemplateFileConnection
{
public:
    TemplateFileConnection(const QString &name, const QString &path, bool readOnly);
    ~TemplateFileConnection();

    TemplateFileConnection(const TemplateFileConnection &) = delete;
    TemplateFileConnection &operator=(const TemplateFileConnection &) = delete;

    bool isOpen() const;
    QSqlDatabase database() const;

private:
    QString m_name;
};
