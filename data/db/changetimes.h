#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVector>

// When a version of a record was made, so that of two versions the one
// changed later is kept. A version made here is dated by the newest
// change-log row of the record's own edits; one that arrived carries its
// time in the member modified_dt, which a table with that column keeps in
// the row. The later of the two dates the version the database holds.
class ChangeTimes
{
public:
    ChangeTimes() = delete;

    // The member, and column, that carries a version's time.
    static const QString &member();

    // The newest change-log time of the record, as stored; empty when it
    // has none. ok is false when the log could not be read.
    static QString logged(QSqlDatabase db, const QString &table, const QString &uid, bool *ok = nullptr);
    // The time of the version the database holds, as stored: logged() or
    // the row's own modified_dt (read only where rowKeepsTime), whichever
    // is later; empty when neither names a time.
    static QString ofRecord(QSqlDatabase db, const QString &table, const QString &uid, bool rowKeepsTime,
                            bool *ok = nullptr);
    // The time of the version the rows read for a push hold: logged() or
    // the rows' own modified_dt, whichever is later.
    static QString ofRows(QSqlDatabase db, const QString &table, const QString &uid, const QVector<QSqlRecord> &rows);
    // Of two stored times the later one, as it is stored; a text that names
    // no time counts as none.
    static QString later(const QString &one, const QString &other);
    // The instant a stored time names; invalid for one that names none.
    static QDateTime timeOf(const QString &stored);
};
