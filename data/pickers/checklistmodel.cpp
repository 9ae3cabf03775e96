/*
 * Gives the picker lists their rows, roles and logged database writes. A subclass runs a query for
 * one level and hands it to appendLevel, which sorts the rows, appends them and calls loadLevel
 * again for the children, so the tree ends up as a flat list with a depth in each row. Edits go to
 * the database first, together with a change-log entry, and reach the items in memory only when
 * that worked. The visited set is shared by the whole recursion and keeps it finite.
 */
#include "data/pickers/checklistmodel.h"

#include <algorithm>

#include "data/db/changelog.h"
#include "data/db/kddbhelper.h"
#include "data/db/namelimit.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"

#include <QImage>
#include <QSqlQuery>

// The titles must follow the order of the Column enum, which is used as the index into each row.
// Table and name field become part of SQL text, so they have to be fixed identifiers.
CheckListModel::CheckListModel(const QSqlDatabase &db, const QString &extraColumnTitle, const QString &table,
                               const QString &nameField, QObject *parent)
    : TreeListModel({QStringLiteral("Tag"), QStringLiteral("Type"), QStringLiteral("UID"), QStringLiteral("Level"),
                     QStringLiteral("isSelected"), extraColumnTitle},
                    parent)
    , m_db(db)
    , m_table(table)
    , m_nameField(nameField)
{
}

bool CheckListModel::run(QSqlQuery &query, const QString &sql, const QVariantList &values) const
{
    return SqlDialect::execBound(query, sql, values);
}

bool CheckListModel::run(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query(m_db);
    return run(query, sql, values);
}

bool CheckListModel::addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &uid)
{
    return ChangeLog::write(m_db, changetype, table, {uid}, m_cloudController);
}

bool CheckListModel::writeLogged(const QString &sql, const QVariantList &values, const QString &changetype,
                                 const QString &table, const QString &uid)
{
    SqlTransaction transaction(m_db);
    // The chain stops at the first failure, so commit is reached only when both the write and its
    // log entry succeeded. setData calls this with a transaction of its own already open.
    return transaction.isActive() && run(sql, values) && addChangeOnTableForUID(changetype, table, uid)
           && transaction.commit();
}

void CheckListModel::signalRowChanged(int row)
{
    // Looks the row up under the root, where all rows of these lists lie, and covers all its
    // columns.
    const QModelIndex first = index(row, 0);
    emit dataChanged(first, index(row, columnCount() - 1));
}

QString CheckListModel::createContext(const QString &tag, const QString &super_uid)
{
    const QString uid = KDHelper::createUID();
    const QString contexts = QStringLiteral("aicontexts");
    const ActionModel::SqlStatement insert = ActionModel::insertStatement(
        contexts, {QStringLiteral("uid"), QStringLiteral("subject"), QStringLiteral("super_uid")},
        {uid, tag, KDDBHelper::parentLinkValue(super_uid)});
    return writeLogged(insert.sql, insert.values, QStringLiteral("INSERT"), contexts, uid) ? uid : QString();
}

QString CheckListModel::checkboxPath(bool selected) const
{
    const QString colour = m_darkCheckboxes ? QStringLiteral("Dark") : QStringLiteral("White");
    const QString state = selected ? QStringLiteral("Checked") : QStringLiteral("Unchecked");
    const QString scale = KDHelper::pixelScaleFactor() != 1.0 ? QStringLiteral("@2x") : QString();
    return QStringLiteral("qrc:/Elements/png/CheckBox2") + colour + state + QStringLiteral("16px") + scale
           + QStringLiteral(".png");
}

QVariant CheckListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const TreeItem *item = itemAt(index);
    // The column holds either a number or the uid of a link. Empty and 0 mean not selected; 1 or
    // any uid means selected.
    const bool selected = !item->data(SelectedColumn).toString().isEmpty()
                          && item->data(SelectedColumn).toString() != QLatin1String("0");
    switch (role) {
    case Qt::DisplayRole:
    case SubjectRole:
    case NameRole:
        return item->data(TagColumn);
    case Qt::DecorationRole:
        return QImage(item->parentItem() == rootItem() ? QStringLiteral(":images/FocusActivityLevel-2-12.png")
                                                        : QStringLiteral(":images/FocusActivity-2-12.png"));
    // Gives the raw value of the column asked for, while the named roles read a fixed column
    // whatever the index. setData relies on this to read the uid.
    case Qt::EditRole:
        return item->data(index.column());
    case IsSelectedRole:
        return selected;
    case IsSelectedImagePathRole:
        return checkboxPath(selected);
    case LevelRole:
        return item->data(LevelColumn);
    case IsOpenedRole:
        return false;
    case HasChildrenRole:
        return item->childCount() > 0;
    case UidRole:
        return item->data(UIDColumn);
    case ViewSettingsRole:
        return item->data(ExtraColumn);
    default:
        return QVariant();
    }
}

