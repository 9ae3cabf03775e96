// The page view that renders a linked web page into a thumbnail, the real
// document on the real web engine: a page that loads answers once with a
// 512 x 512 picture of it; a page that does not load never answers.

#include "tests/support/qmlwarningguard.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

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
    void _setAttachmentAsThumbnailForCurrentTaskLoaderFinised(const QString &taskUID, const QImage &thumbnail,
                                                             const QVariant &item)
    {
        answers.append({taskUID, thumbnail, item.value<QObject *>()});
    }
};

const char kRedPage[] = "data:text/html,<html><body style='margin:0;background:%23e02020'><p>Beach</p></body></html>";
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

        QString load(const QString &task, const QUrl &url)
        {
            guard.watch(&engine);
            engine.rootContext()->setContextProperty(QStringLiteral("QtHandler"), &handler);
            QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/Widgets/AIAttachmentsWebView.qml")));
            view.reset(qobject_cast<QQuickItem *>(component.create()));
            if (!view)
                return component.errorString();
            window.resize(600, 600);
            view->setParentItem(window.contentItem());
            view->setProperty("saveAsThumbnailForTaskUID", task);
            view->setProperty("url", url);
            window.show();
            return QString();
        }
    };

private slots:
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
        QVERIFY2(middle.red() > 200 && middle.green() < 80, qPrintable(middle.name()));
        // The view lies outside the area it is placed in.
        QVERIFY(s.view->x() + s.view->width() < 0);
        QTest::qWait(700);
        QCOMPARE(s.handler.answers.size(), 1);
        QVERIFY2(s.guard.isClean(), qPrintable(s.guard.warnings().join('\n')));
    }

    void pageThatDoesNotLoadNeverAnswers()
    {
        Stage s;
        QCOMPARE(s.load(QStringLiteral("T2"), QUrl(QStringLiteral("http://127.0.0.1:1/"))), QString());
        QTest::qWait(3000);
        QCOMPARE(s.handler.answers.size(), 0);
        QVERIFY2(s.guard.isClean(), qPrintable(s.guard.warnings().join('\n')));
    }
};

int main(int argc, char **argv)
{
    // Chromium refuses to run as root with its sandbox on, as test machines do.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QGuiApplication app(argc, argv);
    TestAttachmentsWebView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_attachmentswebview.moc"
