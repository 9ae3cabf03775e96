/*
 * Builds the list controller with its scene controller and two menu proxies, and passes the
 * library's visibility on to the scene controller. The helpers hang on different parents: the
 * proxies are children of this object, while the scene controller is created under the parent
 * passed in and so sits beside it. The item and list requests change no state here, and those that
 * return a text return a null QString.
 */
#include "views/aiactiondockwidget.h"

#include "views/aiactiondockcontextmenuproxy.h"
#include "views/map/aiactionmapwidget.h"
#include "views/aiprojectdockcontextmenuproxy.h"

// A QSqlDatabase is a handle, so the copy kept in m_db refers to the caller's connection and opens
// none of its own.
AIActionDockWidget::AIActionDockWidget(QSqlDatabase db, QObject *parent)
    : QObject(parent)
    , m_db(db)
    // The scene controller shares the list controller's parent: the
    // documents reach the main window controller as its parent.
    , m_mapWidget(new AIActionMapWidget(parent))
    , m_contextMenuProxy(new AIActionDockContextMenuProxy(this))
    , m_libraryContextMenuProxy(new AIProjectDockContextMenuProxy(this))
{
}

void AIActionDockWidget::setPrivateCloudSyncController(KDPrivateCloudSyncController *controller)
{
    // Only the pointer is kept and this class never deletes it, so the controller has to live as
    // long as it is used here.
    m_cloudController = controller;
}

QString AIActionDockWidget::addNewItem(int aidType, int addAtLevel, bool autoEdit)
{
    Q_UNUSED(aidType)
    Q_UNUSED(addAtLevel)
    Q_UNUSED(autoEdit)
    return QString();
}

void AIActionDockWidget::setLibraryVisible(bool visible)
{
    m_mapWidget->setProjectDockVisible(visible);
}

void AIActionDockWidget::closeActionBarPicker()
{
}

void AIActionDockWidget::delSelectedItem()
{
}

void AIActionDockWidget::addNewQuickList(const QString &projectuid, const QString &title)
{
    Q_UNUSED(projectuid)
    Q_UNUSED(title)
}

QString AIActionDockWidget::addNewQuickTask(const QString &projectuid, const QString &title, const QString &comment,
                                            const QString &review_dts, const QString &start_dts,
                                            const QString &end_dts)
{
    Q_UNUSED(projectuid)
    Q_UNUSED(title)
    Q_UNUSED(comment)
    Q_UNUSED(review_dts)
    Q_UNUSED(start_dts)
    Q_UNUSED(end_dts)
    return QString();
}

void AIActionDockWidget::emptyTrash()
{
}

void AIActionDockWidget::moveAllCompletedToTrash()
{
}

void AIActionDockWidget::sendCurrentListByEmail()
{
}

void AIActionDockWidget::sendCurrentTaskByEmail()
{
}

void AIActionDockWidget::exportWithManager()
{
}

void AIActionDockWidget::exportCurrentListAsImage()
{
}

void AIActionDockWidget::exportCurrentListAsCSV()
{
}

void AIActionDockWidget::exportCurrentListAsXML()
{
}

void AIActionDockWidget::exportCurrentListAsJSON()
{
}
