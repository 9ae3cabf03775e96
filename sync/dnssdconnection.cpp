/*
 * Ties a library request to its owner's lifetime. Once out() has received the reference, watch()
 * reports socket data to the owner's slot and process() runs the replies. A reply may delete the
 * owner and this object with it, so process() checks a guard on the stack before touching a
 * member, and release() puts off freeing meanwhile.
 */
#include "sync/dnssdconnection.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSocketNotifier>
#include <QTimer>

namespace {
QSet<void *> &liveOwners()
{
    static QSet<void *> owners;
    return owners;
}
}

DnsSdConnection::DnsSdConnection(QObject *owner)
    : m_owner(owner)
{
    liveOwners().insert(owner);
}

DnsSdConnection::~DnsSdConnection()
{
    release();
    liveOwners().remove(m_owner);
}

bool DnsSdConnection::watch(const char *slot)
{
    const int socket = DnsSdLibrary::refSockFD(m_ref);
    if (socket == -1)
        return false;
    m_notifier = new QSocketNotifier(socket, QSocketNotifier::Read, m_owner);
    QObject::connect(m_notifier, SIGNAL(activated(int)), m_owner, slot);
    return true;
}

bool DnsSdConnection::process(DNSServiceErrorType *result)
{
    const QPointer<QObject> alive(m_owner);
    m_processing = true;
    *result = DnsSdLibrary::processResult(m_ref);
    if (!alive)
        return false;
    m_processing = false;
    return true;
}

void DnsSdConnection::release()
{
    // The notifier goes before the reference, because freeing the reference closes the socket it
    // watches.
    delete m_notifier;
    m_notifier = nullptr;
    if (!m_ref)
        return;
    const DNSServiceRef ref = m_ref;
    m_ref = nullptr;
    if (!m_processing) {
        DnsSdLibrary::refDeallocate(ref);
        return;
    }
    // Deleted from one of its own replies: the library is still inside
    // this reference, which it may only free once that call returned.
    QTimer::singleShot(0, QCoreApplication::instance(), [ref] { DnsSdLibrary::refDeallocate(ref); });
}

// Compares the pointer without following it, so a context whose owner is gone may be passed.
bool DnsSdConnection::reaches(void *context)
{
    return liveOwners().contains(context);
}
