// The cloud login handler as the cloud panels use it: the account read
// from the settings and the secret store, signing out after the question,
// the options request, and no password or token in the trace.

#include "platform/scripteddialogservice.h"
#include "platform/secretstore.h"
#include "sync/aicloudlogininspectorhandler.h"
#include "tests/support/tracecapture.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {
QSettings appSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

void signIn(const QString &email, const QString &token)
{
    QSettings settings = appSettings();
    settings.setValue(QStringLiteral("prefPrivateCloudEmail"), email);
    settings.setValue(QStringLiteral("prefPrivateCloudLastSyncID"), 41);
    SecretStore::instance()->write(QStringLiteral("prefPrivateCloudToken"), token);
}
}

class TestCloudLoginInspectorHandler : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        appSettings().clear();
        SecretStore::instance()->remove(QStringLiteral("prefPrivateCloudToken"));
        m_dialogs = new ScriptedDialogService;
        DialogService::setInstance(m_dialogs);
    }

    void cleanup() { DialogService::setInstance(nullptr); }

    // The token comes from the secret store only; one left in the settings
    // file moves there once.
    void accountFromSettingsAndSecretStore()
    {
        AICloudLoginInspectorHandler signedOut;
        QCOMPARE(signedOut.baseEmail(), QString());
        QCOMPARE(signedOut.baseToken(), QString());
        appSettings().setValue(QStringLiteral("prefPrivateCloudToken"), QStringLiteral("from the file"));
        AICloudLoginInspectorHandler older;
        QCOMPARE(older.baseToken(), QStringLiteral("from the file"));
        QVERIFY(!appSettings().contains(QStringLiteral("prefPrivateCloudToken")));

        signIn(QStringLiteral("me@example.org"), QStringLiteral("t0k3n"));
        QSignalSpy emails(&signedOut, &AICloudLoginInspectorHandler::baseEmailChanged);
        QSignalSpy tokens(&signedOut, &AICloudLoginInspectorHandler::baseTokenChanged);
        signedOut.reloadAccount();
        QCOMPARE(signedOut.property("baseEmail").toString(), QStringLiteral("me@example.org"));
        QCOMPARE(signedOut.property("baseToken").toString(), QStringLiteral("t0k3n"));
        QCOMPARE(emails.count(), 1);
        QCOMPARE(tokens.count(), 1);
        signedOut.reloadAccount();
        QCOMPARE(emails.count() + tokens.count(), 2);
    }

    // Signing out asks a moment later; a cancel keeps everything, a
    // confirmation forgets the account and stops the sync.
    void logoutAsksThenForgetsTheAccount_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("forgotten");
        QTest::newRow("cancel") << int(DialogService::Cancel) << false;
        QTest::newRow("logout") << int(DialogService::Confirm) << true;
    }

    void logoutAsksThenForgetsTheAccount()
    {
        QFETCH(int, answer);
        QFETCH(bool, forgotten);
        signIn(QStringLiteral("me@example.org"), QStringLiteral("t0k3n"));
        AICloudLoginInspectorHandler handler;
        QSignalSpy reloads(&handler, &AICloudLoginInspectorHandler::reloadPrivateSyncConnectionRequested);
        m_dialogs->messageAnswers.enqueue(answer);
        handler.logoutButtonPressed();
        QVERIFY(m_dialogs->shownMessages.isEmpty());
        QTRY_COMPARE(m_dialogs->shownMessages.size(), 1);
        const MessageDialogRequest asked = m_dialogs->shownMessages.first();
        QCOMPARE(asked.windowTitle, QStringLiteral("Logout from Cloud"));
        QCOMPARE(asked.confirmButton, QStringLiteral("Logout"));
        QCOMPARE(asked.cancelButton, QStringLiteral("Cancel"));

        const QSettings settings = appSettings();
        QCOMPARE(settings.contains(QStringLiteral("prefPrivateCloudEmail")), !forgotten);
        QCOMPARE(settings.contains(QStringLiteral("prefPrivateCloudLastSyncID")), !forgotten);
        QCOMPARE(SecretStore::instance()->read(QStringLiteral("prefPrivateCloudToken")).isEmpty(), forgotten);
        QCOMPARE(handler.baseEmail().isEmpty(), forgotten);
        QCOMPARE(handler.baseToken().isEmpty(), forgotten);
        QCOMPARE(reloads.count(), forgotten ? 1 : 0);
        if (forgotten)
            QCOMPARE(reloads.first().first().toInt(), -1);
    }

    void optionsAskForTheSyncSettings()
    {
        AICloudLoginInspectorHandler handler;
        QSignalSpy options(&handler, &AICloudLoginInspectorHandler::showPrivateSyncSettingsRequested);
        handler.optionsButtonPressed();
        QCOMPARE(options.count(), 1);
    }

    void secretsStayOutOfTheTrace()
    {
        AICloudLoginInspectorHandler handler;
        TraceCapture trace;
        handler.loginButtonPressed(QStringLiteral("me@example.org"), QStringLiteral("pw-login-5"));
        handler.signupButtonPressed(QStringLiteral("me@example.org"), QStringLiteral("pw-signup-6"));
        handler.retrieveTaskByMailAddressButtonPressed(QStringLiteral("me@example.org"), QStringLiteral("tok-7"));
        handler.setInvitationModelNeedsRefresh();
        handler.setActivityModelNeedsRefresh();
        const QString all = TraceCapture::messages().join(QLatin1Char('\n'));
        QVERIFY(all.contains(QLatin1String("loginButtonPressed")));
        for (const char *secret : {"pw-login-5", "pw-signup-6", "tok-7"})
            QVERIFY2(!all.contains(QLatin1String(secret)), secret);
    }

private:
    ScriptedDialogService *m_dialogs = nullptr;
};

QTEST_GUILESS_MAIN(TestCloudLoginInspectorHandler)
#include "tst_cloudlogininspectorhandler.moc"
