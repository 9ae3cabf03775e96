// Long work that steps on the window's thread: the window takes no input
// meanwhile but a pointer on the progress line and Escape, which cancels,
// so no edit joins the transaction a step holds open.

#include "integration/longwork.h"

#include <QMouseEvent>
#include <QWindow>
#include <QtTest>

namespace {

// Counts the presses it is given.
class RecordingWindow : public QWindow
{
public:
    int presses = 0;
    int keys = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void keyPressEvent(QKeyEvent *) override { ++keys; }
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
};

QTEST_MAIN(TestLongWork)
#include "tst_longwork.moc"
