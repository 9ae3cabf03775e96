/*
 * Builds the scene controller and answers its small requests: stored settings, the shown model,
 * window repaints and version texts. The constructor sets the map style first, then reads the
 * filter bar's rows from the settings, and last creates the cloud log-in handler and connects its
 * signals to slots here. Those slots either emit a matching signal of the controller or call a
 * function on the log-in and share pickers. While panel pages are held back, a requested page is
 * only stored, and ending the hold shows it.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/pickers/calendarbarlist.h"
#include "data/tasks/actionmodel.h"
#include "data/values/productidentity.h"
#include "sync/aicloudlogininspectorhandler.h"
#include "views/map/documentnames.h"
#include "views/map/nodelookupcache.h"
#include "views/map/chrome/baroptionreads.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

#include <utility>

using namespace MapDocuments;

// Construction, the shared getters and the small slots.

Q_LOGGING_CATEGORY(lcScene, "tollibar.scene", QtWarningMsg)

namespace {
QSettings appSettings()
{
    // Returned as a temporary without a copy, which QSettings does not allow; this relies on C++17
    // copy elision.
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}
}

QVariant AIActionMapWidget::settingValue(const QString &key, const QVariant &defaultValue)
{
    return appSettings().value(key, defaultValue);
}

void AIActionMapWidget::setSettingValue(const QString &key, const QVariant &value)
{
    // The temporary QSettings writes unsaved changes to the store when it is destroyed at the end
    // of this statement.
    appSettings().setValue(key, value);
}

ActionModel *AIActionMapWidget::modelOf(const QModelIndex &index)
{
    // Null for an invalid index, and for a model of another class, such as a proxy; callers must
    // check the result.
    return qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(index.model()));
}

QString AIActionMapWidget::cellText(const QModelIndex &index, int column)
{
    // An invalid index has no sibling, so the text is then empty.
    return index.sibling(index.row(), column).data(Qt::EditRole).toString();
}

// The window is looked up through a lambda at each use because no scene root exists yet during
// construction.
AIActionMapWidget::AIActionMapWidget(QObject *parent)
    : QObject(parent)
    , m_items([this] { return _sceneRoot ? _sceneRoot->window() : nullptr; })
{
    setObjectName(QStringLiteral("ActionMapWidget"));
    // The work breakdown style with its measures, before any settings.
    setMapStyle(ViewStyle::WBS, false);

    const QSettings settings = appSettings();
    m_filterBarChoice.setPeriodRow(settings.value(QStringLiteral("reviewPreSelection"), 5).toInt());
    m_filterBarChoice.setDurationRow(settings.value(QStringLiteral("reviewByDurationPreSelection"), 2).toInt());
    initPickerBarList();
    // Set after setMapStyle, so the scale starts at 1.0 whatever that call left in it.
    _scaleFactor = 1.0;
    m_searchOptionReads = new BarOptionReads(this);

    // Published to the documents for the life of the process.
    _cloudLoginHandler = new AICloudLoginInspectorHandler();
    using C = AICloudLoginInspectorHandler;
    using S = AIActionMapWidget;
    // The handler has no parent and is not deleted in the destructor. Qt drops these connections
    // when the controller goes, so a later signal reaches no dead object.
    connect(_cloudLoginHandler, &C::resetAllTablesRequested, this, &S::defaultResetAllTablesRequested);
    connect(_cloudLoginHandler, &C::reloadPrivateSyncConnectionRequested, this,
            &S::defaultReloadPrivateSyncConnectionRequested);
    connect(_cloudLoginHandler, &C::showPrivateSyncSettingsRequested, this,
            &S::defaultShowPrivateSyncSettingsRequested);
    connect(_cloudLoginHandler, &C::pickerShowPage, this, &S::cloudLoginPickerShowPage);
    connect(_cloudLoginHandler, &C::pickerResetLogin, this, &S::cloudPickerResetLogin);
    connect(_cloudLoginHandler, &C::pickerResetLoginWithEmail, this, &S::cloudPickerResetLoginWithEmail);
    connect(_cloudLoginHandler, &C::sharePickerShowPage, this, &S::cloudSharePickerShowPage);
}

// The global handler belongs to the application; the scene's items are
// children of the container and go with the document.
AIActionMapWidget::~AIActionMapWidget()
{
    m_items.freeRetiredNow();
    endBuildLookups();
}

ActionModel *AIActionMapWidget::model() const
{
    // Held by a QPointer, so this turns null once the model is destroyed.
    return _model;
}

QItemSelectionModel *AIActionMapWidget::selectionModel() const
{
    return _selectionModel;
}

ActionModel *AIActionMapWidget::activeModel() const
{
    // In these two styles each panel has its own model, so the selected panel decides. All other
    // styles, the kanban board included, answer with the shown list's model.
    if (_mapStyle == ViewStyle::Dashboard || _mapStyle == ViewStyle::Eisenhower)
        return modelForCurrentPanel();
    return _model;
}

void AIActionMapWidget::setNumberOfPreviewLines(int lines)
{
    _numberOfPreviewLines = lines;
    updateRibbonTaskStyleIcon();
}

void AIActionMapWidget::startupFinised()
{
    _startupPrepIsRunning = false;
}

void AIActionMapWidget::setPrivateCloudSyncController(KDPrivateCloudSyncController *controller)
{
    _cloudSyncController = controller;
}

QString AIActionMapWidget::rootNodeProjectUID() const
{
    // The first entry can be null, since the list keeps a place for rows not made yet.
    if (_nodemap.isEmpty() || !_nodemap.first())
        return QString();
    QQuickItem *root = _nodemap.first();
    // Only a built-in header row counts as the root; with an ordinary task first, the answer is
    // empty.
    if (root->property(TaskItem::kItemUID).toString() != QLatin1String("INTERNAL SECTION HEADER"))
        return QString();
    return root->property(TaskItem::kItemProjectUID).toString();
}

int AIActionMapWidget::rootObjectWidth() const
{
    return _sceneRoot ? int(_sceneRoot->width()) : 0;
}

void AIActionMapWidget::uiStyleSelectionChanged(int style)
{
    _style = style;
    repaint();
    emit uistyleChanged(style);
}

void AIActionMapWidget::repaint()
{
    // Only schedules a frame; nothing is painted before this returns.
    if (_sceneRoot && _sceneRoot->window())
        _sceneRoot->window()->update();
}

QString AIActionMapWidget::getShortVersionString() const
{
    const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    return QCoreApplication::applicationName() + QLatin1Char(' ') + parts.mid(0, 2).join(QLatin1Char('.'));
}

QString AIActionMapWidget::getFullAppName() const
{
    return productLabel();
}

QString AIActionMapWidget::getFullVersionString() const
{
    return productFullVersionString();
}

QString AIActionMapWidget::getAppSignatureColorCode() const
{
    return productAccentColor();
}

void AIActionMapWidget::closingWindow()
{
    emit appWindowClosing();
}

// --- cloud log-in pickers ---

void AIActionMapWidget::defaultResetAllTablesRequested()
{
    emit resetAllTablesRequested();
}

void AIActionMapWidget::defaultReloadPrivateSyncConnectionRequested(int mergeType)
{
    emit reloadPrivateSyncConnectionRequested(mergeType);
}

void AIActionMapWidget::defaultShowPrivateSyncSettingsRequested()
{
    emit showPrivateSyncSettingsRequested();
}

void AIActionMapWidget::cloudLoginPickerShowPage(const QString &page)
{
    if (m_panelPagesHeldBack)
        m_heldLoginPage = page;
    else
        invokeOnItem(Panels::kCloudLoginPicker, PickerCloudLogin::kShowPage, {page});
}

void AIActionMapWidget::cloudPickerResetLogin()
{
    // Without the log-in picker the share picker is left unchanged too.
    QQuickItem *picker = itemWithName(Panels::kCloudLoginPicker);
    if (!picker)
        return;
    invokeOnItem(picker, PickerCloudLogin::kResetLogin);
    cloudSharePickerShowPage(QStringLiteral("NOT-LOGGED-IN"));
}

void AIActionMapWidget::cloudPickerResetLoginWithEmail(const QString &email, bool activate)
{
    QQuickItem *picker = itemWithName(Panels::kCloudLoginPicker);
    if (!picker)
        return;
    // The call is matched by name and argument count, so the document's function must take exactly
    // these two.
    invokeOnItem(picker, PickerCloudLogin::kResetLoginWithEmail, {email, activate});
    cloudSharePickerShowPage(QStringLiteral("NOT-LOGGED-IN"));
}

void AIActionMapWidget::cloudSharePickerShowPage(const QString &page)
{
    if (m_panelPagesHeldBack)
        m_heldSharePage = page;
    else
        invokeOnItem(Panels::kCloudSharePicker, PickerCloudShare::kShowPage, {page});
}

// Showing a page makes the panels, which would delay the first frame.
void AIActionMapWidget::holdBackPanelPagesForFirstFrame(bool holdBack)
{
    // Must change before the calls below, or they would store their pages again instead of showing
    // them.
    m_panelPagesHeldBack = holdBack;
    if (holdBack)
        return;
    // Null means no page was asked for. The exchange empties the member, so ending the hold twice
    // shows the page once.
    if (!m_heldLoginPage.isNull())
        cloudLoginPickerShowPage(std::exchange(m_heldLoginPage, QString()));
    if (!m_heldSharePage.isNull())
        cloudSharePickerShowPage(std::exchange(m_heldSharePage, QString()));
}
