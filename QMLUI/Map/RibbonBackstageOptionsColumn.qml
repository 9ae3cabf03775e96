import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0

// The scrolling column of a backstage panel's rows (its children), with a
// scroll bar unless the interface is touch-optimised, which flicks
// without one.
Flickable {
    id: settingsMenuScrollview
    objectName: "settingsMenuScrollview"

    default property alias rows: settingsOptionsColumn.data
    property alias column: settingsOptionsColumn

    // A row came or went.
    signal rowsAddedOrRemoved()

    focus: true
    clip: true
    pixelAligned: true
    contentWidth: width
    contentHeight: settingsOptionsColumn.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: verticalScrollbar_.enabled ? verticalScrollbar_ : null

    Column {
        id: settingsOptionsColumn
        objectName: "settingsOptionsColumn"
        width: parent.width
        height: implicitHeight
        onChildrenChanged: settingsMenuScrollview.rowsAddedOrRemoved()
    }

    WheelStepArea {
        parent: settingsMenuScrollview
        target: settingsMenuScrollview
    }

    ScrollBar {
        id: verticalScrollbar_
        objectName: "verticalScrollbar_"
        parent: settingsMenuScrollview
        enabled: !KDTheme.uiFeatureTouchOptimized()
        visible: enabled
        interactive: enabled
    }
}
