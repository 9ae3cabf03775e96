#pragma once

#include <QQuickItem>
#include <QString>
#include <QStringList>

// Pointer gestures and drags of one row of a list. Not built yet beyond
// its label and drag keys: it reports no gesture and starts no drag.
class KDQuickItemViewDrag : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QStringList keys READ keys WRITE setKeys NOTIFY keysChanged)

public:
    explicit KDQuickItemViewDrag(QQuickItem *parent = nullptr);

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
