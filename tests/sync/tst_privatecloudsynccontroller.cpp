// The cloud engine's account check: which stored account makes a valid
// connection, and the check timer that only such a connection starts.

#include "platform/secretstore.h"
#include "sync/kdprivatecloudsynccontroller.h"

#include <QSettings>
#include <QtTest>

class TestPrivateCloudSyncController : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")).clear();
        SecretStore::instance()->remove(QStringLiteral("prefPrivateCloudToken"));
    }

    void connectionNeedsTokenServerAndAccount_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("valid");
        const QString server = QStringLiteral("cloud.kandrovell.example");
        QTest::newRow("all three") << "token-1" << server << "account-1" << true;
        QTest::newRow("no token") << "" << server << "account-1" << false;
        QTest::newRow("signed out") << "deactivated" << server << "account-1" << false;
        QTest::newRow("no server") << "token-1" << "" << "account-1" << false;
        QTest::newRow("no account") << "token-1" << server << "" << false;
    }

    void connectionNeedsTokenServerAndAccount()
    {
        QFETCH(QString, token);
        QFETCH(QString, server);
        QFETCH(QString, account);
        QFETCH(bool, valid);
        {
            QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
            settings.setValue(QStringLiteral("prefPrivateCloudServer"), server);
            settings.setValue(QStringLiteral("prefPrivateCloudAccessUID"), account);
        }
        if (!token.isEmpty())
            SecretStore::instance()->write(QStringLiteral("prefPrivateCloudToken"), token);
        KDPrivateCloudSyncController cloud;

        QCOMPARE(cloud.reloadSyncConnection(), valid);
        QCOMPARE(cloud.hasValidSyncConnection(), valid);
        cloud.enableAutoUpdate(10000);
        QCOMPARE(cloud.isAutoUpdateActive(), valid);
    }
};

QTEST_MAIN(TestPrivateCloudSyncController)
#include "tst_privatecloudsynccontroller.moc"
