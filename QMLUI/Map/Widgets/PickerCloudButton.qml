import QtQuick 2.10

// The wide filled action button of the account and sharing pop-overs:
// lighter under the pointer, darker while pressed; every click reports
// `triggered`, busy or not. While a request runs the host shows four
// squares turning in place of the label. The corner radius is the host
// document's `buttonRadius`.
Rectangle {
    id: buttonRect

    property real pixelScaleFactor: 1
    property color normalColor: "#5291d2"
    property color hoverColor: "#619bd6"
    property color pressColor: "#4b84bf"
    property string text: ""
    property font labelFont
    property color labelColor: "white"
    property int renderType: 0
    property bool showProgressIndicator: false

    signal triggered()

    width: 280 * pixelScaleFactor
    height: 42 * pixelScaleFactor
    color: normalColor
    opacity: showProgressIndicator ? 0.7 : 1.0
    radius: buttonRadius

    Text {
        anchors.fill: parent
        visible: !buttonRect.showProgressIndicator
        text: buttonRect.text
        color: buttonRect.labelColor
        font: buttonRect.labelFont
        renderType: buttonRect.renderType
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Rectangle {
        id: progressIndicatorForInput
        objectName: "progressIndicatorForInput"

        property int activeSegment: 1

        // Strictly the numbers 1 to 4: anything else leaves the squares.
        function activateSegment(seg) {
            var patterns = { 1: [1, 0.7, 0.4, 0.1], 2: [0.1, 1, 0.7, 0.4], 3: [0.4, 0.1, 1, 0.7],
                             4: [0.7, 0.4, 0.1, 1] }
            if (typeof seg !== "number" || patterns[seg] === undefined)
                return
            var fields = [progressField1, progressField2, progressField3, progressField4]
            for (var i = 0; i < 4; ++i)
                fields[i].opacity = patterns[seg][i]
        }

        anchors.centerIn: parent
        width: 24 * buttonRect.pixelScaleFactor
        height: width
        color: "transparent"
        visible: buttonRect.showProgressIndicator

        Component.onCompleted: {
            activateSegment(activeSegment)
            if (visible)
                rotationTimer.start()
        }
        // The effective visibility: hiding the pop-over stops the turn too.
        onVisibleChanged: {
            if (visible)
                rotationTimer.start()
            else
                rotationTimer.stop()
        }

        Rectangle {
            id: progressField1
            objectName: "progressField1"
            anchors.left: parent.left
            anchors.top: parent.top
            width: 10 * buttonRect.pixelScaleFactor
            height: width
            color: "white"
        }

        Rectangle {
            id: progressField2
            objectName: "progressField2"
            anchors.right: parent.right
            anchors.top: parent.top
            width: 10 * buttonRect.pixelScaleFactor
            height: width
            color: "white"
        }

        Rectangle {
            id: progressField3
            objectName: "progressField3"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 10 * buttonRect.pixelScaleFactor
            height: width
            color: "white"
        }

        Rectangle {
            id: progressField4
            objectName: "progressField4"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: 10 * buttonRect.pixelScaleFactor
            height: width
            color: "white"
        }

        Timer {
            id: rotationTimer
            objectName: "rotationTimer"
            interval: 200
            repeat: true
            running: false
            onTriggered: {
                var indicator = progressIndicatorForInput
                indicator.activeSegment = indicator.activeSegment < 4 ? indicator.activeSegment + 1 : 1
                indicator.activateSegment(indicator.activeSegment)
            }
        }
    }

    MouseArea {
        objectName: "pickerCloudButtonMouseArea_"
        anchors.fill: parent
        hoverEnabled: true
        onEntered: buttonRect.color = buttonRect.hoverColor
        onExited: buttonRect.color = buttonRect.normalColor
        onPressed: buttonRect.color = buttonRect.pressColor
        onReleased: buttonRect.color = buttonRect.normalColor
        onClicked: buttonRect.triggered()
    }
}
