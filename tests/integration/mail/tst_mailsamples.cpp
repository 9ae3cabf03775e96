// Real messages: Python's sample mails (copied to ".eml" files) through the
// parser. A golden table for the shapes that matter, and every sample read
// without a crash or a read past a buffer.

#include "integration/mail/emailmessage.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString samplesFolder()
{
    return QStringLiteral(PYTHON_MAIL_SAMPLES);
}

// The sample copied into dir as a ".eml" file.
QString copied(const QTemporaryDir &dir, const QString &sample)
{
    const QString target = dir.filePath(QFileInfo(sample).completeBaseName() + QStringLiteral(".eml"));
    QFile::remove(target);
    return QFile::copy(QDir(samplesFolder()).filePath(sample), target) ? target : QString();
}

QStringList namesOf(const QList<MailAttachment> &attachments)
{
    QStringList names;
    for (const MailAttachment &attachment : attachments)
        names << attachment.fileName + QLatin1Char('@') + QString::number(attachment.position);
    return names;
}

}

class TestMailSamples : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QFileInfo::exists(QDir(samplesFolder()).filePath(QStringLiteral("msg_01.txt"))))
            QFAIL("Python's sample mails are missing: scripts/deps installs libpython3.11-testsuite");
    }

    void goldenSamples_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QByteArray>("bodyType");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("attachments");
        // Lines ending in LF alone keep it; a blank line of a part keeps its own end.
        QTest::newRow("a single text part")
            << "msg_01.txt" << true << "This is a test message" << "bbb@ddd.com (John X. Doe)"
            << QByteArray("text/plain") << "\nHi,\n\nDo you like this message?\n\n-Me\n" << QStringList();
        // The first plain part is the body; the nested one's picture is attached.
        QTest::newRow("a nested multipart")
            << "msg_13.txt" << true << "Here is your dingus fish" << "Barry <barry@digicool.com>"
            << QByteArray("text/plain") << "A text/plain part\r\n\n" << QStringList{"dingusfish.gif@444"};
        // The first message of the digest, its header lines included.
        QTest::newRow("a digest")
            << "msg_28.txt" << true << "" << "aperson@dom.ain" << QByteArray("message/rfc822")
            << "Content-Type: text/plain; charset=us-ascii\r\nTo: aa@bb.org\r\nFrom: cc@dd.org\r\n"
               "Subject: ee\r\n\nmessage 1\r\n\n"
            << QStringList();
        QTest::newRow("a multipart without a boundary")
            << "msg_41.txt" << true << "64423" << "Allison Dunlap <xxx@example.com>"
            << QByteArray("multipart/alternative") << "" << QStringList();
        QTest::newRow("a signed message")
            << "msg_45.txt" << true << "test" << " <foo@bar.baz>" << QByteArray("text/plain")
            << "This is the signed contents.\r\n\n" << QStringList{"signature.asc@579"};
    }

    void goldenSamples()
    {
        QFETCH(QString, sample);
        QTemporaryDir dir;
        const QString path = copied(dir, sample);
        QVERIFY(!path.isEmpty());
        EmailMessage message;
        QTEST(message.open(path), "result");
        QTEST(message.subject(), "subject");
        QTEST(message.from(), "from");
        QTEST(message.bodyContentType(), "bodyType");
        QTEST(message.bodyText(), "body");
        QTEST(namesOf(message.attachments()), "attachments");
    }

    // Each sample is read to its end; its text never grows past the file.
    void everySampleReads()
    {
        QTemporaryDir dir;
        const QStringList samples = QDir(samplesFolder()).entryList({QStringLiteral("msg_*.txt")}, QDir::Files);
        QVERIFY(samples.size() > 40);
        for (const QString &sample : samples) {
            const QString path = copied(dir, sample);
            QVERIFY(!path.isEmpty());
            EmailMessage message;
            message.open(path);
            QVERIFY2(message.bodyText().size() <= QFileInfo(path).size(), qPrintable(sample));
            for (const MailAttachment &attachment : message.attachments())
                QVERIFY2(attachment.position >= 0 && attachment.position < QFileInfo(path).size(),
                         qPrintable(sample));
        }
    }
};

QTEST_GUILESS_MAIN(TestMailSamples)
#include "tst_mailsamples.moc"
