#pragma once

#include <QString>

// Local files and folders as the documents address them. A path pasted
// behind "file://" reads a "#" or "?" as the end of the path and a "%" as
// an escape; these addresses escape every reserved character, so the
// address decodes (QUrl::toLocalFile) to exactly the path it was made
// from. Links and "."/".." are resolved, so an address names where an
// entry really is. A text is taken as a "file:" address or as an absolute
// path; anything else names nothing.
class LocalFileUrl
{
public:
    LocalFileUrl() = delete;

    // The path a "file:" address names, or the absolute path given; empty
    // for other addresses and relative paths.
    static QString localPath(const QString &pathOrUrl);
    // The path with links and "."/".." resolved; empty when it names
    // nothing (gone, a link that leads nowhere or round in a loop).
    static QString canonicalPath(const QString &pathOrUrl);
    // canonicalPath as a fully encoded "file:" address; empty with it.
    static QString canonicalUrl(const QString &pathOrUrl);
    // The path as such an address, as it stands.
    static QString urlOf(const QString &path);
    // The address of a folder for Qt's folder list model, which reads the
    // path back out of the address as an address once more, so that a "#"
    // or "?" would end it there: the canonical path is escaped once more.
    // Empty when canonicalPath is.
    static QString folderListUrl(const QString &pathOrUrl);
};
