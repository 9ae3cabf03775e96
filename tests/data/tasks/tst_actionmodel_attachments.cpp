// Attachments and thumbnails of the task model: attaching files and links,
// the size limit, thumbnails from bounded pictures, the attachment list, and
// writing attachments back to disk without leaving the target folder.

#include "tests/data/actionmodelfixture.h"

#include "data/values/dataobject.h"
#include "tests/data/recordingdispatcher.h"
#include "platform/temporarycopyfolder.h"
#include "tests/support/filerights.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>

#include <unistd.h>

namespace {

// The uid of the one task that Setup creates, which the tests attach to. Other uids, such as
// "other" or "none", stand for tasks without an entry of their own.
const QString kTask = QStringLiteral("T");
// 15 * 1024 * 1024 = 15728640 bytes. The limit counts the raw bytes of the file, not the longer
// Base64 text made from them.
const qint64 kLimit = 15 * 1024 * 1024;

// uid|link|att_type of every attachment row, in insert order.
QStringList attachmentRows(const TaskFixture &fx)
{
    return fx.rows(QStringLiteral("select uid, link, att_type from aiattachments order by id"));
}

// The query sets no order, so the result is definite only while a single row has that kind. The
// comparison is exact: "FILE" does not find "File".
QString uidOfKind(const TaskFixture &fx, const QString &kind)
{
    return TestDatabase::scalar(fx.db, QStringLiteral("select uid from aiattachments where att_type=?"), {kind})
        .toString();
}

// A picture of one flat colour, encoded in memory. A single colour lets a test check any one pixel
// after scaling. PNG keeps the colour exactly; JPG may shift it a little.
QByteArray pictureBytes(const QSize &size, const QColor &color, const char *format = "PNG")
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Every byte value, in a fixed pseudo-random order.
QByteArray noise(qint64 size)
{
    QByteArray bytes(int(size), Qt::Uninitialized);
    // A fixed seed gives the same bytes on each run, so a failing comparison can be repeated.
    QRandomGenerator generator(4711);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(generator.bounded(256));
    return bytes;
}

// Gives back the path when every byte was accepted and an empty string when opening or writing
// failed, so a caller can check with isEmpty(). An empty array still makes a file: 0 bytes written
// equals its size of 0.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// A file that cannot be opened reads as an empty array, just like an empty file. Compare the
// result with content that is not empty, or a missing file goes unnoticed.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString fileAddress(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}

// The CRC-32 that PNG puts at the end of each chunk, worked out bit by bit without a table. (0u -
// (crc & 1u)) is either 0 or all ones, so the polynomial is applied only when the bit shifted out
// was set. The four bytes "IEND" give 0xae426082.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : data) {
        // char may be signed: without the cast a byte such as 0x89 would widen to 0xffffff89 and
        // flip the upper 24 bits as well.
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Lays out length, type, data and checksum, with both numbers in big-endian order. The length
// counts the data alone, while the checksum covers type and data. IHDR with its 13 bytes thus
// becomes 4 + 4 + 13 + 4 = 25 bytes, and the empty IEND 12.
QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    const QByteArray body = type + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(crc32(body), crc.data());
    return chunk + body + crc;
}

// A few bytes that declare a picture of the given size.
QByteArray hugeDeclaredPng(quint32 width, quint32 height)
{
    // The 13 bytes of IHDR: width at 0, height at 4, depth at 8 and colour type at 9. The last
    // three, for compression, filter and interlace, stay 0. The chunk gets a matching checksum, so
    // a decoder can accept the header and learn the size from it.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = 8;  // bit depth
    header[9] = 2;  // true colour
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
           + pngChunk("IDAT", QByteArray::fromHex("789c636000000002000161")) + pngChunk("IEND", QByteArray());
}

// Writes the row straight into the table, past the model, so neither the size limit nor the
// thumbnail making applies. No change log entry arises either: removal() inserts three rows this
// way and then finds nothing but its deletions in the log.
void addAttachmentRow(TaskFixture &fx, const QString &uid, const QString &kind, const QString &link,
                      const QByteArray &content = QByteArray())
{
    // Content is stored as Base64, so "first" becomes "Zmlyc3Q=". A null array, the default, gives
    // a null value instead, as for a link without content. A failing insert is noted in fx.errors,
    // which most callers check next.
    fx.insert(QStringLiteral("aiattachments"),
              {{QStringLiteral("uid"), uid},
               {QStringLiteral("itemuid"), kTask},
               {QStringLiteral("link"), link},
               {QStringLiteral("att_type"), kind},
               {QStringLiteral("attachment"),
                content.isNull() ? QVariant(QVariant::ByteArray) : QVariant(content.toBase64())}});
}

// What a test starts from: a database on the given engine with task T in project P, a model over
// that project's list, a dispatcher that records the model's sync requests, and a folder for
// files. Each data row builds its own, so rows share no attachments.
struct Setup
{
    explicit Setup(const QString &engine)
        : fx(engine)
    {
        fx.addProject(QStringLiteral("P"), QStringLiteral("Project"));
        fx.addTask(kTask, QStringLiteral("P"));
        model = modelOf(listOf(QStringLiteral("P")), fx.db);
        // The model works with the address of the member, so a Setup must stay where it was built.
        model->setPrivateCloudSyncController(&dispatcher);
    }

    // The order of the members matters: they are destroyed from last to first, so the model goes
    // before the dispatcher and the database it uses.
    TaskFixture fx;
    RecordingDispatcher dispatcher;
    std::unique_ptr<ActionModel> model;
    // The folder and whatever a test wrote into it are deleted together with the Setup.
    QTemporaryDir dir;
};

} // namespace

