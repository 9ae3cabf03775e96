// The reader of dropped addresses on its own: which texts name a file,
// how a path is decoded, and mail files it does not read.

#include "integration/kdimporthelper.h"
#include "tests/integration/importfixture.h"

#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

class TestKDImportHelper : public QObject
{
    Q_OBJECT

private slots:
    void addresses_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        // "%path" and "%encoded" mark where addresses() puts the file's path, which is known only
        // once the temporary folder exists.
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("exists");
        const QByteArray mail("Subject: Hi\r\nContent-Type: text/plain\r\n\r\nplain text\r\n");
        const QByteArray bare("Subject: Hi\r\n\r\nplain text\r\n");
        // Null, not merely empty: addresses() tests isNull() and writes no file for these rows.
        const QByteArray missing;
        QTest::newRow("a plain path of a mail") << "a.eml" << mail << "%path" << "MAIL: Hi" << "plain text\r\n"
                                                << true;
        QTest::newRow("a percent-encoded blank is decoded")
            << "my mail.eml" << mail << "file://%encoded" << "MAIL: Hi" << "plain text\r\n" << true;
        // The prefix with no path after it names no file, so the text is kept unchanged as the
        // subject.
        QTest::newRow("exactly eight characters are plain text")
            << "x.txt" << missing << "file:///" << "file:///" << "" << false;
        QTest::newRow("a relative name is not looked up") << "a.eml" << mail << "a.eml" << "a.eml" << "" << false;
        QTest::newRow("a plain text") << "x.txt" << missing << "Call Anna" << "Call Anna" << "" << false;
        // The mail does hold a line of text, but without a Content-Type line the parser reports an
        // empty body type, and no body is expected here.
        QTest::newRow("a mail without a type gives no text")
            << "bare.eml" << bare << "file://%encoded" << "MAIL: Hi" << "" << true;
        // The parser fails on a single line and leaves the subject empty, so only the "MAIL: "
        // prefix remains; the file still counts as existing.
        QTest::newRow("a mail of one line") << "one.eml" << QByteArray("Subject: only") << "%path" << "MAIL: "
                                            << "" << true;
        // The body alone has kMaxReadBytes bytes, so the header lines push the file past the
        // bound. Not even its subject is expected.
        QTest::newRow("a mail past the size bound")
            << "huge.eml" << QByteArray("Subject: Huge\r\nContent-Type: text/plain\r\n\r\n")
                                 + QByteArray(KDImportHelper::kMaxReadBytes, 'x')
            << "%path" << "MAIL: " << "" << true;
        // The scheme is recognised in capitals and kept as written, and the ".eml" ending does not
        // make the address a mail.
        QTest::newRow("a web address") << "x" << missing << "HTTPS://example.org/a.eml"
                                       << "WEB: HTTPS://example.org/a.eml" << "" << false;
    }

    void addresses()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, address);
        QFETCH(QString, body);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString path = dir.filePath(fileName);
        if (!content.isNull())
            QVERIFY(ImportFixture::writeFile(path, content));
        // "/" is exempt from the encoding so that the folders stay apart; the blank in "my
        // mail.eml" becomes "%20".
        address.replace(QLatin1String("%path"), path)
            .replace(QLatin1String("%encoded"), QString::fromLatin1(QUrl::toPercentEncoding(path, "/")));
        const KDImportHelper helper(address);
        QTEST(helper.parsedSubject(), "subject");
        QCOMPARE(helper.parsedBody(), body);
        QCOMPARE(helper.hasText(), !body.isEmpty());
        QCOMPARE(helper.localFileExists(), exists);
        if (exists)
            QCOMPARE(helper.localFile(), path);
    }
};

QTEST_GUILESS_MAIN(TestKDImportHelper)
#include "tst_kdimporthelper.moc"
