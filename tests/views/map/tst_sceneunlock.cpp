// Unlocking protection levels from the authorize picker: passwords are
// checked level by level by the preferences object, as salted digests, and
// the level goes to the list controller and, 50 ms later, the library trees.

#include "tests/views/map/scenetestfixture.h"

#include "app/preferenceshandler.h"
#include "data/library/projectlistmodel.h"
#include "tests/views/dock/listcontrollerfixture.h"

#include <QCryptographicHash>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>

namespace {
// The whole text is compared, so a change of wording in the controller's answer fails these cases.
// A password that opens a level answers with an empty string instead.
const QString kMessage = QStringLiteral("Password does not match any Authentication Level. Please verify.");

// At namespace scope because a Qt message handler is a plain function pointer and cannot capture a
// local list.
QStringList g_messages;
void collectMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // Nothing is passed on to the previous handler, so messages are not printed while this one is
    // installed.
    g_messages << message;
}

// Keeps one entry per emission, in order, so a comparison with a one-element list checks both the
// level and that the signal came exactly once.
QList<int> levels(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values << arguments.value(0).toInt();
    return values;
}
}

// Each case stores passwords, builds a scene, spies on the level signal and then types a password
// into the controller. The answer text and the emitted levels are checked together, since a
// refusal must both return the message and emit nothing.
class TestSceneUnlock : public QObject
{
    Q_OBJECT

private:
    // Shared by all cases and longer-lived than their local engines, which hold only a pointer to
    // it: a context property does not take ownership.
    PreferencesHandler m_preferences;

    void publishPreferences(QQmlEngine &engine)
    {
        engine.rootContext()->setContextProperty(QStringLiteral("QtPreferencesHandler"), &m_preferences);
    }

private slots:
    // Qt Test calls this before each test function and again before each data row.
    void init() { resetSceneSettings(); }

    // Passwords by level (a QByteArray is stored as it is, the way an old
    // unsalted digest was), the password typed and the level opened.
    void unlocking_data()
    {
        QTest::addColumn<QVariantMap>("passwords");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("opened");
        const QByteArray sha1 = QCryptographicHash::hash(QByteArrayLiteral("old"), QCryptographicHash::Sha1);
        // Two levels match, and the higher one opens: 5, not 3.
        QTest::newRow("same password on 3 and 5") << QVariantMap{{"3", "tiger"}, {"5", "tiger"}} << "tiger" << 5;
        QTest::newRow("universal first") << QVariantMap{{"99", "tiger"}, {"5", "tiger"}} << "tiger" << 99;
        QTest::newRow("the level of its own") << QVariantMap{{"2", "lion"}, {"4", "tiger"}} << "lion" << 2;
        // Level 0 is a real result that is emitted like the others, which is why a refusal is
        // marked with -1.
        QTest::newRow("level 0 only") << QVariantMap{{"0", "mouse"}, {"3", "tiger"}} << "mouse" << 0;
        QTest::newRow("wrong") << QVariantMap{{"3", "tiger"}} << "Tiger" << -1;
        QTest::newRow("empty") << QVariantMap{{"3", "tiger"}} << "" << -1;
        QTest::newRow("no passwords") << QVariantMap{} << "tiger" << -1;
        // The stored bytes are exactly the SHA-1 of the typed word, and the level must still stay
        // closed.
        QTest::newRow("legacy unsalted digest") << QVariantMap{{"4", sha1}} << "old" << -1;
    }

    void unlocking()
    {
        QFETCH(QVariantMap, passwords);
        QFETCH(QString, typed);
        QFETCH(int, opened);
        for (auto it = passwords.cbegin(); it != passwords.cend(); ++it) {
            // The variant's type picks the path: raw bytes go straight into the settings, while
            // text goes through the preferences object.
            if (it.value().type() == QVariant::ByteArray)
                sceneSettings().setValue(QStringLiteral("PWLevel") + it.key(), it.value());
            else
                m_preferences.setPasswordForLevel(it.value().toString(), it.key().toInt());
        }
        SceneTest t;
        publishPreferences(t.stage.engine);
        QSignalSpy changed(&t.controller(), &AIActionMapWidget::authenticationLevelChanged);

        g_messages.clear();
        QtMessageHandler previous = qInstallMessageHandler(collectMessage);
        const QString answer = t.controller().authorizeButtonPressed(typed);
        // Restored before the checks, because a failing QCOMPARE returns from the function and
        // would leave the collector installed.
        qInstallMessageHandler(previous);

        QCOMPARE(answer, opened < 0 ? kMessage : QString());
        QCOMPARE(levels(changed), opened < 0 ? QList<int>() : QList<int>{opened});
        // No trace line carries the password.
        if (!typed.isEmpty())
            QVERIFY(g_messages.filter(typed).isEmpty());
    }

