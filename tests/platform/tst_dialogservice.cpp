// The dialog seam: scripted answers for tests, and the desktop service that
// answers 0 until a presenter is installed and shows one dialog at a time.

#include "platform/desktopdialogservice.h"
#include "platform/scripteddialogservice.h"
#include "platform/widgetmessagedialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QLabel>
#include <QtTest>

namespace {
// A minimal request whose title also serves as its text, so that a test can tell by the title
// which request was passed on or recorded.
MessageDialogRequest request(const QString &title)
{
    MessageDialogRequest r;
    r.windowTitle = title;
    r.text = title;
    r.confirmButton = QStringLiteral("OK");
    return r;
}
}

// The scripted and the desktop service are tested as local objects; only one test installs a
// service as the shared instance. The last tests open the real message box, which blocks, and
// answer it from a timer that runs inside the box's own event loop.
class TestDialogService : public QObject
{
    Q_OBJECT

private slots:
    // Runs after a failed test too, so a service that was installed does not carry over into the
    // next test.
    void cleanup() { DialogService::setInstance(nullptr); }

    void scriptedAnswersInOrderThenCancels()
    {
        ScriptedDialogService service;
        // Answers are handed out from the front, one for each dialog; once the list is used up, a
        // message dialog is answered with Cancel.
        service.messageAnswers << DialogService::Info << DialogService::Confirm;
        service.fileAnswers << QStringLiteral("/tmp/a.tdb");

        QCOMPARE(service.execMessageDialog(request(QStringLiteral("first"))), int(DialogService::Info));
        QCOMPARE(service.execMessageDialog(request(QStringLiteral("second"))), int(DialogService::Confirm));
        QCOMPARE(service.execMessageDialog(request(QStringLiteral("third"))), int(DialogService::Cancel));
        QCOMPARE(service.getOpenFileName(nullptr, QStringLiteral("Open"), QString(), QString()),
                 QStringLiteral("/tmp/a.tdb"));
        // The only file answer went to the open dialog, so the save dialog gets an empty name, as
        // if it had been cancelled.
        QCOMPARE(service.getSaveFileName(nullptr, QStringLiteral("Save"), QString(), QString()), QString());

        // The third request is recorded too, although no answer was left for it.
        QCOMPARE(service.shownMessages.size(), 3);
        QCOMPARE(service.shownMessages.at(1).windowTitle, QStringLiteral("second"));
        QCOMPARE(service.shownMessages.at(1).confirmButton, QStringLiteral("OK"));
        QCOMPARE(service.fileDialogTitles, (QStringList{QStringLiteral("Open"), QStringLiteral("Save")}));
    }

    void scriptedInputAnswersThenCancels()
    {
        ScriptedDialogService service;
        service.inputAnswers << InputDialogAnswer{DialogService::Confirm, QStringLiteral("Garden")};

        const InputDialogAnswer first = service.execInputDialog(request(QStringLiteral("Name")), QStringLiteral("x"));
        const InputDialogAnswer second = service.execInputDialog(request(QStringLiteral("Again")), QString());

        QCOMPARE(first.code, int(DialogService::Confirm));
        QCOMPARE(first.text, QStringLiteral("Garden"));
        QCOMPARE(second.code, int(DialogService::Cancel));
        QVERIFY(second.text.isEmpty());
        // This list holds the value each dialog was opened with, not the text it was answered
        // with: x was preset and Garden came back.
        QCOMPARE(service.inputPresets, (QStringList{QStringLiteral("x"), QString()}));
        QCOMPARE(service.shownInputs.at(1).windowTitle, QStringLiteral("Again"));
        // Input dialogs are recorded in a list of their own and do not count as messages.
        QVERIFY(service.shownMessages.isEmpty());
    }

    void desktopInputGoesThroughItsPresenter()
    {
        DesktopDialogService service;
        // No input presenter is set yet, so the call returns at once with Cancel instead of
        // waiting for an answer.
        QCOMPARE(service.execInputDialog(request(QStringLiteral("early")), QStringLiteral("v")).code,
                 int(DialogService::Cancel));
        // The answer is put together from both arguments, so Name:v can come back only if the
        // request and the preset value reached the presenter.
        service.setInputPresenter([](const MessageDialogRequest &asked, const QString &value) {
            return InputDialogAnswer{DialogService::Confirm, asked.windowTitle + QLatin1Char(':') + value};
        });
        const InputDialogAnswer answer = service.execInputDialog(request(QStringLiteral("Name")), QStringLiteral("v"));
        QCOMPARE(answer.code, int(DialogService::Confirm));
        QCOMPARE(answer.text, QStringLiteral("Name:v"));
    }

    void installedServiceIsTheInstance()
    {
        auto *scripted = new ScriptedDialogService;
        DialogService::setInstance(scripted);
        // QCOMPARE needs both sides to have the same type, hence the cast to the base class.
        QCOMPARE(DialogService::instance(), static_cast<DialogService *>(scripted));

        // Setting null does not leave the program without a service: the next instance() gives a
        // desktop one.
        DialogService::setInstance(nullptr);
        QVERIFY(dynamic_cast<DesktopDialogService *>(DialogService::instance()));
    }

