/*
 * Builds a library entry's icon path in steps: the entry's type selects a lookup, the lookup
 * yields a pair of names, the colour setting picks one of the two, and the size suffix and
 * extension go on last. The name tables are constant and set up on first use. Separately, it
 * compares a task's due date with its completion, or with the current time while the task is open,
 * and returns a small state number.
 */
#include "data/values/kdhelper.h"

#include <QHash>

// Resource paths of library entry icons and the overdue state of a task's
// date.

namespace {

// The two variants of one icon, as path stems without size suffix or extension, since "@2x" has to
// go between the stem and ".png". The pointers refer to string literals, so copies of the struct
// own nothing and stay valid.
struct IconNames
{
    const char *light;
    const char *dark;
};

// With multiColorIcons set, the name from the light icon set is used, otherwise the one from the
// dark set. The names are read as Latin-1, so a new path must stay within that character set.
QString choose(const IconNames &names, bool multiColorIcons)
{
    return QLatin1String(multiColorIcons ? names.light : names.dark);
}

// Pairs keyed by the exact, case-sensitive uid. A table is needed because the stem does not follow
// from the uid: "INTERNAL REVIEW PRIORITY" uses isbReviewPrioritized. The hash is returned by
// reference, so an iterator from one call can be compared with the end from another.
const QHash<QString, IconNames> &reviewIcons()
{
    static const QHash<QString, IconNames> icons = {
        {QStringLiteral("INTERNAL PROJECT DASHBOARD"),
         {"qrc:/IconSetScreenLight/Regular/png/isbDashboardWhite",
          "qrc:/IconSetScreenDark/Regular/png/isbDashboard"}},
        {QStringLiteral("INTERNAL REVIEW NEXT STEPS"),
         {"qrc:/IconSetScreenLight/Regular/png/isbReviewNextStepsWhite",
          "qrc:/IconSetScreenDark/Regular/png/isbReviewNextSteps"}},
        {QStringLiteral("INTERNAL REVIEW DURATION"),
         {"qrc:/IconSetScreenLight/Regular/png/isbReviewDurationWhite",
          "qrc:/IconSetScreenDark/Regular/png/isbReviewDuration"}},
        {QStringLiteral("INTERNAL REVIEW FLAGGED"),
         {"qrc:/IconSetScreenLight/Regular/png/isbReviewFlaggedWhite",
          "qrc:/IconSetScreenDark/Regular/png/isbReviewFlagged"}},
        {QStringLiteral("INTERNAL REVIEW URGENT"),
         {"qrc:/IconSetScreenLight/Regular/png/isbReviewUrgentWhite",
          "qrc:/IconSetScreenDark/Regular/png/isbReviewUrgent"}},
        {QStringLiteral("INTERNAL REVIEW IMPORTANT"),
         {"qrc:/IconSetScreenLight/Regular/png/isbReviewImportantWhite",
          "qrc:/IconSetScreenDark/Regular/png/isbReviewImportant"}},
        {QStringLiteral("INTERNAL REVIEW URGENT AND IMPORTANT"),
         {"qrc:/IconSetScreenLight/Regular/png/isbReviewUrgentAndImportantWhite",
          "qrc:/IconSetScreenDark/Regular/png/isbReviewUrgentAndImportant"}},
        {QStringLiteral("INTERNAL REVIEW PRIORITY"),
         {"qrc:/IconSetScreenLight/Regular/png/isbReviewPrioritizedWhite",
          "qrc:/IconSetScreenDark/Regular/png/isbReviewPrioritized"}},
        {QStringLiteral("INTERNAL REVIEW REPEATING"),
         {"qrc:/IconSetScreenLight/Regular/png/isbReviewRepeatingWhite",
          "qrc:/IconSetScreenDark/Regular/png/isbReviewRepeating"}},
        {QStringLiteral("INTERNAL REVIEW EVERYTHING"),
         {"qrc:/IconSetScreenLight/Regular/png/isbReviewEverythingWhite",
          "qrc:/IconSetScreenDark/Regular/png/isbReviewEverything"}},
    };
    return icons;
}

QString contextIcon(const QString &category, bool multiColorIcons)
{
    static const IconNames people = {"qrc:/IconSetScreenLight/Regular/png/isbContextPeopleWhite",
                                     "qrc:/IconSetScreenDark/Regular/png/isbContextPeople"};
    static const IconNames location = {"qrc:/IconSetScreenLight/Regular/png/isbContextLocationWhite",
                                       "qrc:/IconSetScreenDark/Regular/png/isbContextLocation"};
    static const IconNames event = {"qrc:/IconSetScreenLight/Regular/png/isbContextEventWhite",
                                    "qrc:/IconSetScreenDark/Regular/png/isbContextEvent"};
    static const IconNames desktop = {"qrc:/IconSetScreenLight/Regular/png/isbContextDesktopWhite",
                                      "qrc:/IconSetScreenDark/Regular/png/isbContextDesktop"};
    if (category == QLatin1String("1"))
        return choose(people, multiColorIcons);
    if (category == QLatin1String("2"))
        return choose(location, multiColorIcons);
    if (category == QLatin1String("3"))
        return choose(event, multiColorIcons);
    // Any other category, empty text included, gets the desktop icon.
    return choose(desktop, multiColorIcons);
}

QString projectLikeIcon(const QString &uid, const QString &category, const QString &flagged,
                        bool multiColorIcons)
{
    static const IconNames completed = {"qrc:/IconSetScreenLight/Regular/png/ActionCheckboxTaskOnWhite24",
                                        "qrc:/IconSetScreenDark/Regular/png/ActionCheckboxTaskOn24"};
    static const IconNames deleted = {"qrc:/IconSetScreenLight/Regular/png/isbTrashWhite",
                                      "qrc:/IconSetScreenDark/Regular/png/isbTrash"};
    static const IconNames inbox = {"qrc:/IconSetScreenLight/Regular/png/isbInboxWhite",
                                    "qrc:/IconSetScreenDark/Regular/png/isbInbox"};
    static const IconNames folderFlagged = {"qrc:/IconSetScreenLight/Regular/png/isbProjectFolderFlaggedWhite",
                                            "qrc:/IconSetScreenDark/Regular/png/isbProjectFolderFlagged"};
    static const IconNames folder = {"qrc:/IconSetScreenLight/Regular/png/isbProjectFolderWhite",
                                     "qrc:/IconSetScreenDark/Regular/png/isbProjectFolder"};
    static const IconNames meetingFlagged = {"qrc:/IconSetScreenLight/Regular/png/isbProjectMeetingFlaggedWhite",
                                             "qrc:/IconSetScreenDark/Regular/png/isbProjectMeetingFlagged"};
    static const IconNames meeting = {"qrc:/IconSetScreenLight/Regular/png/isbProjectMeetingWhite",
                                      "qrc:/IconSetScreenDark/Regular/png/isbProjectMeeting"};
    static const IconNames projectFlagged = {"qrc:/IconSetScreenLight/Regular/png/isbProjectFlaggedWhite",
                                             "qrc:/IconSetScreenDark/Regular/png/isbProjectFlagged"};
    static const IconNames project = {"qrc:/IconSetScreenLight/Regular/png/isbProjectWhite",
                                      "qrc:/IconSetScreenDark/Regular/png/isbProject"};

    // The three fixed lists are matched by uid before category and flag are looked at, so "GLOBAL
    // INBOX" with category "1" and flagged "1" still gets the inbox icon.
    if (uid == QLatin1String("GLOBAL COMPLETED"))
        return choose(completed, multiColorIcons);
    if (uid == QLatin1String("GLOBAL DELETED"))
        return choose(deleted, multiColorIcons);
    if (uid == QLatin1String("GLOBAL INBOX"))
        return choose(inbox, multiColorIcons);
    // Only the exact text "1" counts as flagged; empty text or "0" gives the plain icon.
    const bool isFlagged = flagged == QLatin1String("1");
    if (category == QLatin1String("1"))
        return choose(isFlagged ? folderFlagged : folder, multiColorIcons);
    if (category == QLatin1String("2"))
        return choose(isFlagged ? meetingFlagged : meeting, multiColorIcons);
    // Every category other than "1" and "2" falls back to the project icon.
    return choose(isFlagged ? projectFlagged : project, multiColorIcons);
}

}

