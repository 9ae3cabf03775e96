#include "app/firstframeprobe.h"

#include "platform/qtsingleapplication.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QVector>

#include <atomic>
#include <ctime>
#include <cstdio>
#include <functional>
#include <memory>

namespace {
QByteArray mode()
{
    return qgetenv("TOLLIBAR_FIRST_FRAME");
}

void printLine(const QString &line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// The first load of each picker, as the scene controller asks for it.
void reportPickerLoads(QQuickWindow *window)
{
    QString line = QStringLiteral("first-pickers");
    for (const char *function : {"loadTemplatePicker", "loadFilePicker"}) {
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(window, function);
        line += QStringLiteral(" %1=%2").arg(QLatin1String(function)).arg(timer.nsecsElapsed() / 1.0e6, 0, 'f', 2);
    }
    printLine(line);
}

// A window variant that closes its open panels before itself takes one
// request per open panel, as the user's Back key would.
void closeWindow(QQuickWindow *window)
{
    const int maxRequests = 8;
    for (int i = 0; i < maxRequests && window->isVisible(); ++i)
        window->close();
}

// Of /proc/self/status, in KiB: "VmRSS" and "VmHWM", the memory now and the
// most the process held so far, and the part of the memory now that is the
// process's own ("RssAnon") or pages of files it maps ("RssFile": the
// libraries and a mapped database, which the system can drop and read again).
QString memoryLine()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QString();
    QHash<QByteArray, QString> values;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 1)
            values.insert(fields.first(), QString::fromLatin1(fields.at(1)));
    }
    return QStringLiteral("first-frame-memory rss=%1 peak=%2 anon=%3 file=%4")
        .arg(values.value("VmRSS:"), values.value("VmHWM:"), values.value("RssAnon:"), values.value("RssFile:"));
}

// CPU time spent so far, in ms: by the whole process (every thread, the
// render thread and the loader thread too) and by the calling thread.
// Unlike the clock on the wall it hardly grows when other programs keep
// the machine busy.
QString cpuLine()
{
    const auto ms = [](clockid_t clock) {
        timespec t{};
        clock_gettime(clock, &t);
        return t.tv_sec * 1000.0 + t.tv_nsec / 1.0e6;
    };
    return QStringLiteral("first-frame-cpu process=%1 gui=%2")
        .arg(ms(CLOCK_PROCESS_CPUTIME_ID), 0, 'f', 1)
        .arg(ms(CLOCK_THREAD_CPUTIME_ID), 0, 'f', 1);
}

qint64 &documentLoadStartedAt()
{
    static qint64 startedAt = 0;
    return startedAt;
}

qint64 &finishingStepNsecs()
{
    static qint64 nsecs = -1;
    return nsecs;
}

QVector<QPair<const char *, qint64>> &steps()
{
    static QVector<QPair<const char *, qint64>> reached;
    return reached;
}

// The first frame a window swaps, as its time since the epoch, taken on
// the render thread that swaps it and handed to report on the GUI thread.
void onFirstSwap(QQuickWindow *window, const std::function<void(qint64)> &report)
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [done, report] {
            if (done->exchange(true))
                return;
            const qint64 swappedAt = QDateTime::currentMSecsSinceEpoch();
            QMetaObject::invokeMethod(qApp, [report, swappedAt] { report(swappedAt); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

void report(QQuickWindow *window, qint64 swappedAt)
{
    for (const auto &step : steps())
        printLine(QStringLiteral("startup-step %1 %2").arg(QLatin1String(step.first)).arg(step.second));
    printLine(QStringLiteral("document-to-first-frame %1").arg(swappedAt - documentLoadStartedAt()));
    const QRect g = window->geometry();
    printLine(QStringLiteral("first-frame %1 title=%2 geometry=%3,%4,%5,%6")
                  .arg(swappedAt)
                  .arg(window->title())
                  .arg(g.x())
                  .arg(g.y())
                  .arg(g.width())
                  .arg(g.height()));
    printLine(memoryLine());
    printLine(cpuLine());
    printLine(QStringLiteral("finishing-step %1").arg(finishingStepNsecs() / 1.0e6, 0, 'f', 1));
    const QString grabFile = qEnvironmentVariable("TOLLIBAR_FIRST_FRAME_GRAB");
    if (!grabFile.isEmpty())
        window->grabWindow().save(grabFile);
    if (mode() == "pickers")
        reportPickerLoads(window);
    if (mode() == "close" || mode() == "pickers")
        closeWindow(window);
}
}

namespace FirstFrameProbe {

void documentLoadStarts()
{
    documentLoadStartedAt() = QDateTime::currentMSecsSinceEpoch();
}

void finishingStepTook(qint64 nsecs)
{
    finishingStepNsecs() = nsecs;
}

void stepReached(const char *name)
{
    if (!mode().isEmpty())
        steps().append({name, QDateTime::currentMSecsSinceEpoch()});
}

void watchSplash(QQuickWindow *splash)
{
    if (mode().isEmpty() || !splash)
        return;
    onFirstSwap(splash, [](qint64 swappedAt) { printLine(QStringLiteral("splash-first-frame %1").arg(swappedAt)); });
}

void watch(QQmlApplicationEngine *engine)
{
    if (mode().isEmpty() || engine->rootObjects().isEmpty())
        return;
    QPointer<QQuickWindow> window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
    if (!window)
        return;
    onFirstSwap(window, [window](qint64 swappedAt) {
        if (window)
            report(window, swappedAt);
    });
}

void listenToMessages(QtSingleApplication *app)
{
    if (mode().isEmpty())
        return;
    QObject::connect(app, &QtSingleApplication::messageReceived, app,
                     [](const QString &message) { printLine(QStringLiteral("message-received ") + message); });
}

}
