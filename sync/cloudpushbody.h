#pragma once

#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVector>

// The JSON body of a push: a removal names its record; a create or an
// update carries every column of the record's row.
class CloudPushBody
{
public:
    CloudPushBody() = delete;

    // Base64 text of an attachment that is still pushed: 16 MiB.
    static const int kAttachmentLimit = 16 * 1024 * 1024;

    struct Built
    {
        bool sendable = false;
        QString json;
    };

    static QString forRemoval(const QString &table, const QString &uid);
    // The rows of one record, later rows replacing earlier values; the last
    // row decides whether it is sent. Nothing is sent without a row or
    // with an attachment over the limit. A version's time, when known,
    // goes as the member modified_dt (ChangeTimes), also for a table
    // without that column.
    static Built forRows(const QVector<QSqlRecord> &rows, const QString &changed = QString());
    // A stored date as UTC text; null when empty or unreadable.
    static QVariant dateValue(const QVariant &stored);
};
