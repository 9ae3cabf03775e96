/*
 * Turns a property list of project templates into rows, one for each entry. fill() runs from the
 * constructor, fetches the list's text, has entriesFromPlist put each entry's values into a fixed
 * order, and appends them with a full picture address. From then on data() finds a value by its
 * position alone, so the keys, columns and roles must keep the same order.
 */
#include "data/pickers/templatemodel.h"

#include "data/db/kddbhelper.h"
#include "data/values/plistreader.h"

namespace {
// Same order as the Column enum, which indexes the lists built from these keys.
const QStringList kKeys{QStringLiteral("title"), QStringLiteral("uid"), QStringLiteral("comment"),
                        QStringLiteral("image"), QStringLiteral("template")};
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
    QVector<QHash<QString, QString>> read;
    // On failure the caller's list is left as it was; on success the entries are added after any
    // it already holds.
    if (!PlistReader::readEntries(text, &read))
        return false;
    for (const QHash<QString, QString> &entry : qAsConst(read)) {
        QStringList values;
        for (const QString &key : kKeys)
            values << entry.value(key);
        entries->append(values);
    }
    return true;
}

void TemplateModel::fill()
{
    clearRows();
    QVector<QStringList> entries;
    // The old rows are already gone at this point, so an unreadable list leaves the model empty,
    // and neither signal is sent.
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
    // The distance from TitleRole is the column: ImageRole is 3 above it and reads ImageColumn.
    if (role >= TitleRole && role <= TemplateRole)
        return item->data(role - TitleRole);
    return QVariant();
}

QHash<int, QByteArray> TemplateModel::roleNames() const
{
    return {{TitleRole, "title"}, {UidRole, "uid"}, {CommentRole, "comment"}, {ImageRole, "image"},
            {TemplateRole, "template"}};
}
