#pragma once

#include "sync/dnssdlibrary.h"

class QObject;
class QSocketNotifier;

// One started request of the DNS-SD library for its owner: the reference,
// the notifier on its socket, and a release that waits while the library
// is still inside the owner's replies.
class DnsSdConnection
{
public:
    explicit DnsSdConnection(QObject *owner);
    ~DnsSdConnection();
    DnsSdConnection(const DnsSdConnection &) = delete;
    DnsSdConnection &operator=(const DnsSdConnection &) = delete;

    DNSServiceRef *out() { return &m_ref; }
    bool isOpen() const { return m_ref != nullptr; }
    // The started reference's socket watched, its data reported to the
    // owner's slot; false when the library gives no socket.
    bool watch(const char *slot);
    // Runs the library's replies; false when the owner was deleted by one
    // of them, so nothing of it may be touched any more.
    bool process(DNSServiceErrorType *result);
    void release();

    // Whether a reply's context is an owner still alive: the library may
    // run more replies after one of them deleted it.
    static bool reaches(void *context);

private:
    QObject *m_owner;
    DNSServiceRef m_ref = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    bool m_processing = false;
};
