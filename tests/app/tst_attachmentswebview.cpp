// The page view that renders a linked web page into a thumbnail, the real
// document on the real web engine, started as the program starts it, over
// pages of the loopback stand-in server: a page that loads answers once
// with a 512 x 512 picture of it, drawn at a quarter of its size and with
// its scripts off; every other attempt (a refused address, a failed load,
// a page that takes too long) answers once with an empty picture.

#include "app/sharedglcontext.h"
#include "app/webenginestart.h"
#include "tests/support/qmlwarningguard.h"
#include "tests/support/standinserver.h"

#include <QImage>
#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

#include <private/qopenglcontext_p.h>

namespace {
// Stands in for the scene controller: records the answers.
class AnswerRecorder : public QObject
{
    Q_OBJECT
public:
    struct Answer
    {
        QString taskUID;
        QImage picture;
        QObject *view = nullptr;
    };
    QList<Answer> answers;

public slots:
    void _setAttachmentAsThumbnailForCurrentTaskLoaderFinised(const QString &taskUID, const QVariant &thumbnail,
                                                             const QVariant &item)
    {
        answers.append({taskUID, thumbnail.value<QImage>(), item.value<QObject *>()});
    }
};

const char kRedPage[] = "data:text/html,<html><body style='margin:0;background:%23e02020'><p>Beach</p></body></html>";
// Short enough for a test, long enough for a page of the loopback server.
const int kShortLimitMs = 2000;

bool isRed(const QColor &c)
{
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}
}

class TestAttachmentsWebView : public QObject
{
    Q_OBJECT

private:
    struct Stage
    {
        QQmlEngine engine;
        AnswerRecorder handler;
        QmlWarningGuard guard;
        QQuickWindow window;
        std::unique_ptr<QQuickItem> view;

        QString load(const QString &task, const QUrl &url, int limitMs = 30000)
        {
            guard.watch(&engine);
            engine.rootContext()->setContextProperty(QStringLiteral("QtHandler"), &handler);
            QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/Widgets/AIAttachmentsWebView.qml")));
            view.reset(qobject_cast<QQuickItem *>(component.create()));
            if (!view)
                return component.errorString();
            window.resize(600, 600);
            view->setParentItem(window.contentItem());
            view->setProperty("loadLimitMs", limitMs);
            view->setProperty("saveAsThumbnailForTaskUID", task);
            view->setProperty("url", url);
            window.show();
            return QString();
        }

        // What the page view was asked to load.
        QUrl pageAddress() const
        {
            for (QQuickItem *child : view->childItems()) {
                if (QByteArray(child->metaObject()->className()).contains("WebEngineView"))
                    return child->property("url").toUrl();
            }
            return QUrl(QStringLiteral("missing:page-view"));
        }

        // The picture the view answers with for a page the server serves;
        // null without one.
        QImage pictureOf(StandInServer &server, const QByteArray &page)
        {
            server.contentType = "text/html";
            server.body = page;
            if (!load(QStringLiteral("T3"), QUrl(server.baseUrl() + QStringLiteral("/page"))).isEmpty()
                || !QTest::qWaitFor([this] { return !handler.answers.isEmpty(); }, 30000))
                return QImage();
            return handler.answers.first().picture;
        }

