#include "data/pickers/templatemodel.h"

#include "data/db/kddbhelper.h"

#include <QDomDocument>

namespace {

const QStringList kKeys{QStringLiteral("title"), QStringLiteral("uid"), QStringLiteral("comment"),
                        QStringLiteral("image"), QStringLiteral("template")};

QString firstChildText(const QDomNode &node)
{
    return node.firstChild().nodeValue();
}

// Keys and values alternate; the element names themselves are not checked.
QStringList entryFromDict(const QDomElement &dict)
{
    QStringList values;
    for (int i = 0; i < kKeys.size(); ++i)
        values.append(QString());
    for (QDomNode node = dict.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        const QString key = firstChildText(node);
        const QDomNode valueNode = node.nextSibling();
        const QString value = valueNode.isElement() ? firstChildText(valueNode) : QString();
        const int column = kKeys.indexOf(key);
        if (column >= 0)
            values[column] = value;
        if (valueNode.isNull())
            break;
        node = valueNode;
    }
    return values;
}

}

TemplateModel::TemplateModel(QObject *parent)
    : TreeListModel({QStringLiteral("title"), QStringLiteral("uid"), QStringLiteral("comment"),
                     QStringLiteral("image"), QStringLiteral("template")},
                    parent)
{
    fill();
}

bool TemplateModel::entriesFromPlist(const QString &text, QVector<QStringList> *entries)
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

void TemplateModel::fill()
{
    clearRows();
    QVector<QStringList> entries;
    if (!entriesFromPlist(KDDBHelper::getFileFromProjectTemplateFolder(QStringLiteral("Templates.plist")), &entries))
        return;
    const QString pictureFolder =
        QStringLiteral("qrc:/QMLUI/Templates/") + KDDBHelper::currentTemplateLanguage() + QStringLiteral("/Projects/");
    for (const QStringList &entry : qAsConst(entries)) {
        appendRow({entry.at(TitleColumn), entry.at(UidColumn), entry.at(CommentColumn),
                   pictureFolder + entry.at(ImageColumn), entry.at(TemplateColumn)});
    }
    emit templateListDidReload();
    emit layoutChanged();
}

QVariant TemplateModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const TreeItem *item = itemAt(index);
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return item->data(index.column());
    if (role >= TitleRole && role <= TemplateRole)
        return item->data(role - TitleRole);
    return QVariant();
}

QHash<int, QByteArray> TemplateModel::roleNames() const
{
    return {{TitleRole, "title"}, {UidRole, "uid"}, {CommentRole, "comment"}, {ImageRole, "image"},
            {TemplateRole, "template"}};
}