// Tests the model through its public calls and then looks at what they left behind: table rows,
// change log, recorded sync requests, error text and files. Qt Test calls a function's _data
// partner first and runs the test once per row. Most rows name a database engine, from which the
// test builds a Setup; cleanup() then takes back what outlives that Setup.
class TstActionModelAttachments : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, also after a failed one. By then the test's Setup is
    // destroyed, so no model is left using the connections closed here.
    void cleanup()
    {
        TestDatabase::closeAll();
        // Takes back the scale that listEntries() may have stored under the same two names. The
        // settings must be cleared before the refresh below, or the doubled factor would be picked
        // up again and later rows would get "@2x" icons.
        QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")).clear();
        KDHelper::refreshPixelScaleFactor();
    }

    void sizeLimit_data();
    void sizeLimit();
    void fileOrLink_data();
    void fileOrLink();
    // Tests that need no column besides the engine take their rows from addEngineRows(). The ones
    // with further columns fill their own table below.
    void failuresWithoutRow_data() { addEngineRows(); }
    void failuresWithoutRow();
    void linksFromOutsideAreNeverRead_data() { addEngineRows(); }
    void linksFromOutsideAreNeverRead();
    void databaseFailureTextIsKept_data() { addEngineRows(); }
    void databaseFailureTextIsKept();
    void thumbnailSize_data();
    void thumbnailSize();
    void firstThumbnailStays_data() { addEngineRows(); }
    void firstThumbnailStays();
    void countsLeaveTheThumbnailOut_data();
    void countsLeaveTheThumbnailOut();
    void picturesThatMakeNoThumbnail_data() { addEngineRows(); }
    void picturesThatMakeNoThumbnail();
    void unreadableThumbnailsAreSkipped_data() { addEngineRows(); }
    void unreadableThumbnailsAreSkipped();
    void listEntries_data();
    void listEntries();
    void listOrderAndQueries_data() { addEngineRows(); }
    void listOrderAndQueries();
    void removal_data() { addEngineRows(); }
    void removal();
    void savedNames_data();
    void savedNames();
    void nameCollisions_data() { addEngineRows(); }
    void nameCollisions();
    void temporaryCopiesArePrivate_data();
    void temporaryCopiesArePrivate();
    void weblocIsWellFormed_data() { addEngineRows(); }
    void weblocIsWellFormed();
    void saveToPath_data() { addEngineRows(); }
    void saveToPath();
};

// The two sizes on either side of the border: 15728640 bytes are accepted and 15728641 are
// refused, so the limit itself still counts as allowed.
void TstActionModelAttachments::sizeLimit_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("accepted");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        QTest::newRow((e + " exactly the limit").constData()) << engine << kLimit << true;
        QTest::newRow((e + " one byte more").constData()) << engine << kLimit + 1 << false;
    }
}

// Attaches a file and checks each place the call touches. An accepted file must appear in the
// table, the log and the requests under one uid, and come back byte for byte when saved.
void TstActionModelAttachments::sizeLimit()
{
    QFETCH(QString, engine);
    QFETCH(qint64, size);
    QFETCH(bool, accepted);
    Setup s(engine);
    const QByteArray bytes = noise(size);
    const QString path = writeFile(s.dir.filePath(QStringLiteral("big.bin")), bytes);
    QVERIFY(!path.isEmpty());

    QCOMPARE(s.model->addAttachmentToUID(fileAddress(path), kTask), accepted);
    if (!accepted) {
        QCOMPARE(s.model->lastErrorText(), QStringLiteral("File size for attachment exceeds file size limit of 15 MB"));
        // A refusal happens before anything is stored: no row, and no log entry that would
        // announce a row other devices could never get.
        QVERIFY(attachmentRows(s.fx).isEmpty());
        QVERIFY(s.fx.logRows().isEmpty());
        return;
    }
    QCOMPARE(s.model->lastErrorText(), QString());
    const QString uid = uidOfKind(s.fx, QStringLiteral("FILE"));
    QCOMPARE(attachmentRows(s.fx), QStringList{uid + QStringLiteral("|big.bin|FILE")});
    QCOMPARE(s.fx.logRows(), QStringList{QStringLiteral("INSERT|aiattachments|") + uid});
    QCOMPARE(s.dispatcher.requests, QStringList{QStringLiteral("INSERT|aiattachments|") + uid});
    // The content is kept as Base64, four characters for three bytes: the 15728640 bytes at the
    // limit become 20971520 characters.
    QCOMPARE(s.model->getAttachmentForUID(uid).toString(), QString::fromLatin1(bytes.toBase64()));

    QTemporaryDir out;
    // The returned path has to be used to find the copy. The stored link is the bare name
    // "big.bin", and savedNames() shows that a bare name is replaced by a time stamp name with the
    // same suffix.
    const QString saved = s.model->saveAttachmentToFolderForUID(uid, out.path(), false);
    QVERIFY(!saved.isEmpty());
    QVERIFY(readFile(saved) == bytes);
}

// The form column decides how the file is named to the model, and the kind column what should
// become of it. The file exists in the "path" row too, so that row shows that the missing scheme,
// not a missing file, makes it a link.
void TstActionModelAttachments::fileOrLink_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("fileName"); // made in the test folder; empty for none
    QTest::addColumn<QString>("form");     // "address", "ADDRESS", "path", or the text itself
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("thumbnail");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        // Starts a row with the engine already filled in, so the lines below supply the other four
        // columns in the order they were added.
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow((e + ' ' + name).constData()) << engine; };
        row("png file") << "photo.PNG" << "address" << "FILE" << true;
        row("jpg file") << "photo.JPG" << "address" << "FILE" << true;
        row("scheme in capitals") << "shot.jpeg" << "ADDRESS" << "FILE" << true;
        // A GIF is stored like any other file but makes no thumbnail, although it is a picture.
        row("gif file") << "anim.gif" << "address" << "FILE" << false;
        row("name with spaces") << "my notes.txt" << "address" << "FILE" << false;
        // Without "file:" the text is taken as a link and kept whole; the file behind it is not
        // read and makes no thumbnail.
        row("path without scheme") << "photo.png" << "path" << "URL" << false;
        // The quotes show that the text reaches the table and comes back unchanged.
        row("web link") << "" << "https://example.com/it's \"here\"" << "URL" << false;
    }
}

