// The real dialog helper asking through the touch window documents and the
// dialogs they draw inside themselves: a real click on each button ends
// the helper's wait with that button's code once, though a confirmation
// reaches two of the window's handlers, and what the user typed or chose
// comes back.

#include "app/qmltypes.h"
#include "tests/support/qmltestharness.h"
#include "tests/support/recordinghandlers.h"
#include "views/kdqmlhelper.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// Names two properties of the document's root object: the one holding the dialog item, and the one
// holding the handler, which must read 0 again after an answer.
struct Kind
{
    const char *dialog;
    const char *handler;
};

// The position in this table is the kind number that ask(), part() and click() take, so its order
// must match the switch in ask(): 1 is the text input in both.
const Kind kKinds[] = {{"messageDialog_", "messageDialogHandler"},
                       {"textInputDialog_", "messageInputHandler"},
                       {"ratingInputDialog_", "messageRatingInputHandler"}};

// What each button answers, in the order a test presses them.
const char *const kButtons[] = {"confirmButton", "cancelButton", "infoButton"};
// Parallel to kButtons: confirm answers 1, cancel 0, info 2. A button added there needs its code
// at the same position here.
const int kCodes[] = {1, 0, 2};

// Blocks until the dialog is answered, so the answer has to be queued with whileWaiting()
// beforehand. The info, cancel and confirm texts are passed in that order, and "Groceries" is the
// text the input starts with.
int ask(KDQMLHelper &helper, int kind)
{
    switch (kind) {
    case 0:
        return helper.execDialogForApplication("Empty Trash", "Empty the trash?", "It cannot be undone.", QString(),
                                               "Info", "Cancel", "Empty");
    case 1:
        return helper.execInputForApplication("Rename", "New name", QString(), QString(), "Help", "Cancel", "Rename",
                                              "Groceries");
    default:
        return helper.execRatingInputForApplication("Rate", "Rate Tollibar", "Tell us", "Tell the store", "Reply to",
                                                    QString(), QString(), QString(), QString(), "Review", 4);
    }
}
}

class TestTouchDialogHelper : public QObject
{
    Q_OBJECT

private:
    // Declared before m_root, so the root object is destroyed ahead of the engine that made it
    // even without cleanup().
    std::unique_ptr<QQmlEngine> m_engine;
    QmlTestHarness *m_harness = nullptr;
    std::unique_ptr<QObject> m_root;

    QQuickWindow *window() const { return qobject_cast<QQuickWindow *>(m_root.get()); }

    void open(const QString &document, const QString &os)
    {
        // The platform is set before the document is created, so that its bindings see it from
        // their first evaluation.
        m_harness->usePlatform(os);
        QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/QMLUI/") + document));
        m_root.reset(component.createWithInitialProperties({{"width", 600}, {"height", 800}}));
        QVERIFY2(m_root, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        KDQMLHelper::setApplicationRootObject(m_root.get());
    }

    // Through the items drawn, which a repeater's stars are among.
    static QQuickItem *drawnPart(QQuickItem *item, const QString &name)
    {
        // A null item comes straight back as null, so a dialog property without an item gives "not
        // found" rather than a crash. Otherwise the search goes depth first and the first match
        // wins.
        if (!item || item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = drawnPart(child, name))
                return found;
        }
        return nullptr;
    }

    QQuickItem *part(int kind, const char *name) const
    {
        return drawnPart(m_root->property(kKinds[kind].dialog).value<QQuickItem *>(), QLatin1String(name));
    }

    // A click on the middle of the dialog's item, once the window has laid
    // the shown dialog out.
    void click(int kind, const char *name)
    {
        // Grabbing renders the window synchronously, so the positions and sizes read below are
        // those of the shown dialog and not of the state before it opened.
        window()->grabWindow();
        QQuickItem *item = part(kind, name);
        QVERIFY2(item && item->isVisible(), name);
        // The middle is taken in the item's own coordinates and then mapped: a 100 by 40 button
        // gives (50, 20), to which mapToScene adds its place in the window.
        const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, middle.toPoint());
    }

    void type(const char *text)
    {
        // Keys go to the window and thus to whichever item has the focus; a test that wants
        // another field clicks it first.
        for (const char *c = text; *c; ++c)
            QTest::keyClick(window(), *c);
    }

    // The answer runs once the helper waits in its loop.
    static void whileWaiting(std::function<void()> answer) { QTimer::singleShot(0, std::move(answer)); }

    static void addDocumentRows()
    {
        // Two documents by three systems make six rows, the first named "main.qml, ios". Both
        // columns are QString because QFETCH needs exactly the declared type.
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("os");
        for (const char *document : {"main.qml", "mainWindowsRT.qml"}) {
            for (const char *os : {"ios", "android", "winrt"})
                QTest::addRow("%s, %s", document, os) << QString::fromLatin1(document) << QString::fromLatin1(os);
        }
    }

