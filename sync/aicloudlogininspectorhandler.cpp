#include "sync/aicloudlogininspectorhandler.h"

#include "data/db/kddebugstream.h"
#include "data/tasks/actionmodel.h"
#include "platform/dialogservice.h"
#include "platform/secretstore.h"
#include "sync/cloudaccount.h"

#include <QSettings>
#include <QTimer>

namespace {
const QString kEmailKey = QStringLiteral("prefPrivateCloudEmail");
const QString kTokenKey = QStringLiteral("prefPrivateCloudToken");
const QString kLastSyncKey = QStringLiteral("prefPrivateCloudLastSyncID");

QSettings appSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}
}

AICloudLoginInspectorHandler::AICloudLoginInspectorHandler(QObject *parent)
    : QObject(parent)
{
    reloadAccount();
}

ActionModel *AICloudLoginInspectorHandler::model() const
{
    return m_model;
}

void AICloudLoginInspectorHandler::setModel(ActionModel *model)
{
    m_model = model;
}

void AICloudLoginInspectorHandler::setCurrentSelection(const QString &uid, int memberType)
{
    m_currentUID = uid;
    m_currentMemberType = memberType;
}

void AICloudLoginInspectorHandler::reloadAccount()
{
    setAccount(appSettings().value(kEmailKey).toString(), CloudAccount::readToken());
}

void AICloudLoginInspectorHandler::setAccount(const QString &email, const QString &token)
{
    if (email != m_baseEmail) {
        m_baseEmail = email;
        emit baseEmailChanged();
    }
    if (token != m_baseToken) {
        m_baseToken = token;
        emit baseTokenChanged();
    }
}

void AICloudLoginInspectorHandler::setBaseLoginMessage(const QString &message)
{
    if (message == m_baseLoginMessage)
        return;
    m_baseLoginMessage = message;
    emit baseLoginMessageChanged();
}

void AICloudLoginInspectorHandler::setTaskByMailAddress(const QString &address)
{
    if (address == m_taskByMailAddress)
        return;
    m_taskByMailAddress = address;
    emit taskByMailAddressChanged();
}

// The password and the token are never traced.
void AICloudLoginInspectorHandler::signupButtonPressed(const QString &email, const QString &password)
{
    Q_UNUSED(email)
    Q_UNUSED(password)
    kdDebug() << "AICloudLoginInspectorHandler::signupButtonPressed";
}

void AICloudLoginInspectorHandler::loginButtonPressed(const QString &email, const QString &password)
{
    Q_UNUSED(email)
    Q_UNUSED(password)
    kdDebug() << "AICloudLoginInspectorHandler::loginButtonPressed";
}

void AICloudLoginInspectorHandler::retrieveTaskByMailAddressButtonPressed(const QString &email,
                                                                          const QString &token)
{
    Q_UNUSED(email)
    Q_UNUSED(token)
    kdDebug() << "AICloudLoginInspectorHandler::retrieveTaskByMailAddressButtonPressed";
}

void AICloudLoginInspectorHandler::inviteButtonPressed(const QString &name, const QString &email, int memberType)
{
    Q_UNUSED(name)
    Q_UNUSED(email)
    kdDebug() << "AICloudLoginInspectorHandler::inviteButtonPressed" << memberType;
}

// The question waits for the panel's own click to end.
void AICloudLoginInspectorHandler::logoutButtonPressed()
{
    QTimer::singleShot(1, this, &AICloudLoginInspectorHandler::askToLogout);
}

void AICloudLoginInspectorHandler::askToLogout()
{
    MessageDialogRequest request;
    request.windowTitle = tr("Logout from Cloud");
    request.text = tr("Logout from Cloud");
    request.informativeText = tr("Do you want to logout and stop syncing your tasks with the Cloud?");
    request.cancelButton = tr("Cancel");
    request.confirmButton = tr("Logout");
    if (DialogService::instance()->execMessageDialog(request) != DialogService::Confirm)
        return;
    SecretStore::instance()->remove(kTokenKey);
    QSettings settings = appSettings();
    settings.remove(kEmailKey);
    settings.remove(kLastSyncKey);
    settings.sync();
    setAccount(QString(), QString());
    emit reloadPrivateSyncConnectionRequested(-1);
}

void AICloudLoginInspectorHandler::optionsButtonPressed()
{
    emit showPrivateSyncSettingsRequested();
}

void AICloudLoginInspectorHandler::setInvitationModelNeedsRefresh()
{
    kdDebug() << "AICloudLoginInspectorHandler::setInvitationModelNeedsRefresh()";
    kdDebug() << "AICloudLoginInspectorHandler::setInvitationModelNeedsRefresh() completed.";
}

void AICloudLoginInspectorHandler::setActivityModelNeedsRefresh()
{
    kdDebug() << "AICloudLoginInspectorHandler::setActivityModelNeedsRefresh()";
}
