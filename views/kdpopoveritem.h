#pragma once

#include <QQuickItem>

// The background of a popover, drawn by the scene graph. Not built yet: it
// draws nothing.
class KDPopOverItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit KDPopOverItem(QQuickItem *parent = nullptr);
};
