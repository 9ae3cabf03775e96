// The container's panels in the real main window under Xvfb, with the real
// main window and scene controllers and the real cloud login handler over a
// fixture database: the password of level 3, set through the preferences
// handler and typed into the authorise panel through the X server, brings
// that level's task into the list; the library's appearance and cloud
// buttons open their panels in the middle of the window; "Hide Panel" in a
// dashboard panel's menu, clicked through the X server, takes the panel's
// project off the stored tiles. The dashboard's default tiles move and go by
// "Down" and "Remove" in a hovered header and its options area opens the
// panel picker; a click in a quadrant's empty content outlines that
// quadrant alone; a day's next steps show the fixture calendar's events
// above the diagram, and an event dragged onto the task area becomes a
// task of its title. The appearance picker applies a theme to the library
// and the list, and its customise page stores the frame style and the
// Inbox's default view; its Background section puts a wallpaper and then a
// plain colour behind the list, which a restart keeps, and its WBS section
// offers the text colour for the transparent frame. Pictures with each
// panel or menu open are kept under
// artefacts/panels. No by-name look-up of the scene controller may miss on
// the way. The account panel refuses a short e-mail typed into it, takes
// the handler's resets through the scene controller, hands its two links'
// addresses to the desktop and opens the network settings. Signing in on
// it, opened from the library's cloud button and from the action bar's,
// with the e-mail and password typed through the X server and Merge chosen
// in the question, stores the account and sends the local tasks to the
// cloud stand-in; reopened, the panel shows the account's status. A
// sign-up on it is refused until the terms are ticked and then leaves the
// log-in form on the new address, where a wrong password fails visibly
// twice.
// The sharing panel takes its pages from the scene controller and refuses
// and sends an invitation typed into it. Signed in, a project's "Share
// Project" opens it on the members at once and invites a project manager
// into the database; a sign-in with Replace on a perspective shows the
// Inbox's members, the perspective is not shareable, and a log-out asks
// for a log-in. The status page lists the stand-in's invitation, whose
// Accept answers the service and reloads the list, and a task renamed in
// the inspector heads its Activity.

#include "app/preferenceshandler.h"
#include "data/values/kdhelper.h"
#include "platform/fixturecalendargateway.h"
#include "platform/secretstore.h"
#include "sync/aicloudlogininspectorhandler.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "tests/app/appfixture.h"
#include "tests/app/dialogfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/support/cloudstandin.h"
#include "tests/views/scenestage.h"
#include "tests/support/pointereventsender.h"
#include "tests/support/urlrecorder.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/items/dragstarter.h"

#include <QDrag>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QUrlQuery>
#include <QtTest>

#include <algorithm>
#include <optional>

namespace {
const QString kOpenTask = QStringLiteral("LIVE-OPEN-1");
const QString kLockedTask = QStringLiteral("LIVE-LOCKED-3");
const QString kPanelProject = QStringLiteral("LIVE-PANEL");
// Every byte the log-in's query could take for something else.
const QString kCloudPassword = QStringLiteral("p+ss &=#%");

// Two Inbox tasks, the second at protection level 3.
bool addTasks()
{
    return addInboxTasks({kOpenTask, kLockedTask})
        && execBound(QStringLiteral("update aiitems set protectionlevel = 3 where uid = ?"), {kLockedTask});
}

QQuickItem *part(QQuickItem *root, const char *name)
{
    return namedItem(root, name);
}

const QString kMatrixProject = QStringLiteral("LIVE-MATRIX");

QStringList panelUids(const AIActionMapWidget *scene)
{
    QStringList uids;
    for (const QQuickItem *panel : scene->panels())
        uids << panel->property("uid").toString();
    return uids;
}

// The pointer moved onto a point of the item through the X server.
bool pointerTo(QQuickItem *item, const QPointF &at)
{
    const QPoint global = item->mapToGlobal(at).toPoint();
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                    QString::number(global.y())});
}

// A project with one task in each quadrant.
bool addMatrixProject()
{
    bool ok = execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                        {kMatrixProject, QStringLiteral("Live matrix")});
    const QList<QPair<QString, int>> tasks{{"both", 3}, {"important", 1}, {"urgent", 2}, {"neither", 0}};
    for (const auto &task : tasks) {
        ok = ok && execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, flagged) values (?, ?, ?, ?)"),
                             {QStringLiteral("LIVE-M-") + task.first, task.first, kMatrixProject, task.second});
    }
    return ok;
}

// A drag that the platform would carry to the task area, handed to the
// task area's drop area at a point as the drop of another program.
class DropOnTaskArea : public DragStarter
{
public:
    DropOnTaskArea(QQuickItem *dropArea, QPointF at)
        : m_dropArea(dropArea), m_at(at)
    {
    }

    Qt::DropAction exec(QDrag *drag, Qt::DropActions) override
    {
        QVariantMap formats;
        for (const QString &format : drag->mimeData()->formats())
            formats.insert(format, QString::fromUtf8(drag->mimeData()->data(format)));
        carried = formats;
        PointerEventSender sender;
        return sender.dragAndDrop(m_dropArea, m_at, formats) ? Qt::MoveAction : Qt::IgnoreAction;
    }

    QVariantMap carried;

private:
    QQuickItem *m_dropArea;
    QPointF m_at;
};

// Text typed through the X server into what holds the keys.
bool typeKeys(const QString &text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

// A point of a text's first link, in the text's coordinates; none when the
// text shows no link.
std::optional<QPointF> linkPoint(QQuickItem *text)
{
    for (qreal y = 1; y < text->height(); y += 2) {
        for (qreal x = 1; x < text->width(); x += 2) {
            QString link;
            QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x), Q_ARG(qreal, y));
            if (!link.isEmpty())
                return QPointF(x, y);
        }
    }
    return std::nullopt;
}

bool hasKeys(QQuickItem *field)
{
    return namedItem(field, "inputField")->hasActiveFocus();
}

// Centred in the window, as every panel opens on this platform.
bool isCentred(QQuickItem *root, QQuickItem *picker)
{
    return qAbs(picker->x() - (root->width() - picker->width()) / 2) <= 1
        && qAbs(picker->y() - (root->height() - picker->height()) / 2) <= 1;
}
// Requests the stand-in logged for a path.
int requestsTo(CloudStandIn &standIn, const QString &path)
{
    const QJsonArray log = standIn.control().log();
    return int(std::count_if(log.cbegin(), log.cend(), [&path](const QJsonValue &entry) {
        return entry.toObject().value(QStringLiteral("path")).toString() == path;
    }));
}

// The account panel's banner text while it shows, else empty.
QString bannerOf(QQuickItem *picker)
{
    return namedItem(picker, "inputAlertRect")->isVisible()
               ? namedItem(picker, "inputAlertRectText")->property("text").toString()
               : QString();
}

// "alert" for white text on the error red, "notice" for the normal text
// colour on the pop-over's white; the banner's colours otherwise.
QString bannerLook(QQuickItem *picker)
{
    const QColor fill = namedItem(picker, "inputAlertRect")->property("color").value<QColor>();
    const QColor text = namedItem(picker, "inputAlertRectText")->property("color").value<QColor>();
    if (fill == QColor(QStringLiteral("#B12B2E")) && text == QColor(Qt::white))
        return QStringLiteral("alert");
    if (fill == QColor(Qt::white) && text == QColor(Qt::black))
        return QStringLiteral("notice");
    return fill.name(QColor::HexArgb) + QLatin1Char('/') + text.name(QColor::HexArgb);
}

// The account panel opened from the action bar's cloud button, or from the
// library's when the bar shows none at this width.
bool openAccountPanel(QQuickItem *root)
{
    return clickWhenSettled([root] { return shownItem(root, "cloud_login_button_"); })
           || QMetaObject::invokeMethod(namedItem(root, "menu_content_"), "toggleCloudLoginPicker");
}
}

class TestPanelsLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void panelsInTheRealWindow()
    {
        QVERIFY(startOnNewDatabase({{QStringLiteral("appUIScaleFactorSource"), 1},
                                    {QStringLiteral("appUIScaleFactor"), 0}}));
        QVERIFY(addTasks());
        PreferencesHandler().setPasswordForLevel(QStringLiteral("shed key"), 3);

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(kOpenTask), 20000);
        QVERIFY(!scene->nodeForUID(kLockedTask));
        SceneTrace lookups;

        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())}));
        QTRY_VERIFY(window->isActive());
        unlockLevelThree(window, root, scene);
        libraryOpensItsPanels(window, root);

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // The account panel in the real window: a short e-mail typed through
    // the X server is refused on the spot; the handler's resets, through the
    // scene controller's slots, fill the log-in form and give it the keys
    // only when asked; the terms and forgotten-password links hand their
    // addresses to the desktop; "Network Options" opens the backstage's
    // network settings.
    void cloudAccountPanelInTheRealWindow()
    {
        QVERIFY(startOnNewDatabase({}));
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())}));
        QTRY_VERIFY(window->isActive());
        SceneTrace lookups;
        UrlRecorder https(QStringLiteral("https"));

        QQuickItem *picker = part(root, "cloudLoginPicker");
        QVERIFY(QMetaObject::invokeMethod(part(root, "menu_content_"), "toggleCloudLoginPicker"));
        QTRY_VERIFY(picker->isVisible());
        QVERIFY(isCentred(root, picker));
        QQuickItem *email = part(picker, "inputEmailTextField");
        QQuickItem *password = part(picker, "inputPasswordTextField");
        QVERIFY(clickOn(email));
        QVERIFY(typeKeys(QStringLiteral("a@b.c")));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Tab")}));
        QTRY_VERIFY(hasKeys(password));
        QVERIFY(typeKeys(QStringLiteral("Secret-1")));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_VERIFY(part(picker, "inputAlertRect")->isVisible());
        QCOMPARE(part(picker, "inputAlertRectText")->property("text").toString(), QStringLiteral("Email not valid."));
        QCOMPARE(part(picker, "loginButton")->property("showProgressIndicator").toBool(), false);
        QCOMPARE(password->property("text").toString(), QStringLiteral("Secret-1"));
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-cloud-email-refused.png"))));

        scene->cloudPickerResetLoginWithEmail(QStringLiteral("new@example.org"), false);
        QCOMPARE(email->property("text").toString(), QStringLiteral("new@example.org"));
        QCOMPARE(password->property("text").toString(), QString());
        QVERIFY(!hasKeys(email));
        scene->cloudPickerResetLoginWithEmail(QStringLiteral("new@example.org"), true);
        QTRY_VERIFY(hasKeys(email));
        QVERIFY(part(picker, "page1")->isVisible());

        scene->cloudLoginPickerShowPage(QStringLiteral("SIGNUP"));
        QQuickItem *terms = part(picker, "termsText_");
        QTRY_VERIFY(terms->isVisible());
        QVERIFY(nextFrame(window));
        const std::optional<QPointF> link = linkPoint(terms);
        QVERIFY(link);
        QVERIFY(clickAt(terms->mapToGlobal(*link).toPoint()));
        QTRY_COMPARE(https.opened.size(), 1);
        QCOMPARE(https.opened.at(0), QUrl(QStringLiteral("https://www.kandrovell.example/privacy.php")));
        QCOMPARE(part(picker, "inputSignupConfirmTermsSelection")->property("termsAccepted").toBool(), false);

        scene->cloudLoginPickerShowPage(QStringLiteral("LOGIN"));
        QTRY_VERIFY(part(picker, "optionsForgotButton")->isVisible());
        QVERIFY(clickOn(part(picker, "optionsForgotButton")));
        QTRY_COMPARE(https.opened.size(), 2);
        const QUrl account = https.opened.at(1);
        QCOMPARE(account.path(), QStringLiteral("/manage/"));
        QCOMPARE(QUrlQuery(account).queryItemValue(QStringLiteral("EMAIL"), QUrl::FullyDecoded),
                 QStringLiteral("new@example.org"));

        QVERIFY(clickOn(part(picker, "loginOptionsButton")));
        QTRY_VERIFY(!picker->isVisible());
        QVariant backstage;
        QTRY_VERIFY(QMetaObject::invokeMethod(root, "isRibbonBackstageVisible", Q_RETURN_ARG(QVariant, backstage))
                    && backstage.toBool());
        QTRY_VERIFY(visualItem(root, "settingsPanelNetwork_") && visualItem(root, "settingsPanelNetwork_")->isVisible());
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-cloud-network-options.png"))));
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // The account panel from the library's cloud button, then from the
    // action bar's; a sign-in typed into it and answered with Merge stores
    // the account, the token in the secret store only, and pushes the
    // Inbox's tasks over TLS; opened again it shows the status page.
    void signInOnTheAccountPanel()
    {
        const QString email = QStringLiteral("live@example.org");
        const QString password = QStringLiteral("p+ss &=#%");
        const QString token = QStringLiteral("tok-live");
        CloudStandIn standIn;
        QVERIFY(standIn.isRunning());
        QVERIFY(standIn.control().addUser(email, password, token));
        QVERIFY(startOnNewDatabase({{QStringLiteral("services/cloud"), QStringLiteral("https://") + standIn.server(true)}}));
        QVERIFY(addInboxTasks({kOpenTask}));

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(kOpenTask), 20000);
        QVERIFY(focusWindow(window));

        QQuickItem *cloud = part(root, "cloudLoginPicker");
        QVERIFY(QMetaObject::invokeMethod(root, "hideAllPicker"));
        scene->qmlCloudLoginButtonPressed(root->width() - 40, 20);
        QTRY_VERIFY(cloud->isVisible());
        QVERIFY(QMetaObject::invokeMethod(root, "hideAllPicker"));
        QTRY_VERIFY(!cloud->isVisible());
        QVERIFY(openAccountPanel(root));
        QTRY_VERIFY(cloud->isVisible());
        QTRY_VERIFY(part(cloud, "page1")->isVisible());

        QVERIFY(typeSignIn(harness, cloud, email, password));
        const QString pushed = QStringLiteral("/nimba4/task/create.php");
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(standIn.control().log().cbegin(), standIn.control().log().cend(),
                                             [&](const QJsonValue &entry) {
                                                 return entry.toObject().value("path").toString() == pushed
                                                        && entry.toObject().value("scheme").toString() == "https";
                                             }),
                                 CloudStandIn::kWaitMs);
        QCOMPARE(standIn.control().store(token).value("aiitems|" + kOpenTask).toObject().value("uid").toString(),
                 kOpenTask);
        QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
        QCOMPARE(settings.value(QStringLiteral("prefPrivateCloudEmail")).toString(), email);
        QCOMPARE(settings.value(QStringLiteral("prefPrivateCloudServer")).toString(), standIn.server(true));
        QVERIFY(settings.value(QStringLiteral("prefPrivateCloudAccessUID")).toString().contains("/DESKTOP/"));
        QCOMPARE(SecretStore::instance()->read(QStringLiteral("prefPrivateCloudToken")), token);
        QVERIFY(!settings.allKeys().contains(QStringLiteral("prefPrivateCloudToken")));
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-cloud-signed-in.png"))));

        QTRY_VERIFY(!cloud->isVisible());
        QVERIFY(openAccountPanel(root));
        QTRY_VERIFY(cloud->isVisible());
        QTRY_VERIFY(part(cloud, "statusPage_")->isVisible());
        QVERIFY(!part(cloud, "getinPage_")->isVisible());
        QCOMPARE(bannerOf(cloud), QString());
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-cloud-status-page.png"))));
    }

    // Sign-up through the stand-in: REGISTER with the terms unticked is
    // refused and sends nothing; ticked, the account is made and the log-in
    // form takes the keys on the new address. A wrong password then fails
    // with the handler's message, and again once that banner went: the same
    // text shows each time, and no token is kept.
    void signUpAndAWrongPasswordOnTheAccountPanel()
    {
        const QString email = QStringLiteral("fresh@example.org");
        const QString password = QStringLiteral("Fresh pass 1");
        const QString createUser = QStringLiteral("/nimba4/createuser.php");
        const QString loginUser = QStringLiteral("/nimba4/loginuser.php");
        CloudStandIn standIn;
        QVERIFY(standIn.isRunning());
        QVERIFY(startOnNewDatabase({{QStringLiteral("services/cloud"), QStringLiteral("https://") + standIn.server(true)}}));
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        QVERIFY(focusWindow(window));

        QQuickItem *cloud = part(root, "cloudLoginPicker");
        QVERIFY(openAccountPanel(root));
        QTRY_VERIFY(cloud->isVisible());
        QVERIFY(clickWhenSettled([cloud] { return shownItem(cloud, "segment1MouseArea"); }));
        QQuickItem *page2 = part(cloud, "page2");
        QTRY_VERIFY(page2->isVisible());
        QQuickItem *signupEmail = page2->childItems().at(0);
        QVERIFY(clickWhenSettled([signupEmail] { return signupEmail; }));
        QTRY_VERIFY(hasKeys(signupEmail));
        QVERIFY(typeText(email));
        QVERIFY(pressKey("Tab"));
        QVERIFY(typeText(password));
        QVERIFY(pressKey("Tab"));
        QVERIFY(typeText(password));
        QCOMPARE(page2->childItems().at(2)->property("text").toString(), password);

        QVERIFY(clickOn(part(cloud, "registerSignupButton")));
        QTRY_COMPARE(bannerOf(cloud), QStringLiteral("Terms not accepted."));
        QCOMPARE(bannerLook(cloud), QStringLiteral("alert"));
        QCOMPARE(requestsTo(standIn, createUser), 0);
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-cloud-terms-refused.png"))));

        QQuickItem *terms = part(cloud, "inputSignupConfirmTermsSelection");
        QVERIFY(clickOn(terms));
        QTRY_VERIFY(terms->property("termsAccepted").toBool());
        QVERIFY(clickOn(part(cloud, "registerSignupButton")));
        QQuickItem *loginEmail = part(cloud, "inputEmailTextField");
        QTRY_VERIFY_WITH_TIMEOUT(part(cloud, "page1")->isVisible() && hasKeys(loginEmail), CloudStandIn::kWaitMs);
        QCOMPARE(loginEmail->property("text").toString(), email);
        QCOMPARE(requestsTo(standIn, createUser), 1);
        QCOMPARE(bannerOf(cloud), QStringLiteral("Signup successful. Please log in."));
        QCOMPARE(bannerLook(cloud), QStringLiteral("notice"));
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-cloud-signed-up.png"))));

        QQuickItem *loginPassword = part(cloud, "inputPasswordTextField");
        const QString refused = QStringLiteral("Login failed. Please verify your login credentials.");
        for (int attempt = 1; attempt <= 2; ++attempt) {
            QVERIFY(clickWhenSettled([loginPassword] { return loginPassword; }));
            QTRY_VERIFY(hasKeys(loginPassword));
            QVERIFY(typeText(QStringLiteral("Wrong pass")));
            QVERIFY(pressKey("Return"));
            QTRY_COMPARE_WITH_TIMEOUT(requestsTo(standIn, loginUser), attempt, CloudStandIn::kWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(bannerOf(cloud), refused, CloudStandIn::kWaitMs);
            QCOMPARE(bannerLook(cloud), QStringLiteral("alert"));
            QCOMPARE(part(cloud, "loginButton")->property("showProgressIndicator").toBool(), false);
            QCOMPARE(loginPassword->property("text").toString(), QString());
            QVERIFY(nextFrame(window));
            QVERIFY(window->grabWindow().save(
                artefact(QStringLiteral("panels-cloud-wrong-password-%1.png").arg(attempt))));
            QTRY_COMPARE_WITH_TIMEOUT(bannerOf(cloud), QString(), 5000);
        }
        QVERIFY(cloud->isVisible());
        QCOMPARE(SecretStore::instance()->read(QStringLiteral("prefPrivateCloudToken")), QString());
    }

    // The sharing panel in the real window: the scene controller opens it
    // centred and sends it to its pages; the handler's log-in reset shows
    // "NOT LOGGED IN"; "INVITE >" clicked through the X server opens the
    // form, a short address typed into it is refused, and a full one sent by
    // Return clears the form and goes back to the members.
    void sharePanelInTheRealWindow()
    {
        QVERIFY(startOnNewDatabase({}));
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())}));
        QTRY_VERIFY(window->isActive());
        SceneTrace lookups;

        QQuickItem *picker = part(root, "cloudSharePicker");
        scene->showShareOnCloudPicker();
        QTRY_VERIFY(picker->isVisible());
        QVERIFY(isCentred(root, picker));
        scene->cloudPickerResetLogin();
        QTRY_VERIFY(part(picker, "page4")->isVisible());
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-share-not-logged-in.png"))));
        scene->cloudSharePickerShowPage(QStringLiteral("NON-SHAREABLE"));
        QVERIFY(part(picker, "page3")->isVisible());

        scene->cloudSharePickerShowPage(QStringLiteral("MEMBERS"));
        QVERIFY(part(picker, "page1")->isVisible());
        QVERIFY(nextFrame(window));
        QVERIFY(clickOn(part(picker, "inviteButton")));
        QTRY_VERIFY(part(picker, "page2")->isVisible());
        QQuickItem *email = part(picker, "inputInviteEmailTextField");
        QQuickItem *name = part(picker, "inputInviteNameTextField");
        QVERIFY(clickOn(email));
        QVERIFY(typeKeys(QStringLiteral("a@b.c")));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Tab")}));
        QTRY_VERIFY(hasKeys(name));
        QVERIFY(typeKeys(QStringLiteral("Ann Example")));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_VERIFY(part(picker, "inputAlertRect")->isVisible());
        QCOMPARE(part(picker, "inputAlertRectText")->property("text").toString(), QStringLiteral("Email not valid."));
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-share-email-refused.png"))));

        QVERIFY(clickOn(email));
        QTRY_VERIFY(hasKeys(email));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("End")}));
        QVERIFY(typeKeys(QStringLiteral("rg")));
        QTRY_COMPARE(email->property("text").toString(), QStringLiteral("a@b.crg"));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_VERIFY(part(picker, "page1")->isVisible());
        QCOMPARE(email->property("text").toString(), QString());
        QCOMPARE(name->property("text").toString(), QString());
        QVERIFY(!part(picker, "inputAlertRect")->isVisible());
        QVERIFY(picker->isVisible());
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // The panel's menu button asks the scene controller, which places the
    // menu at the button; "Hide Panel" takes the project off the tiles.
    void hidePanelFromItsMenu()
    {
        QVERIFY(startOnNewDatabase({}));
        storeDashboardTiles({QStringLiteral("GLOBAL INBOX"), kPanelProject});
        QVERIFY(execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                          {kPanelProject, QStringLiteral("Panel project")}));
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        QCOMPARE(storedDashboardTiles(), QStringList({"GLOBAL INBOX", kPanelProject}));
        harness.controller.goToProjectDashboard();
        QTRY_VERIFY_WITH_TIMEOUT(scene->panels().size() == 2, 10000);
        SceneTrace lookups;

        scene->dashboardShowOptionsForPanel(kPanelProject);
        QQuickItem *menu = part(root, "dashboardPanelActionPicker");
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->property("panelUID").toString(), kPanelProject);
        QVERIFY(menu->y() + menu->height() <= root->height());
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-dashboard-menu.png"))));
        QQuickItem *hide = pickerRow(menu, "pickerForActionListRows_", 2);
        QVERIFY(hide);
        QVERIFY(clickOn(hide));
        QTRY_COMPARE(storedDashboardTiles(), QStringList({"GLOBAL INBOX"}));
        QVERIFY(!menu->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(scene->panels().size(), 1, 10000);
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // "Down" and "Remove" show in a hovered header and change the stored
    // tiles, and the panels are built again in the new order; the options
    // area opens the panel picker.
    void dashboardTilesFromTheirHeaders()
    {
        QVERIFY(startOnNewDatabase({}));
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        QVERIFY(focusWindow(window));
        harness.controller.goToProjectDashboard();
        QTRY_COMPARE_WITH_TIMEOUT(scene->panels().size(), 5, 10000);
        const QStringList tiles = storedDashboardTiles();
        QCOMPARE(panelUids(scene), tiles);
        SceneTrace lookups;
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-dashboard-tiles.png"))));

        QQuickItem *first = scene->panels().first();
        QVERIFY(pointerTo(part(first, "dashboardHeader_"), QPointF(60, 10)));
        QQuickItem *down = part(first, "dashboardActionDown_");
        QTRY_VERIFY(down->isVisible());
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-dashboard-header-hovered.png"))));
        QVERIFY(clickOn(down));
        const QStringList moved{tiles.at(1), tiles.at(0), tiles.at(2), tiles.at(3), tiles.at(4)};
        QTRY_COMPARE(storedDashboardTiles(), moved);
        QTRY_COMPARE_WITH_TIMEOUT(panelUids(scene), moved, 10000);

        // The second panel, in view in the one column below the first.
        QQuickItem *second = scene->panels().at(1);
        QVERIFY(pointerTo(part(second, "dashboardHeader_"), QPointF(60, 10)));
        QQuickItem *remove = part(second, "dashboardActionRemove_");
        QTRY_VERIFY(remove->isVisible());
        QVERIFY(clickOn(remove));
        QStringList kept = moved;
        kept.removeAt(1);
        QTRY_COMPARE(storedDashboardTiles(), kept);
        QTRY_COMPARE_WITH_TIMEOUT(panelUids(scene), kept, 10000);

        QVERIFY(clickOn(part(scene->panels().first(), "dashboardOptionsArea_")));
        QQuickItem *menu = part(root, "dashboardPanelActionPicker");
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->property("panelUID").toString(), moved.first());
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-dashboard-options.png"))));
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // A real click under a quadrant's task outlines that quadrant alone.
    void aClickOutlinesOneQuadrant()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addMatrixProject());
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        QVERIFY(showProjectList(harness, kMatrixProject));
        scene->viewAsEisenhower();
        QTRY_COMPARE_WITH_TIMEOUT(scene->panels().size(), 4, 10000);
        SceneTrace lookups;

        for (int i : {1, 2}) {
            QQuickItem *flickable = part(scene->panels().at(i), "dashboardContentFlickable_");
            QVERIFY(clickAt(flickable->mapToGlobal(QPointF(flickable->width() / 2, flickable->height() - 20))
                                .toPoint()));
            QTRY_COMPARE(scene->currentPanel(), scene->panels().at(i));
            QList<bool> outlined;
            for (const QQuickItem *panel : scene->panels())
                outlined << (panel->property("border").value<QObject *>()->property("width").toDouble() > 1);
            QList<bool> expected{false, false, false, false};
            expected[i] = true;
            QCOMPARE(outlined, expected);
        }
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-matrix.png"))));
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // The fixture calendar's two events of today above the next steps; the
    // first, dragged by a real press and move onto the task area, becomes
    // a task of its title with its change-log row.
    void nextStepsShowTheDaysEvents()
    {
        auto *gateway = new FixtureCalendarGateway;
        const QDate today = QDate::currentDate();
        for (int i = 0; i < 2; ++i) {
            CalendarEvent event;
            event.subject = i == 0 ? QStringLiteral("Dentist") : QStringLiteral("Team lunch");
            event.entryId = QStringLiteral("LIVE-EVENT-%1").arg(i);
            event.start = QDateTime(today, QTime(9 + 3 * i, 0));
            event.end = event.start.addSecs(3600);
            gateway->addEvent(event);
        }
        CalendarGateway::setInstance(gateway);
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addInboxTasks({kOpenTask}));
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        harness.controller.goToReviewNextStepsForDate(today.toString(QStringLiteral("yyyy-MM-dd")) +
                                                      QStringLiteral(" 00:00:00"));
        QTRY_VERIFY_WITH_TIMEOUT(scene->calendarPreviewItem(), 10000);
        QQuickItem *preview = scene->calendarPreviewItem();
        QQuickItem *list = part(preview, "calendarPreviewList");
        QTRY_COMPARE(list->property("count").toInt(), 2);
        SceneTrace lookups;
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-next-steps-preview.png"))));

        QQuickItem *map = part(root, "mapContainer");
        QQuickItem *dropArea = part(root, "mapDropArea");
        QQuickItem *entry = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, 0));
        QVERIFY(entry && map && dropArea);
        // Below everything the area shows, where the drop makes a new task.
        auto *starter = new DropOnTaskArea(dropArea, QPointF(dropArea->width() / 2, dropArea->height() - 40));
        DragStarter::setInstance(starter);
        QVERIFY(pointerTo(entry, QPointF(entry->width() / 2, entry->height() / 2)));
        QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        QVERIFY(pointerTo(entry, QPointF(entry->width() / 2 + 30, entry->height() / 2 + 30)));
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QTRY_COMPARE(starter->carried.value(QStringLiteral("vantorelle/aicalendar_entry_notes")).toString(),
                     QStringLiteral("LIVE-EVENT-0"));
        const QString sql = QStringLiteral("select uid from aiitems where name = ?");
        QTRY_VERIFY_WITH_TIMEOUT(!scalar(sql, {QStringLiteral("Dentist")}).toString().isEmpty(), 5000);
        const QString uid = scalar(sql, {QStringLiteral("Dentist")}).toString();
        QCOMPARE(scalar(QStringLiteral("select count(*) from aisynclog where tablename='aiitems' and uid=? "
                                       "and changetype='INSERT'"),
                        {uid})
                     .toInt(),
                 1);
        DragStarter::setInstance(nullptr);
        CalendarGateway::setInstance(nullptr);
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // The deck's appearance button opens the appearance picker; a theme
    // darkens the library and redraws the list compact; the customise page
    // stores its choices, which the themes page then shows as no theme; a
    // default view for the Inbox shows at the Inbox's next opening.
    void appearancePickerThemesAndCustomising()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addInboxTasks({kOpenTask}));
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = inboxWithTheOpenTask(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        SceneTrace lookups;

        QQuickItem *picker = part(root, "uiStylePicker");
        QVERIFY(openAppearancePicker(root, picker));
        QQuickItem *themes = part(picker, "pickerDefaultThemesSelectionGrid_");
        QQuickItem *grid = part(themes, "themeGrid");
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-appearance-themes.png"))));

        QQuickItem *cell = visualItem(themes, "themeCell7");
        QVERIFY(cell);
        QVERIFY(clickOn(cell));
        QTRY_COMPARE(storedText("displayUIThemeIntegratedSelection"), QStringLiteral("DarkCompact"));
        QTRY_VERIFY(root->property("libraryDarkUIStyle").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(scene->numberOfPreviewLines(), 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(kOpenTask), 10000);
        QCOMPARE(grid->property("currentIndex").toInt(), 7);
        QVERIFY(picker->isVisible());
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-appearance-dark-compact.png"))));

        QQuickItem *stack = part(picker, "stack");
        QQuickItem *page = openCustomizePage(picker);
        QVERIFY(page);
        QQuickItem *lightGlass = visualItem(part(page, "frameStyleRow"), "segment1MouseArea");
        QVERIFY(lightGlass);
        QVERIFY(clickOn(lightGlass));
        QTRY_COMPARE(storedText("displayLibraryUIWindowsStyleV5Selection"), QStringLiteral("1"));
        QCOMPARE(storedText("displayUIThemeIntegratedSelection"), QString());
        QTRY_VERIFY(!root->property("libraryDarkUIStyle").toBool());
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-appearance-customise.png"))));
        QVERIFY(clickOn(part(picker, "popoverTitle_")));
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        QTRY_COMPARE(grid->property("currentIndex").toInt(), -1);

        // The list on the screen keeps its view; the next opening takes
        // the stored one, in the settings' own numbering.
        const ViewStyle shown = scene->mapStyle();
        page = openCustomizePage(picker);
        QVERIFY(page);
        const QList<QPair<int, ViewStyle>> choices{{4, ViewStyle::Kanban}, {2, ViewStyle::MindMap}};
        for (const auto &choice : choices) {
            // Opening a list closes the pickers; the picker opens again on
            // the page it showed.
            if (!picker->isVisible())
                QVERIFY(openAppearancePicker(root, picker));
            QCOMPARE(stack->property("currentItem").value<QQuickItem *>(), page);
            const QByteArray segment = "segment" + QByteArray::number(choice.first) + "MouseArea";
            QQuickItem *view = visualItem(part(page, "inboxViewRow"), segment.constData());
            QVERIFY(view);
            QVERIFY(clickOn(view));
            QTRY_COMPARE(storedText("taskViewDefaultStyleForInbox"), QString::number(choice.first));
            QCOMPARE(scene->mapStyle(), shown);
            harness.controller.goToReviewFlagged();
            harness.controller.goToInbox();
            QTRY_COMPARE_WITH_TIMEOUT(scene->mapStyle(), choice.second, 10000);
            if (choice.second != ViewStyle::MindMap) {
                harness.controller.goToReviewFlagged();
                QTRY_COMPARE_WITH_TIMEOUT(scene->mapStyle(), ViewStyle::Tree, 10000);
            }
        }
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-appearance-inbox-mind-map.png"))));
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    void appearancePickerBackgroundAndLoadStyles()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addInboxTasks({kOpenTask}));
        {
            MainWindowHarness harness(mainDocument());
            QQuickItem *root = inboxWithTheOpenTask(harness);
            QVERIFY(root);
            QQuickWindow *window = root->window();
            QQuickItem *background = part(root, "mapBackground");
            QVERIFY(background);

            QQuickItem *picker = part(root, "uiStylePicker");
            QVERIFY(openAppearancePicker(root, picker));
            QQuickItem *page = openCustomizePage(picker);
            QVERIFY(page);
            QQuickItem *images = part(page, "pickerUIStyleImageSelectionGrid_");
            QVERIFY(clickScrolledTo(page, visualItem(images, "wallpaperCell25")));
            QTRY_COMPARE(storedText("displayUIBackgroundImageIntegrated5Selection"), QStringLiteral("London"));
            QTRY_COMPARE(background->property("backgroundStyle").toInt(), 2);
            QVERIFY(background->property("backgroundImage").toString().contains(QLatin1String("london01")));
            QVERIFY(nextFrame(window));
            QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-appearance-london.png"))));

            QQuickItem *tabs = part(page, "pickerUIStylingTypeTabs");
            QVERIFY(clickScrolledTo(page, visualItem(tabs, "segment_1")));
            QQuickItem *colors = part(page, "pickerUIStyleColorSelectionGrid_");
            QTRY_VERIFY(colors->isVisible());
            QVERIFY(clickScrolledTo(page, visualItem(colors, "colorButton3")));
            QTRY_COMPARE(storedText("displayUIBackgroundColorCode5Selection"), QStringLiteral("#ff0000"));
            QCOMPARE(background->property("backgroundStyle").toInt(), 2);

            QVERIFY(clickScrolledTo(page, visualItem(tabs, "segment_0")));
            QTRY_VERIFY(images->isVisible());
            QVERIFY(clickScrolledTo(page, visualItem(images, "wallpaperCell0")));
            QTRY_COMPARE(storedText("displayUIBackgroundImageIntegrated5Selection"), QStringLiteral("None"));
            QTRY_COMPARE(background->property("backgroundStyle").toInt(), 0);
            QVERIFY(nextFrame(window));
            const QImage shot = window->grabWindow();
            QVERIFY(shot.save(artefact(QStringLiteral("panels-appearance-red.png"))));
            QCOMPARE(lowerLeftColour(background, shot), QStringLiteral("#ff0000"));

            QQuickItem *wbs = part(page, "wbsStyleSection_");
            QVERIFY(clickScrolledTo(page, part(wbs, "wbsDefaultStyleHeader_")));
            QQuickItem *frame = part(wbs, "borderRow");
            QTRY_VERIFY(frame->isVisible());
            QVERIFY(clickScrolledTo(page, visualItem(frame, "segment1MouseArea")));
            QTRY_COMPARE(storedText("wbsNodeBorderStyle"), QStringLiteral("1"));
            QTRY_VERIFY(part(wbs, "textRow")->isVisible());
            QVERIFY(nextFrame(window));
            QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-appearance-wbs-text.png"))));
            QVERIFY(clickOn(part(picker, "popoverTitle_")));
        }

        // Started anew, the window shows the stored plain colour.
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickItem *background = part(root, "mapBackground");
        QTRY_COMPARE(background->property("backgroundStyle").toInt(), 0);
        QVERIFY(nextFrame(root->window()));
        const QImage shot = root->window()->grabWindow();
        QVERIFY(shot.save(artefact(QStringLiteral("panels-appearance-red-restarted.png"))));
        QCOMPARE(lowerLeftColour(background, shot), QStringLiteral("#ff0000"));
    }

