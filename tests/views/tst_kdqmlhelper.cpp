// The dialog helper against a main window document that offers the three
// dialogs and reports button presses back the way the real one does; the
// static helpers with a temporary home.

#include "tests/support/qmlwarningguard.h"
#include "tests/support/tracecapture.h"
#include "views/kdqmlhelper.h"

#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// Indexed by dialog kind, so the order has to follow the kind numbers 0 to 2 that execKind()
// takes.
const char *const kHandlers[] = {"messageDialogHandler", "messageInputHandler", "messageRatingInputHandler"};

// Runs an answer once the helper waits in its loop.
void whileWaiting(std::function<void()> answer)
{
    // The exec calls block, so the answer has to be queued before them. A zero timer fires as soon
    // as the helper's own loop runs. Lambdas may capture locals by reference, as the test function
    // is still waiting inside exec at that time.
    QTimer::singleShot(0, std::move(answer));
}

void press(QObject *window, const char *handler, const char *slot)
{
    // Functions written in QML take their parameters as QVariant, so the strings are wrapped. The
    // window is in the same thread, so the call has finished when this returns.
    QMetaObject::invokeMethod(window, "press", Q_ARG(QVariant, QString::fromLatin1(handler)),
                              Q_ARG(QVariant, QString::fromLatin1(slot)));
}

QVariantList shown(QObject *window, const char *function)
{
    // The document keeps the arguments it received under the name of the function. A name not
    // found gives an empty list, the same as a call without arguments; the "calls" property tells
    // the two apart.
    return window->property("shown").toMap().value(QLatin1String(function)).toList();
}

QStringList texts(const QVariantList &values)
{
    QStringList result;
    for (const QVariant &value : values)
        result << value.toString();
    return result;
}

int execKind(KDQMLHelper &helper, int kind)
{
    // Opens the dialog of the given kind with a different text for each argument, so that two
    // swapped arguments show up in what the document received.
    switch (kind) {
    case KDQMLHelper::MessageDialog:
        return helper.execDialogForApplication("Title", "Text", "Informative", "Detailed", "Help", "Cancel", "OK");
    case KDQMLHelper::InputDialog:
        return helper.execInputForApplication("Title", "Text", "Informative", "Detailed", "Help", "Cancel", "OK",
                                              "Initial");
    default:
        return helper.execRatingInputForApplication("Title", "Text", "Local", "Store", "Reply", "Detailed", "Help",
                                                    "Cancel", "OK", "Review", 4);
    }
}
}

