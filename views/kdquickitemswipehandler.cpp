/*
 * Both setters hand the field, the new value and the change signal to assignProperty, so neither
 * emits a signal itself.
 */
#include "views/kdquickitemswipehandler.h"

#include "platform/assignproperty.h"

KDQuickItemSwipeHandler::KDQuickItemSwipeHandler(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void KDQuickItemSwipeHandler::setLabel(const QString &label)
{
    assignProperty(this, m_label, label, &KDQuickItemSwipeHandler::labelChanged);
}

void KDQuickItemSwipeHandler::setKeys(const QStringList &keys)
{
    assignProperty(this, m_keys, keys, &KDQuickItemSwipeHandler::keysChanged);
}
