import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// The task column of the My Day window: the tasks of Today, the Inbox or
// Overdue under a bar of three tabs. The My Day handler builds the task
// model of the selected tab and writes it into `model`; a click on a row
// ticks the task off or on through the handler, a click on a tab asks for
// its list again, and links dropped on a tab's buttons become tasks of its
// list. Rows are made near the view only; what every row shares (fonts,
// platform values, colours, pictures) is worked out here once.
Item {
    id: taskPanel

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property color panelbaseColor: "transparent"
    property color textColor: "white"
    property color boxFillColor: KDTheme.addAlphaToColor(textColor, 8)
    property color divisionLineColor: KDTheme.addAlphaToColor(textColor, 20)
    property int platformFontAdjust: platformValue({ windows: -1, osx: 0, android: 2, ios: 1, winrt: 2 }, 0)
    property int baseSize: platformFontAdjust + 12
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property font tabFont
    property font taskFont
    property font infoFont
    property bool showDropButtons: kdPlatformOS === "osx" || kdPlatformOS === "windows"
    property bool showGoToButtons: kdPlatformOS === "osx" || kdPlatformOS === "windows"
    property alias model: taskListView_.model
    property alias selectedTab: tabBar_.selectedTab

    // Shared by every row.
    readonly property bool hoverTracking: kdPlatformOS !== "ios" && kdPlatformOS !== "android"
    readonly property bool checkBoxAlwaysBordered: kdPlatformOS === "ios" || kdPlatformOS === "android"
                                                   || kdPlatformOS === "winrt"
    readonly property int tabBarHeight: (platformValue({ android: 32, ios: 32, winrt: 32 }, 24)) * pixelScaleFactor
    readonly property int rowHeight: 32 * pixelScaleFactor
    readonly property string completedPicture: "qrc:/Elements/png/ActionCheckboxTaskOnWhite25" + hidpi + ".png"
    readonly property string subtasksPicture: "qrc:/Elements/png/kdSubtasksWhite" + hidpi + ".png"

    function platformValue(values, otherwise) {
        return values.hasOwnProperty(kdPlatformOS) ? values[kdPlatformOS] : otherwise
    }

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // Sizes are whole pixels; the theme raises any below 6.
    function initComponent() {
        var size = Math.floor(baseSize * pixelScaleFactor)
        tabFont = KDTheme.lightFont(size)
        infoFont = KDTheme.thinFont(Math.floor((baseSize + 4) * pixelScaleFactor))
        taskFont = kdPlatformOS === "osx" ? KDTheme.thinFont(size) : KDTheme.lightFont(size)
    }

    // Every click asks for the list again, also on the selected tab.
    function changeTabBarSelection(selection) {
        trace("KDMyDayTaskPanel changeTabBarSelection(selection) " + selection)
        selectedTab = selection
        QtMyDayHandler.updateModelForMyDay()
    }

    function dropOnList(x, y, uri, urlname, comment, listUID) {
        QtMyDayHandler.dropURLOnMap(x, y, uri, urlname, listUID, "P", comment)
    }

    Component.onCompleted: initComponent()
    onPixelScaleFactorChanged: initComponent()
    onModelChanged: trace("KDMyDayTaskPanel MODEL CHANGED " + (model ? model.count : undefined))

    Rectangle {
        anchors.fill: parent
        color: taskPanel.panelbaseColor
    }

    Rectangle {
        id: tabBar_
        objectName: "tabBar_"

        property int selectedTab: 0
        property int buttonCount: 3
        property int buttonWidth: Math.floor(width / buttonCount)

        anchors.left: taskPanel.left
        anchors.top: taskPanel.top
        anchors.right: taskPanel.right
        height: taskPanel.tabBarHeight
        color: taskPanel.boxFillColor

        KDMyDayTaskPanelTab {
            id: tabLeft_
            objectName: "tabLeft_"
            anchors.left: tabBar_.left
            anchors.top: tabBar_.top
            anchors.bottom: tabBar_.bottom
            width: tabBar_.buttonWidth
            text: qsTr("TODAY")
            font: taskPanel.tabFont
            color: taskPanel.textColor
            renderType: taskPanel._globalFontRenderType
            pixelScaleFactor: taskPanel.pixelScaleFactor
            selected: tabBar_.selectedTab === 0
            hoverTracking: taskPanel.hoverTracking
            showDropButtons: taskPanel.showDropButtons
            showGoToButtons: taskPanel.showGoToButtons
            hoverColor: taskPanel.divisionLineColor
            dropButtonName: "dropToTodayButton_"
            goToButtonName: "goToTodayButton_"
            onSelectRequested: taskPanel.changeTabBarSelection(0)
            onActivateRequested: QtMyDayHandler.activateReviewToday()
            onLinksDropped: taskPanel.dropOnList(x, y, uri, urlname, comment, "INTERNAL REVIEW TODAY")
        }

        KDMyDayTaskPanelTab {
            id: tabCenter_
            objectName: "tabCenter_"
            anchors.left: tabLeft_.right
            anchors.right: tabRight_.left
            anchors.top: tabBar_.top
            anchors.bottom: tabBar_.bottom
            text: qsTr("INBOX")
            font: taskPanel.tabFont
            color: taskPanel.textColor
            renderType: taskPanel._globalFontRenderType
            pixelScaleFactor: taskPanel.pixelScaleFactor
            selected: tabBar_.selectedTab === 1
            hoverTracking: taskPanel.hoverTracking
            showDropButtons: taskPanel.showDropButtons
            showGoToButtons: taskPanel.showGoToButtons
            hoverColor: taskPanel.divisionLineColor
            dropButtonName: "dropToInboxButton_"
            goToButtonName: "goToInboxButton_"
            onSelectRequested: taskPanel.changeTabBarSelection(1)
            onActivateRequested: QtMyDayHandler.activateInbox()
            onLinksDropped: taskPanel.dropOnList(x, y, uri, urlname, comment, "GLOBAL INBOX")
        }

        KDMyDayTaskPanelTab {
            id: tabRight_
            objectName: "tabRight_"
            anchors.right: tabBar_.right
            anchors.top: tabBar_.top
            anchors.bottom: tabBar_.bottom
            width: tabBar_.buttonWidth
            text: qsTr("OVERDUE")
            font: taskPanel.tabFont
            color: taskPanel.textColor
            renderType: taskPanel._globalFontRenderType
            pixelScaleFactor: taskPanel.pixelScaleFactor
            selected: tabBar_.selectedTab === 2
            hoverTracking: taskPanel.hoverTracking
            showDropButtons: taskPanel.showDropButtons
            showGoToButtons: taskPanel.showGoToButtons
            hoverColor: taskPanel.divisionLineColor
            dropButtonName: "dropToOverdueButton_"
            goToButtonName: "goToOverdueButton_"
            onSelectRequested: taskPanel.changeTabBarSelection(2)
            onActivateRequested: QtMyDayHandler.activateReviewOverdue()
            onLinksDropped: taskPanel.dropOnList(x, y, uri, urlname, comment, "INTERNAL REVIEW OVERDUE")
        }
    }

    Rectangle {
        id: taskView_
        objectName: "taskView_"
        anchors.left: taskPanel.left
        anchors.right: taskPanel.right
        anchors.top: tabBar_.bottom
        anchors.bottom: taskPanel.bottom
        color: "transparent"

        ListView {
            id: taskListView_
            objectName: "taskListView_"
            anchors.fill: parent
            clip: true
            pixelAligned: true
            delegate: taskListViewItemComponent_
            // Rows beyond the view: at most one view's height each way.
            cacheBuffer: Math.max(0, Math.min(height, 320 * taskPanel.pixelScaleFactor))
            footer: Item {
                width: taskListView_.width
                height: 48 * taskPanel.pixelScaleFactor
            }
            ScrollBar.vertical: taskListViewVerticalScrollbar_.enabled ? taskListViewVerticalScrollbar_ : null
        }

        ScrollBar {
            id: taskListViewVerticalScrollbar_
            objectName: "taskListViewVerticalScrollbar_"
            anchors.top: taskListView_.top
            anchors.right: taskListView_.right
            anchors.bottom: taskListView_.bottom
            orientation: Qt.Vertical
            enabled: !KDTheme.uiFeatureTouchOptimized()
            visible: enabled
            interactive: enabled
        }

        Text {
            objectName: "noTasksText"
            anchors.horizontalCenter: taskView_.horizontalCenter
            anchors.top: taskView_.top
            anchors.topMargin: 48 * taskPanel.pixelScaleFactor
            opacity: 0.82
            font: taskPanel.infoFont
            color: taskPanel.textColor
            renderType: taskPanel._globalFontRenderType
            textFormat: Text.PlainText
            text: qsTr("No tasks")
            visible: taskListView_.count === 0
        }
    }

    Component {
        id: taskListViewItemComponent_

        Item {
            id: taskListViewItem_
            objectName: "taskListViewItem_"

            property bool inHover: false
            property bool itemCompleted: false
            // Asked once, when the row is made.
            property bool hasOpenSubtasks: QtMyDayHandler.hasOpenSubtasks(uid)
            readonly property string itemUID: uid
            readonly property bool bordered: taskPanel.checkBoxAlwaysBordered || inHover

            width: taskListView_.width
            height: taskPanel.rowHeight

            Rectangle {
                objectName: "itemCheckBox"
                x: 4 * taskPanel.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 24 * taskPanel.pixelScaleFactor
                height: width
                color: taskPanel.divisionLineColor
                opacity: 0.72
                radius: 2 * taskPanel.pixelScaleFactor
                border.color: taskPanel.textColor
                border.width: taskListViewItem_.bordered ? 1 : 0

                Rectangle {
                    objectName: "itemSubtaskMark"
                    x: 10 * taskPanel.pixelScaleFactor
                    y: x
                    width: x
                    height: x
                    visible: taskListViewItem_.hasOpenSubtasks
                    color: taskPanel.divisionLineColor
                    radius: 2 * taskPanel.pixelScaleFactor
                    border.color: taskPanel.textColor
                    border.width: taskListViewItem_.bordered ? 1 : 0
                }
            }

            Image {
                objectName: "itemCompletedImage"
                x: 6 * taskPanel.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 25 * taskPanel.pixelScaleFactor
                height: 22 * taskPanel.pixelScaleFactor
                smooth: true
                visible: taskListViewItem_.itemCompleted
                source: taskListViewItem_.itemCompleted ? taskPanel.completedPicture : ""
            }

            // Ends before the subtask picture's place, shown or not.
            Text {
                objectName: "itemTitle"
                anchors.left: parent.left
                anchors.leftMargin: 40 * taskPanel.pixelScaleFactor
                anchors.right: itemSubtasksImage.left
                anchors.rightMargin: 4 * taskPanel.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                font: taskPanel.taskFont
                color: taskPanel.textColor
                renderType: taskPanel._globalFontRenderType
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
                text: name
            }

            Image {
                id: itemSubtasksImage
                objectName: "itemSubtasksImage"
                anchors.right: itemReviewDTTag.left
                anchors.rightMargin: 4 * taskPanel.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 24 * taskPanel.pixelScaleFactor
                height: width
                smooth: true
                visible: taskListViewItem_.hasOpenSubtasks
                source: visible ? taskPanel.subtasksPicture : ""
            }

            Text {
                id: itemReviewDTTag
                objectName: "itemReviewDTTag"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                font: taskPanel.taskFont
                color: taskPanel.textColor
                renderType: taskPanel._globalFontRenderType
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
                // Made once, when the row is made.
                text: review_dt ? QtMyDayHandler.dayMarkupFromDateTime(review_dt) : ""
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: taskPanel.divisionLineColor
            }

            MouseArea {
                objectName: "itemMouseArea"
                anchors.fill: parent
                hoverEnabled: taskPanel.hoverTracking
                onEntered: {
                    if (taskPanel.hoverTracking)
                        taskListViewItem_.inHover = true
                }
                onExited: {
                    if (taskPanel.hoverTracking)
                        taskListViewItem_.inHover = false
                }
                // The row shows the state the task has afterwards: a refused
                // change keeps the mark as it was.
                onClicked: {
                    taskListViewItem_.itemCompleted
                            = QtMyDayHandler.setCompletedStateForUID(!taskListViewItem_.itemCompleted,
                                                                     taskListViewItem_.itemUID)
                    taskListViewItem_.inHover = false
                }
            }
        }
    }
}
