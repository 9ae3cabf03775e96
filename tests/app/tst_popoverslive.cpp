// The stand-alone pop-overs in a host window of their own under Xvfb, as
// their hosts would show them: the pointer on each side or none, the focus
// flag following the window's activation, and the choices reaching the
// host's QtHandler by real clicks; the cloud activity pop-over also over
// the invitations the cloud stand-in serves, answered through the cloud
// login handler. Pictures are kept under artefacts/popovers.

#include "app/fontsubstitutions.h"
#include "app/qmltypes.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/listmodelrequest.h"
#include "platform/documenttrace.h"
#include "sync/aicloudlogininspectorhandler.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "tests/support/cloudstandin.h"
#include "tests/support/countedlistmodel.h"
#include "tests/support/popoverhost.h"
#include "tests/support/recordinghandlers.h"
#include "tests/support/standinserver.h"
#include "tests/support/testdatabase.h"
#include "tests/sync/cloudfixture.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QSGRendererInterface>
#include <QStandardItemModel>
#include <QQmlContext>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

// Gives the path for a picture of that name and makes the artefacts directory on the way. Only
// that directory is made, so a name with a subdirectory needs that one created by the caller.
QString artefact(const QString &name)
{
    QDir().mkpath(QStringLiteral(TOLLIBAR_ARTEFACTS_DIR));
    return QStringLiteral(TOLLIBAR_ARTEFACTS_DIR "/") + name;
}

// The window's own ground, which no pop-over paints.
const QColor kGround(255, 0, 255);

// A host window with the picture grabbed from it; the window goes when this leaves scope. The
// picture is null when the window was never exposed, so the tests check that before they look at
// anything else.
struct Shown
{
    std::unique_ptr<PopOverHost> host;
    QImage picture;
};

// The ground colour and the size are set before the window is shown, so the first frames already
// have them and places nothing paints come out as kGround in the grab.
Shown show(const QString &document, const PopOverHost::Options &options, const QSize &size)
{
    Shown shown;
    shown.host = std::make_unique<PopOverHost>(document, options);
    shown.host->setColor(kGround);
    shown.host->resize(size);
    shown.host->show();
    // On a timeout the picture is left null and the host is still returned, so the caller's own
    // check fails the test; QVERIFY can't be used here, since it returns without a value.
    if (QTest::qWaitForWindowExposed(shown.host.get()))
        shown.picture = shown.host->grabWindow();
    return shown;
}

// A point just inside the pointer's tip, at the middle of its side; for no
// pointer the same point of the left side.
QPoint tipPoint(int direction, const QSize &size)
{
    // Direction 1 is the top, 2 the bottom, 4 the right, and 3 falls under the default, the left.
    // A 400 by 420 window gives (200, 3), (200, 416), (396, 210) and (3, 210).
    switch (direction) {
    case 1:
        return {size.width() / 2, 3};
    case 2:
        return {size.width() / 2, size.height() - 4};
    case 4:
        return {size.width() - 4, size.height() / 2};
    default:
        return {3, size.height() / 2};
    }
}

