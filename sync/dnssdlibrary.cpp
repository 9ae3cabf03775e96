/*
 * Loads the DNS-SD client library at run time and forwards calls to it through function pointers.
 * The state sits in one Binding: a forwarding call goes through resolved(), which has module()
 * load the library if no load was tried yet, then looks the function up by name. Without the
 * library or the function, the call gives a fixed failure result or does nothing.
 */
#include "sync/dnssdlibrary.h"

#include "sync/aibonjourrecord.h"

#include <QLibrary>
#include <QString>

#include <cstring>

namespace {
const char *const DefaultFile = "libdns_sd.so.1";

// tried is kept apart from library so that a failed load is remembered: module() then gives null
// without searching for the file at every call.
struct Binding
{
    QLibrary *library = nullptr;
    bool tried = false;
    QFunctionPointer sockFD = nullptr;
    QFunctionPointer processResult = nullptr;
    QFunctionPointer refDeallocate = nullptr;
    QFunctionPointer registerService = nullptr;
    QFunctionPointer browse = nullptr;
};

Binding &binding()
{
    static Binding b;
    return b;
}

// Loads once when nobody has asked yet, so a program that did not load
// it at its start still reaches the library.
QLibrary *module()
{
    if (!binding().tried)
        DnsSdLibrary::load();
    return binding().library;
}

template<typename F>
F resolved(QFunctionPointer &cached, const char *name)
{
    QLibrary *library = module();
    if (!library) {
        cached = nullptr;
        return nullptr;
    }
    // A failed look-up leaves cached null, the same as not looked up yet, so the next call asks
    // again.
    if (!cached)
        cached = library->resolve(name);
    return reinterpret_cast<F>(cached);
}

// The cast in resolved() checks nothing, so these signatures have to match the library's C
// functions exactly; a wrong one still compiles and goes wrong at the call.
typedef int (*SockFD)(DNSServiceRef);
typedef DNSServiceErrorType (*ProcessResult)(DNSServiceRef);
typedef void (*RefDeallocate)(DNSServiceRef);
typedef DNSServiceErrorType (*Register)(DNSServiceRef *, DNSServiceFlags, quint32, const char *, const char *,
                                        const char *, const char *, quint16, quint16, const void *,
                                        DNSServiceRegisterReply, void *);
typedef DNSServiceErrorType (*Browse)(DNSServiceRef *, DNSServiceFlags, quint32, const char *, const char *,
                                      DNSServiceBrowseReply, void *);
}

QString DnsSdLibrary::fileName()
{
    const QString set = qEnvironmentVariable("TOLLIBAR_DNSSD_LIBRARY");
    return set.isEmpty() ? QString::fromLatin1(DefaultFile) : set;
}

bool DnsSdLibrary::load()
{
    Binding &b = binding();
    b.tried = true;
    if (b.library)
        return true;
    // Avahi's compatibility layer warns on every use unless told not to.
    qputenv("AVAHI_COMPAT_NOWARN", "1");
    auto *library = new QLibrary(fileName());
    if (!library->load()) {
        delete library;
        return false;
    }
    b.library = library;
    return true;
}

void DnsSdLibrary::unload()
{
    Binding &b = binding();
    if (b.library) {
        b.library->unload();
        delete b.library;
    }
    // Clears the function pointers too, as they point into the unloaded library. tried stays true
    // so that a later call does not bring the library back by itself; only load() does.
    b = Binding();
    b.tried = true;
}

bool DnsSdLibrary::isLoaded()
{
    return binding().library != nullptr;
}

int DnsSdLibrary::refSockFD(DNSServiceRef ref)
{
    const auto f = resolved<SockFD>(binding().sockFD, "DNSServiceRefSockFD");
    return f ? f(ref) : -1;
}

DNSServiceErrorType DnsSdLibrary::processResult(DNSServiceRef ref)
{
    const auto f = resolved<ProcessResult>(binding().processResult, "DNSServiceProcessResult");
    return f ? f(ref) : ServiceNotRunning;
}

void DnsSdLibrary::refDeallocate(DNSServiceRef ref)
{
    if (const auto f = resolved<RefDeallocate>(binding().refDeallocate, "DNSServiceRefDeallocate"))
        f(ref);
}

DNSServiceErrorType DnsSdLibrary::registerService(DNSServiceRef *ref, DNSServiceFlags flags, quint32 interfaceIndex,
                                                  const char *name, const char *regtype, const char *domain,
                                                  const char *host, quint16 portInNetworkOrder, quint16 txtLen,
                                                  const void *txtRecord, DNSServiceRegisterReply callback,
                                                  void *context)
{
    // The port goes through unchanged, so the caller swaps it: 8080 (0x1F90) is passed as 36895
    // (0x901F) on a little-endian machine.
    const auto f = resolved<Register>(binding().registerService, "DNSServiceRegister");
    return f ? f(ref, flags, interfaceIndex, name, regtype, domain, host, portInNetworkOrder, txtLen, txtRecord,
                 callback, context)
             : ServiceNotRunning;
}

DNSServiceErrorType DnsSdLibrary::browse(DNSServiceRef *ref, DNSServiceFlags flags, quint32 interfaceIndex,
                                         const char *regtype, const char *domain, DNSServiceBrowseReply callback,
                                         void *context)
{
    const auto f = resolved<Browse>(binding().browse, "DNSServiceBrowse");
    return f ? f(ref, flags, interfaceIndex, regtype, domain, callback, context) : ServiceNotRunning;
}

void DnsSdLibrary::registerMetaTypes()
{
    qRegisterMetaType<AIBonjourRecord>("AIBonjourRecord");
    qRegisterMetaType<QList<AIBonjourRecord>>("QList<AIBonjourRecord>");
    // Another name for qint32; registering it lets queued signals that spell this name find the
    // type.
    qRegisterMetaType<DNSServiceErrorType>("DNSServiceErrorType");
}

QString DnsSdLibrary::replyText(const char *text)
{
    if (!text)
        return QString();
    // The search ends after 255 bytes, so a text without a terminator is cut there; "Tasks" with
    // its terminator gives length 5. A cut inside a multi-byte character leaves a replacement
    // character at the end.
    const void *end = std::memchr(text, 0, MaxTextBytes);
    const int length = end ? int(static_cast<const char *>(end) - text) : MaxTextBytes;
    return QString::fromUtf8(text, length);
}
