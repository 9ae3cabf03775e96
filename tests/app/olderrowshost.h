#pragma once

// The test host of the three older library documents
// (tests/app/qml/OlderLibraryRowsHost.qml) in a shown window of the
// program, above everything else there, and the rows its lists made.

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QVariantMap>
#include <QtDebug>

// The host made in the context given (the engine's root context when
// none), placed at the point of the window; null if it could not be made.
// It goes with the window.
inline QQuickItem *placeOlderRowsHost(QQmlEngine &engine, QQuickWindow *window, const QUrl &document,
                                      const QPointF &at, QQmlContext *context = nullptr)
{
    QQmlComponent component(&engine, document);
    QObject *made = component.create(context ? context : engine.rootContext());
    auto *host = qobject_cast<QQuickItem *>(made);
    if (!host) {
        qWarning() << "the older rows' host was not made:" << component.errorString();
        delete made;
        return nullptr;
    }
    host->setParent(window);
    host->setParentItem(window->contentItem());
    host->setPosition(at);
    host->setZ(1000);
    return host;
}

// The row of a list of the host ("focusList", "gridFocusList",
// "headerList") at that index, once laid out; null outside the view.
inline QQuickItem *olderRow(QQuickItem *host, const char *list, int index)
{
    auto *view = host->property(list).value<QQuickItem *>();
    QQuickItem *row = nullptr;
    if (view)
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    return row;
}
