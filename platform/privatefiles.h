#pragma once

#include <QString>

// Files and folders other users of the machine can neither read nor
// replace: the instance socket, the database, opened attachments.
class PrivateFiles
{
public:
    PrivateFiles() = delete;

    // A real folder (no link) of this user that nobody else may read,
    // write or enter.
    static bool isPrivateFolder(const QString &path);
    // Makes the folder with owner-only rights when it is missing (its parent
    // must exist). True when it is private afterwards; a folder that exists
    // with another owner or wider rights is refused and left as it is.
    static bool ensurePrivateFolder(const QString &path);
    // Makes the folder and its missing parents, each new one with owner-only
    // rights; folders that exist keep theirs. True when the folder exists.
    static bool makeFolders(const QString &path);
    // An empty file with owner-only rights where none exists yet; an
    // existing file is left as it is. True when the file exists afterwards.
    static bool makeFile(const QString &path);
    // A copy of source as a new file with owner-only rights, complete or not
    // at all; an existing target is never replaced.
    static bool copyFile(const QString &source, const QString &target);

    // $XDG_RUNTIME_DIR when it is private, else the folder fallbackName in
    // the temporary folder, made when missing. Empty, with a warning, when
    // that one is refused too.
    static QString runtimeFolder(const QString &fallbackName);
};
