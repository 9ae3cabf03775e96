#pragma once

#include <QQuickItem>
#include <QString>
#include <QStringList>

// Horizontal swipes over a panel. Not built yet beyond its label and
// keys: it reports no swipe.
class KDQuickItemSwipeHandler : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QStringList keys READ keys WRITE setKeys NOTIFY keysChanged)

public:
    explicit KDQuickItemSwipeHandler(QQuickItem *parent = nullptr);

    QString label() const { return m_label; }
    void setLabel(const QString &label);
    QStringList keys() const { return m_keys; }
    void setKeys(const QStringList &keys);

signals:
    void labelChanged();
    void keysChanged();

private:
    QString m_label;
    QStringList m_keys;
};
