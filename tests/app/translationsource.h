#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

// One entry of a translation source (.ts): finished when its translation
// carries no type (unfinished, vanished, obsolete) and is not empty.
struct TranslationEntry
{
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// The entries of the source at path, in order; empty when it cannot be read.
inline QList<TranslationEntry> readTranslationSource(const QString &path)
{
    QList<TranslationEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            entries.append({context, xml.readElementText(), QString(), false});
        } else if (xml.name() == QLatin1String("translation") && !entries.isEmpty()) {
            const bool typed = !xml.attributes().value(QLatin1String("type")).isEmpty();
            entries.last().translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entries.last().finished = !typed && !entries.last().translation.isEmpty();
        }
    }
    return entries;
}
