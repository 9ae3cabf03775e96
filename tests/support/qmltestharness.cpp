#include "tests/support/qmltestharness.h"

#include "platform/platformos.h"
#include "tests/support/recordinghandlers.h"

#include <QQmlContext>
#include <QQmlEngine>

QmlTestHarness::QmlTestHarness(QQmlEngine *engine)
    : QObject(engine)
    , m_engine(engine)
    , m_qtHandler(new RecordingQtHandler(this))
    , m_windowHandler(new RecordingWindowHandler(this))
{
}

QmlTestHarness *QmlTestHarness::install(QQmlEngine *engine)
{
    auto *harness = new QmlTestHarness(engine);
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("QtHandler"), harness->m_qtHandler);
    context->setContextProperty(QStringLiteral("QtWindowHandler"), harness->m_windowHandler);
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
    context->setContextProperty(QStringLiteral("qmlTestHarness"), harness);
    return harness;
}

void QmlTestHarness::usePlatform(const QString &name)
{
    m_engine->rootContext()->setContextProperty(QStringLiteral("kdPlatformOS"), name);
}

void QmlTestHarness::resetPlatform()
{
    usePlatform(PlatformOS::name());
}

void QmlTestHarness::publishQtHandler(bool published)
{
    m_engine->rootContext()->setContextProperty(QStringLiteral("QtHandler"),
                                                published ? static_cast<QObject *>(m_qtHandler) : nullptr);
}

void QmlTestHarness::setContextProperty(const QString &name, const QVariant &value)
{
    m_engine->rootContext()->setContextProperty(name, value);
}
