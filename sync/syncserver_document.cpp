/*
 * Turns the database's changes into the XML text a device fetches: upserted rows, deleted uids and
 * the uids of stored attachments, each in its own section under one root. changeDocument drives
 * the section writers, which share one QXmlStreamWriter and must close each element they open. The
 * log table aisynclog and the partner's last time decide which rows go in; without a valid time
 * whole tables are sent. Stored attachment contents stay out of that document and are fetched one
 * at a time through getChangedAttachment. The static functions take the connection as a parameter,
 * so a worker thread can run them on its own, while the others use m_db.
 */
#include "sync/syncserver.h"

#include "data/db/dbhandler.h"
#include "data/db/paddedcolumns.h"
#include "data/db/sqldialect.h"
#include "data/db/syncpartners.h"
#include "data/values/base64.h"
#include "sync/syncdocumenttables.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QXmlStreamWriter>

namespace {

// Leaves the root element open: the caller writes its sections into it, then endDocument closes
// it. The DOCTYPE is a bare name because the applying side rejects one with an internal subset.
void startDocument(QXmlStreamWriter &writer)
{
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    writer.writeDTD(QStringLiteral("<!DOCTYPE SYNC>"));
    writer.writeStartElement(QStringLiteral("SYNC"));
    writer.writeAttribute(QStringLiteral("Sender"), QStringLiteral("ME"));
    writer.writeAttribute(QStringLiteral("Version"), QStringLiteral("1.1"));
}

QString endDocument(QXmlStreamWriter &writer, QString *text)
{
    writer.writeEndElement();
    writer.writeEndDocument();
    // getAttachments appends its "-GETNEXT ATTACHMENT" line directly to this text, so without a
    // final newline that command would run into the last line of XML.
    if (!text->endsWith(QLatin1Char('\n')))
        *text += QLatin1Char('\n');
    return *text;
}

// Binary values are taken as they are, since a detour through QString could damage bytes that
// aren't valid UTF-8. Anything else goes by its text: the number 42 becomes the two bytes "42",
// which writeRecords sends as "NDI=".
QByteArray bytesOf(const QVariant &value)
{
    return value.type() == QVariant::ByteArray ? value.toByteArray() : value.toString().toUtf8();
}

} // namespace

QString SyncServer::encodeBase64(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// The result ends at the first zero byte: decoded bytes 'a', 'b', 0, 'c' give "ab".
QString SyncServer::decodeBase64(const QString &text)
{
    QByteArray bytes = Base64::decode(text.toLatin1());
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

QDateTime SyncServer::lastSyncForPartner(const QString &partner)
{
    return SyncPartners::lastSync(m_db, partner);
}

QString SyncServer::getChangesForSyncPartner(const QString &partner)
{
    return changeDocument(m_db, partner);
}

QByteArray SyncServer::documentToSend(const QSqlDatabase &db, const QString &partner)
{
    return changeDocument(db, partner).toUtf8();
}

QString SyncServer::changeDocument(const QSqlDatabase &db, const QString &partner)
{
    QString text;
    QXmlStreamWriter writer(&text);
    startDocument(writer);
    writer.writeStartElement(QStringLiteral("INSERT_UPDATE"));
    for (const QString &table : SyncDocumentTables::tables()) {
        // Attachment rows with stored content are held back here; their uids go into the list
        // section and the device asks for each content separately.
        const bool attachments = table == SyncDocumentTables::attachments();
        getUpdatesOnTableForSyncPartner(db, writer, table, partner,
                                        attachments ? QStringLiteral("attachment is null") : QString(), {});
    }
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("DELETE"));
    for (const QString &table : SyncDocumentTables::tables())
        getDeletesOnTableForSyncPartner(db, writer, table, partner);
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("ATTACHMENT_LIST"));
    getLocalAttachmentList(db, writer);
    writer.writeEndElement();
    return endDocument(writer, &text);
}

// The empty partner switches off the time filter, so the attachment is sent however long ago it
// changed. An unknown uid still gives a well-formed document, with an empty table element.
QString SyncServer::getChangedAttachment(const QString &uid)
{
    QString text;
    QXmlStreamWriter writer(&text);
    startDocument(writer);
    writer.writeStartElement(QStringLiteral("INSERT_UPDATE"));
    getUpdatesOnTableForSyncPartner(m_db, writer, SyncDocumentTables::attachments(), QString(),
                                    QStringLiteral("uid = ?"), {uid});
    writer.writeEndElement();
    return endDocument(writer, &text);
}

