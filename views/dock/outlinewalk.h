#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

class QAbstractItemModel;

// The rows of a task tree depth first, one row a call, each with its
// outline number (the top rows "1.1", "1.2" …, their children "1.1.1" …),
// so long work can take them a slice at a time. A skipped row is left out
// with what lies under it; at the top it ends the walk. A change of the
// model's rows ends it too, as broken.
class OutlineWalk
{
public:
    using Skip = std::function<bool(const QModelIndex &)>;
    // depth: 0 for a top row.
    using Visit = std::function<void(const QModelIndex &, const QString &number, int depth)>;

    OutlineWalk(QAbstractItemModel *model, const QString &rootNumber, Skip skip);
    ~OutlineWalk();
    OutlineWalk(const OutlineWalk &) = delete;
    OutlineWalk &operator=(const OutlineWalk &) = delete;

    bool atEnd() const { return m_broken || m_frames.isEmpty(); }
    bool isBroken() const { return m_broken; }
    // Visits the next row.
    void next(const Visit &visit);
    int topRowsDone() const;
    int topRowCount() const { return m_topRows; }

private:
    struct Frame
    {
        QPersistentModelIndex parent;
        int next;
        QString number;
    };

    QPointer<QAbstractItemModel> m_model;
    Skip m_skip;
    QVector<Frame> m_frames;
    QVector<QMetaObject::Connection> m_watches;
    int m_topRows = 0;
    bool m_broken = false;
};
