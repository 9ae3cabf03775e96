/*
 * Turns foreign drops into tasks or into queued drop events. Without a library row, a drop is
 * packed as mime data by DragFormats, queued with DropOverrides and sent out later through
 * newItemDropped. With a row, links and promised files take the same queue but carry the row in
 * their overrides, while Outlook items and calendar entries become tasks at once through
 * addTaskForLibraryRow, followed by a reload. In the row case projectUID may hold a project or a
 * context, and modelType tells which.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/tasks/taskadds.h"
#include "data/values/kdhelper.h"
#include "integration/kdwinsupport.h"
#include "views/aidesktopinfoviewer.h"
#include "views/kdqmlhelper.h"
#include "views/map/drag/dragformats.h"

#include <QDropEvent>
#include <QTimer>

#include <algorithm>

// Drops that are not tasks of the view: contexts, several tasks at once,
// links, promised files, Outlook items and calendar entries. Drops on the
// task area are rebuilt as drop events and handed on to the list
// controller; drops on a library row make their tasks here or name the row
// as the list the hand-off goes to.

namespace {
using namespace SpecialLists;

const int kQuickHandOff = 10;
const int kSlowHandOff = 50;
const int kToastFontSize = 24;
const int kSmallestToastFont = 6;

bool namesProject(int modelType)
{
    return modelType == 0 || modelType == 1;
}

bool namesContext(int modelType)
{
    return modelType == 2;
}

// The hours are added before the days, so they can carry over midnight: Monday 23:00 with 2 hours
// and -1 day becomes Tuesday 01:00 and then Monday 01:00. The cast keeps the seconds from
// overflowing an int.
QDateTime shiftedNow(int hours, int days)
{
    return QDateTime::currentDateTime().addSecs(qint64(hours) * 3600).addDays(days);
}
}

// Starts one timer for each queued entry, so every entry gets its own call of
// processLastDropEvent. The caller gives the new mime data away here and does not touch it
// afterwards.
void AIActionMapWidget::queueDropHandOff(QMimeData *data, QPointF pos, Qt::DropActions actions, int delayMs,
                                         const DropOverrides &overrides)
{
    m_dropHandOffs.enqueue(data, pos, actions, overrides);
    QTimer::singleShot(delayMs, this, &AIActionMapWidget::processLastDropEvent);
}

// Takes the oldest entry, not the one whose timer fired. If a context drop with 50 ms is followed
// at once by a link with 10 ms, the link's timer hands on the context drop first, and the order of
// the drops is kept.
void AIActionMapWidget::processLastDropEvent()
{
    const bool handedOn = m_dropHandOffs.handOnOldest([this](QDropEvent *event, const DropOverrides &overrides) {
        emit newItemDropped(event, overrides.dropOnTopView, overrides.project, overrides.review,
                            overrides.durationText());
    });
    if (handedOn)
        removeDropTargetMarker();
}

void AIActionMapWidget::dropContextOnMap(int x, int y, const QString &uri)
{
    if (_readOnly)
        return;
    queueDropHandOff(DragFormats::contextDrop(uri), QPointF(x, y), Qt::LinkAction, kSlowHandOff, DropOverrides());
}

// A library row as the list a handed-on drop goes to; with a label, the
// toast names it.
DropOverrides AIActionMapWidget::overridesForLibraryRow(const QString &projectUID, int modelType, bool withReview,
                                                        QString *label) const
{
    DropOverrides overrides;
    // No row means default overrides, and label is left as the caller set it.
    if (projectUID.isEmpty())
        return overrides;
    QString name;
    if (namesProject(modelType)) {
        overrides.dropOnTopView = true;
        // The three review rows set a review date and leave the project unset, since they are not
        // projects a task could go to. Without withReview their uid is treated as a project like
        // any other.
        if (withReview && projectUID == InternalReviewToday) {
            overrides.review = shiftedNow(settingValue(QStringLiteral("dropFrameTimeOffsetToday"), 0).toInt(), 0);
            name = tr("Inbox for review today");
        } else if (withReview && projectUID == InternalReviewOverdue) {
            overrides.review = shiftedNow(settingValue(QStringLiteral("dropFrameTimeOffsetOverdue"), 0).toInt(), -1);
            name = tr("Inbox for review overdue");
        } else if (withReview && projectUID == InternalReviewTomorrow) {
            overrides.review = shiftedNow(settingValue(QStringLiteral("dropFrameTimeOffsetTomorrow"), 0).toInt(), 1);
            name = tr("Inbox for review tomorrow");
        } else {
            overrides.project = projectUID;
            name = projectModel() ? projectModel()->getProjectNameForProjectUID(projectUID) : QString();
        }
    } else if (namesContext(modelType)) {
        overrides.project = GlobalInbox;
        overrides.dropOnTopView = true;
        name = tr("Inbox");
    }
    // An unknown modelType gets here with an empty name and default overrides.
    if (label)
        *label = name;
    return overrides;
}

void AIActionMapWidget::dropURLOnMap(int x, int y, const QString &uri, const QString &urlname,
                                     const QString &projectUID, int modelType, const QString &comment)
{
    if (_readOnly)
        return;
    QString label;
    const DropOverrides overrides = overridesForLibraryRow(projectUID, modelType, true, &label);
    queueDropHandOff(DragFormats::linksDrop(uri, urlname, comment), QPointF(x, y), Qt::LinkAction, kQuickHandOff,
                     overrides);
    // The label stays empty for a drop outside the library, so no toast is shown then.
    if (!label.isEmpty())
        showDropToast(tr("Added to ") + label);
}

void AIActionMapWidget::showDropToast(const QString &text)
{
    // Created without a parent, so nothing else would delete it; the attribute set below does that
    // on close.
    auto *toast = new AIDesktopInfoViewer(nullptr, QStringLiteral("Info Panel"));
    toast->setObjectName(QStringLiteral("dropToast"));
    // Gone once it has faded out.
    toast->setAttribute(Qt::WA_DeleteOnClose);
    QFont font(QStringLiteral("Segoe UI Light"));
    // The lower bound keeps the text readable and the pixel size above zero: a scale factor of 0.2
    // would give 4 and is raised to 6.
    font.setPixelSize(std::max(kSmallestToastFont, int(kToastFontSize * KDHelper::pixelScaleFactor())));
    toast->setLabelFont(font);
    toast->showToFade(text);
}

void AIActionMapWidget::dropPromisedFileOnMap(int x, int y, const QString &urlcount, const QString &contenttype,
                                              const QString &encodedurls, const QString &projectUID,
                                              int modelType)
{
    if (_readOnly)
        return;
    // Passes false for withReview, so promised files do not get a review date from a row, and null
    // because no toast is shown.
    queueDropHandOff(DragFormats::promisedFilesDrop(urlcount, contenttype, encodedurls), QPointF(x, y),
                     Qt::LinkAction, kQuickHandOff, overridesForLibraryRow(projectUID, modelType, false, nullptr));
}

// A task made from a drop on a library row: in the row's project, or in
// the Inbox with the row's context. Its uid; empty when none was made.
QString AIActionMapWidget::addTaskForLibraryRow(const QString &title, const QString &url, const QString &projectUID,
                                                int modelType)
{
    if (!_model || (!namesProject(modelType) && !namesContext(modelType)))
        return QString();
    const QString project = namesProject(modelType) ? projectUID : GlobalInbox;
    // The destination is checked, not the shown list: for a context row that is the Inbox.
    if (KDHelper::isProjectReadOnly(_model, false, project))
        return QString();
    TaskAdds::Beside request;
    request.name = title;
    request.url = url;
    request.project = project;
    // For a context row projectUID is the context's uid, which is also why it goes into the
    // context count signal below.
    if (namesContext(modelType))
        request.context = projectUID;
    const QString uid = TaskAdds(_model).addBeside(request).uid();
    if (uid.isEmpty())
        return QString();
    emit itemCountInListChanged(uid, project);
    if (namesContext(modelType))
        emit itemCountForContextUIDChanged(projectUID);
    return uid;
}

void AIActionMapWidget::dropOutlookMailOnMap(int x, int y, const QString &projectUID, int modelType)
{
    // The view's read-only flag stops only the hand-off; for a library row, the check of the
    // destination in addTaskForLibraryRow decides.
    if (projectUID.isEmpty()) {
        if (!_readOnly)
            queueDropHandOff(DragFormats::outlookDrop(), QPointF(x, y), Qt::LinkAction, kQuickHandOff,
                             DropOverrides());
        return;
    }
    if (!_winSupport || !_model)
        return;
    for (const OutlookItem &item : KDWinSupport::currentOutlookSelection()) {
        addTaskForLibraryRow(item.subject, QString(), projectUID, modelType);
        // Checked after each item and cleared once shown, so that an error from one mail does not
        // come up again for the next.
        const QString error = _model->lastErrorText();
        if (!error.isEmpty()) {
            KDQMLHelper dialog;
            dialog.execSimpleDialogWithCloseButton(tr("Error Processing Drop"), KDHelper::htmlEscaped(error));
            _model->setLastErrorText(QString());
        }
    }
    // One reload for the whole selection, after the last item.
    reloadAfterDrag();
}

void AIActionMapWidget::dropKDCALOnMap(int x, int y, const QString &uri, const QString &urlname,
                                       const QString &projectUID, int modelType)
{
    if (_readOnly)
        return;
    if (projectUID.isEmpty()) {
        // calendarEntryDrop takes the title first and the notes second, the reverse of linksDrop,
        // so urlname comes before uri here.
        queueDropHandOff(DragFormats::calendarEntryDrop(urlname, uri), QPointF(x, y), Qt::LinkAction, kQuickHandOff,
                         DropOverrides());
        return;
    }
    // On a library row the entry's uri becomes the task's url instead of its notes.
    addTaskForLibraryRow(urlname, uri, projectUID, modelType);
    reloadAfterDrag();
}