    void desktopAnswersCancelWithoutPresenter()
    {
        DesktopDialogService service;
        QCOMPARE(service.execMessageDialog(request(QStringLiteral("early"))), int(DialogService::Cancel));
    }

    void desktopPassesThePresentersAnswer_data()
    {
        QTest::addColumn<int>("answer");
        // The presenter's code must come back unchanged, whichever it is; the rows cover the three
        // codes one by one.
        QTest::newRow("cancel") << int(DialogService::Cancel);
        QTest::newRow("confirm") << int(DialogService::Confirm);
        QTest::newRow("info") << int(DialogService::Info);
    }
    void desktopPassesThePresentersAnswer()
    {
        QFETCH(int, answer);
        DesktopDialogService service;
        QString shownTitle;
        service.setPresenter([&](const MessageDialogRequest &r) {
            shownTitle = r.windowTitle;
            return answer;
        });
        QCOMPARE(service.execMessageDialog(request(QStringLiteral("asked"))), answer);
        QCOMPARE(shownTitle, QStringLiteral("asked"));
    }

    void desktopRefusesASecondDialogWhileOneRuns()
    {
        DesktopDialogService service;
        QStringList shown;
        // Starts at a value that none of the codes here has, so a nested call that never ran is
        // not mistaken for one answered with Cancel.
        int nestedAnswer = -1;
        // For the outer request the presenter calls the service again before it returns, which is
        // what happens when something asks a question while a dialog is still open.
        service.setPresenter([&](const MessageDialogRequest &r) {
            shown << r.windowTitle;
            if (r.windowTitle == QLatin1String("outer"))
                nestedAnswer = service.execMessageDialog(request(QStringLiteral("nested")));
            return int(DialogService::Confirm);
        });

        QCOMPARE(service.execMessageDialog(request(QStringLiteral("outer"))), int(DialogService::Confirm));
        // The presenter would have answered Confirm, so Cancel shows that the service itself
        // turned the nested request down. The list of shown titles confirms it, with outer alone
        // in it.
        QCOMPARE(nestedAnswer, int(DialogService::Cancel));
        QCOMPARE(shown, QStringList{QStringLiteral("outer")});

        // Once the first one closed, the next dialog is shown again.
        QCOMPARE(service.execMessageDialog(request(QStringLiteral("later"))), int(DialogService::Confirm));
        QCOMPARE(shown, (QStringList{QStringLiteral("outer"), QStringLiteral("later")}));
    }

