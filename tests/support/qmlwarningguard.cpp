#include "tests/support/qmlwarningguard.h"

#include <QQmlEngine>

QmlWarningGuard::QmlWarningGuard(QObject *parent)
    : QObject(parent)
{
}

void QmlWarningGuard::watch(QQmlEngine *engine)
{
    connect(engine, &QQmlEngine::warnings, this, &QmlWarningGuard::record);
}

void QmlWarningGuard::record(const QList<QQmlError> &errors)
{
    for (const QQmlError &error : errors)
        m_warnings << error.toString();
}
