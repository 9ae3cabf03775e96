/*
 * Runs the translation update script on a temporary copy of each language's file and compares that
 * copy with the committed one. readEntries() reduces either file to a set of names and a list of
 * the unfinished ones. An entry unfinished before or after the run, or missing after it, fails the
 * test.
 */
#include "tests/app/translationsource.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Entries
{
    QSet<QString> all;
    QStringList unfinished;
};

// "context|source" of every entry; those without a finished translation
// apart.
Entries readEntries(const QString &path)
{
    Entries entries;
    for (const TranslationEntry &entry : readTranslationSource(path)) {
        // The context is part of the name, so the same text used in two contexts counts as two
        // entries.
        const QString name = entry.context + QLatin1Char('|') + entry.source;
        entries.all.insert(name);
        if (!entry.finished)
            entries.unfinished << name;
    }
    return entries;
}

QString named(QStringList entries)
{
    entries.sort();
    return entries.join(QLatin1Char('\n'));
}

}

// A text of the code or the documents that has no German or French
// translation fails here, named, as does an entry whose text went away.
class TestTranslationSources : public QObject
{
    Q_OBJECT

private slots:
    void everyTextHasItsTranslation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("German") << "kandrovell_de.ts";
        QTest::newRow("French") << "kandrovell_fr.ts";
    }

    void everyTextHasItsTranslation()
    {
        QFETCH(QString, name);
        const QString committed = QStringLiteral(TOLLIBAR_SOURCE_DIR "/i18n/") + name;
        QTemporaryDir dir;
        const QString copy = dir.filePath(name);
        QVERIFY(QFile::copy(committed, copy));
        QProcess update;
        update.setWorkingDirectory(QStringLiteral(TOLLIBAR_SOURCE_DIR));
        update.start(QStringLiteral(TOLLIBAR_SOURCE_DIR "/scripts/update-translations"), {copy});
        QVERIFY(update.waitForFinished(120000));
        QVERIFY2(update.exitCode() == 0, update.readAllStandardError().constData());

        const Entries before = readEntries(committed);
        const Entries after = readEntries(copy);
        // An unreadable or empty file would otherwise pass the checks below, having nothing
        // unfinished and nothing to vanish.
        QVERIFY(!before.all.isEmpty());
        QVERIFY2(before.unfinished.isEmpty(), qPrintable(QStringLiteral("unfinished:\n") + named(before.unfinished)));
        QVERIFY2(after.unfinished.isEmpty(), qPrintable(QStringLiteral("new:\n") + named(after.unfinished)));
        // With A and B before and B and C after, this leaves A; C is caught above if it came in
        // unfinished.
        const QStringList vanished = (before.all - after.all).values();
        QVERIFY2(vanished.isEmpty(), qPrintable(QStringLiteral("vanished or obsolete:\n") + named(vanished)));
    }
};

QTEST_GUILESS_MAIN(TestTranslationSources)
#include "tst_translationsources.moc"
