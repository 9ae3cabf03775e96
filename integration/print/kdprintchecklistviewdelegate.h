#pragma once

#include "integration/print/kdprintitemdelegate.h"

// The checklist: each task a framed card of one fixed height, headers as
// centred captions; no notes, and the same at every print option.
class KDPrintChecklistViewDelegate : public KDPrintItemDelegate
{
    Q_OBJECT

public:
    explicit KDPrintChecklistViewDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize printSizeHint(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const override;

private:
    int scale = 4;
};
