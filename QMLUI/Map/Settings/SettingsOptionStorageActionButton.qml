import QtQuick 2.10
import ".."

// The button that runs one operation of QtPreferencesHandler, named by
// `operation`. It shows its pale colour while the operation runs, reports
// `finished()` and is selected again, all inside the click; a dialog the
// operation schedules for later finds it selected already. It keeps its
// own scale: the row gives only its size and place.
MapExtInspectorInlineButton {
    id: actionButton

    property string operation

    signal finished()

    segmentSelected: true

    onVisibleChanged: {
        if (visible)
            reload()
    }
    onTriggered: {
        segmentSelected = false
        QtPreferencesHandler[operation]()
        finished()
        reload()
    }

    function reload() {
        segmentSelected = true
    }
}
