// One exchange's start as a device makes it, in a process of its own:
//   syncdevice HOST PORT PIN NAME SECRET
// PIN and SECRET in hex. Writes what the server sent to standard output;
// exits 0 when the change document came, 1 when it was refused, 2 when
// no pinned TLS connection was made.
#include "tools/syncdevice/syncdevice.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 6)
        return 3;
    SyncDevice device;
    if (!device.connectTo(quint16(arguments.at(2).toUInt()), QByteArray::fromHex(arguments.at(3).toLatin1()),
                          QHostAddress(QHostAddress::AnyIPv4), QHostAddress(arguments.at(1))))
        return 2;
    const QByteArray document =
        device.getSync(arguments.at(4), QByteArray::fromHex(arguments.at(5).toLatin1()));
    if (!document.isEmpty())
        device.send("-PUSH ATTACHMENTS\n");
    device.waitClosed();
    QFile out;
    if (out.open(stdout, QIODevice::WriteOnly))
        out.write(document + device.unread());
    return document.isEmpty() ? 1 : 0;
}
