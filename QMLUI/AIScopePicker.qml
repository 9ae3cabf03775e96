import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDPopOverItem 1.0
import com.kandrovell.KDTheme 1.0
import "Map"
import "PopOverInsets.js" as PopOverInsets

// A pop-over of its own window listing the scopes of qtScopeModel as
// scope-bar buttons; a click reports the scope's row to QtHandler and leaves
// the picker open, and the window's losing the focus asks QtHandler to hide
// it. A library holds thousands of projects, so the buttons are made for
// the rows in view only; the list keeps which rows were clicked, so a mark
// outlives its row scrolling out of view.
Rectangle {
    id: rectangle

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string windowGotFocus: qtWindowGotFocus
    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property bool desktopStyle: true
    // The flag's first value, "0", is set while the picker is made: no change.
    property bool _made: false

    color: "transparent"

    Component.onCompleted: _made = true
    onWindowGotFocusChanged: {
        DocumentTrace.write("AIScopePicker windowGotFocus " + windowGotFocus)
        if (_made && windowGotFocus === "0")
            QtHandler.hide()
    }

    KDPopOverItem {
        objectName: "popOverItem"
        anchors.fill: parent
        color: "white"
        direction: rectangle.pickerDirection
        showHandle: rectangle.pickerShowHandle
    }

    Item {
        objectName: "popOverContent"
        anchors.fill: parent
        anchors.topMargin: PopOverInsets.margin(1, rectangle.pickerShowHandle, rectangle.pickerDirection,
                                                rectangle.pixelScaleFactor)
        anchors.bottomMargin: PopOverInsets.margin(2, rectangle.pickerShowHandle, rectangle.pickerDirection,
                                                   rectangle.pixelScaleFactor)
        anchors.leftMargin: PopOverInsets.margin(3, rectangle.pickerShowHandle, rectangle.pickerDirection,
                                                 rectangle.pixelScaleFactor)
        anchors.rightMargin: PopOverInsets.margin(4, rectangle.pickerShowHandle, rectangle.pickerDirection,
                                                  rectangle.pixelScaleFactor)

        Rectangle {
            objectName: "scopeFrame"
            anchors.fill: parent
            anchors.topMargin: 2 * rectangle.pixelScaleFactor
            anchors.leftMargin: 1 * rectangle.pixelScaleFactor
            anchors.rightMargin: 2 * rectangle.pixelScaleFactor
            anchors.bottomMargin: 2 * rectangle.pixelScaleFactor
            color: "white"

            ListView {
                id: themeGridScrollView
                objectName: "themeGridScrollView"

                // Not read: kept for hosts that set it.
                property int selectionIndex: 0
                // The rows clicked, by index; changed in place, so a row
                // reads it once when it is made.
                property var markedRows: ({})

                function isMarked(index) {
                    return markedRows[index] === true
                }

                anchors.fill: parent
                anchors.margins: 4 * rectangle.pixelScaleFactor
                clip: true
                pixelAligned: true
                boundsBehavior: Flickable.StopAtBounds
                highlightFollowsCurrentItem: false
                model: qtScopeModel
                ScrollBar.vertical: verticalScrollbar_.enabled ? verticalScrollbar_ : null

                delegate: MapExtScopeBarButton {
                    objectName: "scopeFieldSelectionButton"
                    width: themeGridScrollView.width
                    height: 24 * rectangle.pixelScaleFactor
                    pixelScaleFactor: rectangle.pixelScaleFactor
                    desktopStyle: rectangle.desktopStyle
                    text: modelData
                    showMouseOverIndicator: true
                    Component.onCompleted: selected = themeGridScrollView.isMarked(index)
                    onClicked: {
                        themeGridScrollView.markedRows[index] = true
                        QtHandler.scopeSelected(index)
                    }
                }

                ScrollBar {
                    id: verticalScrollbar_
                    objectName: "verticalScrollbar_"
                    parent: themeGridScrollView
                    enabled: !KDTheme.uiFeatureTouchOptimized()
                    visible: enabled
                    interactive: enabled
                }
            }
        }
    }
}
