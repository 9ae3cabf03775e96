#pragma once

#include <QObject>

// The check for a newer release. Not built yet: no check is made.
class KDUpdateManager : public QObject
{
    Q_OBJECT

public:
    explicit KDUpdateManager(QObject *parent = nullptr);

public slots:
    void autocheckForUpdates();
    void checkForUpdate();

signals:
    void updateCheckCompleted();
};
