/*
 * Applies a change document to a database in two passes over the writable tables, inserts and
 * updates first, then deletes; ArrivingRows collects both and a single write() stores them.
 */
#include "tests/sync/scriptedpeer.h"

#include "data/db/arrivingrows.h"
#include "sync/syncdocumenttables.h"
#include "sync/syncserver.h"
#include "tests/sync/syncfixture.h"

bool ScriptedPeer::mirror(const QByteArray &document, QSqlDatabase db)
{
    const SyncFixture::Sections sections = SyncFixture::sectionsOf(QString::fromUtf8(document));
    // Broken XML gives no sections, and so does a document without any table; both count as not
    // applied.
    if (sections.isEmpty())
        return false;
    ArrivingRows rows(db, {SyncDocumentTables::writableTables(), SyncDocumentTables::nullableColumns()});
    for (const QString &table : SyncDocumentTables::writableTables()) {
        for (const SyncFixture::Attributes &record : sections.value(QStringLiteral("INSERT_UPDATE/") + table)) {
            ArrivingRows::Values values;
            for (auto it = record.begin(); it != record.end(); ++it)
                values.append({it.key(), SyncServer::decodeBase64(it.value())});
            rows.addRecord(table, values);
        }
    }
    for (const QString &table : SyncDocumentTables::writableTables()) {
        // Unlike the values above, the uid of a delete is taken as it stands, without base64
        // decoding.
        for (const SyncFixture::Attributes &record : sections.value(QStringLiteral("DELETE/") + table))
            rows.addDelete(table, record.value(QStringLiteral("uid")));
    }
    return rows.write() != ArrivingRows::Result::Failed;
}