// Creates the file the row asks for, passes its address in the wanted form, and compares what was
// stored with the expected kind.
void TstActionModelAttachments::fileOrLink()
{
    QFETCH(QString, engine);
    QFETCH(QString, fileName);
    QFETCH(QString, form);
    QFETCH(QString, kind);
    QFETCH(bool, thumbnail);
    Setup s(engine);
    const QString path = s.dir.filePath(fileName);
    const QString upper = fileName.toUpper();
    // Content by suffix: a GIF, a PNG picture for names ending in "G" (png, jpg and jpeg in either
    // case), else plain text. Names ending in jpg or jpeg therefore hold PNG data, and a thumbnail
    // is still expected: the picture has to be recognised by its bytes, not by its name.
    QByteArray content("some text");
    if (upper.endsWith(QLatin1String(".GIF")))
        content = QByteArray::fromHex("47494638396101000100800000000000ffffff2c00000000010001000002024401003b");
    else if (upper.endsWith(QLatin1String("G")))
        content = pictureBytes({40, 20}, Qt::red, "PNG");
    if (!fileName.isEmpty())
        QVERIFY(!writeFile(path, content).isEmpty());
    // The web link row matches none of the forms below, so its form text is used as it stands.
    QString text = form;
    if (form == QLatin1String("address"))
        text = fileAddress(path);
    else if (form == QLatin1String("ADDRESS"))
        text = QStringLiteral("FILE") + fileAddress(path).mid(4);
    else if (form == QLatin1String("path"))
        text = path;

    QVERIFY(s.model->addAttachmentToUID(text, kTask));
    QCOMPARE(s.model->lastErrorText(), QString());
    const QString uid = uidOfKind(s.fx, kind);
    QCOMPARE(s.model->getAttachmentTypeForAttachmentUID(uid), kind);
    const bool isFile = kind == QLatin1String("FILE");
    // A file keeps just its name, without the folder it came from; a link keeps the full text.
    QCOMPARE(s.model->getAttachmentLinkForAttachmentUID(uid), isFile ? fileName : text);
    QCOMPARE(s.model->isThumbnailSetForTaskUID(kTask), thumbnail);
    if (isFile)
        QCOMPARE(s.model->getAttachmentForUID(uid).toString(), QString::fromLatin1(content.toBase64()));
    else
        QVERIFY(!s.model->getAttachmentForUID(uid).isValid());
    // The file's row is logged before the thumbnail's, and the comparison below holds the model to
    // that order.
    QStringList expectedLog{QStringLiteral("INSERT|aiattachments|") + uid};
    if (thumbnail)
        expectedLog << QStringLiteral("INSERT|aiattachments|") + uidOfKind(s.fx, QStringLiteral("Thumbnail"));
    QCOMPARE(s.fx.logRows(), expectedLog);
}

// Three files that cannot be attached: a missing one and an empty one fail without a text, a
// folder fails with one. None of them may leave a row or a log entry.
void TstActionModelAttachments::failuresWithoutRow()
{
    QFETCH(QString, engine);
    Setup s(engine);
    // Writing a null array succeeds with 0 bytes, so this is the path of an existing, empty file.
    const QString empty = writeFile(s.dir.filePath(QStringLiteral("empty.txt")), QByteArray());
    const QString folder = s.dir.filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder));

    // Plants an old text. The next call fails without a message of its own, so finding an empty
    // text afterwards proves that each attempt starts by clearing the last error.
    s.model->setLastErrorText(QStringLiteral("old"));
    QVERIFY(!s.model->addAttachmentToUID(fileAddress(s.dir.filePath(QStringLiteral("missing.txt"))), kTask));
    QCOMPARE(s.model->lastErrorText(), QString());
    QVERIFY(!s.model->addAttachmentToUID(fileAddress(empty), kTask));
    QCOMPARE(s.model->lastErrorText(), QString());
    QVERIFY(!s.model->addAttachmentToUID(fileAddress(folder), kTask));
    QVERIFY(s.model->lastErrorText().startsWith(QLatin1String("could not open input file: ")));
    // Something must follow the fixed words, namely the reason why opening failed. Its wording is
    // left open, since it may differ between systems.
    QVERIFY(s.model->lastErrorText().size() > QStringLiteral("could not open input file: ").size());
    QVERIFY(attachmentRows(s.fx).isEmpty());
    QVERIFY(s.fx.logRows().isEmpty());
}

// What arrives with imported or synced data is stored as given: a file
// address among it names no file to read.
void TstActionModelAttachments::linksFromOutsideAreNeverRead()
{
    QFETCH(QString, engine);
    Setup s(engine);
    // A real picture that would make a thumbnail if it were read, so a missing thumbnail below
    // means that the file was left alone.
    const QString secret = writeFile(s.dir.filePath(QStringLiteral("secret.png")), pictureBytes({8, 8}, Qt::red));
    const QString address = fileAddress(secret);

    // fileOrLink() shows addAttachmentToUID() reading a file for such an address. This call must
    // store the same text as a plain link, which makes it the one to use for data from elsewhere.
    QVERIFY(s.model->addURLAttachmentToUID(address, kTask));
    const QString uid = uidOfKind(s.fx, QStringLiteral("URL"));
    QCOMPARE(attachmentRows(s.fx), QStringList{uid + QLatin1Char('|') + address + QStringLiteral("|URL")});
    QVERIFY(!s.model->getAttachmentForUID(uid).isValid());
    QVERIFY(!s.model->isThumbnailSetForTaskUID(kTask));

    // A picture that refers to a local file is not rendered.
    const QByteArray svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"8\" height=\"8\">"
                                          "<image xlink:href=\"%1\" width=\"8\" height=\"8\"/></svg>")
                               .arg(secret)
                               .toUtf8();
    // The SVG is accepted and stored as a memo; it just gets no thumbnail. Rendering it could have
    // drawn the content of the local file into a picture that is then synced.
    QVERIFY(s.model->addImageToUID(svg, kTask, QStringLiteral("PictureMemo"), QStringLiteral("memo")));
    QVERIFY(!s.model->isThumbnailSetForTaskUID(kTask));
    QCOMPARE(s.fx.logRows(),
             (QStringList{QStringLiteral("INSERT|aiattachments|") + uid,
                          QStringLiteral("INSERT|aiattachments|") + uidOfKind(s.fx, QStringLiteral("PictureMemo"))}));
}

// Lets every insert fail and checks that the reason survives in lastErrorText() and that the
// failure is not announced.
void TstActionModelAttachments::databaseFailureTextIsKept()
{
    QFETCH(QString, engine);
    Setup s(engine);
    const QString path = writeFile(s.dir.filePath(QStringLiteral("a.txt")), "text");
    // The table goes after Setup has built the model, so the failure occurs in the insert and not
    // while the model is made.
    TestDatabase::run(s.fx.db, QStringLiteral("drop table aiattachments"));

    QVERIFY(!s.model->addAttachmentToUID(fileAddress(path), kTask));
    QVERIFY(!s.model->lastErrorText().isEmpty());
    QVERIFY(!s.model->addAttachmentToUID(QStringLiteral("https://example.com"), kTask));
    QVERIFY(!s.model->lastErrorText().isEmpty());
    QVERIFY(!s.model->addURLAttachmentToUID(QStringLiteral("https://example.com"), kTask));
    // Log entries and sync requests follow a successful insert only; otherwise they would name a
    // uid that has no row.
    QVERIFY(s.fx.logRows().isEmpty());
    QVERIFY(s.dispatcher.requests.isEmpty());
}

