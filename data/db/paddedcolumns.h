#pragma once

#include <QSqlRecord>
#include <QString>
#include <QVariant>

// The schema's fixed-width text columns, char(n): the server gives their
// values back padded with blanks to the width, so that an empty one reads
// as blanks, where the file gives back what was written. Reads that show
// such a value or pass it on take it as written: in a statement through
// trimmed(), from a row already read through asWritten() or unpad(). No
// writer stores trailing blanks in them, so both engines trim alike.
class PaddedColumns
{
public:
    PaddedColumns() = delete;

    // A char(n) column of the table in the schema (names in any case).
    static bool isPadded(const QString &table, const QString &column);
    // The column's expression in a select list or a condition, unpadded.
    static QString trimmed(const QString &expression);
    // A value read from the column, as written.
    static QVariant asWritten(const QString &table, const QString &column, const QVariant &value);
    // The fixed-width values of a row read from the table, as written.
    static void unpad(const QString &table, QSqlRecord &record);
};
