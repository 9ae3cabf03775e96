// The touch window (main.qml) with its dialogs drawn inside it, in the
// real window under Xvfb on "android" and "ios", asked by the real dialog
// helper and answered by real clicks through the X server: emptying the
// trash asks first; a click on the dimmed window and Cancel write nothing,
// the panel's confirm button purges the trashed rows with their change-log
// and push-queue rows. Pictures are kept under artefacts/inplace-dialogs.

#include "platform/dialogservice.h"
#include "tests/app/dialogfixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
int rowsOf(const QString &sql)
{
    return scalar(sql).toInt();
}

const QString kTrashed = QStringLiteral("select count(*) from aiitems where uid like 'TRASH-%' and deleted_flag=1");
const QString kLogged = QStringLiteral("select count(*) from aisynclog where uid like 'TRASH-%'");
const QString kQueued = QStringLiteral("select count(*) from aisyncdispatch where uid like 'TRASH-%'");
}

class TestInplaceDialogsLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void init()
    {
        QVERIFY(startOnNewDatabase({}));
        DialogService::setInstance(nullptr);
    }

    void cleanup() { qunsetenv("TOLLIBAR_PLATFORM_OS"); }

    void emptyingTheTrashAsksInPlace_data()
    {
        QTest::addColumn<QByteArray>("os");
        QTest::newRow("android") << QByteArray("android");
        QTest::newRow("ios") << QByteArray("ios");
    }

    void emptyingTheTrashAsksInPlace()
    {
        QFETCH(QByteArray, os);
        qputenv("TOLLIBAR_PLATFORM_OS", os);
        QVERIFY(addInboxTasks({QStringLiteral("TRASH-1"), QStringLiteral("TRASH-2")}));
        QVERIFY(execBound(QStringLiteral("update aiitems set deleted_flag=1 where uid like 'TRASH-%'")));
        MainWindowHarness harness(QUrl(QStringLiteral("qrc:///QMLUI/main.qml")));
        QVERIFY(settledContainer(harness));
        QCOMPARE(dialogNamed(harness, "messageDialog_"), nullptr);
        const int logBefore = rowsOf(kLogged);
        const int queueBefore = rowsOf(kQueued);
        const auto dialog = [&harness] { return dialogNamed(harness, "messageDialog_"); };

        // The dimmed window takes the click and the question stays; Cancel
        // answers it.
        int trashedAfterDimClick = -1;
        bool shownAfterDimClick = false;
        WhenShown dismissing(dialog, [&](QObject *shown, QQuickWindow *window) {
            window->grabWindow().save(artefact(QStringLiteral("empty-trash-%1.png").arg(QString::fromLatin1(os))));
            clickAt(window->mapToGlobal(QPoint(6, window->height() - 6)));
            QTest::qWait(200);
            trashedAfterDimClick = rowsOf(kTrashed);
            shownAfterDimClick = shown->property("visible").toBool();
            clickOn(partOf(shown, "cancelButton"));
        });
        harness.controller.listController()->emptyTrash();
        QTRY_VERIFY_WITH_TIMEOUT(dismissing.acted && !dialog()->property("visible").toBool(), 20000);
        QCOMPARE(shownAfterDimClick, true);
        QCOMPARE(trashedAfterDimClick, 2);
        QCOMPARE(rowsOf(kTrashed), 2);
        QCOMPARE(rowsOf(kLogged), logBefore);

        WhenShown confirming(dialog, [](QObject *shown, QQuickWindow *) { clickOn(partOf(shown, "confirmButton")); });
        harness.controller.listController()->emptyTrash();
        QTRY_VERIFY_WITH_TIMEOUT(confirming.acted && !dialog()->property("visible").toBool(), 20000);
        QTRY_COMPARE(rowsOf(kTrashed), 0);
        QCOMPARE(rowsOf(kLogged), logBefore + 2);
        QCOMPARE(rowsOf(kQueued), queueBefore + 2);
        QVERIFY(qobject_cast<QQuickWindow *>(harness.root)->grabWindow().save(
            artefact(QStringLiteral("trash-emptied-%1.png").arg(QString::fromLatin1(os)))));
    }
};

QTEST_MAIN(TestInplaceDialogsLive)
#include "tst_inplacedialogslive.moc"