private:
    // The window's container with the Inbox shown and its open task in it,
    // the window focused; null if any of it did not come.
    QQuickItem *inboxWithTheOpenTask(MainWindowHarness &harness)
    {
        QQuickItem *root = settledContainer(harness);
        if (!root || !focusWindow(root->window()))
            return nullptr;
        harness.controller.goToInbox();
        AIActionMapWidget *scene = harness.controller.sceneController();
        return QTest::qWaitFor([scene] { return scene->nodeForUID(kOpenTask) != nullptr; }, 20000) ? root : nullptr;
    }

    // The appearance picker opened by a real click on the deck's button.
    bool openAppearancePicker(QQuickItem *root, QQuickItem *picker)
    {
        return clickWhenSettled([root] { return shownItem(root, "uistyle_button_"); })
            && QTest::qWaitFor([picker] { return picker->isVisible(); });
    }

    // A setting as the settings file holds it, read back from the file.
    QString storedText(const char *key)
    {
        return QSettings(PreferencesHandler::settingsFilePath(), QSettings::IniFormat)
            .value(QLatin1String(key))
            .toString();
    }

    // The customise page, pushed by the themes page's link row once the
    // stack is still, and shown when its transition has ended; null if it
    // did not come.
    QQuickItem *openCustomizePage(QQuickItem *picker)
    {
        QQuickItem *stack = part(picker, "stack");
        if (!QTest::qWaitFor([stack] { return !stack->property("busy").toBool(); })
            || !clickOn(part(picker, "customizeThemeLinkRow")))
            return nullptr;
        if (!QTest::qWaitFor([stack] { return stack->property("depth").toInt() == 2 && !stack->property("busy").toBool(); }))
            return nullptr;
        return stack->property("currentItem").value<QQuickItem *>();
    }

    // The task area's colour near its lower left corner, where no row
    // and no bar lies, in a picture of its window.
    QString lowerLeftColour(QQuickItem *background, const QImage &shot)
    {
        const QPointF corner = background->mapToScene(QPointF(8, background->height() - 8));
        return shot.pixelColor((corner * background->window()->devicePixelRatio()).toPoint()).name();
    }

    // A real click on an item of the picker's page once the page has
    // scrolled its bottom edge into view.
    bool clickScrolledTo(QQuickItem *page, QQuickItem *item)
    {
        // The page lays its column out before a frame is drawn.
        if (!page || !item || !nextFrame(page->window()))
            return false;
        auto *flickable = page;
        QQuickItem *content = flickable->property("contentItem").value<QQuickItem *>();
        const qreal bottom = item->mapToItem(content, QPointF(0, item->height())).y();
        flickable->setProperty("contentY", qMax<qreal>(0, bottom - flickable->height()));
        return nextFrame(page->window()) && clickOn(item);
    }

    // The authorize pop-over's page header, button text and alert box.
    QStringList faceOf(QQuickItem *picker)
    {
        return {part(picker, "authorizePageHeader_")->property("text").toString(),
                part(picker, "authorizeButton_")->property("text").toString(),
                part(picker, "authorizeMessage_")->isVisible() ? QStringLiteral("alert") : QStringLiteral("no alert")};
    }

    // A wrong password is refused with the controller's message; the right
    // one, typed and sent with Return, opens level 3 for the list.
    void unlockLevelThree(QQuickWindow *window, QQuickItem *root, AIActionMapWidget *scene)
    {
        QQuickItem *picker = part(root, "authorizePicker");
        picker->setVisible(true);
        QTRY_VERIFY(isCentred(root, picker));
        QQuickItem *field = part(picker, "inputPasswordTextField");
        QVERIFY(clickOn(field));
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                         QStringLiteral("wrong")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_COMPARE(picker->property("message").toString(),
                     QStringLiteral("Password does not match any Authentication Level. Please verify."));
        QCOMPARE(field->property("text").toString(), QString());
        QCOMPARE(faceOf(picker), QStringList({"SECURITY", "AUTHORIZE", "alert"}));
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-authorize-refused.png"))));

        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                         QStringLiteral("shed key")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_COMPARE(picker->property("authenticationLevel").toInt(), 3);
        QCOMPARE(picker->property("message").toString(), QString());
        QCOMPARE(scene->libraryAuthenticationLevel(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(kLockedTask), 10000);
        QVERIFY(scene->nodeForUID(kOpenTask));
        QVERIFY(picker->isVisible());
        QCOMPARE(faceOf(picker), QStringList({"AUTHORIZED", "DE-AUTHORIZE", "no alert"}));
        QCOMPARE(part(picker, "authorizeLevelName_")->property("text").toString(), QStringLiteral("L3: Confidential"));
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-authorize-level3.png"))));
        QVERIFY(QMetaObject::invokeMethod(root, "hideAllPicker"));
    }

    void libraryOpensItsPanels(QQuickWindow *window, QQuickItem *root)
    {
        QQuickItem *list = part(root, "menu_content_");
        QQuickItem *appearance = part(root, "uiStylePicker");
        QVERIFY(QMetaObject::invokeMethod(list, "showUIStylePicker"));
        QTRY_VERIFY(appearance->isVisible());
        QVERIFY(isCentred(root, appearance));
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-appearance.png"))));
        QVERIFY(QMetaObject::invokeMethod(root, "hideAllPicker"));

        QQuickItem *cloud = part(root, "cloudLoginPicker");
        QVERIFY(QMetaObject::invokeMethod(list, "toggleCloudLoginPicker"));
        QTRY_VERIFY(cloud->isVisible());
        QVERIFY(isCentred(root, cloud));
        QVERIFY(part(cloud, "page1")->isVisible());
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-cloud-login.png"))));
        QVERIFY(QMetaObject::invokeMethod(list, "toggleCloudLoginPicker"));
        QTRY_VERIFY(!cloud->isVisible());
    }

private slots:
    // Signed in over TLS, the account panel opens on the status page; the
    // sharing panel on a project invites a member typed through the X
    // server, and the member row lands in the database.
    void invitingAMemberWhenSignedIn()
    {
        const QString email = QStringLiteral("owner@example.org");
        const QString project = QStringLiteral("LIVE-SHARED-P");
        CloudStandIn standIn;
        QVERIFY(startWithCloudUser(standIn, email));
        QVERIFY(execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"), {project, "Garden"}));

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedWindowContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        QVERIFY(signIn(harness, root, email));

        QVERIFY(openStatusPage(root));
        QVERIFY(!part(part(root, "cloudLoginPicker"), "getinPage_")->isVisible());
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-cloud-status.png"))));
        QVERIFY(QMetaObject::invokeMethod(root, "hideAllPicker"));

        QVERIFY(showProjectList(harness, project));
        QQuickItem *picker = part(root, "cloudSharePicker");
        scene->showShareOnCloudPicker();
        QTRY_VERIFY(picker->isVisible());
        QTRY_VERIFY(part(picker, "page1")->isVisible());
        QVERIFY(nextFrame(window));
        QVERIFY(clickOn(part(picker, "inviteButton")));
        QVERIFY(typeInvitation(picker, QStringLiteral("friend@example.org"), QStringLiteral("Ann Friend")));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_VERIFY(part(picker, "page1")->isVisible());
        QTRY_COMPARE(memberRow(project, QStringLiteral("friend@example.org")),
                     QStringLiteral("PROJECT;0/UNVERIFIED/Ann Friend/1"));
        QCOMPARE(scalar(QStringLiteral("select count(*) from aisynclog where tablename = 'aisyncmembers'")).toInt(), 1);
        QTRY_COMPARE(part(picker, "memberList")->property("count").toInt(), 1);
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-share-member-invited.png"))));
    }

    // Signed in while a project is shown, its "Share Project" opens the
    // sharing panel on its members at once; the form sent with "Project
    // Manager" chosen stores a manager's member row with its change.
    void sharingAProjectWithAManager()
    {
        const QString email = QStringLiteral("planner@example.org");
        const QString project = QStringLiteral("LIVE-MANAGED-P");
        CloudStandIn standIn;
        QVERIFY(startWithCloudUser(standIn, email));
        QVERIFY(execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"), {project, "Orchard"}));

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedWindowContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        QVERIFY(showProjectList(harness, project));
        QVERIFY(signIn(harness, root, email));

        QTRY_VERIFY(part(root, "mapExtTopBar")->property("projectActionEnabled").toBool());
        QVERIFY(clickWhenSettled([root] { return shownItem(root, "mapExtTopBarProjectTitlePickerMouseArea"); }));
        QQuickItem *menu = part(root, "actionBarActionPicker");
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(clickWhenSettled([menu] { return pickerRow(menu, "pickerForActionListRows_", 2); }));
        QQuickItem *picker = part(root, "cloudSharePicker");
        QTRY_VERIFY(picker->isVisible());
        QTRY_VERIFY(part(picker, "page1")->isVisible());
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-share-project-members.png"))));

        QVERIFY(clickOn(part(picker, "inviteButton")));
        QVERIFY(typeInvitation(picker, QStringLiteral("boss@example.org"), QStringLiteral("Bo Manager")));
        QQuickItem *memberType = part(picker, "memberTypeButton_");
        QVERIFY(clickWhenSettled([memberType] { return shownItem(memberType, "segment1MouseArea"); }));
        QTRY_COMPARE(picker->property("memberType").toInt(), 1);
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-share-project-manager.png"))));
        QVERIFY(clickOn(part(picker, "taskByMailRetrieveButton")));
        QTRY_VERIFY(part(picker, "page1")->isVisible());
        QTRY_COMPARE(memberRow(project, QStringLiteral("boss@example.org")),
                     QStringLiteral("PROJECT;1/UNVERIFIED/Bo Manager/1"));
        QTRY_COMPARE(part(picker, "memberList")->property("count").toInt(), 1);
    }

    // An invitation the stand-in holds for the signed-in address is listed
    // on the status page; a real click on Accept answers it with its member
    // row and database, and the list, read again, no longer holds it.
    void acceptingAnInvitationOnTheStatusPage()
    {
        const QString email = QStringLiteral("guest@example.org");
        const QString host = QStringLiteral("tok-host");
        const QString path = QStringLiteral("/nimba4/invitation/process.php");
        CloudStandIn standIn;
        QVERIFY(startWithCloudUser(standIn, email));
        const QString hostDb = standIn.control().addAccount(host, QStringLiteral("host@example.org"));
        QVERIFY(!hostDb.isEmpty());
        QVERIFY(standIn.control().putRecord(host, QStringLiteral("aiprojects"), QStringLiteral("HOST-P"),
                                            {{"uid", "HOST-P"}, {"name", "Harvest"}}, QStringLiteral("host device")));
        QVERIFY(standIn.control().putRecord(host, QStringLiteral("aisyncmembers"), QStringLiteral("HOST-M1"),
                                            {{"uid", "HOST-M1"}, {"accessuid", "HOST-P"}, {"accesstype", "PROJECT;0"},
                                             {"name", "Guest"}, {"email", email}, {"status", "UNVERIFIED"}},
                                            QStringLiteral("host device")));

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedWindowContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        QVERIFY(signIn(harness, root, email));
        QQuickItem *cloud = openStatusPage(root);
        QVERIFY(cloud);
        QQuickItem *list = part(cloud, "invitationList");
        QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 1, CloudStandIn::kWaitMs);
        auto accept = [cloud]() -> QQuickItem * {
            QQuickItem *row = pickerRow(cloud, "invitationList", 0);
            return row ? shownItem(row, "acceptButton") : nullptr;
        };
        QTRY_VERIFY(accept());
        QQuickItem *row = pickerRow(cloud, "invitationList", 0);
        QCOMPARE(part(row, "memberName")->property("text").toString(), QStringLiteral("Harvest"));
        QCOMPARE(part(row, "memberEmail")->property("text").toString(), QStringLiteral("host@example.org"));
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-cloud-invitation.png"))));

        QVERIFY(standIn.control().clearLog());
        QVERIFY(clickWhenSettled(accept));
        QTRY_COMPARE_WITH_TIMEOUT(requestsTo(standIn, path), 1, CloudStandIn::kWaitMs);
        const QJsonObject answer = QJsonDocument::fromJson(requestBodies(standIn, path).value(0)).object();
        QCOMPARE(answer.value("actionType").toString(), QStringLiteral("ACCEPT"));
        QCOMPARE(answer.value("actionUID").toString(), QStringLiteral("HOST-M1"));
        QCOMPARE(answer.value("actionDBName").toString(), hostDb);
        QTRY_VERIFY_WITH_TIMEOUT(requestsTo(standIn, QStringLiteral("/nimba4/invitationlist.php")) > 0,
                                 CloudStandIn::kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 0, CloudStandIn::kWaitMs);
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-cloud-invitation-accepted.png"))));
    }

    // A task renamed in the inspector heads the status page's Activity,
    // above an older change of another task.
    void aRenamedTaskHeadsTheActivity()
    {
        const QString email = QStringLiteral("active@example.org");
        CloudStandIn standIn;
        QVERIFY(startWithCloudUser(standIn, email));
        QVERIFY(addInboxTasks({kOpenTask, kLockedTask}));
        QVERIFY(KDDBHelper::appendSyncLogRows(KDDBHelper::masterDatabase(), QStringLiteral("UPDATE"),
                                              QStringLiteral("aiitems"), {kLockedTask},
                                              KDHelper::dateTimeToSQLString(
                                                  QDateTime::currentDateTimeUtc().addDays(-1))));

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = shownTaskInInspector(harness, QStringLiteral("GLOBAL INBOX"), kOpenTask);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        QVERIFY(signIn(harness, root, email));
        QQuickItem *inspector = selectForInspector(harness.controller.sceneController(), root, kOpenTask);
        QVERIFY(inspector);
        QVERIFY(clickInspectorTitle(inspector));
        QVERIFY(pressKey("End"));
        QVERIFY(typeText(QStringLiteral(" renamed")));
        QVERIFY(pressKey("Return"));
        const QString renamed = QStringLiteral("Fixture task 1 renamed");
        QTRY_COMPARE(taskColumn(QStringLiteral("name"), kOpenTask), renamed);

        QQuickItem *cloud = openStatusPage(root);
        QVERIFY(cloud);
        QQuickItem *segments = part(cloud, "statusPageSegmentedButton_");
        QVERIFY(clickWhenSettled([segments] { return shownItem(segments, "segment1MouseArea"); }));
        QTRY_VERIFY(part(cloud, "statusPageActivity_")->isVisible());
        QTRY_VERIFY(pickerRow(cloud, "activityList", 1));
        QQuickItem *top = pickerRow(cloud, "activityList", 0);
        QCOMPARE(part(top, "memberName")->property("text").toString(), renamed);
        QCOMPARE(part(top, "memberChangeType")->property("text").toString(), QStringLiteral("UPDATE"));
        QCOMPARE(part(pickerRow(cloud, "activityList", 1), "memberName")->property("text").toString(),
                 QStringLiteral("Fixture task 3"));
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-cloud-activity.png"))));
    }

    // Signed in with Replace on a built-in perspective, the window goes to
    // the Inbox and the sharing panel shows its members at once; back on
    // the perspective it says the list cannot be shared, and after a
    // log-out on the account panel it asks for a log-in.
    void theSharingPanelFollowsTheAccount()
    {
        const QString email = QStringLiteral("viewer@example.org");
        const QString perspective = QStringLiteral("INTERNAL REVIEW IMPORTANT");
        CloudStandIn standIn;
        QVERIFY(startWithCloudUser(standIn, email));

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedWindowContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        const AICloudLoginInspectorHandler *handler = scene->cloudLoginHandler();
        harness.controller.goToReviewImportant();
        QTRY_COMPARE(handler->currentUID(), perspective);
        QVERIFY(signIn(harness, root, email, "infoButton"));
        QTRY_COMPARE(handler->currentUID(), QStringLiteral("GLOBAL INBOX"));
        QQuickItem *picker = part(root, "cloudSharePicker");
        QVERIFY(sharingPanelShows(scene, root, "page1"));
        QVERIFY(QMetaObject::invokeMethod(root, "hideAllPicker"));

        harness.controller.goToReviewImportant();
        QTRY_COMPARE(handler->currentUID(), perspective);
        QVERIFY(sharingPanelShows(scene, root, "page3"));
        QVERIFY(part(picker, "page3")->property("text").toString().contains(QLatin1String("NOT SHAREABLE")));
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-share-not-shareable.png"))));
        QVERIFY(QMetaObject::invokeMethod(root, "hideAllPicker"));

        QQuickItem *cloud = openStatusPage(root);
        QVERIFY(cloud);
        QVERIFY(answerQuestion(harness, [cloud] { return clickOn(part(cloud, "logoutButton")); }));
        SecretStore *secrets = SecretStore::instance();
        QTRY_VERIFY(secrets->read(QStringLiteral("prefPrivateCloudToken")).isEmpty());
        QTRY_VERIFY(!cloud->isVisible());
        QVERIFY(sharingPanelShows(scene, root, "page4"));
        QVERIFY(part(picker, "page4")->property("text").toString().contains(QLatin1String("NOT LOGGED IN")));
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-share-logged-out.png"))));
    }

    // A log-out on the account panel takes the shared projects out of the
    // database, and the library, read again at once, no longer lists the
    // one it showed; a project of the user's own stays.
    void loggingOutTakesTheSharedProjectOffTheLibrary()
    {
        const QString email = QStringLiteral("sharer@example.org");
        const QString shared = QStringLiteral("LIVE-SHARED");
        const QString own = QStringLiteral("LIVE-OWN");
        CloudStandIn standIn;
        QVERIFY(startWithCloudUser(standIn, email));
        QVERIFY(execBound(QStringLiteral("insert into aiprojects (uid, name, informonprogress) values (?, ?, ?)"),
                          {shared, QStringLiteral("Shared garden"), QStringLiteral("host@example.org")}));
        QVERIFY(execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                          {own, QStringLiteral("Own garden")}));

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedWindowContainer(harness);
        QVERIFY(root);
        QVERIFY(signIn(harness, root, email));
        // The sign-in's own exchange over first: its end reads the library
        // again too.
        const KDPrivateCloudSyncController *sync = harness.controller.cloudController();
        QTRY_VERIFY_WITH_TIMEOUT(!sync->isPushOngoing() && !sync->isCheckOngoing() && !sync->isUpdateOngoing()
                                     && !sync->isPullOngoing(),
                                 CloudStandIn::kWaitMs);
        QVERIFY(libraryCount(harness.controller, shared) != QStringLiteral("no row"));
        QVERIFY(libraryCount(harness.controller, own) != QStringLiteral("no row"));

        QQuickItem *cloud = openStatusPage(root);
        QVERIFY(cloud);
        QVERIFY(answerQuestion(harness, [cloud] { return clickOn(part(cloud, "logoutButton")); }));
        // The log-out reads the library again in the same step that drops
        // the token, not only when the emptied backlog reports later.
        QTRY_VERIFY(SecretStore::instance()->read(QStringLiteral("prefPrivateCloudToken")).isEmpty());
        QCOMPARE(libraryCount(harness.controller, shared), QStringLiteral("no row"));
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiprojects where uid = ?"), {shared}).toInt(), 0);
        QVERIFY(libraryCount(harness.controller, own) != QStringLiteral("no row"));
    }

private:
    // A new database whose cloud service is the stand-in, which knows the
    // address with kCloudPassword.
    bool startWithCloudUser(CloudStandIn &standIn, const QString &email)
    {
        const QString token = QStringLiteral("tok-") + email.section(QLatin1Char('@'), 0, 0);
        return standIn.isRunning() && standIn.control().addUser(email, kCloudPassword, token)
               && startOnNewDatabase(
                   {{QStringLiteral("services/cloud"), QStringLiteral("https://") + standIn.server(true)}});
    }

    // The harness's container once it has settled and its window holds
    // the keys; null otherwise.
    QQuickItem *focusedWindowContainer(MainWindowHarness &harness)
    {
        QQuickItem *root = settledContainer(harness);
        return root && focusWindow(root->window()) ? root : nullptr;
    }

    // Signed in with kCloudPassword through the account panel, the merge
    // question answered by Return (Merge) or by a click on the named button
    // of it, and the panel hidden again.
    bool signIn(MainWindowHarness &harness, QQuickItem *root, const QString &email, const char *button = nullptr)
    {
        QQuickItem *cloud = part(root, "cloudLoginPicker");
        if (!QMetaObject::invokeMethod(part(root, "menu_content_"), "toggleCloudLoginPicker")
            || !QTest::qWaitFor([cloud] { return cloud->isVisible() && part(cloud, "page1")->isVisible(); }))
            return false;
        SecretStore *secrets = SecretStore::instance();
        return typeSignIn(harness, cloud, email, kCloudPassword, button)
               && QTest::qWaitFor([secrets] { return !secrets->read(QStringLiteral("prefPrivateCloudToken")).isEmpty(); },
                                  CloudStandIn::kWaitMs)
               && QMetaObject::invokeMethod(root, "hideAllPicker")
               && QTest::qWaitFor([cloud] { return !cloud->isVisible(); });
    }

    // The sharing panel opened by the scene controller on that page.
    bool sharingPanelShows(AIActionMapWidget *scene, QQuickItem *root, const char *page)
    {
        QQuickItem *picker = part(root, "cloudSharePicker");
        scene->showShareOnCloudPicker();
        return QTest::qWaitFor([picker, page] { return picker->isVisible() && part(picker, page)->isVisible(); });
    }

    // The account panel opened from the library on its status page; null
    // if that page did not show.
    QQuickItem *openStatusPage(QQuickItem *root)
    {
        QQuickItem *cloud = part(root, "cloudLoginPicker");
        if (!QMetaObject::invokeMethod(part(root, "menu_content_"), "toggleCloudLoginPicker")
            || !QTest::qWaitFor([cloud] { return cloud->isVisible() && part(cloud, "statusPage_")->isVisible(); }))
            return nullptr;
        return cloud;
    }

    // The invite form opened from the members, with the address and the
    // name typed through the X server.
    bool typeInvitation(QQuickItem *picker, const QString &address, const QString &name)
    {
        QQuickItem *addressField = part(picker, "inputInviteEmailTextField");
        QQuickItem *nameField = part(picker, "inputInviteNameTextField");
        return QTest::qWaitFor([picker] { return part(picker, "page2")->isVisible(); }) && clickOn(addressField)
               && QTest::qWaitFor([addressField] { return hasKeys(addressField); }) && typeKeys(address)
               && xdotool({QStringLiteral("key"), QStringLiteral("Tab")})
               && QTest::qWaitFor([nameField] { return hasKeys(nameField); }) && typeKeys(name);
    }

    // "access type/status/name/change-log rows" of the project's member of
    // that address.
    QString memberRow(const QString &project, const QString &email)
    {
        const QString uid = scalar(QStringLiteral("select uid from aisyncmembers where accessuid = ? and email = ?"),
                                   {project, email})
                                .toString();
        const QString row = scalar(QStringLiteral("select accesstype || '/' || status || '/' || name from "
                                                  "aisyncmembers where uid = ?"),
                                   {uid})
                                .toString();
        const int changes = scalar(QStringLiteral("select count(*) from aisynclog where tablename = 'aisyncmembers' "
                                                  "and uid = ?"),
                                   {uid})
                                .toInt();
        return row + QLatin1Char('/') + QString::number(changes);
    }

    // The bodies of the requests the stand-in logged for a path.
    QList<QByteArray> requestBodies(CloudStandIn &standIn, const QString &path)
    {
        QList<QByteArray> bodies;
        for (const QJsonValue &entry : standIn.control().log()) {
            if (entry.toObject().value(QStringLiteral("path")).toString() == path)
                bodies << QByteArray::fromBase64(entry.toObject().value(QStringLiteral("body")).toString().toLatin1());
        }
        return bodies;
    }

    // What asking does brings up the message question, which is answered
    // by Return, its default, or by a click on the named button.
    bool answerQuestion(MainWindowHarness &harness, const std::function<bool()> &asking,
                        const char *button = nullptr)
    {
        QObject *question = dialogNamed(harness, "messageDialog_");
        if (!question)
            return false;
        WhenShown user([question] { return question; }, [button](QObject *dialog, QQuickWindow *) {
            if (!button)
                pressKey("Return");
            else if (QQuickItem *answer = partOf(dialog, button))
                clickOn(answer);
        });
        return asking() && QTest::qWaitFor([&] { return user.acted; }, CloudStandIn::kWaitMs);
    }

    // Types the e-mail and password into the shown log-in page, sends them
    // with Return and answers the merge question as answerQuestion does.
    bool typeSignIn(MainWindowHarness &harness, QQuickItem *cloud, const QString &email, const QString &password,
                    const char *button = nullptr)
    {
        return clickWhenSettled([cloud] { return shownItem(cloud, "inputEmailTextField"); }) && typeText(email)
               && clickWhenSettled([cloud] { return shownItem(cloud, "inputPasswordTextField"); })
               && typeText(password) && answerQuestion(harness, [] { return pressKey("Return"); }, button);
    }
};

QTEST_MAIN(TestPanelsLive)
#include "tst_panelslive.moc"