void SyncServer::getUpdatesOnTableForSyncPartner(const QSqlDatabase &db, QXmlStreamWriter &writer,
                                                 const QString &table, const QString &partner,
                                                 const QString &condition, const QVariantList &conditionValues)
{
    writer.writeStartElement(table);
    // The section of a table the schema lacks stays empty.
    if (DBHandler::schemaTable(table)) {
        const QDateTime since = partner.isEmpty() ? QDateTime() : SyncPartners::lastSync(db, partner);
        QStringList where;
        QVariantList values;
        // No valid time, as for a partner without a completed exchange, means no log condition, so
        // the whole table goes out.
        if (since.isValid()) {
            where << QStringLiteral("uid in (select uid from aisynclog where tablename = ? and changetype in (?, ?) "
                                    "and dts >= ?)");
            // Bound values must follow the order of the question marks: these four belong to the
            // log condition, and the caller's come after them. With ">=", a change logged at
            // exactly the last time is sent again rather than missed.
            values << table << QStringLiteral("INSERT") << QStringLiteral("UPDATE") << SyncPartners::timeText(since);
        }
        if (!condition.isEmpty()) {
            where << condition;
            values << conditionValues;
        }
        // A table name can't be bound as a value, so it is pasted into the statement; the schema
        // check above limits it to known tables.
        QString sql = QStringLiteral("select * from %1").arg(table);
        if (!where.isEmpty())
            sql += QStringLiteral(" where ") + where.join(QStringLiteral(" and "));
        writeRecords(db, writer, table, sql + QStringLiteral(" order by id"), values);
    }
    writer.writeEndElement();
}

void SyncServer::writeRecords(const QSqlDatabase &db, QXmlStreamWriter &writer, const QString &table,
                              const QString &sql, const QVariantList &values)
{
    QSqlQuery query(db);
    // Forward-only lets the driver avoid caching rows already passed, which matters when a whole
    // table is sent.
    query.setForwardOnly(true);
    if (!SqlDialect::execBound(query, sql, values))
        return;
    const QSqlRecord record = query.record();
    QStringList names;
    QVector<bool> nullable;
    for (int i = 0; i < record.count(); ++i) {
        names << record.fieldName(i);
        nullable << SyncDocumentTables::isNullable(names.last());
    }
    while (query.next()) {
        writer.writeStartElement(QStringLiteral("RECORD"));
        for (int i = 0; i < names.size(); ++i) {
            // A null in a nullable column is sent as an empty attribute; in any other column the
            // attribute is left out altogether.
            const QVariant value = PaddedColumns::asWritten(table, names.at(i), query.value(i));
            if (!value.isNull())
                writer.writeAttribute(names.at(i), QString::fromLatin1(bytesOf(value).toBase64()));
            else if (nullable.at(i))
                writer.writeAttribute(names.at(i), QString());
        }
        writer.writeEndElement();
    }
}

// Needs no schema check, as the table name is only a bound value here. The uids are written
// plainly, whereas writeRecords encodes every column, uid included, in Base64.
void SyncServer::getDeletesOnTableForSyncPartner(const QSqlDatabase &db, QXmlStreamWriter &writer,
                                                 const QString &table, const QString &partner)
{
    writer.writeStartElement(table);
    const QDateTime since = SyncPartners::lastSync(db, partner);
    // A uid logged as deleted several times yields one record.
    QString sql = QStringLiteral("select distinct uid from aisynclog where tablename = ? and changetype = ?");
    QVariantList values{table, QStringLiteral("DELETE")};
    if (since.isValid()) {
        sql += QStringLiteral(" and dts >= ?");
        values << SyncPartners::timeText(since);
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (SqlDialect::execBound(query, sql, values)) {
        while (query.next()) {
            writer.writeStartElement(QStringLiteral("RECORD"));
            writer.writeAttribute(QStringLiteral("uid"), query.value(0).toString());
            writer.writeEndElement();
        }
    }
    writer.writeEndElement();
}

// The extra element inside the section puts RECORD at the fourth level, the same depth as in the
// other sections and the one readTable looks for.
void SyncServer::getLocalAttachmentList(const QSqlDatabase &db, QXmlStreamWriter &writer)
{
    writer.writeStartElement(QStringLiteral("ATTACHMENT_UID_LIST"));
    for (const QString &uid : attachmentsOf(db)) {
        writer.writeStartElement(QStringLiteral("RECORD"));
        writer.writeAttribute(QStringLiteral("uid"), uid);
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

// The partner makes no difference: the list holds every stored attachment, and dropListed later
// takes out those the device says it has.
QStringList SyncServer::getAttachmentListForSyncPartner(const QString &)
{
    return attachmentsOf(m_db);
}

QStringList SyncServer::attachmentsOf(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    QStringList uids;
    if (!SqlDialect::execBound(query,
                               QStringLiteral("select uid from aiattachments where attachment is not null order by id")))
        return uids;
    while (query.next()) {
        // A row without a uid could not be fetched by getChangedAttachment, which selects on it.
        if (!query.value(0).isNull())
            uids << query.value(0).toString();
    }
    return uids;
}
