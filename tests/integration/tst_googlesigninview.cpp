// The Google sign-in view in a pop-over host of its own, in the real web
// engine under Xvfb, against the stand-in of Google's services over TLS:
// the consent page returns to the loopback redirect with the view's state,
// one code exchange with the PKCE verifier follows, the access token lands
// in the view and the refresh token in the secret store only.

#include "tests/integration/googlefixture.h"
#include "tests/support/popoverhost.h"
#include "tests/support/recordinghandlers.h"
#include "tests/support/tracecapture.h"

#include "app/qmltypes.h"
#include "app/sharedglcontext.h"
#include "app/webenginestart.h"
#include "integration/google/googleauthorization.h"
#include "integration/google/googlesigninsettings.h"
#include "platform/documenttrace.h"
#include "platform/secretstore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

using namespace GoogleFixture;
// An upper limit in milliseconds, not a pause: the waits return as soon as their condition holds,
// so only a failing run spends it.
const int kWaitMs = 30000;

// Decodes a query string or a form body, which share one syntax. A name that occurs twice keeps
// its last value, as insert replaces the earlier one. QUrlQuery leaves "+" as it is and does not
// turn it into a space.
QHash<QString, QString> fieldsOf(const QString &encoded)
{
    QHash<QString, QString> fields;
    const QUrlQuery items(encoded);
    for (const auto &item : items.queryItems(QUrl::FullyDecoded))
        fields.insert(item.first, item.second);
    return fields;
}

// One running view with its service. Members are destroyed in reverse order of declaration, so the
// spy goes first, then the host with the view, and the service outlives both.
struct Stage
{
    Service service;
    std::unique_ptr<PopOverHost> host;
    std::unique_ptr<QSignalSpy> done;

    // A failed set-up cannot end the test from here, since QVERIFY leaves only the function it
    // stands in. The result is kept in serving, which each test checks first.
    explicit Stage(const QJsonObject &setup = {})
    {
        // The service starts with no lists. An entry of the same name in setup replaces this one,
        // as QJsonObject::insert overwrites.
        QJsonObject all{{QStringLiteral("lists"), QJsonArray()}};
        for (auto it = setup.begin(); it != setup.end(); ++it)
            all.insert(it.key(), it.value());
        // The set-up is sent only to a service that is ready, and before the view is loaded. The
        // false that serving is declared with is already in place when this body runs.
        serving = service.isReady() && service.control().googleSetUp(all);
        host = std::make_unique<PopOverHost>(QStringLiteral("AIGoogleImport.qml"), PopOverHost::Options());
        host->resize(600, 600);
        host->show();
        // The signal is found by name at run time on the QML root object, so the spy can be made
        // only once the host has loaded it.
        done = std::make_unique<QSignalSpy>(host->rootObject(), SIGNAL(loginDone()));
    }

    bool serving = false;
    QObject *view() const { return host->rootObject(); }
    QString accessToken() const { return view()->property("accessToken").toString(); }
    // Starts the sign-in and waits for a token in the view. It suits a first sign-in only: a token
    // already there would end the wait at once. On a time-out the service's log shows how far the
    // requests got.
    bool signIn()
    {
        QMetaObject::invokeMethod(view(), "login");
        if (QTest::qWaitFor([&] { return !accessToken().isEmpty(); }, kWaitMs))
            return true;
        qWarning() << "log:" << service.control().googleLog();
        return false;
    }
    // A QML function takes its arguments as QVariant, hence the type in Q_ARG. The call only
    // starts the renewal; the caller waits for the reply.
    void renew(const QString &refreshToken)
    {
        QMetaObject::invokeMethod(view(), "refreshAccessToken", Q_ARG(QVariant, refreshToken));
    }
    // The replies of the token service so far.
    int tokenReplies() { return service.requests(QStringLiteral("token")).size(); }
};

