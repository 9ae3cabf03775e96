/*
 * Builds the quick-add window around its QML document and decides where it opens, when it shows
 * and when it takes the focus. The constructor settles the surface before the native window
 * exists, then clears leftover placeholder links, loads the document and places the window.
 * showForProject aims the window at a project and, if asked, shows it through show(), which hands
 * over to _show() after a short delay. m_activateOnShow carries the wish for focus across that
 * delay, and m_loading makes dateChanged drop reports while the document is being filled.
 */
#include "views/aiquickaddinspector.h"

#include "data/pickers/contextmodel.h"
#include "data/values/kdhelper.h"
#include "platform/platformos.h"
#include "platform/windowcompositing.h"
#include "views/aicommentinspectorhandler.h"
#include "views/kdqmlhelper.h"
#include "views/map/documentnames.h"
#include "platform/viewtimer.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QScreen>
#include <QSettings>
#include <QSurfaceFormat>

// The window: construction, where it opens and points, showing, hiding
// and moving. Adding and the context pickers: aiquickaddinspector_adding.cpp.

namespace Document = MapDocuments::QuickAddInspector;

namespace {
const QString kSettingX = QStringLiteral("QuickAddInspector/x");
const QString kSettingY = QStringLiteral("QuickAddInspector/y");

int scaled(int pixels)
{
    return int(pixels * KDHelper::pixelScaleFactor());
}

QSettings appSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

// What the document draws behind everything: the title bar's window
// background, or the pop-over's fill.
QColor documentGround(int inspectorStyle)
{
    if (inspectorStyle == AIQuickAddInspector::PopoverStyle)
        return QColor(QStringLiteral("#444444"));
    return QColor(PlatformOS::name() == QLatin1String("windows") ? QStringLiteral("black") : QStringLiteral("#0e0e0e"));
}

// Both coordinates inside [low, low + extent - size].
int insideOrDefault(int value, int size, int low, int extent, int fallback)
{
    // With size 500 on an extent of 1920 from 0, 1420 is the largest value kept; 1421 gives the
    // fallback, which is returned unchecked.
    return value >= low && value + size <= low + extent ? value : fallback;
}
}

AIQuickAddInspector::AIQuickAddInspector(int inspectorStyle, QWindow *parent)
    : QQuickView(parent)
    , m_inspectorStyle(inspectorStyle)
{
    setProperty("_q_windowsDropShadow", true);
    // Where the screen does not composite, a window of clear pixels is a
    // black box: there the window is opaque in the document's own ground.
    m_translucent = WindowCompositing::showsTranslucentWindows();
    if (m_translucent) {
        // Qt resolves the format when create() runs, so the alpha bits must be asked for before
        // it; a later setFormat would have no effect.
        QSurfaceFormat surface = format();
        surface.setAlphaBufferSize(8);
        setFormat(surface);
    }
    create();
    m_handler = new AICommentInspectorHandler();
    m_globalsHandler = KDQMLHelper::createGlobalsHandler();
    connect(this, &QWindow::activeChanged, this, &AIQuickAddInspector::windowActivationChanged);
    // Links left on the placeholder by an earlier window would otherwise pass to the next task
    // added.
    removeQuickAddTemps(false);
    buildView();
    placeAtStart();
}

AIQuickAddInspector::~AIQuickAddInspector()
{
    // Neither was handed a parent when it was made, so this window has to delete both.
    delete m_handler;
    delete m_globalsHandler;
}

