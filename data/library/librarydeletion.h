#pragma once

#include <QString>
#include <QStringList>

class ProjectListModel;

// Deleting a project with its sub-projects and their tasks, or a context
// with its sub-contexts and links, from the library: one transaction on the
// library model's database, the change-log and push-queue rows written by
// the model's own writes. Neither can be undone.
class LibraryDeletion
{
public:
    struct Outcome
    {
        bool written = false;
        // The projects or contexts deleted: the sub-tree first, the chosen one last.
        QStringList removed;
        QStringList trashedTasks;
        // Library rows whose counts moved: the trash, and the archive when
        // completed tasks went to the trash.
        QStringList recount;
        // The tree must be read again: it took rows out for a write that did
        // not last, or it reads the contexts afresh inside the write.
        bool reloadLibrary = true;
    };

    // library: the project tree for deleteProject, the context tree for deleteContext.
    explicit LibraryDeletion(ProjectListModel *library);

    Outcome deleteProject(const QString &uid);
    Outcome deleteContext(const QString &uid);

private:
    ProjectListModel *m_library;
};
