#pragma once

#include "data/tasks/treelistmodel.h"

// An item model for pickers with refresh slots only: it has no rows,
// columns or roles of its own; a subclass that needs rows appends them.
class PickerModel : public TreeListModel
{
    Q_OBJECT

public:
    explicit PickerModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;

public slots:
    // Drops every row.
    void reloadItems();
};
