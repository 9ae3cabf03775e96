#include "data/values/plistreader.h"

#include <QDomDocument>

namespace {

QString firstChildText(const QDomNode &node)
{
    return node.firstChild().nodeValue();
}

// Keys and values alternate; the element names themselves are not checked.
QHash<QString, QString> entryFromDict(const QDomElement &dict)
{
    QHash<QString, QString> values;
    for (QDomNode node = dict.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        const QDomNode valueNode = node.nextSibling();
        values.insert(firstChildText(node), valueNode.isElement() ? firstChildText(valueNode) : QString());
        if (valueNode.isNull())
            break;
        node = valueNode;
    }
    return values;
}

} // namespace

bool PlistReader::readEntries(const QString &text, QVector<QHash<QString, QString>> *entries)
{
    if (text.isEmpty())
        return false;
    QDomDocument document;
    if (!document.setContent(text))
        return false;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("plist"))
        return false;
    if (root.hasAttribute(QStringLiteral("version")) && root.attribute(QStringLiteral("version")) != QLatin1String("1.0"))
        return false;
    for (QDomElement array = root.firstChildElement(QStringLiteral("array")); !array.isNull();
         array = array.nextSiblingElement(QStringLiteral("array"))) {
        for (QDomElement dict = array.firstChildElement(QStringLiteral("dict")); !dict.isNull();
             dict = dict.nextSiblingElement(QStringLiteral("dict")))
            entries->append(entryFromDict(dict));
    }
    return true;
}
