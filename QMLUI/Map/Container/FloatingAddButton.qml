import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The add button in the bottom-right corner of the task area: a click adds
// a top-level task once the double-click interval has passed, a double
// click adds one task instead.
Rectangle {
    id: floatingActionButton
    objectName: "floatingActionButton"

    property real pixelScaleFactor: 1
    property bool runsOnTinyScreen: false
    property int floatingButtonInset: 0
    property int floatingButtonMiniSize: 40 * pixelScaleFactor
    property int floatingButtonDefaultSize: 56 * pixelScaleFactor
    property int deviceMarginRightInset: 0
    property int navigationBarBottomInset: 0
    property bool showActionBar: false
    property bool showFloatingButton: true
    property color floatingActionButtonColor: "#616161"
    property color floatingActionButtonPressedColor: "#2e2e2e"
    property int floatingActionButtonBorderWidth: 0
    property color floatingActionButtonBorderColor: "#50909090"
    // What decides whether the button is offered: the kanban board, the
    // right side bar, the list shown and the slid-in library dock.
    property bool kanbanBoardShown: false
    property bool sideBarShown: false
    property int sideBarWidth: 0
    property string projectUID: ""
    property bool projectIsReadOnly: false
    property bool leftNavIsSlideIn: false
    property bool projectDockVisible: false
    property int dockWidth: 0
    property int containerWidth: 0
    property int iconSize: pixelScaleFactor * 24
    property int baseSize: ["osx", "windows", "winrt"].indexOf(kdPlatformOS) >= 0 ? floatingButtonMiniSize
                           : shared.isTouchPlatform() ? floatingButtonDefaultSize
                           : runsOnTinyScreen ? floatingButtonMiniSize : floatingButtonDefaultSize

    anchors.right: parent.right
    anchors.rightMargin: floatingButtonInset + deviceMarginRightInset
                         + (sideBarShown ? sideBarWidth : 0)
    anchors.bottom: parent.bottom
    anchors.bottomMargin: floatingButtonInset + navigationBarBottomInset
    width: baseSize
    height: baseSize
    radius: baseSize
    z: runsOnTinyScreen ? 0 : 1000
    opacity: showActionBar ? 1.0 : 0.92
    color: floatingActionButtonColor
    border.width: floatingActionButtonBorderWidth
    border.color: floatingActionButtonBorderColor
    visible: actionButtonShown()

    Accessible.name: "ActionBarFloatingAddButton"
    Accessible.role: Accessible.Button
    Accessible.onPressAction: floatingActionButtonMouseArea.clickAction()

    ContainerShared { id: shared }

    // The first rule that applies decides.
    function actionButtonShown() {
        if (kanbanBoardShown)
            return false
        if (runsOnTinyScreen && sideBarShown)
            return false
        if (projectUID === "INTERNAL PROJECT DASHBOARD")
            return false
        if (projectIsReadOnly)
            return false
        if (leftNavIsSlideIn && projectDockVisible
                && width + 2 * anchors.rightMargin > containerWidth - dockWidth)
            return false
        return showFloatingButton
    }

    Rectangle {
        anchors.centerIn: parent
        width: floatingActionButton.iconSize
        height: pixelScaleFactor * 2
        color: "white"
    }

    Rectangle {
        anchors.centerIn: parent
        width: pixelScaleFactor * 2
        height: floatingActionButton.iconSize
        color: "white"
    }

    MouseArea {
        id: floatingActionButtonMouseArea
        objectName: "floatingActionButtonMouseArea"
        anchors.fill: parent

        function clickAction() {
            singleClickTimer_.start()
        }

        onPressed: floatingActionButton.color = floatingActionButtonPressedColor
        onReleased: floatingActionButton.color = floatingActionButtonColor
        onClicked: clickAction()
        onDoubleClicked: {
            singleClickTimer_.stop()
            QtHandler.qmlAddButtonPressed(true)
        }

        Timer {
            id: singleClickTimer_
            objectName: "singleClickTimer_"
            interval: KDTheme.mouseDoubleClickInterval()
            repeat: false
            running: false
            onTriggered: QtHandler.qmlAddTopLevelButtonPressed()
        }
    }
}
