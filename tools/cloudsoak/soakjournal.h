#pragma once

#include <QFile>
#include <QSqlDatabase>
#include <QString>

// The records each acknowledged edit changed, as the change log names
// them, with their rows as they stand after the commit: one line a record,
// "table<TAB>uid<TAB>row" (the row as pushed, without its local id and
// its version's time; empty when the record is gone), each batch closed by
// "log<TAB>id", the change log's last id it took. Lines reach the file at
// once; a journal opened again takes first what a kill left unjournaled
// after a commit.
class SoakJournal
{
public:
    SoakJournal(QSqlDatabase db, const QString &path);

    bool isOpen() const { return m_file.isOpen(); }
    // The change-log rows written since the last call; their count.
    int recordChanges();

    // The row as the journal keeps it: the pushed members but the id and
    // the version's time, which no two devices store alike.
    static QString rowText(QSqlDatabase db, const QString &table, const QString &uid);

private:
    QSqlDatabase m_db;
    QFile m_file;
    qint64 m_lastLogId = 0;
};
