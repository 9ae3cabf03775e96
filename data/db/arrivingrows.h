#pragma once

#include "data/db/arrivingvalues.h"

#include <QHash>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <memory>

class SqlTransaction;

// The one writer of rows that arrive from another copy of the database
// (the cloud, a paired device). Records are gathered, then written in one
// transaction with whatever else the sender's step needs; a long stream
// of records goes into its transaction as it is read instead (begin()). What arrives is
// never logged in aisynclog nor queued in aisyncdispatch, so it is not sent
// back. Only the tables of the sender's rules take rows, only columns the
// schema has, every value bound; the local `id` is never written. A project
// whose share ended goes with its tasks in the same transaction.
//
// What arrives is held to the rules typed data obeys (ArrivingValues): a
// value that does not fit its column is left out, a long name is cut with
// its whole text in the note, and a record over a size limit is refused
// whole while the rest is written. The built-in projects are neither
// changed nor removed, and a parent link that would close a loop is not
// stored.
class ArrivingRows
{
public:
    using Values = QVector<QPair<QString, QString>>;

    struct Rules
    {
        QStringList tables;
        // An empty value of these is stored as NULL; compared without regard to case.
        QStringList nullableColumns;
        // A local edit is weighed against what arrives for the record. When
        // both versions carry their time (ChangeTimes), the one changed
        // later is kept whole: a newer local one stays and is queued to be
        // sent again, an older one gives way and its queued change is
        // dropped. Otherwise a record whose change still waits in the push
        // queue is left alone, so that the local edit goes out.
        bool keepLocalEdits = false;
    };

    enum class Result {
        // Committed; also when there was nothing to write.
        Written,
        // Committed, but a record with a local edit was left alone: the edit
        // waits in the push queue.
        HeldBack,
        // A statement or the sender's step failed: every row as it was.
        Failed,
    };

    ArrivingRows(QSqlDatabase db, Rules rules);
    ~ArrivingRows();
    ArrivingRows(const ArrivingRows &) = delete;
    ArrivingRows &operator=(const ArrivingRows &) = delete;

    // The cloud's: the tables it keeps, queued local edits kept.
    static Rules cloudRules();
    // The columns whose empty value means none.
    static const QStringList &emptyAsNullColumns();

    QSqlDatabase database() const { return m_db; }
    bool takesTable(const QString &table) const { return m_rules.tables.contains(table); }

    // False, and nothing kept, for a table outside the rules, a record
    // without a uid or one naming an unknown column. The version's time
    // (ChangeTimes::member()) is no unknown column where a table lacks it.
    // Between begin() and finish() the record is written at once.
    bool addRecord(const QString &table, const Values &values);
    bool addDelete(const QString &table, const QString &uid);
    // The records gathered, or taken since begin().
    int recordCount() const { return m_records.size() + m_streamed; }
    // The records the last write refused or skipped (limits, built-in rows).
    int refusedCount() const { return m_refused; }
    // The records of the last write whose newer local version it queued to
    // be sent again.
    int resentCount() const { return m_resent; }

    // Every record gathered in one transaction, and then also(), in the
    // same one; then() runs once it is committed. The records are dropped
    // whatever the outcome.
    Result write(const std::function<bool()> &also = {}, const std::function<void()> &then = {});

    // A stream too long to hold: its transaction opens here, and each
    // record added until finish() is written as it comes, so that no more
    // than one is held. finish() writes also() in the same transaction and
    // commits; the object going first rolls it all back, as does a failed
    // write (failed() then says so and finish() fails).
    bool begin();
    bool failed() const { return m_failed; }
    Result finish(const std::function<bool()> &also = {}, const std::function<void()> &then = {});

    // One record as the cloud sends it, in one call: its rows as column
    // name and value (a member that is an object or a list reads as the
    // empty text); elements that are no usable row are not written.
    // committed runs once the record's transaction has committed.
    Result write(const QString &table, const QVariantList &rows, const std::function<void()> &committed = {});
    Result remove(const QString &table, const QString &uid, const std::function<void()> &committed = {});

    // Exactly that uid, in a table of the rules.
    bool uidExists(const QString &table, const QString &uid);

private:
    struct Record
    {
        QString table;
        Values values;
        bool remove = false;
        // The time the version carries, as it arrived.
        QString changed;
    };

    struct Columns
    {
        // Lower-case name to the name as the engine stores it.
        QHash<QString, QString> stored;
        QHash<QString, ArrivingValues::Column> kinds;
    };

    enum class RecordResult { Written, HeldBack, Refused, Failed };

    void take(const Record &record);
    const Columns &columnsOf(const QString &table);
    RecordResult writeRecord(const Record &record);
    enum class LocalEdit { Overwritten, Kept, Failed };
    LocalEdit weighLocalEdit(const Record &record, const QString &uid, bool exists);
    QString refusalOf(const Record &record, const QString &uid) const;
    bool uidExists(const QString &table, const QString &uid, bool *ok);
    bool insertRecord(const Record &record, const QString &uid);
    bool updateRecord(const Record &record, const QString &uid);
    bool boundValues(const Record &record, const QString &uid, bool exists, QStringList *columns,
                     QVariantList *values);
    bool closesLoop(const QString &table, const QString &uid, const QString &parent, bool *ok);
    QString storedParentOf(const QString &table, const QString &uid, bool *ok);
    bool deleteRecord(const Record &record, bool exists);
    bool endShare(const Record &record);
    bool storedValue(const QString &table, const QString &column, const QString &value, QVariant *stored);

    QSqlDatabase m_db;
    Rules m_rules;
    QVector<Record> m_records;
    QHash<QString, Columns> m_columns;
    int m_refused = 0;
    int m_resent = 0;
    // The stream's transaction and what it took.
    std::unique_ptr<SqlTransaction> m_transaction;
    int m_streamed = 0;
    bool m_heldBack = false;
    bool m_failed = false;
};