    // The window of its own shows every text of the request and answers
    // with the result of the button pressed.
    void widgetDialogAnswersWithTheButtonPressed_data()
    {
        QTest::addColumn<QString>("press"); // a button's text, or "Escape"
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("retry"); // the request has a retry button
        QTest::newRow("confirm") << "Select..." << int(DialogService::Confirm) << false;
        QTest::newRow("info") << "Create..." << int(DialogService::Info) << false;
        QTest::newRow("cancel") << "Quit" << int(DialogService::Cancel) << false;
        QTest::newRow("escape") << "Escape" << int(DialogService::Cancel) << false;
        QTest::newRow("retry") << "Retry" << int(DialogService::Retry) << true;
        QTest::newRow("select beside retry") << "Select..." << int(DialogService::Confirm) << true;
        QTest::newRow("escape beside retry") << "Escape" << int(DialogService::Cancel) << true;
        // Return answers as the default button: Select..., also beside
        // Retry while no password is asked for.
        QTest::newRow("return") << "Return" << int(DialogService::Confirm) << false;
        QTest::newRow("return beside retry") << "Return" << int(DialogService::Confirm) << true;
    }
    void widgetDialogAnswersWithTheButtonPressed()
    {
        QFETCH(QString, press);
        QFETCH(int, answer);
        QFETCH(bool, retry);
        // Every text differs from the others, so one shown in the wrong place fails the
        // comparison. No password is asked for, which keeps Select... the default button even
        // beside Retry.
        MessageDialogRequest asked;
        asked.windowTitle = QStringLiteral("Database Not Accessible");
        asked.text = QStringLiteral("Main text");
        asked.informativeText = QStringLiteral("What to do\nnext");
        asked.detailedText = QStringLiteral("Server: 127.0.0.1:5432\nConnection refused");
        asked.infoButton = QStringLiteral("Create...");
        asked.cancelButton = QStringLiteral("Quit");
        asked.confirmButton = QStringLiteral("Select...");
        if (retry)
            asked.retryButton = QStringLiteral("Retry");
        QStringList shown;
        QStringList buttons;
        // exec does not return until the box is closed, so the press has to come from a timer that
        // fires while the box is running.
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, this, [&] {
            // The timer may fire before the box is up; such a tick does nothing and the next one
            // looks again.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Stopped before the press, so that no later tick answers a second time.
            answerer.stop();
            shown = QStringList{box->windowTitle(), box->text(), box->informativeText(), box->detailedText()};
            for (QAbstractButton *button : box->buttons()) {
                // QMessageBox adds the details button itself once there is a detailed text. It is
                // left out here, while any other button in the same role would still be counted.
                if (box->buttonRole(button) != QMessageBox::ActionRole || button->text() != QLatin1String("Show Details..."))
                    buttons << button->text();
            }
            // The order of buttons in a message box depends on the platform's style, so both lists
            // are compared in alphabetical order.
            buttons.sort();
            if (press == QLatin1String("Escape") || press == QLatin1String("Return")) {
                QTest::keyClick(box, press == QLatin1String("Escape") ? Qt::Key_Escape : Qt::Key_Return);
                return;
            }
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == press)
                    button->click();
            }
        });
        answerer.start(10);

        // By the time exec returns, the timer's lambda has filled shown and buttons, so they can
        // be compared only after this line.
        QCOMPARE(WidgetMessageDialog::exec(asked), answer);
        QCOMPARE(shown, (QStringList{asked.windowTitle, asked.text, asked.informativeText, asked.detailedText}));
        QStringList expected{QStringLiteral("Create..."), QStringLiteral("Quit"), QStringLiteral("Select...")};
        // Position 2 lies between Quit and Select..., which keeps the expected list in
        // alphabetical order.
        if (retry)
            expected.insert(2, QStringLiteral("Retry"));
        QCOMPARE(buttons, expected);
    }

    // Markup in a path or a server's answer is shown as typed, not rendered.
    void widgetDialogShowsMarkupAsTyped()
    {
        MessageDialogRequest asked;
        asked.windowTitle = QStringLiteral("Database Not Accessible");
        asked.text = QStringLiteral("/home/<b>ann</b>/x.tdb");
        asked.informativeText = QStringLiteral("<i>tasks</i>&amp;notes");
        asked.cancelButton = QStringLiteral("Quit");
        QStringList rendered;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            answerer.stop();
            // The box has other labels too, such as the one for its icon; only the two that carry
            // the request's texts are looked at.
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (label->text() != asked.text && label->text() != asked.informativeText)
                    continue;
                // text() returns the source string whether or not the markup is rendered, so only
                // the format tells the two apart. A label in another format puts its own text in
                // the list, which then shows in the failure message.
                rendered << (label->textFormat() == Qt::PlainText ? QStringLiteral("as typed") : label->text());
            }
            QTest::keyClick(box, Qt::Key_Escape);
        });
        answerer.start(10);

        QCOMPARE(WidgetMessageDialog::exec(asked), int(DialogService::Cancel));
        // Two entries are expected, so a label that was not found fails the test as well.
        QCOMPARE(rendered, (QStringList{QStringLiteral("as typed"), QStringLiteral("as typed")}));
    }

    // A refused login asks for the password in a masked field; Return
    // tries again with what was typed.
    void widgetDialogTakesThePasswordForRetry()
    {
        MessageDialogRequest asked;
        asked.windowTitle = QStringLiteral("Database Not Accessible");
        asked.text = QStringLiteral("Database Not Accessible");
        asked.informativeText = QStringLiteral("The server refused the user or the password.");
        asked.cancelButton = QStringLiteral("Quit");
        asked.confirmButton = QStringLiteral("Select...");
        asked.retryButton = QStringLiteral("Retry");
        QString password;
        // Setting the pointer is what asks for the password field, and the typed text is written
        // back through it, so the string has to outlive exec.
        asked.password = &password;
        // Noted in the lambda and checked after exec: a failing QVERIFY in there would leave only
        // the lambda, before the key press, and the box would stay open.
        bool masked = false;
        bool aboveTheButtons = false;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            auto *field = box ? box->findChild<QLineEdit *>(QStringLiteral("passwordField")) : nullptr;
            // Waits until the field is on screen, since its place in the layout is compared below.
            if (!field || !field->isVisible())
                return;
            answerer.stop();
            masked = field->echoMode() == QLineEdit::Password;
            const QWidget *buttons = box->findChild<QDialogButtonBox *>();
            aboveTheButtons = buttons && field->geometry().bottom() <= buttons->geometry().top();
            QTest::keyClicks(field, QStringLiteral("s3cret word"));
            // Return pressed in the field means Retry here, whereas without a password it answers
            // as Select..., the row "return beside retry" above.
            QTest::keyClick(field, Qt::Key_Return);
        });
        answerer.start(10);

        QCOMPARE(WidgetMessageDialog::exec(asked), int(DialogService::Retry));
        // The text arrives whole, with its space, although the field displays it masked.
        QCOMPARE(password, QStringLiteral("s3cret word"));
        QVERIFY(masked);
        QVERIFY(aboveTheButtons);
    }
};

QTEST_MAIN(TestDialogService)
#include "tst_dialogservice.moc"
