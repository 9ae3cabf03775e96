/*
 * Label and drag keys reach their fields through assignProperty, which is also given the change
 * signal; the setters emit nothing directly.
 */
#include "views/kdquickitemviewdrag.h"

#include "platform/assignproperty.h"

KDQuickItemViewDrag::KDQuickItemViewDrag(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void KDQuickItemViewDrag::setLabel(const QString &label)
{
    assignProperty(this, m_label, label, &KDQuickItemViewDrag::labelChanged);
}

void KDQuickItemViewDrag::setKeys(const QStringList &keys)
{
    assignProperty(this, m_keys, keys, &KDQuickItemViewDrag::keysChanged);
}
