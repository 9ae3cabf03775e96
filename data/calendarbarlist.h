#pragma once

#include <QObject>

// The date (mode 0) or duration (mode 1) row of the filter bar. Not built
// yet: the row is empty.
class CalendarBarList : public QObject
{
    Q_OBJECT

public:
    explicit CalendarBarList(int mode = 0, QObject *parent = nullptr);

    int mode() const { return m_mode; }

private:
    int m_mode;
};
