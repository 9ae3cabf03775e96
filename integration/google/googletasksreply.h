#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantList>

// One page of a Tasks service reply: the kind it must have, its entries
// and the token of the next page. Anything else (no JSON object, another
// kind, entries that are not a list) reads as not valid.
class GoogleTasksReply
{
public:
    GoogleTasksReply(const QByteArray &body, const QString &kind);

    bool isValid() const { return m_valid; }
    const QVariantList &items() const { return m_items; }
    QString nextPageToken() const { return m_nextPageToken; }

    // The list id a task's selfLink names below base + "/tasks/v1/lists/";
    // empty for a link anywhere else.
    static QString listIdOfSelfLink(const QString &selfLink, const QString &base);

    static const char *const kListsKind;
    static const char *const kTasksKind;

private:
    bool m_valid = false;
    QVariantList m_items;
    QString m_nextPageToken;
};
