#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// The paired devices of the local-network sync, one `aisync` row each with
// 'YES': the time of the device's last applied push, empty until its first.
class SyncPartners
{
public:
    SyncPartners() = delete;

    static bool isPaired(QSqlDatabase db, const QString &partner);
    // A row with an empty time, so the first exchange carries every row;
    // true, with nothing written, for a partner already paired.
    static bool pair(QSqlDatabase db, const QString &partner);
    // Null when nothing is recorded or the text reads as no time.
    static QDateTime lastSync(QSqlDatabase db, const QString &partner);
    // The partner's rows take the time (a row is made for a partner that
    // has none), in the caller's transaction or in one of its own.
    static bool complete(QSqlDatabase db, const QString &partner, const QDateTime &time);

    static QString timeText(const QDateTime &time);

    struct Partner
    {
        QString name;
        // Null before its first applied push.
        QDateTime lastSync;
    };
    // Every paired partner, by name.
    static QVector<Partner> all(QSqlDatabase db);
};
