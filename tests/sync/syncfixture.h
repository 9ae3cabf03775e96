/*
 * Gives the sync tests their database and both directions of a SYNC document: base64() and
 * pushed() help build one, and sectionsOf() takes one apart into hashes. contents() turns whole
 * tables into lines of text, so two databases can be compared as string lists.
 */
#pragma once

#include "data/db/dbhandler.h"
#include "tests/support/testdatabase.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// What the sync tests share: a database with the schema, and a SYNC
// document read back as "SECTION/table" -> the attributes of its records.
namespace SyncFixture {

using Attributes = QHash<QString, QString>;
using Sections = QHash<QString, QList<Attributes>>;

inline QSqlDatabase openSchema(const QString &engine)
{
    return TestDatabase::openWithTables(engine, TestDatabase::Rows::None);
}

// The path holds the names of the open elements, and its length tells what an element is: 2 a
// section, 3 a table, 4 a record. A record under SYNC, INSERT_UPDATE and aiitems lands in
// "INSERT_UPDATE/aiitems".
inline Sections sectionsOf(const QString &document)
{
    Sections sections;
    QXmlStreamReader reader(document);
    QStringList path;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            path << reader.name().toString();
            // The bare lookup makes an entry, so a table element without records is still seen as
            // present.
            if (path.size() == 3)
                sections[path.at(1) + QLatin1Char('/') + path.at(2)];
            if (path.size() == 4) {
                Attributes attributes;
                for (const QXmlStreamAttribute &attribute : reader.attributes())
                    attributes.insert(attribute.name().toString(), attribute.value().toString());
                sections[path.at(1) + QLatin1Char('/') + path.at(2)] << attributes;
            }
        } else if (reader.isEndElement()) {
            path.removeLast();
        }
    }
    // An error anywhere discards the sections read before it too.
    return reader.hasError() ? Sections() : sections;
}

// Every row of the tables, as text.
inline QStringList contents(QSqlDatabase db, const QStringList &tables)
{
    QStringList rows;
    for (const QString &table : tables) {
        QSqlQuery query(db);
        query.exec(QStringLiteral("select * from %1 order by id").arg(table));
        while (query.next()) {
            QStringList values;
            // NULL is written out, so it differs from an empty text.
            for (int i = 0; i < query.record().count(); ++i)
                values << (query.isNull(i) ? QStringLiteral("NULL") : query.value(i).toString());
            rows << table + QLatin1Char(':') + values.join(QLatin1Char('|'));
        }
    }
    return rows;
}

inline QString base64(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// A pushed document around the given sections' text.
inline QString pushed(const QString &body)
{
    return QStringLiteral("<!DOCTYPE SYNC>\n<SYNC Sender=\"ME\" Version=\"1.1\">\n") + body
        + QStringLiteral("\n</SYNC>\n");
}

} // namespace SyncFixture
