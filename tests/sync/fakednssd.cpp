// A stand-in for the DNS-SD client library: the five functions the program
// uses, each call recorded with its arguments, and replies the test queues
// delivered through a socket pair, so the program's socket notifier runs as
// it does with the real library. Switches make starts fail or give no socket.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>

typedef uint32_t DNSServiceFlags;
typedef int32_t DNSServiceErrorType;
struct _DNSServiceRef_t;
typedef _DNSServiceRef_t *DNSServiceRef;
typedef void (*RegisterReply)(DNSServiceRef, DNSServiceFlags, DNSServiceErrorType, const char *, const char *,
                              const char *, void *);
// Unlike RegisterReply, this one has an interface index before the error code;
// DNSServiceProcessResult passes 0 for it.
typedef void (*BrowseReply)(DNSServiceRef, DNSServiceFlags, uint32_t, DNSServiceErrorType, const char *,
                            const char *, const char *, void *);

namespace {
// The texts are copies, so a caller's buffers may go as soon as the reply is queued.
struct Reply
{
    DNSServiceFlags flags;
    DNSServiceErrorType code;
    std::string name, type, domain;
};
}

// One started request. The program watches and reads fds[0], and queue() writes to fds[1]. The
// start function sets one of the two callbacks, and that choice decides how
// DNSServiceProcessResult delivers the replies.
struct _DNSServiceRef_t
{
    int fds[2] = {-1, -1};
    RegisterReply onRegister = nullptr;
    BrowseReply onBrowse = nullptr;
    void *context = nullptr;
    std::deque<Reply> replies;
};

namespace {
std::string calls;
DNSServiceErrorType refusal = 0;
bool noSocket = false;
bool confirmRegistrations = false;
// The newest started request, or null once that one is deallocated, even while older ones are
// still open.
DNSServiceRef lastRef = nullptr;
int liveRefs = 0;

void record(const std::string &line)
{
    calls += line;
    calls += '\n';
}

std::string text(const char *t)
{
    return t ? '"' + std::string(t) + '"' : std::string("null");
}

DNSServiceRef made()
{
    auto *ref = new _DNSServiceRef_t;
    if (!noSocket)
        socketpair(AF_UNIX, SOCK_STREAM, 0, ref->fds);
    lastRef = ref;
    ++liveRefs;
    return ref;
}

// A byte is written only when the first reply joins an empty queue, so the socket holds one byte
// at most. With three replies queued, the byte keeps the socket readable through two calls of
// DNSServiceProcessResult, and the third takes it out.
void queue(DNSServiceRef ref, const Reply &reply)
{
    ref->replies.push_back(reply);
    const char byte = 1;
    if (ref->replies.size() == 1 && ref->fds[1] != -1 && write(ref->fds[1], &byte, 1) != 1)
        record("write failed");
}
}

