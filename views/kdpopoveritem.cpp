/*
 * Passes the parent on to QQuickItem and sets nothing else.
 */
#include "views/kdpopoveritem.h"

KDPopOverItem::KDPopOverItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}
