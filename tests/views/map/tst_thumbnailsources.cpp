// The cards' thumbnail addresses kept from one build to the next: what an
// address is made of, when one made before is handed out again, and when
// it is read anew.

#include "tests/data/actionmodelfixture.h"
#include "views/map/thumbnailsources.h"

#include "data/db/dbhandler.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

namespace {
const QString kPrefix = QStringLiteral("data:image/png;base64,");

QByteArray base64Picture(const QColor &color, const char *format)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toBase64();
}

// The picture's PNG with another size in its header, as Base64: only the
// header is read, so the pixels need not match it.
QByteArray declaring(int width, int height)
{
    QByteArray png = QByteArray::fromBase64(base64Picture(Qt::red, "PNG"));
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char(quint32(width) >> (24 - 8 * i));
        png[20 + i] = char(quint32(height) >> (24 - 8 * i));
    }
    return png.toBase64();
}

// The same picture's text with its last Base64 group changed: as long,
// still a PNG's by its header, and another text.
QByteArray alteredCopy(QByteArray text)
{
    text[text.size() - 5] = text.at(text.size() - 5) == 'A' ? 'B' : 'A';
    return text;
}

void addThumbnail(QSqlDatabase db, const QString &task, const QByteArray &stored)
{
    TestDatabase::run(db,
                      QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type, attachment) values (?, ?, "
                                     "'Thumbnail', 'Thumbnail', ?)"),
                      {task + QStringLiteral("-T"), task, stored});
}
}

