// The splash and the main window document in real windows under Xvfb, with
// the real main window controller over a real database: the splash as the
// start-up shows it, a broken splash document, the window with its
// container, and a message dialog answered by a click. Grabbed pictures are
// kept under artefacts/windows in the build folder for a person to look at.

#include "app/fontsubstitutions.h"
#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "app/splashframes.h"
#include "app/startupcontainerloader.h"
#include "app/startupglobals.h"
#include "app/startupsplash.h"
#include "data/db/dbhandler.h"
#include "platform/dialogservice.h"
#include "tests/app/appfixture.h"
#include "tests/support/tracecapture.h"
#include "data/values/productidentity.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QPointer>
#include <QQuickView>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

namespace {

QString artefact(const QString &name)
{
    QDir().mkpath(QStringLiteral(TOLLIBAR_ARTEFACTS_DIR));
    return QStringLiteral(TOLLIBAR_ARTEFACTS_DIR "/") + name;
}

// Answers as the dialog helper does: it takes the first report and clears
// the window's handler property at once.
class RecordingDialogHelper : public QObject
{
    Q_OBJECT
public:
    explicit RecordingDialogHelper(QObject *window)
        : m_window(window)
    {
        m_window->setProperty("messageDialogHandler", QVariant::fromValue<QObject *>(this));
    }

    QStringList calls;

public slots:
    void dialogCancelButtonClicked() { report(QStringLiteral("dialogCancelButtonClicked")); }
    void dialogConfirmButtonClicked() { report(QStringLiteral("dialogConfirmButtonClicked")); }
    void dialogInfoButtonClicked() { report(QStringLiteral("dialogInfoButtonClicked")); }

private:
    void report(const QString &name)
    {
        calls << name;
        m_window->setProperty("messageDialogHandler", QVariant::fromValue<QObject *>(nullptr));
    }

    QObject *m_window;
};

QQuickWindow *otherVisibleWindow(QWindow *besides)
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window != besides && window->isVisible())
            return qobject_cast<QQuickWindow *>(window);
    }
    return nullptr;
}

// Dialog content is reparented into the dialog's window only as a visual
// child, so the search follows the item tree.
QQuickItem *findItem(QQuickItem *root, const QString &objectName)
{
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

}

class TestMainWindowDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        FontSubstitutions::install();
        QmlTypes::registerAll();
    }

    void init()
    {
        resetAppStores();
        PreferencesHandler::storeSetting(QStringLiteral("firstRunDialog5Disabled"), QStringLiteral("1"));
    }

    void splashAtItsScale_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1") << 1.0 << QSize(517, 210);
        QTest::newRow("1.5") << 1.5 << QSize(775, 315);
    }

    void splashAtItsScale()
    {
        QFETCH(double, scale);
        QFETCH(QSize, size);
        MainWindowQMLIntegrated controller;
        std::unique_ptr<QQuickView> view(StartupSplash::show(&controller, scale));
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // The document comes in the frame after the bare window's.
        QTRY_VERIFY(view->rootObject()->isVisible());

        QCOMPARE(view->size(), size);
        QCOMPARE(view->rootObject()->size(), QSizeF(size));
        QCOMPARE(view->flags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
        // The first paint shows the default message; progress replaces it.
        auto *info = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("startupInfoLabel"));
        QCOMPARE(info->property("text").toString(), QStringLiteral("Loading Startup Files..."));
        const QImage first = view->grabWindow();
        QCOMPARE(first.pixelColor(size.width() / 2, size.height() - 4), productAccentColor());
        QCOMPARE(first.pixelColor(0, 0), QColor(Qt::white));

        StartupSplash::showProgress(view.get(), "Loading Resources...");
        QTRY_COMPARE(info->property("text").toString(), QStringLiteral("Loading Resources..."));
        view->grabWindow().save(artefact(QStringLiteral("splash-%1.png").arg(scale)));
    }

    // The first frame holds the start-up until it is shown: it is the window
    // in the panel's colour, and the document comes in the next. A message
    // given while a frame is drawn waits for it; of several, the last is shown.
    void splashDrawsItsBareWindowFirstAndMessagesBetweenFrames()
    {
        QQuickView view;
        view.setSource(StartupSplash::documentUrl());
        QQuickItem *root = view.rootObject();
        QVERIFY(root);
        root->setProperty("baseColor", QColor(QStringLiteral("#3e84d4")));
        auto *frames = new SplashFrames(&view);
        QCOMPARE(SplashFrames::of(&view), frames);
        QVERIFY(!root->isVisible());
        QCOMPARE(view.color(), QColor(QStringLiteral("#3e84d4")));
        frames->showMessage(QStringLiteral("Establishing Database Connections..."));
        QCOMPARE(root->property("displayMessage").toString(), QStringLiteral("Loading Startup Files..."));

        // The document's first frame has its own message, the next the one given.
        QStringList drawn;
        connect(&view, &QQuickWindow::afterSynchronizing, &view,
                [&] {
                    if (root->isVisible())
                        drawn << root->property("displayMessage").toString();
                },
                Qt::DirectConnection);
        view.show();
        QTRY_VERIFY(root->isVisible());
        auto *info = root->findChild<QQuickItem *>(QStringLiteral("startupInfoLabel"));
        QVERIFY(info->isVisible());
        QTRY_COMPARE(root->property("displayMessage").toString(), QStringLiteral("Establishing Database Connections..."));
        QTRY_VERIFY(drawn.contains(QStringLiteral("Establishing Database Connections...")));
        QCOMPARE(drawn.first(), QStringLiteral("Loading Startup Files..."));
        QTRY_VERIFY(!frames->isDrawing());

        // A frame is being drawn: the messages wait for it.
        emit view.beforeSynchronizing();
        frames->showMessage(QStringLiteral("Loading Resources..."));
        frames->showMessage(QStringLiteral("Loading Preferences..."));
        QCOMPARE(root->property("displayMessage").toString(), QStringLiteral("Establishing Database Connections..."));
        emit view.afterRendering();
        emit view.frameSwapped();
        QTRY_COMPARE(root->property("displayMessage").toString(), QStringLiteral("Loading Preferences..."));
    }

    // The start-up closes the splash when the main window's document is
    // made: at once between frames; during one, once it is drawn, so the
    // start-up does not wait for the render thread.
    void splashClosesOnceItsFrameIsDrawn_data()
    {
        QTest::addColumn<bool>("drawing");
        QTest::newRow("between frames") << false;
        QTest::newRow("while a frame is drawn") << true;
    }

    void splashClosesOnceItsFrameIsDrawn()
    {
        QFETCH(bool, drawing);
        MainWindowQMLIntegrated controller;
        QPointer<QQuickView> view(StartupSplash::show(&controller, 1.0));
        QVERIFY(QTest::qWaitForWindowExposed(view.data()));
        QTRY_VERIFY(view->rootObject()->isVisible());
        SplashFrames *frames = SplashFrames::of(view);
        QTRY_VERIFY(!frames->isDrawing());
        if (!drawing) {
            StartupSplash::close(view);
            QVERIFY(view.isNull());
            return;
        }
        emit view->beforeSynchronizing();
        StartupSplash::close(view);
        QCoreApplication::processEvents();
        QVERIFY(!view.isNull());
        QVERIFY(view->isVisible());
        emit view->afterRendering();
        QTRY_VERIFY(view.isNull());
    }

    void brokenSplashLeavesAnEmptyView()
    {
        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("Splash.qml"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick 2.10\nRectangle {\n");
        file.close();
        MainWindowQMLIntegrated controller;
        std::unique_ptr<QQuickView> view;
        QStringList trace;
        {
            TraceCapture capture;
            view.reset(StartupSplash::show(&controller, 1.0, QUrl::fromLocalFile(broken)));
            StartupSplash::showProgress(view.get(), "Loading Resources...");
            trace = TraceCapture::messages();
        }

        QVERIFY(!view->rootObject());
        QVERIFY(view->isVisible());
        const QStringList errors = trace.filter(QStringLiteral("SPLASH ERROR ++++++++++++"));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QLatin1String("Splash.qml")), qPrintable(errors.first()));
    }

    void realWindowShowsItsContainerAndAsksTheUser()
    {
        // The default database of this test's own home, created as on a first start.
        QVERIFY(DBHandler().createAndOpenMasterDBConnection());

        QStringList shown;  // outlives the window, which reports its hiding
        MainWindowQMLIntegrated controller;
        QQmlApplicationEngine engine;
        controller.setEngine(&engine);
        connect(&engine, &QQmlApplicationEngine::objectCreated, &controller,
                &MainWindowQMLIntegrated::mainQMLObjectCreated);
        // As the start-up does: the documents compile while it goes on.
        const QUrl document(QStringLiteral("qrc:///QMLUI/mainWindows.qml"));
        controller.prefetchDocuments(document);
        QmlTypes::publishContext(&engine);
        engine.load(document);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        QVERIFY(window);
        QVERIFY(!window->isVisible());

        // The finishing step shows the container's loader first, then the window.
        auto *loader = window->findChild<QQuickItem *>(QStringLiteral("applicationWindowLoader_"));
        connect(loader, &QQuickItem::visibleChanged, this, [&shown] { shown << QStringLiteral("loader"); });
        connect(window, &QWindow::visibleChanged, this, [&shown] { shown << QStringLiteral("window"); });
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(shown, (QStringList{"loader", "window"}));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->title(), QStringLiteral("Tollibar:Me 4"));

        const QImage picture = window->grabWindow();
        picture.save(artefact(QStringLiteral("mainwindow.png")));
        QVERIFY(window->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem")));
        QVERIFY(picture.pixelColor(picture.width() / 2, picture.height() / 2) != QColor(QStringLiteral("#252525")));

        askThroughTheMessageDialog(window);
        askThroughTheDialogService(window);
    }

    // The start-up's container: its types compiled ahead under the very
    // address the window's loader asks for, made in long slices while the
    // window is hidden and no slice of its own once it is made, once the
    // window shows or once the start-up has finished.
    void startupLoaderMakesTheHiddenWindowsContainer()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("Window.qml")),
                  "import QtQuick 2.10\nimport QtQuick.Window 2.2\n"
                  "Window { visible: false; function load() { loader.source = \"Part/Rows.qml\" }\n"
                  "  Loader { id: loader; objectName: \"loader\"; asynchronous: true } }\n");
        QDir(dir.path()).mkpath(QStringLiteral("Part"));
        writeFile(dir.filePath(QStringLiteral("Part/Rows.qml")),
                  "import QtQuick 2.10\nColumn { Repeater { model: 3000; Text { text: index } } }\n");
        QQmlApplicationEngine engine;
        engine.load(QUrl::fromLocalFile(dir.filePath(QStringLiteral("Window.qml"))));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        QVERIFY(window);
        auto *loader = window->findChild<QQuickItem *>(QStringLiteral("loader"));

        StartupContainerLoader startup(&engine, window);
        startup.prefetch(QStringLiteral("Part/Rows.qml"));
        QMetaObject::invokeMethod(window, "load");
        startup.hurry();
        QCOMPARE(startup.prefetchedUrl(), loader->property("source").toUrl());
        QVERIFY(startup.isHurrying());
        QTRY_COMPARE(loader->property("status").toInt(), 1);  // Loader.Ready
        QCOMPARE(loader->property("item").value<QQuickItem *>()->childItems().size(), 3001);
        QTRY_VERIFY(!startup.isHurrying());
        QVERIFY(!window->isVisible());

        StartupContainerLoader shown(&engine, window);
        window->show();
        shown.hurry();
        QTRY_VERIFY(!shown.isHurrying());
        StartupContainerLoader finished(&engine, window);
        window->hide();
        finished.finish();
        finished.hurry();
        QVERIFY(!finished.isHurrying());
    }

