#pragma once

#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// Rows that arrive from another copy of the database, written as they
// arrive and with no change-log or push-queue row, so they are never sent
// back where they came from. The sender's rules say which tables take rows
// and which columns store an empty value as NULL; the local key `id` is
// never written, and a record naming a column its table lacks is left out.
class ArrivingRows
{
public:
    using Values = QVector<QPair<QString, QString>>;

    struct Rules
    {
        QStringList tables;
        // Compared without regard to case.
        QStringList nullableColumns;
    };

    ArrivingRows(QSqlDatabase db, Rules rules);

    // False, and nothing kept, for a table outside the rules, a record
    // without a uid or one naming an unknown column.
    bool addRecord(const QString &table, const Values &values);
    bool addDelete(const QString &table, const QString &uid);

    int recordCount() const { return m_records.size(); }

    // Every record in one transaction, and then also(), in the same one;
    // false with nothing kept when a statement or also() failed. then()
    // runs once the transaction is committed.
    bool write(const std::function<bool()> &also = {}, const std::function<void()> &then = {});

private:
    struct Record
    {
        QString table;
        Values values;
        bool remove = false;
    };

    bool writeRecord(const Record &record);
    bool uidExists(const QString &table, const QString &uid, bool *ok);
    bool insertRecord(const Record &record);
    bool updateRecord(const Record &record, const QString &uid);
    bool deleteRecord(const Record &record);
    QVariant storedValue(const QString &column, const QString &value) const;
    QString columnOf(const QString &table, const QString &name) const;

    QSqlDatabase m_db;
    Rules m_rules;
    QVector<Record> m_records;
};
