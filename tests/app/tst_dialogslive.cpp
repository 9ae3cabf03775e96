// The windowed dialogs in the real main window under Xvfb, asked by the
// real dialog helper and answered with real keys and clicks through the X
// server: each kind gives 1, 0 and 2, and closing its window gives 0 once;
// the rating dialog's stars follow the pointer; names in the delete
// question show their own characters and load nothing; emptying the trash
// and saving a template ask first and write only when confirmed; the
// deck's rating panel sends one rating with its review to the rating
// service; the About window opens once however often it is asked for; the
// alert window moves by its title strip. Pictures are kept under
// artefacts/dialogs.

#include "app/aiaboutdialog.h"
#include "platform/dialogservice.h"
#include "tests/app/deckfixture.h"
#include "tests/app/dialogfixture.h"
#include "tests/support/standinserver.h"
#include "tests/support/urlrecorder.h"
#include "views/aialertviewer.h"
#include "views/kdqmlhelper.h"
#include "views/map/documentnames.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include <functional>

namespace {

// How the user ends a question.
enum class Answer { ReturnKey, EscapeKey, InfoButton, WindowClosed };

// The keys go through the X server to whichever window has the keyboard, so `dialog` serves only
// the info button and `window` only the close. The dialog must therefore already be shown and
// focused when this runs.
void answer(QObject *dialog, QQuickWindow *window, Answer how)
{
    switch (how) {
    case Answer::ReturnKey:
        pressKey("Return");
        break;
    case Answer::EscapeKey:
        pressKey("Escape");
        break;
    case Answer::InfoButton:
        clickOn(partOf(dialog, "infoButton"));
        break;
    case Answer::WindowClosed:
        window->close();
        break;
    }
}

// The picture of a shown dialog's badge; empty when it shows none.
QString shownBadge(QObject *dialog)
{
    // Visibility is tested before the source is read, so a picture still set on a hidden badge
    // does not count as shown. The visibility belongs to "dialogIcon" while the source sits on the
    // separate item "dialogIconImage_".
    QQuickItem *badge = partOf(dialog, "dialogIcon");
    if (!badge || !badge->isVisible())
        return QString();
    return partOf(dialog, "dialogIconImage_")->property("source").toUrl().toString();
}

// A project of that name with one task, so that its deletion asks.
bool addProjectWithTask(const QString &uid, const QString &name)
{
    // The task row refers to the project by its uid and gets that uid plus "-T", so HOSTILE owns
    // HOSTILE-T. It is written only when the project row went in. Binding the values lets a name
    // such as "Bob's garden" through without escaping.
    return execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"), {uid, name})
        && execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                     {uid + QStringLiteral("-T"), QStringLiteral("Task"), uid});
}

int rowsOf(const QString &sql, const QVariantList &values = {})
{
    return scalar(sql, values).toInt();
}

// A plain text's width at the font and width of a shown label.
qreal plainWidth(QQmlEngine *engine, QQuickItem *label, const QString &text)
{
    // Measures what a label would need if it took the text literally. A label that read "<b>x</b>"
    // as markup would show one bold letter and come out narrower than this reference, so equal
    // widths show that the characters themselves are drawn.
    QQmlComponent component(engine);
    // The elision matters for titles longer than the label: both texts have to be cut at the same
    // width, or the 5,000-character name could not be compared.
    component.setData("import QtQuick 2.10\nText { textFormat: Text.PlainText; elide: Text.ElideRight }", QUrl());
    QScopedPointer<QObject> reference(component.create());
    reference->setProperty("font", label->property("font"));
    reference->setProperty("width", label->width());
    reference->setProperty("text", text);
    return reference->property("contentWidth").toReal();
}

QStringList templateFiles()
{
    // `QDir::Files` leaves out subfolders and the dot entries. A folder that does not exist also
    // gives an empty list, so the helper works before the first template has been written.
    return QDir(KDDBHelper::getUDFTemplatePath()).entryList(QDir::Files);
}

} // namespace

