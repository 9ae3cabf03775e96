#include "data/values/kdhelper.h"

#include <QHostInfo>
#include <QMutex>

#include <cstdio>

namespace {

// Uids carry no counter, so two made in the same millisecond would collide.
// Hand out strictly increasing milliseconds instead: the text format stays,
// and at worst a burst of creations runs a few milliseconds ahead of the clock.
qint64 nextUidMilliseconds()
{
    static QMutex mutex;
    static qint64 last = 0;
    QMutexLocker lock(&mutex);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    last = qMax(now, last + 1);
    return last;
}

// Asked once: the name does not change while the program runs, and the
// look-up costs more than the rest of a uid.
const QString &hostName()
{
    static const QString name = QHostInfo::localHostName();
    return name;
}

}

QString KDHelper::createUID(const QString &suffix)
{
    const QDateTime stamp = QDateTime::fromMSecsSinceEpoch(nextUidMilliseconds(), Qt::UTC);
    const QDate date = stamp.date();
    const QTime time = stamp.time();
    // "yyyy-MM-dd HH:mm:ss zzz +0000/" written by hand: imports make a uid
    // for every record.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d %03d +0000/", date.year(), date.month(), date.day(),
                  time.hour(), time.minute(), time.second(), time.msec());
    return QString::fromLatin1(text) + suffix + hostName();
}

QString KDHelper::dbQuoteEscaped(const QString &text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
}
