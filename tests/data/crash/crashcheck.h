#pragma once

// What must hold of the crash writer's file after any kill: a sound file,
// each action there whole or not at all, and for every change its
// change-log row and its push-queue row until the cloud confirmed it.

#include <QSet>
#include <QSqlDatabase>
#include <QStringList>

namespace CrashCheck {

struct Summary
{
    bool tables = false;
    bool fixture = false;
    int moves = 0;
    int deletions = 0;
    int laneDrags = 0;
    int logRows = 0;
    int queueRows = 0;

    QString text() const;
};

// One line per broken rule; empty when the file is sound. With the records
// a service confirmed ("table|uid"), their change-log rows may have left
// the push queue; without, every one is queued.
QStringList problems(QSqlDatabase db, Summary *summary, const QSet<QString> *confirmed = nullptr);

}
