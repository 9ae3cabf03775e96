#pragma once

#include <functional>

#include <QSet>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

// The cloud push queue (aisyncdispatch) as the push chain reads and empties
// it, one statement a call. A row set aside stays in the table, so that the
// next session tries it again; for this queue's life it is skipped.
class PushQueue
{
public:
    struct Row
    {
        qint64 id = -1;
        QString action;
        QString table;
        QString uid;
        // The newest row queued when this one was read: what was sent for it
        // then covers no change queued later.
        qint64 lastQueuedId = -1;

        bool isValid() const { return id >= 0; }
    };

    // The oldest row not set aside; an invalid row when there is none or
    // the read failed.
    Row head(QSqlDatabase db) const;
    // Rows not set aside; 0 when the count failed.
    int count(QSqlDatabase db) const;
    // The rows a confirmation of row's change removes, and a change that
    // cannot be sent: for an INSERT or an UPDATE every INSERT and UPDATE row
    // of its record, for another action the record's rows of that action;
    // none queued after row.lastQueuedId when that is known.
    bool removeConfirmed(QSqlDatabase db, const Row &row) const;
    // Drops the queued creates and updates of a record, as a confirmation
    // of one would: a newer version arrived, and the local one must not
    // go out over it.
    static bool dropChanges(QSqlDatabase db, const QString &table, const QString &uid);
    // False once kMaxAside rows are set aside: a service that refuses so
    // much is left alone until the next session.
    bool setAside(qint64 id);
    int asideCount() const { return m_aside.size(); }

    // Every column of the record's rows, in the table's column order; no
    // rows for a table the cloud does not keep.
    static QVector<QSqlRecord> recordRows(QSqlDatabase db, const QString &table, const QString &uid);
    // The tables the cloud keeps; no other name reaches a statement.
    static const QStringList &pushedTables();
    static bool isPushedTable(const QString &table);
    // True when a change of the record waits to be pushed, set aside or
    // not, and when the queue cannot be read: a local edit must not be
    // overwritten by what arrives for it.
    static bool isQueued(QSqlDatabase db, const QString &table, const QString &uid);

    // Queues an INSERT of every record of the tables, table by table in
    // the order given, behind the rows already queued: one transaction and
    // one statement a table, queue rows only. False, with the queue as it
    // was, when a table is not pushed or a statement fails.
    // ended runs once the write is over, committed or not, after any
    // transaction around it commits: the push that follows reads the queue.
    static bool queueAllRecords(QSqlDatabase db, const QStringList &tables,
                                const std::function<void()> &ended = {});
    // Drops every queued row, set aside or not.
    static bool clear(QSqlDatabase db);

    static const int kMaxAside = 500;

private:
    static bool queueAllRecordsOf(QSqlDatabase db, const QStringList &tables);
    // " where id not in (?, …)" with its values, or nothing.
    QString asideClause(QVariantList &values) const;

    QSet<qint64> m_aside;
};
