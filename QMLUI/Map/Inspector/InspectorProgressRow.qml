import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0
import "../../imports/KDComponents.2"
import "../Widgets"
import ".."

// The task inspector's progress row: the progress slider with its
// percentage, the comment box and the button that adds the progress and
// the comment to the task's history, which then comes into view.
Item {
    id: extInspectorProgressInput
    objectName: "extInspectorProgressInput"
    // The inspector whose task and style the row takes.
    property Item inspector: null
    // The Flickable of the inspector's rows, and the history row in it.
    property Item scrollView: null
    property Item historyRow: null
    // The slider, which the inspector's loading step sets.
    property alias slider: extInsptectorProgressSlider
    property bool expanded: true
    anchors.left: parent.left
    anchors.right: parent.right
    height: inspector.labelLineHeight + (expanded ? 64 * inspector.pixelScaleFactor : 0)

    function addSteps() {
        scrollView.autoScrollToTop(historyRow)
        QtHandler.addProgress(inspector.itemUID, extInsptectorProgressSlider.value,
                              expanded ? extInspectorProgressNotePreview.text : "")
        extInspectorProgressNotePreview.text = ""
        scrollView.forceActiveFocus()
    }

    Rectangle {
        anchors.fill: parent
        color: inspector.labelLineBackgroundColor
    }

    // The free area takes its clicks so they neither add an entry nor
    // reach the column behind.
    MouseArea {
        objectName: "extInspectorProgressInputMouseArea"
        anchors.fill: parent
    }

    Rectangle {
        id: extInspectorProgressLabelFrame
        objectName: "extInspectorProgressLabelFrame"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: inspector.labelLineHeight
        color: "transparent"
        focus: true

        ProgressCircle {
            objectName: "extInspectorProgressIcon"
            property color baseColor: inspector.inspectorDarkUIStyle ? "white" : "black"
            anchors.left: parent.left
            anchors.leftMargin: 11 * inspector.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: 18 * inspector.pixelScaleFactor
            width: height
            outlineColor: baseColor
            fillColor: baseColor
            percentValue: 75
            inset: 2 * inspector.pixelScaleFactor
            pixelScaleFactor: inspector.pixelScaleFactor
        }

        Rectangle {
            id: extInsptectorProgressPercentPicker
            objectName: "extInsptectorProgressPercentPicker"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 44 * inspector.pixelScaleFactor
            anchors.rightMargin: 46 * inspector.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: inspector.labelLineHeight
            color: "transparent"

            KDProgressSlider {
                id: extInsptectorProgressSlider
                objectName: "extInsptectorProgressSlider"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 180 * inspector.pixelScaleFactor
                pixelScaleFactor: inspector.pixelScaleFactor
                darkBackgroundStyle: inspector.inspectorDarkUIStyle
                segmentRadius: inspector.pickerButtonRadius
                enabled: !inspector.itemIsReadOnly
                markerActiveColor: inspector.markerActiveColor

                // Assigned, not bound: after the first call
                // only this recolours the label.
                function updateLabelColor() {
                    extInsptectorProgressSliderLabel.color = value < 10
                            ? inspector.deactivatedTextColor : inspector.activatedTextColor
                }

                onValueChanged: {
                    inspector.trace("PROGRESS CHANGED TO " + value)
                    extInsptectorProgressSliderLabel.text = qsTr(value + "%")
                    updateLabelColor()
                }
            }

            Text {
                id: extInsptectorProgressSliderLabel
                objectName: "extInsptectorProgressSliderLabel"
                anchors.left: extInsptectorProgressSlider.right
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                text: "0%"
                font: inspector.labelDetailsFont
                color: inspector.deactivatedTextColor
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                renderType: inspector._globalFontRenderType
            }
        }

        Rectangle {
            id: extInspectorProgressAddButton
            objectName: "extInspectorProgressAddButton"
            anchors.right: parent.right
            anchors.rightMargin: 8 * inspector.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 32 * inspector.pixelScaleFactor
            height: inspector.pickerButtonSize
            color: "#4d9adf"
            radius: inspector.pickerButtonRadius
            visible: !inspector.itemIsReadOnly

            Image {
                anchors.centerIn: parent
                width: 24 * inspector.pixelScaleFactor
                height: width
                source: "qrc:/Elements/png/kdProgressAdd" + inspector.hidpi + ".png"
            }
        }

        MouseArea {
            id: extInspectorProgressAddButtonMouseArea
            objectName: "extInspectorProgressAddButtonMouseArea"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 48 * inspector.pixelScaleFactor
            enabled: !inspector.itemIsReadOnly
            onClicked: extInspectorProgressInput.addSteps()
        }
    }

    Rectangle {
        objectName: "extInspectorProgressCommentBox"
        anchors.top: extInspectorProgressLabelFrame.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 8 * inspector.pixelScaleFactor
        anchors.rightMargin: 8 * inspector.pixelScaleFactor
        anchors.bottomMargin: 8 * inspector.pixelScaleFactor
        visible: extInspectorProgressInput.expanded
        color: "transparent"
        border.width: 1
        border.color: inspector.divisionLineColor
        radius: inspector.pickerButtonRadius
        clip: true

        Flickable {
            id: flickable
            objectName: "extInspectorProgressNoteFlickable"
            anchors.fill: parent
            pixelAligned: true

            TextArea.flickable: TextArea {
                id: extInspectorProgressNotePreview
                objectName: "extInspectorProgressNotePreview"
                color: inspector.inspectorDarkUIStyle ? "white" : "black"
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                selectByMouse: true
                selectByKeyboard: true
                selectionColor: "#52a2ff"
                selectedTextColor: "black"
                activeFocusOnPress: true
                focus: false
            }

            ScrollBar.vertical: progressNoteVerticalScrollbar_.enabled ? progressNoteVerticalScrollbar_ : null

            ScrollBar {
                id: progressNoteVerticalScrollbar_
                objectName: "progressNoteVerticalScrollbar_"
                enabled: !KDTheme.uiFeatureTouchOptimized()
                visible: enabled
                interactive: enabled
            }
        }

        Text {
            objectName: "extInspectorProgressNotePlaceholder"
            anchors.centerIn: parent
            text: qsTr("Add Comment")
            font: inspector.labelInfoFont
            color: inspector.deactivatedTextColor
            visible: !extInspectorProgressNotePreview.activeFocus
                     && extInspectorProgressNotePreview.text === ""
        }
    }
}
