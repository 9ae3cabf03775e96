/*
 * Asks a web address for the current release, compares it with the running version and shows the
 * outcome in a dialog. autocheckForUpdates sends a request when the stored interval has passed,
 * checkForUpdate does so at once; the reply reaches replyCheckForUpdateRequestFinished later, from
 * the event loop. Between the two, m_showDialogAlways remembers that an answer is wanted even if
 * nothing is newer. A usable reply stores the check date in the preferences, and the next
 * automatic check counts from it.
 */
#include "app/kdupdatemanager.h"

#include "app/preferenceshandler.h"
#include "data/db/kddebugstream.h"
#include "platform/dialogservice.h"
#include "platform/serviceaddresses.h"
#include "platform/urlopener.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
int numberAt(const QStringList &parts, int index)
{
    return parts.at(index).toInt(); // not a number counts as 0
}
}

// One manager serves every check, so repeated checks hold no more sockets.
KDUpdateManager::KDUpdateManager(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    connect(m_network, &QNetworkAccessManager::finished, this, &KDUpdateManager::replyCheckForUpdateRequestFinished);
}

bool KDUpdateManager::isCheckDue(int frequency, const QVariant &lastCheckDate, const QDate &today)
{
    if (frequency == 0)
        return false;
    // No stored date, or a value that does not convert to one, makes the check due at once.
    if (!lastCheckDate.isValid())
        return true;
    const QDate last = lastCheckDate.toDate();
    if (!last.isValid())
        return true;
    switch (frequency) {
    case 1:
        return today >= last.addDays(1);
    case 2:
        return today >= last.addDays(7);
    case 3:
        // addMonths keeps to the month's length: after a check on 31 January the next is due on 28
        // February, or on the 29th in a leap year.
        return today >= last.addMonths(1);
    default:
        return true;
    }
}

bool KDUpdateManager::isNewerRelease(const QString &running, const QString &release)
{
    const QStringList mine = running.split(QLatin1Char('.'));
    const QStringList theirs = release.split(QLatin1Char('.'));
    if (mine.size() < 3 || theirs.size() < 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        // The first differing part decides, compared as a number: release 3.10.0 is newer than
        // 3.9.5 because 10 is above 9, though as text it would sort before it. Parts after the
        // third are ignored.
        if (numberAt(theirs, i) != numberAt(mine, i))
            return numberAt(theirs, i) > numberAt(mine, i);
    }
    return false;
}

void KDUpdateManager::autocheckForUpdates()
{
    const int frequency = PreferencesHandler::settingValue(QStringLiteral("updateCheckFrequency"), 1).toInt();
    const QVariant last = PreferencesHandler::containsSetting(QStringLiteral("lastUpdateCheckDate"))
        ? PreferencesHandler::settingValue(QStringLiteral("lastUpdateCheckDate"))
        : QVariant();
    if (isCheckDue(frequency, last, QDate::currentDate()))
        checkForUpdate(false);
}

void KDUpdateManager::checkForUpdate(bool overrideShowDialog)
{
    kdDebug() << "KDUpdateManager::checkForUpdate";
    // The flag is raised but not lowered here, so an automatic check does not silence the answer
    // still owed to an earlier request.
    if (overrideShowDialog)
        m_showDialogAlways = true;
    QUrl url = ServiceAddresses::address(QStringLiteral("update"));
    QString path = url.path();
    // Without its last slash the path joins cleanly: /app/ becomes
    // /app/cloud/check/kdlatestversion.php, with no double slash.
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/cloud/check/kdlatestversion.php"));
    url.setQuery(QStringLiteral("PLATFORM=WINDOWS"));
    m_network->get(QNetworkRequest(url));
}

void KDUpdateManager::replyCheckForUpdateRequestFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    // The receiver has to dispose of the reply, and must not delete it directly inside a slot of
    // the finished signal.
    reply->deleteLater();
    QString release;
    if (reply->error() != QNetworkReply::NoError) {
        kdDebug() << "No valid version information received.";
    } else {
        const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
        if (document.isObject())
            release = document.object().value(QStringLiteral("release")).toString();
    }
    // Five characters is the shortest three-part number, such as 1.2.3. A failed request or a
    // reply without the text leaves release empty, so no date is stored and the check stays due.
    if (release.size() >= 5) {
        const bool newer = isNewerRelease(QCoreApplication::applicationVersion(), release);
        PreferencesHandler::storeSetting(QStringLiteral("lastUpdateCheck"), QDateTime::currentDateTime().toString());
        PreferencesHandler::storeSetting(QStringLiteral("lastUpdateCheckDate"), QDate::currentDate());
        if (!newer && !m_showDialogAlways) {
            m_showDialogAlways = false;
            return;
        }
        showResult(newer, release);
    }
    m_showDialogAlways = false;
    emit updateCheckCompleted();
}

// The release text comes from the network: it is escaped before it joins
// the rich text of the box.
void KDUpdateManager::showResult(bool newer, const QString &release)
{
    MessageDialogRequest request;
    request.windowTitle = tr("Update Check");
    if (!newer) {
        request.text = tr("Latest release installed");
        request.informativeText = tr("You are using the latest release. There is currently no update available.");
        request.confirmButton = tr("Close");
        request.badge = DialogBadge::Done;
        DialogService::instance()->execMessageDialog(request);
        return;
    }
    request.text = tr("Newer release available");
    // The two-argument arg fills both places in one pass, so a %1 inside the release text is not
    // replaced in turn.
    request.informativeText =
        tr("You are using release %1. The current release available is %2.<br><br>Click 'Download' to download the "
           "current release using your web browser. For more information on changes introduced with the new "
           "release, click 'Info'.")
            .arg(QCoreApplication::applicationVersion().toHtmlEscaped(), release.toHtmlEscaped());
    request.confirmButton = tr("Download");
    request.infoButton = tr("Info");
    request.cancelButton = tr("Close");
    switch (DialogService::instance()->execMessageDialog(request)) {
    case DialogService::Confirm:
        UrlOpener::open(ServiceAddresses::address(QStringLiteral("updateDownload")));
        break;
    case DialogService::Info:
        UrlOpener::open(ServiceAddresses::address(QStringLiteral("updateReleaseNotes")));
        break;
    default:
        break;
    }
}
