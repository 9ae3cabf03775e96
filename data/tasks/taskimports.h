#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

class SyncDispatcher;

// The records of one file import (projects, contexts, tasks, their context
// links and web links) written in one transaction with their change-log
// and push-queue rows: all of them or, when a statement fails, none. Names
// too long for their columns are cut with their whole text in the note;
// HTML notes come from outside and are cleaned before they are stored.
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

    // committed runs once the rows are committed, never after a rollback.
    Outcome write(const Records &records, const std::function<void()> &committed = {});

private:
    bool writeRows(const Records &records);
    bool insertLogged(const QString &table, const QString &insertHead, const QVector<QVariantList> &rows,
                      const QStringList &uids);
    QVector<QVariantList> taskRows(const Records &records) const;
    QVector<QVariantList> webLinkRows(const Records &records) const;

    QSqlDatabase m_db;
    SyncDispatcher *m_dispatcher;
    QString m_now;
};
