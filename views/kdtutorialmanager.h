#pragma once

#include <QObject>

class KDPrivateCloudSyncController;

// The guided tour's demo entries. Not built yet: it creates none.
class KDTutorialManager : public QObject
{
    Q_OBJECT

public:
    explicit KDTutorialManager(QObject *parent = nullptr);

    void setPrivateCloudSyncController(KDPrivateCloudSyncController *controller) { m_cloudController = controller; }

public slots:
    void checkAndCreateTutorial(int option);
    void showTutorial(int option);

signals:
    void tutorialEntriesCreated();

private:
    KDPrivateCloudSyncController *m_cloudController = nullptr;
};
