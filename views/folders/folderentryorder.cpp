/*
 * Decides every order question in one comparison, so the sort done while reading and the merge
 * done later in the model agree on where an entry belongs.
 */
#include "views/folders/folderentryorder.h"

#include <algorithm>

FolderEntryOrder::FolderEntryOrder(bool dirsFirst, bool reversed)
    : m_dirsFirst(dirsFirst)
    , m_reversed(reversed)
{
}

int FolderEntryOrder::compare(const FolderEntry &a, const FolderEntry &b) const
{
    // Ranked ahead of the name and untouched by the reversal: with both flags set, folder "a"
    // still comes before file "z".
    if (m_dirsFirst && a.isDir != b.isDir)
        return a.isDir ? -1 : 1;
    const int byName = a.name.compare(b.name, Qt::CaseSensitive);
    return m_reversed ? -byName : byName;
}

bool FolderEntryOrder::lessThan(const FolderEntry &a, const FolderEntry &b) const
{
    return compare(a, b) < 0;
}

bool FolderEntryOrder::samePlace(const FolderEntry &a, const FolderEntry &b) const
{
    return compare(a, b) == 0;
}

void FolderEntryOrder::sort(QVector<FolderEntry> &entries) const
{
    std::sort(entries.begin(), entries.end(),
              [this](const FolderEntry &a, const FolderEntry &b) { return lessThan(a, b); });
}
