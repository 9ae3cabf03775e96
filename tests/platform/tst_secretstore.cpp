// The file secret store: private file, survives a new store object, keeps
// other keys, tells "no secret" from "empty secret".

#include "platform/filesecretstore.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
// The permission bits with the set-id and sticky bits, or -1 when the file cannot be examined,
// which equals no real mode.
int fileMode(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return info.st_mode & 07777;
}

// An unreadable file and an empty one both give an empty array.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

class TestSecretStore : public QObject
{
    Q_OBJECT

private:
    // Neither nested folder exists in a new temporary folder, so the first write has to create
    // them.
    QString storePath() const { return m_dir->filePath(QStringLiteral("nested/folder/secrets.json")); }

    QScopedPointer<QTemporaryDir> m_dir;

private slots:
    // Qt Test calls this before each test function and each data row. Replacing the pointer
    // deletes the previous folder with its store file, so no secret carries over.
    void init() { m_dir.reset(new QTemporaryDir); }

    void fileIsReadableOnlyByTheUser()
    {
        FileSecretStore store(storePath());
        QVERIFY(store.write(QStringLiteral("token"), QStringLiteral("abc")));
        QCOMPARE(fileMode(storePath()), 0600);
        // Also after a rewrite.
        QVERIFY(store.write(QStringLiteral("token"), QStringLiteral("def")));
        QCOMPARE(fileMode(storePath()), 0600);
    }

    void secretsSurviveInANewStore_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << QStringLiteral("s3cret");
        QTest::newRow("quotes and braces") << QStringLiteral("\"}{'\\");
        QTest::newRow("non-ASCII") << QStringLiteral("pässwörd ✓");
        // Empty but not null, unlike a plain QString().
        QTest::newRow("empty") << QString(QLatin1String(""));
    }
    void secretsSurviveInANewStore()
    {
        QFETCH(QString, value);
        // Each write uses a store object of its own, so the second must keep what the first left
        // in the file.
        QVERIFY(FileSecretStore(storePath()).write(QStringLiteral("prefDBLoginPassword"), value));
        QVERIFY(FileSecretStore(storePath()).write(QStringLiteral("other"), QStringLiteral("kept")));

        const FileSecretStore reopened(storePath());
        const QString read = reopened.read(QStringLiteral("prefDBLoginPassword"));
        QCOMPARE(read, value);
        // QCOMPARE takes a null and an empty string as equal; only this check tells a stored empty
        // secret from a missing one.
        QVERIFY(!read.isNull());
        QCOMPARE(reopened.read(QStringLiteral("other")), QStringLiteral("kept"));
    }

    void removeForgetsOnlyThatKey()
    {
        FileSecretStore store(storePath());
        QVERIFY(store.write(QStringLiteral("a"), QStringLiteral("1")));
        QVERIFY(store.write(QStringLiteral("b"), QStringLiteral("2")));

        QVERIFY(store.remove(QStringLiteral("a")));

        const FileSecretStore reopened(storePath());
        QVERIFY(reopened.read(QStringLiteral("a")).isNull());
        QCOMPARE(reopened.read(QStringLiteral("b")), QStringLiteral("2"));
        // Looks at the raw file, since a key left behind with a null value could also read as no
        // secret. The quotes keep the letter from matching inside other text.
        QVERIFY(!fileBytes(storePath()).contains("\"a\""));
    }

    void missingFileHoldsNoSecrets()
    {
        FileSecretStore store(storePath());
        QVERIFY(store.read(QStringLiteral("anything")).isNull());
        QVERIFY(store.remove(QStringLiteral("anything")));
        // Removing from a missing file succeeds without creating it.
        QVERIFY(!QFileInfo::exists(storePath()));
    }

    void defaultStoreLivesInTheUsersDataFolder()
    {
        const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
        if (dataHome.isEmpty())
            QSKIP("runs under the test isolation only");
        // The added slash keeps a sibling folder such as data2 from passing for data.
        QVERIFY(FileSecretStore::defaultPath().startsWith(dataHome + QLatin1Char('/')));
    }
};

QTEST_MAIN(TestSecretStore)
#include "tst_secretstore.moc"
