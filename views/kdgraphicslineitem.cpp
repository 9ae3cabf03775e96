#include "views/kdgraphicslineitem.h"

KDGraphicsLineItem::KDGraphicsLineItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}
