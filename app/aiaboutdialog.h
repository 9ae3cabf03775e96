#pragma once

#include <QQuickView>
#include <QSize>

// The about window: a fixed-size dialog view of AIAboutDialog.qml that stays
// on top. Created on first use and kept; closing it only hides it.
class AIAboutDialog : public QQuickView
{
    Q_OBJECT

public:
    explicit AIAboutDialog(QWindow *parent = nullptr);
    ~AIAboutDialog() override;

    // Published to the document as QtHandler.
    void setMapWidget(QObject *sceneController) { m_sceneController = sceneController; }
    void setupContextProperties();
    void setupUI();

    // At scale s, cut to whole pixels; the window is fixed at this size.
    static QSize fixedSizeFor(double scale);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_settingUp = true;
    QObject *m_sceneController = nullptr;
};
