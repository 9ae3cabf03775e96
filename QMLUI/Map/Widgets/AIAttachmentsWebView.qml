import QtQuick 2.10
import QtWebEngine 1.10

// Renders a linked web page into the picture of a task's thumbnail: a page
// view at a quarter of its size, placed outside the visible area; once the
// page has loaded and drawn, it grabs itself at 512 x 512 and hands the
// picture to the scene controller, which stores it and then removes this
// view. A page that does not load never answers.
Item {
    id: attachmentsWebView

    property url url
    property string saveAsThumbnailForTaskUID: ""

    // Outside the task area: a hidden page would draw nothing to grab.
    x: -2 * width - 100
    width: 512
    height: 512

    WebEngineView {
        id: pageView
        anchors.fill: parent
        zoomFactor: 0.25
        url: attachmentsWebView.url
        settings.javascriptCanOpenWindows: false
        settings.pluginsEnabled: false

        onLoadingChanged: {
            if (loadRequest.status === WebEngineView.LoadSucceededStatus)
                settleTimer.restart()
        }
    }

    // The first frames of a loaded page reach the view a moment later.
    Timer {
        id: settleTimer
        interval: 500
        onTriggered: attachmentsWebView.grabPage()
    }

    function grabPage() {
        pageView.grabToImage(function(result) {
            QtHandler._setAttachmentAsThumbnailForCurrentTaskLoaderFinised(saveAsThumbnailForTaskUID, result.image,
                                                                           attachmentsWebView)
        }, Qt.size(512, 512))
    }
}
