#pragma once

class QQmlEngine;

// The one place that registers the program's types for the documents and
// publishes the start-up context values; the program and the QML tests
// both go through it.
namespace QmlTypes {
void registerAll();
void publishContext(QQmlEngine *engine);
}
