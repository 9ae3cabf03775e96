import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0

// The push button of the dialogs, in one of five platform styles.
Item {
    id: kdDialogButton_

    property real pixelScaleFactor: 1.0
    property string text: ""
    property string iconSource: ""
    property bool isDefault: false
    property int buttonStyle: styleForPlatform(kdPlatformOS)
    property bool wideDisplaySize: true
    property bool useImplicitWidth: true
    property int leftCornerRadius: 0
    property int rightCornerRadius: 0
    property font buttonFont: KDTheme.buttonFontForDialog()
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property string dialogTitle: ""
    property bool pressed_: false
    property bool hovered_: false

    signal clicked()

    width: 160 * pixelScaleFactor
    height: implicitHeight
    implicitHeight: heightForStyle(buttonStyle) * pixelScaleFactor
    implicitWidth: useImplicitWidth ? calcImplicitWidth() : width
    focus: true

    Accessible.role: Accessible.Button
    Accessible.name: "DialogButtonFor" + text
    Accessible.onPressAction: click()

    function styleForPlatform(os) {
        var styles = { "ios": 1, "android": 2, "windows": 3, "osx": 4, "winrt": 5 }
        return styles[os] !== undefined ? styles[os] : 3
    }

    function heightForStyle(style) {
        var heights = { 1: 43, 2: 48, 5: 30 }
        return heights[style] !== undefined ? heights[style] : 26
    }

    function calcImplicitWidth() {
        DocumentTrace.write("KDDialogButton calcImplicitWidth")
        var rowWidth = dialogButtonRow.implicitWidth
        var minimum = (wideDisplaySize ? 128 : 88) * pixelScaleFactor
        var padding = 32 * pixelScaleFactor
        return rowWidth > minimum - padding ? rowWidth + padding : minimum
    }

    // Face and label colour of the current state, first matching row wins.
    function colours() {
        if (buttonStyle === 1)
            return { face: pressed_ && leftCornerRadius === 0 && rightCornerRadius === 0
                           ? "#50444444" : "transparent", label: "#2167e5" }
        if (buttonStyle === 2)
            return { face: pressed_ ? "#50444444" : "transparent", label: "#2167e5" }
        if (buttonStyle === 5) {
            if (isDefault)
                return { face: pressed_ ? "#2167e5" : "#f02167e5", label: "white" }
            return { face: pressed_ ? "#666666" : "#cccccc", label: "black" }
        }
        if (pressed_)
            return { face: "#2167e5", label: "#fefeff" }
        if (hovered_ || isDefault)
            return { face: "#f02167e5", label: "#fefeff" }
        return { face: "#fefeff", label: "#2167e5" }
    }

    function click() {
        hovered_ = false
        clicked()
    }

    Rectangle {
        id: background_
        objectName: "background_"
        anchors.fill: parent
        antialiasing: true
        color: kdDialogButton_.colours().face
        border.color: "#f02167e5"
        border.width: [1, 2, 5].indexOf(kdDialogButton_.buttonStyle) >= 0 ? 0 : 1
        radius: kdDialogButton_.buttonStyle === 4 ? 2 * kdDialogButton_.pixelScaleFactor : 0
    }

    // The pressed shape with rounded bottom corners of the iOS style.
    Canvas {
        id: backgroundShape_
        objectName: "backgroundShape_"

        property color strokeColor: "transparent"
        property color fillColor: "#50444444"

        anchors.fill: parent
        visible: ["android", "windows", "winrt"].indexOf(kdPlatformOS) < 0
                 && (kdDialogButton_.leftCornerRadius !== 0 || kdDialogButton_.rightCornerRadius !== 0)
                 && kdDialogButton_.buttonStyle === 1
                 && kdDialogButton_.pressed_

        onPaint: {
            var ctx = getContext("2d")
            var w = width
            var h = height
            var left = kdDialogButton_.leftCornerRadius
            var right = kdDialogButton_.rightCornerRadius
            ctx.clearRect(0, 0, w, h)
            ctx.lineWidth = 0
            ctx.strokeStyle = strokeColor
            ctx.fillStyle = fillColor
            ctx.beginPath()
            ctx.moveTo(0, 0)
            ctx.lineTo(w, 0)
            if (right === 0) {
                ctx.lineTo(w, h)
            } else {
                ctx.lineTo(w, h - right)
                ctx.arcTo(w, h, w - right, h, right)
            }
            if (left === 0) {
                ctx.lineTo(0, h)
            } else {
                ctx.lineTo(left, h)
                ctx.arcTo(0, h, 0, h - left, left)
                ctx.lineTo(0, 0)
            }
            ctx.closePath()
            ctx.fill()
            if (ctx.lineWidth > 0)
                ctx.stroke()
        }
    }

    Item {
        anchors.centerIn: parent
        width: kdDialogButton_.width
        height: kdDialogButton_.height

        Row {
            id: dialogButtonRow
            objectName: "dialogButtonRow"
            anchors.centerIn: parent
            spacing: 2 * kdDialogButton_.pixelScaleFactor

            Image {
                objectName: "dialogButtonIcon"
                anchors.verticalCenter: parent.verticalCenter
                source: kdDialogButton_.iconSource
                visible: kdDialogButton_.iconSource.length > 0
            }

            Text {
                id: dialogButtonText
                objectName: "dialogButtonText"
                anchors.verticalCenter: parent.verticalCenter
                font: kdDialogButton_.buttonFont
                renderType: kdDialogButton_._globalFontRenderType
                color: kdDialogButton_.colours().label
                text: kdDialogButton_.buttonStyle === 2 ? kdDialogButton_.text.toUpperCase()
                                                        : kdDialogButton_.text
            }
        }
    }

    MouseArea {
        id: kdDialogButtonMouseArea
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false

        onEntered: {
            DocumentTrace.write("KDDialogButton onEntered")
            kdDialogButton_.hovered_ = true
        }
        onExited: {
            DocumentTrace.write("KDDialogButton onExited")
            kdDialogButton_.hovered_ = false
        }
        onPressed: {
            DocumentTrace.write("KDDialogButton onPressed")
            mouse.accepted = true
            kdDialogButton_.pressed_ = true
            if (backgroundShape_.visible)
                backgroundShape_.requestPaint()
        }
        onReleased: {
            DocumentTrace.write("KDDialogButton onReleased")
            kdDialogButton_.pressed_ = false
            if (backgroundShape_.visible)
                backgroundShape_.requestPaint()
        }
        onWheel: {
            DocumentTrace.write("KDDialogButton onWheel")
            wheel.accepted = true
        }
        onClicked: {
            DocumentTrace.write("KDDialogButton onClicked")
            kdDialogButton_.click()
        }
    }
}
