#pragma once

#include "data/tasks/actionmodel.h"
#include "data/tasks/listmodelrequest.h"
#include "platform/secretstore.h"
#include "sync/aicloudlogininspectorhandler.h"
#include "sync/kdprivatecloudsynccontroller.h"

#include <QObject>
#include <QQmlEngine>
#include <QSettings>
#include <QSqlDatabase>

#include <memory>

// The cloud login handler itself as the main window publishes it, signed
// in as me@example.org with that token to the server given, with the
// Street party project selected; invitations arrive as the service would
// list them.
class CloudLoginFixture : public QObject
{
    Q_OBJECT
public:
    struct Account
    {
        QString server;
        QString token;
        bool tls = false;
    };

    CloudLoginFixture(const QSqlDatabase &db, const Account &account, QObject *parent)
        : QObject(parent)
        , m_model(ListModelRequest().build(db))
    {
        QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
        settings.setValue(QStringLiteral("prefPrivateCloudServer"), account.server);
        settings.setValue(QStringLiteral("prefPrivateCloudUseSSL"), account.tls ? 1 : 0);
        settings.setValue(QStringLiteral("prefPrivateCloudAccessUID"), QStringLiteral("qml device"));
        settings.setValue(QStringLiteral("prefPrivateCloudEmail"), email());
        settings.sync();
        SecretStore::instance()->write(QStringLiteral("prefPrivateCloudToken"), account.token);
        m_handler.reloadAccount();
        m_cloud.setDatabase(db);
        m_model->setPrivateCloudSyncController(&m_cloud);
        m_handler.setModel(m_model.get());
        m_handler.setCurrentSelection(QStringLiteral("p-party"), MemberModel::Project);
        QQmlEngine::setObjectOwnership(&m_handler, QQmlEngine::CppOwnership);
    }

    static QString email() { return QStringLiteral("me@example.org"); }
    AICloudLoginInspectorHandler *handler() { return &m_handler; }

    // The invitation list made anew and given the rows of a list reply.
    Q_INVOKABLE void listInvitations(const QString &json)
    {
        m_handler.setInvitationModelNeedsRefresh();
        if (InvitationModel *invitations = m_handler.invitationModel())
            invitations->_setupModelFromCloud(json.toUtf8());
    }

private:
    KDPrivateCloudSyncController m_cloud;
    std::unique_ptr<ActionModel> m_model;
    AICloudLoginInspectorHandler m_handler;
};
