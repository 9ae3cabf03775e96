#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

// Nothing is written into a deleted project or onto a deleted task, by
// this program or another sharing the database: the one place that knows
// the rule, and that tells the window when a write was refused for it.
//
// The check runs in the writer's transaction, before its write. On the
// server the rows checked stay locked against a deletion until that
// transaction ends, and a deletion holds its rows before it marks them, so
// of two programs one waits for the other. On a file the engine has one
// writer: a deletion committed after the check makes the write fail.
//
// A write of stored task or project rows checks them in the statement that
// finds them: it reads each row's own deleted flag and, for a task, its
// project's, and on the server locks the rows as its update would. A
// project's deletion trashes its tasks in its own transaction, so a writer
// that waited for it reads the task's own flag as the deletion left it.
class LiveParents : public QObject
{
    Q_OBJECT

public:
    static LiveParents *instance();

    // What a refused write found: a task deleted on its own, or a project
    // deleted (with its tasks); in that order of weight.
    enum Gone { Live = 0, TaskGone = 1, ProjectGone = 2 };

    // The tables whose rows the rule covers: tasks and projects.
    static bool covers(const QString &table);
    // An expression over a row of the table in a statement's own "from
    // <table>", a Gone: ProjectGone for a deleted project or a task of
    // one, TaskGone for a task deleted on its own, else Live.
    static QString deletedOfRow(const QString &table);
    // What ends a select of rows of the table that are about to be
    // updated: on the server the update's own row lock, taken at once.
    static QString rowLock(const QSqlDatabase &db, const QString &table);

    // True when no row of the projects or tasks is deleted; a uid that
    // names no row counts as live (the built-in lists have none). False is
    // told as a refusal.
    static bool hold(QSqlDatabase db, const QStringList &projects, const QStringList &tasks = {});
    // Before a deletion marks the rows of the table: a write under them
    // that checked first is waited for, and one that checks later waits.
    static bool holdForDeletion(QSqlDatabase db, const QString &table, const QStringList &uids);
    // A write found its task or project deleted and stored nothing.
    static void refuse(Gone gone = ProjectGone);

    // True from a refusal until the next change is stored.
    bool hasRefused() const { return m_refused; }
    // What the last refusal found; Live without one.
    Gone refusedFor() const { return m_refused ? m_gone : Live; }
    // Another change was stored, another list shown or another database
    // opened.
    void clear();

signals:
    void refusedChanged();
    // Queued, once for each refusal: what is shown may name deleted rows.
    void refused();

private:
    LiveParents() = default;

    // Reads the rows' flags under a share lock on the server; false when
    // the statement failed.
    static bool readDeleted(QSqlDatabase db, const QString &table, const QStringList &uids, bool &deleted);

    bool m_refused = false;
    Gone m_gone = Live;
};
