/*
 * Checks one reply body and keeps its entries; m_valid is set last, so each early return leaves an
 * empty page that is not valid.
 */
#include "integration/google/googletasksreply.h"

#include "data/values/json.h"

const char *const GoogleTasksReply::kListsKind = "tasks#taskLists";
const char *const GoogleTasksReply::kTasksKind = "tasks#tasks";

GoogleTasksReply::GoogleTasksReply(const QByteArray &body, const QString &kind)
{
    const QVariantMap reply = Json().rawdecode(QString::fromUtf8(body));
    if (reply.value(QStringLiteral("kind")).toString() != kind)
        return;
    const QVariant items = reply.value(QStringLiteral("items"));
    // A list without entries has no "items".
    if (items.isValid() && items.type() != QVariant::List)
        return;
    m_items = items.toList();
    m_nextPageToken = reply.value(QStringLiteral("nextPageToken")).toString();
    m_valid = true;
}

QString GoogleTasksReply::listIdOfSelfLink(const QString &selfLink, const QString &base)
{
    QString prefix = base;
    // Trailing slashes go, since the path added next begins with one.
    while (prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    prefix += QStringLiteral("/tasks/v1/lists/");
    if (!selfLink.startsWith(prefix))
        return QString();
    // The id ends at the next slash: a rest of abc/tasks/t1 gives abc.
    return selfLink.mid(prefix.size()).section(QLatin1Char('/'), 0, 0);
}
