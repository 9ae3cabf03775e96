/*
 * Walks the model with an explicit stack of frames, each holding a parent, its next child row and
 * its number, so a call to next can stop after one row and the following call resumes there. The
 * model's change signals mark the walk broken, which atEnd reports along with an empty stack.
 */
#include "views/dock/outlinewalk.h"

#include <QAbstractItemModel>

OutlineWalk::OutlineWalk(QAbstractItemModel *model, const QString &rootNumber, Skip skip)
    : m_model(model)
    , m_skip(std::move(skip))
{
    if (!model)
        return;
    m_topRows = model->rowCount();
    m_frames << Frame{QPersistentModelIndex(), 0, rootNumber};
    // Without a receiver object these connections outlive the walk unless the destructor cuts
    // them, and the lambda would then write to a dead object.
    const auto broken = [this] { m_broken = true; };
    m_watches << QObject::connect(model, &QAbstractItemModel::rowsInserted, broken)
              << QObject::connect(model, &QAbstractItemModel::rowsRemoved, broken)
              << QObject::connect(model, &QAbstractItemModel::rowsMoved, broken)
              << QObject::connect(model, &QAbstractItemModel::layoutChanged, broken)
              << QObject::connect(model, &QAbstractItemModel::modelReset, broken)
              << QObject::connect(model, &QObject::destroyed, broken);
}

OutlineWalk::~OutlineWalk()
{
    for (const QMetaObject::Connection &watch : qAsConst(m_watches))
        QObject::disconnect(watch);
}

void OutlineWalk::next(const Visit &visit)
{
    while (!atEnd()) {
        Frame &top = m_frames.last();
        const bool atTop = m_frames.size() == 1;
        if (top.next >= m_model->rowCount(top.parent)) {
            m_frames.removeLast();
            continue;
        }
        const int row = top.next++;
        const QModelIndex index = m_model->index(row, 0, top.parent);
        if (!atTop && !index.isValid())
            continue;
        if (m_skip(index)) {
            // With 5 top rows and row 2 skipped, next becomes 5, so the following round drops the
            // last frame and the walk ends.
            if (atTop)
                top.next = m_topRows;
            continue;
        }
        const QString number = top.number + QLatin1Char('.') + QString::number(row + 1);
        visit(index, number, m_frames.size() - 1);
        // top must not be used after this append, which may move the frames in memory.
        m_frames << Frame{QPersistentModelIndex(index), 0, number};
        return;
    }
}

int OutlineWalk::topRowsDone() const
{
    return m_frames.isEmpty() ? m_topRows : m_frames.constFirst().next;
}
