#pragma once

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

// What the values of a record that arrives from elsewhere may be: each
// column held to the type the schema gives it, and the record as a whole
// to the limits typed data is held to (texts, attachments, thumbnails).
class ArrivingValues
{
public:
    using Values = QVector<QPair<QString, QString>>;

    // A text column other than the name holds at most this many UTF-8 bytes.
    static const int kMostTextBytes = 1024 * 1024;

    enum class Kind { Text, Integer, Number, Date, Flag, Content };
    struct Column
    {
        Kind kind = Kind::Text;
        // NOT NULL in the schema: an empty value is left out instead.
        bool required = false;
        // A number's digits before the point, as numeric(p, s) allows.
        int wholeDigits = 0;
    };

    ArrivingValues() = delete;

    // By the column's definition in the schema; text for one it lacks.
    static Column columnOf(const QString &table, const QString &column);
    // The value to bind for the text arriving for the column; false when
    // it does not fit and the column is left out of the record. An
    // unreadable date is stored as NULL.
    static bool storedValue(const Column &column, const QString &text, QVariant *value);
    // The value of the column among values (named in any case), or the
    // empty text.
    static QString valueOf(const Values &values, const QString &column);
    // Why the whole record is refused, or the empty text when it is not.
    static QString refusal(const QString &table, const Values &values);

private:
    static bool integerValue(const Column &column, const QString &text, QVariant *value);
    static bool numberValue(const Column &column, const QString &text, QVariant *value);
    static bool isTextTooLong(const QString &text);
    static QString contentRefusal(const Values &values);
};