QPoint centreOf(QQuickItem *item)
{
    // Scene coordinates are the window's own, which is what QTest::mouseClick() takes. The item is
    // used unchecked, so it must not be null.
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

int countOf(const RecordingObject *handler, const QString &name)
{
    return handler->callNames().count(name);
}

// Another window takes the activation from the pop-over's.
bool activateAnother(QWindow &other)
{
    other.resize(100, 100);
    other.setPosition(600, 600);
    other.show();
    other.requestActivate();
    return QTest::qWaitForWindowActive(&other);
}

// Invitations in every state a row shows, with the roles the rows read.
QStandardItemModel *invitationRows(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    // Role i of this list becomes Qt::UserRole + i, and the values of a row below are stored by
    // the same count, so the two lists must keep the same order.
    const QByteArrayList roles{"name", "invitedby", "status", "membertype", "aisyncmembers_uid", "targetdbname"};
    QHash<int, QByteArray> names;
    for (int i = 0; i < roles.size(); ++i)
        names.insert(Qt::UserRole + i, roles.at(i));
    model->setItemRoleNames(names);
    const char *statuses[] = {"UNVERIFIED", "ACCEPTED", "DECLINED", "VERIFIED", "other"};
    int i = 0;
    for (const char *status : statuses) {
        auto *item = new QStandardItem;
        // Row 0 is Project 0, member type 0, m-0 and db-0; row 1 is Project 1, member type 1, m-1
        // and db-1. The test that presses Accept on the first row expects m-0 and db-0 back.
        const QVariantList values{QStringLiteral("Project %1").arg(i), QStringLiteral("ann@example.org"),
                                  QLatin1String(status), i % 2 ? QStringLiteral("1") : QStringLiteral("0"),
                                  QStringLiteral("m-%1").arg(i), QStringLiteral("db-%1").arg(i)};
        for (int role = 0; role < values.size(); ++role)
            item->setData(values.at(role), Qt::UserRole + role);
        model->appendRow(item);
        ++i;
    }
    return model;
}

// The row of that index, if the list has made it.
QQuickItem *rowOf(QQuickItem *list, int index)
{
    // Stays null when the list has no item for the index yet, which is why callers ask again under
    // QTRY_VERIFY.
    QQuickItem *row = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    return row;
}

// Accept stands from 125 to 63 pixels before the row's right edge.
QPoint acceptPoint(QQuickItem *row)
{
    // 94 is the middle of that span: (125 + 63) / 2. In a row 400 pixels wide the click lands at x
    // = 306.
    return row->mapToScene(QPointF(row->width() - 94, row->height() / 2)).toPoint();
}

bool nextFrame(QQuickWindow *window)
{
    // The spy is set up before update() asks for the frame, so a swap can't slip by unseen. False
    // means that no frame came within two seconds.
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    window->update();
    return frames.wait(2000);
}

Shown showCloudActivity(QObject *invitations)
{
    PopOverHost::Options options;
    // The context holds a bare pointer, so the invitations must outlive the returned window.
    // Callers declare their model first, and locals are destroyed in reverse order.
    options.context.insert(QStringLiteral("invitationModel"), QVariant::fromValue(invitations));
    return show(QStringLiteral("AICloudActivity.qml"), options, QSize(400, 420));
}

// The cloud stand-in with an account for kInvited, and the cloud engine
// signed in to it as that account over TLS.
struct InvitedAccount
{
    static constexpr const char *kInvited = "me@example.org";

    InvitedAccount()
    {
        ready = standIn.isRunning()
                && !standIn.control().addAccount(QStringLiteral("tok-invited"), QLatin1String(kInvited)).isEmpty();
        standIn.signIn(true, QStringLiteral("tok-invited"));
        cloud.setPace(CloudTest::quickPace());
    }

    // One invitation from an owner of that address for each project name,
    // project uids "P1" on; the owner's database name.
    QString invite(const QString &ownerEmail, const QStringList &projects)
    {
        const QString token = QStringLiteral("tok-owner-%1").arg(++owners);
        const QString dbName = standIn.control().addAccount(token, ownerEmail);
        // Three names make P1, P2 and P3 in that order. One refused invitation ends the loop with
        // a null string, which callers tell from a database name by isEmpty().
        for (int i = 0; i < projects.size(); ++i) {
            if (!standIn.control().invite(token, QLatin1String(kInvited), QStringLiteral("P%1").arg(i + 1),
                                          projects.at(i)))
                return QString();
        }
        return dbName;
    }

    // The bodies of the requests the service logged for that script.
    QList<QJsonObject> bodiesSentTo(const QString &script)
    {
        // Keeps the order of the log, which reaches back to the last clearLog(); a test that wants
        // the requests of one click clears it just before.
        QList<QJsonObject> bodies;
        for (const QJsonValue &entry : standIn.control().log()) {
            if (CloudTest::scriptOf(entry.toObject()) == script)
                bodies << CloudTest::bodyOf(entry.toObject());
        }
        return bodies;
    }

    // Declared ahead of cloud and so destroyed after it: the controller is gone before the service
    // it talks to.
    CloudStandIn standIn;
    KDPrivateCloudSyncController cloud;
    bool ready = false;
    int owners = 0;
};

int dispatchRows(QSqlDatabase db)
{
    return TestDatabase::scalar(db, QStringLiteral("select count(*) from aisyncdispatch")).toInt();
}

}

