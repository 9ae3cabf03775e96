/*
 * Passes library settings on to the models and the dock's deck, and offers a few one-step actions.
 * The preset methods keep the value in the widget first and then hand it to the models that exist
 * at that moment; sort orders also go to the deck if it is there.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "platform/urlopener.h"
#include "views/map/documentnames.h"

#include <QQuickItem>
#include <QSettings>
#include <QUrl>

using namespace MapDocuments;

// What the main window controller reaches of the scene controller for its
// badge, settings and menus.

QString AIActionMapWidget::currentListUID() const
{
    // Without a model the uid is empty, so callers can compare it with a special list's uid
    // without testing for a model.
    ActionModel *current = model();
    return current ? current->currentProjectUID() : QString();
}

void AIActionMapWidget::presetProjectLoadOptions(bool showPausedProjects, bool showCanceledProjects,
                                                 bool showCompletedProjects)
{
    _showPausedProjects = showPausedProjects;
    _showCanceledProjects = showCanceledProjects;
    _showCompletedProjects = showCompletedProjects;
    for (ProjectListModel *library : {_projectModel, _focusModel}) {
        if (library)
            library->setProjectRunstatusFilter(showPausedProjects, showCanceledProjects, showCompletedProjects);
    }
}

void AIActionMapWidget::presetProjectSortOrder(int order)
{
    _projectSortOrder = order;
    // The project and focus trees share this order; the context tree has its own, set by
    // presetContextSortOrder.
    for (ProjectListModel *library : {_projectModel, _focusModel}) {
        if (library)
            library->setProjectSortOrder(order);
    }
    if (QQuickItem *deck = itemWithName(LibraryDock::kDeck))
        setOnItem(deck, MenuGridView::kProjectSortOrder, order);
}

void AIActionMapWidget::presetContextSortOrder(int order)
{
    _contextSortOrder = order;
    if (_contextModel)
        _contextModel->setContextSortOrder(order);
    if (QQuickItem *deck = itemWithName(LibraryDock::kDeck))
        setOnItem(deck, MenuGridView::kContextSortOrder, order);
}

void AIActionMapWidget::hideProjectFromTemplatePicker()
{
    if (_rootObject)
        invokeOnItem(_rootObject->findChild<QObject *>(MainWindow::kTemplatePicker), TemplateBrowser::kHide);
}

void AIActionMapWidget::revealFolder(const QString &path)
{
    // fromLocalFile treats the text as a path, so a # in a folder name is not read as the start of
    // a fragment.
    if (!path.isEmpty())
        UrlOpener::open(QUrl::fromLocalFile(path));
}
