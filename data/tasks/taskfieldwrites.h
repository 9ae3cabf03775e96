#pragma once

#include <QModelIndexList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <functional>

class QAbstractItemModel;

// One field written on the rows of a selection: every row's value, its
// change-log and push-queue rows in one transaction, all of them or none.
// Rows of projects this user may only read keep their value.
class TaskFieldWrites
{
public:
    using ValueFor = std::function<QVariant(const QModelIndex &cell)>;

    struct Outcome
    {
        bool written = false; // false: nothing stored, the rows show what is
        QList<QPersistentModelIndex> rows; // the rows given a value
        QStringList uids;
        QVariantList oldValues; // each row's value before, edit role
    };

    // A task list writes in a transaction; any other model through its rows.
    explicit TaskFieldWrites(QAbstractItemModel *model);

    Outcome write(const QModelIndexList &rows, const QString &field, const ValueFor &valueFor);
    Outcome write(const QModelIndexList &rows, const QString &field, const QVariant &value);

private:
    bool isReadOnly(const QString &uid, QHash<QString, bool> &readOnlyProjects) const;

    QPointer<QAbstractItemModel> m_model;
};
