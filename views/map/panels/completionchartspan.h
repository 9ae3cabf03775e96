#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

// The spans of one completion chart tile at a given moment: its titles,
// the buckets counted (one per day, or per calendar month for the two year
// charts) and the whole span the chart covers. Every bucket ends at
// 23:59:59 of its last day, so a task of the day's last minute counts; a
// week starts on the Sunday on or before today, so today is always in the
// current week.
class CompletionChartSpan
{
public:
    struct Bucket
    {
        QDateTime from;
        QDateTime to;
    };

    QString label;
    QString shortLabel;
    bool monthMode = false;
    QVector<Bucket> buckets;
    // Invalid for a tile that is no known chart.
    QDateTime targetFrom;
    QDateTime targetTill;

    int valueCount() const { return buckets.size(); }
    // "dd MMM" of each bucket's end, "MMM" in month mode.
    QStringList bucketLabels() const;

    static bool isChartTile(const QString &uid);
    static CompletionChartSpan forTile(const QString &uid, const QDateTime &now);
    // The Sunday that starts the week of day.
    static QDate weekStart(const QDate &day);
};