void AIQuickAddInspector::buildView()
{
    m_loading = true;
    KDQMLHelper::prepareSideWindow(this, m_handler, m_globalsHandler);
    QQmlContext *context = rootContext();
    // Context properties go in before loadViewSource, so that bindings which name them find a
    // value on their first evaluation.
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), KDHelper::pixelScaleFactor());
    context->setContextProperty(QStringLiteral("qtInputTitle"), tr("Quick Add Window"));
    context->setContextProperty(QStringLiteral("qtWindowGotFocus"), QStringLiteral("0"));
    context->setContextProperty(QStringLiteral("qtItemType"), QStringLiteral("T"));
    context->setContextProperty(QStringLiteral("qtItemUID"), QString());
    context->setContextProperty(QStringLiteral("qtItemTitle"), QString());
    // A tool-tip window on Windows; here a frameless tool window on top,
    // which unlike a bypassing tool-tip window can take the keyboard.
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setClearBeforeRendering(true);
    setColor(m_translucent ? QColor(Qt::transparent) : documentGround(m_inspectorStyle));
    KDQMLHelper::loadViewSource(this, QStringLiteral("AIQuickAddInspector.qml"));
    m_handler->setRootObject(rootObject());
    m_loading = false;
}

QPoint AIQuickAddInspector::startPosition(const QPoint &saved, const QSize &size, const QRect &available,
                                          const QPoint &defaultPosition)
{
    // Each axis is judged alone: saved (1700, 200) with size 500 x 470 in an area of 1920 x 1040
    // at (0, 0) and default (80, 120) opens at (80, 200).
    return QPoint(insideOrDefault(saved.x(), size.width(), available.x(), available.width(), defaultPosition.x()),
                  insideOrDefault(saved.y(), size.height(), available.y(), available.height(), defaultPosition.y()));
}

void AIQuickAddInspector::placeAtStart()
{
    const QSize size(scaled(500), scaled(470));
    const QPoint defaultPosition(scaled(80), scaled(120));
    // A popover has no saved place: it starts from (0, 0), and showForProject moves it to its
    // target.
    QPoint saved(0, 0);
    if (m_inspectorStyle == StandAloneStyle) {
        const QSettings settings = appSettings();
        saved = QPoint(settings.value(kSettingX, defaultPosition.x()).toInt(),
                       settings.value(kSettingY, defaultPosition.y()).toInt());
    }
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size);
    setGeometry(QRect(startPosition(saved, size, available, defaultPosition), size));
}

QPair<int, int> AIQuickAddInspector::popoverPlacement(int pointToX, int width, const QRect &screen, int margin)
{
    // On a screen 1920 wide with width 500 and margin 16: pointToX 960 gives x 710 and handle 250;
    // 1800 would reach 2050, so x becomes 1920 - 500 - 16 = 1404 and the handle 396; 100 would
    // start at -150, so x becomes 16 and the handle 84.
    const int half = width / 2;
    int x = pointToX - half;
    if (half + pointToX >= screen.x() + screen.width())
        x = screen.x() + screen.width() - width - margin;
    else if (x < screen.x())
        x = screen.x() + margin;
    return qMakePair(x, pointToX - x);
}

void AIQuickAddInspector::setRootProperty(const char *name, const QVariant &value)
{
    if (QQuickItem *root = rootObject())
        root->setProperty(name, value);
}

void AIQuickAddInspector::invokeRoot(const char *function, const QVariantList &arguments)
{
    QQuickItem *root = rootObject();
    // The function is looked up first, so a document that lacks it is left alone without a failed
    // call. QML functions take their parameters as QVariant, and at most two are passed on.
    if (!root || !KDQMLHelper::hasFunction(root, function))
        return;
    if (arguments.size() == 2)
        QMetaObject::invokeMethod(root, function, Q_ARG(QVariant, arguments.at(0)), Q_ARG(QVariant, arguments.at(1)));
    else if (arguments.size() == 1)
        QMetaObject::invokeMethod(root, function, Q_ARG(QVariant, arguments.at(0)));
    else
        QMetaObject::invokeMethod(root, function);
}

int AIQuickAddInspector::rootObjectWidth() const
{
    const QQuickItem *root = rootObject();
    return root ? root->property("width").toInt() : 0;
}

