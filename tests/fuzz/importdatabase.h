#pragma once

// What the import fuzz targets share: an application, a database in memory
// as MASTER with the program's tables, dialogs answered by a script, and
// the input as a file of its own for the import to read.

#include <QByteArray>
#include <QString>

namespace ImportDatabase {

// Once per process.
void setUp(const char *name);
// The input in a file with that ending; the same path every time.
QString inputFile(const QByteArray &bytes, const char *ending);
// Aborts unless the import that gave root (empty: none) is there whole,
// every record with one change-log and one push-queue row, or nothing is.
void checkWholeOrNothing(const QString &root);
// Empties the tables an import writes, so the database stays small.
void clearImports();

}
