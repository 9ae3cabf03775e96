#pragma once

#include <QStyledItemDelegate>

class QPainter;

// The base of the print row painters: the size of a printed row, and what
// both layouts draw alike (mark circles, item boxes, priority squares, the
// meta line). Sizes are device pixels of a 300 dpi printer.
class KDPrintItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit KDPrintItemDelegate(QObject *parent = nullptr);

    virtual QSize printSizeHint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const;

    // A filled circle with a 48 x 48 picture in its middle; the rectangle's width.
    static int drawMarkCircle(QPainter *painter, const QRectF &rect, const QString &color, const QString &image);
    // Boxes left to right from entries of {unused, kind, label}, clipped to
    // the area; the width used.
    static int drawItemBoxRow(QPainter *painter, const QRect &area, const QList<QStringList> &entries,
                              const QFont &font);

protected:
    // The row's text in that column.
    static QString cell(const QModelIndex &index, int column);
    static bool isHeaderRow(const QModelIndex &index);
    static void setPrintRenderHints(QPainter *painter);
    // Eight squares of 4s in two columns of four at left + 30s and + 35s,
    // filled by priority from the bottom of the left column.
    static void drawPriorityBars(QPainter *painter, int priority, qreal left, qreal circleTop, qreal scale);
    // The check circle and, for a completed task, its check mark.
    static void drawCheckCircle(QPainter *painter, const QModelIndex &index, qreal left, qreal circleTop,
                                qreal scale);
    // The attachment mark at the title's right end; the width it takes.
    static int drawAttachmentMark(QPainter *painter, const QModelIndex &index, qreal textLeft, qreal textWidth,
                                  qreal top, qreal scale);
    // Importance and urgency marks, project, review date and contexts.
    static void drawMetaLine(QPainter *painter, const QModelIndex &index, qreal textLeft, qreal textWidth,
                             qreal metaTop, qreal scale, const QFont &boxFont);
};
