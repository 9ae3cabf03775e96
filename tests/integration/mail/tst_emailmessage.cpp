// The mail parser on small fixture messages: header fields, encoded words,
// the body part it keeps (HTML before plain text), transfer encodings,
// attachment records with the position of their part, and the bounds that
// hold whatever a file holds.

#include "integration/mail/emailmessage.h"
#include "tests/integration/importfixture.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Lets the fixtures be written with bare LF. The text must not hold CR LF already, since that
// would become CR CR LF, and it ends at the first NUL.
QByteArray crlf(const char *text)
{
    return QByteArray(text).replace("\n", "\r\n");
}

// The hour is taken in the zone of the machine that runs the test, so the expected seconds move
// with that zone.
qint64 localTime(int year, int month, int day, int hour)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::LocalTime).toSecsSinceEpoch();
}

// "name|anchor": the record's position is where the anchor starts.
QStringList recordsOf(const EmailMessage &message, const QByteArray &bytes, const QStringList &expected)
{
    QStringList records;
    for (const MailAttachment &attachment : message.attachments()) {
        // Stays "?" unless an expected entry agrees in both name and position, so a misplaced
        // record fails the comparison and still shows its file name.
        QString anchor = QStringLiteral("?");
        for (const QString &wanted : expected) {
            const QString name = wanted.section(QLatin1Char('|'), 0, 0);
            // Everything past the first bar is the anchor, given the same line ends as the
            // fixture. indexOf() finds the first occurrence, so an anchor must be unique:
            // "--outer" alone would find the text part of kMixed, which is why the entry goes on
            // with the Content-Type line.
            const QByteArray mark = crlf(wanted.section(QLatin1Char('|'), 1).toLatin1().constData());
            if (name == attachment.fileName && bytes.indexOf(mark) == attachment.position)
                anchor = wanted.section(QLatin1Char('|'), 1);
        }
        records << attachment.fileName + QLatin1Char('|') + anchor;
    }
    return records;
}

// The JPEG part states no file name at all, so the parser has to make one up; the row that uses
// this message expects "1.jpeg".
const char *const kMixed = "Subject: mixed\n"
                           "Content-Type: multipart/mixed; boundary=\"outer\"\n"
                           "\n"
                           "preamble\n"
                           "--outer\n"
                           "Content-Type: text/plain\n"
                           "\n"
                           "the text\n"
                           "--outer\n"
                           "Content-Type: image/jpeg\n"
                           "Content-Disposition: attachment\n"
                           "Content-Transfer-Encoding: base64\n"
                           "\n"
                           "/9j/4AAQ\n"
                           "--outer--\n";

// After "--inner--" the parser must go back to the outer boundary, or it would miss the PDF. That
// part carries two names, and the expected record has the one from Content-Disposition,
// "report.pdf", not "x.pdf".
const char *const kNested = "Subject: nested\n"
                            "Content-Type: multipart/mixed; boundary=outer\n"
                            "\n"
                            "--outer\n"
                            "Content-Type: multipart/alternative; boundary=inner\n"
                            "\n"
                            "--inner\n"
                            "Content-Type: text/plain; charset=utf-8\n"
                            "\n"
                            "plain\n"
                            "--inner\n"
                            "Content-Type: text/html; charset=utf-8\n"
                            "\n"
                            "<p>html</p>\n"
                            "--inner--\n"
                            "--outer\n"
                            "Content-Type: application/pdf; name=x.pdf\n"
                            "Content-Disposition: attachment; filename=\"report.pdf\"\n"
                            "\n"
                            "JVBERi0=\n"
                            "--outer--\n";

}

