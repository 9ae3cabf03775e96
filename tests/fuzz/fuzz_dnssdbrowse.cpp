// Browse replies as any device on the network may send them: flags, error
// codes and texts of any bytes and length, read by the browser one at a
// time as its socket reports them. Its list stays bounded, without equal
// records, and every text is read within its bound.
#include "sync/aibonjourbrowser.h"
#include "tests/sync/fakednssdcontrol.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <set>
#include <tuple>

namespace {

struct Input
{
    const std::uint8_t *data;
    std::size_t size;

    std::uint8_t byte() { return size ? (--size, *data++) : 0; }

    QByteArray text()
    {
        std::size_t length = byte();
        if (length == 0xff)
            length = 255 + byte() * 4; // texts past the name bound
        length = qMin(length, size);
        const QByteArray taken(reinterpret_cast<const char *>(data), int(length));
        data += length;
        size -= length;
        return taken;
    }
};

// A name of at most 255 UTF-16 units is within the bound in any encoding:
// only longer ones are measured.
bool nameIsBounded(const QString &name)
{
    return name.size() <= 255 || name.toUtf8().size() <= 3 * 255;
}

// Equal records are found in one pass through a sorted set.
bool listIsSound(const QList<AIBonjourRecord> &records)
{
    if (records.size() > AIBonjourBrowser::MaxRecords)
        return false;
    std::set<std::tuple<QString, QString, QString>> seen;
    for (const AIBonjourRecord &record : records) {
        if (!nameIsBounded(record.serviceName)
            || !seen.emplace(record.serviceName, record.registeredType, record.replyDomain).second)
            return false;
    }
    return true;
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    if (!FakeDnsSdControl::install())
        qFatal("the stand-in DNS-SD library did not load");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input input{data, size};
    AIBonjourBrowser browser;
    browser.browseForServiceType(QStringLiteral("_vantorelle1._tcp"));
    while (input.size) {
        const std::uint8_t steer = input.byte();
        const DNSServiceFlags flags = steer & 0x0f;
        const DNSServiceErrorType code = (steer & 0x10) ? -65537 - input.byte() : 0;
        const QByteArray name = input.text();
        const QByteArray type = input.text();
        const QByteArray domain = input.text();
        FakeDnsSdControl::reply(flags, code, name, type, domain);
        QMetaObject::invokeMethod(&browser, "bonjourSocketReadyRead");
        if (!listIsSound(browser.currentRecords()))
            qFatal("the browse list broke its bounds");
    }
    return 0;
}
