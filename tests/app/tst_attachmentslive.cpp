// A task's attachments in the real main window under Xvfb, with the real
// main window and scene controllers over a fixture database: the task has
// a file, a web link to the loopback stand-in server and a mail link. The
// inspector's attachment list shows the three, the web link by its host;
// its "..." and "Set as Thumbnail (WWW)" store a 512 x 512 picture of the
// served page as the task's thumbnail and leave no page view behind; a link
// to a closed port keeps that thumbnail and leaves no view either; the
// task's card on the board shows the picture. Pictures are kept under
// artefacts/attachments.

#include "app/sharedglcontext.h"
#include "app/webenginestart.h"
#include "tests/app/livefixture.h"
#include "tests/support/standinserver.h"

#include <QApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
const QString kProject = QStringLiteral("LIVE-ATTACH");
const QString kTask = QStringLiteral("ATTACH-TASK");

// Counts the page views hung into the container, however briefly.
class AddedChildren : public QObject
{
public:
    int added = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded)
            ++added;
        return QObject::eventFilter(watched, event);
    }
};
}

class TestAttachmentsLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void webLinkBecomesTheThumbnail()
    {
        QVERIFY(startOnNewDatabase({{QStringLiteral("itemUIShowInspectorOnStartup"), 1},
                                    {QStringLiteral("itemValueSelectionUIStyle"), 1}}));
        StandInServer server;
        server.contentType = "text/html";
        server.body = "<html><body style='margin:0;background:#e02020'><h1>Beach</h1></body></html>";
        const QString host = QStringLiteral("127.0.0.1:%1").arg(server.port());
        QVERIFY(execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                          {kProject, QStringLiteral("Holidays")}));
        QVERIFY(execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                          {kTask, QStringLiteral("Book the beach house"), kProject}));
        const QList<QStringList> attachments{{QStringLiteral("AT-FILE"), QStringLiteral("file:///tmp/house.pdf"),
                                              QStringLiteral("FILE")},
                                             {QStringLiteral("AT-WEB"), server.baseUrl() + QStringLiteral("/house"),
                                              QStringLiteral("URL")},
                                             {QStringLiteral("AT-MAIL"), QStringLiteral("mailto:host@beach.example"),
                                              QStringLiteral("URL")}};
        for (const QStringList &row : attachments) {
            QVERIFY(execBound(QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) "
                                             "values (?, ?, ?, ?)"), {row.at(0), kTask, row.at(1), row.at(2)}));
        }

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = shownTaskInInspector(harness, kProject, kTask);
        QVERIFY(root);
        AIActionMapWidget *scene = harness.controller.sceneController();
        QQuickItem *inspector = inspectorOf(root);
        QVERIFY(inspector);
        QQuickWindow *window = root->window();

        // The list, the web link by its host.
        QVERIFY(scrollTo(inspector, namedItem(inspector, "extInspectorAttachments")));
        QVERIFY(clickWhenSettled([inspector] { return namedItem(inspector, "extInspectorAttachmentPicker"); }));
        QQuickItem *list = namedItem(inspector, "extInspectorAttachmentsInPlacePickerTumbler");
        QVERIFY(list);
        QTRY_COMPARE(namedItem(list, "attachmentGrid_")->property("count").toInt(), 3);
        QVERIFY(scrollTo(inspector, namedItem(inspector, "extInspectorAttachments")));
        const auto webTile = [list] { return pickerRow(list, "attachmentGrid_", 1); };
        QTRY_VERIFY(webTile() && showsText(webTile(), host));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("attachment-list.png"))));

        // "..." on the web link, then its thumbnail row.
        QVERIFY(clickWhenSettled(webTile));
        const auto options = [&webTile] { return optionsButton(webTile()); };
        QTRY_VERIFY(options());
        QVERIFY(clickWhenSettled(options));
        QQuickItem *menu = namedItem(inspector, "attachmentOptionsActionPicker");
        QTRY_VERIFY(menu->isVisible() && pickerRow(menu, "pickerForActionListRows_", 2));
        QVERIFY(showsText(pickerRow(menu, "pickerForActionListRows_", 2), QStringLiteral("Set as Thumbnail (WWW)")));
        QVERIFY(clickWhenSettled([menu] { return pickerRow(menu, "pickerForActionListRows_", 2); }));

        QTRY_VERIFY_WITH_TIMEOUT(!storedThumbnail().isEmpty(), 30000);
        QVERIFY(server.log.contains(QStringLiteral("GET /house")));
        QImage picture;
        QVERIFY(picture.loadFromData(storedThumbnail(), "PNG"));
        QCOMPARE(picture.size(), QSize(512, 512));
        for (const QPoint &at : {QPoint(10, 10), QPoint(256, 400), QPoint(500, 500)}) {
            const QColor c = picture.pixelColor(at);
            QVERIFY2(c.red() > 200 && c.green() < 80 && c.blue() < 80, qPrintable(c.name()));
        }
        QQuickItem *container = namedItem(root, "mapContainer");
        QTRY_COMPARE(pageViews(container), 0);

        // A link to a closed port: the view comes and goes, the thumbnail stays.
        const QByteArray before = storedThumbnail();
        QVERIFY(execBound(QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) values (?, ?, ?, ?)"),
                          {QStringLiteral("AT-CLOSED"), kTask,
                           QStringLiteral("http://127.0.0.1:%1/gone").arg(StandInServer::closedPort()), QStringLiteral("URL")}));
        AddedChildren views;
        container->installEventFilter(&views);
        scene->setAttachmentAsThumbnailForCurrentTask(QStringLiteral("AT-CLOSED"));
        QTRY_VERIFY(views.added > 0);
        QTRY_COMPARE_WITH_TIMEOUT(pageViews(container), 0, 20000);
        container->removeEventFilter(&views);
        QCOMPARE(storedThumbnail(), before);

        // The task's card shows the picture.
        scene->viewAsKanban();
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(kTask) && scene->nodeForUID(kTask)->property("hasThumbnail").toBool()
                                     && !scene->nodeForUID(kTask)->property("thumbnailImageSource").toString().isEmpty(),
                                 10000);
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("task-with-thumbnail.png"))));
    }

