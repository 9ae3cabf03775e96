/*
 * Builds two views of the same documents, one from the resource tree at run time and one by
 * parsing the bundle files on disk. Both spell addresses as "qrc:/...", so their results can be
 * compared directly. A separate scan lists documents run from source folders. Nothing is cached;
 * each call reads afresh.
 */
#include "tests/support/shippeddocuments.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamReader>

namespace ShippedDocuments {

QStringList urls()
{
    QStringList found;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Modules the toolkit loaded put their documents here too.
        if (path.startsWith(QLatin1String(":/qt-project.org/")))
            continue;
        // Resource paths already start with ":/", so ":/ui/A.qml" becomes "qrc:/ui/A.qml".
        found << QStringLiteral("qrc") + path;
    }
    // QDirIterator promises no order, so sorting keeps the result stable.
    found.sort();
    return found;
}

// A file is served under its prefix and its alias, or else its own path;
// the address maps to the file's path in the source tree.
static QMap<QString, QString> documentsOfBundle(const QString &path)
{
    QMap<QString, QString> found;
    QFile file(path);
    // An unreadable bundle yields an empty map, not an error.
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader reader(&file);
    QString prefix;
    // Malformed XML also ends the loop, keeping the entries found so far.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("qresource")) {
            prefix = reader.attributes().value(QLatin1String("prefix")).toString();
        } else if (reader.name() == QLatin1String("file")) {
            // Taken before readElementText(), which moves the reader on to the closing tag.
            const QString alias = reader.attributes().value(QLatin1String("alias")).toString();
            const QString name = reader.readElementText();
            const QString served = alias.isEmpty() ? name : alias;
            // The served name decides, so an alias ending in ".qml" counts whatever the source is
            // called. Prefix "/ui/" with "A.qml" joins to "/ui//A.qml", which cleanPath makes
            // "/ui/A.qml".
            if (served.endsWith(QLatin1String(".qml")))
                found.insert(QStringLiteral("qrc:") + QDir::cleanPath(prefix + QLatin1Char('/') + served),
                             QDir::cleanPath(QFileInfo(path).absolutePath() + QLatin1Char('/') + name));
        }
    }
    return found;
}

QMap<QString, QString> bundledSources()
{
    QMap<QString, QString> found;
    const QDir folder(QStringLiteral(TOLLIBAR_SOURCE_DIR "/QMLUI"));
    // When two bundles serve one address, the later bundle's source replaces the earlier.
    for (const QString &bundle : folder.entryList({QStringLiteral("*.qrc")}, QDir::Files))
        found.insert(documentsOfBundle(folder.filePath(bundle)));
    return found;
}

QStringList bundledUrls()
{
    // QMap keeps its keys ascending, so no sort is needed.
    return bundledSources().keys();
}

QStringList outsideUrls()
{
    QStringList found;
    for (const char *folder : {"bench", "tools"}) {
        QDirIterator it(QStringLiteral(TOLLIBAR_SOURCE_DIR "/") + QLatin1String(folder), {QStringLiteral("*.qml")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QUrl::fromLocalFile(it.next()).toString();
    }
    found.sort();
    return found;
}

}
