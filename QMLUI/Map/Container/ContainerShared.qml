import QtQml 2.12
import com.kandrovell.DocumentTrace 1.0

// What every part of the main container shares: its trace lines, silent
// unless TOLLIBAR_TRACE is set, the platform's kind, and the scene
// controller where one is published. The category exists once the document that holds it is
// complete; the first evaluations of its bindings write nothing.
LoggingCategory {
    id: containerTrace

    property bool ready: false

    name: "tollibar.container"
    defaultLogLevel: LoggingCategory.Warning
    Component.onCompleted: ready = true

    // Long lines are built only while they are written.
    function tracing() {
        return ready && DocumentTrace.isOn()
    }

    function trace(text) {
        if (ready)
            console.debug(containerTrace, text)
    }

    function warn(text) {
        console.warn(containerTrace, text)
    }

    function isTouchPlatform() {
        return kdPlatformOS === "ios" || kdPlatformOS === "android"
    }

    function isDesktopPlatform() {
        return kdPlatformOS === "windows" || kdPlatformOS === "osx" || kdPlatformOS === "winrt"
    }

    // Whether a capture of rect (in the task view's own coordinates) holds
    // anything of the tasks: it meets the view itself or the content of
    // its flickable, taken as at least as large as the view. Without them
    // it is taken to.
    function rectMeetsTasks(view, flickable, rect) {
        if (!view || !flickable)
            return true
        var content = flickable.contentItem
        return rectsMeet(rect, Qt.rect(0, 0, view.width, view.height))
                || rectsMeet(rect, Qt.rect(flickable.x + content.x, flickable.y + content.y,
                                           Math.max(flickable.contentWidth, flickable.width),
                                           Math.max(flickable.contentHeight, flickable.height)))
    }

    function rectsMeet(a, b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
    }

    // Where a flickable's content stands, along one axis, while its scroll
    // bar's handle stands at position (0 to 1).
    function contentAtScrollPosition(flickable, position, vertical) {
        if (vertical)
            return flickable.originY - flickable.topMargin
                    + position * (flickable.contentHeight + flickable.topMargin + flickable.bottomMargin)
        return flickable.originX - flickable.leftMargin
                + position * (flickable.contentWidth + flickable.leftMargin + flickable.rightMargin)
    }

    function sceneController() {
        return typeof QtHandler === "undefined" ? null : QtHandler
    }
}
