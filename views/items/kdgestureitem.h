#pragma once

#include <QModelIndex>
#include <QPoint>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class ViewTimer;

// What the row drag item and the swipe handler share: the drag properties
// the documents bind, the press position, the long-press timer and the
// click or double-click rule by the time since the last release.
class KDGestureItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool multiSelection READ multiSelection WRITE setMultiSelection NOTIFY multiSelectionChanged)
    Q_PROPERTY(QModelIndex index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(QStringList keys READ keys WRITE setKeys NOTIFY keysChanged)
    Q_PROPERTY(QVariantMap mimeData READ mimeData WRITE setMimeData NOTIFY mimeDataChanged)
    Q_PROPERTY(bool dragEnabled READ dragEnabled WRITE setDragEnabled NOTIFY dragEnabledChanged)

public:
    explicit KDGestureItem(QQuickItem *parent = nullptr);

    static constexpr int LongPressMs = 500;
    // A release this long after the previous one is a click, sooner a double click.
    static constexpr int ClickIntervalMs = 400;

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

    // Pixels times the interface scale, cut to whole pixels.
    static int scaled(double pixels);

signals:
    void labelChanged();
    void multiSelectionChanged();
    void indexChanged();
    void keysChanged();
    void mimeDataChanged();
    void dragEnabledChanged();
    void longPressDetected();
    void longPressReleased();
    void clicked(int modifiers);
    void doubleClicked(int modifiers);

public slots:
    void longPressTriggered();

protected:
    void beginPress(QPoint position);
    void startLongPressTimer();
    void stopLongPressTimer();
    // Parks the press position so no move acts before the next press.
    void parkPress();
    // Whether this release is a click rather than a double click; the
    // release is remembered either way.
    bool takeReleaseIsClick();

    QPoint m_pressPosition;

private:
    QString m_label;
    bool m_multiSelection = false;
    QModelIndex m_index;
    QStringList m_keys;
    QVariantMap m_mimeData;
    bool m_dragEnabled = true;

    qint64 m_lastRelease = 0;
    // A new item's first release is a click: a rebuilt list makes its rows
    // under a pointer that has not clicked them yet.
    bool m_releasedBefore = false;
    ViewTimer *m_longPressTimer = nullptr;
};
