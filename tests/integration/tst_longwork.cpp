// Long work that steps on the window's thread: the window takes no input
// meanwhile but a pointer on the progress line and Escape, which cancels,
// so no edit joins the transaction a step holds open; a shown window draws
// between two steps.

#include "integration/longwork.h"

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

}

class TestLongWork : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheProgressLineAndEscapeTakeInput()
    {
        RecordingWindow window;
        LongWork work;
        work.setInputArea(QRectF(10, 10, 100, 20));
        int steps = 0;
        const LongWork::Outcome outcome = work.run(QStringLiteral("Importing tasks"), 3, [&] {
            ++steps;
            if (steps == 1) {
                press(&window, QPointF(200, 200)); // elsewhere: held back
                key(&window, Qt::Key_A);
                press(&window, QPointF(20, 15)); // on the line: taken
                return LongWork::More;
            }
            if (steps == 2) {
                key(&window, Qt::Key_Escape);
                return LongWork::More;
            }
            return LongWork::Finished;
        });

        QCOMPARE(outcome, LongWork::Cancelled);
        QCOMPARE(steps, 2);
        QCOMPARE(window.presses, 1);
        QCOMPARE(window.keys, 0);
        // Once the work ended, the window takes everything again.
        press(&window, QPointF(200, 200));
        key(&window, Qt::Key_A);
        QCOMPARE(window.presses, 2);
        QCOMPARE(window.keys, 1);
    }

    // A shown window handles an update request, and so draws, between any
    // two steps; a hidden one holds no step back.
    void stepsWaitForTheShownWindowsFrame_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }

    void stepsWaitForTheShownWindowsFrame()
    {
        QFETCH(bool, shown);
        RecordingWindow window;
        window.resize(100, 100);
        if (shown) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        LongWork work;
        QVector<int> seen;
        const LongWork::Outcome outcome = work.run(QStringLiteral("Importing tasks"), 4, [&] {
            seen << window.updateRequests;
            return seen.size() < 4 ? LongWork::More : LongWork::Finished;
        });

        QCOMPARE(outcome, LongWork::Completed);
        QCOMPARE(seen.size(), 4);
        for (int step = 1; step < seen.size(); ++step)
            QCOMPARE(seen[step] > seen[step - 1], shown);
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
};

QTEST_MAIN(TestLongWork)
#include "tst_longwork.moc"
