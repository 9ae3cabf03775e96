#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ActionModel;

// The cloud account and sharing side of the documents (QtCloudLoginHandler):
// the signed-in account as the settings and the secret store hold it, and
// the buttons of the account and sharing panels. Signing out asks first,
// then forgets the account and stops the sync.
// Not built yet: talking to the cloud service. Sign-up, sign-in, the
// address for tasks by mail and invitations send nothing, and there are no
// member, invitation or activity models (the three stay null).
class AICloudLoginInspectorHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString baseEmail READ baseEmail NOTIFY baseEmailChanged)
    Q_PROPERTY(QString baseToken READ baseToken NOTIFY baseTokenChanged)
    Q_PROPERTY(QString baseLoginMessage READ baseLoginMessage NOTIFY baseLoginMessageChanged)
    Q_PROPERTY(QString taskByMailAddress READ taskByMailAddress NOTIFY taskByMailAddressChanged)
    Q_PROPERTY(QObject *invitationModel READ invitationModel NOTIFY invitationModelChanged)
    Q_PROPERTY(QObject *activityModel READ activityModel NOTIFY activityModelChanged)
    Q_PROPERTY(QObject *memberModel READ memberModel NOTIFY memberModelChanged)

public:
    explicit AICloudLoginInspectorHandler(QObject *parent = nullptr);

    ActionModel *model() const;
    QString currentUID() const { return m_currentUID; }
    int currentMemberType() const { return m_currentMemberType; }

    QString baseEmail() const { return m_baseEmail; }
    QString baseToken() const { return m_baseToken; }
    QString baseLoginMessage() const { return m_baseLoginMessage; }
    QString taskByMailAddress() const { return m_taskByMailAddress; }
    QObject *invitationModel() const { return nullptr; }
    QObject *activityModel() const { return nullptr; }
    QObject *memberModel() const { return nullptr; }

    void setBaseLoginMessage(const QString &message);
    void setTaskByMailAddress(const QString &address);

    Q_INVOKABLE void signupButtonPressed(const QString &email, const QString &password);
    Q_INVOKABLE void loginButtonPressed(const QString &email, const QString &password);
    Q_INVOKABLE void logoutButtonPressed();
    Q_INVOKABLE void optionsButtonPressed();
    Q_INVOKABLE void retrieveTaskByMailAddressButtonPressed(const QString &email, const QString &token);
    Q_INVOKABLE void inviteButtonPressed(const QString &name, const QString &email, int memberType);
    Q_INVOKABLE void setInvitationModelNeedsRefresh();
    Q_INVOKABLE void setActivityModelNeedsRefresh();

public slots:
    void setModel(ActionModel *model);
    void setCurrentSelection(const QString &uid, int memberType);
    // Reads the account again: the e-mail from the settings, the token from
    // the secret store.
    void reloadAccount();

signals:
    void resetAllTablesRequested();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void showPrivateSyncSettingsRequested();
    void pickerShowPage(const QString &page);
    void pickerResetLogin();
    void pickerResetLoginWithEmail(const QString &email, bool activate);
    void sharePickerShowPage(const QString &page);

    void baseEmailChanged();
    void baseTokenChanged();
    void baseLoginMessageChanged();
    void taskByMailAddressChanged();
    void invitationModelChanged();
    void activityModelChanged();
    void memberModelChanged();

private:
    void askToLogout();
    void setAccount(const QString &email, const QString &token);

    QPointer<ActionModel> m_model;
    QString m_currentUID;
    int m_currentMemberType = -1;
    QString m_baseEmail;
    QString m_baseToken;
    QString m_baseLoginMessage;
    QString m_taskByMailAddress;
};