QString KDHelper::qrcIconPathForLibraryItem(const QString &uid, const QString &type,
                                            const QString &category, const QString &flagged,
                                            int iconStyle, bool multiColorIcons)
{
    // There is one larger size only: factors 2, 3 and 4 all take the "@2x" image, while 1 and 1.5
    // take the plain one.
    const QString suffix = pixelScaleFactor() >= 2.0 ? QStringLiteral("@2x") : QString();
    const QString extension = QStringLiteral(".png");

    if (type == QLatin1String("I"))
        return QString();

    // Returns before the iconStyle test below, so a context icon is the same for every style.
    if (type == QLatin1String("C"))
        return contextIcon(category, multiColorIcons) + suffix + extension;

    QString name;
    if (type == QLatin1String("R")) {
        // The lookup uses constFind so that an unknown uid can be told apart and gives empty text;
        // a default entry would have no name and leave a path of just ".png".
        const auto found = reviewIcons().constFind(uid);
        if (found == reviewIcons().constEnd())
            return QString();
        name = choose(found.value(), multiColorIcons);
    } else {
        // Every type other than "I", "C" and "R" ends up here.
        name = projectLikeIcon(uid, category, flagged, multiColorIcons);
    }
    if (iconStyle != 0)
        return QString();
    return name + suffix + extension;
}

// Overdue state: 0 not yet reached, 1 past, 2 done in time, 3 done late.
// A date that is empty or not a stored date means "no date set": nothing can
// be overdue or late against it, so it gives 0 when not completed and 2 when
// completed. A completed text that is not empty counts as completed even when
// it is not a stored date; lateness is then unknown and it reads as in time.
int KDHelper::isRunningLateState(const QString &date, const QString &completed)
{
    const QDateTime due = sqlStringToDateTime(date);
    if (!completed.isEmpty()) {
        const QDateTime done = sqlStringToDateTime(completed);
        if (!due.isValid() || !done.isValid())
            return 2;
        // Finishing exactly at the due time is still in time: due 10:00 and done 10:00 gives 2,
        // done 10:01 gives 3.
        return due < done ? 3 : 2;
    }
    return openRunningLateState(due, QDateTime::currentDateTime());
}

// Covers open tasks only, and takes the current time as an argument, so one reading of the clock
// can serve many tasks and the result depends on the arguments alone.
int KDHelper::openRunningLateState(const QDateTime &due, const QDateTime &now)
{
    // The validity test comes first because a missing date could otherwise compare as earlier than
    // now and show as overdue. A task due exactly now is not yet late.
    return due.isValid() && due < now ? 1 : 0;
}
