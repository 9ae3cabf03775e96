#pragma once

#include <QtGlobal>

class QString;

// The dns_sd programming interface's types, as the client library declares
// them; the library is loaded at run time, never linked.
typedef struct _DNSServiceRef_t *DNSServiceRef;
typedef quint32 DNSServiceFlags;
typedef qint32 DNSServiceErrorType;

typedef void (*DNSServiceRegisterReply)(DNSServiceRef ref, DNSServiceFlags flags, DNSServiceErrorType error,
                                        const char *name, const char *regtype, const char *domain,
                                        void *context);
typedef void (*DNSServiceBrowseReply)(DNSServiceRef ref, DNSServiceFlags flags, quint32 interfaceIndex,
                                      DNSServiceErrorType error, const char *serviceName, const char *regtype,
                                      const char *replyDomain, void *context);

// The DNS-SD client library, loaded by its file name when the process
// starts. Each call looks its function up by name once; a missing library
// or function gives the result of a service that is not running, and the
// look-up is tried again at the next call.
class DnsSdLibrary
{
public:
    DnsSdLibrary() = delete;

    static constexpr DNSServiceErrorType ServiceNotRunning = -65563;
    static constexpr DNSServiceErrorType Invalid = -65549;
    static constexpr DNSServiceFlags MoreComing = 0x1;
    static constexpr DNSServiceFlags Add = 0x2;
    // A DNS-SD name holds at most this many bytes.
    static constexpr int MaxTextBytes = 255;

    // The file loaded: TOLLIBAR_DNSSD_LIBRARY when set, else Avahi's
    // compatibility library.
    static QString fileName();
    static bool load();
    static void unload();
    static bool isLoaded();

    static int refSockFD(DNSServiceRef ref);
    static DNSServiceErrorType processResult(DNSServiceRef ref);
    static void refDeallocate(DNSServiceRef ref);
    static DNSServiceErrorType registerService(DNSServiceRef *ref, DNSServiceFlags flags, quint32 interfaceIndex,
                                               const char *name, const char *regtype, const char *domain,
                                               const char *host, quint16 portInNetworkOrder, quint16 txtLen,
                                               const void *txtRecord, DNSServiceRegisterReply callback,
                                               void *context);
    static DNSServiceErrorType browse(DNSServiceRef *ref, DNSServiceFlags flags, quint32 interfaceIndex,
                                      const char *regtype, const char *domain, DNSServiceBrowseReply callback,
                                      void *context);

    // Records, their lists and error codes travel in queued signals.
    static void registerMetaTypes();

    // A text of a library reply: UTF-8 up to its terminator, at most
    // MaxTextBytes bytes; invalid bytes become replacement characters.
    static QString replyText(const char *text);
};
