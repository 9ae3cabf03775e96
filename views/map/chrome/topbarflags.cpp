/*
 * Derives the top bar's switches from a list's uid, kind and share access, mostly by uid prefix.
 * It keeps no state, so equal arguments give equal flags.
 */
#include "views/map/chrome/topbarflags.h"

namespace {
const QString kInbox = QStringLiteral("GLOBAL INBOX");
const QString kDashboard = QStringLiteral("INTERNAL PROJECT DASHBOARD");

// Built-in lists mix projects: the view style is theirs to keep.
bool isSpecialList(const QString &uid)
{
    // The inbox is exempt from the GLOBAL prefix, so as a project list it still offers the view
    // style.
    return (uid.startsWith(QLatin1String("GLOBAL")) && uid != kInbox) || uid.startsWith(QLatin1String("INTERNAL"));
}

QString typeLetter(const QString &uid, ListKind kind)
{
    switch (kind) {
    case ListKind::Project:
        return uid.startsWith(QLatin1String("INTERNAL")) ? QStringLiteral("R") : QStringLiteral("P");
    case ListKind::Context:
        return QStringLiteral("C");
    case ListKind::SharedProject:
        return QStringLiteral("P");
    default:
        return QString();
    }
}
}

TopBarFlags TopBarFlags::forList(const QString &uid, ListKind kind, const QString &shareAccess)
{
    TopBarFlags flags;
    flags.viewStyleSelectionEnabled
        = !isSpecialList(uid) && (kind == ListKind::Project || kind == ListKind::SharedProject);
    // The dashboard trades the view filter for column styles, and grouping stays off there.
    if (uid == kDashboard) {
        flags.columnStyleSelectionEnabled = true;
    } else {
        flags.viewFilterSelectionEnabled = true;
        flags.groupStyleSelectionEnabled = uid.startsWith(QLatin1String("INTERNAL REVIEW"));
    }
    // Any other value, the empty one included, leaves all three share flags false.
    flags.projectIsSharedByMe = shareAccess == QLatin1String("2");
    flags.joinedProjectAsTeamMember = shareAccess == QLatin1String("0");
    flags.joinedProjectAsManager = shareAccess == QLatin1String("1");
    flags.projectType = typeLetter(uid, kind);
    return flags;
}

int TopBarFlags::aidFilterIconId(int filterBits)
{
    // These two values must be caught first, as 7 would otherwise match the test for bit 1 and
    // give 2.
    if (filterBits == 7 || filterBits == 0)
        return 0;
    // The first matching bit decides: 9 gives 1 and 6 gives 3.
    if (filterBits & 8)
        return 1;
    if (filterBits & 1)
        return 2;
    if (filterBits & 2)
        return 3;
    if (filterBits & 4)
        return 4;
    return 0;
}
