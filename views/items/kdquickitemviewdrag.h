#pragma once

#include "views/items/kdgestureitem.h"

#include <QImage>
#include <QPixmap>

class QMimeData;

// Pointer gestures of one row of a list: press, click, double click and
// long press go to the document; a move far enough with the left button
// starts a platform drag of the data the document supplies for the row.
class KDQuickItemViewDrag : public KDGestureItem
{
    Q_OBJECT
    Q_PROPERTY(bool inSwipeAction READ inSwipeAction WRITE setInSwipeAction NOTIFY inSwipeActionChanged)

public:
    explicit KDQuickItemViewDrag(QQuickItem *parent = nullptr);

    static constexpr int DragDistance = 10;

    bool inSwipeAction() const { return m_inSwipeAction; }
    void setInSwipeAction(bool on);

    QPixmap composeDragIconForLabel(const QString &label, int numberOfItems) const;
    // The drag picture at a given scale: one card, or two for a selection.
    static QImage composeDragIcon(const QString &label, int numberOfItems, double scale);
    // One format per entry: the key's MIME type with the value's UTF-8 text.
    static QMimeData *mimeDataFromMap(const QVariantMap &data);

signals:
    void inSwipeActionChanged();
    void pressDetected(int modifiers, int x, int y);
    void positionChangeDetected(int modifiers, int x, int y);
    void needsMimeDataForDrag();
    void dragStarted();
    void dragFinished(int dropAction);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool mayStartDrag(QMouseEvent *event) const;
    void runDrag();

    bool m_inSwipeAction = false;
    bool m_inDrag = false;
};