void TstActionModelAttachments::thumbnailSize_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("thumbnail");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        QTest::newRow((e + " wide, enlarged").constData()) << engine << QSize(100, 50) << QByteArray("PNG")
                                                           << QSize(1024, 512);
        QTest::newRow((e + " square, reduced").constData()) << engine << QSize(600, 600) << QByteArray("JPG")
                                                            << QSize(512, 512);
        QTest::newRow((e + " tall").constData()) << engine << QSize(300, 900) << QByteArray("PNG") << QSize(512, 1536);
        // Covering the square would take 512 x 204800 pixels.
        QTest::newRow((e + " needle, cut").constData()) << engine << QSize(10, 4000) << QByteArray("PNG")
                                                        << QSize(512, 2048);
        QTest::newRow((e + " strip, cut").constData()) << engine << QSize(4000, 10) << QByteArray("JPG")
                                                       << QSize(2048, 512);
    }
}

// Makes a thumbnail without a file or memo beside it, then reads it back through the model and
// checks size, colour and stored format.
void TstActionModelAttachments::thumbnailSize()
{
    QFETCH(QString, engine);
    QFETCH(QSize, picture);
    QFETCH(QByteArray, format);
    QFETCH(QSize, thumbnail);
    Setup s(engine);

    // The call is expected to return false here although the thumbnail is stored, so its success
    // is judged by the row and the picture below.
    QVERIFY(!s.model->setThumbnailFromImageForUID(pictureBytes(picture, Qt::blue, format.constData()), kTask));
    const QString uid = uidOfKind(s.fx, QStringLiteral("Thumbnail"));
    // A thumbnail carries the word "Thumbnail" both as link and as kind.
    QCOMPARE(attachmentRows(s.fx), QStringList{uid + QStringLiteral("|Thumbnail|Thumbnail")});
    const QImage image = s.model->getThumbnailForTaskUID(kTask);
    QCOMPARE(image.size(), thumbnail);
    // Blue may lie between 248 and 255 in the middle of the picture, since the JPG rows lose a
    // little colour in encoding.
    QVERIFY(qAbs(image.pixelColor(image.width() / 2, image.height() / 2).blue() - 255) < 8);
    // Stored as PNG.
    QVERIFY(QByteArray::fromBase64(s.model->getAttachmentForUID(uid).toString().toLatin1()).startsWith("\x89PNG"));
}

// Adds pictures one after another and checks by colour which of them became the thumbnail: the
// first one stays until it is removed, and then the next picture added takes its place.
void TstActionModelAttachments::firstThumbnailStays()
{
    QFETCH(QString, engine);
    Setup s(engine);
    const QString red = writeFile(s.dir.filePath(QStringLiteral("red.png")), pictureBytes({64, 64}, Qt::red));
    const QString green = writeFile(s.dir.filePath(QStringLiteral("green.png")), pictureBytes({64, 64}, Qt::green));

    QVERIFY(s.model->addAttachmentToUID(fileAddress(red), kTask));
    QVERIFY(s.model->addAttachmentToUID(fileAddress(green), kTask));
    QVERIFY(s.model->addImageToUID(pictureBytes({64, 64}, Qt::blue), kTask, QStringLiteral("PictureMemo"),
                                   QStringLiteral("memo")));
    QCOMPARE(s.fx.count(QStringLiteral("select count(*) from aiattachments where att_type='Thumbnail'")), 1);
    // An exact colour can be compared here, because the source and the stored thumbnail are both
    // PNG and scaling a flat colour does not change it.
    QCOMPARE(s.model->getThumbnailForTaskUID(kTask).pixelColor(10, 10), QColor(Qt::red));

    // Replacing: the caller removes the old thumbnail first.
    s.model->removeThumbnailForTaskUID(kTask);
    // Removing the thumbnail does not promote one of the pictures already attached; the task has
    // none until another picture is added.
    QVERIFY(!s.model->isThumbnailSetForTaskUID(kTask));
    QVERIFY(s.model->addImageToUID(pictureBytes({64, 64}, Qt::blue), kTask, QStringLiteral("PictureMemo"),
                                   QStringLiteral("memo")));
    QCOMPARE(s.model->getThumbnailForTaskUID(kTask).pixelColor(10, 10), QColor(Qt::blue));
    // Two files and two memos; the thumbnail is the task's picture.
    QCOMPARE(s.model->getAttachmentCountForUID(kTask), 4);
}

// A thumbnail made from a file or a page is no attachment of its own: the
// count of one task and the counts of many leave it out alike.
void TstActionModelAttachments::countsLeaveTheThumbnailOut_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<int>("count");
    for (const QString &engine : TestDatabase::engines()) {
        // Starts a row for the engine of this round and adds the two remaining columns.
        const auto row = [&](const char *name, const QStringList &kinds, int count) {
            engineRow(engine, name) << kinds << count;
        };
        row("a file and its thumbnail", {"File", "Thumbnail"}, 1);
        row("a page's thumbnail alone", {"Thumbnail"}, 0);
        row("a link and a file", {"URL", "File"}, 2);
        row("a picture memo and its thumbnail", {"PictureMemo", "Thumbnail"}, 1);
        row("a row of no kind", {""}, 1);
    }
}

// Asks for the count in both ways, for one task and for a list of tasks, since a change to one of
// the two queries could make them disagree.
void TstActionModelAttachments::countsLeaveTheThumbnailOut()
{
    QFETCH(QString, engine);
    QFETCH(QStringList, kinds);
    QFETCH(int, count);
    Setup s(engine);
    // Uids A0, A1 and so on keep the rows apart, while every row belongs to the same task.
    for (int i = 0; i < kinds.size(); ++i)
        addAttachmentRow(s.fx, QStringLiteral("A%1").arg(i), kinds.at(i), QStringLiteral("link %1").arg(i),
                         QByteArray("bytes"));
    QCOMPARE(s.model->getAttachmentCountForUID(kTask), count);
    // value() gives 0 for a task that is not in the result, so the thumbnail-only row passes
    // whether the task is left out or listed with 0.
    QCOMPARE(s.model->getAttachmentCountsForUIDs({kTask}).value(kTask), count);
}