private slots:
    void init()
    {
        // Runs before each data row, so every row gets a new engine and harness and none inherits
        // dialog state.
        QmlTypes::registerAll();
        m_engine = std::make_unique<QQmlEngine>();
        QmlTypes::publishContext(m_engine.get());
        m_harness = QmlTestHarness::install(m_engine.get());
        // The rating dialog shows its info button only with a store to link to.
        m_harness->qtHandler()->setRatingLinkAppStore(true);
    }

    void cleanup()
    {
        // Cleared while the object still exists, so that the helper is not left pointing at a
        // destroyed root.
        KDQMLHelper::setApplicationRootObject(nullptr);
        const QStringList warnings = m_harness->takeWarnings();
        if (window())
            window()->setVisible(false);
        // QML objects go before their engine. The check on the warnings stands last because a
        // failing QVERIFY2 returns at once and would skip this teardown.
        m_root.reset();
        m_engine.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    void eachButtonEndsTheWaitWithItsCode_data() { addDocumentRows(); }

    void eachButtonEndsTheWaitWithItsCode()
    {
        QFETCH(QString, document);
        QFETCH(QString, os);
        open(document, os);
        for (int kind = 0; kind < 3; ++kind) {
            QList<int> codes;
            for (const char *button : kButtons) {
                KDQMLHelper helper;
                // Capturing by reference works because ask() does not return before the click has
                // run, while helper, kind and button are still in scope.
                whileWaiting([&] { click(kind, button); });
                codes << ask(helper, kind);
                QCOMPARE(m_root->property(kKinds[kind].handler), QVariant(0));
                // The dialog has to be gone before the next round opens it again with another
                // button in mind.
                QCOMPARE(part(kind, "backgroundFiller_")->isVisible(), false);
            }
            QCOMPARE(codes, QList<int>(std::begin(kCodes), std::end(kCodes)));
        }
    }

    void theTypedValuesComeBack_data() { addDocumentRows(); }

    void theTypedValuesComeBack()
    {
        QFETCH(QString, document);
        QFETCH(QString, os);
        open(document, os);
        KDQMLHelper helper;
        // No click on the field comes first: the input takes keys as soon as it is shown, with the
        // cursor behind "Groceries".
        whileWaiting([&] {
            type(" list");
            click(1, "confirmButton");
        });
        QCOMPARE(ask(helper, 1), 1);
        QCOMPARE(helper.inputGetLastValue(), QStringLiteral("Groceries list"));

        // After the star the review field receives the keys by itself, whereas the reply field has
        // to be clicked.
        whileWaiting([&] {
            click(2, "ratingStarCell2");
            type("Fine");
            click(2, "dialogReplyInput");
            type("ada@example.test");
            click(2, "confirmButton");
        });
        QCOMPARE(ask(helper, 2), 1);
        // The rating comes back as text. The parentheses keep the commas inside the braces from
        // splitting the macro's arguments.
        QCOMPARE((QStringList{helper.ratingInputGetLastRatingValue(), helper.ratingInputGetLastReviewValue(),
                              helper.ratingInputGetLastReplyValue()}),
                 (QStringList{"2", "Fine", "ada@example.test"}));
        QCOMPARE(helper.ratingInputGetLastRateOnAppStoreValue(), false);
    }

    // A store rating turns the confirm button into the store's and the
    // helper reads that mode back.
    void theStoreModeComesBack()
    {
        // Only five stars lead to the store here, and the test presses the fifth. The test above
        // sets no such list and reads false.
        m_harness->qtHandler()->setRatingForkOnAppStoreFor({5});
        open(QStringLiteral("main.qml"), QStringLiteral("ios"));
        KDQMLHelper helper;
        whileWaiting([&] {
            click(2, "ratingStarCell5");
            click(2, "confirmButton");
        });
        QCOMPARE(ask(helper, 2), 1);
        QCOMPARE(helper.ratingInputGetLastRatingValue(), QStringLiteral("5"));
        QCOMPARE(helper.ratingInputGetLastRateOnAppStoreValue(), true);
    }

    void theOneButtonFormsShowTheirButton_data() { addDocumentRows(); }

    void theOneButtonFormsShowTheirButton()
    {
        QFETCH(QString, document);
        QFETCH(QString, os);
        open(document, os);
        KDQMLHelper helper;
        QStringList seen;
        const auto answer = [&] {
            window()->grabWindow();
            // All three buttons are looked at, so a second visible one would lengthen the list and
            // fail the comparison.
            for (const char *button : kButtons) {
                if (part(0, button)->isVisible())
                    seen << part(0, button)->property("text").toString();
            }
            click(0, "confirmButton");
        };
        whileWaiting(answer);
        QCOMPARE(helper.execSimpleDialogWithCloseButton("Export failed", "The folder is read-only."), 1);
        QCOMPARE(seen, QStringList{"Close"});

        // Without this the second comparison would see "Close" and "Got it".
        seen.clear();
        whileWaiting(answer);
        helper.quickInfoDialog("Export failed", "The folder is read-only.", "Got it");
        QCOMPARE(helper.lastResult(), 1);
        QCOMPARE(seen, QStringList{"Got it"});
    }
};

QTEST_MAIN(TestTouchDialogHelper)
#include "tst_touchdialoghelper.moc"
