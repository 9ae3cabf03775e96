#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// When a share ends, the project another user shared with this one leaves
// the database with its tasks and every row that names either: attachments,
// context links, progress entries, reminders, dependencies, sorting rows,
// and the project's context links, lanes and lane sorting rows. Nothing is logged or queued: the removal is
// this side's alone. Runs inside the caller's transaction when one is open.
class ShareEndRemoval
{
public:
    ShareEndRemoval() = delete;

    // True when the project is shared with this user (its informonprogress
    // is not empty).
    static bool isSharedProject(QSqlDatabase db, const QString &projectUid);
    // The projects shared with this user, in storage order.
    static QStringList sharedProjectUids(QSqlDatabase db);
    // Removes a shared project in one transaction; an own project or an unknown uid stays.
    // False when a statement failed.
    static bool removeSharedProject(QSqlDatabase db, const QString &projectUid);
};
