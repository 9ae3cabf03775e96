#pragma once

#include <QModelIndex>
#include <QPixmap>
#include <QPoint>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QMimeData;
class ViewTimer;

// Pointer gestures of one row of a list: press, click, double click and
// long press go to the document; a move far enough with the left button
// starts a platform drag of the data the document supplies for the row.
class KDQuickItemViewDrag : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool multiSelection READ multiSelection WRITE setMultiSelection NOTIFY multiSelectionChanged)
    Q_PROPERTY(bool inSwipeAction READ inSwipeAction WRITE setInSwipeAction NOTIFY inSwipeActionChanged)
    Q_PROPERTY(QModelIndex index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(QStringList keys READ keys WRITE setKeys NOTIFY keysChanged)
    Q_PROPERTY(QVariantMap mimeData READ mimeData WRITE setMimeData NOTIFY mimeDataChanged)
    Q_PROPERTY(bool dragEnabled READ dragEnabled WRITE setDragEnabled NOTIFY dragEnabledChanged)

public:
    explicit KDQuickItemViewDrag(QQuickItem *parent = nullptr);

    QString label() const { return m_label; }
    void setLabel(const QString &label);
    bool multiSelection() const { return m_multiSelection; }
    void setMultiSelection(bool on);
    bool inSwipeAction() const { return m_inSwipeAction; }
    void setInSwipeAction(bool on);
    QModelIndex index() const { return m_index; }
    void setIndex(const QModelIndex &index);
    QStringList keys() const { return m_keys; }
    void setKeys(const QStringList &keys);
    QVariantMap mimeData() const { return m_mimeData; }
    void setMimeData(const QVariantMap &data);
    bool dragEnabled() const { return m_dragEnabled; }
    void setDragEnabled(bool on);

    QPixmap composeDragIconForLabel(const QString &label, int numberOfItems) const;
    // The drag picture at a given scale: one card, or two for a selection.
    static QImage composeDragIcon(const QString &label, int numberOfItems, double scale);
    // One format per entry: the key's MIME type with the value's UTF-8 text.
    static QMimeData *mimeDataFromMap(const QVariantMap &data);

signals:
    void labelChanged();
    void multiSelectionChanged();
    void inSwipeActionChanged();
    void indexChanged();
    void keysChanged();
    void mimeDataChanged();
    void dragEnabledChanged();
    void pressDetected(int modifiers, int x, int y);
    void positionChangeDetected(int modifiers, int x, int y);
    void longPressDetected();
    void longPressReleased();
    void clicked(int modifiers);
    void doubleClicked(int modifiers);
    void needsMimeDataForDrag();
    void dragStarted();
    void dragFinished(int dropAction);

public slots:
    void longPressTriggered();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool mayStartDrag(QMouseEvent *event) const;
    void runDrag();

    QString m_label;
    bool m_multiSelection = false;
    bool m_inSwipeAction = false;
    QModelIndex m_index;
    QStringList m_keys;
    QVariantMap m_mimeData;
    bool m_dragEnabled = true;

    QPoint m_pressPosition;
    qint64 m_lastRelease = 0;
    ViewTimer *m_longPressTimer = nullptr;
    bool m_inDrag = false;
};
