import QtQuick 2.10
import QtQml 2.12
import QtWebEngine 1.10

// Renders a linked web page into the picture of a task's thumbnail: a page
// view at a quarter of its size, placed outside the visible area; once the
// page has loaded and drawn, it grabs itself at 512 x 512 and hands the
// picture to the scene controller, which stores it and then removes this
// view. Every other end of the attempt (a refused address, a failed or
// stopped load, no success within the limit) answers once with an empty
// picture, so that the controller removes the view all the same.
Item {
    id: attachmentsWebView

    property url url
    property string saveAsThumbnailForTaskUID: ""
    // How long a page may take to load; tests shorten it.
    property int loadLimitMs: 30000

    property bool started: false
    property bool loaded: false
    property bool answered: false

    // Outside the task area: a hidden page would draw nothing to grab.
    x: -2 * width - 100
    width: 512
    height: 512

    // The link is synced data: only web pages are rendered (data pages are
    // self-contained and, without scripts, reach nothing), never a local
    // file or an address run by the program itself.
    function isRenderable(address) {
        var match = /^([a-z][a-z0-9+.-]*):/i.exec(String(address))
        if (!match)
            return false
        var scheme = match[1].toLowerCase()
        return scheme === "http" || scheme === "https" || scheme === "data"
    }

    function start() {
        if (started)
            return
        started = true
        if (!isRenderable(url)) {
            trace("refused address")
            finishWithoutPicture()
            return
        }
        loadLimit.start()
        pageView.url = url
    }

    function finishWithoutPicture() {
        if (answered)
            return
        answered = true
        loadLimit.stop()
        settleTimer.stop()
        pageView.stop()
        QtHandler._setAttachmentAsThumbnailForCurrentTaskLoaderFinised(saveAsThumbnailForTaskUID, null,
                                                                       attachmentsWebView)
    }

    function grabPage() {
        if (answered)
            return
        var asked = pageView.grabToImage(function(result) {
            if (answered)
                return
            answered = true
            QtHandler._setAttachmentAsThumbnailForCurrentTaskLoaderFinised(saveAsThumbnailForTaskUID, result.image,
                                                                           attachmentsWebView)
        }, Qt.size(512, 512))
        if (!asked)
            finishWithoutPicture()
    }

    function trace(line) {
        if (thumbnailTrace.ready)
            console.debug(thumbnailTrace, line)
    }

    onUrlChanged: start()
    // A view given no address at all ends its attempt once its creator is
    // done with it.
    Component.onCompleted: Qt.callLater(start)

    WebEngineView {
        id: pageView
        anchors.fill: parent
        zoomFactor: 0.25
        settings.javascriptEnabled: false
        settings.javascriptCanOpenWindows: false
        settings.localContentCanAccessFileUrls: false
        settings.localContentCanAccessRemoteUrls: false
        settings.pluginsEnabled: false
        settings.errorPageEnabled: false

        onLoadingChanged: {
            attachmentsWebView.trace("onLoadingChanged loadRequest.status " + loadRequest.status)
            if (loadRequest.status === WebEngineView.LoadSucceededStatus) {
                attachmentsWebView.trace("onLoadingChanged FINISHED > SAVE THUMBNAIL")
                attachmentsWebView.loaded = true
                loadLimit.stop()
                settleTimer.restart()
            } else if (loadRequest.status === WebEngineView.LoadFailedStatus
                       || loadRequest.status === WebEngineView.LoadStoppedStatus) {
                // A later page of a loaded one does not undo its picture.
                if (!attachmentsWebView.loaded)
                    attachmentsWebView.finishWithoutPicture()
            }
        }
        onLoadProgressChanged: attachmentsWebView.trace("onLoadProgressChanged " + loadProgress)
        // A page may not lead the view to an address it would refuse.
        onNavigationRequested: {
            if (request.isMainFrame && !attachmentsWebView.isRenderable(request.url))
                request.action = WebEngineNavigationRequest.IgnoreRequest
        }
    }

    Timer {
        id: loadLimit
        interval: attachmentsWebView.loadLimitMs
        onTriggered: attachmentsWebView.finishWithoutPicture()
    }

    // The first frames of a loaded page reach the view a moment later.
    Timer {
        id: settleTimer
        interval: 500
        onTriggered: attachmentsWebView.grabPage()
    }

    // The documents' trace category; silent unless TOLLIBAR_TRACE is set.
    LoggingCategory {
        id: thumbnailTrace
        property bool ready: false
        name: "tollibar.container"
        defaultLogLevel: LoggingCategory.Warning
        Component.onCompleted: ready = true
    }
}
