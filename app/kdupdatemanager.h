#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>

class QNetworkAccessManager;
class QNetworkReply;

// The check for a newer release: asks the maker's version service for the
// current release and offers its download and release pages. It runs once
// after start-up when the check interval has passed, and on request.
class KDUpdateManager : public QObject
{
    Q_OBJECT

public:
    explicit KDUpdateManager(QObject *parent = nullptr);

    // Whether an automatic check is due today for the frequency (0 never,
    // 1 daily, 2 weekly, 3 monthly, other values at every start).
    static bool isCheckDue(int frequency, const QVariant &lastCheckDate, const QDate &today);
    // Compares the first three dot-separated numbers; fewer parts on either
    // side never count as newer.
    static bool isNewerRelease(const QString &running, const QString &release);

    QNetworkAccessManager *networkAccessManager() const { return m_network; }

public slots:
    void autocheckForUpdates();
    void checkForUpdate(bool overrideShowDialog = false);
    void replyCheckForUpdateRequestFinished(QNetworkReply *reply);

signals:
    void updateCheckCompleted();

private:
    void showResult(bool newer, const QString &release);

    QNetworkAccessManager *m_network;
    bool m_showDialogAlways = false;
};
