#pragma once

#include "platform/alertpresenter.h"

#include <QPoint>
#include <QQuickView>

// The small alert window: AlertViewer.qml in a tool window of 300 x 140
// that stays above the others. It publishes itself to the document as
// QtHandler, beside the two texts (qtAlertTitle, qtAlertMessage); the
// document reports presses and moves on its title strip in the strip's
// coordinates, and the window moves itself by their offset, so the point
// pressed stays under the pointer. Hidden, it stays loaded for the next
// alert.
class AIAlertViewer : public QQuickView, public AlertPresenter
{
    Q_OBJECT

public:
    // The globals handler is published to the document, which reads it not.
    explicit AIAlertViewer(QObject *globalsHandler = nullptr, QWindow *parent = nullptr);
    ~AIAlertViewer() override;

    void showAlertWithMessage(const QString &title, const QString &message) override;
    void hideAlert() override;

public slots:
    void startMoveTrigger(int x, int y);
    void moveTrigger(int x, int y);

private:
    QPoint m_pressPoint;
};