class TestThumbnailSources : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestDatabase::closeAll(); }

    void addresses_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("shown");
        QTest::newRow("png") << base64Picture(Qt::red, "PNG") << true;
        QTest::newRow("jpeg") << base64Picture(Qt::red, "JPG") << false;
        QTest::newRow("not base64 of a picture") << QByteArray("no picture here, only words") << false;
        QTest::newRow("png header alone") << base64Picture(Qt::red, "PNG").left(8) << false;
        QTest::newRow("png text with a byte past ASCII") << QByteArray(base64Picture(Qt::red, "PNG")).append('\xe9')
                                                          << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("png of a thumbnail's largest size") << declaring(2048, 2048) << true;
        QTest::newRow("png wider than a thumbnail") << declaring(30000, 20) << false;
        QTest::newRow("png higher than a thumbnail") << declaring(20, 2049) << false;
        QTest::newRow("png of no width") << declaring(0, 20) << false;
    }

    void addresses()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, shown);
        const QString address = ThumbnailSources::dataAddress(stored);
        QCOMPARE(address, shown ? kPrefix + QString::fromLatin1(stored) : QString());
    }

    // A row seen before hands out the address made of it, shared; a new row
    // of the task (a replaced picture) and no row are read as they are now.
    void theAddressFollowsTheTasksRow()
    {
        TaskFixture fx(TestDatabase::sqlite());
        const std::unique_ptr<ActionModel> model = modelOf(listOf(QStringLiteral("P1")), fx.db);
        const QByteArray first = base64Picture(Qt::red, "PNG");
        addThumbnail(fx.db, "a", first);
        ThumbnailSources sources;
        const ActionModel::ThumbnailRow row = model->getThumbnailRowForTaskUID("a");
        QVERIFY(row.id > 0);
        QCOMPARE(row.length, qint64(first.size()));
        const QString made = sources.source(model.get(), "a", row);
        QCOMPARE(made, kPrefix + QString::fromLatin1(first));
        QVERIFY(sources.source(model.get(), "a", row).isSharedWith(made));

        const QByteArray second = base64Picture(Qt::green, "PNG");
        TestDatabase::run(fx.db, QStringLiteral("delete from aiattachments where itemuid='a'"));
        addThumbnail(fx.db, "a", second);
        const ActionModel::ThumbnailRow replaced = model->getThumbnailRowForTaskUID("a");
        QVERIFY(!(replaced == row));
        QCOMPARE(sources.source(model.get(), "a", replaced), kPrefix + QString::fromLatin1(second));

        QCOMPARE(sources.source(model.get(), "a", ActionModel::ThumbnailRow()), QString());
        QCOMPARE(sources.heldCount(), 0);
        QCOMPARE(sources.source(nullptr, "a", replaced), QString());
    }

    void theStoredTextIsReadAsItIs_data() { addEngineRows(); }

    // Bound as bytes, as this program stores it, or on SQLite as text, as
    // other programs may have: the address holds the stored text.
    void theStoredTextIsReadAsItIs()
    {
        QFETCH(QString, engine);
        TaskFixture fx(engine);
        const std::unique_ptr<ActionModel> model = modelOf(listOf(QStringLiteral("P1")), fx.db);
        const QByteArray stored = base64Picture(Qt::red, "PNG");
        addThumbnail(fx.db, "a", stored);
        QStringList tasks{"a"};
        if (engine == TestDatabase::sqlite()) {
            TestDatabase::run(fx.db,
                              QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type, attachment) "
                                             "values ('b-T', 'b', 'Thumbnail', 'Thumbnail', ?)"),
                              {QString::fromLatin1(stored)});
            QCOMPARE(TestDatabase::scalar(fx.db, QStringLiteral("select typeof(attachment) from aiattachments where "
                                                               "itemuid='b'"))
                         .toString(),
                     QStringLiteral("text"));
            tasks << "b";
        }
        ThumbnailSources sources;
        for (const QString &task : tasks) {
            const ActionModel::ThumbnailRow row = model->getThumbnailRowForTaskUID(task);
            QCOMPARE(model->getThumbnailBase64ForRowID(row.id), stored);
            QCOMPARE(sources.source(model.get(), task, row), kPrefix + QString::fromLatin1(stored));
        }
    }

    // Row ids of two databases meet: a task's address made from one is not
    // handed out for the other, even for a row as long.
    void anotherDatabaseIsReadAnew()
    {
        TaskFixture fx(TestDatabase::sqlite());
        QSqlDatabase other = TestDatabase::openEmpty(TestDatabase::sqlite(), QStringLiteral("OTHER"));
        QVERIFY(DBHandler().createSQLiteTablesOnConnection(other));
        const std::unique_ptr<ActionModel> here = modelOf(listOf(QStringLiteral("P1")), fx.db);
        const std::unique_ptr<ActionModel> there = modelOf(listOf(QStringLiteral("P1")), other);
        const QByteArray stored = base64Picture(Qt::red, "PNG");
        addThumbnail(fx.db, "a", stored);
        addThumbnail(other, "a", alteredCopy(stored));
        const ActionModel::ThumbnailRow row = here->getThumbnailRowForTaskUID("a");
        QVERIFY(row == there->getThumbnailRowForTaskUID("a"));

        ThumbnailSources sources;
        QCOMPARE(sources.source(here.get(), "a", row), kPrefix + QString::fromLatin1(stored));
        QCOMPARE(sources.source(there.get(), "a", row), kPrefix + QString::fromLatin1(alteredCopy(stored)));
    }

    // A sweep lets go of the tasks not asked for since the one before.
    void aSweepKeepsTheTasksAskedFor()
    {
        TaskFixture fx(TestDatabase::sqlite());
        const std::unique_ptr<ActionModel> model = modelOf(listOf(QStringLiteral("P1")), fx.db);
        addThumbnail(fx.db, "a", base64Picture(Qt::red, "PNG"));
        addThumbnail(fx.db, "b", base64Picture(Qt::blue, "PNG"));
        const QHash<QString, ActionModel::ThumbnailRow> rows = model->getThumbnailRowsForUIDs({"a", "b", "c"});
        QCOMPARE(rows.keys().size(), 2);
        QVERIFY(rows.value("a") == model->getThumbnailRowForTaskUID("a"));
        QVERIFY(rows.value("b") == model->getThumbnailRowForTaskUID("b"));

        ThumbnailSources sources;
        const QString a = sources.source(model.get(), "a", rows.value("a"));
        const QString b = sources.source(model.get(), "b", rows.value("b"));
        sources.sweep();
        QCOMPARE(sources.heldCount(), 2);
        QVERIFY(sources.source(model.get(), "a", rows.value("a")).isSharedWith(a));
        sources.sweep();
        QCOMPARE(sources.heldCount(), 1);
        const QString again = sources.source(model.get(), "b", rows.value("b"));
        QCOMPARE(again, b);
        QVERIFY(!again.isSharedWith(b));
    }
};

QTEST_GUILESS_MAIN(TestThumbnailSources)
#include "tst_thumbnailsources.moc"
