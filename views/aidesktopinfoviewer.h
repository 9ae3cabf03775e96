#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

class QLabel;

// A short notice over the screen in a borderless translucent label that
// closes itself 1.4 seconds after each call of showToFade.
class AIDesktopInfoViewer : public QWidget
{
    Q_OBJECT

public:
    AIDesktopInfoViewer(QWidget *parent, const QString &text);

    void setLabelFont(const QFont &font);
    // An empty text keeps the one the label holds.
    void showToFade(const QString &text);

public slots:
    void fadeOut();

private:
    int m_width = 680;
    int m_height = 100;
    QLabel *m_label;
};