// Gives the settings as they stand on disk: sync writes pending changes out before the file is
// read. A file that does not open gives a null string.
QString settingsFileText()
{
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    settings.sync();
    QFile file(settings.fileName());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Each test function builds a Stage of its own, but the secret store is one instance for the whole
// process, so it is emptied before the first test and after each one.
class TestGoogleSignInView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QmlTypes::registerAll();
        // A token left by an earlier run would break the check in aRefusedExchangeChangesNothing
        // that the store holds none.
        SecretStore::instance()->remove(GoogleSignInSettings::kRefreshTokenKey);
    }

    void cleanup()
    {
        SecretStore::instance()->remove(GoogleSignInSettings::kRefreshTokenKey);
        // The test's own TraceCapture has left its scope by now, so the rules are applied again
        // without it.
        DocumentTrace::applyRules();
    }

    void theConsentPageLeadsToOneExchangeAndTheTokens()
    {
        // Declared before the Stage, so that the capture spans the view's whole life, from loading
        // to destruction.
        TraceCapture trace;
        DocumentTrace::applyRules();
        Stage s;
        QVERIFY(s.serving);
        QVERIFY(s.host->warnings().isEmpty());
        QVERIFY(s.signIn());
        QCOMPARE(s.accessToken(), QStringLiteral("ya29.standin-access-1"));
        QCOMPARE(s.done->count(), 1);
        QVERIFY(s.view()->property("authorized").toBool());

        const QJsonArray consent = s.service.requests(QStringLiteral("auth"));
        QCOMPARE(consent.size(), 1);
        const QHash<QString, QString> asked = fieldsOf(consent.at(0).toObject().value(QStringLiteral("query")).toString());
        QCOMPARE(asked.value(QStringLiteral("scope")), QStringLiteral("https://www.googleapis.com/auth/tasks"));
        QCOMPARE(asked.value(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
        QVERIFY(asked.value(QStringLiteral("state")).size() >= 32);

        // Waiting for one reply and then a little longer gives a second exchange time to show up;
        // without the pause the count of 1 could be taken too early.
        QVERIFY(QTest::qWaitFor([&] { return s.tokenReplies() == 1; }, kWaitMs));
        QTest::qWait(300);
        const QJsonArray exchanges = s.service.requests(QStringLiteral("token"));
        QCOMPARE(exchanges.size(), 1);
        const QJsonObject exchange = exchanges.at(0).toObject();
        QCOMPARE(exchange.value(QStringLiteral("status")).toInt(), 200);
        const QHash<QString, QString> sent = fieldsOf(exchange.value(QStringLiteral("body")).toString());
        // With S256 the challenge is a hash of the verifier. Hashing the verifier sent with the
        // code must give the challenge sent to the consent page, which ties the two requests
        // together.
        QCOMPARE(GoogleAuthorization::challengeOf(sent.value(QStringLiteral("code_verifier"))),
                 asked.value(QStringLiteral("code_challenge")));
        // The stand-in's codes hold "/", "+" and "=": they arrive whole.
        QVERIFY(sent.value(QStringLiteral("code")).startsWith(QStringLiteral("4/0A+c")));

        // For a person to look at: the view with a message of its host.
        s.host->rootContext()->setContextProperty(QStringLiteral("qtBaseLoginMessage"), QStringLiteral("<b>Signed in</b>"));
        QDir().mkpath(QStringLiteral(TOLLIBAR_ARTEFACTS_DIR));
        s.host->grabWindow().save(QStringLiteral(TOLLIBAR_ARTEFACTS_DIR "/googlesignin.png"));

        const QString refresh = QStringLiteral("1//standin-refresh-1");
        QCOMPARE(SecretStore::instance()->read(GoogleSignInSettings::kRefreshTokenKey), refresh);
        QVERIFY(!settingsFileText().contains(refresh));
        const QString lines = TraceCapture::messages().join(QLatin1Char('\n'));
        // This line shows that tracing was on. The three checks after it look for absence and
        // would also pass on an empty capture.
        QVERIFY(lines.contains(QStringLiteral("urlChanged!!!")));
        QVERIFY(!lines.contains(refresh));
        QVERIFY(!lines.contains(QStringLiteral("ya29.")));
        QVERIFY(!lines.contains(QStringLiteral("4/0A")));
    }

    void renewalSignalsOnlyANewToken_data()
    {
        QTest::addColumn<bool>("sameToken");
        QTest::addColumn<int>("loginsDone");
        // The sign-in counts as one loginDone. A renewal with a new token adds a second, one with
        // the same token leaves it at 1.
        QTest::newRow("a new token") << false << 2;
        QTest::newRow("the same token") << true << 1;
    }

    void renewalSignalsOnlyANewToken()
    {
        QFETCH(bool, sameToken);
        QFETCH(int, loginsDone);
        Stage s({{QStringLiteral("renewSameToken"), sameToken}});
        QVERIFY(s.serving);
        QVERIFY(s.signIn());
        QVERIFY(QTest::qWaitFor([&] { return s.tokenReplies() == 1; }, kWaitMs));
        // The renewal uses the token the sign-in stored, so this read depends on the exchange
        // awaited above.
        s.renew(SecretStore::instance()->read(GoogleSignInSettings::kRefreshTokenKey));
        QVERIFY(QTest::qWaitFor([&] { return s.tokenReplies() == 2; }, kWaitMs));
        QTRY_COMPARE_WITH_TIMEOUT(s.done->count(), loginsDone, kWaitMs);
        QCOMPARE(s.accessToken(), sameToken ? QStringLiteral("ya29.standin-access-1") : QStringLiteral("ya29.standin-access-2"));
        // The renewal keeps the stored refresh token.
        QCOMPARE(SecretStore::instance()->read(GoogleSignInSettings::kRefreshTokenKey),
                 QStringLiteral("1//standin-refresh-1"));
    }

    void aRefusedExchangeChangesNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("status 500") << "status500";
        QTest::newRow("error") << "error";
        QTest::newRow("not JSON") << "notjson";
        QTest::newRow("no reply") << "noreply";
    }

    void aRefusedExchangeChangesNothing()
    {
        QFETCH(QString, fault);
        Stage s;
        QVERIFY(s.serving);
        QVERIFY(s.service.control().googleFault(QStringLiteral("token"), fault));
        // Invoked directly, since signIn() would spend the full wait on a token that is not to
        // come.
        QMetaObject::invokeMethod(s.view(), "login");
        QVERIFY(QTest::qWaitFor([&] { return s.tokenReplies() == 1; }, kWaitMs));
        // Time for the view to act on the reply; the checks below are for things that must not
        // happen, so there is no condition to wait for.
        QTest::qWait(500);
        QCOMPARE(s.accessToken(), QString());
        QCOMPARE(s.done->count(), 0);
        QVERIFY(SecretStore::instance()->read(GoogleSignInSettings::kRefreshTokenKey).isNull());
    }

    void aReturnWithAnotherStateSendsNothing()
    {
        Stage s({{QStringLiteral("state"), QStringLiteral("not-the-view-s")}});
        QVERIFY(s.serving);
        QMetaObject::invokeMethod(s.view(), "login");
        QVERIFY(QTest::qWaitFor([&] { return s.service.requests(QStringLiteral("auth")).size() == 1; }, kWaitMs));
        // The return with the wrong state sets off no request that could be awaited, so a fixed
        // pause leaves room for a mistaken exchange to appear.
        QTest::qWait(1500);
        QCOMPARE(s.tokenReplies(), 0);
        QCOMPARE(s.accessToken(), QString());
    }
};

// Written out instead of a QTest macro, because the web engine's start has to come before the
// QApplication. The shared context is declared after the application and so is destroyed before
// it. The exit code is 0 only when no test fails.
int main(int argc, char **argv)
{
    WebEngineStart::start();
    QApplication app(argc, argv);
    SharedGlContext sharedContext;
    sharedContext.begin();
    sharedContext.finish();
    TestGoogleSignInView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_googlesigninview.moc"
