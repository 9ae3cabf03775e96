#pragma once

// What the crash writers share: the file opened as the program opens its
// database, their messages on the error stream, and the command line of a
// writer that a kill loop drives:
//
//   HELPER FILE             writes until killed
//   HELPER --rounds N FILE  writes N rounds, then ends
//   HELPER --check FILE     exit 0 when the file is sound
//   HELPER --breaks         statements that break a file so the check fails

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

namespace CrashDatabase {

enum Exit { Sound = 0, Broken = 1, Usage = 2, NotOpened = 3, NotWritten = 4 };

struct Writer
{
    // Writes rounds rounds (below 0: until killed) into the file at path.
    std::function<int(const QString &path, int rounds)> write;
    // One line per broken rule of the open file, and a line about it.
    std::function<QStringList(QSqlDatabase db, QString *summary)> problems;
    QStringList breaks;
    // Run once the application object is made, before anything else.
    std::function<void()> start;
};

void say(const QString &text);
// A writer's statements that break a file, from its table of them.
template <size_t N>
QStringList statements(const char *const (&table)[N])
{
    QStringList list;
    for (const char *statement : table)
        list << QString::fromLatin1(statement);
    return list;
}
// Points the settings at path (a missing file is made) and opens it as
// MASTER; false, with the start-up's messages said, when it does not open.
bool openAsTheProgramDoes(const QString &path);
// The writer's program, from its command line.
int run(int argc, char **argv, const Writer &writer);

}
