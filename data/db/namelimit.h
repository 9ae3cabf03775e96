#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

// A task, project, context or lane name is one line of at most 255
// characters on both engines: the columns are varchar(255), which
// PostgreSQL enforces and SQLite does not, and every view shows a name on
// one line. A name handed to the data layer (a paste, a drop, a link, an
// import, a template, another writer) is put on one line, and a longer
// one is cut, its whole text going to the end of the row's note, so
// nothing typed or received is lost. Characters are counted as the
// editors count them, in UTF-16 units, so a cut name also fits where the
// server counts code points.
class NameLimit
{
public:
    static const int kMostCharacters = 255;

    // The column holding the name of the table's rows; empty for a table
    // without one.
    static QString nameColumnOf(const QString &table);
    // The name on one line: a tab, a line feed, a carriage return (with
    // the line feed after it), a next-line, line or paragraph separator
    // (U+0085, U+2028, U+2029) each becomes a space; DEL and the control
    // characters SqlDialect::storedText() leaves out are left out.
    static QString oneLine(const QString &name);
    // Whether the name, once on one line, is stored whole.
    static bool fits(const QString &name) { return oneLine(name).size() <= kMostCharacters; }
    // The name as stored: on one line, its first kMostCharacters units, one
    // fewer where the cut would split a character outside the Basic
    // Multilingual Plane.
    static QString cut(const QString &name);
    // The note with the whole name, as it was given, after it: a paragraph
    // of its own in a rich note, a line of its own in a plain one. A note
    // that ends so already stays as it is, so writing the same name again
    // adds nothing.
    static QString noteWith(const QString &note, bool rich, const QString &name);

    // The columns and values of a new row: the name on one line, a long
    // one cut and its whole text, as given, in the note (added, or after
    // the note the row is given).
    static void fitNewRow(const QString &table, QStringList &columns, QVariantList &values);
    // The same for a write of the stored row uid: without a note among the
    // values, the stored note of a long name is read on db. False when it
    // cannot be read.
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
    // Puts the name among the values on one line; false, leaving it as it
    // is for the cut, when it is too long even so.
    static bool putOnOneLine(const QString &table, const QStringList &columns, QVariantList &values);
    static Note noteAmong(const QString &table, const QStringList &columns, const QVariantList &values, Note note);
    static bool readStoredNote(const QSqlDatabase &db, const QString &table, const QString &uid, Note &note);
    static void putNameAndNote(const QString &table, QStringList &columns, QVariantList &values, const Note &note);
};