private:
    static void writeFile(const QString &path, const char *text)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    void askThroughTheMessageDialog(QQuickWindow *window)
    {
        RecordingDialogHelper helper(window);
        QMetaObject::invokeMethod(window, "prepMessageDialog", Q_ARG(QVariant, "Empty Trash"),
                                  Q_ARG(QVariant, "Empty the trash?"),
                                  Q_ARG(QVariant, "The tasks in the trash are deleted for good."),
                                  Q_ARG(QVariant, QString()));
        QMetaObject::invokeMethod(window, "showMessageDialogWithButtons", Q_ARG(QVariant, QString()),
                                  Q_ARG(QVariant, "Cancel"), Q_ARG(QVariant, "Empty Trash"));

        QQuickWindow *dialogWindow = nullptr;
        QTRY_VERIFY((dialogWindow = otherVisibleWindow(window)));
        QVERIFY(QTest::qWaitForWindowExposed(dialogWindow));
        auto *confirm = findItem(dialogWindow->contentItem(), QStringLiteral("confirmButton"));
        QVERIFY(confirm);
        QTRY_VERIFY(confirm->width() > 0);
        dialogWindow->grabWindow().save(artefact(QStringLiteral("messagedialog.png")));

        QTest::mouseClick(dialogWindow, Qt::LeftButton, Qt::NoModifier, centreOf(confirm));

        QTRY_COMPARE(helper.calls, QStringList{"dialogConfirmButtonClicked"});
        QVERIFY(!window->property("messageDialogHandler").value<QObject *>());
        QTRY_VERIFY(!dialogWindow->isVisible());
    }

    // A lower layer's question goes through the dialog helper to the
    // window's dialog; a click on its confirm button ends the wait with 1.
    void askThroughTheDialogService(QQuickWindow *window)
    {
        QString clicked;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            QQuickWindow *dialogWindow = otherVisibleWindow(window);
            QQuickItem *confirm =
                dialogWindow ? findItem(dialogWindow->contentItem(), QStringLiteral("confirmButton")) : nullptr;
            if (!confirm || confirm->width() <= 0 || !dialogWindow->isExposed())
                return;
            poll.stop();
            clicked = confirm->property("text").toString();
            QTest::mouseClick(dialogWindow, Qt::LeftButton, Qt::NoModifier, centreOf(confirm));
        });
        poll.start(50);
        MessageDialogRequest request;
        request.windowTitle = request.text = QStringLiteral("Move all Completed items to Trash");
        request.informativeText = QStringLiteral("Do you really want to move all Completed items to the Trash?");
        request.cancelButton = QStringLiteral("Cancel");
        request.confirmButton = QStringLiteral("Move to Trash");

        QCOMPARE(DialogService::instance()->execMessageDialog(request), 1);

        QCOMPARE(clicked, QStringLiteral("Move to Trash"));
        QCOMPARE(window->property("messageDialogHandler"), QVariant(0));
    }
};

QTEST_MAIN(TestMainWindowDocument)
#include "tst_mainwindowdocument.moc"
