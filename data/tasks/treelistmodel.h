#pragma once

#include "data/tasks/treeitem.h"

#include <QAbstractItemModel>
#include <memory>

// The item-model surface shared by the small list models: rows are nodes
// under one root whose values are the column titles. Subclasses fill the
// rows and answer data() and roleNames().
class TreeListModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit TreeListModel(const QVector<QVariant> &columnTitles, QObject *parent = nullptr);
    ~TreeListModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

public slots:
    // Makes the views read the rows the model holds again; nothing is read
    // from storage.
    void setNeedsRefresh();

protected:
    // Selectable, editable and enabled for a row; the list models of the
    // cloud views answer flags() with it.
    static Qt::ItemFlags editableRowFlags(const QModelIndex &index);
    TreeItem *rootItem() const { return m_root.get(); }
    TreeItem *itemAt(const QModelIndex &index) const;
    TreeItem *appendRow(const QVector<QVariant> &values);
    // Deletes every row; the caller signals the change.
    void clearRows();

private:
    std::unique_ptr<TreeItem> m_root;
};
