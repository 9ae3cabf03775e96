/*
 * Runs LocalFileUrl against a temporary folder and a few fixed addresses. initTestCase lays out
 * folders, links and a pipe once, and whereTheEntryIs looks them up by name without changing them.
 * namesComeBackWhole creates and removes a file of its own for each row. Expected paths start from
 * root(), the folder's canonical path, because canonicalUrl resolves links.
 */
#include "platform/localfileurl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>

// Local files as the browsers address them, over real entries of a folder
// of the test's own: every name comes back whole from its address, links
// and "."/".." lead to where the entry is, and what names nothing, or
// another machine's file, has no address.
class TestLocalFileUrl : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // The temporary folder may itself lie behind a link. Comparing with m_dir.path() would then
    // fail although the address is right.
    QString root() const { return QFileInfo(m_dir.path()).canonicalFilePath(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("real/inner"))));
        // The first argument is the target: "linked" points to real/inner, one level deeper than
        // the link itself, which the "through a link, then up" row relies on.
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("real/inner")), m_dir.filePath(QStringLiteral("linked"))));
        // A link to itself, which can never be resolved to an entry.
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("loop")), m_dir.filePath(QStringLiteral("loop"))));
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("none")), m_dir.filePath(QStringLiteral("dangling"))));
        QCOMPARE(::mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
    }

    void namesComeBackWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("hash") << "#";
        QTest::newRow("percent") << "%";
        QTest::newRow("question mark") << "?";
        QTest::newRow("blank") << " ";
        // Decoding must happen exactly once: a second round would turn this name into "A/../".
        QTest::newRow("escape-like text") << "%41%2F..%2F";
        QTest::newRow("new line") << "a\nb";
        QTest::newRow("markup") << "<b>x<b>";
        QTest::newRow("right-to-left override") << QString::fromUtf8("\xe2\x80\xae" "txt.exe");
        QTest::newRow("255 bytes") << QString(255, QLatin1Char('n'));
        QTest::newRow("non-Latin") << QString::fromUtf8("Pl\xc3\xa4ne \xe6\x97\xa5\xe6\x9c\xac");
    }

    void namesComeBackWhole()
    {
        QFETCH(QString, name);
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // The entry has to exist, since a path that names nothing gets no address.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        // A plain path and its address must lead to the same result.
        for (const QString &given : {path, LocalFileUrl::urlOf(path)}) {
            const QString url = LocalFileUrl::canonicalUrl(given);
            QCOMPARE(QUrl(url).toLocalFile(), root() + QLatin1Char('/') + name);
            QCOMPARE(LocalFileUrl::localPath(url), root() + QLatin1Char('/') + name);
            for (const char c : {'#', '?', ' ', '\n', '<'})
                QVERIFY2(!url.contains(QLatin1Char(c)), qPrintable(url));
            // The folder list model reads its address's path as an address.
            const QString listed = QUrl(QUrl(LocalFileUrl::folderListUrl(given)).toLocalFile()).path();
            // The name was decoded twice on the way here, by toLocalFile and by path(). For "#",
            // one level of escaping would be gone after the first step, and the second would take
            // the bare "#" for the start of a fragment and lose the name.
            QCOMPARE(listed, root() + QLatin1Char('/') + name);
        }
        QFile::remove(path);
    }

    void whereTheEntryIs_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected"); // under the folder; empty: no address
        QTest::newRow("folder") << "real" << "real";
        QTest::newRow("link to a folder") << "linked" << "real/inner";
        QTest::newRow("dot and dot-dot") << "real/./inner/../inner/.." << "real";
        // The link is followed before "..", so the parent of real/inner is "real". Shortening the
        // text alone would drop both parts and give the test folder.
        QTest::newRow("through a link, then up") << "linked/.." << "real";
        QTest::newRow("pipe") << "pipe" << "pipe";
        QTest::newRow("link loop") << "loop" << "";
        QTest::newRow("dangling link") << "dangling" << "";
        QTest::newRow("gone") << "gone.txt" << "";
    }

    void whereTheEntryIs()
    {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        const QString url = LocalFileUrl::canonicalUrl(m_dir.path() + QLatin1Char('/') + given);
        QCOMPARE(QUrl(url).toLocalFile(), expected.isEmpty() ? QString() : root() + QLatin1Char('/') + expected);
        // toLocalFile is also empty for an address that is not a local file, so the comparison
        // above cannot show by itself that no address was returned.
        QCOMPARE(url.isEmpty(), expected.isEmpty());
    }

    void whatNamesNoLocalFileHasNoAddress_data()
    {
        QTest::addColumn<QString>("given");
        QTest::newRow("empty") << "";
        QTest::newRow("relative path") << "real";
        QTest::newRow("relative address") << "file:real";
        QTest::newRow("another machine") << "file://server/tmp";
        QTest::newRow("localhost") << "file://localhost/tmp";
        QTest::newRow("web address") << "https://example.org/tmp";
        // The NUL is added as a QChar because a plain C string would end there.
        QTest::newRow("NUL in the path") << QStringLiteral("/tmp") + QChar(0) + QStringLiteral("x");
        // The NUL appears only once the address is decoded, so looking at the raw text is not
        // enough to refuse it.
        QTest::newRow("escaped NUL") << "file:///tmp%00x";
    }

    void whatNamesNoLocalFileHasNoAddress()
    {
        QFETCH(QString, given);
        QCOMPARE(LocalFileUrl::canonicalUrl(given), QString());
    }

    void rootHasAnAddress()
    {
        QCOMPARE(LocalFileUrl::canonicalUrl(QStringLiteral("/")), QStringLiteral("file:///"));
        // The root's address is its own canonical form, with the final slash kept.
        QCOMPARE(LocalFileUrl::canonicalUrl(QStringLiteral("file:///")), QStringLiteral("file:///"));
    }
};

QTEST_GUILESS_MAIN(TestLocalFileUrl)

#include "tst_localfileurl.moc"
