#include "views/items/dropformats.h"

#include <QVariant>

QStringList DropFormats::formats(QObject *event) const
{
    return event ? event->property("formats").toStringList() : QStringList();
}

QStringList DropFormats::keys(QObject *event) const
{
    return event ? event->property("keys").toStringList() : QStringList();
}
