#pragma once

#include <QDateTime>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>

class ActionModel;

// New tasks: those of the list controller's add commands, quick add, pasted
// lines, items handed over by the system or by links, drops on library rows
// and imported folders. Each call writes its tasks and their first values,
// with their change-log and push-queue rows, in one transaction: all of
// them or, when a step fails, none.
class TaskAdds
{
public:
    struct Field
    {
        QString name; // a task column
        QVariant value;
    };

    // A task made beside a row of the shown list, or filed without joining
    // it (shown false).
    struct Beside
    {
        QModelIndex anchor; // invalid: the list's top level
        int aidType = -1;   // below 0: the project's default type
        QString name;
        QString url;
        QString project; // empty: the anchor's or the list's project
        QString review;  // stored review time, written with the insert
        bool shown = true;
        // Written on the new row in this order: through the shown row, or
        // by uid when the task does not join the list.
        QVector<Field> fields;
        QString lane;    // the board lane the task goes to
        QString context; // a context the task is linked to
        QString note;
        bool noteIsHTML = false;
    };

    // A task filed into a project as it arrives from a text or an import.
    struct FiledTask
    {
        QString name;
        QString url;
        QString review;
        QString start;
        QString end;
        QString comment;
        bool completed = false; // completed now
    };

    struct Filing
    {
        QString project;
        QVector<FiledTask> tasks;
        QString templateUID; // its plain contexts go to every task
        QDateTime review;    // written after the insert when valid
        QVector<Field> fields; // then written by uid
    };

    struct Outcome
    {
        bool written = false;
        QStringList uids;     // the new tasks, in order
        QStringList projects; // the projects whose counts change
        QStringList contexts; // the contexts the new tasks carry
        QString selectUID;    // the new row of the shown list, if any
        bool reloaded = false; // a failed add reloaded the model

        QString uid() const { return uids.value(0); }
    };

    explicit TaskAdds(ActionModel *model);

    Outcome addBeside(const Beside &request);
    Outcome file(const Filing &request);

private:
    bool writeFields(const QString &uid, const QVector<Field> &fields, bool throughRow);
    bool writeNote(const QString &uid, const QString &note, bool isHTML, bool throughRow);
    Outcome finish(bool committed, const QStringList &uids, bool shown);

    QPointer<ActionModel> m_model;
};
