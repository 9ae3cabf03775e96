#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

class QSqlQuery;
class SqlTransaction;
class SyncDispatcher;
class WriteBack;

// The records of one file import (projects, contexts, tasks, their context
// links and web links) written in one transaction with their change-log
// and push-queue rows: all of them or, when a statement fails, none. Names
// too long for their columns are cut with their whole text in the note;
// HTML notes come from outside and are cleaned before they are stored.
// A large import is written in steps inside its one transaction: begin(),
// writeSome() until nothing is left, then finish(); an import that ends
// before finish() is rolled back whole.
class TaskImports
{
public:
    // A project or a context; an empty parent is the top level.
    struct LibraryRecord
    {
        QString uid;
        QString name;
        QString parent;
    };
    using Project = LibraryRecord;
    using Context = LibraryRecord;
    // Dates are stored texts (UTC), empty for none; duration in minutes,
    // null for none.
    struct Task
    {
        QString uid;
        QString project;
        QString name;
        QString parent;
        QString start;
        QString end;
        QString completed;
        bool flagged = false;
        QString note;
        bool richNote = false;
        QVariant duration;
    };
    struct ContextLink
    {
        QString uid;
        QString task;
        QString context;
    };
    struct WebLink
    {
        QString uid;
        QString task;
        QString link;
    };
    // Each list in the order its rows are written.
    struct Records
    {
        // A record uid with the import's counter: a large import's uids run
        // ahead of the clock, and another run soon after must not make the
        // same ones.
        QString newUid();

        int made = 0;
        QString root; // the project at the top of what is imported
        QVector<Project> projects;
        QVector<Context> contexts;
        QVector<Task> tasks;
        QVector<ContextLink> contextLinks;
        QVector<WebLink> webLinks;
    };
    struct Outcome
    {
        bool written = false;
        QString root;
        QStringList projects; // whose counts change
        QString error;        // the database's text when nothing was written
    };

    static const int kMostLinkCharacters = 1024;

    // Without a dispatcher the changes are queued for the next push all the same.
    explicit TaskImports(QSqlDatabase db, SyncDispatcher *dispatcher = nullptr);
    ~TaskImports();
    TaskImports(const TaskImports &) = delete;
    TaskImports &operator=(const TaskImports &) = delete;

    // committed runs once the rows are committed, never after a rollback.
    Outcome write(const Records &records, const std::function<void()> &committed = {});

    // Opens the transaction; the records must outlive the writing.
    bool begin(const Records &records);
    // Writes rows while keepGoing() says so, at least one statement's worth;
    // false when a statement failed (finish() then writes nothing).
    bool writeSome(const std::function<bool()> &keepGoing);
    bool hasRowsLeft() const { return m_table < m_tables.size(); }
    int rowsWritten() const { return m_written; }
    int rowCount() const { return m_rowCount; }
    // Commits what was written, or rolls it back after a failure.
    Outcome finish(const std::function<void()> &committed = {});
    // Before finish(), for a large import into a file: true when the rows
    // written can go to the disk first, with flushToFile() on this thread
    // and then syncFile() on a thread beside the window, so the commit has
    // little left to wait for.
    bool writesAFile() const;
    void flushToFile();
    void syncFile();

private:
    // The rows of one table, made one at a time as they are written.
    struct Table
    {
        QString name;
        QString insertHead;
        int count;
        std::function<QVariantList(int)> row;
        std::function<QString(int)> uid;
    };

    QVector<Table> tablesOf(const Records &records);
    bool writeNextRows(Table &table);
    QVariantList taskRow(const Task &task) const;

    QSqlDatabase m_db;
    SyncDispatcher *m_dispatcher;
    QString m_now;
    const Records *m_records = nullptr;
    std::unique_ptr<SqlTransaction> m_transaction;
    // What the steps wrote goes to the disk meanwhile, not all at the commit.
    std::unique_ptr<WriteBack> m_writeBack;
    // The insert of the table being written, prepared once for its steps.
    std::unique_ptr<QSqlQuery> m_insert;
    QVector<Table> m_tables;
    QHash<QString, QStringList> m_longLinks;
    QVector<int> m_storedLinks;
    int m_table = 0;
    int m_nextRow = 0;
    int m_written = 0;
    int m_rowCount = 0;
    bool m_failed = false;
};
