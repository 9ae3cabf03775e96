#pragma once

#include "sync/dnssdlibrary.h"

#include <QLibrary>
#include <QString>
#include <QStringList>

// The test's hold on the stand-in DNS-SD library: the program loads it by
// the path TOLLIBAR_DNSSD_LIBRARY names, and the same file opened here
// reaches the same copy, so the test queues its replies and reads its calls.
class FakeDnsSdControl
{
public:
    static QString path() { return QStringLiteral(FAKE_DNSSD_LIBRARY); }

    // Points the program's binding at the stand-in; false when it cannot load.
    static bool install()
    {
        qputenv("TOLLIBAR_DNSSD_LIBRARY", path().toLocal8Bit());
        DnsSdLibrary::unload();
        if (!DnsSdLibrary::load())
            return false;
        library().setFileName(path());
        if (!library().load())
            return false;
        reset();
        return true;
    }

    static void reset() { call<void (*)()>("fakeDnsSdReset")(); }
    static void refuse(DNSServiceErrorType code) { call<void (*)(DNSServiceErrorType)>("fakeDnsSdRefuse")(code); }
    static void giveNoSocket(bool on) { call<void (*)(int)>("fakeDnsSdGiveNoSocket")(on); }
    static void confirmRegistrations(bool on) { call<void (*)(int)>("fakeDnsSdConfirmRegistrations")(on); }
    static int liveReferences() { return call<int (*)()>("fakeDnsSdLiveReferences")(); }

    // The library calls since the last look, a line each.
    static QStringList calls()
    {
        const QString text = QString::fromUtf8(call<const char *(*)()>("fakeDnsSdCalls")());
        return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // A reply to the newest started request; false when none is open.
    static bool reply(DNSServiceFlags flags, DNSServiceErrorType code, const QByteArray &name,
                      const QByteArray &type = "_vantorelle1._tcp.", const QByteArray &domain = "local.")
    {
        using Reply = int (*)(DNSServiceFlags, DNSServiceErrorType, const char *, const char *, const char *);
        return call<Reply>("fakeDnsSdReply")(flags, code, name.constData(), type.constData(), domain.constData());
    }

private:
    static QLibrary &library()
    {
        static QLibrary held;
        return held;
    }

    template<typename F>
    static F call(const char *name)
    {
        return reinterpret_cast<F>(library().resolve(name));
    }
};
