/*
 * Turns the warnings an engine signals into stored text lines and, when asked at the end, into a
 * failing exit of the test process.
 */
#include "tests/support/qmlwarningguard.h"

#include <QQmlEngine>

#include <cstdio>
#include <cstdlib>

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

void QmlWarningGuard::failRunIfWarned() const
{
    if (isClean())
        return;
    for (const QString &w : m_warnings)
        std::fprintf(stderr, "QML warning: %s\n", qPrintable(w));
    std::fprintf(stderr, "FAIL: QML warnings were reported\n");
    // exit ends the process here, so destructors of local objects don't run.
    std::exit(1);
}
