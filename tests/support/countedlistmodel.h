#pragma once

#include <QIdentityProxyModel>

// A list model as a pop-over's window hands it on: the rows of the model
// given, with their number published as count for the document's header.
class CountedListModel : public QIdentityProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit CountedListModel(QAbstractItemModel *source, QObject *parent = nullptr)
        : QIdentityProxyModel(parent)
    {
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(this, signal, this, &CountedListModel::countChanged);
        connect(this, &QAbstractItemModel::modelReset, this, &CountedListModel::countChanged);
        setSourceModel(source);
    }

    int count() const { return rowCount(); }

signals:
    void countChanged();
};
