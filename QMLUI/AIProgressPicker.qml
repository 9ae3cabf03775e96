import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDPopOverItem 1.0
import "imports/KDComponents"
import "PopOverInsets.js" as PopOverInsets

// A pop-over of its own window that picks a task's progress among thirteen
// steps: the list keeps the current step in its band, the header names it,
// and the buttons hand the percentage, or 0 for clearing, to the host's
// QtHandler. Sizes are plain pixels: the picker does not scale.
Rectangle {
    id: aiProgressPicker

    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property int progress: 0
    readonly property int progressIndex: indexOfProgress(progress)

    // The percentage each step sets, and the least progress that selects it.
    readonly property var stepPercentages: [0, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 100]
    readonly property var stepThresholds: [5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 100]

    // False while the steps are filled in: the first row turning current
    // then is no choice and leaves the progress as it was.
    property bool stepsFilled: false

    color: "transparent"

    function indexOfProgress(value) {
        for (var i = 0; i < stepThresholds.length; ++i) {
            if (value < stepThresholds[i])
                return i
        }
        return stepThresholds.length
    }

    function onPresetValuesCompleted() {
        DocumentTrace.write("onPresetValuesCompleted: " + progress + "/" + progressIndex)
        progressList.currentIndex = progressIndex
    }

    function setProgessFromPicker() {
        DocumentTrace.write("setProgessFromPicker: " + progress)
        QtHandler.progressAssignmentChanged(progress)
    }

    function clearProgress() {
        DocumentTrace.write("clearProgress")
        QtHandler.progressAssignmentChanged(0)
    }

    ListModel { id: progressModel }

    Component.onCompleted: {
        var labels = [qsTr("00% - Not started"), qsTr("05% - Started"), qsTr("10% - Ongoing"),
                      qsTr("20% - Ongoing"), qsTr("30% - Ongoing"), qsTr("40% - Ongoing"),
                      qsTr("50% - Half done"), qsTr("60% - Ongoing"), qsTr("70% - Ongoing"),
                      qsTr("80% - Ongoing"), qsTr("90% - Nearly completed"), qsTr("95% - Finishing"),
                      qsTr("100% - Completed")]
        for (var i = 0; i < labels.length; ++i)
            progressModel.append({ label: labels[i] })
        stepsFilled = true
    }

    KDPopOverItem {
        objectName: "popOverItem"
        anchors.fill: parent
        color: "black"
        direction: aiProgressPicker.pickerDirection
        showHandle: aiProgressPicker.pickerShowHandle
    }

    Item {
        objectName: "popOverContent"
        anchors.fill: parent
        anchors.topMargin: PopOverInsets.margin(1, aiProgressPicker.pickerShowHandle, aiProgressPicker.pickerDirection, 1)
        anchors.bottomMargin: PopOverInsets.margin(2, aiProgressPicker.pickerShowHandle, aiProgressPicker.pickerDirection, 1)
        anchors.leftMargin: PopOverInsets.margin(3, aiProgressPicker.pickerShowHandle, aiProgressPicker.pickerDirection, 1)
        anchors.rightMargin: PopOverInsets.margin(4, aiProgressPicker.pickerShowHandle, aiProgressPicker.pickerDirection, 1)

        Rectangle {
            id: contentRectangle
            objectName: "contentRectangle"
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#222222" }
                GradientStop { position: 0.5; color: "#3f3b3c" }
                GradientStop { position: 1; color: "#222222" }
            }

            Text {
                objectName: "typeLabel"
                y: 4
                width: parent.width
                height: 18
                clip: true
                text: qsTr("Progress")
                color: "white"
                font.family: "Open Sans"
                font.bold: true
                font.pixelSize: 11
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            KDHDivisionLine {
                y: 22
                width: parent.width
            }

            Item {
                objectName: "durationPickerInputFrame"
                y: 22
                width: 280
                height: parent.height - 30
                anchors.horizontalCenter: parent.horizontalCenter

                Column {
                    objectName: "contentColumn"
                    width: 280

                    Rectangle {
                        objectName: "currentDurationSelectionFrame"
                        width: parent.width
                        height: 48
                        color: "#80000000"

                        Image {
                            id: currentTimeSelectionIcon
                            objectName: "currentTimeSelectionIcon"
                            x: 8
                            width: 14
                            height: 14
                            anchors.verticalCenter: parent.verticalCenter
                            source: "qrc:/Elements/png/PickerTabProgress14px.png"
                        }

                        Text {
                            objectName: "currentDurationSelectionLabel"
                            anchors.left: currentTimeSelectionIcon.right
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: progressList.currentIndex >= 0 && progressList.currentIndex < progressModel.count
                                  ? progressModel.get(progressList.currentIndex).label : ""
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: 17
                        }
                    }

                    Item {
                        width: parent.width
                        height: 1
                    }

                    Item {
                        width: parent.width
                        height: 260

                        ListView {
                            id: progressList
                            objectName: "progressList"
                            anchors.fill: parent
                            clip: true
                            model: progressModel
                            highlightRangeMode: ListView.StrictlyEnforceRange
                            preferredHighlightBegin: 104
                            preferredHighlightEnd: 104
                            snapMode: ListView.SnapToItem
                            // Every new current row, by click, flick or preset, sets the progress.
                            onCurrentIndexChanged: {
                                if (aiProgressPicker.stepsFilled && currentIndex >= 0)
                                    aiProgressPicker.progress = aiProgressPicker.stepPercentages[currentIndex]
                            }
                            delegate: DurationPickerItem { parentListView: progressList }
                        }

                        Item {
                            objectName: "selectionBand"
                            y: 104
                            width: parent.width
                            height: 52

                            Rectangle { width: parent.width; height: 1; color: "#33ffffff" }
                            Rectangle { y: parent.height - 1; width: parent.width; height: 1; color: "#33ffffff" }
                        }
                    }

                    Rectangle {
                        objectName: "buttonBar"
                        width: parent.width
                        height: 48
                        color: "black"

                        Row {
                            id: buttonRow
                            y: 8
                            width: parent.width
                            height: 32
                            spacing: 4

                            Button {
                                objectName: "clearProgressButton"
                                width: buttonRow.width / 2 - 2
                                height: buttonRow.height
                                text: qsTr("Clear Progress")
                                onClicked: aiProgressPicker.clearProgress()
                            }

                            Button {
                                objectName: "setProgressButton"
                                width: buttonRow.width / 2 - 2
                                height: buttonRow.height
                                text: qsTr("Set Progress")
                                onClicked: {
                                    aiProgressPicker.setProgessFromPicker()
                                    QtHandler.hide()
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
