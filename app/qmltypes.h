#pragma once

class QQmlEngine;

// The one place that registers the program's types for the documents and
// publishes the start-up context values; the program and the QML tests
// both go through it.
namespace QmlTypes {
// The theme singleton alone: start-up registers it before the database is
// open and everything else after.
void registerThemeSingleton();
void registerAll();
void publishContext(QQmlEngine *engine);
}
