#pragma once

#include "sync/sharing/activitymodel.h"
#include "sync/sharing/invitationmodel.h"
#include "sync/sharing/membermodel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class ActionModel;
class KDPrivateCloudSyncController;
class QNetworkAccessManager;
class QNetworkReply;

// The cloud account and sharing side of the documents (QtCloudLoginHandler):
// signing in, up and out, the address for tasks by mail, and the member,
// invitation and activity lists of the sharing views. The account lives in
// the settings and, for the token, in the secret store, where the cloud
// engine reads it; restarting the sync, emptying the tables and opening the
// settings are asked for by signals.
class AICloudLoginInspectorHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString baseToken READ baseToken WRITE setBaseToken NOTIFY baseTokenChanged)
    Q_PROPERTY(QString baseEmail READ baseEmail WRITE setBaseEmail NOTIFY baseEmailChanged)
    Q_PROPERTY(QString baseLoginMessage READ baseLoginMessage WRITE setBaseLoginMessage NOTIFY baseLoginMessageChanged)
    Q_PROPERTY(QString taskByMailAddress READ taskByMailAddress WRITE setTaskByMailAddress
                   NOTIFY taskByMailAddressChanged)
    Q_PROPERTY(InvitationModel *invitationModel READ invitationModel NOTIFY invitationModelChanged)
    Q_PROPERTY(ActivityModel *activityModel READ activityModel NOTIFY activityModelChanged)
    Q_PROPERTY(MemberModel *memberModel READ memberModel NOTIFY memberModelChanged)
    // The message tells of a success: shown in the normal text colour, not
    // as an alert.
    Q_PROPERTY(bool baseLoginMessageIsNotice READ baseLoginMessageIsNotice NOTIFY baseLoginMessageChanged)

public:
    explicit AICloudLoginInspectorHandler(QObject *parent = nullptr);
    ~AICloudLoginInspectorHandler() override;

    // A reply shorter than this is no reply.
    static const int kShortestReply = 9;

    ActionModel *model() const;
    // Stores the task model; nothing else.
    void setModel(ActionModel *model);
    // Rebuilds the member list when the list or its kind changed.
    void setCurrentSelection(const QString &uid, MemberModel::MemberOptions type);
    QString currentUID() const { return m_selectedUID; }
    int currentMemberType() const { return int(m_selectedType); }
    // Reads the account again: the e-mail from the settings, the token from
    // the secret store.
    void reloadAccount();

    QString baseToken() const { return m_baseToken; }
    QString baseEmail() const { return m_baseEmail; }
    QString baseLoginMessage() const { return m_baseLoginMessage; }
    bool baseLoginMessageIsNotice() const { return m_baseLoginMessageIsNotice; }
    QString taskByMailAddress() const;
    InvitationModel *invitationModel() const { return m_invitationModel; }
    ActivityModel *activityModel() const { return m_activityModel; }
    MemberModel *memberModel() const { return m_memberModel; }

    // Each stores a non-empty value and removes the key for an empty one,
    // then notifies, also when nothing changed: the account panel shows
    // every message, the same one again included.
    void setBaseToken(const QString &token);
    void setBaseEmail(const QString &email);
    void setBaseLoginMessage(const QString &message);
    void setTaskByMailAddress(const QString &address);

signals:
    void baseTokenChanged();
    void baseEmailChanged();
    void baseLoginMessageChanged();
    void taskByMailAddressChanged();
    void invitationModelChanged();
    void activityModelChanged();
    void pickerShowPage(const QString &page);
    void pickerResetLogin();
    void pickerResetLoginWithEmail(const QString &email, bool activate);
    void resetAllTablesRequested();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void showPrivateSyncSettingsRequested();
    void sharePickerShowPage(const QString &page);
    void memberModelChanged();

public slots:
    void loginButtonPressed(const QString &email, const QString &password);
    void replyPrivateLoginRequestFinished(QNetworkReply *pReply);
    void signupButtonPressed(const QString &email, const QString &password);
    void replyPrivateSignUpRequestFinished(QNetworkReply *pReply);
    // The question waits for the panel's own click to end.
    void logoutButtonPressed();
    void _logoutButtonPressed();
    void optionsButtonPressed();
    void retrieveTaskByMailAddressButtonPressed(const QString &email, const QString &token);
    void replyRetrieveTaskByMailAdressRequestFinished(QNetworkReply *pReply);
    void setInvitationModelNeedsRefresh();
    void invitationModelLayoutChanged();
    void acceptInvitation(const QString &aisyncmembers_uid, const QString &targetdbname);
    void declineInvitation(const QString &aisyncmembers_uid, const QString &targetdbname);
    void removeInvitation(const QString &aisyncmembers_uid, const QString &targetdbname);
    void setActivityModelNeedsRefresh();
    void activityModelLayoutChanged();
    void setMemberModelNeedsRefreshWithType(const QString &selectedUID, MemberModel::MemberOptions selectedType);
    void inviteButtonPressed(const QString &name, const QString &email, int memberType);
    void removeMember(const QString &uid);

public:
    Q_INVOKABLE bool isCurrentProjectSharedForMember(const QString &email);

private:
    // The account request at path on the server, its items each
    // percent-encoded whole; invalid when the server names no host.
    static QUrl accountUrl(const QString &server, const QString &path, const QList<QPair<QString, QString>> &items);
    // Sends the GET; the reply reaches the slot. False, with nothing sent,
    // for an invalid URL.
    bool send(const QUrl &url, void (AICloudLoginInspectorHandler::*slot)(QNetworkReply *));
    // The body, or an empty one when it is shorter than a reply; the reply
    // is released later.
    static QByteArray replyBody(QNetworkReply *reply);
    static void storeServer(const QString &server);
    void refuseLogin(const QString &message);
    // A message of success, where setBaseLoginMessage() gives an alert.
    void setBaseLoginNotice(const QString &message);
    void acceptLogin(const QString &token);
    void refreshSelectedMembers();
    KDPrivateCloudSyncController *connectedController() const;
    bool isShareable(const QString &uid, MemberModel::MemberOptions type) const;
    void dropMemberModel();

    QString m_signupEmail;
    QString m_signupServer;
    QString m_baseEmail;
    QString m_baseToken;
    QString m_baseLoginMessage;
    bool m_baseLoginMessageIsNotice = false;
    QPointer<ActionModel> m_model;
    InvitationModel *m_invitationModel = nullptr;
    ActivityModel *m_activityModel = nullptr;
    MemberModel *m_memberModel = nullptr;
    QString m_selectedUID;
    MemberModel::MemberOptions m_selectedType = MemberModel::Project;
    QNetworkAccessManager *m_network = nullptr;
};