// Data that gives no thumbnail is still stored as an attachment, except when it is empty. The
// declared picture would need 12000 * 12000 * 4 = 576 million bytes once decoded at 32 bits per
// pixel, so its size has to be judged before decoding.
void TstActionModelAttachments::picturesThatMakeNoThumbnail()
{
    QFETCH(QString, engine);
    Setup s(engine);
    // A handful of bytes that declare 12000 x 12000 pixels.
    QVERIFY(s.model->addImageToUID(hugeDeclaredPng(12000, 12000), kTask, QStringLiteral("PictureMemo"),
                                   QStringLiteral("huge")));
    QVERIFY(s.model->addImageToUID(QByteArray("not a picture"), kTask, QStringLiteral("PictureMemo"),
                                   QStringLiteral("junk")));
    // Empty data is the one input refused here, and it leaves no row.
    QVERIFY(!s.model->addImageToUID(QByteArray(), kTask, QStringLiteral("PictureMemo"), QStringLiteral("none")));
    // Only picture memos make a thumbnail.
    QVERIFY(s.model->addImageToUID(pictureBytes({8, 8}, Qt::red), kTask, QStringLiteral("VoiceMemo"),
                                   QStringLiteral("voice")));
    QVERIFY(!s.model->isThumbnailSetForTaskUID(kTask));
    // The three are "huge", "junk" and "voice"; the refused one is not among them.
    QCOMPARE(s.model->getAttachmentCountForUID(kTask), 3);
    QVERIFY(s.model->getThumbnailForTaskUID(kTask).isNull());
}

// A task may hold several thumbnail rows, for example after a sync. Reading must pass over those
// without a usable picture and go on to the next, rather than give up at the first.
void TstActionModelAttachments::unreadableThumbnailsAreSkipped()
{
    QFETCH(QString, engine);
    Setup s(engine);
    // Row a has no content at all, b declares a picture too large to decode, c is no picture, and
    // d is the first that can be shown.
    addAttachmentRow(s.fx, QStringLiteral("a"), QStringLiteral("Thumbnail"), QStringLiteral("Thumbnail"));
    addAttachmentRow(s.fx, QStringLiteral("b"), QStringLiteral("Thumbnail"), QStringLiteral("Thumbnail"),
                     hugeDeclaredPng(30000, 30000));
    addAttachmentRow(s.fx, QStringLiteral("c"), QStringLiteral("Thumbnail"), QStringLiteral("Thumbnail"),
                     "garbage");
    addAttachmentRow(s.fx, QStringLiteral("d"), QStringLiteral("Thumbnail"), QStringLiteral("Thumbnail"),
                     pictureBytes({20, 10}, Qt::green));
    // Synced rows may hold the Base64 as text.
    s.fx.insert(QStringLiteral("aiattachments"),
                {{QStringLiteral("uid"), QStringLiteral("e")},
                 {QStringLiteral("itemuid"), QStringLiteral("other")},
                 {QStringLiteral("att_type"), QStringLiteral("Thumbnail")},
                 {QStringLiteral("attachment"), QString::fromLatin1(pictureBytes({30, 10}, Qt::red).toBase64())}});
    // Checked before reading, so that a failed insert is not taken for a thumbnail that was
    // skipped.
    QVERIFY2(s.fx.errors.isEmpty(), qPrintable(s.fx.errors.join(QLatin1Char('\n'))));

    // 20 x 10 is the size of row d. A stored thumbnail is handed out as it is, not scaled again.
    QCOMPARE(s.model->getThumbnailForTaskUID(kTask).size(), QSize(20, 10));
    QCOMPARE(s.model->getThumbnailForTaskUID(QStringLiteral("other")).size(), QSize(30, 10));
    QVERIFY(s.model->getThumbnailForTaskUID(QStringLiteral("none")).isNull());
}

// Name and icon expected for each kind and link. For links the start of the text decides, for
// files the part after the last dot.
void TstActionModelAttachments::listEntries_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("doubleScale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");
    const QString image = QStringLiteral("qrc:/Elements/png/1191-file-type-image.png");
    const QString html = QStringLiteral("qrc:/Elements/png/1195-file-type-html.png");
    const QString clip = QStringLiteral("qrc:/Elements/png/770-paperclip20px.png");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow((e + ' ' + name).constData()) << engine; };
        row("picture memo") << "PictureMemo" << "x" << false << "Image" << image;
        row("voice memo") << "VoiceMemo" << "x" << false << "Audio"
                          << "qrc:/Elements/png/1194-file-type-sound-recording.png";
        row("web link") << "URL" << "http://a.example" << false << "Web Link" << html;
        // The start of a link is compared without regard to case, unlike the suffix of a file and
        // the kind further down.
        row("ssl link in capitals") << "URL" << "HTTPS://a.example" << false << "SSL Link" << html;
        row("mail link") << "URL" << "message:<id@host>" << false << "Mail Link" << html;
        row("calendar link") << "URL" << "iCal:event" << false << "iCal Link" << html;
        row("other link") << "URL" << "ftp://a.example" << false << "URL" << html;
        row("gif file") << "FILE" << "anim.gif" << false << "Image" << image;
        row("jpeg file") << "FILE" << "a.b.jpeg" << false << "Image" << image;
        // The suffix is compared exactly: "JPG" in capitals is an ordinary file in this list,
        // although the same name makes a thumbnail in fileOrLink().
        row("capital JPG file") << "FILE" << "photo.JPG" << false << "File" << clip;
        row("mail file") << "FILE" << "note.eml" << false << "Mail" << "qrc:/Elements/png/730-envelope20px.png";
        // Without a dot the whole name counts as the suffix, so a file called "png" is listed as a
        // picture.
        row("file without dot") << "FILE" << "png" << false << "Image" << image;
        row("other file") << "FILE" << "it's \"quoted\".pdf" << false << "File" << clip;
        row("thumbnail") << "Thumbnail" << "Thumbnail" << false << "Attachment" << clip;
        // "url" is not the kind "URL", so the entry falls back to the general name and icon.
        row("kind in lower case") << "url" << "http://a.example" << false << "Attachment" << clip;
        row("double scale") << "URL" << "http://a.example" << true << "Web Link"
                            << "qrc:/Elements/png/1195-file-type-html@2x.png";
    }
}

