#include "sync/aicloudlogininspectorhandler.h"

#include "data/db/kddebugstream.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "platform/dialogservice.h"
#include "platform/secretstore.h"
#include "sync/cloudaccount.h"
#include "sync/cloudpace.h"
#include "sync/cloudreply.h"
#include "sync/cloudrequestframe.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTimer>
#include <QUrlQuery>

// The account: its keys, the three requests to the service and what their
// replies change. The sharing lists are in the _sharing file.

namespace {
const QString kEmailKey = QStringLiteral("prefPrivateCloudEmail");
const QString kTokenKey = QStringLiteral("prefPrivateCloudToken");
const QString kServerKey = QStringLiteral("prefPrivateCloudServer");
const QString kUseSSLKey = QStringLiteral("prefPrivateCloudUseSSL");
const QString kLastSyncKey = QStringLiteral("prefPrivateCloudLastSync");
const QString kLastSyncIdKey = QStringLiteral("prefPrivateCloudLastSyncID");
const QString kAccessUIDKey = QStringLiteral("prefPrivateCloudAccessUID");
const QString kTaskByMailKey = QStringLiteral("prefPrivateCloudTaskByMailAddress");

QSettings appSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

void storeOrRemove(const QString &key, const QString &value)
{
    QSettings settings = appSettings();
    if (value.isEmpty())
        settings.remove(key);
    else
        settings.setValue(key, value);
    settings.sync();
}

QString noReplyMessage()
{
    return AICloudLoginInspectorHandler::tr("No reply on login request. Check your network connection and Proxy setup.");
}
}

AICloudLoginInspectorHandler::AICloudLoginInspectorHandler(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    m_baseEmail = appSettings().value(kEmailKey).toString();
    m_baseToken = CloudAccount::readToken();
    setActivityModelNeedsRefresh();
    setMemberModelNeedsRefreshWithType(m_selectedUID, m_selectedType);
}

AICloudLoginInspectorHandler::~AICloudLoginInspectorHandler() = default;

ActionModel *AICloudLoginInspectorHandler::model() const
{
    return m_model;
}

void AICloudLoginInspectorHandler::setModel(ActionModel *model)
{
    m_model = model;
}

void AICloudLoginInspectorHandler::reloadAccount()
{
    const QString email = appSettings().value(kEmailKey).toString();
    const QString token = CloudAccount::readToken();
    if (email != m_baseEmail) {
        m_baseEmail = email;
        emit baseEmailChanged();
    }
    if (token != m_baseToken) {
        m_baseToken = token;
        emit baseTokenChanged();
    }
}

// A token that could not travel in the frame is never stored.
void AICloudLoginInspectorHandler::setBaseToken(const QString &token)
{
    m_baseToken = CloudAccount::isWellFormedToken(token) ? token : QString();
    if (m_baseToken.isEmpty())
        SecretStore::instance()->remove(kTokenKey);
    else
        SecretStore::instance()->write(kTokenKey, m_baseToken);
    emit baseTokenChanged();
}

void AICloudLoginInspectorHandler::setBaseEmail(const QString &email)
{
    m_baseEmail = email;
    storeOrRemove(kEmailKey, email);
    emit baseEmailChanged();
}

void AICloudLoginInspectorHandler::setBaseLoginMessage(const QString &message)
{
    m_baseLoginMessage = message;
    m_baseLoginMessageIsNotice = false;
    emit baseLoginMessageChanged();
}

void AICloudLoginInspectorHandler::setBaseLoginNotice(const QString &message)
{
    m_baseLoginMessage = message;
    m_baseLoginMessageIsNotice = true;
    emit baseLoginMessageChanged();
}

QString AICloudLoginInspectorHandler::taskByMailAddress() const
{
    return appSettings().value(kTaskByMailKey).toString();
}

void AICloudLoginInspectorHandler::setTaskByMailAddress(const QString &address)
{
    storeOrRemove(kTaskByMailKey, address);
    emit taskByMailAddressChanged();
}

QUrl AICloudLoginInspectorHandler::accountUrl(const QString &server, const QString &path,
                                              const QList<QPair<QString, QString>> &items)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setAuthority(server, QUrl::StrictMode);
    url.setPath(path);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return QUrl();
    QUrlQuery query;
    for (const auto &item : items)
        query.addQueryItem(item.first, CloudRequestFrame::percentEncoded(item.second));
    url.setQuery(query);
    return url;
}

