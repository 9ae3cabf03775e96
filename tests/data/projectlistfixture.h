/*
 * Builds library list models over a test database and turns their rows into plain text that a test
 * can compare. A test adds its projects to a TaskFixture with addProjectWith, gets a model from
 * libraryModel and reads it through libraryRows or libraryValue.
 */
#pragma once

// Library models over the small task databases of the task model tests.

#include "data/library/projectlistmodel.h"
#include "tests/data/actionmodelfixture.h"

#include <memory>

inline std::unique_ptr<ProjectListModel> libraryModel(QSqlDatabase db, int modelType,
                                                      const QString &search = QString(), int level = 99,
                                                      const QString &loader = SpecialLists::QuickFlagged,
                                                      int sortOrder = 0)
{
    return std::make_unique<ProjectListModel>(db, QString(), search, sortOrder, level, modelType, loader, true,
                                              false);
}

// Every row as "name/level".
inline QStringList libraryRows(const ProjectListModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        rows << QStringLiteral("%1/%2").arg(index.data().toString(),
                                            index.data(ProjectListModel::LevelRole).toString());
    }
    return rows;
}

// The uid is looked up first and only its row is used, with the column asked for. An unknown uid
// gives "<missing>", so it cannot be confused with an empty cell.
inline QString libraryValue(const ProjectListModel &model, const QString &uid, int column)
{
    const QModelIndex found = model.indexForUID(uid);
    return found.isValid() ? model.index(found.row(), column).data().toString() : QStringLiteral("<missing>");
}

// A project with the given extra columns (flagged, runstatus ...).
inline void addProjectWith(TaskFixture &fx, const QString &uid, const QString &name, const QVariantMap &fields)
{
    QVariantMap row = fields;
    // Set after the copy, so uid and name replace entries of the same key in fields.
    row.insert(QStringLiteral("uid"), uid);
    row.insert(QStringLiteral("name"), name);
    fx.insert(QStringLiteral("aiprojects"), row);
}
