#pragma once

// What the import fuzz targets share: an application, a database in memory
// as MASTER with the program's tables, dialogs answered by a script, and
// the input as a file of its own for the import to read.

#include <QByteArray>
#include <QString>

namespace ImportDatabase {

// Once per process; gui makes the application a GUI one on the offscreen
// platform, for inputs that need one (drop events).
void setUp(const char *name, bool gui = false);
// The input in a file with that ending; the same path every time.
QString inputFile(const QByteArray &bytes, const char *ending);
// Aborts unless the import that gave root (empty: none) is there whole,
// every record with one change-log and one push-queue row, or nothing is.
void checkWholeOrNothing(const QString &root);
// Empties the tables an import writes, so the database stays small.
void clearImports();
// The number of records of the import, or of any write, made since the
// last clearImports(); and how many of their names are not one line.
qint64 importedRecords();
qint64 namesNotOnOneLine();
// Forgets the messages the scripted dialogs were shown; the count of them.
int takeShownMessages();

}