// The credentials travel in the query, so only over https; a certificate
// error ends the reply without a body, as no reply.
bool AICloudLoginInspectorHandler::send(const QUrl &url, void (AICloudLoginInspectorHandler::*slot)(QNetworkReply *))
{
    if (!url.isValid() || !CloudRequestFrame::isSafeToSend(url)) {
        kdDebug() << "AICloudLoginInspectorHandler: the account names no server to send to";
        return false;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(CloudPace().transferTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    CloudReply::limitSize(reply);
    kdDebug() << "AICloudLoginInspectorHandler: GET" << CloudRequestFrame::traced(url);
    connect(reply, &QNetworkReply::finished, this, [this, reply, slot] { (this->*slot)(reply); });
    return true;
}

QByteArray AICloudLoginInspectorHandler::replyBody(QNetworkReply *reply)
{
    if (!reply)
        return QByteArray();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return QString::fromUtf8(body).size() < kShortestReply ? QByteArray() : body;
}

void AICloudLoginInspectorHandler::storeServer(const QString &server)
{
    QSettings settings = appSettings();
    settings.setValue(kServerKey, server);
    settings.setValue(kUseSSLKey, QStringLiteral("1"));
    settings.sync();
}

void AICloudLoginInspectorHandler::loginButtonPressed(const QString &email, const QString &password)
{
    kdDebug() << "AICloudLoginInspectorHandler::loginButtonPressed" << email;
    const QString server = CloudAccount::read().server;
    storeServer(server);
    setBaseEmail(email);
    const QUrl url = accountUrl(server, QStringLiteral("/nimba4/loginuser.php"),
                                {{QStringLiteral("EMAIL"), email}, {QStringLiteral("PASSWORD"), password}});
    if (!send(url, &AICloudLoginInspectorHandler::replyPrivateLoginRequestFinished))
        replyPrivateLoginRequestFinished(nullptr);
}

void AICloudLoginInspectorHandler::replyPrivateLoginRequestFinished(QNetworkReply *pReply)
{
    const QByteArray body = replyBody(pReply);
    if (body.isEmpty()) {
        kdDebug() << "AICloudLoginInspectorHandler: no reply to the log-in";
        setBaseLoginMessage(noReplyMessage());
        setBaseToken(QString());
        emit pickerResetLogin();
        return;
    }
    const QVariantMap reply = CloudReply::decode(body);
    const QString token = CloudReply::text(reply, QStringLiteral("token"));
    const QString error = CloudReply::text(reply, QStringLiteral("error"));
    if (token.isEmpty() || token == QLatin1String("deactivated")) {
        refuseLogin(error.isEmpty() ? tr("Please verify your login credentials.")
                                    : tr("Login failed. Please verify your login credentials."));
        return;
    }
    if (!CloudAccount::isWellFormedToken(token)) {
        kdDebug() << "AICloudLoginInspectorHandler: the log-in reply holds no usable token";
        refuseLogin(tr("Login failed. Please verify your login credentials."));
        return;
    }
    acceptLogin(token);
}

void AICloudLoginInspectorHandler::refuseLogin(const QString &message)
{
    setBaseToken(QString());
    emit pickerResetLogin();
    setBaseLoginMessage(message);
}

void AICloudLoginInspectorHandler::acceptLogin(const QString &token)
{
    DialogService *dialogs = DialogService::instance();
    dialogs->hideAllPickers();
    MessageDialogRequest request;
    request.windowTitle = tr("Cloud Login Successful");
    request.text = tr("Cloud Login Successful");
    request.informativeText = tr("What do you want to do with your local data?");
    request.infoButton = tr("Replace");
    request.cancelButton = tr("Cancel");
    request.confirmButton = tr("Merge");
    const int answer = dialogs->execMessageDialog(request);
    if (answer != DialogService::Confirm && answer != DialogService::Info) {
        setBaseToken(QString());
        setBaseLoginMessage(QString());
        emit pickerResetLogin();
        return;
    }
    int mergeType = 1;
    setBaseToken(token);
    QSettings settings = appSettings();
    settings.remove(kLastSyncKey);
    settings.setValue(kLastSyncIdKey, 0);
    settings.sync();
    if (answer == DialogService::Info) {
        mergeType = 0;
        emit resetAllTablesRequested();
    }
    settings.setValue(kAccessUIDKey, KDHelper::createUID(QStringLiteral("DESKTOP/")));
    settings.sync();
    emit pickerResetLogin();
    emit reloadPrivateSyncConnectionRequested(mergeType);
    // Only the reloaded engine knows the whole account: one asked while the
    // tables were emptied still holds it without its access uid.
    refreshSelectedMembers();
}

void AICloudLoginInspectorHandler::signupButtonPressed(const QString &email, const QString &password)
{
    kdDebug() << "AICloudLoginInspectorHandler::signupButtonPressed" << email;
    m_signupEmail = email;
    m_signupServer = CloudAccount::read().server;
    const QUrl url = accountUrl(m_signupServer, QStringLiteral("/nimba4/createuser.php"),
                                {{QStringLiteral("EMAIL"), email}, {QStringLiteral("PASSWORD"), password}});
    if (!send(url, &AICloudLoginInspectorHandler::replyPrivateSignUpRequestFinished))
        setBaseLoginMessage(noReplyMessage());
}

// Without a reply the form would wait for ever: it shows the log-in's
// message for that.
void AICloudLoginInspectorHandler::replyPrivateSignUpRequestFinished(QNetworkReply *pReply)
{
    const QByteArray body = replyBody(pReply);
    if (body.isEmpty()) {
        kdDebug() << "AICloudLoginInspectorHandler: no reply to the sign-up";
        setBaseLoginMessage(noReplyMessage());
        return;
    }
    const QVariantMap reply = CloudReply::decode(body);
    if (CloudReply::isSuccess(reply)) {
        emit pickerShowPage(QStringLiteral("LOGIN"));
        emit pickerResetLoginWithEmail(m_signupEmail, true);
        storeServer(m_signupServer);
        setBaseEmail(m_signupEmail);
        setBaseLoginNotice(tr("Signup successful. Please log in."));
        return;
    }
    const QString message = CloudReply::text(reply, QStringLiteral("message"));
    if (message == QLatin1String("User already exists."))
        setBaseLoginMessage(tr("User already exists."));
    else if (message == QLatin1String("User creation failed."))
        setBaseLoginMessage(tr("User creation failed."));
    else
        setBaseLoginMessage(tr("Error signing up: ") + message);
}

void AICloudLoginInspectorHandler::logoutButtonPressed()
{
    QTimer::singleShot(1, this, &AICloudLoginInspectorHandler::_logoutButtonPressed);
}

void AICloudLoginInspectorHandler::_logoutButtonPressed()
{
    MessageDialogRequest request;
    request.windowTitle = tr("Logout from Cloud");
    request.text = tr("Logout from Cloud");
    request.informativeText = tr("Do you want to logout and stop syncing your tasks with the Cloud?");
    request.cancelButton = tr("Cancel");
    request.confirmButton = tr("Logout");
    DialogService *dialogs = DialogService::instance();
    if (dialogs->execMessageDialog(request) != DialogService::Confirm)
        return;
    SecretStore::instance()->remove(kTokenKey);
    QSettings settings = appSettings();
    settings.remove(kEmailKey);
    settings.setValue(kLastSyncIdKey, 0);
    settings.sync();
    emit reloadPrivateSyncConnectionRequested(-1);
    setBaseToken(QString());
    setBaseEmail(m_signupEmail);
    setTaskByMailAddress(QString());
    emit pickerResetLoginWithEmail(m_signupEmail, false);
    dialogs->hideAllPickers();
    refreshSelectedMembers();
}

void AICloudLoginInspectorHandler::optionsButtonPressed()
{
    emit showPrivateSyncSettingsRequested();
}

// The scheme is https whatever the sync's SSL setting says: the token
// travels in the query.
void AICloudLoginInspectorHandler::retrieveTaskByMailAddressButtonPressed(const QString &email,
                                                                          const QString &token)
{
    kdDebug() << "AICloudLoginInspectorHandler::retrieveTaskByMailAddressButtonPressed" << email;
    const QUrl url = accountUrl(CloudAccount::read().server, QStringLiteral("/manage/getTaskByMailAddress.php"),
                                {{QStringLiteral("EMAIL"), email}, {QStringLiteral("TOKEN"), token}});
    send(url, &AICloudLoginInspectorHandler::replyRetrieveTaskByMailAdressRequestFinished);
}

void AICloudLoginInspectorHandler::replyRetrieveTaskByMailAdressRequestFinished(QNetworkReply *pReply)
{
    const QByteArray body = replyBody(pReply);
    if (body.isEmpty())
        return;
    const QVariantMap reply = CloudReply::decode(body);
    if (!CloudReply::isSuccess(reply)) {
        setBaseLoginMessage(tr("Error retrieving Task-by-Mail Address."));
        return;
    }
    setTaskByMailAddress(CloudReply::text(reply, QStringLiteral("taskbymail")));
    setBaseLoginNotice(tr("Address retrieved."));
}
