#pragma once

// One push of the largest document the sync server takes, its server
// process killed with SIGKILL while the push is written: afterwards the
// file holds none of its tasks or all of them, and pushed again it holds
// all of them. The server is this helper under --bigserve.

#include <QString>

#include <functional>

namespace SyncBigPush {

constexpr int kRecords = 100000;
// Bounds every wait on the server, which writes the push on a loaded machine.
constexpr int kWaitMs = 300000;

QString uid(int number);
// Waits for the device of a killed server (path: the database) to end.
using PeerWait = std::function<void(const QString &path)>;
int drive(int argc, char **argv, const PeerWait &waitForThePeer);

}
