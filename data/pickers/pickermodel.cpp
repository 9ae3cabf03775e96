/*
 * Gives pickers a base model that answers every role with an invalid value and can drop its rows
 * inside a model reset.
 */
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

