/*
 * Builds the settings window and switches its sections. setupUI prepares the engine, publishes the
 * context objects, sets the sizes, loads the document and only then selects a section, which is
 * done by calling a function of the document's root object. The toolbar slots each pass a fixed
 * section name down the same path. Both handler pointers must be set before setupUI, because the
 * context receives the values they hold at that moment.
 */
#include "app/modernsettingsdialog.h"

#include "app/kdglobalshandler.h"
#include "app/startupglobals.h"
#include "data/db/kddebugstream.h"
#include "data/values/kdhelper.h"
#include "views/kdqmlhelper.h"
#include "views/map/documentnames.h"

#include <QQmlContext>
#include <QQuickItem>

namespace {
QSize scaled(int width, int height, double scale)
{
    return QSize(int(width * scale), int(height * scale));
}
}

ModernSettingsDialog::ModernSettingsDialog(QWindow *parent)
    : QQuickView(parent)
{
}

ModernSettingsDialog::~ModernSettingsDialog() = default;

QSize ModernSettingsDialog::initialSize(double scale)
{
    return scaled(640, 480, scale);
}

// Fractions are dropped, not rounded: at scale 1.25 the height 285 gives 356.25 and becomes 356,
// beside a width of 625.
QSize ModernSettingsDialog::minimumSizeFor(double scale)
{
    return scaled(500, 285, scale);
}

QSize ModernSettingsDialog::maximumSizeFor(double scale)
{
    return scaled(780, 680, scale);
}

void ModernSettingsDialog::setupContextProperties()
{
    QQmlContext *context = rootContext();
    context->setContextProperty(QStringLiteral("kdGlobalsHandler"), globalKDGlobalsHandler());
    context->setContextProperty(QStringLiteral("QtHandler"), m_sceneController);
    context->setContextProperty(QStringLiteral("QtPreferencesHandler"), m_preferences);
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), KDHelper::pixelScaleFactor());
}

void ModernSettingsDialog::setupUI()
{
    setResizeMode(QQuickView::SizeRootObjectToView);
    KDQMLHelper::prepareEngine(engine());
    // Comes before loading, so the document's bindings find these names when they are first
    // evaluated.
    setupContextProperties();
    const double scale = KDHelper::pixelScaleFactor();
    resize(initialSize(scale));
    setMinimumSize(minimumSizeFor(scale));
    setMaximumSize(maximumSizeFor(scale));
    // A broken document leaves an empty window; the error is traced.
    KDQMLHelper::loadViewSource(this, QStringLiteral("AIModernSettingsDialog.qml"));
    selectSection(QStringLiteral("GENERAL"));
    setTitle(tr("Preferences"));
    m_settingUp = false;
}

void ModernSettingsDialog::setCurrentSection(const QString &section)
{
    QQuickItem *root = rootObject();
    // The root is null until a document has loaded successfully, so after a failed load a section
    // choice is traced and dropped.
    if (!root) {
        kdDebug() << "sceneRoot not found.";
        return;
    }
    // Functions declared in QML take untyped arguments as QVariant, hence the wrapping of the
    // string.
    QMetaObject::invokeMethod(root, MapDocuments::AIModernSettingsDialog::kPreselectSection, Q_ARG(QVariant, section));
}

void ModernSettingsDialog::selectSection(const QString &section)
{
    setCurrentSection(section);
}

void ModernSettingsDialog::toolbarDialogSelectedGeneric()
{
    selectSection(QStringLiteral("GENERAL"));
}

// Slot and section names differ here: Display opens LIBRARY, and Style below opens TASKLIST.
void ModernSettingsDialog::toolbarDialogSelectedDisplay()
{
    selectSection(QStringLiteral("LIBRARY"));
}

void ModernSettingsDialog::toolbarDialogSelectedStyle()
{
    selectSection(QStringLiteral("TASKLIST"));
}

void ModernSettingsDialog::toolbarDialogSelectedIntegration()
{
    selectSection(QStringLiteral("INTEGRATION"));
}

void ModernSettingsDialog::toolbarDialogSelectedReview()
{
    selectSection(QStringLiteral("REVIEW"));
}

void ModernSettingsDialog::toolbarDialogSelectedStorage()
{
    selectSection(QStringLiteral("STORAGE"));
}

void ModernSettingsDialog::toolbarDialogSelectedNetwork()
{
    selectSection(QStringLiteral("NETWORK"));
}

void ModernSettingsDialog::toolbarDialogSelectedWiFi()
{
    selectSection(QStringLiteral("WIFI"));
}

void ModernSettingsDialog::toolbarDialogSelectedSecurity()
{
    selectSection(QStringLiteral("SECURITY"));
}