// Works on tables: QtTest calls each slot that has a _data() partner once for every row the
// partner adds. The rows hold raw message bytes, which the slots write to a temporary file, since
// open() takes a path.
class TestEmailMessage : public QObject
{
    Q_OBJECT

private slots:
    void fixtureMessages_data()
    {
        // QFETCH and QTEST look columns up by these names, and each row must stream its values in
        // this order and in exactly these types, hence qint64(0) and QByteArray("text/plain").
        // Rows without a Date or X-Priority line expect the date 0 and the priority 3.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("to");
        QTest::addColumn<qint64>("date");
        QTest::addColumn<int>("priority");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QByteArray>("bodyType");
        QTest::addColumn<QStringList>("attachments");
        const QStringList none;

        // =FC and =DF are ü and ß in ISO-8859-1. The "=" at the end of "sch=" is a soft line
        // break, so the next line joins on and gives "schade".
        QTest::newRow("ISO-8859-1 quoted-printable text")
            << crlf("Subject: plain\nContent-Type: text/plain; charset=ISO-8859-1\n"
                    "Content-Transfer-Encoding: quoted-printable\n\nGr=FC=DFe, sch=\nade\n")
            << true << "plain" << "" << none << qint64(0) << 3 << QString::fromUtf8("Grüße, schade\r\n")
            << QByteArray("text/plain") << none;
        QTest::newRow("two UTF-8 words keep the blank between them")
            << crlf("Subject: =?UTF-8?Q?Gr=C3=BC=C3=9Fe?= =?utf-8?b?YXVzIEJlcmxpbg==?=\n\nx\n") << true
            << QString::fromUtf8("Grüße aus Berlin") << "" << none << qint64(0) << 3 << "x\r\n" << QByteArray()
            << none;
        // The byte E9 is é in ISO-8859-1 but not valid on its own in UTF-8. Read with the last
        // word's charset it becomes U+FFFD, the bytes EF BF BD, while C3 A9 reads as é.
        QTest::newRow("the last word's charset reads the whole value")
            << crlf("Subject: =?ISO-8859-1?Q?caf=E9?= =?UTF-8?Q?=C3=A9t=C3=A9?=\n\nx\n") << true
            << QString::fromUtf8("caf\xEF\xBF\xBD été") << "" << none << qint64(0) << 3 << "x\r\n" << QByteArray()
            << none;
        // The encoding field holds "QQ", which is neither Q nor B. The subject comes out empty,
        // not as the raw text.
        QTest::newRow("a malformed word empties the value")
            << crlf("Subject: =?UTF-8?QQ?abc?=\n\nx\n") << true << "" << "" << none << qint64(0) << 3 << "x\r\n"
            << QByteArray() << none;
        // The line break and the blank after it both go, which joins the two words. The row also
        // shows that "1 (Highest)" reads as 1 and that a last line without an end gains CR LF.
        QTest::newRow("a folded subject loses the blank at the fold")
            << crlf("Subject: Hello\n World\nX-Priority: 1 (Highest)\n\nx") << true << "HelloWorld" << "" << none
            << qint64(0) << 1 << "x\r\n" << QByteArray() << none;
        // 10:00 is taken as the local clock's 10:00; the offset +0200 shifts nothing.
        QTest::newRow("date read as local time, zone dropped")
            << crlf("Date: Tue, 1 May 2018 10:00:00 +0200\n\nx\n") << true << "" << "" << none
            << localTime(2018, 5, 1, 10) << 3 << "x\r\n" << QByteArray() << none;
        // A Date line that is present but cannot be read gives kNoDate, while the rows without
        // such a line expect 0.
        QTest::newRow("a zone with a colon does not read")
            << crlf("Date: Tue, 1 May 2018 10:00:00 +02:00\n\nx\n") << true << "" << "" << none
            << qint64(MailHeader::kNoDate) << 3 << "x\r\n" << QByteArray() << none;
        // With no name before the address, the blank that would part the two remains in front. The
        // To field is split at its comma without trimming, so the second address keeps its blank
        // too.
        QTest::newRow("from an address alone, to two bare addresses")
            << crlf("From: <ann@example.org>\nTo: a@example.org, b@example.org\n\nx\n") << true << ""
            << " <ann@example.org>" << QStringList{"a@example.org", " b@example.org"} << qint64(0) << 3
            << "x\r\n" << QByteArray() << none;
        // From is read as one address and loses the quotes around the name. To is split at the
        // comma even inside quotes, so this single recipient is expected as two entries.
        QTest::newRow("a quoted name with a comma")
            << crlf("From: \"Doe, Jane\" <jane@example.org>\nTo: \"Doe, Jane\" <jane@example.org>\n\nx\n") << true
            << "" << "Doe, Jane <jane@example.org>" << QStringList{"\"Doe", "Jane\" <jane@example.org>"}
            << qint64(0) << 3 << "x\r\n" << QByteArray() << none;
        QTest::newRow("alternative: HTML after plain text wins")
            << crlf("Content-Type: multipart/alternative; boundary=b\n\n--b\nContent-Type: text/plain\n\n"
                    "plain\n--b\nContent-Type: text/html\n\n<b>html</b>\n--b--\n")
            << true << "" << "" << none << qint64(0) << 3 << "<b>html</b>\r\n" << QByteArray("text/html") << none;
        QTest::newRow("alternative: plain text after HTML is ignored")
            << crlf("Content-Type: multipart/alternative; boundary=b\n\n--b\nContent-Type: text/html\n\n"
                    "<b>html</b>\n--b\nContent-Type: text/plain\n\nplain\n--b--\n")
            << true << "" << "" << none << qint64(0) << 3 << "<b>html</b>\r\n" << QByteArray("text/html") << none;
        QTest::newRow("an unnamed JPEG attachment")
            << crlf(kMixed) << true << "mixed" << "" << none << qint64(0) << 3 << "the text\r\n"
            << QByteArray("text/plain") << QStringList{"1.jpeg|--outer\nContent-Type: image/jpeg"};
        QTest::newRow("nested alternative, then the outer boundary again")
            << crlf(kNested) << true << "nested" << "" << none << qint64(0) << 3 << "<p>html</p>\r\n"
            << QByteArray("text/html")
            << QStringList{"report.pdf|--outer\nContent-Type: application/pdf"};
        // No body has been kept when this part arrives, so its text becomes the body in spite of
        // the Content-Disposition line, and no record is made.
        QTest::newRow("a first text part named as attachment is the body")
            << crlf("Content-Type: multipart/mixed; boundary=b\n\n--b\nContent-Type: text/plain\n"
                    "Content-Disposition: attachment; filename=a.txt\n\nbody\n--b--\n")
            << true << "" << "" << none << qint64(0) << 3 << "body\r\n" << QByteArray("text/plain") << none;
        // The body type stays empty because the message states none, though the text is kept.
        // Blanks at both ends of a line survive.
        QTest::newRow("no content type: one text body, no type")
            << crlf("Subject: bare\n\nline one\n  indented   \n") << true << "bare" << "" << none << qint64(0)
            << 3 << "line one\r\n  indented   \r\n" << QByteArray() << none;
        // The lines from "begin 644" to "end" become one attachment. "begin word" has no mode and
        // file name and makes no record, yet it is expected to be missing from the text as well.
        QTest::newRow("a uuencoded block leaves the text")
            << crlf("Subject: uu\n\nbefore\nbegin 644 report.doc\nM9&%T80``\n`\nend\nbegin word\nafter\n")
            << true << "uu" << "" << none << qint64(0) << 3 << "before\r\nafter\r\n" << QByteArray()
            << QStringList{"report.doc|begin 644"};
        // The five body bytes are read as three lines: "a", "b" and an empty one. Each keeps its
        // CR and gets CR LF after it, which makes 11 bytes.
        QTest::newRow("lines ending in a lone CR each gain CR LF")
            << QByteArray("Subject: cr\r\n\r\na\rb\r\r") << true << "cr" << "" << none << qint64(0) << 3
            << "a\r\r\nb\r\r\n\r\r\n" << QByteArray() << none;
        // Hex digits count in either case, so =3d and =3D both give "=". In =G1 the digits are not
        // hex: the "=" is dropped and "G1" stays.
        QTest::newRow("quoted-printable escapes")
            << crlf("Content-Transfer-Encoding: quoted-printable\n\na=3db=3Dc=G1\n") << true << "" << "" << none
            << qint64(0) << 3 << "a=b=cG1\r\n" << QByteArray() << none;
        // The untyped part must not be taken for plain text: "not text" appears in neither the
        // body nor a record. The PNG has no Content-Disposition line, unlike the JPEG in kMixed,
        // and no record is expected for it.
        QTest::newRow("a part without its own type after an image")
            << crlf("Content-Type: multipart/mixed; boundary=b\n\n--b\nContent-Type: text/plain\n\ntext\n"
                    "--b\nContent-Type: image/png\n\niVBO\n--b\nX-Note: none\n\nnot text\n--b--\n")
            << true << "" << "" << none << qint64(0) << 3 << "text\r\n" << QByteArray("text/plain") << none;
        // "--b--" arrives before the blank line that would end the image part's header, so
        // boundaries have to be noticed among header lines too.
        QTest::newRow("close delimiter in a part header keeps the text so far")
            << crlf("Content-Type: multipart/mixed; boundary=b\n\n--b\nContent-Type: text/plain\n\nkept\n"
                    "--b\nContent-Type: image/png\n--b--\n")
            << true << "" << "" << none << qint64(0) << 3 << "kept\r\n" << QByteArray("text/plain") << none;
        // A boundary line promises another part, so running out of input here makes open() false.
        // The body gathered before it must still be readable.
        QTest::newRow("ends right after a boundary line")
            << crlf("Content-Type: multipart/mixed; boundary=b\n\n--b\nContent-Type: text/plain\n\nso far\n--b\n")
            << false << "" << "" << none << qint64(0) << 3 << "so far\r\n" << QByteArray("text/plain") << none;
        QTest::newRow("only one line") << QByteArray("Subject: alone") << false << "" << "" << none << qint64(0)
                                       << 3 << "" << QByteArray() << none;
    }

