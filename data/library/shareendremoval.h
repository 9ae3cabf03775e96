#pragma once

#include <QSqlDatabase>
#include <QString>

// When a share ends, the project another user shared with this one leaves
// the database with its tasks, their attachments and context links, and the
// project's own context links. Nothing is logged or queued: the removal is
// this side's alone. Runs inside the caller's transaction when one is open.
class ShareEndRemoval
{
public:
    ShareEndRemoval() = delete;

    // True when the project is shared with this user (its informonprogress
    // is not empty).
    static bool isSharedProject(QSqlDatabase db, const QString &projectUid);
    // Removes a shared project; an own project or an unknown uid stays.
    // False when a statement failed.
    static bool removeSharedProject(QSqlDatabase db, const QString &projectUid);
};
