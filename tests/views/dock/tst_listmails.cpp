// The list shown and its current task as mails: subject and body read back
// from the "mailto:" address handed to the desktop.

#include "integration/kdsendmessage.h"
#include "platform/scripteddialogservice.h"
#include "tests/support/tabletranslator.h"
#include "tests/support/urlrecorder.h"
#include "tests/views/dock/addingfixture.h"

#include <QUrlQuery>
#include <memory>
#include <QtTest>

namespace {

// Starts with three line breaks and ends without one, so it holds four in all;
// outlineHasHeadersSubtasksAndRecentlyCompleted() counts on that number.
const QString kListFooter =
    QStringLiteral("\n\n\nTasks forwarded from Kandrovell\nGet it from https://www.kandrovell.example/");
// Differs from the list footer in its details: two leading line breaks instead of three, the
// singular "Task", and a closing line break. The task bodies below are compared whole, so each of
// these counts.
const QString kTaskFooter = QStringLiteral("\n\nTask forwarded from Kandrovell\nGet it from www.kandrovell.example\n");

// Kept an aggregate, so that lastMail() can return it from a braced pair in the order subject,
// body.
struct Mail
{
    QString subject;
    QString body;
};

// Line breaks as the program wrote them; the address carries them as CR LF.
Mail lastMail(const UrlRecorder &mails)
{
    if (mails.opened.isEmpty())
        return {QStringLiteral("(no mail)"), QString()};
    const QUrlQuery query(mails.opened.last());
    // FullyDecoded also turns escapes such as %26 and %0D%0A back into characters; the default
    // form would leave some of them encoded.
    QString body = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    // Folding the breaks lets the tests write plain "\n": "a%0D%0Ab" is decoded to "a\r\nb" and
    // returned as "a\nb". Tests that care about the CR LF itself read the address directly instead
    // of calling this.
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return {query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), body};
}

} // namespace

// Qt Test runs each private slot as a test, feeds it the rows of the slot with the same name plus
// "_data", and calls init() and cleanup() around every single row.
class TestListMails : public QObject
{
    Q_OBJECT

private:
    // Set anew by init() for every test and row, so the counts of shown messages cover the current
    // run alone. Use it only between init() and cleanup().
    ScriptedDialogService *dialogs = nullptr;

private slots:
    // The dialog double has to be in place before a test builds its list and sends, because the
    // refusals are read from its shownMessages.
    void init()
    {
        clearSettings();
        dialogs = new ScriptedDialogService;
        DialogService::setInstance(dialogs);
    }

    // Qt Test calls this even after a failed check has left the test early, so the double never
    // stays registered for the next one.
    void cleanup() { DialogService::setInstance(nullptr); }

