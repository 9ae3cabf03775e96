// The zone file named in TZ: read once, followed when the file is replaced
// by a new link, by a renamed copy or rewritten in place, and left alone when
// the user set TZ. Zone files here are copies in a temporary folder.

#include "platform/localzonecache.h"

#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <ctime>
#include <unistd.h>

namespace {
const char kZoneInfo[] = "/usr/share/zoneinfo/";
// A winter instant: India +5:30, Newfoundland -3:30, Berlin +1:00.
const QDateTime kInstant(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
// Seconds east of UTC: 5.5 * 3600 = 19800, and for Newfoundland -3.5 * 3600 = -12600.
const int kKolkata = 19800;
const int kStJohns = -12600;

QString zoneSource(const QString &zone)
{
    return QLatin1String(kZoneInfo) + zone;
}

int localOffset()
{
    // Converting a fixed instant shows which zone the process uses at this moment, whatever the
    // day the test runs.
    return kInstant.toLocalTime().offsetFromUtc();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Truncating keeps the same file and changes its contents, which is what Replace::InPlace
    // needs. A short write counts as failure.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ways zone tools and package updates put a new zone in place.
enum class Replace { LinkByRename, CopyByRename, InPlace };

bool placeZone(const QString &path, const QString &zone, Replace how)
{
    // Staged in the same folder, so the rename swaps the entry in one step and the path is never
    // missing. The rename also uses up the ".new" name, leaving it free for the next call.
    const QString staged = path + QStringLiteral(".new");
    switch (how) {
    case Replace::LinkByRename:
        return QFile::link(zoneSource(zone), staged) && ::rename(qPrintable(staged), qPrintable(path)) == 0;
    case Replace::CopyByRename:
        return writeFile(staged, readFile(zoneSource(zone))) && ::rename(qPrintable(staged), qPrintable(path)) == 0;
    case Replace::InPlace:
        return writeFile(path, readFile(zoneSource(zone)));
    }
    return false;
}
}

// Lets the enum travel through QVariant, as the test data column and QFETCH require.
Q_DECLARE_METATYPE(Replace)

class TestLocalZoneCache : public QObject
{
    Q_OBJECT

    QByteArray m_savedZone;
    QTemporaryDir m_dir;

    QString zoneFile() const { return m_dir.filePath(QStringLiteral("localtime")); }
    QString nameFile() const { return m_dir.filePath(QStringLiteral("timezone")); }

private slots:
    void init()
    {
        m_savedZone = qgetenv("TZ");
        QVERIFY(m_dir.isValid());
        // Each test starts from a fresh folder at the same path, so a zone or name replaced by an
        // earlier test does not carry over. The zone link is removed, not the system file it
        // points to.
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
        QVERIFY(QFile::link(zoneSource(QStringLiteral("Asia/Kolkata")), zoneFile()));
        QVERIFY(writeFile(nameFile(), "Asia/Kolkata\n"));
        // With TZ set the cache stays inactive, as leavesTheUsersZoneAlone shows, so the other
        // tests need it gone.
        qunsetenv("TZ");
    }

    void cleanup()
    {
        qputenv("TZ", m_savedZone);
        tzset();
    }

    void leavesTheUsersZoneAlone()
    {
        // Differs from the zone in the file, Asia/Kolkata, so the offset tells which of the two is
        // in use.
        qputenv("TZ", "America/St_Johns");
        LocalZoneCache cache(zoneFile(), {nameFile()});
        QVERIFY(!cache.isActive());
        QCOMPARE(qgetenv("TZ"), QByteArray("America/St_Johns"));
        QCOMPARE(localOffset(), kStJohns);
    }

    void readsTheNamedFile()
    {
        LocalZoneCache cache(zoneFile(), {nameFile()});
        QVERIFY(cache.isActive());
        // The leading colon is the form in which TZ names a file for the C library to read.
        QCOMPARE(qgetenv("TZ"), QByteArray(":") + QFile::encodeName(zoneFile()));
        QCOMPARE(localOffset(), kKolkata);
    }

    void followsAReplacedZone_data()
    {
        QTest::addColumn<Replace>("how");
        QTest::newRow("new link renamed over") << Replace::LinkByRename;
        QTest::newRow("copy renamed over") << Replace::CopyByRename;
        QTest::newRow("rewritten in place") << Replace::InPlace;
    }

    // And again after the first change: the watch survives the replacement.
    void followsAReplacedZone()
    {
        QFETCH(Replace, how);
        if (how == Replace::InPlace) {
            // init made the zone file a link into the system's zone folder, and writing in place
            // would go through it to the system's own file. A plain copy takes its place first.
            QVERIFY(QFile::remove(zoneFile()));
            QVERIFY(writeFile(zoneFile(), readFile(zoneSource(QStringLiteral("Asia/Kolkata")))));
        }
        LocalZoneCache cache(zoneFile(), {nameFile()});
        QSignalSpy changed(&cache, &LocalZoneCache::zoneChanged);
        // Uses the old zone before the change, so the later offset proves a reload and not just a
        // late first read.
        QCOMPARE(localOffset(), kKolkata);

        QVERIFY(placeZone(zoneFile(), QStringLiteral("America/St_Johns"), how));
        // Waiting here runs the event loop, which the cache needs to notice the change and signal
        // it.
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(localOffset(), kStJohns);

        QVERIFY(placeZone(zoneFile(), QStringLiteral("Asia/Kolkata"), how));
        QTRY_COMPARE(changed.count(), 2);
        QCOMPARE(localOffset(), kKolkata);
    }

    void followsTheZoneName()
    {
        LocalZoneCache cache(zoneFile(), {nameFile()});
        QSignalSpy changed(&cache, &LocalZoneCache::zoneChanged);
        // Asia/Calcutta is another name for the same zone and the zone file is untouched, so the
        // offset cannot reveal this change; only the signal does.
        QVERIFY(writeFile(nameFile(), "Asia/Calcutta\n"));
        QTRY_COMPARE(changed.count(), 1);
    }

    // Other files of the folder come and go without a reload.
    void ignoresItsNeighbours()
    {
        LocalZoneCache cache(zoneFile(), {nameFile()});
        QSignalSpy changed(&cache, &LocalZoneCache::zoneChanged);
        QVERIFY(writeFile(m_dir.filePath(QStringLiteral("hostname")), "desk\n"));
        QVERIFY(QFile::remove(m_dir.filePath(QStringLiteral("hostname"))));
        // Keeps the event loop running for a while, so that a delayed reload would still be
        // counted.
        QTest::qWait(400);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(localOffset(), kKolkata);
    }

    // Qt names the system zone from the real files whether or not TZ names
    // the default file.
    void systemZoneKeepsItsName()
    {
        const QByteArray before = QTimeZone::systemTimeZoneId();
        // Both values are taken while TZ is unset, before the cache below puts the default file
        // into it.
        const int offsetBefore = localOffset();
        LocalZoneCache cache;
        QVERIFY(cache.isActive());
        QCOMPARE(QTimeZone::systemTimeZoneId(), before);
        QCOMPARE(localOffset(), offsetBefore);
    }

    void installsOneInstance()
    {
        QObject owner;
        QVERIFY(!LocalZoneCache::instance());
        LocalZoneCache *installed = LocalZoneCache::install(&owner);
        // A second install returns the existing object instead of making another.
        QCOMPARE(LocalZoneCache::install(&owner), installed);
        QCOMPARE(LocalZoneCache::instance(), installed);
        QCOMPARE(installed->zoneFile(), LocalZoneCache::defaultZoneFile());
        // Deleting a child also takes it off its parent's list, so owner does not delete it again.
        // instance() must then be null, not a dangling pointer.
        delete installed;
        QVERIFY(!LocalZoneCache::instance());
    }
};

QTEST_GUILESS_MAIN(TestLocalZoneCache)
#include "tst_localzonecache.moc"
