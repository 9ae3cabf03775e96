/*
 * Builds a fixed-size dialog view from a QML document. setupUI() does the whole build in order: it
 * prepares the engine, publishes the context properties, fixes the size and only then loads the
 * document. The scene controller is read during that pass, so setMapWidget() has to come before
 * setupUI().
 */
#include "app/aiaboutdialog.h"

#include "app/kdglobalshandler.h"
#include "app/startupglobals.h"
#include "data/values/kdhelper.h"
#include "views/kdqmlhelper.h"

#include <QQmlContext>
#include <QQuickItem>

AIAboutDialog::AIAboutDialog(QWindow *parent)
    : QQuickView(parent)
{
}

AIAboutDialog::~AIAboutDialog() = default;

QSize AIAboutDialog::fixedSizeFor(double scale)
{
    // The products are cut, not rounded: a scale of 1.25 gives 625 by 356, from 356.25.
    return QSize(int(500 * scale), int(285 * scale));
}

void AIAboutDialog::setupContextProperties()
{
    QQmlContext *context = rootContext();
    context->setContextProperty(QStringLiteral("kdGlobalsHandler"), globalKDGlobalsHandler());
    context->setContextProperty(QStringLiteral("QtHandler"), m_sceneController);
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), KDHelper::pixelScaleFactor());
}

void AIAboutDialog::setupUI()
{
    setResizeMode(QQuickView::SizeRootObjectToView);
    KDQMLHelper::prepareEngine(engine());
    setupContextProperties();
    const double scale = KDHelper::pixelScaleFactor();
    const QSize size = fixedSizeFor(scale);
    resize(size);
    setMinimumSize(size);
    setMaximumSize(size);
    setFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    KDQMLHelper::loadViewSource(this, QStringLiteral("AIAboutDialog.qml"));
    // Null when the document gave no root item; the size and title are set regardless.
    if (QQuickItem *root = rootObject()) {
        root->setProperty("height", size.height());
        root->setProperty("pixelScaleFactor", scale);
    }
    setTitle(tr("About"));
    m_settingUp = false;
}

// The native window exists before the view's own show handling runs.
void AIAboutDialog::showEvent(QShowEvent *event)
{
    create();
    QQuickView::showEvent(event);
}
