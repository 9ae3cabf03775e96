/*
 * Keeps sync partners and the time of each one's last sync in the table aisync, counting only rows
 * whose success is YES. pair() and complete() look for a partner's row and write in one
 * SqlTransaction, so an early return rolls back, or fails the outer scope when nested. Times are
 * stored as UTC text by timeText(), and lastSync() accepts that form alone.
 */
#include "data/db/syncpartners.h"

#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"

#include <QSqlQuery>

namespace {

const QString kYes = QStringLiteral("YES");

// ok tells a failed query from a missing row: both return false, but a caller may insert only
// after the second.
bool rowExists(QSqlDatabase db, const QString &partner, bool *ok)
{
    QSqlQuery query(db);
    *ok = SqlDialect::execBound(query, QStringLiteral("select count(*) from aisync where syncpartner = ? and success = ?"),
                                {partner, kYes});
    return *ok && query.next() && query.value(0).toInt() > 0;
}

bool insertRow(QSqlDatabase db, const QString &partner, const QString &time)
{
    QSqlQuery query(db);
    return SqlDialect::execBound(query,
                                 QStringLiteral("insert into aisync (syncpartner, lastsync, success) values (?, ?, ?)"),
                                 {partner, time, kYes});
}

} // namespace

QString SyncPartners::timeText(const QDateTime &time)
{
    // 14:30:00 at two hours ahead of UTC becomes 12:30:00 +0000 after the date, 25 characters in
    // all.
    return time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
}

bool SyncPartners::isPaired(QSqlDatabase db, const QString &partner)
{
    bool ok = false;
    // A failed query reads as not paired here.
    return !partner.isEmpty() && rowExists(db, partner, &ok);
}

bool SyncPartners::pair(QSqlDatabase db, const QString &partner)
{
    SqlTransaction transaction(db);
    bool ok = false;
    const bool exists = rowExists(db, partner, &ok);
    if (!ok || (!exists && !insertRow(db, partner, QStringLiteral(""))))
        return false;
    return transaction.commit();
}

QDateTime SyncPartners::lastSync(QSqlDatabase db, const QString &partner)
{
    QSqlQuery query(db);
    if (!SqlDialect::execBound(query, QStringLiteral("select lastsync from aisync where syncpartner = ? and success = ?"),
                               {partner, kYes}))
        return QDateTime();
    // Rows with unreadable times are passed over; with several rows, the first readable one wins,
    // in no set order.
    while (query.next()) {
        const QString text = query.value(0).toString();
        QDateTime time = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (text.size() == 25 && time.isValid() && text.mid(19) == QStringLiteral(" +0000")) {
            // The parsed time counts as local until now; this relabels it as UTC without shifting
            // the clock, which toUTC() would do.
            time.setTimeSpec(Qt::UTC);
            return time;
        }
    }
    return QDateTime();
}

bool SyncPartners::complete(QSqlDatabase db, const QString &partner, const QDateTime &time)
{
    SqlTransaction transaction(db);
    bool ok = false;
    const bool exists = rowExists(db, partner, &ok);
    if (!ok)
        return false;
    QSqlQuery query(db);
    // The update reaches every YES row of the partner, so duplicates get the same time.
    const bool written = exists ? SqlDialect::execBound(
                                      query, QStringLiteral("update aisync set lastsync = ? where syncpartner = ? and success = ?"),
                                      {timeText(time), partner, kYes})
                                : insertRow(db, partner, timeText(time));
    return written && transaction.commit();
}

QVector<SyncPartners::Partner> SyncPartners::all(QSqlDatabase db)
{
    QVector<Partner> partners;
    QSqlQuery query(db);
    if (!SqlDialect::execBound(query,
                               QStringLiteral("select distinct syncpartner from aisync where success = ? order by syncpartner"),
                               {kYes}))
        return partners;
    while (query.next()) {
        const QString name = query.value(0).toString();
        if (!name.isEmpty())
            partners.append({name, QDateTime()});
    }
    // A partner without a readable time stays listed, with an invalid lastSync.
    for (Partner &partner : partners)
        partner.lastSync = lastSync(db, partner.name);
    return partners;
}