// Asking through the helper blocks until the question has ended, so each test sets up its
// `WhenShown` first and asks afterwards. The callback runs while the question is open; what it
// sees is kept in locals and compared once the call has returned, and `acted` tells whether it ran
// at all.
class TestDialogsLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    // Qt Test calls this before every test function and again for every data row, so no row sees
    // projects, tasks or settings left by the one before.
    void init()
    {
        QVERIFY(startOnNewDatabase({}));
        // The program's own dialogs, shown by the window the test makes.
        DialogService::setInstance(nullptr);
    }

    // Return confirms, Escape cancels, the info button gives 2 and a
    // window closed by the window system gives 0; the helper is free for
    // the next question each time.
    void eachKindAnswersEveryWay_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("code");
        const char *const kinds[] = {"message", "input", "rating"};
        // The number is both the row's data and an index: it picks the name here and the dialog
        // and info slot in the test, and is compared with the `KDQMLHelper` kinds. The arrays must
        // keep the order message, input, rating. Three kinds with four endings make twelve rows.
        for (int kind = 0; kind < 3; ++kind) {
            const QByteArray name = kinds[kind];
            // The ending travels as an int because an int column needs no metatype registration;
            // the test casts it back to `Answer`.
            QTest::newRow((name + ": Return").constData()) << kind << int(Answer::ReturnKey) << 1;
            QTest::newRow((name + ": Escape").constData()) << kind << int(Answer::EscapeKey) << 0;
            QTest::newRow((name + ": info button").constData()) << kind << int(Answer::InfoButton) << 2;
            QTest::newRow((name + ": window closed").constData()) << kind << int(Answer::WindowClosed) << 0;
        }
    }

    void eachKindAnswersEveryWay()
    {
        QFETCH(int, kind);
        QFETCH(int, how);
        QFETCH(int, code);
        MainWindowHarness harness(mainDocument());
        QVERIFY(exposedWindow(harness));
        const char *const names[] = {"messageDialog_", "textInputDialog_", "ratingInputDialog_"};
        // The dialog may not exist yet when the window is first exposed, so the lookup is repeated
        // while events run. The plain lookup after it then finds the object.
        QTRY_VERIFY(dialogNamed(harness, names[kind]));
        QObject *dialog = dialogNamed(harness, names[kind]);
        // The rating dialog shows its info button where the store page is offered.
        if (kind == KDQMLHelper::RatingDialog)
            dialog->setProperty("infoButtonLabel", QStringLiteral("AppStore"));

        // Two rounds use the same dialog with a new helper each. The second would fail if the
        // first left the dialog or the main window's handler properties occupied.
        for (int question = 0; question < 2; ++question) {
            WhenShown user([dialog] { return dialog; }, [how, kind, question](QObject *shown, QQuickWindow *window) {
                // Return is pressed from the reply field, so the click moves the keyboard there
                // first. The deck test below shows that text typed straight after opening lands in
                // the review.
                if (kind == KDQMLHelper::RatingDialog && how == int(Answer::ReturnKey))
                    clickOn(partOf(shown, "dialogReplyInput"));
                if (kind == KDQMLHelper::InputDialog && question == 0)
                    typeText(QStringLiteral(" typed"));
                // The picture has to be taken before the answer closes the window. Its name holds
                // only the dialog's object name, so the four rows of a kind write the same file
                // and the last one run remains.
                if (question == 0)
                    window->grabWindow().save(artefact(QStringLiteral("%1.png").arg(shown->objectName())));
                answer(shown, window, Answer(how));
            });
            KDQMLHelper helper;
            // A question nobody can end fails instead of waiting for good.
            bool endless = false;
            const char *const infoSlots[] = {"dialogInfoButtonClicked", "inputInfoButtonClicked",
                                             "ratingInputInfoButtonClicked"};
            QTimer guard;
            guard.setSingleShot(true);
            // The timer fires inside the event loop that the blocking call runs. Using the helper
            // as context ends the connection with it, and the timer, declared later, is destroyed
            // before the helper.
            connect(&guard, &QTimer::timeout, &helper, [&] {
                // Ending through the info slot gives 2, which the info button rows also expect.
                // The flag is what tells a rescued question from one the user ended.
                endless = true;
                QMetaObject::invokeMethod(&helper, infoSlots[kind]);
            });
            guard.start(20000);
            // -1 is none of the three answers, so it cannot pass for one.
            int result = -1;
            if (kind == KDQMLHelper::MessageDialog)
                result = helper.execDialogForApplication("Empty Trash", "Empty the trash?", "It cannot be undone.",
                                                         QString(), "Info", "Cancel", "Empty Trash");
            else if (kind == KDQMLHelper::InputDialog)
                result = helper.execInputForApplication("Add Web Link", "Add Web Link", "Enter the address.",
                                                        QString(), "Help", "Cancel", "Add", "http://example.org");
            else
                result = helper.execRatingInputForApplication("Rate 4.9", "Rate 4.9", "Review (Optional)", QString(),
                                                              "Email for Reply (Optional)", QString(), QString(),
                                                              "Cancel", "Send Rating", "Store text", 5);
            // Checked before the code, so that a dialog that was never answered is reported as
            // such and not as a wrong result.
            QVERIFY(user.acted);
            QVERIFY2(!endless, "the question did not end");
            QCOMPARE(result, code);
            QVERIFY(!helper.isWaiting());
            QCOMPARE(dialog->property("visible").toBool(), false);
            // Adding the three handler properties lets one comparison serve every kind: a single
            // one still set after the answer makes the sum differ from 0.
            QCOMPARE(harness.root->property(MapDocuments::MainWindow::kMessageDialogHandler).toInt()
                         + harness.root->property(MapDocuments::MainWindow::kMessageInputHandler).toInt()
                         + harness.root->property(MapDocuments::MainWindow::kMessageRatingInputHandler).toInt(),
                     0);
            // This holds for all four endings, so the typed text is expected from the helper even
            // after Escape or a closed window. The second round types nothing and is left out.
            if (kind == KDQMLHelper::InputDialog && question == 0)
                QCOMPARE(helper.inputGetLastValue(), QStringLiteral("http://example.org typed"));
        }
    }

    // Each kind opens centred on the main window, moved off the screen's
    // corner; an error shows the warning badge, a finished job the tick,
    // a question none.
    void eachKindOpensCentredOnTheWindow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("badge");
        QTest::addColumn<QString>("picture");
        QTest::newRow("message, question") << int(KDQMLHelper::MessageDialog) << int(DialogBadge::None) << QString();
        // The expected picture is only a part of the source address, so folder and file ending may
        // vary. The leading slash ties it to the start of the file name.
        QTest::newRow("message, done") << int(KDQMLHelper::MessageDialog) << int(DialogBadge::Done)
                                       << QStringLiteral("/CheckmarkWhite75px");
        QTest::newRow("message, warning") << int(KDQMLHelper::MessageDialog) << int(DialogBadge::Warning)
                                          << QStringLiteral("/WarningWhite75px");
        // Input and rating questions are asked without a badge argument, so the badge column has
        // no effect in these two rows; only the empty picture is checked.
        QTest::newRow("input") << int(KDQMLHelper::InputDialog) << int(DialogBadge::None) << QString();
        QTest::newRow("rating") << int(KDQMLHelper::RatingDialog) << int(DialogBadge::None) << QString();
    }

    void eachKindOpensCentredOnTheWindow()
    {
        QFETCH(int, kind);
        QFETCH(int, badge);
        QFETCH(QString, picture);
        MainWindowHarness harness(mainDocument());
        QQuickWindow *main = exposedWindow(harness);
        QVERIFY(main);
        main->setGeometry(300, 200, 1200, 760);
        // The X server applies a new geometry asynchronously. Asking before it has arrived could
        // centre the dialog on the old place and compare it with the new one.
        QTRY_COMPARE(main->geometry(), QRect(300, 200, 1200, 760));
        const char *const names[] = {"messageDialog_", "textInputDialog_", "ratingInputDialog_"};
        QTRY_VERIFY(dialogNamed(harness, names[kind]));
        QObject *dialog = dialogNamed(harness, names[kind]);
        QRect shownAt;
        // A start value that is neither empty nor a picture, so that rows expecting no badge
        // cannot pass on a value that was never set.
        QString shownPicture = QStringLiteral("not shown");
        WhenShown user([dialog] { return dialog; }, [&](QObject *shown, QQuickWindow *window) {
            // Geometry and badge are read while the dialog is open, before Escape closes it.
            shownAt = window->geometry();
            shownPicture = shownBadge(shown);
            answer(shown, window, Answer::EscapeKey);
        });
        KDQMLHelper helper;
        if (kind == KDQMLHelper::MessageDialog)
            helper.execDialogForApplication("Report not created", "Report not created", "The folder is gone.",
                                            QString(), QString(), QString(), "Close", DialogBadge(badge));
        else if (kind == KDQMLHelper::InputDialog)
            helper.execInputForApplication("Save as Template", "Save as Template", "Name the template.", QString(),
                                           QString(), "Cancel", "Save", "Garden");
        else
            helper.execRatingInputForApplication("Rate 4.9", "Rate 4.9", "Review (Optional)", QString(),
                                                 "Email for Reply (Optional)", QString(), QString(), "Cancel",
                                                 "Send Rating", "Store text", 5);
        QVERIFY(user.acted);
        QVERIFY(shownAt.isValid());
        // `QRect::center()` works in whole pixels: for the main window x is (300 + 1499) / 2 = 899
        // and y is (200 + 959) / 2 = 579. Halving an odd size can shift a centre by one pixel,
        // hence the tolerance of 1.
        QVERIFY2(qAbs(shownAt.center().x() - main->geometry().center().x()) <= 1
                     && qAbs(shownAt.center().y() - main->geometry().center().y()) <= 1,
                 qPrintable(QStringLiteral("dialog at %1,%2").arg(shownAt.x()).arg(shownAt.y())));
        // An empty expectation needs its own comparison, because every string contains the empty
        // string and `contains` would accept any badge.
        if (picture.isEmpty())
            QCOMPARE(shownPicture, QString());
        else
            QVERIFY2(shownPicture.contains(picture), qPrintable(shownPicture));
    }

    // The one message dialog of the window shows each message's own badge:
    // a question after an error carries none, a finished job after it the
    // tick.
    void eachMessageShowsItsOwnBadge()
    {
        MainWindowHarness harness(mainDocument());
        QVERIFY(exposedWindow(harness));
        QTRY_VERIFY(dialogNamed(harness, "messageDialog_"));
        QObject *dialog = dialogNamed(harness, "messageDialog_");
        QStringList pictures;
        // The order is the point: the question without a badge comes straight after the warning,
        // so a badge left over from the previous message would show up in the second entry.
        for (DialogBadge badge : {DialogBadge::Warning, DialogBadge::None, DialogBadge::Done}) {
            WhenShown user([dialog] { return dialog; }, [&](QObject *shown, QQuickWindow *window) {
                const QString picture = shownBadge(shown);
                // A picture that is neither of the two known ones is kept as its full address, so
                // a failed comparison names what was shown.
                pictures << (picture.contains(QLatin1String("/WarningWhite75px")) ? QStringLiteral("!")
                             : picture.contains(QLatin1String("/CheckmarkWhite75px")) ? QStringLiteral("tick")
                                                                                      : picture);
                answer(shown, window, Answer::EscapeKey);
            });
            // The temporary helper lives until the end of this statement, which is as long as the
            // question takes.
            KDQMLHelper().execDialogForApplication("Delete Project 'Garden'", "Delete Project 'Garden'", "Sure?",
                                                   QString(), QString(), "Cancel", "Delete Project", badge);
            QVERIFY(user.acted);
        }
        QCOMPARE(pictures, (QStringList{"!", QString(), "tick"}));
    }

    // Hovering star 3 and leaving it changes nothing; a click on star 2
    // chooses two stars, which the helper reads as "2".
    void theRatingFollowsThePointer()
    {
        MainWindowHarness harness(mainDocument());
        QVERIFY(exposedWindow(harness));
        QTRY_VERIFY(dialogNamed(harness, "ratingInputDialog_"));
        QObject *dialog = dialogNamed(harness, "ratingInputDialog_");
        QStringList hovered;
        WhenShown user([dialog] { return dialog; }, [&hovered](QObject *shown, QQuickWindow *) {
            QQuickItem *third = partOf(shown, "ratingStarCell3");
            pointerTo(third->mapToGlobal(QPointF(third->width() / 2, third->height() / 2)).toPoint());
            // Gives the hover time to reach the window and recolour the stars before their colours
            // are read.
            QTest::qWait(100);
            for (int star = 1; star <= 5; ++star)
                hovered << partOf(shown, qPrintable(QStringLiteral("ratingStar%1").arg(star)))
                               ->property("color").value<QColor>().name();
            // The pointer leaves star 3 before star 2 is clicked, so the 2 read at the end comes
            // from the click and not from the hover.
            pointerAway();
            clickOn(partOf(shown, "ratingStarCell2"));
            clickOn(partOf(shown, "dialogReplyInput"));
            pressKey("Return");
        });
        KDQMLHelper helper;
        // The call returns only after the callback has pressed Return, so the colours collected
        // there are complete when they are compared below.
        QCOMPARE(helper.execRatingInputForApplication("Rate 4.9", "Rate 4.9", "Review (Optional)", QString(),
                                                      "Email for Reply (Optional)", QString(), QString(), "Cancel",
                                                      "Send Rating", "Store text", 5),
                 1);
        // With the pointer on star 3, stars 1 to 3 have one colour and stars 4 and 5 the other:
        // the hover marks every star up to the pointer.
        QCOMPARE(hovered, (QStringList{"#919195", "#919195", "#919195", "#c3c3c7", "#c3c3c7"}));
        QCOMPARE(helper.ratingInputGetLastRatingValue(), QStringLiteral("2"));
    }

    // The project's name in the delete question shows as typed, and a
    // picture named in it is not fetched; Escape keeps the project.
    void namesInTheDeleteQuestionShowAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        // PORT: the stand-in's, which the test starts.
        QTest::newRow("markup and a picture") << QStringLiteral("<b>x</b><img src=\"http://127.0.0.1:PORT/p.png\">");
        // Read as markup this would show a single "&", which is narrower than the five characters
        // expected.
        QTest::newRow("an entity") << QStringLiteral("&amp;");
        QTest::newRow("a right-to-left override") << QStringLiteral("abc\u202Edef");
        QTest::newRow("an apostrophe") << QStringLiteral("Bob's garden");
        // Far wider than the title label, so this row covers the elided case. It is also the one
        // row whose name is too long for a picture to be taken.
        QTest::newRow("5,000 characters") << QString(5000, QLatin1Char('W'));
    }

    void namesInTheDeleteQuestionShowAsTyped()
    {
        QFETCH(QString, name);
        StandInServer pictures;
        const QString shownName = QString(name).replace(QStringLiteral("PORT"), QString::number(pictures.port()));
        QVERIFY(addProjectWithTask(QStringLiteral("HOSTILE"), shownName));
        MainWindowHarness harness(mainDocument());
        QVERIFY(settledContainer(harness));
        QTRY_VERIFY(dialogNamed(harness, "messageDialog_"));
        QObject *dialog = dialogNamed(harness, "messageDialog_");
        const QString title = QStringLiteral("Delete Project '") + shownName + QLatin1Char('\'');
        // The two start values differ on purpose, so the comparison of widths fails if the
        // callback never sets them.
        qreal shownWidth = -1;
        qreal expectedWidth = -2;
        QString windowTitle;
        WhenShown user([dialog] { return dialog; }, [&](QObject *shown, QQuickWindow *window) {
            QQuickItem *label = partOf(shown, "dialogTitleLabel");
            shownWidth = label->property("contentWidth").toReal();
            expectedWidth = plainWidth(&harness.engine, label, title);
            windowTitle = window->title();
            // The length of the name tells the pictures apart, for example 5 for the entity, 7 for
            // the override and 12 for the apostrophe.
            if (name.size() < 100)
                window->grabWindow().save(artefact(QStringLiteral("delete-question-%1.png").arg(name.size())));
            pressKey("Escape");
        });

        harness.controller.sceneController()->deleteProjectFromLibrary(QStringLiteral("HOSTILE"));

        // The deletion call is not relied on to block: the test waits until the answer was given
        // and the dialog has gone before it reads the database.
        QTRY_VERIFY_WITH_TIMEOUT(user.acted && !dialog->property("visible").toBool(), 20000);
        QCOMPARE(shownWidth, expectedWidth);
        QCOMPARE(windowTitle, title);
        // A null deleted flag counts as not deleted, so the count is 1 whether the flag is unset
        // or 0.
        QCOMPARE(rowsOf(QStringLiteral("select count(*) from aiprojects where uid='HOSTILE' and "
                                       "coalesce(deleted_flag, 0)=0")),
                 1);
        // An empty log proves something only after a late request has had time to arrive.
        QTest::qWait(200);
        QVERIFY2(pictures.log.isEmpty(), qPrintable(pictures.log.join('\n')));
    }

    // Escape keeps the trashed rows; confirming purges them, each with its
    // change-log and push-queue row.
    void emptyingTheTrashAsksFirst()
    {
        QVERIFY(addInboxTasks({QStringLiteral("TRASH-1"), QStringLiteral("TRASH-2")}));
        // The flag is set directly in the database before the main window exists, so it starts
        // with two rows already in the trash.
        QVERIFY(execBound(QStringLiteral("update aiitems set deleted_flag=1 where uid like 'TRASH-%'")));
        MainWindowHarness harness(mainDocument());
        QVERIFY(settledContainer(harness));
        QTRY_VERIFY(dialogNamed(harness, "messageDialog_"));
        QObject *dialog = dialogNamed(harness, "messageDialog_");
        const QString trashed = QStringLiteral("select count(*) from aiitems where uid like 'TRASH-%' and deleted_flag=1");
        const QString logged = QStringLiteral("select count(*) from aisynclog where uid like 'TRASH-%'");
        const QString queued = QStringLiteral("select count(*) from aisyncdispatch where uid like 'TRASH-%'");
        // The starting counts are taken after the window has settled, so rows written while the
        // fixture was built or the program started are not counted as the purge's.
        const int logBefore = rowsOf(logged);
        const int queueBefore = rowsOf(queued);

        // Escape has to come first: after Return there would be no trashed rows left to show that
        // cancelling keeps them.
        for (const char *key : {"Escape", "Return"}) {
            WhenShown user([dialog] { return dialog; }, [key](QObject *, QQuickWindow *) { pressKey(key); });
            harness.controller.listController()->emptyTrash();
            QTRY_VERIFY_WITH_TIMEOUT(user.acted && !dialog->property("visible").toBool(), 20000);
            // Leaves time for a write that follows the closing of the dialog, so that one made
            // despite Escape would be seen.
            QTest::qWait(100);
            if (qstrcmp(key, "Escape") == 0) {
                QCOMPARE(rowsOf(trashed), 2);
                QCOMPARE(rowsOf(logged), logBefore);
            }
        }
        // The same statement gave 2 after Escape, so 0 now means that the rows are gone. The log
        // and the queue must each grow by exactly 2, one for each purged task.
        QTRY_COMPARE(rowsOf(trashed), 0);
        QCOMPARE(rowsOf(logged), logBefore + 2);
        QCOMPARE(rowsOf(queued), queueBefore + 2);
    }

    // The typed name becomes the template's file; Escape saves nothing.
    void savingATemplateTakesTheTypedName()
    {
        UrlRecorder folders(QStringLiteral("file"));
        QVERIFY(addProjectWithTask(QStringLiteral("TPL"), QStringLiteral("Garden")));
        MainWindowHarness harness(mainDocument());
        QVERIFY(settledContainer(harness));
        // The export works on the selected project, so the library row has to be marked before
        // either attempt.
        harness.markLibraryRow(QStringLiteral("TPL"));
        QTRY_VERIFY(dialogNamed(harness, "textInputDialog_"));
        QObject *dialog = dialogNamed(harness, "textInputDialog_");
        AIActionMapWidget *scene = harness.controller.sceneController();

        WhenShown escape([dialog] { return dialog; }, [](QObject *, QQuickWindow *) { pressKey("Escape"); });
        scene->exportSelectedProject();
        QTRY_VERIFY_WITH_TIMEOUT(escape.acted && !dialog->property("visible").toBool(), 20000);
        QTest::qWait(100);
        // This also shows that the folder was empty beforehand, which the exact one-file
        // comparison at the end depends on.
        QCOMPARE(templateFiles(), QStringList());

        WhenShown named([dialog] { return dialog; }, [](QObject *shown, QQuickWindow *) {
            // The field opens with a preset name. Without selecting it first, the typed text would
            // be added to it and the file would get a different name.
            QMetaObject::invokeMethod(partOf(shown, "dialogInput"), "selectAll");
            typeText(QStringLiteral("Spring planting"));
            pressKey("Return");
        });
        scene->exportSelectedProject();
        // Waits for the file and not just for the dialog to close, since the file may be written
        // after that.
        QTRY_VERIFY_WITH_TIMEOUT(named.acted && !templateFiles().isEmpty(), 20000);
        QCOMPARE(templateFiles(), QStringList{QStringLiteral("Spring planting.ttb")});
    }

    // Three stars on the deck's panel, a review and Return send one rating
    // with both; Cancel sends nothing.
    void theDecksRatingPanelSendsTheRating_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("Return") << true;
        QTest::newRow("Cancel") << false;
    }

    void theDecksRatingPanelSendsTheRating()
    {
        QFETCH(bool, confirm);
        StandInServer ratings;
        QVariantMap settings = settingsFor(0, 1, kLightStyle);
        settings.insert(QStringLiteral("currentVersionOpenCounter"), 3);
        settings.insert(QStringLiteral("services/rating"), ratings.baseUrl());
        QVERIFY(startOnNewDatabase(settings));
        MainWindowHarness harness(mainDocument());
        QQuickItem *deck = shownDeck(harness);
        QVERIFY(deck);
        QQuickItem *panel = shownItem(deck, "rateMePanel_");
        QVERIFY(panel && panel->isVisible());
        QTRY_VERIFY(dialogNamed(harness, "ratingInputDialog_"));
        QObject *dialog = dialogNamed(harness, "ratingInputDialog_");
        int chosen = 0;
        WhenShown user([dialog] { return dialog; }, [&chosen, confirm](QObject *shown, QQuickWindow *window) {
            // Read before anything is typed or clicked in the dialog, so it is the rating handed
            // over from the deck's panel.
            chosen = shown->property("currentRating").toInt();
            // No field is clicked first: the dialog is expected to open with the keyboard in the
            // review, and the text sent at the end confirms it.
            typeText(QStringLiteral("Works well"));
            window->grabWindow().save(artefact(QStringLiteral("rating-from-deck.png")));
            if (confirm) {
                clickOn(partOf(shown, "dialogReplyInput"));
                pressKey("Return");
            } else {
                clickOn(partOf(shown, "cancelButton"));
            }
        });

        // The panel counts its stars from 0, so "rateMeStar2_" is the third star and gives 3. The
        // dialog counts from 1: its "ratingStarCell2" gives 2.
        QVERIFY(clickOn(shownItem(panel, "rateMeStar2_")));

        QTRY_VERIFY_WITH_TIMEOUT(user.acted && !dialog->property("visible").toBool(), 20000);
        QCOMPARE(chosen, 3);
        if (!confirm) {
            // Nothing signals that no request will come, so the test waits a moment before it
            // expects an empty log.
            QTest::qWait(300);
            QCOMPARE(ratings.log, QStringList());
            return;
        }
        QTRY_COMPARE(ratings.log.size(), 1);
        // Drops everything up to the first space of the logged line, so an entry such as "GET
        // /x?RATING=3" leaves "/x?RATING=3", from which the query is taken.
        const QUrlQuery sent(QUrl(ratings.log.first().section(QLatin1Char(' '), 1)).query());
        QCOMPARE(sent.queryItemValue(QStringLiteral("RATING")), QStringLiteral("3"));
        // Full decoding turns percent escapes back into characters, so a review sent as
        // "Works%20well" compares equal to the typed text.
        QCOMPARE(sent.queryItemValue(QStringLiteral("REVIEW"), QUrl::FullyDecoded), QStringLiteral("Works well"));
    }

    void aboutOpensOneWindow()
    {
        MainWindowHarness harness(mainDocument());
        QVERIFY(exposedWindow(harness));
        harness.controller.about();
        // Asked again at once, before events have run, so the second request meets a window that
        // may not be on screen yet.
        harness.controller.about();
        QList<AIAboutDialog *> abouts;
        QTRY_VERIFY([&abouts] {
            // The lambda runs anew at every poll. Without clearing, the same window would be added
            // each time and the count would pass 1. After the wait the list holds the result of
            // the last poll.
            abouts.clear();
            for (QWindow *window : QGuiApplication::topLevelWindows()) {
                if (auto *about = qobject_cast<AIAboutDialog *>(window))
                    abouts << about;
            }
            return abouts.size() == 1 && abouts.first()->isExposed();
        }());
        QCOMPARE(abouts.first()->size(), AIAboutDialog::fixedSizeFor(KDHelper::pixelScaleFactor()));
        QVERIFY(abouts.first()->rootObject()->findChild<QQuickItem *>(QStringLiteral("infoPanelAbout_")));
        QVERIFY(abouts.first()->grabWindow().save(artefact(QStringLiteral("about.png"))));
    }

    // A drag on the title strip moves the window by the pointer's way; a
    // second alert replaces the texts in the same window.
    void theAlertMovesByItsStrip()
    {
        AIAlertViewer alert;
        alert.showAlertWithMessage(QStringLiteral("New Sync Partner"),
                                   QStringLiteral("To authorize the new sync partner enter the confirmation code: 0815"));
        QVERIFY(QTest::qWaitForWindowExposed(&alert));
        QCOMPARE(alert.size(), QSize(300, 140));
        QVERIFY(alert.grabWindow().save(artefact(QStringLiteral("alert.png"))));
        const QPoint before = alert.position();
        // The point (40, 5) lies in the title strip near the top edge of the 300 by 140 window. It
        // is converted to screen coordinates because the drag goes through the X server.
        const QPoint press = alert.mapToGlobal(QPoint(40, 5));
        // Both points are measured from the press and not from each other, so the window ends up
        // 60 right and 40 down, not 80 and 50.
        QVERIFY(dragThrough(press, {press + QPoint(20, 10), press + QPoint(60, 40)}));
        QTRY_COMPARE(alert.position(), before + QPoint(60, 40));

        alert.showAlertWithMessage(QStringLiteral("New Sync Partner"), QStringLiteral("code: 4711"));
        auto *message = alert.rootObject()->findChild<QQuickItem *>(QStringLiteral("alertText"));
        QCOMPARE(message->property("text").toString(), QStringLiteral("code: 4711"));
        // The second alert must leave the window where the user dragged it and not put it back to
        // its first place.
        QCOMPARE(alert.position(), before + QPoint(60, 40));
        alert.hideAlert();
        QVERIFY(!alert.isVisible());
    }
};

QTEST_MAIN(TestDialogsLive)
#include "tst_dialogslive.moc"
