#pragma once

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// The one writer of rows that arrive from elsewhere (the cloud, a paired
// device). A record is one call and one transaction: the presence test, the
// write and the removal of a project whose share ended. What arrives is
// never logged in aisynclog nor queued in aisyncdispatch, so it is not sent
// back. Only the synchronised tables are written, only columns the schema
// has, every value bound; a record whose change still waits in the push
// queue is left alone, so that the local edit goes out and wins.
class ArrivingRows
{
public:
    enum class Result {
        // Committed; also when there was nothing to write.
        Written,
        // The record has an unpushed local change: nothing written.
        HeldBack,
        // The database refused a statement: every row as it was.
        Failed,
    };

    explicit ArrivingRows(QSqlDatabase db);

    QSqlDatabase database() const { return m_db; }

    // committed runs once the record's transaction has committed.
    Result remove(const QString &table, const QString &uid, const std::function<void()> &committed = {});
    // Each element a row as column name and value; elements that are no
    // usable row (not an object, fewer than three members, no uid, a column
    // the table lacks) are not written.
    Result write(const QString &table, const QVariantList &rows, const std::function<void()> &committed = {});

    // Exactly that uid, in a synchronised table.
    bool uidExists(const QString &table, const QString &uid) const;
    static bool isArrivingTable(const QString &table);

private:
    struct Columns
    {
        // Lower-case name to the name as the engine stores it.
        QHash<QString, QString> stored;
        QHash<QString, QVariant::Type> types;
    };

    enum class RowResult { Written, Skipped, Failed };

    const Columns &columnsOf(const QString &table);
    RowResult writeRow(const QString &table, QVariantMap row);
    // Column names as stored and their bound values, in the order of the
    // members' names; false when a member names no column of the table.
    bool boundColumns(const QString &table, const QVariantMap &row, bool update, QStringList &names,
                      QVariantList &values);
    QVariant boundValue(const QString &table, const QString &column, QVariant::Type type, const QVariant &value) const;
    Result finish(bool ok, bool heldBack, const std::function<void()> &committed);

    QSqlDatabase m_db;
    QHash<QString, Columns> m_columns;
};
