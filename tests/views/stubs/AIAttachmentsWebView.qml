import QtQuick 2.10

// Stub of the thumbnail page view: once its address is set it answers at
// once with a 512 x 512 picture from the test's stubPictures, except for
// addresses on never.invalid, whose page does not load: those answer
// without a picture, as the real view does.
Item {
    id: view
    property url url
    property string saveAsThumbnailForTaskUID: ""
    property bool answered: false

    onUrlChanged: Qt.callLater(answer)
    function answer() {
        answered = true
        var loads = String(url).indexOf("never.invalid") < 0
        QtHandler._setAttachmentAsThumbnailForCurrentTaskLoaderFinised(saveAsThumbnailForTaskUID,
                                                                       loads ? stubPictures.picture(512, 512) : null,
                                                                       view)
    }
}
