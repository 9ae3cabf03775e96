#ifndef FOLDERENTRYORDER_H
#define FOLDERENTRYORDER_H

#include "views/folders/folderentry.h"

// The order the file browser lists a folder in: by name, compared as the
// names' characters are (upper case before lower case, no locale), folders
// among the files unless they go first; reversed, the names run the other
// way while folders that go first stay first.
class FolderEntryOrder
{
public:
    explicit FolderEntryOrder(bool dirsFirst = false, bool reversed = false);

    bool lessThan(const FolderEntry &a, const FolderEntry &b) const;
    // Whether the two take one place in the order (the same entry).
    bool samePlace(const FolderEntry &a, const FolderEntry &b) const;
    void sort(QVector<FolderEntry> &entries) const;

private:
    int compare(const FolderEntry &a, const FolderEntry &b) const;

    bool m_dirsFirst;
    bool m_reversed;
};

#endif