// Puts one row into the table and checks every property of the entry the model makes from it.
void TstActionModelAttachments::listEntries()
{
    QFETCH(QString, engine);
    QFETCH(QString, kind);
    QFETCH(QString, link);
    QFETCH(bool, doubleScale);
    QFETCH(QString, name);
    QFETCH(QString, icon);
    if (doubleScale) {
        // The scale has to be stored and refreshed before the list is made, because the icon path
        // depends on it. QSettings objects on the same names share their values within a process,
        // so no sync is needed in between.
        QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
        settings.setValue(QStringLiteral("appUIScaleFactorSource"), 1);
        settings.setValue(QStringLiteral("appUIScaleFactor"), 2);
        KDHelper::refreshPixelScaleFactor();
    }
    Setup s(engine);
    addAttachmentRow(s.fx, QStringLiteral("A1"), kind, link);
    QVERIFY2(s.fx.errors.isEmpty(), qPrintable(s.fx.errors.join(QLatin1Char('\n'))));

    const QList<QObject *> records = s.model->getAttachmentNameListForUID(kTask);
    QCOMPARE(records.size(), 1);
    const auto *record = qobject_cast<DataObject *>(records.first());
    QVERIFY(record);
    QCOMPARE(record->name(), name);
    QCOMPARE(record->iconpath(), icon);
    QCOMPARE(record->url(), link);
    QCOMPARE(record->uid(), QStringLiteral("A1"));
    QCOMPARE(record->att_type(), kind);
    QCOMPARE(record->color(), QString());
    // The entries have no parent that would delete them. They belong to the caller, which is why
    // they are deleted below.
    QVERIFY(!record->parent());
    qDeleteAll(records);
}

// The rows go in as u, t, f, n so that neither the insert order nor the order of the uids matches
// the expected order by link.
void TstActionModelAttachments::listOrderAndQueries()
{
    QFETCH(QString, engine);
    Setup s(engine);
    addAttachmentRow(s.fx, QStringLiteral("u"), QStringLiteral("URL"), QStringLiteral("https://b.example"));
    addAttachmentRow(s.fx, QStringLiteral("t"), QStringLiteral("Thumbnail"), QStringLiteral("b-thumb"),
                     pictureBytes({4, 4}, Qt::red));
    addAttachmentRow(s.fx, QStringLiteral("f"), QStringLiteral("FILE"), QStringLiteral("notes.txt"), "x");
    // A row with a null kind, as opposed to one of a known kind; the lists and the count below
    // must not lose it.
    addAttachmentRow(s.fx, QStringLiteral("n"), QString(), QStringLiteral("cards.vcf"), "y");
    // Belongs to another task and must not show up in any result for T.
    s.fx.insert(QStringLiteral("aiattachments"), {{QStringLiteral("uid"), QStringLiteral("elsewhere")},
                                                  {QStringLiteral("itemuid"), QStringLiteral("other")}});
    QVERIFY2(s.fx.errors.isEmpty(), qPrintable(s.fx.errors.join(QLatin1Char('\n'))));

    const QList<QObject *> records = s.model->getAttachmentNameListForUID(kTask);
    QStringList order;
    for (QObject *record : records)
        order << qobject_cast<DataObject *>(record)->uid();
    qDeleteAll(records);
    QCOMPARE(order, (QStringList{"t", "n", "u", "f"})); // b-thumb, cards, https, notes

    // With false, links are listed too. The order is not part of what is checked here, hence the
    // sorting.
    QStringList all = s.model->getAttachmentListForUID(kTask, false);
    all.sort();
    QCOMPARE(all, (QStringList{"f", "n", "t", "u"}));
    // With true only the link u drops out. The null kind of n needs care: in SQL a plain att_type
    // <> 'URL' is not true for NULL and would drop that row as well.
    QStringList files = s.model->getAttachmentListForUID(kTask, true);
    files.sort();
    QCOMPARE(files, (QStringList{"f", "n", "t"}));
    // Listed, the thumbnail is still no attachment for the count.
    QCOMPARE(s.model->getAttachmentCountForUID(kTask), 3);
    QCOMPARE(s.model->getAttachmentCountForUID(QStringLiteral("none")), 0);
    QCOMPARE(s.model->getAttachmentLinkForUID(QStringLiteral("u")), QStringLiteral("https://b.example"));
    // An unknown uid gives an empty link, and further down an invalid value for the content,
    // rather than an error.
    QCOMPARE(s.model->getAttachmentLinkForAttachmentUID(QStringLiteral("none")), QString());
    QCOMPARE(s.model->getAttachmentTypeForAttachmentUID(QStringLiteral("f")), QStringLiteral("FILE"));
    QVERIFY(!s.model->getAttachmentForUID(QStringLiteral("none")).isValid());
    QVERIFY(s.model->isThumbnailSetForTaskUID(kTask));
    // This task has an attachment but no thumbnail, so having some row is not enough.
    QVERIFY(!s.model->isThumbnailSetForTaskUID(QStringLiteral("other")));
}

// Removes two thumbnails with one call and a file by its uid, and follows the deletions into the
// log and the requests.
void TstActionModelAttachments::removal()
{
    QFETCH(QString, engine);
    Setup s(engine);
    addAttachmentRow(s.fx, QStringLiteral("t1"), QStringLiteral("Thumbnail"), QStringLiteral("Thumbnail"), "1");
    addAttachmentRow(s.fx, QStringLiteral("t2"), QStringLiteral("Thumbnail"), QStringLiteral("Thumbnail"), "2");
    addAttachmentRow(s.fx, QStringLiteral("f"), QStringLiteral("FILE"), QStringLiteral("a.txt"), "3");
    QVERIFY2(s.fx.errors.isEmpty(), qPrintable(s.fx.errors.join(QLatin1Char('\n'))));

    s.model->removeThumbnailForTaskUID(kTask);
    QCOMPARE(attachmentRows(s.fx), QStringList{QStringLiteral("f|a.txt|FILE")});
    // Removing a uid that has no row is still logged and sent.
    s.model->removeAttachment(QStringLiteral("unknown"));
    const QStringList expected{QStringLiteral("DELETE|aiattachments|t1"), QStringLiteral("DELETE|aiattachments|t2"),
                               QStringLiteral("DELETE|aiattachments|unknown")};
    // One entry per thumbnail, in insert order, followed by the unknown uid; the file f has not
    // been touched yet.
    QCOMPARE(s.fx.logRows(), expected);
    QCOMPARE(s.dispatcher.requests, expected);
    s.model->removeAttachment(QStringLiteral("f"));
    QVERIFY(attachmentRows(s.fx).isEmpty());
}

