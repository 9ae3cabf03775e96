/*
 * Reads a task's progress entries from the database once, in the constructor, and serves them as
 * rows of text. The select list, the Column enum and the roles share one order, so values are
 * copied and looked up by position. The entry date is the exception: its role formats the stored
 * text for the locale.
 */
#include "data/pickers/progressmodel.h"

#include "data/values/kdhelper.h"
#include "data/db/sqldialect.h"

#include <QSqlQuery>

ProgressModel::ProgressModel(const QSqlDatabase &db, const QString &taskUID, QObject *parent)
    : TreeListModel({QStringLiteral("UID"), QStringLiteral("ITEMUID"), QStringLiteral("processedby"),
                     QStringLiteral("results"), QStringLiteral("nextsteps"), QStringLiteral("progresspercent"),
                     QStringLiteral("entrydts")},
                    parent)
    , m_db(db)
    , selectedItemUID(taskUID)
{
    setupModelDataFromDatabase();
}

// Removed entries are listed too; undated ones come last.
void ProgressModel::setupModelDataFromDatabase()
{
    QSqlQuery query(m_db);
    // A failed query leaves the model empty and reports nothing to the caller.
    if (!SqlDialect::execBound(query,
                               QStringLiteral("select uid, itemuid, processedby, results, nextsteps, progresspercent, "
                                              "entrydts from aiitemprogress where itemuid = ? "
                                              "order by entrydts desc nulls last"),
                               {selectedItemUID}))
        return;
    while (query.next()) {
        QVector<QVariant> values;
        // Null database values become empty texts here, so data() can test for a missing date with
        // isEmpty().
        for (int column = UIDColumn; column <= EntryColumn; ++column)
            values.append(query.value(column).toString());
        appendRow(values);
    }
}

QVariant ProgressModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const TreeItem *item = itemAt(index);
    // The display text is the entry's uid in whichever column is asked for; the edit role gives
    // the column's own value.
    if (role == Qt::DisplayRole)
        return item->data(UIDColumn);
    if (role == Qt::EditRole)
        return item->data(index.column());
    if (role == EntryDTSRole) {
        const QString stored = item->data(EntryColumn).toString();
        return stored.isEmpty() ? QString() : KDHelper::sqlDateToLocaleString(stored);
    }
    // Roles map to columns by their distance from UidRole: ResultsRole is 3 above it and reads
    // column 3. EntryDTSRole is left out because it was answered above with formatted text.
    if (role >= UidRole && role < EntryDTSRole)
        return item->data(role - UidRole);
    return QVariant();
}

// Read-only: the view is told to repaint, nothing is stored.
bool ProgressModel::setData(const QModelIndex &index, const QVariant &, int)
{
    emit dataChanged(index, index);
    return true;
}

// Refuses every removal, so a view cannot drop an entry from the list.
bool ProgressModel::removeRows(int, int, const QModelIndex &)
{
    return false;
}

Qt::ItemFlags ProgressModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> ProgressModel::roleNames() const
{
    return {{UidRole, "uid"},         {ItemUIDRole, "itemUID"},   {ProcessedByRole, "processedBy"},
            {ResultsRole, "results"}, {NextStepsRole, "nextSteps"}, {ProgressPercentRole, "progressPercent"},
            {EntryDTSRole, "entryDTS"}};
}

