#pragma once

#include <QSqlDatabase>
#include <QString>

class SyncDispatcher;

// The rows of the tutorial: each row's ready statement and, for an insert
// of a row with a uid, its change-log and push-queue rows, in one
// transaction. Only a row written is logged and queued.
class TutorialRows
{
public:
    TutorialRows() = delete;

    // False when the row was skipped or nothing of it was written; the
    // change-log rows of one run share its timestamp.
    static bool write(QSqlDatabase db, const QString &table, const QString &uid, const QString &type,
                      const QString &sql, const QString &timestamp, SyncDispatcher *dispatcher);
};
