#include "sync/syncserver.h"

#include "data/db/arrivingrows.h"
#include "data/db/kddebugstream.h"
#include "data/db/syncpartners.h"
#include "sync/syncdocumenttables.h"

#include <QBuffer>
#include <QXmlStreamReader>

namespace {

const int kDepthLimit = 16;

// Our documents name their type and nothing more: an internal subset could
// declare entities that expand without bound.
bool isPlainDoctype(const QXmlStreamReader &reader)
{
    return !reader.text().contains(QLatin1Char('[')) && reader.entityDeclarations().isEmpty()
        && reader.notationDeclarations().isEmpty();
}

// The next start or end element, the depth kept; false at an error, a
// declared type with more than its name, or nesting beyond the limit.
bool nextElement(QXmlStreamReader &reader, int *depth)
{
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD && !isPlainDoctype(reader))
            return false;
        if (token == QXmlStreamReader::EntityReference)
            return false;
        if (token == QXmlStreamReader::StartElement) {
            if (++*depth > kDepthLimit)
                return false;
            return true;
        }
        if (token == QXmlStreamReader::EndElement) {
            --*depth;
            return true;
        }
    }
    return false;
}

} // namespace

SyncServer::PushOutcome SyncServer::processPushedSyncDocument(const QString &partner, const QString &document,
                                                              QStringList *attachmentQueue,
                                                              const QDateTime &exchangeTime)
{
    QStringList listed;
    const PushOutcome outcome = applyDocument(m_db, partner, document.toUtf8(), exchangeTime, &listed);
    if (outcome == PushOutcome::Applied)
        dropListed(attachmentQueue, listed);
    return outcome;
}

void SyncServer::dropListed(QStringList *attachmentQueue, const QStringList &listed)
{
    for (const QString &uid : listed) {
        attachmentQueue->removeAll(uid);
        attachmentQueue->removeAll(decodeBase64(uid));
    }
}

// The records go into the transaction as they are read, so that a block
// of a million is never held as rows; the reader decodes the bytes a few
// kilobytes at a time. Whatever ends the reading early rolls them back.
SyncServer::PushOutcome SyncServer::applyDocument(QSqlDatabase db, const QString &partner, const QByteArray &document,
                                                  const QDateTime &exchangeTime, QStringList *listed,
                                                  const std::function<void()> &beforeCommit)
{
    QBuffer bytes;
    bytes.setData(document);
    bytes.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&bytes);
    reader.setNamespaceProcessing(false);
    ArrivingRows rows(db, {SyncDocumentTables::writableTables(), SyncDocumentTables::nullableColumns()});
    if (!rows.begin())
        return PushOutcome::Failed;
    bool overLimit = false;
    if (!readDocument(reader, rows, listed, &overLimit)) {
        listed->clear();
        if (rows.failed())
            return PushOutcome::Failed;
        if (overLimit)
            return PushOutcome::TooLarge;
        kdDebug() << "Error parsing pushed message - no valid sync document.";
        kdDebug() << QStringLiteral("Line: %1 Column: %2").arg(reader.lineNumber()).arg(reader.columnNumber());
        return PushOutcome::Malformed;
    }
    const auto record = [&] {
        if (beforeCommit)
            beforeCommit();
        return !exchangeTime.isValid() || SyncPartners::complete(db, partner, exchangeTime);
    };
    const int records = rows.recordCount();
    if (rows.finish(record) == ArrivingRows::Result::Failed) {
        listed->clear();
        return PushOutcome::Failed;
    }
    kdDebug() << "SyncServer: applied the pushed document of" << partner << "-" << records << "records,"
              << rows.refusedCount() << "refused";
    return PushOutcome::Applied;
}

bool SyncServer::completeSyncWithPartner(const QString &partner, const QDateTime &time)
{
    return SyncPartners::complete(m_db, partner, time);
}

bool SyncServer::readDocument(QXmlStreamReader &reader, ArrivingRows &rows, QStringList *listed, bool *overLimit)
{
    int depth = 0;
    if (!nextElement(reader, &depth) || !reader.isStartElement())
        return false;
    if (reader.name() != QLatin1String("SYNC")) {
        kdDebug() << "Found wrong document root - no valid sync document.";
        return false;
    }
    while (nextElement(reader, &depth)) {
        if (depth == 0)
            break;
        if (!reader.isStartElement() || !readSection(reader, &depth, rows, listed, overLimit))
            return false;
    }
    if (depth != 0)
        return false;
    // Nothing but comments and white space may follow the root.
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// One child of the root, from its start to its end.
bool SyncServer::readSection(QXmlStreamReader &reader, int *depth, ArrivingRows &rows, QStringList *listed,
                             bool *overLimit)
{
    const QString section = reader.name().toString();
    while (nextElement(reader, depth)) {
        if (*depth == 1)
            return true;
        if (*depth == 3 && reader.isStartElement() && !readTable(reader, depth, section, rows, listed, overLimit))
            return false;
    }
    return false;
}

// One table element of a section: its records, then its end.
bool SyncServer::readTable(QXmlStreamReader &reader, int *depth, const QString &section, ArrivingRows &rows,
                           QStringList *listed, bool *overLimit)
{
    const QString table = reader.name().toString();
    while (nextElement(reader, depth)) {
        if (*depth == 2)
            return true;
        if (*depth != 4 || !reader.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (!attributes.hasAttribute(QStringLiteral("uid")))
            continue;
        const QString uid = attributes.value(QStringLiteral("uid")).toString();
        if (rows.failed())
            return false;
        // The listed attachments count too: no list of them is held unbounded.
        if (rows.recordCount() + listed->size() >= kPushRecordLimit) {
            *overLimit = true;
            return false;
        }
        if (section == QLatin1String("INSERT_UPDATE")) {
            ArrivingRows::Values values;
            for (const QXmlStreamAttribute &attribute : attributes)
                values.append({attribute.name().toString(), attribute.value().toString()});
            rows.addRecord(table, values);
        } else if (section == QLatin1String("DELETE")) {
            rows.addDelete(table, uid);
        } else if (section == QLatin1String("ATTACHMENT_LIST") && table == QLatin1String("ATTACHMENT_UID_LIST")) {
            listed->append(uid);
        }
    }
    return false;
}
