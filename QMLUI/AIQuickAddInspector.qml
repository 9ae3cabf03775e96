import QtQuick 2.10
import QtQuick.Controls 2.3
import QtQuick.Window 2.2
import com.kandrovell.KDTheme 1.0
import "imports/KDComponents.2"
import "Map"
import "Map/Widgets"
import "Inspector"

// The quick-add window: a title, a rich-text note, a reminder and contexts
// for a task the window's controller hands to the list named in the
// footer. As a window it draws its own frame and title strip in the dark
// style; as a pop-over (pickerShowHandle) a grey frame with a pointer and
// the light style. The document writes nothing itself: "add" hands title
// and note to QtHandler, which checks the title and files the task.
// The note editor and the two pickers are made when the window first
// shows, or before (makeHeldBackParts()): the start-up makes the window
// hidden and has them made once the main window has shown its first frame.
Item {
    id: maincomponent

    property real pixelScaleFactor: qtPixelScaleFactor
    property int fontRenderType: KDTheme.uiFeatureRenderStyle
    property bool darkBackgroundUIStyle: !pickerShowHandle
    property string windowTitle: qtInputTitle
    property string windowGotFocus: qtWindowGotFocus
    property string windowDisplaysItemOfType: qtItemType
    property bool pickerShowHandle: false
    property int pickerPointToX: 0
    // The reminder picker's sqlDTS, kept here while the picker is not made.
    property string itemSQLDTS: ""
    property color popOverBackgroundColor: pickerShowHandle ? "#444444" : "transparent"
    property color topLabelColor: "white"
    property color titlePanelBackground: darkBackgroundUIStyle ? "transparent" : "#c0ffffff"
    property color tabPanelBackgroundColor: darkBackgroundUIStyle ? "transparent" : "#c0ffffff"
    property color tabPanelTextColor: darkBackgroundUIStyle ? "white" : "black"
    property color tabPanelMarkerColor: "#4d9adf"
    property color tabPanelContentBackgroundColor: darkBackgroundUIStyle ? "#c0e0e0e0" : "white"
    property font topPanelFont: KDTheme.lightFont(18 * pixelScaleFactor)
    property font tabLabelFont: KDTheme.lightFont(15 * pixelScaleFactor)
    property font projectLabelFont: KDTheme.lightFont(12 * pixelScaleFactor)
    property font buttonFont: KDTheme.lightFont(15 * pixelScaleFactor)
    property font footerFont: KDTheme.lightFont(12 * pixelScaleFactor)
    property int buttonRadius: kdPlatformOS === "osx" ? 2 * pixelScaleFactor
                               : kdPlatformOS === "ios" ? 3 * pixelScaleFactor : 0
    property color linkActiveColor: "#4d9adf"
    property color footerColor: darkBackgroundUIStyle ? "#141414" : "#909090"

    focus: true
    Keys.enabled: true
    Keys.onEscapePressed: QtHandler.hide()
    Keys.onCancelPressed: QtHandler.hide()

    onItemSQLDTSChanged: {
        var picker = taskReviewPicker()
        if (!picker)
            return
        picker.sqlDTS = itemSQLDTS
        picker.initFromSQLDTS()
    }

    // Null until made.
    function commentInput() { return noteLoader.item }
    function taskReviewPicker() { return reviewLoader.item ? reviewLoader.item.picker : null }
    function contextPicker() { return contextLoader.item }

    function makeHeldBackParts() {
        noteLoader.active = true
        reviewLoader.active = true
        contextLoader.active = true
    }

    // The view places the document in its window only after making it.
    readonly property bool _shown: Window.window ? Window.window.visible : false
    on_ShownChanged: {
        if (_shown)
            makeHeldBackParts()
    }

    function updatePanelSelection() {
        detailsPanel.selectTab(windowDisplaysItemOfType === "T" ? 0 : 1)
    }

    function setProjectTitle(title) {
        projectTag.text = qsTr("Add to: ") + title
    }

    function activateInputFocus() {
        updatePanelSelection()
    }

    // An editor nobody typed into still holds the HTML of an empty
    // document: that is no note.
    function noteForAdding() {
        var note = commentInput()
        return note && note.length > 0 ? note.text : ""
    }

    // The controller clears the window after an add it accepted.
    function doOp(opcode, operation) {
        if (!taskPage_.visible)
            return
        if (opcode === "add") {
            QtHandler.closeAllPicker()
            QtHandler.quickAddTaskRequested(titleInput.text, noteForAdding())
        } else if (opcode === "clear") {
            QtHandler.closeAllPicker()
            titleInput.text = ""
            if (commentInput())
                commentInput().text = ""
            QtHandler.removeQuickAddTemps()
            QtHandler.dateChanged("review_dt", "")
            // A shown list would keep the ticks just taken away.
            if (tabPanelForContext_.visible && contextPicker())
                contextPicker().resetFilterAndReload()
        }
    }

    PopOver4Picker {
        id: popOverFrame
        objectName: "popOverFrame"
        anchors.fill: parent
        manualPositioning: true
        pixelScaleFactor: maincomponent.pixelScaleFactor
        direction: 0
        pointToX: maincomponent.pickerPointToX
        showHandle: maincomponent.pickerShowHandle
        fillColor: maincomponent.popOverBackgroundColor
        strokeColor: maincomponent.pickerShowHandle ? fillColor : "transparent"

        Item {
            id: content
            objectName: "quickAddContent"
            anchors.fill: parent

            Component.onCompleted: {
                maincomponent.updatePanelSelection()
                maincomponent.setProjectTitle("Inbox")
            }

            KDWindowTitleBar {
                id: kdWindowTitleBar
                objectName: "kdWindowTitleBar"
                visible: !maincomponent.pickerShowHandle
                windowTitle: maincomponent.windowTitle
                windowGotFocus: maincomponent.windowGotFocus
                windowDrawBorder: kdPlatformOS === "windows"
                pixelScaleFactor: maincomponent.pixelScaleFactor
            }

            Item {
                id: topPanel
                objectName: "topPanel"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: (kdWindowTitleBar.visible ? 21 : 0) * maincomponent.pixelScaleFactor
                height: 68 * maincomponent.pixelScaleFactor

                Text {
                    objectName: "topPanelLabel"
                    anchors.fill: parent
                    anchors.margins: 12 * maincomponent.pixelScaleFactor
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Add Task")
                    color: maincomponent.topLabelColor
                    font: maincomponent.topPanelFont
                    renderType: maincomponent.fontRenderType
                }

                Rectangle {
                    id: topPanelBottomLine
                    objectName: "topPanelBottomLine"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1 * maincomponent.pixelScaleFactor
                    color: maincomponent.windowGotFocus === "1" ? kdWindowTitleBar.titleBarActivatedBottomLineColor
                                                                : kdWindowTitleBar.titleBarDeactivatedBottomLineColor
                }
            }

            Item {
                id: taskPage_
                objectName: "taskPage_"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: topPanel.bottom
                anchors.bottom: footerPanel.top

                Rectangle {
                    id: titlePanel
                    objectName: "titlePanel"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: 48 * maincomponent.pixelScaleFactor
                    color: maincomponent.titlePanelBackground

                    AIQuickAddTitleInput {
                        id: titleInput
                        objectName: "titleInput"
                        anchors.fill: parent
                        anchors.leftMargin: 8 * maincomponent.pixelScaleFactor
                        anchors.rightMargin: 8 * maincomponent.pixelScaleFactor
                        anchors.topMargin: 4 * maincomponent.pixelScaleFactor
                        anchors.bottomMargin: 4 * maincomponent.pixelScaleFactor
                        pixelScaleFactor: maincomponent.pixelScaleFactor
                        focus: taskPage_.visible
                        textColor: maincomponent.darkBackgroundUIStyle ? "white" : "black"
                        placeholderColor: maincomponent.darkBackgroundUIStyle ? "#88ffffff" : "#444444"
                        onAddTask: maincomponent.doOp("add", qsTr("Add"))
                    }
                }

                Rectangle {
                    id: detailsPanel
                    objectName: "detailsPanel"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: titlePanel.bottom
                    anchors.bottom: parent.bottom
                    color: maincomponent.tabPanelBackgroundColor

                    property int tabWidths: 80 * maincomponent.pixelScaleFactor
                    property int tabHeights: 32 * maincomponent.pixelScaleFactor

                    // Each panel reloads what it shows as it is shown or
                    // hidden; another number changes nothing.
                    function selectTab(tab) {
                        if (tab !== 0 && tab !== 1 && tab !== 2)
                            return
                        tab0.isSelected = false
                        tab1.isSelected = false
                        tab2.isSelected = false
                        QtHandler.closeAllPicker()
                        var tabs = [tab0, tab1, tab2]
                        var panels = [tabPanelForComment_, tabPanelForReview_, tabPanelForContext_]
                        tabs[tab].isSelected = true
                        for (var i = 0; i < panels.length; ++i)
                            panels[i].visible = i === tab
                    }

                    Row {
                        id: tabRow_
                        objectName: "tabRow_"
                        anchors.top: parent.top
                        anchors.topMargin: 8 * maincomponent.pixelScaleFactor
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: detailsPanel.tabHeights
                        spacing: 12 * maincomponent.pixelScaleFactor

                        AIInspectorTabPanelTab {
                            id: tab0
                            objectName: "tab0"
                            width: detailsPanel.tabWidths
                            height: detailsPanel.tabHeights
                            pixelScaleFactor: maincomponent.pixelScaleFactor
                            text: qsTr("Note")
                            textColor: maincomponent.tabPanelTextColor
                            backgroundColor: "transparent"
                            selectionColor: maincomponent.tabPanelMarkerColor
                            titleFont: maincomponent.tabLabelFont
                            isSelected: true
                            onTriggered: detailsPanel.selectTab(0)
                        }

                        AIInspectorTabPanelTab {
                            id: tab1
                            objectName: "tab1"
                            width: detailsPanel.tabWidths
                            height: detailsPanel.tabHeights
                            pixelScaleFactor: maincomponent.pixelScaleFactor
                            text: qsTr("Reminder")
                            textColor: maincomponent.tabPanelTextColor
                            backgroundColor: "transparent"
                            selectionColor: maincomponent.tabPanelMarkerColor
                            titleFont: maincomponent.tabLabelFont
                            onTriggered: detailsPanel.selectTab(1)
                        }

                        AIInspectorTabPanelTab {
                            id: tab2
                            objectName: "tab2"
                            width: detailsPanel.tabWidths
                            height: detailsPanel.tabHeights
                            pixelScaleFactor: maincomponent.pixelScaleFactor
                            text: qsTr("Context")
                            textColor: maincomponent.tabPanelTextColor
                            backgroundColor: "transparent"
                            selectionColor: maincomponent.tabPanelMarkerColor
                            titleFont: maincomponent.tabLabelFont
                            onTriggered: detailsPanel.selectTab(2)
                        }
                    }

                    Rectangle {
                        id: tabPanelBottomLine
                        objectName: "tabPanelBottomLine"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: tabRow_.bottom
                        height: 1
                        color: maincomponent.tabPanelMarkerColor
                    }

                    Rectangle {
                        id: tabPanelContentRect
                        objectName: "tabPanelContentRect"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: tabPanelBottomLine.bottom
                        anchors.bottom: parent.bottom
                        anchors.topMargin: 1 * maincomponent.pixelScaleFactor
                        anchors.bottomMargin: 1 * maincomponent.pixelScaleFactor
                        color: maincomponent.tabPanelContentBackgroundColor

                        Item {
                            id: tabPanelForComment_
                            objectName: "tabPanelForComment_"
                            anchors.fill: parent

                            Loader {
                                id: noteLoader
                                objectName: "noteLoader"
                                anchors.fill: parent
                                anchors.margins: 6 * maincomponent.pixelScaleFactor
                                active: false
                                focus: true

                                sourceComponent: AIActionDetailsCommentInput {
                                    objectName: "commentInput"
                                    anchors.fill: parent
                                    pixelScaleFactor: maincomponent.pixelScaleFactor
                                    ribbonBarVisible: true
                                    showBorderFrame: false
                                    focus: true
                                }
                            }
                        }

                        Item {
                            id: tabPanelForReview_
                            objectName: "tabPanelForReview_"
                            anchors.fill: parent
                            visible: false
                            onVisibleChanged: {
                                if (maincomponent.taskReviewPicker())
                                    maincomponent.taskReviewPicker().initFromSQLDTS()
                            }

                            Loader {
                                id: reviewLoader
                                objectName: "reviewLoader"
                                anchors.fill: parent
                                active: false

                                sourceComponent: Item {
                                    property alias picker: taskReviewPicker

                                    anchors.fill: parent

                                    PickerReviewDateInline {
                                        id: taskReviewPicker
                                        objectName: "taskReviewPicker"
                                        anchors.top: parent.top
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        width: 408 * maincomponent.pixelScaleFactor
                                        height: 204 * maincomponent.pixelScaleFactor
                                        pixelScaleFactor: maincomponent.pixelScaleFactor
                                        color: "transparent"
                                        labelColor: maincomponent.footerColor
                                        timeLabelColor: maincomponent.footerColor
                                        weekdayLabelColor: maincomponent.footerColor
                                        // A reminder taken before the picker was made shows in it.
                                        sqlDTS: maincomponent.itemSQLDTS
                                        onSqlDTSChanged: maincomponent.itemSQLDTS = sqlDTS
                                        Component.onCompleted: {
                                            if (sqlDTS !== "")
                                                initFromSQLDTS()
                                        }
                                    }

                                    // Written by the picker's calendar script, which
                                    // finds it by its id.
                                    Text {
                                        id: footerLabel
                                        objectName: "footerLabel"
                                        anchors.left: taskReviewPicker.left
                                        anchors.leftMargin: 8 * maincomponent.pixelScaleFactor
                                        anchors.right: removeLabel.left
                                        anchors.rightMargin: 8 * maincomponent.pixelScaleFactor
                                        anchors.top: taskReviewPicker.bottom
                                        anchors.topMargin: 4 * maincomponent.pixelScaleFactor
                                        anchors.bottom: parent.bottom
                                        horizontalAlignment: Text.AlignLeft
                                        verticalAlignment: Text.AlignVCenter
                                        textFormat: Text.PlainText
                                        color: maincomponent.footerColor
                                        font: maincomponent.footerFont
                                        renderType: maincomponent.fontRenderType
                                    }

                                    Text {
                                        id: removeLabel
                                        objectName: "removeLabel"
                                        anchors.right: taskReviewPicker.right
                                        anchors.rightMargin: 8 * maincomponent.pixelScaleFactor
                                        anchors.top: taskReviewPicker.bottom
                                        anchors.topMargin: 4 * maincomponent.pixelScaleFactor
                                        anchors.bottom: parent.bottom
                                        width: implicitWidth
                                        visible: maincomponent.itemSQLDTS !== ""
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                        text: qsTr("Remove")
                                        color: maincomponent.linkActiveColor
                                        font: maincomponent.footerFont
                                        renderType: maincomponent.fontRenderType

                                        MouseArea {
                                            objectName: "removeLabelArea"
                                            anchors.fill: parent
                                            onClicked: taskReviewPicker.dateDeselected()
                                        }
                                    }
                                }
                            }
                        }

                        Item {
                            id: tabPanelForContext_
                            objectName: "tabPanelForContext_"
                            anchors.fill: parent
                            visible: false
                            onVisibleChanged: {
                                if (maincomponent.contextPicker())
                                    maincomponent.contextPicker().resetFilterAndReload()
                            }

                            Loader {
                                id: contextLoader
                                objectName: "contextLoader"
                                anchors.fill: parent
                                active: false

                                sourceComponent: PickerContextInline {
                                    objectName: "pickerContextInlinePicker_"
                                    anchors.top: parent.top
                                    anchors.bottom: parent.bottom
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 408 * maincomponent.pixelScaleFactor
                                    pixelScaleFactor: maincomponent.pixelScaleFactor
                                    contextType: ""
                                    enabled: true
                                    color: "transparent"
                                    filterBarFrameColor: maincomponent.darkBackgroundUIStyle ? "#82ffffff" : "#12000000"
                                    filterBarPlaceholderColor: maincomponent.footerColor
                                }
                            }
                        }
                    }
                }
            }

            Item {
                id: footerPanel
                objectName: "footerPanel"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: addButton.height + 16 * maincomponent.pixelScaleFactor

                PickerCloudButton {
                    id: addButton
                    objectName: "addButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 12 * maincomponent.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 128 * maincomponent.pixelScaleFactor
                    height: 34 * maincomponent.pixelScaleFactor
                    pixelScaleFactor: maincomponent.pixelScaleFactor
                    text: qsTr("Add")
                    labelColor: "white"
                    labelFont: maincomponent.buttonFont
                    radius: maincomponent.buttonRadius
                    renderType: maincomponent.fontRenderType
                    onTriggered: maincomponent.doOp("add", qsTr("Add"))
                }

                PickerCloudButton {
                    id: clearButton
                    objectName: "clearButton"
                    anchors.right: addButton.left
                    anchors.rightMargin: 8 * maincomponent.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 128 * maincomponent.pixelScaleFactor
                    height: 34 * maincomponent.pixelScaleFactor
                    pixelScaleFactor: maincomponent.pixelScaleFactor
                    text: qsTr("Clear")
                    normalColor: "transparent"
                    hoverColor: "#262626"
                    pressColor: "black"
                    labelColor: "white"
                    labelFont: maincomponent.buttonFont
                    radius: maincomponent.buttonRadius
                    renderType: maincomponent.fontRenderType
                    onTriggered: maincomponent.doOp("clear", qsTr("Clear"))
                }

                Item {
                    id: projectTag
                    objectName: "projectTag"
                    anchors.left: parent.left
                    anchors.leftMargin: 12 * maincomponent.pixelScaleFactor
                    anchors.right: clearButton.left
                    anchors.rightMargin: 8 * maincomponent.pixelScaleFactor
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom

                    property string text: ""

                    onTextChanged: buttonText.text = text

                    Text {
                        id: buttonText
                        objectName: "buttonText"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        height: implicitHeight
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: "white"
                        font: maincomponent.projectLabelFont
                        renderType: maincomponent.fontRenderType
                    }
                }
            }
        }
    }
}
