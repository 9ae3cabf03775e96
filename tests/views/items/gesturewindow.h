#pragma once

#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// A shown offscreen window and mouse actions in the coordinates of one item
// inside it, sent as QTest mouse events to the window.
class GestureWindow
{
public:
    GestureWindow() { m_window.resize(640, 320); }

    QQuickWindow *window() { return &m_window; }
    QQuickItem *root() { return m_window.contentItem(); }
    bool show()
    {
        m_window.show();
        return QTest::qWaitForWindowExposed(&m_window);
    }

    void press(QQuickItem *item, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(&m_window, Qt::LeftButton, modifiers, windowPoint(item, at));
    }
    void move(QQuickItem *item, QPoint to) { QTest::mouseMove(&m_window, windowPoint(item, to)); }
    void release(QQuickItem *item, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseRelease(&m_window, Qt::LeftButton, modifiers, windowPoint(item, at));
    }

private:
    static QPoint windowPoint(QQuickItem *item, QPoint at) { return item->mapToScene(at).toPoint(); }

    QQuickWindow m_window;
};

// Records the names of the signals a gesture item emits, in order: its own
// and those of the gesture base it shares with the other item.
class GestureLog : public QObject
{
    Q_OBJECT
public:
    explicit GestureLog(QQuickItem *source)
    {
        const QMetaMethod recorder = metaObject()->method(metaObject()->indexOfSlot("record()"));
        const QMetaObject *meta = source->metaObject();
        for (int i = QQuickItem::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                connect(source, meta->method(i), this, recorder);
        }
    }

    QStringList names;

public slots:
    void record() { names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name()); }
};
