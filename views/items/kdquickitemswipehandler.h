#pragma once

#include <QModelIndex>
#include <QPoint>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class ViewTimer;

// Horizontal swipes over a panel: watches the mouse events of the items
// inside it without ever taking them away.
class KDQuickItemSwipeHandler : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int swipeThreshold READ swipeThreshold WRITE setSwipeThreshold NOTIFY swipeThresholdChanged)
    // Stored for the documents like the row drag item's; the handler does
    // not act on them.
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool multiSelection READ multiSelection WRITE setMultiSelection NOTIFY multiSelectionChanged)
    Q_PROPERTY(QModelIndex index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(QStringList keys READ keys WRITE setKeys NOTIFY keysChanged)
    Q_PROPERTY(QVariantMap mimeData READ mimeData WRITE setMimeData NOTIFY mimeDataChanged)
    Q_PROPERTY(bool dragEnabled READ dragEnabled WRITE setDragEnabled NOTIFY dragEnabledChanged)

public:
    explicit KDQuickItemSwipeHandler(QQuickItem *parent = nullptr);

    int swipeThreshold() const { return m_swipeThreshold; }
    void setSwipeThreshold(int threshold);
    QString label() const { return m_label; }
    void setLabel(const QString &label);
    bool multiSelection() const { return m_multiSelection; }
    void setMultiSelection(bool on);
    QModelIndex index() const { return m_index; }
    void setIndex(const QModelIndex &index);
    QStringList keys() const { return m_keys; }
    void setKeys(const QStringList &keys);
    QVariantMap mimeData() const { return m_mimeData; }
    void setMimeData(const QVariantMap &data);
    bool dragEnabled() const { return m_dragEnabled; }
    void setDragEnabled(bool on);

    // Runs for every move over a child; the event always stays the child's.
    bool grabMouse(QQuickItem *item, QMouseEvent *event);

signals:
    void swipeThresholdChanged();
    void labelChanged();
    void multiSelectionChanged();
    void indexChanged();
    void keysChanged();
    void mimeDataChanged();
    void dragEnabledChanged();
    void swipeLeftDetected();
    void swipeRightDetected();
    void pressed(int modifiers);
    void longPressDetected();
    void longPressReleased();
    void clicked(int modifiers);
    void doubleClicked(int modifiers);

public slots:
    void longPressTriggered();

protected:
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_swipeThreshold;
    QString m_label;
    bool m_multiSelection = false;
    QModelIndex m_index;
    QStringList m_keys;
    QVariantMap m_mimeData;
    bool m_dragEnabled = true;

    QPoint m_pressPosition;
    qint64 m_lastRelease = 0;
    ViewTimer *m_longPressTimer = nullptr;
};