void AIQuickAddInspector::setModel(ActionModel *model)
{
    m_model = model;
}

void AIQuickAddInspector::mousePressEvent(QMouseEvent *event)
{
    QQuickView::mousePressEvent(event);
}

// --- showing ---

// Retargeting a hidden window makes none of its held-back parts: the
// start-up retargets it before the main window's first frame. show() makes
// them.
void AIQuickAddInspector::showForProject(const QString &projectuid, bool show, int pointToX, int y, bool asPopover)
{
    // Set on each call and apart from m_inspectorStyle: this one decides whether losing the
    // activation hides the window, the style whether hide() saves the position.
    m_popover = asPopover;
    m_loading = true;
    emit loadItemStarting();
    const QString title = m_model ? m_model->getProjectNameForProjectUID(projectuid, true) : QString();
    invokeRoot(Document::kSetProjectTitle, {title});
    m_projectUID = projectuid;
    m_loading = false;

    // A pointToX of 0 means there is no target: the window stays where it is and the handle sits
    // at its middle.
    int handle = width() / 2;
    if (pointToX != 0) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        const QRect screen = screens.isEmpty() ? QRect() : screens.first()->geometry();
        const QPair<int, int> placement = popoverPlacement(pointToX, width(), screen, scaled(16));
        setPosition(placement.first, y);
        handle = placement.second;
    }
    if (asPopover) {
        setRootProperty(Document::kPickerShowHandle, true);
        setRootProperty(Document::kPickerPointToX, handle);
        m_activateOnShow = false;
        this->show();
    } else if (show) {
        // Set before show(), since _show reads it 50 ms later. The calls after show() serve a
        // window already on screen; for a hidden one _show repeats them.
        m_activateOnShow = true;
        this->show();
        raise();
        requestActivate();
        invokeRoot(Document::kActivateInputFocus);
    }
}

// The note editor and the pickers a hidden window holds back.
void AIQuickAddInspector::makeHeldBackParts()
{
    invokeRoot(Document::kMakeHeldBackParts);
}

void AIQuickAddInspector::show()
{
    // This method hides QWindow::show(), which is not virtual: a call through a QWindow pointer
    // would skip both the held-back parts and the delay.
    makeHeldBackParts();
    ViewTimer::singleShot(50, this, &AIQuickAddInspector::_show);
}

// The window can take the focus only once it is on screen.
void AIQuickAddInspector::_show()
{
    update();
    QQuickView::show();
    if (!m_activateOnShow)
        return;
    m_activateOnShow = false;
    raise();
    requestActivate();
    invokeRoot(Document::kActivateInputFocus);
}

void AIQuickAddInspector::hide()
{
    m_activateOnShow = false;
    QQuickView::hide();
    if (m_inspectorStyle != StandAloneStyle)
        return;
    QSettings settings = appSettings();
    settings.setValue(kSettingX, x());
    settings.setValue(kSettingY, y());
    settings.sync();
}

void AIQuickAddInspector::hideCommentInspector()
{
    hide();
}

void AIQuickAddInspector::windowActivationChanged()
{
    const bool active = isActive();
    rootContext()->setContextProperty(QStringLiteral("qtWindowGotFocus"),
                                      active ? QStringLiteral("1") : QStringLiteral("0"));
    if (!active && m_popover)
        hide();
}

// --- moving ---

void AIQuickAddInspector::startMoveTrigger(int x, int y)
{
    m_pressPoint = QPoint(x, y);
    m_pressPosition = position();
}

void AIQuickAddInspector::moveTrigger(int x, int y)
{
    // x and y must count from the window itself: pressed at (10, 10) and now at (14, 9), the
    // window moves by (4, -1), which brings the pointer back to (10, 10) in it. Screen coordinates
    // would add the whole distance again on each move.
    const QPoint delta = QPoint(x, y) - m_pressPoint;
    if (!delta.isNull())
        setPosition(position() + delta);
}
