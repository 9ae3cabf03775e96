/*
 * Shows a running piece of work as a title, a progress bar and a cancel button. follow() ties the
 * row to one work, whose signals then show, fill and hide it; the button passes a cancel back to
 * that work.
 */
#include "integration/print/printworkrow.h"

#include "integration/longwork.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <limits>

PrintWorkRow::PrintWorkRow(const QString &cancelText, QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_bar(new QProgressBar(this))
    , m_cancel(new QPushButton(cancelText, this))
{
    m_title->setTextFormat(Qt::PlainText);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 0, 20, 0);
    row->addWidget(m_title);
    row->addWidget(m_bar, 100);
    row->addWidget(m_cancel);
    // Work started from the dialog takes no key but Escape.
    m_cancel->setFocusPolicy(Qt::NoFocus);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_work)
            m_work->cancel();
    });
    hide();
}

void PrintWorkRow::follow(LongWork *work)
{
    // Without this, work followed earlier would go on triggering the row. On the first call there
    // is no connection yet, and disconnecting does nothing.
    disconnect(m_running);
    disconnect(m_progress);
    m_work = work;
    m_running = connect(work, &LongWork::runningChanged, this, &PrintWorkRow::showRunning);
    m_progress = connect(work, &LongWork::progressChanged, this, &PrintWorkRow::showProgress);
}

// Only over the dialog shown: work it starts while hidden shows in the
// main window's line alone.
void PrintWorkRow::showRunning()
{
    const bool shown = m_work->isRunning() && window()->isVisible();
    // Comes before showProgress(), which returns early while the row is hidden.
    setVisible(shown);
    if (!shown)
        return;
    m_title->setText(m_work->title());
    showProgress();
    m_work->setInputWidget(m_cancel);
}

void PrintWorkRow::showProgress()
{
    if (!isVisible())
        return;
    // The amounts are capped before the conversion, as a double beyond int's range has no defined
    // result. The minimum of 1 avoids a range of 0 to 0, which Qt shows as a busy indicator.
    const double most = std::numeric_limits<int>::max();
    m_bar->setRange(0, int(qMin(most, qMax(1.0, m_work->total()))));
    m_bar->setValue(int(qMin(most, m_work->done())));
}
