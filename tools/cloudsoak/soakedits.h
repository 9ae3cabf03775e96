#pragma once

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

class ActionModel;
class SyncDispatcher;

// Random edits of one soak instance, each the data-layer call a user's
// action makes: tasks added, renamed, completed, trashed and moved,
// projects and contexts made, lanes and their tasks, context links,
// progress entries and link attachments, projects deleted. The records
// edited are drawn from the whole database, so both instances edit some
// of the same ones.
class SoakEdits
{
public:
    SoakEdits(QSqlDatabase db, SyncDispatcher *sync, quint32 seed, const QString &tag);

    // One edit; true when the data layer acknowledged it (written).
    bool editOnce(QString *what);

private:
    std::unique_ptr<ActionModel> listOf(const QString &project) const;
    QStringList uids(const QString &sql) const;
    QString anyOf(const QStringList &uids);
    QString someProject();
    QString someTask(QString *project);
    QString title(const char *what);

    bool addProject();
    bool addContext();
    bool addTask();
    bool renameTask();
    bool completeTask();
    bool trashTask();
    bool moveTask();
    bool addLaneTask();
    bool linkContext();
    bool addProgress();
    bool deleteProject();

    QSqlDatabase m_db;
    SyncDispatcher *m_sync;
    QRandomGenerator m_random;
    QString m_tag;
    int m_count = 0;
};
