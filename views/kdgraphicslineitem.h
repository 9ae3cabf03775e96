#pragma once

#include <QQuickItem>

// The connector line between two nodes of a diagram. Not built yet: it
// draws nothing.
class KDGraphicsLineItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit KDGraphicsLineItem(QQuickItem *parent = nullptr);
};
