#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

class LongWork;
class QLabel;
class QProgressBar;
class QPushButton;

// The progress of long work, with Cancel, inside the print manager while
// the dialog shows: the main window's line lies behind the modal dialog
// then, out of the pointer's reach. Hidden while no work runs.
class PrintWorkRow : public QWidget
{
    Q_OBJECT
public:
    PrintWorkRow(const QString &cancelText, QWidget *parent = nullptr);

    // The work shown from now on.
    void follow(LongWork *work);
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void showRunning();
    void showProgress();

    QPointer<LongWork> m_work;
    QMetaObject::Connection m_running;
    QMetaObject::Connection m_progress;
    QLabel *m_title = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_cancel = nullptr;
};