private:
    // The inspector's rows scrolled toward the row and drawn so.
    bool scrollTo(QQuickItem *inspector, QQuickItem *row)
    {
        scrollDetailsTo(inspector, row);
        return nextFrame(inspector->window());
    }

    // Whether a text shown in the tile reads exactly text.
    static bool showsText(QQuickItem *tile, const QString &text)
    {
        for (QQuickItem *child : tile->childItems()) {
            if ((child->isVisible() && child->property("text").toString() == text) || showsText(child, text))
                return true;
        }
        return false;
    }

    // The tile's "..." while it shows; null otherwise.
    static QQuickItem *optionsButton(QQuickItem *tile)
    {
        if (!tile)
            return nullptr;
        QQuickItem *button = shownItem(tile, "attachmentOptions_");
        return button && button->isVisible() ? button : nullptr;
    }

    static QByteArray storedThumbnail()
    {
        return QByteArray::fromBase64(scalar(QStringLiteral("select attachment from aiattachments where itemuid=? "
                                                            "and att_type='Thumbnail'"), {kTask}).toByteArray());
    }

    static int pageViews(QQuickItem *container)
    {
        int views = 0;
        for (const QQuickItem *child : container->childItems())
            views += child->property("saveAsThumbnailForTaskUID").isValid() ? 1 : 0;
        return views;
    }
};

int main(int argc, char **argv)
{
    WebEngineStart::start();
    QApplication app(argc, argv);
    SharedGlContext sharedContext;
    sharedContext.begin();
    sharedContext.finish();
    TestAttachmentsLive test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_attachmentslive.moc"
