/*
 * Decides whether a peer's address is loopback or lies in a subnet of a network interface that is
 * up. Both sides go through plain() first, so that they compare in the same form.
 */
#include "sync/syncpeercheck.h"

#include <QNetworkInterface>

QHostAddress SyncPeerCheck::plain(const QHostAddress &address)
{
    bool mapped = false;
    const quint32 ipv4 = address.toIPv4Address(&mapped);
    // The conversion also succeeds for an address that is IPv4 already, so the protocol is tested
    // too.
    if (mapped && address.protocol() == QAbstractSocket::IPv6Protocol)
        return QHostAddress(ipv4);
    QHostAddress copy = address;
    // A link-local address carries its interface as a scope, which would get in the way of
    // comparing.
    copy.setScopeId(QString());
    return copy;
}

bool SyncPeerCheck::isNearby(const QHostAddress &peer, const QList<QNetworkAddressEntry> &entries)
{
    const QHostAddress address = plain(peer);
    if (address.isNull())
        return false;
    if (address.isLoopback())
        return true;
    for (const QNetworkAddressEntry &entry : entries) {
        const QHostAddress own = plain(entry.ip());
        // A negative prefix length means the netmask is unknown, so no subnet can be tested.
        if (own.protocol() != address.protocol() || entry.prefixLength() < 0)
            continue;
        if (address.isInSubnet(own, entry.prefixLength()))
            return true;
    }
    return false;
}

bool SyncPeerCheck::isNearby(const QHostAddress &peer)
{
    QList<QNetworkAddressEntry> entries;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        if (interface.flags().testFlag(QNetworkInterface::IsUp))
            entries << interface.addressEntries();
    }
    return isNearby(peer, entries);
}
