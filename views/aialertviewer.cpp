/*
 * Shows a title and a message in one reusable QML window and lets the document drag it. The
 * constructor publishes the context properties and then loads the document; each alert replaces
 * the two texts and shows the same window, so a new alert overwrites the one before it. A drag
 * takes two calls: the press stores a point and each move is measured against it.
 */
#include "views/aialertviewer.h"

#include "data/db/kddebugstream.h"
#include "views/kdqmlhelper.h"

#include <QQmlContext>

namespace {
const QSize kAlertSize(300, 140);
}

AIAlertViewer::AIAlertViewer(QObject *globalsHandler, QWindow *parent)
    : QQuickView(parent)
{
    KDQMLHelper::prepareEngine(engine());
    QQmlContext *context = rootContext();
    // The names are set before the source is loaded, so the document's bindings find them on their
    // first evaluation.
    context->setContextProperty(QStringLiteral("kdGlobalsHandler"), globalsHandler);
    context->setContextProperty(QStringLiteral("QtHandler"), this);
    context->setContextProperty(QStringLiteral("qtAlertTitle"), tr("Alert"));
    // Never seen: the window shows only with a message of its own.
    context->setContextProperty(QStringLiteral("qtAlertMessage"), QString());
    context->setContextProperty(QStringLiteral("QtWindow"), this);
    setResizeMode(QQuickView::SizeRootObjectToView);
    resize(kAlertSize);
    KDQMLHelper::loadViewSource(this, QStringLiteral("AlertViewer.qml"));
    setFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
}

AIAlertViewer::~AIAlertViewer()
{
    kdDebug() << "AIAlertViewer::~AIAlertViewer";
}

void AIAlertViewer::showAlertWithMessage(const QString &title, const QString &message)
{
    // Both texts change before show(), so the window does not appear with the previous alert.
    rootContext()->setContextProperty(QStringLiteral("qtAlertTitle"), title);
    rootContext()->setContextProperty(QStringLiteral("qtAlertMessage"), message);
    show();
    raise();
}

void AIAlertViewer::hideAlert()
{
    hide();
}

void AIAlertViewer::startMoveTrigger(int x, int y)
{
    m_pressPoint = QPoint(x, y);
}

void AIAlertViewer::moveTrigger(int x, int y)
{
    // Pressed at (10, 5) and moved to (14, 8), the offset is (4, 3). Once the window has followed,
    // the pointer is at (10, 5) again, so m_pressPoint stays unchanged.
    const QPoint offset = QPoint(x, y) - m_pressPoint;
    if (!offset.isNull())
        setPosition(position() + offset);
}
