// Long work that steps on the window's thread or runs beside it: the window
// takes no input meanwhile but a pointer on the progress line and Escape,
// which cancels, so no edit joins the transaction a step holds open; a shown
// window draws before the first step and after a step that moved the line;
// work that ends any other way than its own end (a quit) is cancelled.

#include "integration/longwork.h"

#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>
#include <QWindow>
#include <QtTest>

namespace {

// Counts the presses it is given.
class RecordingWindow : public QWindow
{
public:
    int presses = 0;
    int keys = 0;

    int updateRequests = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void keyPressEvent(QKeyEvent *) override { ++keys; }
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++updateRequests;
        return QWindow::event(event);
    }
};

// Counts the presses that reach it rather than a child.
class RecordingWidget : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

void press(QWindow *window, const QPointF &at)
{
    QMouseEvent event(QEvent::MouseButtonPress, at, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

void key(QWindow *window, Qt::Key which)
{
    QKeyEvent event(QEvent::KeyPress, which, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

// Work beside the window that runs until it is cancelled, at most 10 s;
// started runs on the window's thread once the work runs.
LongWork::Outcome runBesideUntilCancelled(LongWork &work, const std::function<void()> &started)
{
    return work.runBeside(QStringLiteral("Reading big.csv"), 0, [&] {
        QMetaObject::invokeMethod(QCoreApplication::instance(), started, Qt::QueuedConnection);
        const QDeadlineTimer bound(10000);
        while (!work.isCancelled() && !bound.hasExpired())
            QThread::msleep(1);
        return true;
    });
}

// After a quit every event loop ends at once until the application's own
// loop ran; it runs here once, so the tests after it can wait again.
void letLoopsRunAgain()
{
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

}

class TestLongWork : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheProgressLineAndEscapeTakeInput_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::newRow("in steps") << false;
        QTest::newRow("beside") << true;
    }

    void onlyTheProgressLineAndEscapeTakeInput()
    {
        QFETCH(bool, beside);
        RecordingWindow window;
        LongWork work;
        work.setInputArea(QRectF(10, 10, 100, 20));
        const auto elsewhereAndOnTheLine = [&] {
            press(&window, QPointF(200, 200)); // elsewhere: held back
            key(&window, Qt::Key_A);
            press(&window, QPointF(20, 15)); // on the line: taken
        };
        int steps = 0;
        LongWork::Outcome outcome;
        if (beside) {
            outcome = runBesideUntilCancelled(work, [&] {
                elsewhereAndOnTheLine();
                key(&window, Qt::Key_Escape);
            });
        } else {
            outcome = work.run(QStringLiteral("Importing tasks"), 3, [&] {
                ++steps;
                if (steps == 1) {
                    elsewhereAndOnTheLine();
                    return LongWork::More;
                }
                if (steps == 2) {
                    key(&window, Qt::Key_Escape);
                    return LongWork::More;
                }
                return LongWork::Finished;
            });
            QCOMPARE(steps, 2);
        }

        QCOMPARE(outcome, LongWork::Cancelled);
        QCOMPARE(window.presses, 1);
        QCOMPARE(window.keys, 0);
        // Once the work ended, the window takes everything again.
        press(&window, QPointF(200, 200));
        key(&window, Qt::Key_A);
        QCOMPARE(window.presses, 2);
        QCOMPARE(window.keys, 1);
    }

    // A shown window handles an update request, and so draws, before the
    // first step and after a step that moved the line a whole per cent:
    // the first share at once, a later one once the interval has passed
    // since the last. A hidden one holds no step back. The share reached
    // last is told at the end, drawn or not.
    void theLineIsDrawnWhenItMoves_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QVector<bool>>("drawnBeforeStep");
        QTest::addColumn<QVector<double>>("told");
        const QVector<bool> everyShare{true, false, true, true};
        const QVector<bool> firstShareOnly{true, false, true, false};
        QTest::newRow("shown, every share") << true << 0 << everyShare << QVector<double>{0, 50, 60};
        QTest::newRow("shown, the interval not passed") << true << 3600000 << firstShareOnly
                                                         << QVector<double>{0, 50, 60};
        QTest::newRow("hidden") << false << 0 << QVector<bool>(4, false) << QVector<double>{0, 50, 60};
    }

    void theLineIsDrawnWhenItMoves()
    {
        QFETCH(bool, shown);
        QFETCH(int, interval);
        QFETCH(QVector<bool>, drawnBeforeStep);
        QFETCH(QVector<double>, told);
        RecordingWindow window;
        window.resize(100, 100);
        if (shown) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        LongWork work;
        work.setProgressInterval(interval);
        QVector<double> toldDone;
        connect(&work, &LongWork::progressChanged, this, [&] { toldDone << work.done(); });
        // Each step's share: none, the first, a second.
        const QVector<qint64> shares{0, 50, 60};
        QVector<bool> drawn;
        int requestsBefore = window.updateRequests;
        const LongWork::Outcome outcome = work.run(QStringLiteral("Importing tasks"), 100, [&] {
            drawn << (window.updateRequests > requestsBefore);
            requestsBefore = window.updateRequests;
            if (drawn.size() > shares.size())
                return LongWork::Finished;
            work.setDone(shares.at(drawn.size() - 1));
            return LongWork::More;
        });

        QCOMPARE(outcome, LongWork::Completed);
        QCOMPARE(drawn, drawnBeforeStep);
        QCOMPARE(toldDone, told);
    }

    // A dialog's Cancel given while one run lasts takes the pointer through
    // its window; the rest of the dialog does not, nor does the button in
    // the next run.
    void inputWidgetTakesThePointerForOneRun()
    {
        RecordingWidget dialog;
        dialog.resize(200, 100);
        auto *cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
        cancel->setGeometry(100, 60, 80, 30);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy pressed(cancel, &QPushButton::pressed);
        LongWork work;
        const auto pressBoth = [&] {
            press(dialog.windowHandle(), QPointF(20, 20));
            press(dialog.windowHandle(), QPointF(140, 75));
            return LongWork::Finished;
        };
        QCOMPARE(work.run(QStringLiteral("Preparing"), 1, [&] {
            work.setInputWidget(cancel);
            return pressBoth();
        }), LongWork::Completed);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(dialog.presses, 0);

        QCOMPARE(work.run(QStringLiteral("Preparing"), 1, pressBoth), LongWork::Completed);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(dialog.presses, 0);
    }

    // A quit ends every event loop: the work that ran is cancelled, never
    // completed, beside work hears of it and stops, and work asked for
    // after the quit does nothing.
    void aQuitCancelsTheWork_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::newRow("in steps") << false;
        QTest::newRow("beside") << true;
    }

    void aQuitCancelsTheWork()
    {
        QFETCH(bool, beside);
        LongWork work;
        int steps = 0;
        const LongWork::StepFunction quitInFirstStep = [&] {
            if (++steps == 1)
                QCoreApplication::exit(0);
            return steps < 3 ? LongWork::More : LongWork::Finished;
        };
        LongWork::Outcome outcome;
        if (beside)
            outcome = runBesideUntilCancelled(work, [] { QCoreApplication::exit(0); });
        else
            outcome = work.run(QStringLiteral("Importing tasks"), 3, quitInFirstStep);
        const bool sawCancel = work.isCancelled();
        int stepsAfterQuit = 0;
        const LongWork::Outcome afterQuit = work.run(QStringLiteral("Importing tasks"), 1, [&] {
            ++stepsAfterQuit;
            return LongWork::Finished;
        });
        letLoopsRunAgain();

        QCOMPARE(outcome, LongWork::Cancelled);
        QVERIFY(sawCancel);
        QCOMPARE(steps, beside ? 0 : 1);
        QCOMPARE(afterQuit, LongWork::Cancelled);
        QCOMPARE(stepsAfterQuit, 0);
        QVERIFY(!work.isRunning());
    }
};

QTEST_MAIN(TestLongWork)
#include "tst_longwork.moc"
