#pragma once

#include <QHostAddress>
#include <QList>
#include <QNetworkAddressEntry>

// Which peers may talk to the local-network sync server: the machine itself
// and devices inside a subnet of one of its interfaces. A router would
// carry anyone else's connection in.
class SyncPeerCheck
{
public:
    SyncPeerCheck() = delete;

    static bool isNearby(const QHostAddress &peer, const QList<QNetworkAddressEntry> &entries);
    static bool isNearby(const QHostAddress &peer);
    // An IPv4 peer reached through a dual-stack socket, as IPv4.
    static QHostAddress plain(const QHostAddress &address);
};