// The file name each kind and link should lead to. Kinds other than FILE get a fixed prefix, a
// time stamp and a fixed suffix. For FILE the part after the last slash is used.
void TstActionModelAttachments::savedNames_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("pattern"); // STAMP stands for the time stamp
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow((e + ' ' + name).constData()) << engine; };
        row("picture memo") << "PictureMemo" << "x" << "Picture_STAMP.png";
        row("thumbnail") << "Thumbnail" << "Thumbnail" << "Thumbnail_STAMP.png";
        row("voice memo") << "VoiceMemo" << "x" << "Voice_STAMP.caf";
        row("link") << "URL" << "http://a.example" << "URL_STAMP.webloc";
        row("other kind") << "Sketch" << "x" << "AI_STAMP.txt";
        row("file address") << "FILE" << "FILE:///home/me/report.final.pdf" << "report.final.pdf";
        // A link without a slash gives only its suffix, and the text after the last dot is the
        // whole word here. "a/b/Makefile" below has a slash and keeps its name.
        row("bare name") << "FILE" << "README" << "AI_STAMP.README";
        row("bare name with suffix") << "FILE" << "photo.png" << "AI_STAMP.png";
        row("path without suffix") << "FILE" << "a/b/Makefile" << "Makefile";
        // Names from synced data stay inside the folder.
        row("climbing path") << "FILE" << "../../../../tmp/evil.sh" << "evil.sh";
        // Nothing usable follows the last slash here or in the next row, so the time stamp name
        // stands in, without a suffix.
        row("parent folder") << "FILE" << "a/.." << "AI_STAMP";
        row("folder only") << "FILE" << "a/b/" << "AI_STAMP";
        // The part after the slash is "..\..\evil.bat". Dropping the backslashes leaves
        // "....evil.bat", an ordinary file name.
        row("backslashes") << "FILE" << "x/..\\..\\evil.bat" << "....evil.bat";
        row("control characters") << "FILE" << "x/na\nme\x01.t\rxt" << "name.txt";
        row("bare climbing name") << "FILE" << "..\\..\\x.exe" << "AI_STAMP.exe";
        row("bare dots") << "FILE" << ".." << "AI_STAMP";
        // The name is cut to 200 bytes of UTF-8, not to a number of characters: 98 letters of 2
        // bytes each plus the 4 of ".txt" make exactly 200. The suffix survives, and no letter is
        // cut in half.
        row("very long name") << "FILE" << QStringLiteral("a/") + QString(400, QChar(0x00e9)) + ".txt"
                              << QString(98, QChar(0x00e9)) + ".txt";
    }
}

// Saves one attachment and checks the name, the folder and the content of the result.
void TstActionModelAttachments::savedNames()
{
    QFETCH(QString, engine);
    QFETCH(QString, kind);
    QFETCH(QString, link);
    QFETCH(QString, pattern);
    Setup s(engine);
    addAttachmentRow(s.fx, QStringLiteral("A"), kind, link, "content");
    QVERIFY2(s.fx.errors.isEmpty(), qPrintable(s.fx.errors.join(QLatin1Char('\n'))));
    // An own, empty folder, so that the listing below shows nothing but what the call wrote.
    const QString folder = s.dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));

    const QString saved = s.model->saveAttachmentToFolderForUID(QStringLiteral("A"), folder, false);
    QVERIFY(!saved.isEmpty());
    const QFileInfo info(saved);
    QCOMPARE(info.absolutePath(), QFileInfo(folder).absoluteFilePath());
    // Exactly one file may exist, and it is the one reported. Hidden files are listed too, since a
    // name such as "....evil.bat" begins with a dot.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{info.fileName()});
    // The pattern is escaped first and STAMP replaced afterwards; the other way round the escaping
    // would turn the digit classes into plain text. The stamp is 8 digits, a dash and 9 digits.
    const QRegularExpression expected(
        QLatin1Char('^') + QRegularExpression::escape(pattern).replace(QStringLiteral("STAMP"), "\\d{8}-\\d{9}")
        + QLatin1Char('$'));
    QVERIFY2(expected.match(info.fileName()).hasMatch(), qPrintable(info.fileName()));
    // A link is written as a webloc document built from its address, so the stored content does
    // not appear in that file.
    if (kind != QLatin1String("URL"))
        QCOMPARE(readFile(saved), QByteArray("content"));
}

// Saves the same attachment again and again into one folder: a taken name gets the next free
// number and nothing already there is overwritten.
void TstActionModelAttachments::nameCollisions()
{
    QFETCH(QString, engine);
    Setup s(engine);
    addAttachmentRow(s.fx, QStringLiteral("A"), QStringLiteral("FILE"), QStringLiteral("x/report.pdf"), "new");
    QVERIFY2(s.fx.errors.isEmpty(), qPrintable(s.fx.errors.join(QLatin1Char('\n'))));
    const QString folder = s.dir.path();
    writeFile(s.dir.filePath(QStringLiteral("report.pdf")), "old");

    // "report.pdf" is taken by the old file, so numbering starts at (0), placed before the suffix.
    QCOMPARE(s.model->saveAttachmentToFolderForUID(QStringLiteral("A"), folder, false),
             s.dir.filePath(QStringLiteral("report (0).pdf")));
    QCOMPARE(s.model->saveAttachmentToFolderForUID(QStringLiteral("A"), folder, false),
             s.dir.filePath(QStringLiteral("report (1).pdf")));
    QCOMPARE(readFile(s.dir.filePath(QStringLiteral("report.pdf"))), QByteArray("old"));
    QCOMPARE(readFile(s.dir.filePath(QStringLiteral("report (1).pdf"))), QByteArray("new"));

    // A link in the folder is a taken name, never a way out of the folder.
    const QString outside = s.dir.filePath(QStringLiteral("outside.txt"));
    // The link's target does not exist, and QFile::exists() follows links and reports such a link
    // as missing. A check of that sort alone would take the name as free, and the write would then
    // go through the link.
    QVERIFY(QFile::link(outside, s.dir.filePath(QStringLiteral("report (2).pdf"))));
    QCOMPARE(s.model->saveAttachmentToFolderForUID(QStringLiteral("A"), folder, false),
             s.dir.filePath(QStringLiteral("report (3).pdf")));
    // Had the copy been written through the link, this file would now exist.
    QVERIFY(!QFile::exists(outside));

    // An unknown uid and a missing folder both give an empty path; the folder is not created.
    QVERIFY(s.model->saveAttachmentToFolderForUID(QStringLiteral("none"), folder, false).isEmpty());
    QVERIFY(s.model->saveAttachmentToFolderForUID(QStringLiteral("A"), s.dir.filePath(QStringLiteral("no/such")),
                                                  false)
                .isEmpty());
}

