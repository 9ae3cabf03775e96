#include "views/map/aiactionmapwidget.h"

#include <QSettings>

namespace {
QSettings appSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}
}

AIActionMapWidget::AIActionMapWidget(QObject *parent)
    : QObject(parent)
{
}

void AIActionMapWidget::initSceneView(QQmlEngine *engine, QObject *rootObject)
{
    m_engine = engine;
    m_rootObject = rootObject;
}

void AIActionMapWidget::initInspector()
{
}

void AIActionMapWidget::startupFinised()
{
    m_startingUp = false;
}

void AIActionMapWidget::setPrivateCloudSyncController(KDPrivateCloudSyncController *controller)
{
    m_cloudController = controller;
}

void AIActionMapWidget::closingWindow()
{
    emit appWindowClosing();
}

void AIActionMapWidget::selectLibraryTab(int tab)
{
    Q_UNUSED(tab)
}

void AIActionMapWidget::loadProjectDockWidth(int width)
{
    Q_UNUSED(width)
}

int AIActionMapWidget::getProjectDockWidthFromSettings() const
{
    return appSettings().value(QStringLiteral("MainWindow/projectDockWidth"), 0).toInt();
}

void AIActionMapWidget::setProjectDockVisible(bool visible)
{
    m_projectDockVisible = visible;
    appSettings().setValue(QStringLiteral("MainWindow/projectDock"), visible ? 1 : 0);
}

void AIActionMapWidget::saveCachedUpdate()
{
}

void AIActionMapWidget::hideContextMenu()
{
}

void AIActionMapWidget::hideMyDayPanel()
{
}

void AIActionMapWidget::endEdit(bool success)
{
    Q_UNUSED(success)
}

void AIActionMapWidget::showShareOnCloudPicker()
{
}

void AIActionMapWidget::contextTreeCollapseAll()
{
}

void AIActionMapWidget::contextTreeExpandAll()
{
}

void AIActionMapWidget::addAttachmentToSelection()
{
}

void AIActionMapWidget::editCurrentProject()
{
}

void AIActionMapWidget::addProject()
{
}

void AIActionMapWidget::addProjectFromTemplate()
{
}

void AIActionMapWidget::exportSelectedProject()
{
}

void AIActionMapWidget::addContext()
{
}

void AIActionMapWidget::deleteSelectedItemFromLibrary()
{
}