// Tests open a window of their own through show(). Those that press something compare the names
// the recording handler collected as a whole list, so an extra or misplaced call fails like a
// missing one.
class TestPopOversLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The graphics API is known only once a window has set up its scene graph, hence a shown
        // and exposed probe. If another renderer came up, the run stops here instead of failing
        // picture by picture.
        QQuickWindow probe;
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        QCOMPARE(probe.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        FontSubstitutions::install();
        QmlTypes::registerAll();
        DocumentTrace::applyRules(QString());
        // Pictures the service's texts name would be asked for here.
        m_images = std::make_unique<StandInServer>();
    }

    void pointerOnEachSide_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("showHandle");
        QTest::addColumn<int>("direction");
        // Three documents with five rows each make 15 runs. The row without a pointer carries
        // direction 3, so tipPoint() looks at the left side, which the body itself must reach.
        const QList<QPair<QString, QSize>> documents{{QStringLiteral("AIProgressPicker"), QSize(320, 420)},
                                                     {QStringLiteral("AIScopePicker"), QSize(240, 320)},
                                                     {QStringLiteral("AICalendarPicker"), QSize(420, 260)}};
        for (const auto &document : documents) {
            QTest::addRow("%s without a pointer", qPrintable(document.first))
                << document.first << document.second << false << 3;
            for (int direction = 1; direction <= 4; ++direction)
                QTest::addRow("%s pointer %d", qPrintable(document.first), direction)
                    << document.first << document.second << true << direction;
        }
    }

    // With a pointer, its tip is painted and the corner beside it is not;
    // without one the body reaches the side.
    void pointerOnEachSide()
    {
        QFETCH(QString, document);
        QFETCH(QSize, size);
        QFETCH(bool, showHandle);
        QFETCH(int, direction);
        PopOverHost::Options options;
        options.showHandle = showHandle;
        options.direction = direction;
        options.context.insert(QStringLiteral("qtScopeModel"), QStringList{QStringLiteral("Inbox"),
                                                                           QStringLiteral("Work")});
        Shown shown = show(document + QStringLiteral(".qml"), options, size);
        QVERIFY(!shown.picture.isNull());
        QCOMPARE(shown.host->warnings(), QStringList());
        shown.picture.save(artefact(QStringLiteral("%1-%2.png")
                                        .arg(document, showHandle ? QString::number(direction)
                                                                  : QStringLiteral("none"))));
        const QPoint tip = tipPoint(direction, shown.picture.size() / shown.picture.devicePixelRatio());
        QVERIFY2(shown.picture.pixelColor(tip) != kGround, "the pointer's tip is not painted");
        if (showHandle) {
            // Beside the tip along its side, the body starts 8 pixels in.
            const QPoint beside = (direction <= 2) ? QPoint(6, tip.y()) : QPoint(tip.x(), 6);
            // At 320 by 420 the top tip is (160, 3) and this point (6, 3); the left tip is (3,
            // 210) and this point (3, 6). Ground colour here shows that the body keeps clear of
            // the pointer's side.
            QCOMPARE(shown.picture.pixelColor(beside), kGround);
        }
    }

    void progressSetReachesTheHostAndHides()
    {
        PopOverHost::Options options;
        options.properties.insert(QStringLiteral("progress"), 37);
        Shown shown = show(QStringLiteral("AIProgressPicker.qml"), options, QSize(320, 420));
        QVERIFY(!shown.picture.isNull());
        QQuickItem *list = shown.host->part(QStringLiteral("progressList"));
        QVERIFY(list);
        // The 37 set above shows as row 4 and comes back as 30. The try loop allows for the list
        // settling after the window is up.
        QTRY_COMPARE(list->property("currentIndex").toInt(), 4);
        QCOMPARE(shown.host->rootObject()->property("progress").toInt(), 30);
        // The buttons' Mac face is drawn in its stand-in.
        QQuickItem *label = shown.host->part(QStringLiteral("setProgressButton"))->findChild<QQuickItem *>(
            QStringLiteral("buttonLabel"));
        QVERIFY(label);
        // QFontInfo tells the family really used for drawing, while the font property would only
        // repeat the one asked for.
        QVERIFY2(QFontInfo(label->property("font").value<QFont>()).family().startsWith(QLatin1String("Liberation Sans")),
                 qPrintable(QFontInfo(label->property("font").value<QFont>()).family()));
        // Clear sends 0 and leaves both the selection and the window alone, so Set, pressed next,
        // still sends 30. Set has to come last because it also hides the window.
        QTest::mouseClick(shown.host.get(), Qt::LeftButton, {},
                          centreOf(shown.host->part(QStringLiteral("clearProgressButton"))));
        QTest::mouseClick(shown.host.get(), Qt::LeftButton, {},
                          centreOf(shown.host->part(QStringLiteral("setProgressButton"))));
        QCOMPARE(shown.host->handler()->callNames(),
                 (QStringList{QStringLiteral("progressAssignmentChanged"), QStringLiteral("progressAssignmentChanged"),
                              QStringLiteral("hide")}));
        const QVariantList calls = shown.host->handler()->calls();
        QCOMPARE(calls.at(0).toMap().value(QStringLiteral("args")).toList(), QVariantList{0});
        QCOMPARE(calls.at(1).toMap().value(QStringLiteral("args")).toList(), QVariantList{30});
        QVERIFY(!shown.host->isVisible());
        QCOMPARE(shown.host->warnings(), QStringList());
    }

    // The focus flag follows the window: losing the activation hides the
    // scope picker through one hide(), gaining it hides nothing.
    void scopePickerHidesWhenTheWindowLosesTheFocus()
    {
        PopOverHost::Options options;
        options.context.insert(QStringLiteral("qtScopeModel"),
                               QStringList{QStringLiteral("Inbox"), QStringLiteral("Home"), QStringLiteral("Work")});
        Shown shown = show(QStringLiteral("AIScopePicker.qml"), options, QSize(240, 320));
        QVERIFY(!shown.picture.isNull());
        // The window must hold the activation first, or there would be none to lose later. The
        // zero count that follows shows that gaining it calls no hide().
        shown.host->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(shown.host.get()));
        QCOMPARE(shown.host->rootContext()->contextProperty("qtWindowGotFocus").toString(), QStringLiteral("1"));
        QCOMPARE(countOf(shown.host->handler(), QStringLiteral("hide")), 0);

        QQuickItem *list = shown.host->part(QStringLiteral("themeGridScrollView"));
        QVERIFY(list);
        QQuickItem *third = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, third), Q_ARG(int, 2));
        QVERIFY(third);
        QTest::mouseClick(shown.host.get(), Qt::LeftButton, {}, centreOf(third));
        // Choosing a scope is reported but does not hide the picker, so the hide() counted further
        // down comes from the lost activation.
        QCOMPARE(shown.host->handler()->callNames(), QStringList{QStringLiteral("scopeSelected")});
        QVERIFY(shown.host->isVisible());

        QWindow other;
        QVERIFY(activateAnother(other));
        // The change of activation arrives through the event loop, so the hiding is polled for;
        // the count then rules out a second hide() for the same loss.
        QTRY_VERIFY(!shown.host->isVisible());
        QCOMPARE(countOf(shown.host->handler(), QStringLiteral("hide")), 1);
        QCOMPARE(shown.host->warnings(), QStringList());
    }

    void cloudActivityPointers_data()
    {
        QTest::addColumn<bool>("showHandle");
        QTest::addColumn<int>("direction");
        QTest::addRow("without a pointer") << false << 3;
        for (int direction = 1; direction <= 4; ++direction)
            QTest::addRow("pointer %d", direction) << true << direction;
    }

    // The pointer's tip at the middle of its side, and rows in every state.
    // The content widens the side opposite the pointer, so a side pointer
    // lies under the content's edge and only a top or bottom one leaves the
    // corner beside it bare.
    void cloudActivityPointers()
    {
        QFETCH(bool, showHandle);
        QFETCH(int, direction);
        // Owner, model and window are declared in this order so that they go in reverse: the
        // window lets go of the model before the rows are deleted.
        QObject owner;
        CountedListModel model(invitationRows(&owner));
        PopOverHost::Options options;
        options.showHandle = showHandle;
        options.direction = direction;
        options.context.insert(QStringLiteral("invitationModel"), QVariant::fromValue<QObject *>(&model));
        const QSize size(400, 420);
        Shown shown = show(QStringLiteral("AICloudActivity.qml"), options, size);
        QVERIFY(!shown.picture.isNull());
        QCOMPARE(shown.host->warnings(), QStringList());
        // artefact() makes only the top directory, and QImage::save() makes none, so the
        // subdirectory is created here.
        QDir().mkpath(artefact(QStringLiteral("cloud-activity")));
        shown.picture.save(artefact(QStringLiteral("cloud-activity/%1.png")
                                        .arg(showHandle ? QString::number(direction) : QStringLiteral("none"))));
        const QPoint tip = tipPoint(direction, shown.picture.size() / shown.picture.devicePixelRatio());
        QVERIFY2(shown.picture.pixelColor(tip) != kGround, "the pointer's tip is not painted");
        if (showHandle && direction <= 2)
            QCOMPARE(shown.picture.pixelColor(QPoint(6, tip.y())), kGround);
        QQuickItem *list = shown.host->part(QStringLiteral("memberList"));
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 5);
        QMetaObject::invokeMethod(shown.host->rootObject(), "updateHeader");
        QCOMPARE(shown.host->part(QStringLiteral("pageHeaderInvitations"))->property("text").toString(),
                 QStringLiteral("5 INVITATIONS"));
    }

    // Losing the activation hides the pop-over through one hide(); gaining
    // it hides nothing. A row's Accept reaches the host's handler.
    void cloudActivityHidesWhenTheWindowLosesTheFocus()
    {
        QObject owner;
        CountedListModel model(invitationRows(&owner));
        Shown shown = showCloudActivity(&model);
        QVERIFY(!shown.picture.isNull());
        shown.host->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(shown.host.get()));
        QCOMPARE(shown.host->rootContext()->contextProperty("qtWindowGotFocus").toString(), QStringLiteral("1"));
        QCOMPARE(countOf(shown.host->handler(), QStringLiteral("hide")), 0);

        QQuickItem *list = shown.host->part(QStringLiteral("memberList"));
        QVERIFY(list);
        QQuickItem *first = nullptr;
        // The assignment is part of the condition, so each try asks the list again and first ends
        // up with the row found.
        QTRY_VERIFY((first = rowOf(list, 0)));
        QTest::mouseClick(shown.host.get(), Qt::LeftButton, {}, acceptPoint(first));
        QCOMPARE(shown.host->handler()->callNames(), QStringList{QStringLiteral("acceptInvitation")});
        QCOMPARE(shown.host->handler()->calls().at(0).toMap().value(QStringLiteral("args")).toList(),
                 (QVariantList{QStringLiteral("m-0"), QStringLiteral("db-0")}));

        QWindow other;
        QVERIFY(activateAnother(other));
        QTRY_VERIFY(!shown.host->isVisible());
        QCOMPARE(countOf(shown.host->handler(), QStringLiteral("hide")), 1);
        QCOMPARE(shown.host->warnings(), QStringList());
    }

    void cloudActivityAnswersAServiceInvitation_data() { addEngineRows(); }

    // Three invitations the service holds make three rows and the count
    // header; Accept goes from the host's handler to the cloud login
    // handler and reaches the service once, and nothing waits to be pushed:
    // the project comes with the next pull.
    void cloudActivityAnswersAServiceInvitation()
    {
        QFETCH(QString, engine);
        {
            // The inner block destroys the window, the models and the database handle, so nothing
            // opened here still uses the database when closeAll() is called after it.
            InvitedAccount account;
            QVERIFY(account.ready);
            const QString ownerDb = account.invite(
                QStringLiteral("owner@example.org"),
                {QStringLiteral("Garden"), QStringLiteral("House"), QStringLiteral("Trip")});
            QVERIFY(!ownerDb.isEmpty());
            QSqlDatabase db = CloudTest::openSchema(engine);
            account.cloud.setDatabase(db);
            std::unique_ptr<ActionModel> tasks(ListModelRequest().build(db));
            // The login handler is given only the task model, so the controller has to be attached
            // to that model before the invitations are asked for.
            tasks->setPrivateCloudSyncController(&account.cloud);
            AICloudLoginInspectorHandler login;
            login.setModel(tasks.get());
            login.setInvitationModelNeedsRefresh();
            QVERIFY(login.invitationModel());
            CountedListModel invitations(login.invitationModel());
            Shown shown = showCloudActivity(&invitations);
            QVERIFY(!shown.picture.isNull());
            QQuickItem *list = shown.host->part(QStringLiteral("memberList"));
            QVERIFY(list);
            QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 3, CloudStandIn::kWaitMs);
            QMetaObject::invokeMethod(shown.host->rootObject(), "updateHeader");
            QCOMPARE(shown.host->part(QStringLiteral("pageHeaderInvitations"))->property("text").toString(),
                     QStringLiteral("3 INVITATIONS"));
            QQuickItem *first = nullptr;
            QTRY_VERIFY((first = rowOf(list, 0)));
            QCOMPARE(first->findChild<QQuickItem *>(QStringLiteral("memberName"))->property("text").toString(),
                     QStringLiteral("Garden"));
            QCOMPARE(first->findChild<QQuickItem *>(QStringLiteral("memberEmail"))->property("text").toString(),
                     QStringLiteral("owner@example.org"));

            // The queue need not be empty at this point, so the count before the click is kept and
            // compared, rather than zero expected.
            const int queued = dispatchRows(db);
            // Emptied so that the log read below holds only what the click sets off, not the
            // requests made while the list was fetched.
            QVERIFY(account.standIn.control().clearLog());
            shown.host->handler()->forwardInvitationsTo(&login);
            QTest::mouseClick(shown.host.get(), Qt::LeftButton, {}, acceptPoint(first));
            // The service took the answer and the list was read again.
            QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 2, CloudStandIn::kWaitMs);
            QCOMPARE(shown.host->handler()->callNames(), QStringList{QStringLiteral("acceptInvitation")});
            const QList<QJsonObject> answers = account.bodiesSentTo(QStringLiteral("invitation/process.php"));
            // Comparing the whole list makes a second answer fail as well. Garden was the first
            // project invited, hence P1 in the uid, and the database name is the owner's, not that
            // of the invited account.
            QCOMPARE(answers, (QList<QJsonObject>{{{QStringLiteral("actionType"), QStringLiteral("ACCEPT")},
                                                   {QStringLiteral("actionUID"), QStringLiteral("P1-0")},
                                                   {QStringLiteral("actionDBName"), ownerDb}}}));
            QCOMPARE(dispatchRows(db), queued);
            QCOMPARE(shown.host->warnings(), QStringList());
        }
        TestDatabase::closeAll();
    }

    void cloudActivityShowsServiceTextAsItCame_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sender");
        // Qt Test calls this after initTestCase(), so the picture server already exists and its
        // port can go into the texts.
        const quint16 port = m_images->port();
        auto image = [port](const char *file) {
            return QStringLiteral("<img src=http://127.0.0.1:%1/%2.png>").arg(port).arg(QLatin1String(file));
        };
        const QString rtl(QChar(0x202E));
        QTest::newRow("markup") << QStringLiteral("<b>Garden</b> &amp; <i>House</i>")
                                << QStringLiteral("<a href=\"http://127.0.0.1:%1/a\">owner</a>@example.org").arg(port);
        QTest::newRow("image") << image("name") + QStringLiteral("Garden") << image("sender");
        // One repeat is over 50 characters, so 400 of them exceed 20,000 and left() cuts them to
        // exactly 10,000. The sender has 9,988 letters plus the 12 characters of @example.org,
        // again 10,000.
        QTest::newRow("10,000 characters")
            << (image("long") + QStringLiteral(" <u>Garden</u> ")).repeated(400).left(10000)
            << QString(9988, QLatin1Char('o')) + QStringLiteral("@example.org");
        QTest::newRow("newline") << QStringLiteral("Garden\nHouse") << QStringLiteral("owner@example.org\n") + image("line");
        // Both texts start with U+202E, which reverses the direction of what follows, so the
        // letters are written backwards here. The labels must hold that character unchanged.
        QTest::newRow("right-to-left override") << rtl + QStringLiteral("nedraG <b>gpj.exe</b>")
                                                << rtl + QStringLiteral("gro.elpmaxe@renwo");
    }

    // Names and senders are the service's text: shown as it came, as plain
    // text on one line, and a picture it names is never asked for.
    void cloudActivityShowsServiceTextAsItCame()
    {
        QFETCH(QString, name);
        QFETCH(QString, sender);
        InvitedAccount account;
        QVERIFY(account.ready);
        QVERIFY(!account.invite(sender, {name}).isEmpty());
        InvitationModel model(&account.cloud);
        CountedListModel invitations(&model);
        m_images->log.clear();
        Shown shown = showCloudActivity(&invitations);
        QVERIFY(!shown.picture.isNull());
        QQuickItem *list = shown.host->part(QStringLiteral("memberList"));
        QVERIFY(list);
        QQuickItem *row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((row = rowOf(list, 0)), CloudStandIn::kWaitMs);
        const QList<QPair<QString, QString>> texts{{QStringLiteral("memberName"), name},
                                                   {QStringLiteral("memberEmail"), sender}};
        for (const auto &text : texts) {
            QQuickItem *item = row->findChild<QQuickItem *>(text.first);
            QVERIFY2(item, qPrintable(text.first));
            // The text property returns the string as set under any format, so it can't show
            // whether markup was interpreted; the format is checked for that. One line is required
            // even for the row with newlines and the one of 10,000 characters.
            QCOMPARE(item->property("textFormat").toInt(), int(Qt::PlainText));
            QCOMPARE(item->property("text").toString(), text.second);
            QCOMPARE(item->property("lineCount").toInt(), 1);
        }
        // Two further frames with the event loop running give a picture load time to start and
        // reach the server, so that the empty log means something.
        QVERIFY(nextFrame(shown.host.get()));
        QVERIFY(nextFrame(shown.host.get()));
        QCOMPARE(m_images->log, QStringList());
        QCOMPARE(shown.host->warnings(), QStringList());
    }

    // The host publishes the three dates and shows the start date's tab; a
    // day pressed goes to the host as that tab's field.
    void calendarPickReachesTheHost()
    {
        PopOverHost::Options options;
        options.context.insert(QStringLiteral("qtSqlDTS2"), QStringLiteral("2025-03-10 09:00:00 +0000"));
        Shown shown = show(QStringLiteral("AICalendarPicker.qml"), options, QSize(420, 260));
        QVERIFY(!shown.picture.isNull());
        QMetaObject::invokeMethod(shown.host->rootObject(), "selectStartDate");
        QCOMPARE(shown.host->rootObject()->property("selectedTab").toInt(), 1);
        // 2025-03-01 is a Saturday: the 13th stands in row 2, column 5.
        QQuickItem *day = shown.host->part(QStringLiteral("xld25"));
        QVERIFY(day);
        // With weeks from Sunday, rows counted from 0 and columns from 1, row 0 ends with the 1st,
        // row 1 runs from the 2nd to the 8th and row 2 from the 9th to the 15th; the 13th, a
        // Thursday, is the fifth. Checking the text first tells a wrong layout from a wrong click.
        QCOMPARE(day->property("operation").toString(), QStringLiteral("13"));
        QTest::mouseClick(shown.host.get(), Qt::LeftButton, {}, centreOf(day));
        QCOMPARE(shown.host->handler()->callNames(), QStringList{QStringLiteral("dateChanged")});
        const QVariantList args = shown.host->handler()->calls().at(0).toMap().value(QStringLiteral("args")).toList();
        QCOMPARE(args.value(0).toString(), QStringLiteral("start_dt"));
        QVERIFY2(args.value(1).toString().startsWith(QLatin1String("2025-03-13 ")), qPrintable(args.value(1).toString()));
        QCOMPARE(shown.host->warnings(), QStringList());
    }

    void startHereAtTwoScales_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("card");
        // The card grows with the scale: 230 x 1.5 = 345 and 170 x 1.5 = 255 in the next row.
        QTest::newRow("@1") << 1.0 << QSize(230, 170);
        QTest::newRow("@1.5") << 1.5 << QSize(345, 255);
    }

    void startHereAtTwoScales()
    {
        QFETCH(double, scale);
        QFETCH(QSize, card);
        PopOverHost::Options options;
        options.properties.insert(QStringLiteral("pixelScaleFactor"), scale);
        options.properties.insert(QStringLiteral("manualPositioning"), true);
        // 40 pixels are added to the card each way, 270 by 210 at scale 1, so the window leaves
        // room around it.
        Shown shown = show(QStringLiteral("AIStartHere.qml"), options, card + QSize(40, 40));
        QVERIFY(!shown.picture.isNull());
        QCOMPARE(shown.host->warnings(), QStringList());
        QQuickItem *selection = shown.host->part(QStringLiteral("selectionRect"));
        QVERIFY(selection);
        QCOMPARE(selection->size().toSize(), card);
        shown.picture.save(artefact(QStringLiteral("AIStartHere-%1.png").arg(scale)));
    }

private:
    std::unique_ptr<StandInServer> m_images;
};

// The pop-overs' background is drawn by scene-graph geometry, which the
// software renderer leaves out: the pictures are drawn by OpenGL.
int main(int argc, char **argv)
{
    // Both settings must come before the first window, when the scene graph backend is fixed. The
    // variable is dropped because an inherited one, such as software, could choose the backend
    // instead.
    qunsetenv("QT_QUICK_BACKEND");
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::OpenGL);
    QApplication app(argc, argv);
    TestPopOversLive test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_popoverslive.moc"
