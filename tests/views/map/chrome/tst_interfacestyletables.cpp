// The tables behind the looks: bar styles, node style keys, wallpapers, and
// the option rows of an attachment.

#include "views/map/pickers/attachmentoptionrows.h"
#include "views/map/chrome/interfacestyletables.h"

#include <QImage>
#include <QtTest>

// Each test feeds an input to a lookup and compares the answer with a written-out row; the tests
// share no state. The lookups are expected to answer unknown input with a fallback or an empty
// result, and those cases stand beside the ordinary ones.
class TestInterfaceStyleTables : public QObject
{
    Q_OBJECT

private slots:
    void barLooks_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("automaticDark");
        QTest::addColumn<int>("automaticBackground");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("background");
        // Value 0 hands the two automatic inputs through unchanged, here light and 0, in the next
        // row dark and 1.
        QTest::newRow("automatic") << 0 << false << 0 << false << 0;
        QTest::newRow("automatic, dark solid") << 0 << true << 1 << true << 1;
        // For values 1 to 5 both automatic inputs differ from the expected look, so a row fails if
        // either leaks through. Here dark and 1 go in, and light and 0 must come out.
        QTest::newRow("light glass") << 1 << true << 1 << false << 0;
        QTest::newRow("dark glass") << 2 << false << 1 << true << 0;
        QTest::newRow("transparent") << 3 << true << 0 << false << 2;
        QTest::newRow("light") << 4 << true << 0 << false << 1;
        QTest::newRow("dark") << 5 << false << 0 << true << 1;
        // A value outside the table falls back to the automatic look: 6 with dark and 2 gives dark
        // and 2, just as 0 would.
        QTest::newRow("above the table") << 6 << true << 2 << true << 2;
        QTest::newRow("negative") << -1 << false << 0 << false << 0;
    }
    void barLooks()
    {
        QFETCH(int, value);
        QFETCH(bool, automaticDark);
        QFETCH(int, automaticBackground);
        QFETCH(bool, dark);
        QFETCH(int, background);
        const InterfaceStyleTables::BarLook look =
            InterfaceStyleTables::barLook(value, automaticDark, automaticBackground);
        QCOMPARE(look.dark, dark);
        QCOMPARE(look.backgroundKind, background);
    }

    void nodeStyleKeys_data()
    {
        QTest::addColumn<int>("mapStyle");
        QTest::addColumn<QStringList>("keys");
        // Styles 2, 3, 5 and 6 share these keys; 0, 1 and 4 have sets of their own.
        const QStringList taskView{"taskViewNodeBorderStyle", "taskViewTextColorStyle", "taskViewNodeColorMarkerStyle"};
        // The keys can't be built from one prefix: the marker key has "View" in it where the
        // border and text keys of the same style don't. That is why they are spelled out.
        QTest::newRow("diagram") << 0
                                 << QStringList{"lrDiagramNodeBorderStyle", "lrDiagramTextColorStyle",
                                                "lrDiagramViewNodeColorMarkerStyle"};
        QTest::newRow("work breakdown")
            << 1 << QStringList{"wbsNodeBorderStyle", "wbsTextColorStyle", "wbsViewNodeColorMarkerStyle"};
        QTest::newRow("list") << 2 << taskView;
        QTest::newRow("dashboard") << 3 << taskView;
        QTest::newRow("kanban") << 4
                                << QStringList{"kanbanNodeBorderStyle", "kanbanTextColorStyle",
                                               "kanbanViewNodeColorMarkerStyle"};
        QTest::newRow("Eisenhower") << 5 << taskView;
        QTest::newRow("Gantt") << 6 << taskView;
    }
    void nodeStyleKeys()
    {
        QFETCH(int, mapStyle);
        QFETCH(QStringList, keys);
        // The row's number is cast straight to the enum, so the rows depend on its numeric order.
        // Inserting a style in the middle of ViewStyle shifts the ones after it.
        const InterfaceStyleTables::NodeStyleKeys found = InterfaceStyleTables::nodeStyleKeys(ViewStyle(mapStyle));
        // The extra parentheses are needed: the preprocessor would otherwise split the braced list
        // at its commas into several macro arguments.
        QCOMPARE((QStringList{found.border, found.textColor, found.colorMarker}), keys);
    }

    void wallpapers_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("repeats");
        QTest::newRow("tiled") << "Paper"
                               << "qrc:/wallpapers/QMLUI/Wallpapers/Classic/"
                                  "white_paper_texture_background_seamless_pattern.jpg"
                               << true;
        QTest::newRow("tiled jpeg") << "Vintage Steelblue"
                                    << "qrc:/wallpapers/QMLUI/Wallpapers/Classic/vintage_steelblue_xs_pattern.jpeg"
                                    << true;
        QTest::newRow("untiled") << "London" << "qrc:/wallpapers/QMLUI/Wallpapers/Photos/london01@2x.jpg" << false;
        // Pictures live under more than one resource prefix, so an address can't be put together
        // from the title and a fixed path.
        QTest::newRow("untiled, other prefix")
            << "Night Sky 4" << "qrc:/wallpapers2017q3/QMLUI/Wallpapers/Photos2017/nightsky004@2x.jpg" << false;
        // "None", an empty title and an unknown one all give an empty address that doesn't repeat.
        QTest::newRow("none") << "None" << "" << false;
        QTest::newRow("empty") << "" << "" << false;
        QTest::newRow("unknown") << "Moon" << "" << false;
        // Titles match exactly: "Paper" is found above, "paper" is not.
        QTest::newRow("case matters") << "paper" << "" << false;
    }
    void wallpapers()
    {
        QFETCH(QString, title);
        QFETCH(QString, address);
        QFETCH(bool, repeats);
        const InterfaceStyleTables::Wallpaper wallpaper = InterfaceStyleTables::wallpaper(title);
        QCOMPARE(wallpaper.address, address);
        QCOMPARE(wallpaper.repeats, repeats);
    }

    // Every title resolves to a full-size picture and a thumbnail of ours
    // that decode; "None" has a thumbnail and no picture.
    void everyWallpaperIsAPicture()
    {
        const QStringList titles = InterfaceStyleTables::wallpaperTitles();
        // Adding or removing a wallpaper means changing this count. "None" can't be among the
        // titles, since its empty address would fail the prefix check in the loop.
        QCOMPARE(titles.size(), 29);
        for (const QString &title : titles) {
            const InterfaceStyleTables::Wallpaper wallpaper = InterfaceStyleTables::wallpaper(title);
            QCOMPARE(InterfaceStyleTables::wallpaperThumbnail(title), wallpaper.thumbnail);
            for (const QString &address : {wallpaper.address, wallpaper.thumbnail}) {
                QVERIFY2(address.startsWith(QLatin1String("qrc:/")), qPrintable(title));
                // QImage opens resource paths that begin with ":/" and not qrc URLs, so the first
                // three letters are cut: "qrc:/wallpapers/a.jpg" becomes ":/wallpapers/a.jpg".
                const QImage picture(address.mid(3));
                // An image is null both when the resource is missing and when its data doesn't
                // decode, so this covers a wrong address and a broken picture alike.
                QVERIFY2(!picture.isNull(), qPrintable(address));
            }
            QVERIFY2(wallpaper.thumbnail != wallpaper.address, qPrintable(title));
        }
        QVERIFY(!QImage(InterfaceStyleTables::wallpaperThumbnail("None").mid(3)).isNull());
        // The thumbnail of "None" comes from wallpaperThumbnail() alone; wallpaper() leaves it
        // empty. For the listed titles the two must agree, as the loop checks.
        QVERIFY(InterfaceStyleTables::wallpaper("None").thumbnail.isEmpty());
        QVERIFY(InterfaceStyleTables::wallpaperThumbnail("Moon").isEmpty());
    }

    void attachmentOptionRows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("rows");
        // Expected rows are written as label|action and joined by commas. The head ends with a
        // comma and the tail has none in front, so head + tail splits into four rows without an
        // empty one; a label must not contain a comma.
        const QString tail = QStringLiteral("-|-,Delete Attachment|DELETE");
        const QString head = QStringLiteral("View|VIEW,Save Attachment|SAVE,");
        // A link gets the thumbnail row without any picture ending in its address; only the word
        // in brackets differs between the kinds.
        QTest::newRow("link") << "URL" << "https://a.example/" << (head + "Set as Thumbnail (WWW)|THUMBNAIL," + tail).split(',');
        QTest::newRow("picture memo") << "PictureMemo" << "PictureMemo"
                                      << (head + "Set as Thumbnail (PIC)|THUMBNAIL," + tail).split(',');
        QTest::newRow("png file, mixed case") << "FILE" << "Photo.pNg"
                                              << (head + "Set as Thumbnail (FILE)|THUMBNAIL," + tail).split(',');
        QTest::newRow("jpeg file") << "FILE" << "a.JPEG" << (head + "Set as Thumbnail (FILE)|THUMBNAIL," + tail).split(',');
        QTest::newRow("jpg file") << "FILE" << "a.jpg" << (head + "Set as Thumbnail (FILE)|THUMBNAIL," + tail).split(',');
        QTest::newRow("jpeg file, lower case") << "FILE" << "scan.jpeg"
                                               << (head + "Set as Thumbnail (FILE)|THUMBNAIL," + tail).split(',');
        // Only the last ending counts, so a text file with ".png" inside its name gets no
        // thumbnail row.
        QTest::newRow("other file") << "FILE" << "notes.png.txt" << (head + tail).split(',');
        QTest::newRow("gif file") << "FILE" << "a.gif" << (head + tail).split(',');
        QTest::newRow("thumbnail") << "Thumbnail" << "Thumbnail" << (head + tail).split(',');
        // The kind is decided before the ending: "x.png" as a voice memo gets no thumbnail row,
        // though as a FILE it would.
        QTest::newRow("voice memo") << "VoiceMemo" << "x.png" << (head + tail).split(',');
    }
    void attachmentOptionRows()
    {
        QFETCH(QString, kind);
        QFETCH(QString, link);
        QFETCH(QStringList, rows);
        QStringList made;
        // A row whose action is "-" is a separator; its label is replaced by "-" here, so whatever
        // label it carries isn't compared.
        for (const AttachmentOptionRows::Row &row : AttachmentOptionRows::rows(kind, link))
            made << (row.action == QLatin1String("-") ? QStringLiteral("-") : QLatin1String(row.label))
                        + QLatin1Char('|') + row.action;
        QCOMPARE(made, rows);
    }
};

// No GUI application is needed, because QImage decodes without one; a test that used QPixmap would
// need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestInterfaceStyleTables)
#include "tst_interfacestyletables.moc"