    void fixtureMessages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, result);
        QFETCH(QStringList, attachments);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fixture.eml"));
        QVERIFY(ImportFixture::writeFile(path, bytes));

        EmailMessage message;
        // Compared with the row's value instead of required to be true, since the fields are
        // checked after a failed open() as well.
        QCOMPARE(message.open(path), result);
        QTEST(message.subject(), "subject");
        QTEST(message.from(), "from");
        QTEST(message.to(), "to");
        // QTEST compares only values of the column's exact type, hence the cast to qint64.
        QTEST(qint64(message.date()), "date");
        QTEST(message.priority(), "priority");
        QTEST(message.bodyText(), "body");
        QTEST(message.bodyContentType(), "bodyType");
        // The expected list serves twice, as the source of the anchors and as the result to match,
        // so a missing, extra or reordered record fails too.
        QCOMPARE(recordsOf(message, bytes, attachments), attachments);
    }

    // Lines past the buffers, a header that never ends and parts nested
    // deeper than followed: bounded, and the text still comes out.
    void boundsHold_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The expected subjects follow from lines being read in pieces of 32766 bytes. The long
        // subject keeps its first piece less the 9 bytes of "Subject: ". The folded line has 80000
        // bytes, so its last piece holds 80000 - 2 * 32766 = 14468, which is 7234 times " b", and
        // the first blank is lost at the fold.
        QTest::addColumn<QString>("subject");
        QTest::addColumn<int>("bodyAtLeast");
        QByteArray nested = "Subject: deep\r\nContent-Type: multipart/mixed; boundary=b0\r\n\r\n";
        // Each turn opens a part with the boundary declared before it and declares the next: i = 1
        // writes "--b0" and declares b1, i = 100 writes "--b99" and declares b100, which the text
        // part below uses.
        for (int i = 1; i <= 100; ++i)
            nested += "--b" + QByteArray::number(i - 1) + "\r\nContent-Type: multipart/mixed; boundary=b"
                      + QByteArray::number(i) + "\r\n\r\n";
        nested += "--b100\r\nContent-Type: text/plain\r\n\r\ndeep text\r\n";
        // 9 is the length of "deep text" without its line end.
        QTest::newRow("100 nested multiparts") << nested << "deep" << 9;
        // The first piece of the line is the field; the rest are lines of their own.
        QTest::newRow("a 200,000-byte subject")
            << "Subject: " + QByteArray(200000, 's') + "\r\n\r\nbody\r\n" << QString(32766 - 9, 's') << 4;
        // 2 << 20 is 2,097,152 bytes with no line break and no blank line after them, so nothing
        // in the file ends the header. The subject read before them must stand.
        QTest::newRow("a header of 2 MiB") << QByteArray("Subject: long\r\n") + QByteArray(2 << 20, 'h') << "long"
                                           << 1;
        // Pieces that do not fit the field's buffer are left out; the last one fits.
        QTest::newRow("a folded header past its buffer")
            << "Subject: a\r\n" + QByteArray(" b").repeated(40000) + "\r\n\r\nx\r\n"
            << "a" + QString::fromLatin1(QByteArray(" b").repeated(7234).mid(1)) << 1;
        // All 200,000 bytes must come through, whereas a subject of that length is cut to its
        // first piece.
        QTest::newRow("a body line of 200,000 bytes")
            << "Subject: wide\r\n\r\n" + QByteArray(200000, 'w') + "\r\n" << "wide" << 200000;
    }

    void boundsHold()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, subject);
        QFETCH(int, bodyAtLeast);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.eml"));
        QVERIFY(ImportFixture::writeFile(path, bytes));
        EmailMessage message;
        // The result is not checked, as the table has no column for it; the subject and the body
        // must hold whatever it is.
        message.open(path);
        QCOMPARE(message.subject(), subject);
        // On failure only the size is printed, not a body that may run to hundreds of thousands of
        // characters.
        QVERIFY2(message.bodyText().size() >= bodyAtLeast, qPrintable(QString::number(message.bodyText().size())));
    }

    void helpers_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("extension");
        QTest::newRow("plain text") << QByteArray("text/plain; charset=x") << QByteArray("txt");
        QTest::newRow("other text") << QByteArray("text/calendar") << QByteArray("calendar");
        // Matched in spite of its capitals, whereas "Image/gif" below is not taken for an image
        // and falls back to "txt".
        QTest::newRow("a message") << QByteArray("Message/RFC822") << QByteArray("msg");
        QTest::newRow("an image") << QByteArray("image/gif") << QByteArray("gif");
        QTest::newRow("capitals are no image") << QByteArray("Image/gif") << QByteArray("txt");
        QTest::newRow("anything else") << QByteArray("application/pdf") << QByteArray("txt");
    }

    void helpers()
    {
        QFETCH(QByteArray, contentType);
        QTEST(EmailMessage::extensionForContentType(contentType), "extension");
    }

    void noStreamIsFalseWithEverythingReset()
    {
        EmailMessage message;
        // A null stream is a permitted argument that gives false. Both failing calls use the same
        // object, so the checks below see what they leave behind, including the priority 3 that
        // messages without an X-Priority line have.
        QVERIFY(!message.parse(nullptr));
        QVERIFY(!message.open(QStringLiteral("/nonexistent/mail.eml")));
        QCOMPARE(message.priority(), 3);
        QCOMPARE(message.contentKind(), ContentKind::Text);
        QVERIFY(message.bodyText().isEmpty());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file has to be
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestEmailMessage)
#include "tst_emailmessage.moc"
