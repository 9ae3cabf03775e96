#include "views/kdgraphicslineitem.h"

#include "platform/assignproperty.h"

KDGraphicsLineItem::KDGraphicsLineItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void KDGraphicsLineItem::setLineStyle(int style)
{
    assignProperty(this, m_lineStyle, style, &KDGraphicsLineItem::lineStyleChanged);
}