    void lockingGivesZero()
    {
        SceneTest t;
        QSignalSpy changed(&t.controller(), &AIActionMapWidget::authenticationLevelChanged);
        t.controller().deauthorizeButtonPressed();
        QCOMPARE(levels(changed), QList<int>{0});
    }

    // Without the preferences object nothing opens.
    void noPreferencesOpenNothing()
    {
        // The password is stored but the object is not published to the engine, so the refusal
        // comes from the missing object and not from a wrong password.
        m_preferences.setPasswordForLevel(QStringLiteral("tiger"), 3);
        SceneTest t;
        QSignalSpy changed(&t.controller(), &AIActionMapWidget::authenticationLevelChanged);
        QCOMPARE(t.controller().authorizeButtonPressed(QStringLiteral("tiger")), kMessage);
        QCOMPARE(changed.count(), 0);
    }

    // The trees take the level 50 ms later, after the Inbox is recounted.
    void theLibraryTreesFollowLater()
    {
        SceneTest t;
        t.controller().setLibraryAuthenticationLevel(3);
        QCOMPARE(t.controller().libraryAuthenticationLevel(), 3);
        // Read before the event loop runs again, so the delayed update cannot have arrived yet.
        QCOMPARE(t.controller().projectModel()->authenticationLevel(), 0);
        QTRY_COMPARE(t.controller().projectModel()->authenticationLevel(), 3);
        // No waiting here: once the project tree has the level, the other two trees must have it
        // as well.
        QCOMPARE(t.controller().focusModel()->authenticationLevel(), 3);
        QCOMPARE(t.controller().contextModel()->authenticationLevel(), 3);
    }

    // With the list controller behind the picker: a lower level replaces a
    // higher one, and the projects dashboard keeps the library's level.
    void theListControllerTakesTheLevel()
    {
        m_preferences.setPasswordForLevel(QStringLiteral("tiger"), 4);
        m_preferences.setPasswordForLevel(QStringLiteral("mouse"), 0);
        ListControllerTest t;
        QQmlEngine engine;
        // Context properties are set before the component is created, so its bindings find them on
        // first evaluation.
        engine.rootContext()->setContextProperty(QStringLiteral("kdGlobalsHandler"), new KDGlobalsHandler(&engine));
        publishPreferences(engine);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/scenestubs/SceneMainWindow.qml")));
        // Declared after the engine, so the window is destroyed before it.
        std::unique_ptr<QObject> window(component.create());
        QVERIFY2(window, qPrintable(component.errorString()));
        t.scene().initSceneView(&engine, window.get());
        t.scene().startupFinised();
        t.choose(QStringLiteral("P1"));

        QCOMPARE(t.scene().authorizeButtonPressed(QStringLiteral("tiger")), QString());
        QCOMPARE(t.list->authenticationLevel(), 4);
        QCOMPARE(t.scene().libraryAuthenticationLevel(), 4);
        QTRY_COMPARE(t.scene().projectModel()->authenticationLevel(), 4);

        // Level 0 has its own password here, so typing it takes the list from 4 down to 0.
        QCOMPARE(t.scene().authorizeButtonPressed(QStringLiteral("mouse")), QString());
        QCOMPARE(t.list->authenticationLevel(), 0);
        QTRY_COMPARE(t.scene().projectModel()->authenticationLevel(), 0);

        t.choose(QStringLiteral("INTERNAL PROJECT DASHBOARD"));
        QCOMPARE(t.scene().authorizeButtonPressed(QStringLiteral("tiger")), QString());
        QCOMPARE(t.list->authenticationLevel(), 4);
        // Still 0 from the step before, while the list itself has moved to 4.
        QCOMPARE(t.scene().libraryAuthenticationLevel(), 0);
        // A fixed wait well past the 50 ms delay: the tree is already at 0, so a retrying
        // comparison would pass at once and miss a late change.
        QTest::qWait(120);
        QCOMPARE(t.scene().projectModel()->authenticationLevel(), 0);
    }
};

QTEST_MAIN(TestSceneUnlock)
#include "tst_sceneunlock.moc"