class TestKDQMLHelper : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test row, so each starts with a new engine and a window without recorded
    // calls.
    void init()
    {
        m_guard.reset(new QmlWarningGuard);
        m_engine.reset(new QQmlEngine);
        // Watched before the document is loaded, so that warnings raised while loading count too.
        m_guard->watch(m_engine.get());
        QQmlComponent component(m_engine.get(),
                                QUrl::fromLocalFile(QStringLiteral(TEST_QML_DIR "/DialogMainWindow.qml")));
        m_window.reset(component.create());
        QVERIFY2(m_window, qPrintable(component.errorString()));
        // The root is static and shared by all helpers, which is why a test can create a helper
        // without giving it a window.
        KDQMLHelper::setApplicationRootObject(m_window.get());
    }

    void cleanup()
    {
        // Withdrawn before the window is destroyed, so the static root does not point to a deleted
        // object.
        KDQMLHelper::setApplicationRootObject(nullptr);
        QVERIFY2(m_guard->isClean(), qPrintable(m_guard->warnings().join('\n')));
        // Objects created by an engine go before the engine itself.
        m_window.reset();
        m_engine.reset();
    }

    void buttonGivesItsCode_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("code");
        // One row per dialog kind and one column per button: info, cancel, confirm. The codes
        // below follow the columns, so kind 1 with button 2 is "inputConfirmButtonClicked" and
        // gives 1.
        const char *const names[3][3] = {
            {"dialogInfoButtonClicked", "dialogCancelButtonClicked", "dialogConfirmButtonClicked"},
            {"inputInfoButtonClicked", "inputCancelButtonClicked", "inputConfirmButtonClicked"},
            {"ratingInputInfoButtonClicked", "ratingInputCancelButtonClicked", "ratingInputConfirmButtonClicked"}};
        const int codes[3] = {2, 0, 1};
        for (int kind = 0; kind < 3; ++kind) {
            for (int button = 0; button < 3; ++button)
                QTest::newRow(names[kind][button]) << kind << QString::fromLatin1(names[kind][button]) << codes[button];
        }
    }

    void buttonGivesItsCode()
    {
        QFETCH(int, kind);
        QFETCH(QString, slot);
        QFETCH(int, code);
        KDQMLHelper helper;
        QObject *handlerWhileOpen = nullptr;
        whileWaiting([&] {
            // Read before the press, because the property is cleared once the dialog is answered.
            handlerWhileOpen = m_window->property(kHandlers[kind]).value<QObject *>();
            press(m_window.get(), kHandlers[kind], qPrintable(slot));
        });

        // Blocks until the queued press arrives, so the checks below run after the dialog has
        // closed.
        QCOMPARE(execKind(helper, kind), code);

        QCOMPARE(handlerWhileOpen, &helper);
        // The document's property goes back to the number 0, not to a null object.
        QCOMPARE(m_window->property(kHandlers[kind]), QVariant(0));
        QVERIFY(!helper.isWaiting());
    }

    // The document receives the texts in its own order; the rating dialog
    // keeps its own buttons.
    void documentGetsTheTexts()
    {
        const char *const cancel[] = {"dialogCancelButtonClicked", "inputCancelButtonClicked",
                                      "ratingInputCancelButtonClicked"};
        KDQMLHelper helper;
        // One helper asks all three kinds in turn, which also shows that a finished dialog leaves
        // it ready for the next.
        for (int kind = 0; kind < 3; ++kind) {
            whileWaiting([&] { press(m_window.get(), kHandlers[kind], cancel[kind]); });
            QCOMPARE(execKind(helper, kind), 0);
        }
        QCOMPARE(texts(shown(m_window.get(), "prepMessageDialog")),
                 (QStringList{"Title", "Text", "Informative", "Detailed"}));
        QCOMPARE(texts(shown(m_window.get(), "showMessageDialogWithButtons")), (QStringList{"Help", "Cancel", "OK"}));
        QCOMPARE(texts(shown(m_window.get(), "prepInputDialog")),
                 (QStringList{"Title", "Text", "Informative", "Detailed", "Initial"}));
        QCOMPARE(texts(shown(m_window.get(), "showInputDialogWithButtons")), (QStringList{"Help", "Cancel", "OK"}));
        const QVariantList rating = shown(m_window.get(), "prepRatingInputDialog");
        // The initial review text moves behind the detailed text, and the three button labels are
        // not passed on. The rating follows at index 7 and is checked as a number.
        QCOMPARE(texts(rating.mid(0, 7)), (QStringList{"Title", "Text", "Local", "Store", "Reply", "Detailed", "Review"}));
        QCOMPARE(rating.value(7).toInt(), 4);
        QVERIFY(shown(m_window.get(), "showRatingInputDialogWithDefaultButtons").isEmpty());
        // An empty argument list could also mean that the function was not called, so the list of
        // calls is checked as well.
        QVERIFY(m_window->property("calls").toStringList().contains("showRatingInputDialogWithDefaultButtons"));
    }

    void shortDialogsShowOneButton_data()
    {
        QTest::addColumn<bool>("simple");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("code");
        QTest::newRow("close pressed") << true << "dialogConfirmButtonClicked" << 1;
        // Dismissing the dialog arrives as cancel and gives 0, even though no cancel button is
        // shown.
        QTest::newRow("dismissed") << true << "dialogCancelButtonClicked" << 0;
        QTest::newRow("quick info") << false << "dialogConfirmButtonClicked" << 1;
    }

    void shortDialogsShowOneButton()
    {
        QFETCH(bool, simple);
        QFETCH(QString, slot);
        QFETCH(int, code);
        KDQMLHelper helper;
        whileWaiting([&] { press(m_window.get(), "messageDialogHandler", qPrintable(slot)); });
        if (simple) {
            QCOMPARE(helper.execSimpleDialogWithCloseButton("Export failed", "The folder is read-only."), code);
            // Empty labels for the first two buttons leave one button with text.
            QCOMPARE(texts(shown(m_window.get(), "showMessageDialogWithButtons")), (QStringList{"", "", "Close"}));
        } else {
            helper.quickInfoDialog("Export failed", "The folder is read-only.", "Got it");
            // The answer is read from lastResult(), since the quick dialog is called without using
            // a return value.
            QCOMPARE(helper.lastResult(), code);
            QCOMPARE(texts(shown(m_window.get(), "showMessageDialogWithButtons")), (QStringList{"", "", "Got it"}));
        }
        // The title fills both the title and the text, the message goes into the informative text,
        // and the detailed text stays empty.
        QCOMPARE(texts(shown(m_window.get(), "prepMessageDialog")),
                 (QStringList{"Export failed", "Export failed", "The folder is read-only.", ""}));
    }

    // The input dialog reports confirm twice (button and accepted event);
    // the value is read only once the dialog has closed.
    void inputConfirmedTwiceEndsOnce()
    {
        KDQMLHelper helper;
        QString readWhileOpen = QStringLiteral("unset");
        whileWaiting([&] {
            m_window->setProperty("inputValue", QStringLiteral("Groceries"));
            // The field already holds "Groceries" at this point, yet the helper has no value to
            // give until the dialog closes.
            readWhileOpen = helper.inputGetLastValue();
            press(m_window.get(), "messageInputHandler", "inputConfirmButtonClicked");
            // The first press has already answered the dialog; the second must neither change the
            // result nor disturb a later wait.
            press(m_window.get(), "messageInputHandler", "inputConfirmButtonClicked");
        });

        QCOMPARE(execKind(helper, KDQMLHelper::InputDialog), 1);
        // A cancel arriving after the end is ignored, so lastResult() below stays 1 and does not
        // become 0.
        helper.inputCancelButtonClicked();  // late report from the document

        QCOMPARE(readWhileOpen, QString());
        QCOMPARE(helper.lastResult(), 1);
        QCOMPARE(helper.inputGetLastValue(), QStringLiteral("Groceries"));
    }

    void ratingValuesAreReadBack()
    {
        KDQMLHelper helper;
        whileWaiting([&] {
            m_window->setProperty("currentRating", 5);
            m_window->setProperty("replyValue", QStringLiteral("me@example.org"));
            m_window->setProperty("forkRateOnAppStore", true);
            press(m_window.get(), "messageRatingInputHandler", "ratingInputConfirmButtonClicked");
        });
        QCOMPARE(execKind(helper, KDQMLHelper::RatingDialog), 1);
        // The rating is handed back as text, although the window holds it as a number. The 5
        // replaces the initial 4.
        QCOMPARE(helper.ratingInputGetLastRatingValue(), QStringLiteral("5"));
        // The test sets no review, so this is the initial text from execKind(), returned
        // unchanged.
        QCOMPARE(helper.ratingInputGetLastReviewValue(), QStringLiteral("Review"));
        QCOMPARE(helper.ratingInputGetLastReplyValue(), QStringLiteral("me@example.org"));
        QVERIFY(helper.ratingInputGetLastRateOnAppStoreValue());
    }

    void withoutWindowNothingIsShown()
    {
        KDQMLHelper::setApplicationRootObject(nullptr);
        KDQMLHelper helper;
        // No answer is queued: without a window each call has to return 0 at once, as a helper
        // that started to wait would hang here.
        for (int kind = 0; kind < 3; ++kind)
            QCOMPARE(execKind(helper, kind), 0);
        // A button report without an open dialog leaves the result at 0 instead of turning it into
        // 1.
        helper.dialogConfirmButtonClicked();
        QCOMPARE(helper.lastResult(), 0);
        QCOMPARE(helper.inputGetLastValue(), QString());
        QVERIFY(!helper.ratingInputGetLastRateOnAppStoreValue());
        QVERIFY(!KDQMLHelper::hideAllPicker());
        // The window still exists and is merely no longer registered, so it can show that no call
        // reached it.
        QVERIFY(m_window->property("calls").toStringList().isEmpty());
    }

    // The window holds one dialog of each kind: a second request for a kind
    // that is open is refused, and the first caller still gets its answer.
    void busyKindRefusesFurtherRequests()
    {
        KDQMLHelper first;
        KDQMLHelper second;
        // None of the button codes is -1, so a value left at -1 would show that the nested call
        // did not take place.
        int secondResult = -1;
        int sameHelperResult = -1;
        int otherKindResult = -1;
        QStringList trace;
        whileWaiting([&] {
            TraceCapture capture;
            // Both calls run inside the first helper's wait and must return 0 straight away, since
            // no answer is queued for them. The second shows that the helper already waiting is
            // refused as well.
            secondResult = second.execDialogForApplication("Other", "Other", "", "", "", "Cancel", "OK");
            sameHelperResult = first.execDialogForApplication("Again", "Again", "", "", "", "Cancel", "OK");
            trace = TraceCapture::messages();
            KDQMLHelper input;
            // A different kind is free, so it opens and waits in a loop nested in the first one.
            // It is answered and finished before the first dialog gets its confirm below.
            whileWaiting([&] { press(m_window.get(), "messageInputHandler", "inputConfirmButtonClicked"); });
            otherKindResult = execKind(input, KDQMLHelper::InputDialog);
            press(m_window.get(), "messageDialogHandler", "dialogConfirmButtonClicked");
        });

        QCOMPARE(first.execDialogForApplication("First", "First", "", "", "", "Cancel", "OK"), 1);

        QCOMPARE(secondResult, 0);
        QCOMPARE(sameHelperResult, 0);
        QCOMPARE(otherKindResult, 1);
        // One call in the list means the refused requests did not reach the document and the first
        // question stayed in place.
        QCOMPARE(m_window->property("calls").toStringList().count("prepMessageDialog"), 1);
        QCOMPARE(texts(shown(m_window.get(), "prepMessageDialog")).value(0), QStringLiteral("First"));
        // Two requests were refused, but one message with this word is expected.
        QCOMPARE(trace.filter(QStringLiteral("refused")).size(), 1);
        // Once answered, the kind is free again.
        whileWaiting([&] { press(m_window.get(), "messageDialogHandler", "dialogCancelButtonClicked"); });
        QCOMPARE(second.execDialogForApplication("Other", "Other", "", "", "", "Cancel", "OK"), 0);
        QCOMPARE(m_window->property("calls").toStringList().count("prepMessageDialog"), 2);
    }

    // A window taken down while its question is open ends the wait as a
    // cancel, and the kind is free for the next window.
    void aWindowGoneEndsTheWait()
    {
        KDQMLHelper helper;
        // Destroys the window from inside the helper's loop, with no button pressed. The helper
        // has to notice this itself, or the call below would not return.
        whileWaiting([&] { m_window.reset(); });
        QCOMPARE(execKind(helper, KDQMLHelper::MessageDialog), 0);
        QVERIFY(!helper.isWaiting());

        // Called by hand to build and register a new window, as Qt Test calls it just once per
        // test row.
        init();
        KDQMLHelper next;
        whileWaiting([&] { press(m_window.get(), "messageDialogHandler", "dialogConfirmButtonClicked"); });
        QCOMPARE(execKind(next, KDQMLHelper::MessageDialog), 1);
    }

    void hideAllPickerAsksTheContainer()
    {
        QQmlComponent component(m_engine.get());
        // The item sits two levels below the root, so finding it takes a search through all
        // descendants. It counts the calls it receives.
        component.setData("import QtQuick 2.10\n"
                          "Item { Item { Item { objectName: \"mapLayoutItem\"; property int hidden: 0\n"
                          "  function hideAllPicker() { hidden = hidden + 1 } } } }",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QVERIFY(!KDQMLHelper::hideAllPicker());  // the window has no container yet
        KDQMLHelper::setApplicationRootObject(root.get());

        QVERIFY(KDQMLHelper::hideAllPicker());
        // The count is 1, as the earlier call went to a window without such an item and returned
        // false.
        QCOMPARE(root->findChild<QObject *>("mapLayoutItem")->property("hidden").toInt(), 1);
    }

    void pathFromQMLFolder_data()
    {
        QTest::addColumn<bool>("urlDescriptor");
        // Both rows expect the same path: the flag makes no difference to the result, which has
        // the qrc: prefix either way.
        QTest::newRow("with descriptor") << true;
        QTest::newRow("without descriptor") << false;
    }

    void pathFromQMLFolder()
    {
        QFETCH(bool, urlDescriptor);
        QCOMPARE(KDQMLHelper::getPathFromQMLFolder("AIAboutDialog.qml", urlDescriptor),
                 QStringLiteral("qrc:/QMLUI/AIAboutDialog.qml"));
    }

    void sharedFilesFolder()
    {
        QTemporaryDir dir;
        // The folder is looked up below HOME, so the variable points to a temporary directory for
        // the test and its old value is kept.
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", dir.path().toUtf8());
        const QString made = KDQMLHelper::getSharedFilesFolder();
        // The folder exists by now, so the second call has to return the same path and not fail on
        // creating it.
        const QString again = KDQMLHelper::getSharedFilesFolder();
        QFile blocker(dir.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // HOME now names a plain file. No folder can be created below a file, so the answer is an
        // empty string.
        qputenv("HOME", dir.filePath("file").toUtf8());
        const QString impossible = KDQMLHelper::getSharedFilesFolder();
        // Put back ahead of the comparisons, because a failing one leaves the function at once and
        // later tests would run with the wrong HOME.
        qputenv("HOME", home);

        QCOMPARE(made, dir.path() + "/shared-files");
        QVERIFY(QFileInfo(made).isDir());
        QCOMPARE(again, made);
        QCOMPARE(impossible, QString());
    }

    void importPathsKeepTheSystemModules()
    {
        QQmlEngine engine;
        KDQMLHelper::setAppImportPath(&engine);
        const QString app = QCoreApplication::applicationDirPath();
        // Setting the application's path must not push out Qt's own module folder, or imports such
        // as QtQuick would no longer be found there. The order of the paths is left open.
        QVERIFY(engine.importPathList().contains(QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath)));
        QVERIFY(engine.importPathList().contains(app));
    }

private:
    // Destroyed in reverse order: the window, then its engine, then the guard watching that
    // engine.
    std::unique_ptr<QmlWarningGuard> m_guard;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_window;
};

// Creates the application object, which the timers and the helper's waiting loops depend on.
QTEST_MAIN(TestKDQMLHelper)
#include "tst_kdqmlhelper.moc"
