#include "views/map/aiactionmapwidget.h"

#include "data/db/kddebugstream.h"
#include "data/values/kdhelper.h"
#include "views/map/documentnames.h"

#include <QQuickItem>

using namespace MapDocuments;

// The library dock at the left of the main container: its visibility lives
// in the container, its width in the dock item; the settings remember both
// for the next start.

namespace {
const QString kDockVisibleKey = QStringLiteral("MainWindow/projectDock");
const QString kDockWidthKey = QStringLiteral("MainWindow/projectDockWidth");
const QString kAutoHideKey = QStringLiteral("displayLibraryUIAutohideSelection");
const int kMinimumDockWidth = 240;
const int kDefaultDockWidth = 280;
}

void AIActionMapWidget::setProjectDockVisible(bool visible)
{
    setOnItem(_sceneRoot, MapExtContainer::kProjectDockVisible, visible);
    setSettingValue(kDockVisibleKey, visible ? 1 : 0);
    loadHeldBackShownLibraryRows();
    updateQMLPerspectiveButtonState(-1);
}

// A passing change: the stored visibility stays as it was.
void AIActionMapWidget::toggleProjectDockVisible(bool forceVisible)
{
    setOnItem(_sceneRoot, MapExtContainer::kProjectDockVisible, forceVisible || !projectDockIsVisible());
    loadHeldBackShownLibraryRows();
}

bool AIActionMapWidget::projectDockIsVisible() const
{
    return readOnItem(_sceneRoot, MapExtContainer::kProjectDockVisible).toBool();
}

void AIActionMapWidget::toggleSideBarLeftTriggered()
{
    emit toggleViewLibrary();
}

// The scope bar's right toggle does for the task inspector what the left
// one does for the library.
void AIActionMapWidget::toggleSideBarRightTriggered()
{
    toggleTaskInspector();
}

void AIActionMapWidget::triggerProjectDockAutoHide()
{
    if (settingValue(kAutoHideKey, 0).toInt() == 1)
        setProjectDockVisible(false);
}

int AIActionMapWidget::getProjectDockWidthFromSettings() const
{
    const double scale = KDHelper::pixelScaleFactor();
    const int minimum = int(scale * kMinimumDockWidth);
    const int stored = settingValue(kDockWidthKey, int(scale * kDefaultDockWidth)).toInt();
    return qMax(stored, minimum);
}

void AIActionMapWidget::loadProjectDockWidth(int width)
{
    setOnItem(ProjectDock::kObject, ProjectDock::kWidth, width);
}

void AIActionMapWidget::saveProjectDockWidth(int width)
{
    kdDebug() << "AIActionMapWidget::saveProjectDockWidth" << width;
    setSettingValue(kDockWidthKey, width);
    emit projectDockResized();
}

void AIActionMapWidget::updateLayoutForProjectDockWidth(int width)
{
    Q_UNUSED(width)
    emit projectDockResized();
}
