/*
 * Answers dialog requests by passing them to installed presenter functions or to Qt's file
 * dialogs. The message, input and rating dialogs share one busy flag, so while any of them is open
 * a further request of these three kinds returns its default answer at once. File dialogs neither
 * check nor set that flag; they depend on the kind of application object instead.
 */
#include "platform/desktopdialogservice.h"

#include <QApplication>
#include <QFileDialog>

namespace {
// QFileDialog is a widget and needs a QApplication; under a plain QGuiApplication or
// QCoreApplication the cast gives null and the file methods return an empty path, which callers
// read as cancelled.
bool widgetsAvailable()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}
}

int DesktopDialogService::execMessageDialog(const MessageDialogRequest &request)
{
    // One dialog at a time; none before the interface can show it.
    if (!m_presenter || m_busy)
        return Cancel;
    // Set before the presenter runs, because a modal presenter may process events, and a request
    // raised from there must find the flag set.
    m_busy = true;
    const int result = m_presenter(request);
    m_busy = false;
    return result;
}

InputDialogAnswer DesktopDialogService::execInputDialog(const MessageDialogRequest &request, const QString &value)
{
    // The default answer has code 0 and an empty text, the same code as a cancelled dialog.
    if (!m_inputPresenter || m_busy)
        return InputDialogAnswer();
    m_busy = true;
    const InputDialogAnswer answer = m_inputPresenter(request, value);
    m_busy = false;
    return answer;
}

QString DesktopDialogService::getOpenFileName(QWidget *parent, const QString &title,
                                              const QString &dir, const QString &filter)
{
    if (!widgetsAvailable())
        return QString();
    return QFileDialog::getOpenFileName(parent, title, dir, filter);
}

QString DesktopDialogService::getSaveFileName(QWidget *parent, const QString &title,
                                              const QString &dir, const QString &filter, QString *selectedFilter)
{
    if (!widgetsAvailable())
        return QString();
    return QFileDialog::getSaveFileName(parent, title, dir, filter, selectedFilter);
}

QString DesktopDialogService::getExistingDirectory(QWidget *parent, const QString &title, const QString &dir)
{
    if (!widgetsAvailable())
        return QString();
    return QFileDialog::getExistingDirectory(parent, title, dir,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

RatingDialogAnswer DesktopDialogService::execRatingDialog(const RatingDialogRequest &request)
{
    // Refused on the same terms as the other two; the default answer carries code 0 and no rating.
    if (!m_ratingPresenter || m_busy)
        return RatingDialogAnswer();
    m_busy = true;
    const RatingDialogAnswer answer = m_ratingPresenter(request);
    m_busy = false;
    return answer;
}

void DesktopDialogService::hideAllPickers()
{
    if (m_pickerHider)
        m_pickerHider();
}
