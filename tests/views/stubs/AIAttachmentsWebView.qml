import QtQuick 2.10

// Stub of the thumbnail page view: once its address is set it answers at
// once with a 512 x 512 picture from the test's stubPictures, except for
// addresses on never.invalid, whose page never loads.
Item {
    id: view
    property url url
    property string saveAsThumbnailForTaskUID: ""
    property bool answered: false

    onUrlChanged: {
        if (String(url).indexOf("never.invalid") < 0)
            Qt.callLater(answer)
    }
    function answer() {
        answered = true
        QtHandler._setAttachmentAsThumbnailForCurrentTaskLoaderFinised(saveAsThumbnailForTaskUID,
                                                                       stubPictures.picture(512, 512), view)
    }
}