    // A plain string literal in a row is stored as a QString, so it fits only QString columns; the
    // ListKind column needs the enum value itself. The review lists and the dashboard load as
    // Project, and only C1 loads as Context.
    void subjectByList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<ListKind>("loadflag");
        QTest::addColumn<QString>("subject");
        QTest::newRow("inbox") << "GLOBAL INBOX" << ListKind::Project << "Your Inbox tasks";
        QTest::newRow("flagged") << "INTERNAL REVIEW FLAGGED" << ListKind::Project << "Your flagged Tasks";
        QTest::newRow("important") << "INTERNAL REVIEW IMPORTANT" << ListKind::Project << "Your important Tasks";
        QTest::newRow("urgent") << "INTERNAL REVIEW URGENT" << ListKind::Project << "Your urgent Tasks";
        QTest::newRow("both") << "INTERNAL REVIEW URGENT AND IMPORTANT" << ListKind::Project
                              << "Your urgent and important Tasks";
        QTest::newRow("priority") << "INTERNAL REVIEW PRIORITY" << ListKind::Project << "Your High Priority Tasks";
        QTest::newRow("repeating") << "INTERNAL REVIEW REPEATING" << ListKind::Project << "Your Repeating Tasks";
        QTest::newRow("everything") << "INTERNAL REVIEW EVERYTHING" << ListKind::Project << "All your open tasks";
        QTest::newRow("dashboard") << "INTERNAL PROJECT DASHBOARD" << ListKind::Project << "Your Project Dashboard";
        // P1 and C1 are ids from the fixture's data; the subject has to show the names behind
        // them, Garden and Phone.
        QTest::newRow("project") << "P1" << ListKind::Project << "Your tasks for Garden";
        QTest::newRow("context") << "C1" << ListKind::Context << "Your tasks for Phone";
        // The duration bar preselected by default.
        QTest::newRow("duration") << "INTERNAL REVIEW DURATION" << ListKind::Project
                                  << "Your Tasks for Duration 30 Mins";
    }

    void subjectByList()
    {
        QFETCH(QString, list);
        QFETCH(ListKind, loadflag);
        QFETCH(QString, subject);
        ListControllerTest t;
        t.choose(list, loadflag);
        // Has to exist before the send, since it stands in for the desktop's handler of "mailto"
        // addresses.
        UrlRecorder mails(QStringLiteral("mailto"));
        t.list->sendCurrentListByEmail();
        QCOMPARE(mails.opened.size(), 1);
        QCOMPARE(mails.opened.first().scheme(), QStringLiteral("mailto"));
        // A list mail names no recipient, so nothing stands between "mailto:" and the "?".
        QCOMPARE(mails.opened.first().path(), QString());
        QCOMPARE(lastMail(mails).subject, subject);
    }

    void nextStepsSubjectNamesTheDay()
    {
        ListControllerTest t;
        // The third argument picks the day, and the subject must name it once, without the " - "
        // that a span of days gets.
        t.choose(SpecialLists::InternalReviewNextSteps, ListKind::Project, QStringLiteral("2026-03-02"));
        waitForModel(t);
        UrlRecorder mails(QStringLiteral("mailto"));
        t.list->sendCurrentListByEmail();
        // The expected day is formatted by the same Qt call rather than typed out, so the test
        // fixes which day is named and not how Qt spells it.
        QCOMPARE(lastMail(mails).subject, "Your Tasks for " + QDate(2026, 3, 2).toString(Qt::TextDate));
    }

    void spanOfSeveralDaysNamesBothEnds()
    {
        ListControllerTest t;
        const QDate from(2026, 3, 2);
        ListModelRequest options = listOf(SpecialLists::InternalReviewNextSteps);
        // The span runs from 2 March 00:00 to 4 March 23:59, so the text must name 2 and 4 March
        // and leave out the day between.
        options.from = QDateTime(from, QTime(0, 0));
        options.till = QDateTime(from.addDays(2), QTime(23, 59));
        auto model = modelOf(options, t.tasks.db);
        // The scene gets a bare pointer while the unique_ptr keeps ownership, so the scene may use
        // this model only within this test.
        t.scene().setModel(model.get(), false);
        QCOMPARE(t.scene().hrtextForDayPickerSelection(),
                 from.toString(Qt::TextDate) + " - " + from.addDays(2).toString(Qt::TextDate));
        // The local model is declared after t and so is destroyed before it. Giving the scene the
        // list's own model back keeps it from pointing at a deleted one while t is torn down.
        t.scene().setModel(t.list->model(), false);
    }

    void emptyInboxGivesTheFooterAlone()
    {
        ListControllerTest t;
        t.choose("GLOBAL INBOX");
        UrlRecorder mails(QStringLiteral("mailto"));
        t.list->sendCurrentListByEmail();
        // Compared whole, so an empty list may add neither a heading nor a further blank line
        // before the footer.
        QCOMPARE(lastMail(mails).body, kListFooter);
    }

    void outlineHasHeadersSubtasksAndRecentlyCompleted()
    {
        ListControllerTest t;
        t.tasks.addProject("P3", "Shed", "P1");
        t.tasks.addTask("T4", "P3", {{"name", "Paint"}});
        // super_uid makes Brush a subtask of Paint, which gives the outline its third level.
        t.tasks.addTask("T6", "P3", {{"name", "Brush"}, {"super_uid", "T4"}});
        // A completion date of today puts the task under the "Recently Completed" header instead
        // of among the open ones.
        t.tasks.addTask("T5", "P1", {{"name", "Done", }, {"completed_dt", localDay(0)}});
        t.choose("P1");
        UrlRecorder mails(QStringLiteral("mailto"));
        t.list->sendCurrentListByEmail();
        const QString body = lastMail(mails).body;
        // The dashes show depth. Tasks directly in the list get one, as does a section header;
        // tasks under a header get two and their subtasks three.
        QVERIFY2(body.contains("- T1\n- T2\n"), qPrintable(body));
        QVERIFY2(body.contains("- Shed\n-- Paint\n--- Brush\n"), qPrintable(body));
        QVERIFY2(body.contains("- Recently Completed\n-- Done\n"), qPrintable(body));
        QVERIFY(body.endsWith(kListFooter));
        // Seven outline lines (T1, T2, Shed, Paint, Brush, Recently Completed, Done) plus the four
        // line breaks of the footer. A blank or repeated line that the contains() checks would
        // miss changes this sum.
        QCOMPARE(body.count('\n'), 7 + 4);
    }

    void refusedMailSaysWhy()
    {
        ListControllerTest t;
        t.choose("P1");
        // No handler for the scheme: the desktop has no mail client here.
        t.list->sendCurrentListByEmail();
        // One refusal gives exactly one message; a second dialog for the same failure would fail
        // here.
        QCOMPARE(dialogs->shownMessages.size(), 1);
        QCOMPARE(dialogs->shownMessages.first().text, QStringLiteral("Mail not sent"));
        QVERIFY(dialogs->shownMessages.first().badge == DialogBadge::Warning);
        QCOMPARE(dialogs->shownMessages.first().confirmButton, QStringLiteral("Close"));
    }

    // Whatever the outcome, the terminal hears no task name; a list whose
    // address would not fit a launcher is refused before anything opens.
    void listMailOutcomes_data()
    {
        // The rows cross list length with the presence of a mail client. "told" holds only the
        // beginning of the explanation, and an empty value means that no message may appear.
        QTest::addColumn<int>("tasks");
        QTest::addColumn<bool>("mailClient");
        QTest::addColumn<int>("opened");
        QTest::addColumn<QString>("told");
        // Expected with and without a mail client, which shows that the length is judged first and
        // the desktop is never asked.
        const QString tooLong =
            QStringLiteral("This list is too long to send as mail text; export it as CSV or a report instead.");
        QTest::newRow("short, mail client") << 3 << true << 1 << QString();
        QTest::newRow("short, no mail client") << 3 << false << 0 << QStringLiteral("The mail program did not take");
        QTest::newRow("too long, mail client") << 800 << true << 0 << tooLong;
        QTest::newRow("too long, no mail client") << 800 << false << 0 << tooLong;
    }

    void listMailOutcomes()
    {
        QFETCH(int, tasks);
        QFETCH(bool, mailClient);
        QFETCH(int, opened);
        QFETCH(QString, told);
        ListControllerTest t;
        // Each name takes some 600 bytes in the address: 800 pass 128 KiB.
        const QString name = QStringLiteral("Sehr langer Aufgabenname ").repeated(8);
        for (int i = 0; i < tasks; ++i)
            t.tasks.addTask(QStringLiteral("L%1").arg(i), QStringLiteral("P1"), {{"name", name + QString::number(i)}});
        t.choose("P1");
        // Stays null in the rows without a mail client, so no handler for the scheme is registered
        // there.
        std::unique_ptr<UrlRecorder> mails(mailClient ? new UrlRecorder(QStringLiteral("mailto")) : nullptr);
        // A lambda converts to a message handler only when it captures nothing, so the list it
        // fills must be static. It then outlives the row and has to be cleared for each one.
        static QStringList printed;
        printed.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) { printed << message; });
        t.list->sendCurrentListByEmail();
        // Restored before the first check, because a failing check returns at once and would leave
        // later output going into the list.
        qInstallMessageHandler(previous);
        // "Aufgabenname" is part of every long name added above, so one search covers them all. A
        // failure prints at most 200 characters of the line.
        for (const QString &line : qAsConst(printed))
            QVERIFY2(!line.contains(QLatin1String("Aufgabenname")), qPrintable(line.left(200)));
        QCOMPARE(mails ? mails->opened.size() : 0, opened);
        if (told.isEmpty()) {
            QVERIFY(dialogs->shownMessages.isEmpty());
        } else {
            QCOMPARE(dialogs->shownMessages.size(), 1);
            QCOMPARE(dialogs->shownMessages.first().text, QStringLiteral("Mail not sent"));
            QVERIFY2(dialogs->shownMessages.first().informativeText.startsWith(told),
                     qPrintable(dialogs->shownMessages.first().informativeText));
        }
    }

    void taskWithoutDatesNoteOrProgress()
    {
        StagedListTest t;
        // Stops with the loader's own error text if the list could not be loaded, before later
        // checks fail for less obvious reasons.
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        t.choose("P1");
        makeCurrent(t, "T2");
        UrlRecorder mails(QStringLiteral("mailto"));
        t.list->sendCurrentTaskByEmail();
        const Mail mail = lastMail(mails);
        QCOMPARE(mail.subject, QStringLiteral("T2"));
        // The sections left out bring no headings, only two line breaks. With the two that open
        // the footer, four come before its text.
        QCOMPARE(mail.body, "\n\n" + kTaskFooter);
    }

    void taskWithTimelineCommentAndProgress()
    {
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        const QString review = QStringLiteral("2026-03-01 10:00:00 +0000");
        const QString due = QStringLiteral("2026-03-04 16:00:00 +0000");
        // delegatedto "1" marks the comment as HTML, so its two paragraphs are flattened to "One
        // Two". The "&" in the name must be escaped in the address, or the subject read back would
        // end at "Report ".
        t.tasks.addTask("T7", "P1", {{"name", "Report & slides"}, {"review_dt", review}, {"end_dt", due},
                                     {"delegatedto", "1"}, {"comment", "<p>One</p><p>Two</p>"}});
        // The older entry is inserted first on purpose: the mail must list the newer one, 60%,
        // before the 20%.
        t.tasks.insert("aiitemprogress", {{"uid", "G1"}, {"itemuid", "T7"}, {"results", "Drafted"},
                                          {"progresspercent", 20}, {"entrydts", "2026-02-01 09:00:00 +0000"}});
        t.tasks.insert("aiitemprogress", {{"uid", "G2"}, {"itemuid", "T7"}, {"results", "Reviewed"},
                                          {"progresspercent", 60}, {"entrydts", "2026-02-03 09:00:00 +0000"}});
        t.choose("P1");
        makeCurrent(t, "T7");
        UrlRecorder mails(QStringLiteral("mailto"));
        t.list->sendCurrentTaskByEmail();
        // Uses the program's own conversion, so the expected text holds in whatever time zone and
        // locale the test runs.
        const auto shown = [](const QString &stored) { return KDHelper::sqlDateToLocaleString(stored); };
        // The order is timeline, comment, progress. The timeline names only the dates that are
        // set, so there is no line for a start date, and each progress entry closes with its own
        // "----".
        const QString expected = "\n\n---- TIMELINE\nReview: " + shown(review) + "\nDue: " + shown(due)
            + "\n\n\n---- COMMENT\nOne Two\n---- PROGRESS\n60% on " + shown("2026-02-03 09:00:00 +0000")
            + "\nReviewed\n----\n20% on " + shown("2026-02-01 09:00:00 +0000") + "\nDrafted\n----\n\n"
            + kTaskFooter;
        const Mail mail = lastMail(mails);
        QCOMPARE(mail.subject, QStringLiteral("Report & slides"));
        QCOMPARE(mail.body, expected);
    }

    // Each label and its colon are one text, so French puts its space
    // before the colon.
    void timelineLabelsAreTranslatedWithTheirColon()
    {
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        const QString review = QStringLiteral("2026-03-01 10:00:00 +0000");
        const QString due = QStringLiteral("2026-03-04 16:00:00 +0000");
        t.tasks.addTask("T7", "P1", {{"name", "Rapport"}, {"review_dt", review}, {"end_dt", due}});
        t.choose("P1");
        makeCurrent(t, "T7");
        TableTranslator french;
        french.setTexts({{"Review: %1", "Révision : %1"}, {"Due: %1", "Échéance : %1"}});
        // Installed after the list is loaded and removed right after the send, so only the making
        // of the mail runs in French.
        QCoreApplication::installTranslator(&french);
        UrlRecorder mails(QStringLiteral("mailto"));
        t.list->sendCurrentTaskByEmail();
        QCoreApplication::removeTranslator(&french);
        const QString timeline = QStringLiteral("---- TIMELINE\nRévision : ") + KDHelper::sqlDateToLocaleString(review)
            + QStringLiteral("\nÉchéance : ") + KDHelper::sqlDateToLocaleString(due) + QLatin1Char('\n');
        QVERIFY2(lastMail(mails).body.contains(timeline), qPrintable(lastMail(mails).body));
    }

    void noCurrentTaskSendsNothing()
    {
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        // The list is loaded but makeCurrent() is left out, so no task is current. Sending is then
        // a silent no-op: no address and no message.
        t.choose("P1");
        UrlRecorder mails(QStringLiteral("mailto"));
        t.list->sendCurrentTaskByEmail();
        QVERIFY(mails.opened.isEmpty());
        QVERIFY(dialogs->shownMessages.isEmpty());
    }

    // --- the address itself ---

    void addressCarriesOnlyTheFieldsGiven_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("text");
        // Compared as bytes, so the rows must build a QByteArray explicitly; a bare literal would
        // be stored as a QString and not fit the column.
        QTest::addColumn<QByteArray>("address");
        QTest::newRow("both") << "Garden & house" << "Line 1\nLine 2"
                              << QByteArray("mailto:ann@example.com?subject=Garden%20%26%20house"
                                            "&body=Line%201%0D%0ALine%202");
        QTest::newRow("subject alone") << "Garden?" << ""
                                       << QByteArray("mailto:ann@example.com?subject=Garden%3F");
        // An empty subject still leaves "subject=" in the address, while an empty text drops
        // "body" altogether. "=" and "&" inside the text become %3D and %26, so they cannot split
        // the field.
        QTest::newRow("text alone") << "" << "a=b&c"
                                    << QByteArray("mailto:ann@example.com?subject=&body=a%3Db%26c");
        QTest::newRow("neither") << "" << "" << QByteArray("mailto:ann@example.com?subject=");
    }

    void addressCarriesOnlyTheFieldsGiven()
    {
        QFETCH(QString, subject);
        QFETCH(QString, text);
        QFETCH(QByteArray, address);
        KDSendMessage message;
        message.addRecipient(QStringLiteral("ann@example.com"));
        message.setSubject(subject);
        message.setText(text);
        // toEncoded() gives the exact bytes; the readable forms of a QUrl may show some escapes
        // decoded and hide a difference.
        QCOMPARE(message.mailtoUrl().toEncoded(), address);
    }

    // Read back as a mail program would: the recipients before "?", then
    // the fields, each decoded once.
    void mailLinksReadBack_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("recipients");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("no recipient") << QStringList() << "Hi" << "" << QStringList() << QStringList{"subject=Hi"};
        // Addresses that differ only in capitals count as one recipient, and the spelling added
        // first is kept.
        QTest::newRow("one address twice, once in capitals")
            << QStringList{"ann@example.com", "ANN@Example.com"} << "Hi" << "" << QStringList{"ann@example.com"}
            << QStringList{"subject=Hi"};
        QTest::newRow("two recipients") << QStringList{"ann@example.com", "bob@example.com"} << "Hi" << "x"
                                        << QStringList{"ann@example.com", "bob@example.com"}
                                        << QStringList{"subject=Hi", "body=x"};
        // All of this is one recipient. Were its "?" or "&" left bare, the "cc=" would be read as
        // a field of its own, and a bare "," would split the address in two.
        QTest::newRow("?, & and , in a recipient")
            << QStringList{"a?cc=eve@example.com&b,c@example.com"} << "Hi" << ""
            << QStringList{"a?cc=eve@example.com&b,c@example.com"} << QStringList{"subject=Hi"};
        QTest::newRow("empty subject and empty body") << QStringList{"ann@example.com"} << "" << ""
                                                      << QStringList{"ann@example.com"} << QStringList{"subject="};
        QTest::newRow("line breaks and letters outside ASCII")
            << QStringList{"ann@example.com"} << QString::fromUtf8("Grüße & mehr?") << QString::fromUtf8("Zeile 1\nÄrger 2")
            << QStringList{"ann@example.com"}
            << QStringList{QString::fromUtf8("subject=Grüße & mehr?"), QString::fromUtf8("body=Zeile 1\r\nÄrger 2")};
    }

    void mailLinksReadBack()
    {
        QFETCH(QStringList, added);
        QFETCH(QString, subject);
        QFETCH(QString, text);
        KDSendMessage message;
        for (const QString &address : added)
            message.addRecipient(address);
        message.setSubject(subject);
        message.setText(text);
        const QUrl url = message.mailtoUrl();
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QStringList recipients;
        // Split while still encoded, so a comma inside an address, carried as %2C, does not
        // separate recipients. Skipping empty parts turns an empty path into an empty list rather
        // than one blank entry.
        for (const QString &part : url.path(QUrl::FullyEncoded).split(QLatin1Char(','), Qt::SkipEmptyParts))
            recipients << QUrl::fromPercentEncoding(part.toLatin1());
        // QTEST compares with the current row's column of that name, so it needs no QFETCH.
        QTEST(recipients, "recipients");
        QStringList fields;
        // queryItems() keeps the order of the address, so this also checks that the subject comes
        // before the body.
        for (const auto &item : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
            fields << item.first + QLatin1Char('=') + item.second;
        QTEST(fields, "fields");
        // Only the unreserved characters stay as they are.
        const QByteArray encoded = url.toEncoded();
        // Without a "?" indexOf() gives -1 and mid(0) the whole address, whose ":" then fails the
        // check below.
        const QByteArray query = encoded.mid(encoded.indexOf('?') + 1);
        // "%", "=" and "&" are allowed as well, since they form the escapes and separate the
        // fields.
        for (const char c : query)
            QVERIFY2(QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%=&").contains(c),
                     encoded.constData());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included below it.
QTEST_MAIN(TestListMails)
#include "tst_listmails.moc"
