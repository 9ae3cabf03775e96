// One exchange's start as a device makes it, in a process of its own:
//   syncdevice HOST PORT PIN NAME SECRET [BLOCK]
// PIN and SECRET in hex. With BLOCK, the bytes of that file follow the
// fetch as one pushed block. Writes what the server sent to standard
// output; exits 0 when the change document came (and the block was
// taken), 1 when it was refused, 2 when no pinned TLS connection was
// made, 4 when the block was not taken.
#include "tools/syncdevice/syncdevice.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// A heavy user's block takes its time to be written on a loaded machine.
const int kBlockLimitMs = 600000;

// The block between its command lines; true when the server took it.
bool pushBlock(SyncDevice &device, const QString &path)
{
    QFile block(path);
    if (!block.open(QIODevice::ReadOnly))
        return false;
    device.send("+PUSH SYNC\n" + block.readAll() + "\n-PUSH SYNC\n");
    return !device.readUntil("-REQUEST ATTACHMENTS", kBlockLimitMs).isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 6 && arguments.size() != 7)
        return 3;
    SyncDevice device;
    if (!device.connectTo(quint16(arguments.at(2).toUInt()), QByteArray::fromHex(arguments.at(3).toLatin1()),
                          QHostAddress(QHostAddress::AnyIPv4), QHostAddress(arguments.at(1))))
        return 2;
    const QByteArray document =
        device.getSync(arguments.at(4), QByteArray::fromHex(arguments.at(5).toLatin1()));
    const bool taken = document.isEmpty() || arguments.size() == 6 || pushBlock(device, arguments.at(6));
    if (!document.isEmpty())
        device.send("-PUSH ATTACHMENTS\n");
    device.waitClosed();
    QFile out;
    if (out.open(stdout, QIODevice::WriteOnly))
        out.write(document + device.unread());
    if (document.isEmpty())
        return 1;
    return taken ? 0 : 4;
}
