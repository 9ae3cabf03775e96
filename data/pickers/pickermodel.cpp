#include "data/pickers/pickermodel.h"

PickerModel::PickerModel(QObject *parent)
    : TreeListModel({}, parent)
{
}

QVariant PickerModel::data(const QModelIndex &, int) const
{
    return QVariant();
}

void PickerModel::reloadItems()
{
    beginResetModel();
    clearRows();
    endResetModel();
    emit layoutChanged();
}

void PickerModel::setNeedsRefresh()
{
    emit layoutChanged();
    const int rows = rootItem()->childCount();
    // Made directly: the root has no columns, so index() would refuse them.
    if (rows > 0)
        emit dataChanged(createIndex(0, 0, rootItem()->child(0)), createIndex(rows - 1, 0, rootItem()->child(rows - 1)), {});
}
