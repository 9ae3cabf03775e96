#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>

class QQuickView;

// The splash draws on a thread of its own while the start-up goes on. The
// first frame a window draws holds the interface thread until it is on the
// screen, so that frame is the window in the panel's colour; the document
// (its border, mark, labels and own message) follows in the next, drawn
// meanwhile, and the messages after it. A message waits while a frame is
// being drawn and goes into the next one, the latest of several: handing
// the splash a frame while it draws would hold the interface thread until
// that frame is done.
class SplashFrames : public QObject
{
    Q_OBJECT

public:
    // Once the view's document is loaded and filled, before it is shown;
    // the view owns it.
    explicit SplashFrames(QQuickView *view);

    static SplashFrames *of(QQuickView *view);

    // The message, now or once the frame being drawn is on the screen.
    void showMessage(const QString &text);
    bool isDrawing() const { return m_drawing; }
    // While a frame is being drawn: the view goes once it is drawn, and
    // true. Deleting a window waits for its render thread, and with the
    // graphics driver's shader cache empty the document's frame takes some
    // 150 ms to draw.
    bool closeOnceDrawn();

private:
    void frameDrawn();
    void closeNow();

    QPointer<QQuickView> m_view;
    std::atomic<bool> m_drawing{false};
    std::atomic<int> m_syncs{0};
    // The frames begun before the document was shown.
    int m_documentSync = 0;
    bool m_contentShown = false;
    std::atomic<bool> m_closing{false};
    bool m_hasPending = false;
    QString m_pending;
};
