/*
 * Checks the order on lists in memory, without a folder or an application object. The table test
 * turns names into entries, sorts them in place with the two flags of FolderEntryOrder and turns
 * them back into names for the compare. A trailing slash carries the folder flag both ways. The
 * second test asks samePlace directly when two entries count as equal.
 */
#include "views/folders/folderentryorder.h"

#include <QtTest>

// The file browser's order of a folder's entries, case by case.
class TestFolderEntryOrder : public QObject
{
    Q_OBJECT

private slots:
    void sortsAsTheBrowserLists_data();
    void sortsAsTheBrowserLists();
    void theSameEntryTakesOnePlace();
};

namespace {
// Names ending in "/" are folders.
QVector<FolderEntry> entriesOf(const QStringList &names)
{
    QVector<FolderEntry> entries;
    // The slash is cut off before the name is stored: "sub/" becomes the name "sub" with isDir
    // true, so the sort never sees it.
    for (const QString &name : names)
        entries.append(name.endsWith(QLatin1Char('/')) ? FolderEntry{name.chopped(1), true} : FolderEntry{name, false});
    return entries;
}

// Puts the slash back, so comparing the names checks the folder flag as well: a folder whose flag
// got lost would come out as "sub".
QStringList namesOf(const QVector<FolderEntry> &entries)
{
    QStringList names;
    for (const FolderEntry &entry : entries)
        names << (entry.isDir ? entry.name + QLatin1Char('/') : entry.name);
    return names;
}
}

void TestFolderEntryOrder::sortsAsTheBrowserLists_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<bool>("dirsFirst");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<QStringList>("expected");

    // Shared by four rows that differ only in the two flags, so their expected lists can be
    // compared with one another.
    const QStringList mixed{"b.txt", "sub/", "B.txt", "a10", "a2", "A/"};
    QTest::newRow("upper case before lower case") << QStringList{"b", "a", "B", "A"} << false << false
                                                  << QStringList{"A", "B", "a", "b"};
    // '1' is less than '2', so "a10" goes before "a2"; "a1" is the start of "a10" and the shorter
    // name comes first.
    QTest::newRow("digits as characters") << QStringList{"a10", "a2", "a1"} << false << false
                                          << QStringList{"a1", "a10", "a2"};
    QTest::newRow("folders among the files") << mixed << false << false
                                             << QStringList{"A/", "B.txt", "a10", "a2", "b.txt", "sub/"};
    QTest::newRow("folders first") << mixed << true << false
                                   << QStringList{"A/", "sub/", "B.txt", "a10", "a2", "b.txt"};
    QTest::newRow("reversed") << mixed << false << true
                              << QStringList{"sub/", "b.txt", "a2", "a10", "B.txt", "A/"};
    // Folders still lead when reversed; only the order within the two groups turns.
    QTest::newRow("folders first, reversed") << mixed << true << true
                                             << QStringList{"sub/", "A/", "b.txt", "a2", "a10", "B.txt"};
    // Plain code order, not a language's alphabet: Z is 90, e 101, f 102, and the two accented
    // letters are 196 and 233. A locale-aware compare would put the accented e next to e.
    QTest::newRow("accents after the plain letters")
        << QStringList{QStringLiteral("\u00e9"), "f", "e", QStringLiteral("\u00c4"), "Z"} << false << false
        << QStringList{"Z", "e", "f", QStringLiteral("\u00c4"), QStringLiteral("\u00e9")};
    // A leading blank counts like any other character: the codes are 32 for the blank, 35 for #,
    // 95 for _, 97 for a and 126 for ~.
    QTest::newRow("blanks and symbols") << QStringList{"a b", " x", "#1", "_y", "~z", "a"} << false << false
                                        << QStringList{" x", "#1", "_y", "a", "a b", "~z"};
    QTest::newRow("nothing") << QStringList{} << false << false << QStringList{};
}

void TestFolderEntryOrder::sortsAsTheBrowserLists()
{
    QFETCH(QStringList, given);
    QFETCH(bool, dirsFirst);
    QFETCH(bool, reversed);
    QFETCH(QStringList, expected);
    QVector<FolderEntry> entries = entriesOf(given);
    FolderEntryOrder(dirsFirst, reversed).sort(entries);
    QCOMPARE(namesOf(entries), expected);
}

void TestFolderEntryOrder::theSameEntryTakesOnePlace()
{
    const FolderEntryOrder order;
    // By default the kind plays no part in the position, so a file that becomes a folder of the
    // same name keeps its place. Case does count, as the next line shows.
    QVERIFY(order.samePlace(FolderEntry{"a", false}, FolderEntry{"a", true}));
    QVERIFY(!order.samePlace(FolderEntry{"a", false}, FolderEntry{"A", false}));
    // With folders first the kind decides the group, so the same name as file and as folder takes
    // two different places.
    QVERIFY(!FolderEntryOrder(true).samePlace(FolderEntry{"a", false}, FolderEntry{"a", true}));
}

QTEST_APPLESS_MAIN(TestFolderEntryOrder)
#include "tst_folderentryorder.moc"
