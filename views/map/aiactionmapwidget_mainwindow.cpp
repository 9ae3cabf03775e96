#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "platform/urlopener.h"

#include <QQuickItem>
#include <QSettings>
#include <QUrl>

// What the main window controller reaches of the scene controller for its
// badge, settings and menus.

QString AIActionMapWidget::currentListUID() const
{
    ActionModel *current = model();
    return current ? current->currentProjectUID() : QString();
}

int AIActionMapWidget::projectCounterForUID(const QString &uid) const
{
    return _projectModel ? _projectModel->countItemsForProject(uid, 0).toInt() : 0;
}

QString AIActionMapWidget::selectedLibraryUID() const
{
    QQuickItem *library = itemWithName(QStringLiteral("menu_content_"));
    return library ? library->property("selectedUID").toString() : QString();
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
    for (ProjectListModel *library : {_projectModel, _focusModel}) {
        if (library)
            library->setProjectSortOrder(order);
    }
    if (QQuickItem *deck = itemWithName(QStringLiteral("menu_content_")))
        setOnItem(deck, "projectSortOrder", order);
}

void AIActionMapWidget::presetContextSortOrder(int order)
{
    _contextSortOrder = order;
    if (_contextModel)
        _contextModel->setContextSortOrder(order);
    if (QQuickItem *deck = itemWithName(QStringLiteral("menu_content_")))
        setOnItem(deck, "contextSortOrder", order);
}

void AIActionMapWidget::reloadLibrary()
{
    reloadProject();
    reloadContext();
}

void AIActionMapWidget::updateProjectCounterForUID(const QString &uid)
{
    for (ProjectListModel *library : {_focusModel, _projectModel}) {
        if (library)
            library->updateCountForIndex(library->indexForUID(uid));
    }
}

void AIActionMapWidget::updateContextCounterForUID(const QString &uid)
{
    if (_contextModel)
        _contextModel->updateCountForIndex(_contextModel->indexForUID(uid));
}

void AIActionMapWidget::selectLibraryTab(int tab)
{
    m_libraryTab = tab;
    const QString name = tab == 1 ? QStringLiteral("PROJECT") : tab == 2 ? QStringLiteral("CONTEXT")
                                                                          : QStringLiteral("FOCUS");
    invokeOnItem(itemWithName(QStringLiteral("menu_content_")), "changeTabBarSelection", {name});
}

int AIActionMapWidget::selectedLibraryTab() const
{
    const QVariant tab = readOnItem(itemWithName(QStringLiteral("menu_content_")), "selectedTab");
    return tab.isValid() ? tab.toInt() : m_libraryTab;
}

QString AIActionMapWidget::selectedLibraryTabType() const
{
    return selectedLibraryTab() == 2 ? QStringLiteral("C") : QStringLiteral("P");
}

void AIActionMapWidget::projectSelectionChanged(const QString &uid, bool ignoreAutoHide)
{
    Q_UNUSED(ignoreAutoHide)
    emit projectSelectionChanged(QStringLiteral("P"), uid);
}

void AIActionMapWidget::contextSelectionChanged(const QString &uid, bool ignoreAutoHide)
{
    Q_UNUSED(ignoreAutoHide)
    emit projectSelectionChanged(QStringLiteral("C"), uid);
}

void AIActionMapWidget::setLibraryUIStyle(int style)
{
    m_libraryUIStyle = style;
    for (ProjectListModel *library : {_focusModel, _projectModel, _contextModel}) {
        if (library)
            library->setLibraryUIStyle(style);
    }
    loadInspectorUIStyle();
}

void AIActionMapWidget::setLibraryUISize(int tabSize, int fontSize)
{
    m_libraryUISize = QSize(tabSize, fontSize);
}

void AIActionMapWidget::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
}

void AIActionMapWidget::setBackgroundFromIntegratedImage(const QString &name)
{
    m_backgroundImageName = name;
}

namespace {
// The last round of bar style loads is enough to tell their order.
void noteBarStyle(QStringList &loads, const char *name)
{
    loads << QLatin1String(name);
    while (loads.size() > 8)
        loads.removeFirst();
}
}

void AIActionMapWidget::loadInspectorUIBackgroundStyle() { noteBarStyle(m_barStyleLoads, "loadInspectorUIBackgroundStyle"); }
void AIActionMapWidget::loadInspectorUIStyle() { noteBarStyle(m_barStyleLoads, "loadInspectorUIStyle"); }
void AIActionMapWidget::loadFilterBarUIBackgroundStyle() { noteBarStyle(m_barStyleLoads, "loadFilterBarUIBackgroundStyle"); }
void AIActionMapWidget::loadFilterBarUIStyle() { noteBarStyle(m_barStyleLoads, "loadFilterBarUIStyle"); }
void AIActionMapWidget::loadTopBarUIBackgroundStyle() { noteBarStyle(m_barStyleLoads, "loadTopBarUIBackgroundStyle"); }
void AIActionMapWidget::loadTopBarUIStyle() { noteBarStyle(m_barStyleLoads, "loadTopBarUIStyle"); }
void AIActionMapWidget::loadActionBarUIBackgroundStyle() { noteBarStyle(m_barStyleLoads, "loadActionBarUIBackgroundStyle"); }
void AIActionMapWidget::loadActionBarUIStyle() { noteBarStyle(m_barStyleLoads, "loadActionBarUIStyle"); }

bool AIActionMapWidget::qmlRibbonUIVisible() const
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"))
        .value(QStringLiteral("ribbonBarVisible"), true)
        .toBool();
}

void AIActionMapWidget::setQMLRibbonUIVisible(bool visible)
{
    QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")).setValue(QStringLiteral("ribbonBarVisible"), visible);
}

void AIActionMapWidget::showPreferences(const QString &section)
{
    m_preferencesSection = section;
    QTimer::singleShot(1, this, [this] {
        invokeOnItem(QStringLiteral("mapLayoutItem"), "showRibbonBackstageSettings", {m_preferencesSection});
    });
}

void AIActionMapWidget::hidePreferences()
{
    invokeOnItem(QStringLiteral("mapLayoutItem"), "hideRibbonBackstage");
}

void AIActionMapWidget::hideProjectFromTemplatePicker()
{
    if (_rootObject)
        invokeOnItem(_rootObject->findChild<QObject *>(QStringLiteral("applicationTemplatePicker_")), "hide");
}

void AIActionMapWidget::revealFolder(const QString &path)
{
    if (!path.isEmpty())
        UrlOpener::open(QUrl::fromLocalFile(path));
}
