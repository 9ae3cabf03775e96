#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

// A task, project, context or lane name holds at most 255 characters on
// both engines: the columns are varchar(255), which PostgreSQL enforces and
// SQLite does not. A longer name handed to the data layer (a paste, a drop,
// an import, another writer) is cut, and its whole text goes to the end of
// the row's note, so nothing typed or received is lost. Characters are
// counted as the editors count them, in UTF-16 units, so a cut name also
// fits where the server counts code points.
class NameLimit
{
public:
    static const int kMostCharacters = 255;

    // The column holding the name of the table's rows; empty for a table
    // without one.
    static QString nameColumnOf(const QString &table);
    static bool fits(const QString &name) { return name.size() <= kMostCharacters; }
    // The first kMostCharacters units, one fewer where the cut would split
    // a character outside the Basic Multilingual Plane.
    static QString cut(const QString &name);
    // The note with the whole name after it: a paragraph of its own in a
    // rich note, a line of its own in a plain one. A note that ends so
    // already stays as it is, so writing the same name again adds nothing.
    static QString noteWith(const QString &note, bool rich, const QString &name);

    // The columns and values of a new row: a long name cut and its whole
    // text in the note (added, or after the note the row is given).
    static void fitNewRow(const QString &table, QStringList &columns, QVariantList &values);
    // The same for a write of the stored row uid: without a note among the
    // values, the stored note is read on db. False when it cannot be read.
    static bool fitStoredRow(const QSqlDatabase &db, const QString &table, const QString &uid, QStringList &columns,
                             QVariantList &values);

    // "update table set column=?[, comment=?] where uid=?" setting one
    // column of the stored row uid, fitted as above; bind values, then uid.
    struct RowUpdate
    {
        QString sql;
        QStringList columns;
        QVariantList values;
    };
    static bool updateOfStoredRow(const QSqlDatabase &db, const QString &table, const QString &uid,
                                  const QString &column, const QVariant &value, RowUpdate &update);

private:
    struct Note
    {
        QString text;
        bool rich = false;
    };
    static bool needsFitting(const QString &table, const QStringList &columns, const QVariantList &values);
    static Note noteAmong(const QString &table, const QStringList &columns, const QVariantList &values, Note note);
    static bool readStoredNote(const QSqlDatabase &db, const QString &table, const QString &uid, Note &note);
    static void putNameAndNote(const QString &table, QStringList &columns, QVariantList &values, const Note &note);
};
