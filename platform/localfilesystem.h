#pragma once

#include <QByteArray>
#include <QString>

// Whether a file lies on a file system of this machine's own disks. A file
// on a network or user-space file system (NFS, SMB, sshfs, ...) may be
// changed by another machine behind a memory mapping of it, and a failed
// read through a mapping ends the process instead of returning an error.
class LocalFileSystem
{
public:
    static bool holds(const QString &path);
    // By the type name the mount table gives: "ext4", "nfs4", "fuse.sshfs".
    static bool isLocalType(const QByteArray &type);
};
