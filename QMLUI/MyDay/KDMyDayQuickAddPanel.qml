import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// The My Day quick-add field: a placeholder box that a click turns into a
// text field with "X" and "ADD". Return, Enter, "ADD" or leaving the field
// hands the text, as typed, to the My Day handler; Escape or "X" drops it.
// A task the handler could not store keeps its text in the field.
Item {
    id: quickAddPanel

    property real pixelScaleFactor: 1.0
    property font baseFont
    property color baseColor: "transparent"
    property color textColor: "white"
    property color placeholderColor: KDTheme.addAlphaToColor(textColor, 136)
    property color borderColor: KDTheme.addAlphaToColor(textColor, 64)
    property color boxFillColor: KDTheme.addAlphaToColor(textColor, 20)
    property bool showPlaceholder: true
    property int platformFontAdjust: ({ osx: 0, windows: -1, android: 2, ios: 1, winrt: 1 })[kdPlatformOS] || 0
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    readonly property real s: pixelScaleFactor

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    function initComponent() {
        baseFont = KDTheme.lightFont(Math.floor((13 + platformFontAdjust) * pixelScaleFactor))
    }

    // What was typed, with a composition the input method has not handed
    // over yet where it stands.
    function typedText() {
        var text = addInput_.text
        var at = addInput_.cursorPosition
        return text.slice(0, at) + addInput_.preeditText + text.slice(at)
    }

    function reset() {
        addInput_.text = ""
        showPlaceholder = true
    }

    function addTask() {
        trace("KDMyDayQuickAddPanel addTask")
        Qt.inputMethod.commit()
        var name = typedText()
        if (name.length > 0 && !QtMyDayHandler.addTaskFromMyDay(name))
            return
        reset()
    }

    function clearTask() {
        trace("KDMyDayQuickAddPanel clearTask")
        Qt.inputMethod.commit()
        reset()
    }

    Component.onCompleted: initComponent()
    onPixelScaleFactorChanged: initComponent()

    Rectangle {
        anchors.fill: quickAddPanel
        color: quickAddPanel.baseColor
    }

    Rectangle {
        id: box
        objectName: "quickAddBox_"
        anchors.left: quickAddPanel.left
        anchors.right: quickAddPanel.right
        anchors.top: quickAddPanel.top
        anchors.topMargin: 4 * quickAddPanel.s
        height: 32 * quickAddPanel.s
        radius: kdPlatformOS === "osx" || kdPlatformOS === "ios" ? 2 * quickAddPanel.s : 0
        color: quickAddPanel.boxFillColor
        border.width: 1
        border.color: quickAddPanel.borderColor

        MouseArea {
            anchors.fill: box
            onClicked: {
                if (!quickAddPanel.showPlaceholder)
                    return
                quickAddPanel.showPlaceholder = false
                addInput_.forceActiveFocus()
            }
        }

        Text {
            objectName: "placeholder_"
            anchors.left: box.left
            anchors.leftMargin: 8 * quickAddPanel.s
            anchors.verticalCenter: box.verticalCenter
            color: quickAddPanel.placeholderColor
            font: quickAddPanel.baseFont
            renderType: quickAddPanel._globalFontRenderType
            text: kdPlatformOS === "ios" || kdPlatformOS === "android" ? qsTr("Tap for quick add")
                                                                      : qsTr("Click to add task")
            visible: quickAddPanel.showPlaceholder
        }

        TextInput {
            id: addInput_
            objectName: "addInput_"
            anchors.left: box.left
            anchors.leftMargin: 8 * quickAddPanel.s
            anchors.right: clearAction_.left
            anchors.rightMargin: 8 * quickAddPanel.s
            anchors.verticalCenter: box.verticalCenter
            color: quickAddPanel.textColor
            font: quickAddPanel.baseFont
            renderType: quickAddPanel._globalFontRenderType
            clip: true
            selectByMouse: true
            selectionColor: "#006cdd"
            visible: !quickAddPanel.showPlaceholder
            enabled: !quickAddPanel.showPlaceholder
            Keys.onReturnPressed: {
                event.accepted = true
                quickAddPanel.addTask()
            }
            Keys.onEnterPressed: {
                event.accepted = true
                quickAddPanel.addTask()
            }
            Keys.onEscapePressed: quickAddPanel.clearTask()
            onEditingFinished: quickAddPanel.addTask()
        }

        KDMyDayQuickAddAction {
            id: clearAction_
            objectName: "clearAction_"
            anchors.right: addAction_.left
            anchors.top: box.top
            anchors.bottom: box.bottom
            width: 24 * quickAddPanel.s
            text: qsTr("X")
            color: quickAddPanel.textColor
            lineColor: quickAddPanel.borderColor
            font: quickAddPanel.baseFont
            renderType: quickAddPanel._globalFontRenderType
            visible: !quickAddPanel.showPlaceholder
            onClicked: quickAddPanel.clearTask()
        }

        KDMyDayQuickAddAction {
            id: addAction_
            objectName: "addAction_"
            anchors.right: box.right
            anchors.top: box.top
            anchors.bottom: box.bottom
            width: contentWidth + 16 * quickAddPanel.s
            text: qsTr("ADD")
            color: quickAddPanel.textColor
            lineColor: quickAddPanel.borderColor
            font: quickAddPanel.baseFont
            renderType: quickAddPanel._globalFontRenderType
            visible: !quickAddPanel.showPlaceholder
            onClicked: quickAddPanel.addTask()
        }
    }
}