// The role is not looked at; the index is reported changed even when the
// rename failed. A name too long for its column is cut, its whole text in
// the note.
bool CheckListModel::setData(const QModelIndex &index, const QVariant &value, int)
{
    // The index may point at any column, so the uid is fetched from the same row's uid column.
    const QString uid = this->index(index.row(), UIDColumn, index.parent()).data(Qt::EditRole).toString();
    // This outer transaction keeps the reading of the stored row and the logged write together.
    SqlTransaction transaction(m_db);
    NameLimit::RowUpdate update;
    // The item takes the first value that was written, not the caller's text, because the two
    // differ when the name was cut.
    if (transaction.isActive()
        && NameLimit::updateOfStoredRow(m_db, m_table, uid, m_nameField, value.toString(), update)
        && writeLogged(update.sql, QVariantList(update.values) << uid, QStringLiteral("UPDATE"), m_table, uid)
        && transaction.commit())
        itemAt(index)->setData(index.column(), update.values.first());
    emit dataChanged(index, index);
    return true;
}

// Callers remove one row at a time; count is not looked at.
bool CheckListModel::removeRows(int row, int, const QModelIndex &parent)
{
    TreeItem *node = itemAt(parent)->child(row);
    if (!node)
        return false;
    // The record is only flagged as deleted, and the uid is read while the node still exists.
    // Writing before beginRemoveRows means a failed write leaves the view as it was.
    const QString uid = node->data(UIDColumn).toString();
    if (!writeLogged(QStringLiteral("update %1 set deleted_flag = 1 where uid = ?").arg(m_table), {uid},
                     QStringLiteral("UPDATE"), m_table, uid))
        return false;
    beginRemoveRows(parent, row, row);
    // The node is detached before it is deleted, so the parent keeps no pointer to it, and both
    // happen between the begin and end calls that views depend on.
    itemAt(parent)->removeChild(node);
    delete node;
    endRemoveRows();
    return true;
}

Qt::ItemFlags CheckListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> CheckListModel::roleNames() const
{
    return {{SubjectRole, "subject"},     {IsSelectedRole, "isSelected"}, {IsSelectedImagePathRole, "isSelectedImagePath"},
            {NameRole, "name"},           {LevelRole, "level"},           {IsOpenedRole, "isOpened"},
            {HasChildrenRole, "hasChildren"}, {UidRole, "uid"},          {ViewSettingsRole, "viewsettings"}};
}

CheckListModel::Row CheckListModel::rowOf(const QSqlQuery &query, bool selectedAsNumber)
{
    // Selected is the fifth column of the query but comes before the extra one in Row, hence value
    // 4 ahead of value 3. A link uid must be read as text: toInt would turn most of them into 0
    // and show them as unselected.
    const QVariant selected = selectedAsNumber ? QVariant(query.value(4).toInt()) : QVariant(query.value(4).toString());
    return {query.value(0).toString(), query.value(1).toString(), query.value(2).toString(), QVariant(), selected,
            query.value(3).toString()};
}

void CheckListModel::appendLevel(QSqlQuery &query, int depth, bool recurse, bool selectedAsNumber)
{
    // The level is read to its end before any child level is queried, because sorting needs all
    // its rows.
    QVector<Row> rows;
    while (query.next())
        rows.append(rowOf(query, selectedAsNumber));
    appendLevel(rows, depth, recurse);
}

void CheckListModel::appendLevel(QVector<Row> rows, int depth, bool recurse)
{
    // SQLite's default order: the bytes of the UTF-8 text, on both engines.
    QVector<QPair<QByteArray, int>> order;
    order.reserve(rows.size());
    // Each key keeps the position of its row, so only the small pairs are moved. By bytes "Z"
    // (0x5A) comes before "a" (0x61), and accented letters come after "z".
    for (int i = 0; i < rows.size(); ++i)
        order.append({rows.at(i).at(TagColumn).toString().toUtf8(), i});
    // Rows with equal tags keep the order of the query.
    std::stable_sort(order.begin(), order.end(),
                     [](const QPair<QByteArray, int> &a, const QPair<QByteArray, int> &b) { return a.first < b.first; });
    for (const auto &entry : qAsConst(order)) {
        Row &row = rows[entry.second];
        const QString uid = row.at(UIDColumn).toString();
        // If a child leads back to a context already listed, that row and everything below it are
        // skipped, which ends the recursion.
        if (!markVisited(uid))
            continue;
        row[LevelColumn] = depth;
        // Appending before descending puts a parent directly above its children: depth 0, then its
        // children at depth 1, then the next row of depth 0.
        appendRow(row);
        if (recurse)
            loadLevel(uid, depth + 1);
    }
}
