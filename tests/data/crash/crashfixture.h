#pragma once

// The rows the crash writer works on, shared by the writer and the checker.
// Every uid of the fixture starts with "crash-", so the checker can tell
// them from the built-in rows.

#include <QSqlDatabase>
#include <QStringList>

namespace CrashFixture {

const int kMovedTasks = 50;
// Every tenth moved task has two subtasks that follow it.
const int kParentStep = 10;
const int kSubtasksEach = 2;
const int kLanes = 5;

extern const QString kMoveA;
extern const QString kMoveB;
extern const QString kBoard;

QStringList movedTasks();
// Each moved task with subtasks, followed by its subtasks.
QStringList subtasksOf(const QString &parent);
QStringList lanes();
// The lane order rows the fixture writes; later drags write rows of their own.
QStringList initialLaneOrderRows();

// The projects of a deletion group, the root first, and the tasks filed in them.
QStringList groupProjects(const QString &root);
QStringList groupTasks(const QString &root);
// Every deletion group ever made, live or deleted, in order.
QStringList groupRoots(QSqlDatabase db);

// True when the fixture is in the file; it is written in one transaction,
// so one of its rows stands for all of it.
bool exists(QSqlDatabase db);
// Writes the fixture unless it is there; false when it could not be written.
bool ensure(QSqlDatabase db);
// A live deletion group, made (in one transaction) when none is left;
// empty when it could not be made.
QString liveGroup(QSqlDatabase db);

}