// The second name is what the other attachment gets when the first already holds the plain name.
// The rows have no engine column, as the test runs on SQLite alone.
void TstActionModelAttachments::temporaryCopiesArePrivate_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("secondName");
    QTest::newRow("file name") << "x/report.pdf" << "report.pdf" << "report (0).pdf";
    // Names from synced data stay inside the folder.
    QTest::newRow("climbing path") << "../../../../tmp/evil.sh" << "evil.sh" << "evil (0).sh";
    QTest::newRow("new line") << "x/na\nme.txt" << "name.txt" << "name (0).txt";
}

// Copies for the viewer, in a folder and files only the user may read:
// two attachments of one name both keep their contents.
void TstActionModelAttachments::temporaryCopiesArePrivate()
{
    QFETCH(QString, link);
    QFETCH(QString, name);
    QFETCH(QString, secondName);
    Setup s(TestDatabase::sqlite());
    // Both rows have the same link, so their copies compete for one name.
    addAttachmentRow(s.fx, QStringLiteral("A"), QStringLiteral("FILE"), link, "first");
    addAttachmentRow(s.fx, QStringLiteral("B"), QStringLiteral("FILE"), link, "second");
    QVERIFY2(s.fx.errors.isEmpty(), qPrintable(s.fx.errors.join(QLatin1Char('\n'))));

    const QString first = s.model->saveAttachmentToTempForUID(QStringLiteral("A"));
    const QString second = s.model->saveAttachmentToTempForUID(QStringLiteral("B"));

    const QFileInfo folder(QFileInfo(first).absolutePath());
    QCOMPARE(folder.absoluteFilePath(), TemporaryCopyFolder::path());
    // The slash in the comparison keeps a neighbouring folder, whose name merely begins like the
    // parent's, from passing.
    QVERIFY2(folder.absoluteFilePath().startsWith(TemporaryCopyFolder::parentPath() + QLatin1Char('/')),
             qPrintable(folder.absoluteFilePath()));
    QCOMPARE(folder.ownerId(), ::geteuid());
    QCOMPARE(FileRights::of(folder.absoluteFilePath()), FileRights::ownerOnlyFolder);
    QCOMPARE(QFileInfo(first).fileName(), name);
    // The first copy still has to be in the folder at this point, which is what gives the second
    // its " (0)".
    QCOMPARE(QFileInfo(second).absoluteFilePath(), folder.absoluteFilePath() + QLatin1Char('/') + secondName);
    for (const QString &copy : {first, second})
        QCOMPARE(FileRights::of(copy), FileRights::ownerOnlyFile);
    QCOMPARE(readFile(first), QByteArray("first"));
    QCOMPARE(readFile(second), QByteArray("second"));

    // Also clears the way for the next row, which expects its first copy to get the plain name.
    TemporaryCopyFolder::remove();
    QVERIFY(!QFileInfo::exists(folder.absoluteFilePath()));
}

// Saves a link with characters that either the address or the XML cannot hold as they are, and
// checks the file both byte for byte and by parsing it.
void TstActionModelAttachments::weblocIsWellFormed()
{
    QFETCH(QString, engine);
    Setup s(engine);
    // The space becomes %20 and the control character %01, which XML 1.0 could not carry even as a
    // reference. The characters & and < > stay in the address and are escaped for the XML instead.
    const QString link = QStringLiteral("http://a.example/my page?a=1&b=<2>\x01");
    addAttachmentRow(s.fx, QStringLiteral("A"), QStringLiteral("URL"), link);
    QVERIFY2(s.fx.errors.isEmpty(), qPrintable(s.fx.errors.join(QLatin1Char('\n'))));

    const QByteArray text = readFile(s.model->saveAttachmentToFolderForUID(QStringLiteral("A"), s.dir.path(), false));
    QCOMPARE(text,
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                        "<plist version=\"1.0\">\n"
                        "<dict>\n"
                        "\t<key>URL</key>\n"
                        "\t<string>http://a.example/my%20page?a=1&amp;b=&lt;2&gt;%01</string>\n"
                        "</dict>\n"
                        "</plist>\n\n"));
    QXmlStreamReader xml(text);
    QString value;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("string"))
            value = xml.readElementText();
    }
    // The loop also ends when the parser meets an error, so only this check shows that the
    // document was read to its end.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Parsing undoes the XML escapes but not the percent signs, so this is the address a reader of
    // the file gets.
    QCOMPARE(value, QStringLiteral("http://a.example/my%20page?a=1&b=<2>%01"));
}

// Saves to a path the user chose. Unlike saving into a folder, this replaces an existing file and
// ignores the name in the link.
void TstActionModelAttachments::saveToPath()
{
    QFETCH(QString, engine);
    Setup s(engine);
    addAttachmentRow(s.fx, QStringLiteral("A"), QStringLiteral("FILE"), QStringLiteral("../a.txt"), "fresh");
    QVERIFY2(s.fx.errors.isEmpty(), qPrintable(s.fx.errors.join(QLatin1Char('\n'))));
    // The old text is longer than the new one, 16 bytes against 5, so a file that was not emptied
    // first would show a leftover.
    const QString path = writeFile(s.dir.filePath(QStringLiteral("chosen.txt")), "older and longer");

    QVERIFY(s.model->saveAttachmentToPathForUID(QStringLiteral("A"), path));
    QCOMPARE(readFile(path), QByteArray("fresh"));
    const QString unused = s.dir.filePath(QStringLiteral("unused.txt"));
    // An attachment that does not exist counts as success here but creates no file, whereas a path
    // that cannot be written to fails below.
    QVERIFY(s.model->saveAttachmentToPathForUID(QStringLiteral("none"), unused));
    QVERIFY(!QFile::exists(unused));
    QVERIFY(!s.model->saveAttachmentToPathForUID(QStringLiteral("A"), s.dir.filePath(QStringLiteral("no/such.txt"))));
}

// An application without a GUI is enough, because QImage works without a screen. The moc include
// below is needed since the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TstActionModelAttachments)
#include "tst_actionmodel_attachments.moc"
