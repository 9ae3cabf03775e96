#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include <functional>

class QSqlQuery;

// While one lives on the interface thread, a list's long read runs on a
// thread of its own with a connection of its own to the same database,
// through the runner it was given (which lets the window draw meanwhile).
// Its rows are taken only when nothing was written to the database in
// between; otherwise, when the side connection fails or where no side
// connection can see the same data (a database in memory, an open
// transaction), the list reads on its own connection as before. The reads
// of many sections can go beside at once, ahead of the build that asks for
// them: their rows wait in the connection's cache, which forgets them at
// the first change of the data.
class ListReadBeside
{
public:
    using Work = std::function<bool()>;
    // Runs work on another thread and returns once it ended; false when it
    // did not run or did not end well.
    using Runner = std::function<bool(const Work &work)>;
    using Row = QVector<QVariant>;
    using RowOf = std::function<Row(const QSqlQuery &query)>;
    struct Statement
    {
        QString sql;
        QVariantList values;
    };

    explicit ListReadBeside(Runner runner);
    ~ListReadBeside();
    ListReadBeside(const ListReadBeside &) = delete;
    ListReadBeside &operator=(const ListReadBeside &) = delete;

    // The rows of the statement on db's data, read beside; false when they
    // must be read on db itself. A scope's first few reads go beside (the
    // list's own and its sections'); the rest read on db.
    static bool read(const QSqlDatabase &db, const QString &sql, const QVariantList &values, const RowOf &rowOf,
                     QVector<Row> &rows);
    // Whether a scope lives on this thread that is not reading now.
    static bool mayReadAhead();
    // The rows of each statement read beside in one go, on one side
    // connection, for takeReadAhead(); counts as one of the scope's reads.
    // Only where the connection's cache can keep them: a file.
    static void readAhead(const QSqlDatabase &db, const QVector<Statement> &statements, const RowOf &rowOf);
    // The rows read ahead for the statement while the data stayed as they
    // were; false when there are none, or no scope lives.
    static bool takeReadAhead(const QSqlDatabase &db, const QString &sql, const QVariantList &values,
                              QVector<Row> &rows);

private:
    // The rows of each statement, read beside; false when they must be read
    // on db itself.
    bool readNow(const QSqlDatabase &db, const QVector<Statement> &statements, const RowOf &rowOf,
                 QVector<QVector<Row>> &rows);

    Runner m_runner;
    ListReadBeside *m_outer = nullptr;
    int m_sideReads = 0;
    bool m_reading = false;
    QString m_readAheadConnection;
};
