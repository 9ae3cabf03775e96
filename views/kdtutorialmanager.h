#pragma once

#include <QObject>
#include <QString>

class KDPrivateCloudSyncController;

// Fills the open database with the tutorial: two projects with tasks, a
// small context tree, context links and a link attachment, read from the
// built-in DemoDatabase.plist of the template language. Each row is logged
// and queued for the cloud like a change the user made; a database that
// has the tutorial projects already is refused.
class KDTutorialManager : public QObject
{
    Q_OBJECT

public:
    explicit KDTutorialManager(QObject *parent = nullptr);

    void setPrivateCloudSyncController(KDPrivateCloudSyncController *controller) { m_cloudController = controller; }
    // The rows' resource; by default DemoDatabase.plist of the import
    // template folder.
    void setResourcePath(const QString &path) { m_resourcePath = path; }
    QString resourcePath() const;

public slots:
    void checkAndCreateTutorial();
    void checkAndCreateTutorial(int option);
    // False, after a message naming the reason, when the resource could not
    // be read; then nothing is written.
    bool createTutorial();
    void showTutorial();
    void showTutorial(int option);

signals:
    // After the rows of a readable resource have been written.
    void tutorialEntriesCreated();

private:
    bool runRow(const QString &table, const QString &uid, const QString &type, const QString &sql,
                const QString &timestamp);

    KDPrivateCloudSyncController *m_cloudController = nullptr;
    QString m_resourcePath;
};
