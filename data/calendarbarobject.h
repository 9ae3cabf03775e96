#pragma once

#include <QObject>

// One button of the filter bar's date or duration row. Not built yet: it
// carries no values.
class CalendarBarObject : public QObject
{
    Q_OBJECT

public:
    explicit CalendarBarObject(QObject *parent = nullptr);
};
