#pragma once

#include <QHash>
#include <QPair>

struct QMetaObject;

// Method and property indexes by name, remembered per class. A document
// has hundreds of members (a change signal for each property), and a scan
// by name for every call on each of thousands of nodes is most of a
// selection pass. Every instance of a document shares its class data,
// which is the key; a remembered index is checked against the name before
// it is used, and a miss is never remembered.
class MemberIndexCache
{
public:
    // The last method of that name taking exactly count arguments; -1 for
    // none.
    int method(const QMetaObject *meta, const char *name, int count);
    // -1 for none.
    int property(const QMetaObject *meta, const char *name);
    void clear();

private:
    // The name by address: callers pass literals, and a key costs no copy
    // of the name. Another name at a reused address fails the check and is
    // looked up again.
    using Key = QPair<QPair<const void *, const char *>, int>;
    QHash<Key, int> m_methods;
    QHash<Key, int> m_properties;
};
