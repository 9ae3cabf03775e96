#pragma once

// What the sync benchmarks share: the server on loopback with a paired
// partner, our device in a process of its own, and the heavy user's first
// sync as a device sends it in one block: the change document a new device
// fetches from the heavy user's database, its values as that device holds
// them (plain, not base64), one record a line.

#include "bench/eventwait.h"
#include "sync/syncpartnerkeys.h"
#include "sync/syncserver.h"
#include "data/db/syncpartners.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace SyncBench {

// The records of the INSERT_UPDATE section come out plain; records counts them.
inline QByteArray pushedBlockOf(const QByteArray &fetched, int *records)
{
    QXmlStreamReader reader(fetched);
    QByteArray block;
    block.reserve(fetched.size());
    QXmlStreamWriter writer(&block);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(0);
    writer.writeDTD(QStringLiteral("<!DOCTYPE SYNC>"));
    int depth = 0;
    bool inserts = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 2)
                inserts = reader.name() == QLatin1String("INSERT_UPDATE");
            const bool record = inserts && depth == 4;
            *records += record ? 1 : 0;
            writer.writeStartElement(reader.name().toString());
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                const QString value = attribute.value().toString();
                writer.writeAttribute(attribute.name().toString(),
                                      record ? QString::fromUtf8(QByteArray::fromBase64(value.toLatin1())) : value);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
            writer.writeEndElement();
        }
    }
    writer.writeEndDocument();
    return block;
}

// The database's full document as a new device pushes it back, written to path.
inline bool writeBlock(const QSqlDatabase &db, const QString &path, int *records)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
        && file.write(pushedBlockOf(SyncServer::documentToSend(db, QStringLiteral("new device")), records)) > 0;
}

// The server on loopback with one paired partner: its secret.
inline QByteArray listenWithPartner(SyncServer &server, QSqlDatabase db, const QString &partner)
{
    SyncPartners::pair(db, partner);
    server.setDatabase(db);
    server.listen(QHostAddress::LocalHost, 0);
    return SyncPartnerKeys::pair(partner);
}

// Our device in a process of its own: it fetches the partner's document
// and, given a block, pushes it; what it received goes nowhere.
inline void startDevice(QProcess &device, SyncServer &server, const QString &partner, const QByteArray &secret,
                        const QString &block = QString())
{
    QStringList arguments{QStringLiteral("127.0.0.1"), QString::number(server.serverPort()),
                          QString::fromLatin1(server.certificateFingerprint().toHex()), partner,
                          QString::fromLatin1(secret.toHex())};
    if (!block.isEmpty())
        arguments << block;
    device.setStandardOutputFile(QProcess::nullDevice());
    device.start(QStringLiteral(TOLLIBAR_SYNCDEVICE), arguments);
}

// Until the device ended, the event loop running (the server is in it).
inline bool deviceDone(QProcess &device, int timeoutMs)
{
    const bool ended = waitFor([&device] { return device.state() == QProcess::NotRunning; }, timeoutMs);
    return ended && device.exitStatus() == QProcess::NormalExit && device.exitCode() == 0;
}

} // namespace SyncBench
