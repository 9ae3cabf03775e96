#pragma once

#include <QObject>
#include <QStringList>

// The format and key lists of a drop, each read once. A drop event hands a
// script these lists as live views that read the whole list anew at every
// index, so walking them for a drag of a large selection, which carries one
// format per task, cost a read of the whole list per step.
class DropFormats : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The `drop` or `drag` of a DropArea handler; empty for anything else.
    Q_INVOKABLE QStringList formats(QObject *event) const;
    Q_INVOKABLE QStringList keys(QObject *event) const;
};
