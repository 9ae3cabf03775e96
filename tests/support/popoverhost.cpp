/*
 * Shows one pop-over document in a view with the context it expects, so that a test can drive it
 * without the whole program. The constructor does the work in a fixed order: watch for warnings,
 * fill the context, hand over the root properties, load, then call the completion method.
 * Afterwards only the focus flag is kept up to date, on each change of activation.
 */
#include "tests/support/popoverhost.h"

#include "integration/google/googlesigninsettings.h"

#include "tests/support/qmlwarningguard.h"
#include "tests/support/recordinghandlers.h"
#include "views/kdqmlhelper.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

PopOverHost::PopOverHost(const QString &document, const Options &options, QWindow *parent)
    : QQuickView(parent)
    , m_handler(new RecordingPopOverHandler(this, this))
    , m_warnings(new QmlWarningGuard(this))
{
    // Comes before the load, so that warnings raised while the document is created are caught too.
    m_warnings->watch(engine());
    KDQMLHelper::prepareEngine(engine());
    setFlags(Qt::Tool | Qt::FramelessWindowHint);
    setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlContext *context = rootContext();
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), options.pixelScaleFactor);
    context->setContextProperty(QStringLiteral("qtPickerShowHandle"), options.showHandle);
    context->setContextProperty(QStringLiteral("qtPickerDirection"), options.direction);
    context->setContextProperty(QStringLiteral("qtWindowGotFocus"), QStringLiteral("0"));
    context->setContextProperty(QStringLiteral("qtScopeModel"), QStringList());
    for (const char *date : {"qtSqlDTS1", "qtSqlDTS2", "qtSqlDTS3"})
        context->setContextProperty(QLatin1String(date), QString());
    context->setContextProperty(QStringLiteral("qtBaseEmail"), QString());
    context->setContextProperty(QStringLiteral("qtBaseLoginMessage"), QString());
    context->setContextProperty(QStringLiteral("settingsManager"), new GoogleSignInSettings(this));
    context->setContextProperty(QStringLiteral("invitationModel"), QVariant::fromValue<QObject *>(nullptr));
    // Runs after the defaults, so a qtScopeModel among the options replaces the empty list above.
    // QtHandler is set later and cannot be replaced this way.
    for (auto it = options.context.cbegin(); it != options.context.cend(); ++it)
        context->setContextProperty(it.key(), it.value());
    context->setContextProperty(QStringLiteral("QtHandler"), m_handler);
    connect(this, &QWindow::activeChanged, this, &PopOverHost::activationChanged);
    // Has to precede setSource(), which creates the root object with these values.
    setInitialProperties(options.properties);
    setSource(QUrl(QStringLiteral("qrc:/QMLUI/") + document));
    // Not every pop-over has one.
    QQuickItem *root = rootObject();
    // The root is null when the document did not load. Looking the method up first avoids the
    // warning invokeMethod() prints for a missing one.
    if (root && root->metaObject()->indexOfMethod("onPresetValuesCompleted()") >= 0)
        QMetaObject::invokeMethod(root, "onPresetValuesCompleted");
}

PopOverHost::~PopOverHost() = default;

QStringList PopOverHost::warnings() const
{
    return m_warnings->warnings();
}

QQuickItem *PopOverHost::part(const QString &objectName) const
{
    // The search goes through all depths below the root but does not consider the root itself.
    return rootObject() ? rootObject()->findChild<QQuickItem *>(objectName) : nullptr;
}

void PopOverHost::activationChanged()
{
    rootContext()->setContextProperty(QStringLiteral("qtWindowGotFocus"),
                                      isActive() ? QStringLiteral("1") : QStringLiteral("0"));
}
