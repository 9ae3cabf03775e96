// A reminder in the real window under Xvfb, on the real clock: a task whose
// review time is a moment ahead pops up at the screen's bottom-right corner
// (Xvfb has no taskbar), and a real click on it shows Next Steps with the
// task selected. Pictures are kept under artefacts/reminders.

#include "data/tasks/speciallists.h"
#include "integration/reminders/kdofficepopupwindow.h"
#include "integration/reminders/managerpopup.h"
#include "tests/app/livefixture.h"
#include "tests/integration/popupfixture.h"
#include "views/dock/aiactiondockwidget.h"

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {
const QString kTask = QStringLiteral("LIVE-REMINDER");

// Gives null while no popup is open, because value(0) on an empty list returns a default pointer.
// That lets the test poll it until the reminder arrives.
KDOfficePopupWindow *firstPopup()
{
    return ManagerPopup::instance()->openPopups().value(0);
}
}

// One main window serves the whole class: it is built in initTestCase and kept in m_harness until
// cleanupTestCase. The popups are closed first there, while the window still exists.
class TestRemindersLive : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> m_harness;

    // Reads the UID column of the current row, whatever column is current. Without a current row
    // the index is invalid and the result is an empty string, so it can be polled before anything
    // is selected.
    QString selectedUID() const
    {
        const QModelIndex current = m_harness->controller.sceneController()->selectionModel()->currentIndex();
        return current.sibling(current.row(), ActionModel::UIDColumn).data().toString();
    }

private slots:
    void initTestCase()
    {
        setUpLiveDocuments();
        QVERIFY(startOnNewDatabase({{QStringLiteral("notificationOnScreenTime"), 0}}));
        m_harness = std::make_unique<MainWindowHarness>(mainDocument());
        QVERIFY(exposedWindow(*m_harness));
    }

    void cleanupTestCase()
    {
        PopupFixture::closeAll();
        m_harness.reset();
    }

    void reminderPopsUpAndAClickShowsTheTask()
    {
        // The project is stored as well because the popup takes its subtitle from the project's
        // name.
        QVERIFY(execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                          {QStringLiteral("LIVE-HOME"), QStringLiteral("Home")}));
        const QDateTime due = QDateTime::currentDateTime().addSecs(2);
        QVERIFY(execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, review_dt, comment) "
                                         "values (?, ?, ?, ?, ?)"),
                          {kTask, QStringLiteral("Call the plumber"), QStringLiteral("LIVE-HOME"),
                           KDHelper::dateTimeToSQLString(due), QStringLiteral("About the kitchen tap.")}));
        // Starting from the Inbox makes the later check on the current list meaningful: only the
        // click on the popup should bring up Next Steps. The task was written with plain SQL, so
        // the reminders are then reloaded explicitly.
        m_harness->controller.goToInbox();
        m_harness->controller.reloadReminders();
        QVERIFY(QTest::qWaitFor([] { return firstPopup() != nullptr; }, 20000));
        KDOfficePopupWindow *popup = firstPopup();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        // The match is exact, so the wait ends only when the opacity has arrived at 200/255, about
        // 0.78.
        QVERIFY(QTest::qWaitFor([popup] { return popup->windowOpacity() == 200 / 255.0; }, 5000));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The popup keeps 10 pixels from the right edge and 20 from the bottom. On a 1920 by 1080
        // screen its top-left corner is at 1550, 980.
        QCOMPARE(popup->geometry(), QRect(screen.width() - 10 - 360, screen.height() - 20 - 80, 360, 80));
        QCOMPARE(popup->title(), QStringLiteral("Call the plumber"));
        QCOMPARE(popup->subtitle(), QStringLiteral("Home"));
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        QVERIFY(shot.save(artefact(QStringLiteral("popup-screen.png"))));
        QVERIFY(nearColour(shot.pixelColor(popup->geometry().topLeft() + QPoint(2, 2)),
                           KDOfficePopupWindow::accentColor()));

        // The click may hide the popup or delete it, and either counts as closed. The QPointer
        // turns null on deletion, where the plain pointer would dangle.
        QPointer<KDOfficePopupWindow> kept(popup);
        QVERIFY(clickAt(popup->geometry().center()));
        QVERIFY(QTest::qWaitFor([&kept] { return kept.isNull() || !kept->isVisible(); }, 5000));
        QVERIFY(QTest::qWaitFor([this] { return selectedUID() == kTask; }, 5000));
        QCOMPARE(m_harness->controller.sceneController()->currentProjectUID(), SpecialLists::InternalReviewNextSteps);
        QTest::qWait(500);
        qWarning() << "after wait" << selectedUID();
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(artefact(QStringLiteral("next-steps-selected.png"))));
    }
};

QTEST_MAIN(TestRemindersLive)
#include "tst_reminderslive.moc"