extern "C" {

int DNSServiceRefSockFD(DNSServiceRef ref)
{
    record("DNSServiceRefSockFD");
    return ref ? ref->fds[0] : -1;
}

// One reply a call, as the library reads one message; the socket holds a
// byte while replies wait, so the program's notifier fires again.
DNSServiceErrorType DNSServiceProcessResult(DNSServiceRef ref)
{
    if (!ref || ref->replies.empty())
        return -65537;
    // The callback gets pointers into this copy, and ref is not touched after it, so the callback
    // may deallocate the request.
    const Reply reply = ref->replies.front();
    ref->replies.pop_front();
    char byte;
    // The byte is taken before the callback runs: a reply queued from inside the callback then
    // finds the queue empty and writes a new one.
    if (ref->replies.empty() && read(ref->fds[0], &byte, 1) != 1)
        record("read failed");
    if (ref->onBrowse)
        ref->onBrowse(ref, reply.flags, 0, reply.code, reply.name.c_str(), reply.type.c_str(), reply.domain.c_str(),
                      ref->context);
    else if (ref->onRegister)
        ref->onRegister(ref, reply.flags, reply.code, reply.name.c_str(), reply.type.c_str(), reply.domain.c_str(),
                        ref->context);
    return 0;
}

void DNSServiceRefDeallocate(DNSServiceRef ref)
{
    record("DNSServiceRefDeallocate");
    // A null reference still shows up in the recorded calls.
    if (!ref)
        return;
    // The request owns both ends, so the program's descriptor is dead from here on.
    for (int fd : ref->fds)
        if (fd != -1)
            close(fd);
    if (lastRef == ref)
        lastRef = nullptr;
    --liveRefs;
    delete ref;
}

DNSServiceErrorType DNSServiceRegister(DNSServiceRef *ref, DNSServiceFlags flags, uint32_t interfaceIndex,
                                       const char *name, const char *type, const char *domain, const char *host,
                                       uint16_t port, uint16_t txtLen, const void *txtRecord, RegisterReply callback,
                                       void *context)
{
    // The port's bytes are shown as they lie in memory, which makes a wrong byte order visible:
    // 8080 in network order reads "1f 90", while an unconverted one on a little-endian machine
    // reads "90 1f".
    char portBytes[8];
    const auto *bytes = reinterpret_cast<const unsigned char *>(&port);
    std::snprintf(portBytes, sizeof portBytes, "%02x %02x", bytes[0], bytes[1]);
    record("DNSServiceRegister flags " + std::to_string(flags) + " interface " + std::to_string(interfaceIndex)
           + " name " + text(name) + " type " + text(type) + " domain " + text(domain) + " host " + text(host)
           + " port " + portBytes + " txt " + std::to_string(txtLen) + (txtRecord ? " record" : " norecord"));
    // A refused start is recorded too, but leaves *ref as it was and adds no live reference.
    if (refusal != 0)
        return refusal;
    *ref = made();
    (*ref)->onRegister = callback;
    (*ref)->context = context;
    // Only queued here: the callback runs when the program processes the socket, after this start
    // has returned.
    if (confirmRegistrations)
        queue(*ref, {0, 0, name, type, domain ? domain : "local."});
    return 0;
}

DNSServiceErrorType DNSServiceBrowse(DNSServiceRef *ref, DNSServiceFlags flags, uint32_t interfaceIndex,
                                     const char *type, const char *domain, BrowseReply callback, void *context)
{
    record("DNSServiceBrowse flags " + std::to_string(flags) + " interface " + std::to_string(interfaceIndex)
           + " type " + text(type) + " domain " + text(domain));
    if (refusal != 0)
        return refusal;
    *ref = made();
    (*ref)->onBrowse = callback;
    (*ref)->context = context;
    return 0;
}

// The test's controls.
void fakeDnsSdReset()
{
    // Open requests outlive a reset: liveRefs and lastRef stay, so a reference left over from
    // before still counts.
    calls.clear();
    refusal = 0;
    noSocket = false;
    confirmRegistrations = false;
}

void fakeDnsSdRefuse(DNSServiceErrorType code) { refusal = code; }
void fakeDnsSdGiveNoSocket(int on) { noSocket = on != 0; }
void fakeDnsSdConfirmRegistrations(int on) { confirmRegistrations = on != 0; }
int fakeDnsSdLiveReferences() { return liveRefs; }

// The calls since the last look, a line each.
const char *fakeDnsSdCalls()
{
    static std::string taken;
    // After the swap, calls holds the text of the look before, which has to be cleared or it would
    // be reported again. The returned pointer is good until the next look.
    taken.swap(calls);
    calls.clear();
    return taken.c_str();
}

// A reply to the newest started request, read when the program processes it.
int fakeDnsSdReply(DNSServiceFlags flags, DNSServiceErrorType code, const char *name, const char *type,
                   const char *domain)
{
    if (!lastRef)
        return 0;
    queue(lastRef, {flags, code, name, type, domain});
    return 1;
}
}
