/*
 * Shows how the cloud sync stands and opens the account's pickers and web page. Sync reports write
 * the backlog to the library deck and restart a phase counter, which a separate update copies into
 * _cloudStatus; completion clears the backlog and sets the status from the account token. The
 * picker's choices lead either to the account page or to a confirmed reset of the sync controller.
 */
#include "views/map/aiactionmapwidget.h"

#include "platform/serviceaddresses.h"
#include "platform/urlopener.h"
#include "sync/cloudaccount.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "views/map/documentnames.h"

#include <QQuickItem>
#include <QUrl>
#include <QUrlQuery>

using namespace MapDocuments;

// The cloud's voice in the main container: the sync backlog in the library
// deck, the log-in and share pickers and the account picker.

void AIActionMapWidget::privateCloudSyncStatusUpdated(int pull, int push)
{
    // A report with nothing left to pull or push leaves the phase as it is.
    if (pull > 0 || push > 0)
        privateCloudSyncStarted();
    QQuickItem *deck = itemWithName(LibraryDock::kDeck);
    setOnItem(deck, MenuGridView::kCloudSyncPushBacklog, push);
    setOnItem(deck, MenuGridView::kCloudSyncPullBacklog, pull);
}

void AIActionMapWidget::privateCloudSyncStarted()
{
    // _cloudStatus itself changes only at the next _privateCloudSyncStatusUpdate.
    _cloudSyncPhase = 0;
}

void AIActionMapWidget::_privateCloudSyncStatusUpdate()
{
    // The phase is shown first and advanced afterwards, so a fresh start shows 0, then 1, 2, 3 and
    // 0 again.
    _cloudStatus = _cloudSyncPhase;
    _cloudSyncPhase = (_cloudSyncPhase + 1) % 4;
}

void AIActionMapWidget::privateCloudSyncCompleted()
{
    QQuickItem *deck = itemWithName(LibraryDock::kDeck);
    setOnItem(deck, MenuGridView::kCloudSyncPushBacklog, 0);
    setOnItem(deck, MenuGridView::kCloudSyncPullBacklog, 0);
    // Replaces whichever phase was showing last with the resting status.
    reloadCloudSyncStatus();
}

void AIActionMapWidget::reloadCloudSyncStatus()
{
    // 0 means an active token and -1 none. 0 is also the first phase of a running sync, so the
    // value alone doesn't tell the two apart.
    _cloudStatus = CloudAccount::isActiveToken(CloudAccount::readToken()) ? 0 : -1;
}

void AIActionMapWidget::setCloudStatus(int status)
{
    _cloudStatus = status;
}

void AIActionMapWidget::cloudShareOrLogin()
{
    if (!_sceneRoot)
        return;
    // The stored email decides, not the token: an account with an expired token still gets the
    // share picker.
    if (!settingValue(QStringLiteral("prefPrivateCloudEmail"), QString()).toString().isEmpty())
        invokeOnItem(_sceneRoot, MapExtContainer::kShowShareOnCloudPicker);
    else
        invokeOnItem(_sceneRoot, MapExtContainer::kShowCloudLoginPicker);
}

void AIActionMapWidget::showShareOnCloudPicker()
{
    invokeOnItem(_sceneRoot, MapExtContainer::kShowShareOnCloudPicker);
}

QStringList AIActionMapWidget::manageCloudPickerList() const
{
    // The order is fixed by manageCloudPickerSelectionChanged, which acts on the positions 0 and
    // 1.
    return {tr("Manage Account (Web)"), tr("Reset Sync (Full Resync)")};
}

void AIActionMapWidget::manageCloudPickerSelectionChanged(int index)
{
    // Other positions, such as -1 for no choice, do nothing.
    if (index == 0)
        manageCloudOpenInWebPage(QString());
    else if (index == 1)
        manageCloudResetSync();
}

void AIActionMapWidget::manageCloudOpenInWebPage(const QString &email)
{
    // An empty email falls back to the stored one. If that is empty too, the page opens without a
    // query.
    const QString known =
        email.isEmpty() ? settingValue(QStringLiteral("prefPrivateCloudEmail"), QString()).toString() : email;
    UrlOpener::open(accountPageAddress(known));
}

void AIActionMapWidget::manageCloudOpenInWebPage()
{
    manageCloudOpenInWebPage(QString());
}

QUrl AIActionMapWidget::accountPageAddress(const QString &email)
{
    QUrl address = ServiceAddresses::address(QStringLiteral("account"));
    QString path = address.path();
    // Avoids a double slash: "/account/" and "/account" both become "/account/manage/", and an
    // empty path becomes "/manage/".
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    address.setPath(path + QStringLiteral("/manage/"));
    // setQuery replaces a query the address already had; without an email that query stays.
    if (!email.isEmpty())
        address.setQuery(formQuery({{QStringLiteral("EMAIL"), email}}));
    return address;
}

// Every value percent-encoded on its own: a form decoder reads a bare "+"
// as a blank, and "&", "=" or "#" would end the value.
QUrlQuery AIActionMapWidget::formQuery(const QList<QPair<QString, QString>> &items)
{
    QUrlQuery query;
    // "a+b&c" goes in as "a%2Bb%26c". Only the values are encoded, so the keys must be plain text.
    for (const auto &item : items)
        query.addQueryItem(item.first, QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
    return query;
}

void AIActionMapWidget::manageCloudResetSync()
{
    const int answer = askQuestion(tr("Reset Sync"), tr("Reset Sync"),
                                   tr("This will reset your current sync status and re-sync all tasks from the "
                                      "Cloud. This can take some time (depending on the number of tasks)."),
                                   QString(), QString(), tr("Cancel"), tr("Reset Sync"));
    // 1 is the answer that confirms; with another one nothing is touched. The controller is
    // checked after the question, so the user is asked even when there is none.
    if (answer != 1 || !_cloudSyncController)
        return;
    _cloudSyncController->clearSyncBacklog();
    _cloudSyncController->resetSyncMember();
    _cloudSyncController->resetLastSyncId();
}
