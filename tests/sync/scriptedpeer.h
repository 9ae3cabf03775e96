#pragma once

#include "tools/syncdevice/syncdevice.h"

#include <QSqlDatabase>

// The sync tests' device: ours, with a database of its own to mirror into.
class ScriptedPeer : public SyncDevice
{
public:
    // A fetched change document written into the device's own database:
    // values decoded, deleted uids removed. False when it did not apply.
    static bool mirror(const QByteArray &document, QSqlDatabase db);
};
