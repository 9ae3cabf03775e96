#pragma once

#include <QSqlDatabase>

// What the sync fuzz targets share: the rows a device may reach, counted
// and emptied between inputs.
namespace SyncFuzz {

int rowsOf(QSqlDatabase db, const char *table);
// Rows of the synchronised tables, the partner rows and the change log.
int reachableRows(QSqlDatabase db);
void clearReachable(QSqlDatabase db);

}
