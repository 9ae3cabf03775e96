#include "platform/localfilesystem.h"

#include <QFileInfo>
#include <QStorageInfo>

bool LocalFileSystem::holds(const QString &path)
{
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    return storage.isValid() && isLocalType(storage.fileSystemType());
}

bool LocalFileSystem::isLocalType(const QByteArray &type)
{
    static const QByteArray network[] = {"nfs",  "nfs4",  "cifs",   "smb3",     "smbfs", "ncpfs", "9p",
                                         "afs",  "coda",  "ceph",   "glusterfs", "lustre", "gfs2", "ocfs2",
                                         "davfs", "sshfs", "orangefs"};
    if (type.isEmpty())
        return false;
    for (const QByteArray &name : network) {
        if (type == name)
            return false;
    }
    // A user-space file system may be anything; one over a block device
    // ("fuseblk": NTFS, exFAT) is a local disk.
    return !type.startsWith("fuse.") && type != "fuse";
}
