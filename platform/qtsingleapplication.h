#pragma once

#include <QApplication>
#include <QString>

class QtLocalPeer;

// The application object of a program that runs once per user: a later
// start finds the running one and can hand it its argument.
class QtSingleApplication : public QApplication
{
    Q_OBJECT

public:
    QtSingleApplication(int &argc, char **argv, bool GUIenabled = true);

    // True when another instance runs; otherwise this one is the instance
    // that later starts reach.
    bool isRunning();

public slots:
    // False when no instance took the text within timeout ms.
    bool sendMessage(const QString &message, int timeout = 5000);

signals:
    void messageReceived(const QString &message);

private:
    QtLocalPeer *m_peer;
};
