/*
 * Decides from stored settings whether a rating prompt is due, runs the rating dialog and passes
 * the result to the store page or, as one web request, to the rating service. A rating enters
 * through rateCurrentVersion, which leaves the dialog to _rateCurrentVersion by way of
 * deferToTwin. Both methods that write the stored state end in updateRatingData, which has the
 * library deck reload its rating.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/values/kdhelper.h"
#include "platform/dialogservice.h"
#include "platform/serviceaddresses.h"
#include "platform/urlopener.h"
#include "views/map/documentnames.h"
#include "platform/viewtimer.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQuickItem>
#include <QSettings>
#include <QSysInfo>

using namespace MapDocuments;

// The rating prompt of the library deck: whether it is due, the rating
// dialog, the rating sent to the maker's service, and the store page.

namespace {
const int kTwinDelayMs = 1;
const char kEditionID[] = "TLBR-LNX";

QSettings ratingSettings()
{
    // QSettings cannot be copied, so this must stay a directly returned temporary; returning a
    // named local would not compile.
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}
}

bool AIActionMapWidget::featureCheckForRateMe() const
{
    const QSettings settings = ratingSettings();
    // Both conditions are needed: the disabled flag counts only for the version stored with it, so
    // after an update the prompt can come up again without the flag being removed.
    if (settings.value(QStringLiteral("rateMeDisabled"), false).toBool()
        && settings.value(QStringLiteral("lastRatedVersion")).toString() == getShortVersionString())
        return false;
    // A counter of 2 gives false and 3 is the first value that gives true; a missing counter reads
    // as 0.
    return settings.value(QStringLiteral("currentVersionOpenCounter"), 0).toInt() > 2;
}

void AIActionMapWidget::disableRateMeForCurrentVersion()
{
    QSettings settings = ratingSettings();
    settings.setValue(QStringLiteral("rateMeDisabled"), true);
    settings.setValue(QStringLiteral("lastRatedVersion"), getShortVersionString());
    updateRatingData();
}

void AIActionMapWidget::clearRatingData()
{
    QSettings settings = ratingSettings();
    // With the counter gone, featureCheckForRateMe returns false until a new counter has passed 2.
    for (const char *key : {"rateMeDisabled", "lastRatedVersion", "currentVersionOpenCounter", "lastOpenedVersion"})
        settings.remove(QLatin1String(key));
    updateRatingData();
}

void AIActionMapWidget::rateCurrentVersion(int rating)
{
    // The deferred method takes no arguments, so the rating waits in this member; a second call
    // before it runs replaces the first value.
    _ratingValue = rating;
    deferToTwin(kTwinDelayMs, &AIActionMapWidget::_rateCurrentVersion);
}

void AIActionMapWidget::_rateCurrentVersion()
{
    RatingDialogRequest request;
    request.windowTitle = tr("Rate %1").arg(getShortVersionString());
    request.text = request.windowTitle;
    request.localReviewText = tr("Review (Optional)");
    request.replyText = tr("Email for Reply (Optional)");
    request.reviewText =
        tr("Please rate this version in the app store as well: ratings there start from zero with every new "
           "version.<br><br>Reviews in the store cannot be answered. For error reports and feature wishes please "
           "write to %1.")
            .arg(KDHelper::htmlEscaped(ServiceAddresses::text(QStringLiteral("supportMail"))));
    request.initialRating = _ratingValue;
    request.cancelButton = tr("Cancel");
    request.confirmButton = tr("Send Rating");
    const RatingDialogAnswer answer = DialogService::instance()->execRatingDialog(request);
    // Code 2 opens the store and returns before the prompt is disabled. Code 1 sends the rating or
    // opens the store and then disables the prompt for this version; other codes change nothing.
    if (answer.code == 2) {
        _rateMeOnAppStore();
        return;
    }
    if (answer.code != 1)
        return;
    if (answer.rateOnStore)
        _rateMeOnAppStore();
    else
        sendRating(answer);
    disableRateMeForCurrentVersion();
}

// One GET with the items in this order; the answer is read and ignored.
// Nothing is sent to an address that is neither https nor this machine.
void AIActionMapWidget::sendRating(const RatingDialogAnswer &answer)
{
    const QUrl base = ServiceAddresses::address(QStringLiteral("rating"));
    if (!ServiceAddresses::isSafeToSend(base))
        return;
    _ratingServiceHost = base.authority();
    QUrl address = base;
    address.setPath(QStringLiteral("/nimba4/review/process.php"));
    address.setQuery(formQuery({
        {QStringLiteral("ACTION"), QStringLiteral("RATING")},
        {QStringLiteral("PRODUCT"), QCoreApplication::applicationName()},
        {QStringLiteral("VERSION"), QCoreApplication::applicationVersion()},
        {QStringLiteral("ARCH"), QSysInfo::currentCpuArchitecture()},
        {QStringLiteral("PLATFORM"), QSysInfo::productType()},
        {QStringLiteral("PLATFORMVERSION"), QSysInfo::productVersion()},
        {QStringLiteral("EDITIONID"), QLatin1String(kEditionID)},
        {QStringLiteral("UUID"), ratingSettings().value(QStringLiteral("UUID")).toString()},
        {QStringLiteral("RATING"), answer.rating},
        {QStringLiteral("REPLYTO"), answer.reply},
        {QStringLiteral("REVIEW"), answer.review},
    }));
    // Deleting the old manager also drops a request of it that is still running; on the first
    // rating the pointer is expected to be null, where delete does nothing.
    delete _ratingNetworkManager;
    _ratingNetworkManager = new QNetworkAccessManager(this);
    connect(_ratingNetworkManager, &QNetworkAccessManager::finished, this,
            &AIActionMapWidget::_replyRatingRequestFinished);
    _ratingNetworkManager->get(QNetworkRequest(address));
}

void AIActionMapWidget::_rateMeOnAppStore()
{
    UrlOpener::open(ServiceAddresses::address(QStringLiteral("store")));
}

void AIActionMapWidget::updateRatingData()
{
    deferToTwin(kTwinDelayMs, &AIActionMapWidget::_updateRatingData);
}

void AIActionMapWidget::_updateRatingData()
{
    invokeOnItem(LibraryDock::kDeck, MenuGridView::kReloadRating);
}

void AIActionMapWidget::_replyRatingRequestFinished(QNetworkReply *pReply)
{
    if (!pReply)
        return;
    pReply->readAll();
    // The receiver has to free the finished reply, but not with a plain delete while the manager's
    // finished signal is still being handled.
    pReply->deleteLater();
}
