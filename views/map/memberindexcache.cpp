/*
 * Finds method and property indexes through a hash per kind and falls back to searching the
 * meta-object, storing what that search finds. Both look-ups test a remembered index again before
 * returning it, so a stale entry costs one more search and is overwritten when that succeeds.
 */
#include "views/map/memberindexcache.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>

#include <cstring>

namespace {
bool methodMatches(const QMetaObject *meta, int index, const char *name, int count)
{
    // A remembered index may not fit this meta-object, so its range is tested before the method is
    // read.
    if (index < 0 || index >= meta->methodCount())
        return false;
    const QMetaMethod method = meta->method(index);
    return method.name() == name && method.parameterCount() == count;
}

bool propertyMatches(const QMetaObject *meta, int index, const char *name)
{
    return index >= 0 && index < meta->propertyCount() && std::strcmp(meta->property(index).name(), name) == 0;
}
}

int MemberIndexCache::method(const QMetaObject *meta, const char *name, int count)
{
    const Key key(qMakePair(static_cast<const void *>(meta->d.data), name), count);
    const auto found = m_methods.constFind(key);
    if (found != m_methods.constEnd() && methodMatches(meta, found.value(), name, count))
        return found.value();
    // Inherited methods have the lower indexes, so going backwards meets the most derived match
    // first.
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        if (methodMatches(meta, i, name, count)) {
            m_methods.insert(key, i);
            return i;
        }
    }
    return -1;
}

int MemberIndexCache::property(const QMetaObject *meta, const char *name)
{
    const Key key(qMakePair(static_cast<const void *>(meta->d.data), name), -1);
    const auto found = m_properties.constFind(key);
    if (found != m_properties.constEnd() && propertyMatches(meta, found.value(), name))
        return found.value();
    const int index = meta->indexOfProperty(name);
    if (index >= 0)
        m_properties.insert(key, index);
    return index;
}

void MemberIndexCache::clear()
{
    m_methods.clear();
    m_properties.clear();
}
