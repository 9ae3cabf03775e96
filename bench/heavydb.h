#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// How much of everything the heavy-user database holds.
struct HeavyUserSizes
{
    int tasks = 50000;
    int completedTasks = 35000;
    int projects = 1500;
    int contexts = 300;
    int contextLinks = 120000;
    int repeatingTasks = 300;
    int urlAttachments = 2500;
    int fileAttachments = 600;

    // The default proportions for another number of tasks.
    static HeavyUserSizes forTasks(int taskCount);
};

// The database of a heavy user, the same for the same seed: tasks (most of
// them completed), nested projects with folders and meetings, contexts of
// every kind and their links, repeating tasks, subtasks, notes and
// attachments. Dates are spread around an anchor day, by default today
// (00:00 UTC), so lists of "today" and "this week" find work.
class HeavyUserDatabase
{
public:
    using Sizes = HeavyUserSizes;

    // The heavy user's seed: the database the programs that start the
    // program or a tool as a whole process are measured on.
    static constexpr quint32 kHeavyUserSeed = 7;

    // Fills a database whose tables and built-in rows exist (SQLite or
    // PostgreSQL), in one transaction. False when a write failed; nothing
    // is then kept.
    static bool generate(QSqlDatabase db, quint32 seed, const Sizes &sizes = Sizes(),
                         const QDateTime &anchor = QDateTime());

    // A new SQLite file in the first stored form of the program: no aiconfig,
    // fewer tables and columns, dates without or with any offset, durations
    // as "d:h:m" text. Replaces an existing file.
    static bool writeVersion1Database(const QString &path, int taskCount, quint32 seed,
                                      const QDateTime &anchor = QDateTime());
};
