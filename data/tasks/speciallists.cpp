/*
 * Classifies list uids by their text alone, by prefix or by a fixed set, and maps older
 * identifiers to current ones, with no database read.
 */
#include "data/tasks/speciallists.h"

#include <QHash>

namespace SpecialLists {

bool isInternal(const QString &uid)
{
    return uid.startsWith(QLatin1String("INTERNAL"));
}

bool isBuiltInList(const QString &uid)
{
    return uid.startsWith(QLatin1String("GLOBAL")) || isInternal(uid);
}

bool isDatePerspective(const QString &uid)
{
    return uid == InternalReviewNextSteps || uid == InternalReviewToday || uid == InternalReviewTomorrow
        || uid == InternalReviewPlus2Days || uid == InternalReviewThisWeek || uid == InternalReviewSomeday
        || uid == InternalReviewOverdue;
}

QString currentListForOlderIdentifier(const QString &uid)
{
    // Filled at the first call, not at program start, when the constants it copies might not exist
    // yet.
    static const QHash<QString, QString> older = {
        {QStringLiteral("GLOBAL REVIEW BY DATE"), InternalReviewNextSteps},
        {QStringLiteral("GLOBAL REVIEW BY DURATION"), InternalReviewDuration},
        {QStringLiteral("GLOBAL PROJECT DASHBOARD"), InternalProjectDashboard},
        {QStringLiteral("GLOBAL REVIEW SOMEDAY"), InternalReviewSomeday},
        {QStringLiteral("GLOBAL REVIEW FLAGGED"), InternalReviewImportant},
        {QStringLiteral("GLOBAL REVIEW ALL"), InternalReviewEverything},
        {QStringLiteral("GLOBAL REVIEW REPEATING"), InternalReviewRepeating},
    };
    // The uid is its own fallback. GLOBAL REVIEW FLAGGED becomes the important list, not the
    // flagged one; no result is itself a key, so mapping twice changes nothing.
    return older.value(uid, uid);
}

}