        // The one answer of an attempt without a picture.
        void verifyAnsweredWithoutPicture(const QString &task, int timeoutMs)
        {
            QTRY_COMPARE_WITH_TIMEOUT(handler.answers.size(), 1, timeoutMs);
            const AnswerRecorder::Answer answer = handler.answers.first();
            QCOMPARE(answer.taskUID, task);
            QCOMPARE(answer.view, view.get());
            QVERIFY(answer.picture.isNull());
            QTest::qWait(300);
            QCOMPARE(handler.answers.size(), 1);
            QVERIFY2(guard.isClean(), qPrintable(guard.warnings().join('\n')));
        }
    };

private slots:
    // The context made aside is the one every later window shares, owned
    // by the interface thread as Qt's own would be, without the attribute
    // that would have Qt make it in the application object.
    void windowsShareTheContextMadeAside()
    {
        QOpenGLContext *shared = qt_gl_global_share_context();
        QVERIFY(shared && shared->isValid());
        QCOMPARE(shared->thread(), qApp->thread());
        QCOMPARE(shared->shareGroup()->thread(), qApp->thread());
        QVERIFY(!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
        QQuickWindow window;
        window.resize(64, 64);
        QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
        window.show();
        QVERIFY(drawn.wait(10000));
        QVERIFY(window.openglContext());
        QVERIFY(QOpenGLContext::areSharing(window.openglContext(), shared));
        // A second maker leaves the installed context in place.
        SharedGlContext again;
        again.begin();
        QVERIFY(again.finish());
        QCOMPARE(qt_gl_global_share_context(), shared);
    }

    void loadedPageAnswersWithItsPicture()
    {
        Stage s;
        QCOMPARE(s.load(QStringLiteral("T1"), QUrl(QLatin1String(kRedPage))), QString());
        QTRY_COMPARE_WITH_TIMEOUT(s.handler.answers.size(), 1, 30000);
        const AnswerRecorder::Answer answer = s.handler.answers.first();
        QCOMPARE(answer.taskUID, QStringLiteral("T1"));
        QCOMPARE(answer.view, s.view.get());
        QCOMPARE(answer.picture.size(), QSize(512, 512));
        const QColor middle = answer.picture.pixelColor(256, 400);
        QVERIFY2(isRed(middle), qPrintable(middle.name()));
        // The view lies outside the area it is placed in.
        QVERIFY(s.view->x() + s.view->width() < 0);
        QTest::qWait(700);
        QCOMPARE(s.handler.answers.size(), 1);
        QVERIFY2(s.guard.isClean(), qPrintable(s.guard.warnings().join('\n')));
    }

    // A server that takes the request and never answers: the attempt ends
    // at the limit, not before.
    void pageThatDoesNotLoadNeverAnswers()
    {
        StandInServer server;
        server.holdWithoutReply = true;
        Stage s;
        QCOMPARE(s.load(QStringLiteral("T2"), QUrl(server.baseUrl() + QStringLiteral("/slow")), kShortLimitMs),
                 QString());
        QTRY_VERIFY_WITH_TIMEOUT(server.log.contains(QStringLiteral("GET /slow")), 10000);
        QCOMPARE(s.handler.answers.size(), 0);
        s.verifyAnsweredWithoutPicture(QStringLiteral("T2"), kShortLimitMs + 10000);
    }

    // A page script would turn the page green and call home.
    void pageScriptsNeverRun()
    {
        StandInServer server;
        Stage s;
        const QImage picture = s.pictureOf(server, "<html><body style='margin:0;background:#e02020'><script>"
                                                   "document.body.style.background='#20e020';new Image().src='/ran';"
                                                   "</script></body></html>");
        QCOMPARE(picture.size(), QSize(512, 512));
        for (const QPoint &at : {QPoint(10, 10), QPoint(256, 256), QPoint(500, 500)})
            QVERIFY2(isRed(picture.pixelColor(at)), qPrintable(picture.pixelColor(at).name()));
        QTest::qWait(300);
        QVERIFY2(!server.log.contains(QStringLiteral("GET /ran")), qPrintable(server.log.join(", ")));
        QVERIFY2(s.guard.isClean(), qPrintable(s.guard.warnings().join('\n')));
    }

    // The picture shows the page at a quarter of its size.
    void pageIsDrawnAtAQuarter()
    {
        StandInServer server;
        Stage s;
        const QImage picture = s.pictureOf(server, "<html><body style='margin:0;width:2400px;height:600px;"
                                                   "background:#ffffff'><div style='position:absolute;left:2000px;"
                                                   "top:0;width:40px;height:600px;background:#2020e0'></div>"
                                                   "</body></html>");
        QCOMPARE(picture.size(), QSize(512, 512));
        const auto isBlue = [&picture](int x) {
            const QColor c = picture.pixelColor(x, 60);
            return c.blue() > 180 && c.red() < 80 && c.green() < 80;
        };
        QVERIFY(isBlue(505));
        QVERIFY(!isBlue(490));
        QVERIFY(!isBlue(511));
        QVERIFY(!isBlue(100));
    }

    // Addresses the view never loads: it asks the page for nothing and
    // ends the attempt.
    void refusedAddressLoadsNothing_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("local file") << "file:///etc/hostname";
        QTest::newRow("script") << "javascript:document.title='x'";
        QTest::newRow("file transfer") << "ftp://127.0.0.1:%1/x.png";
        QTest::newRow("program resource") << "qrc:/QMLUI/Map/Widgets/AIAttachmentsWebView.qml";
        QTest::newRow("empty") << "";
    }
    void refusedAddressLoadsNothing()
    {
        QFETCH(QString, address);
        StandInServer server;
        Stage s;
        const QString link = address.contains(QLatin1String("%1")) ? address.arg(server.port()) : address;
        QCOMPARE(s.load(QStringLiteral("T5"), QUrl(link)), QString());
        s.verifyAnsweredWithoutPicture(QStringLiteral("T5"), 5000);
        QCOMPARE(s.pageAddress(), QUrl());
        QCOMPARE(server.log, QStringList());
    }

    // Loads that fail end the attempt at once, well before the limit.
    void failedLoadEndsTheAttempt_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::newRow("closed port") << false;
        QTest::newRow("connection dropped") << true;
    }
    void failedLoadEndsTheAttempt()
    {
        QFETCH(bool, listening);
        StandInServer server;
        server.closeWithoutReply = true;
        const quint16 port = listening ? server.port() : StandInServer::closedPort();
        Stage s;
        QCOMPARE(s.load(QStringLiteral("T6"), QUrl(QStringLiteral("http://127.0.0.1:%1/gone").arg(port))), QString());
        s.verifyAnsweredWithoutPicture(QStringLiteral("T6"), 20000);
    }
};

int main(int argc, char **argv)
{
    WebEngineStart::start();
    // The program's renderer, not the tests' software one: its windows'
    // contexts share the page's.
    qunsetenv("QT_QUICK_BACKEND");
    QGuiApplication app(argc, argv);
    SharedGlContext sharedContext;
    sharedContext.begin();
    sharedContext.finish();
    TestAttachmentsWebView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_attachmentswebview.moc"
