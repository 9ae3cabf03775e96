/*
 * Builds the QML note window and handles its size, place, pinning, focus and closing. Construction
 * puts the window on screen, loads the document and then gives its root object to the handler.
 * Both ways out, hide() and CloseButtonClicked(), write pending notes first and then emit
 * closeRequested with the current uid. m_loading is set while the document is built and during
 * destruction, and one press point serves both moving and resizing.
 */
#include "views/aicommentinspector.h"

#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "views/aicommentinspectorhandler.h"
#include "views/kdqmlhelper.h"
#include "views/map/documentnames.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QVariant>

// The window: construction, its size and place, pinning and focus. Notes
// and their cache: aicommentinspector_notes.cpp.

namespace Document = MapDocuments::CommentInspector;

namespace {
int scaled(int pixels)
{
    // The cast drops the fraction: 425 at a factor of 1.25 is 531.25 and gives 531.
    return int(pixels * KDHelper::pixelScaleFactor());
}

const Qt::WindowFlags kUnpinnedFlags = Qt::Tool | Qt::FramelessWindowHint;
// Contains the unpinned flags, so pinning only adds to them and the window stays a frameless tool
// window.
const Qt::WindowFlags kPinnedFlags = kUnpinnedFlags | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint;
}

AICommentInspector::AICommentInspector(QWindow *parent)
    : QQuickView(parent)
    , m_handler(new AICommentInspectorHandler())
    , m_globalsHandler(KDQMLHelper::createGlobalsHandler())
{
    buildView();
    // Connected after buildView(), so activation changes while the window is being built do not
    // reach the slot.
    connect(this, &QWindow::activeChanged, this, &AICommentInspector::windowActivationChanged);
}

AICommentInspector::~AICommentInspector()
{
    // The model may outlive this window, so its signals are cut before the handler is deleted.
    // m_model is a QPointer and reads null if the model went first.
    m_loading = true;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    delete m_handler;
    delete m_globalsHandler;
}

// The window is on screen before its document loads.
void AICommentInspector::buildView()
{
    m_loading = true;
    KDQMLHelper::prepareSideWindow(this, m_handler, m_globalsHandler);
    // Also shows the window, and show() loads the fonts through m_handler, so the handler must
    // exist before this call.
    unpinWindow();
    setClearBeforeRendering(true);
    setColor(Qt::transparent);
    KDQMLHelper::loadViewSource(this, QStringLiteral("AICommentInspector.qml"));
    m_loading = false;
    // The root object exists only once the source has loaded, so the handler and the root
    // properties come after it.
    m_handler->setRootObject(rootObject());
    setRootProperty(Document::kPixelScaleFactor, KDHelper::pixelScaleFactor());
    setRootProperty(Document::kDisplayInplace, false);
}

void AICommentInspector::setRootProperty(const char *name, const QVariant &value)
{
    // Without a root object the value is dropped, not kept for a later load.
    if (QQuickItem *root = rootObject())
        root->setProperty(name, value);
}

void AICommentInspector::invokeRoot(const char *function)
{
    QQuickItem *root = rootObject();
    if (root && KDQMLHelper::hasFunction(root, function))
        QMetaObject::invokeMethod(root, function);
}

int AICommentInspector::rootObjectWidth() const
{
    const QQuickItem *root = rootObject();
    return root ? root->property("width").toInt() : 0;
}

void AICommentInspector::mousePressEvent(QMouseEvent *event)
{
    QQuickView::mousePressEvent(event);
}

void AICommentInspector::show()
{
    // Pinning and unpinning pass through here too, so they also bring a resized window back to
    // this size.
    resize(scaled(500), scaled(620));
    QQuickView::show();
    loadFontList();
}

void AICommentInspector::showActivated()
{
    show();
    raise();
    requestActivate();
}

void AICommentInspector::hide()
{
    saveCachedUpdate();
    QQuickView::hide();
    emit closeRequested(m_uid);
}

void AICommentInspector::hideCommentInspector()
{
    hide();
}

void AICommentInspector::CloseButtonClicked()
{
    // Unlike hide(), this leaves the window on screen and only asks to be closed.
    saveCachedUpdate();
    emit closeRequested(m_uid);
}

void AICommentInspector::keyPressEvent(QKeyEvent *event)
{
    QQuickView::keyPressEvent(event);
    // The base class offers the key to the document first. Only a plain Escape left unaccepted
    // closes; Shift+Escape does not.
    if (!event->isAccepted() && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        CloseButtonClicked();
    }
}

void AICommentInspector::loadFontList()
{
    // The handler has to load its fonts before the two lists are read from it.
    m_handler->loadFontList();
    m_fontFamilies = m_handler->getFontFamilyList();
    m_fontSizes = m_handler->getFontSizeList();
}

// --- moving, resizing, pinning ---

void AICommentInspector::startMoveTrigger(int x, int y)
{
    m_pressPoint = QPoint(x, y);
}

void AICommentInspector::startResizeTrigger(int x, int y)
{
    m_pressPoint = QPoint(x, y);
}

void AICommentInspector::moveTrigger(int x, int y)
{
    const QPoint delta = QPoint(x, y) - m_pressPoint;
    if (delta.isNull())
        return;
    setPosition(position() + delta);
}

void AICommentInspector::resizeTrigger(int x, int y)
{
    const QPoint delta = QPoint(x, y) - m_pressPoint;
    if (delta.isNull())
        return;
    // Width and height are limited separately. At scale 1, a width of 440 with a delta of -40
    // would be 400 and is held at 425, while the height still follows the pointer down to 180.
    resize(qMax(width() + delta.x(), scaled(425)), qMax(height() + delta.y(), scaled(180)));
}

void AICommentInspector::pinWindow()
{
    setFlags(kPinnedFlags);
    m_pinned = true;
    show();
}

void AICommentInspector::unpinWindow()
{
    setFlags(kUnpinnedFlags);
    m_pinned = false;
    show();
}

// Losing focus writes a pending task or project note; a context note waits
// for hiding or closing.
void AICommentInspector::windowActivationChanged()
{
    const bool active = isActive();
    setRootProperty(Document::kWindowGotFocus, active);
    // A context note alone does not trigger the save, but saveCachedUpdate() writes every pending
    // note, so it goes along when a task or project note is pending too.
    if (!active && (m_taskCache.pending || m_projectCache.pending))
        saveCachedUpdate();
}
