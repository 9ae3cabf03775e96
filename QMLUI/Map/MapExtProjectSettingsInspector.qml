import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// The project settings inspector: the shown project's values as the scene
// controller writes them, the style its rows read, the header with the
// title, flag and category tabs, and the scrolling column of rows. The
// loading step pushes the values into the controls; every change goes
// straight to a controller slot, never while the controller fills.
//
// Not built yet: the rows of the column (run status, colour marker,
// traffic light, note, timeline, participants, parent project, default
// view, view style, dashboard, task defaults, creation date), their steps
// of initUIFromValues and their pickers.
Rectangle {
    id: mapExtProjectSettingsInspector
    objectName: "mapExtProjectSettingsInspector"
    focus: true

    // ---------------------------------------------------- host and state

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property bool inspectorDarkUIStyle: false
    property bool itemIsLoading: false
    property bool isEditing: false
    property bool useInPlacePickers: true

    // --------------------------------------------------- the project

    property string projectUID: ""
    property string projectTitle: ""
    property string projectParentUID: ""
    property string projectParentTitle: ""
    property int projectIsFlagged: 0
    property int projectRunStatus: 0
    property int projectStatus: 0
    property int projectBackgroundColor: 0
    property int projectCategory: 0
    property bool projectHasNote: false
    property string projectNote: ""
    property string projectReviewDTS: ""
    property string projectStartDTS: ""
    property int projectStartYear: 0
    property int projectStartMonth: 0
    property int projectStartDay: 0
    property string projectEndDTS: ""
    property int projectEndYear: 0
    property int projectEndMonth: 0
    property int projectEndDay: 0
    property int projectDefaultViewStyleBehaviour: 0
    property int projectDefaultViewStyle: 0
    property bool displayProjectOnDashboard: false
    property int projectDefaultsBehaviour: 0
    property int defaults_taskPriority: 0
    property int defaults_taskAIDType: 0
    property string projectCreatedDTS: ""
    property string projectModifiedDTS: ""

    // Chip counts, written after the chip rows are filled.
    property int raci_O_PillCount: 0
    property int raci_B_PillCount: 0
    property int raci_P_PillCount: 0
    property int raci_T_PillCount: 0
    property int defaultsContextPillCount: 0
    property int defaults_raci_R_PillCount: 0
    property int defaults_raci_A_PillCount: 0
    property int defaults_raci_C_PillCount: 0
    property int defaults_raci_I_PillCount: 0

    // ----------------------------------------------------- the style

    property color activatedTextColor: inspectorDarkUIStyle ? "white" : "black"
    property color deactivatedTextColor: inspectorDarkUIStyle ? "#d0ffffff" : "#9a9a9a"
    property color divisionLineColor: inspectorDarkUIStyle ? "#252525" : "#c8c7cc"
    property color labelLineBackgroundColor: inspectorDarkUIStyle ? "#a2000000" : "#a2ffffff"
    property color titleInputBackgroundColor: labelLineBackgroundColor
    property color titleInputLabelColor: inspectorDarkUIStyle ? "white" : "black"
    property color markerActiveColor: "#4d9ade"

    property bool runsOnDesktop: kdPlatformOS !== "android" && kdPlatformOS !== "ios"
    property int layoutFontBaseSize: 13 * pixelScaleFactor
    property int labelLineHeight: scaled(32, 38, 48, 48)
    property bool enableSectionSpacer: true
    property int sectionSpacerHeight: scaled(24, 24, 32, 32)
    property int titleFontSize: layoutFontBaseSize + scaled(4, 4, 6, 6)
    property int pickerButtonSize: scaled(20, 28, 32, 32)
    property int pickerButtonRadius: typeof QtHandler !== "undefined" && QtHandler ? QtHandler.pickerButtonRadius() : 0
    property int pickerButtonFontSize: layoutFontBaseSize + scaled(2, 2, 2, 5)
    property int labelFontSize: layoutFontBaseSize + scaled(0, 2, 5, 5)
    property int labelDetailsFontSize: layoutFontBaseSize - 1 * pixelScaleFactor
    property int labelInfoFontSize: layoutFontBaseSize + scaled(-3, -3, 2, 2)

    property font titleFont: runsOnDesktop ? KDTheme.lightFont(titleFontSize) : KDTheme.thinFont(titleFontSize)
    property font pickerButtonFont: KDTheme.lightFont(pickerButtonFontSize)
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property font labelDetailsFont: KDTheme.lightFont(labelDetailsFontSize)
    property font labelInfoFont: KDTheme.lightFont(labelInfoFontSize)

    // ----------------------------------------------------- functions

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // The platform's column of the metrics, scaled; Windows takes the
    // desktop's.
    function scaled(desktop, winrt, android, ios) {
        var value = kdPlatformOS === "winrt" ? winrt : kdPlatformOS === "android" ? android
                  : kdPlatformOS === "ios" ? ios : desktop
        return value * pixelScaleFactor
    }

    function hasSelectedText() { return extInspectorTitleInput.hasSelectedText() }
    function selectedText() { return extInspectorTitleInput.selectedText() }
    function deleteSelectedText() { extInspectorTitleInput.deleteSelectedText() }
    function pasteText(text) { extInspectorTitleInput.pasteText(text) }
    function undo() { extInspectorTitleInput.undo() }
    function redo() { extInspectorTitleInput.redo() }
    function isUndoAvailable() { return extInspectorTitleInput.isUndoAvailable() }
    function isRedoAvailable() { return extInspectorTitleInput.isRedoAvailable() }
    function selectAll() { extInspectorTitleInput.selectAll() }

    function editTitle() { extInspectorTitleInput.edit() }
    function deactivateEdit() { extInspectorTitleInput.endEdit(true) }
    function activateFirstInputOnPanel() {}

    // A title being edited but not changed stays in its edit.
    function reviewAllDataForChanges() {
        if (extInspectorTitleInput.isModified)
            extInspectorTitleInput.endEdit(true)
    }

    // A choice on one of the inspector's segmented or colour controls: the
    // edits end and the pickers close either way; a controller fill, which
    // sets the controls and so makes them report, stores nothing and
    // leaves them as filled. The controller gets the choice first, then
    // the control shows it (segmented controls never select themselves),
    // then whatever else follows it. The setter is a controller slot's
    // name taking the uid and the value, or a function of the value.
    function storeChoice(control, property, setter, value, follow) {
        QtHandler.endEdit(true)
        QtHandler.closeAllPickers()
        if (itemIsLoading)
            return
        if (typeof setter === "function")
            setter(value)
        else
            QtHandler[setter](projectUID, value)
        control[property] = value
        if (follow)
            follow(value)
    }

    // A button of a row with an in-place picker: a press on the button
    // whose value the picker edits opens or closes it; another button's
    // press makes the picker edit its value and opens it. Rows with one
    // button pass no index. Returns whether the picker is open.
    function toggleInPlacePicker(row, index) {
        if (index === undefined || row.inPlacePickerActive === index) {
            row.inPlacePickerVisible = !row.inPlacePickerVisible
        } else {
            row.inPlacePickerActive = index
            row.inPlacePickerVisible = true
        }
        return row.inPlacePickerVisible
    }

    // ------------------------------------------------ the loading step

    // Brings the controls in line with the values just written; the
    // controls' own bindings follow the rest. Nothing here looks at
    // itemIsLoading: the handlers that store do.
    function initUIFromValues() {
        // Line counts and margins of the rows' previews, worked out anew at
        // each call.
        var timelineEntries = 0
        var topMargin = 0
        var raciLines = 0
        var raciTopMargin = 0
        var defaults_raciLines = 0
        var defaults_raciTopMargin = 0

        trace("mapExtProjectSettingsInspector initUIFromValues: " + projectRunStatus)

        extInspectorTitleInput.itemTitle = projectTitle
        extInspectorTitleInput.defaultText = projectTitle
        extInspectorTitleInput.itemIsFlagged = (projectIsFlagged & 1) === 1

        extInspectorTypePicker.segmentSelected = projectCategory
    }

    // ---------------------------------------------------- the frame

    // Beneath the header and the rows: a press ends every edit, storing a
    // pending note, and closes the pickers; neither it nor a hover or a
    // wheel turn reaches the view behind the inspector.
    MouseArea {
        objectName: "extInspectorBackgroundMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onPressed: {
            QtHandler.saveCachedUpdate()
            QtHandler.endEdit(true)
            QtHandler.closeAllPickers()
        }
        onWheel: wheel.accepted = true
    }

    Item {
        id: extInspectorHeader
        objectName: "extInspectorHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: extInspectorTitleInput.height + extInspectorType.height + 2 * mapExtProjectSettingsInspector.pixelScaleFactor

        MapExtInspectorProjectTitleInput {
            id: extInspectorTitleInput
            objectName: "extInspectorTitleInput"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            focus: true
            pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
            _globalFontRenderType: mapExtProjectSettingsInspector._globalFontRenderType
            backgroundColor: mapExtProjectSettingsInspector.titleInputBackgroundColor
            labelColor: mapExtProjectSettingsInspector.titleInputLabelColor
            font: mapExtProjectSettingsInspector.titleFont
            isEditable: true

            onIsEditingChanged: {
                QtHandler.closeAllPickers()
                mapExtProjectSettingsInspector.isEditing = extInspectorTitleInput.isEditing
            }
            // The stored name comes back with the next fill.
            onTitleUpdated: {
                if (mapExtProjectSettingsInspector.itemIsLoading || title === mapExtProjectSettingsInspector.projectTitle)
                    return
                QtHandler.setNameForProject(mapExtProjectSettingsInspector.projectUID, title)
            }
            onSetFlagged: {
                QtHandler.endEdit(true)
                QtHandler.closeAllPickers()
                if (!mapExtProjectSettingsInspector.itemIsLoading)
                    QtHandler.setFlaggedForProject(mapExtProjectSettingsInspector.projectUID, isFlagged)
            }
        }

        Rectangle {
            objectName: "extInspectorHeaderSeparator"
            anchors.top: extInspectorTitleInput.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1 * mapExtProjectSettingsInspector.pixelScaleFactor
            color: mapExtProjectSettingsInspector.divisionLineColor
        }

        Rectangle {
            id: extInspectorType
            objectName: "extInspectorType"
            anchors.top: parent.top
            anchors.topMargin: extInspectorTitleInput.height + 1 * mapExtProjectSettingsInspector.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            height: mapExtProjectSettingsInspector.labelLineHeight
            color: mapExtProjectSettingsInspector.titleInputBackgroundColor
            focus: true

            MapExtInspectorInlineTabs {
                id: extInspectorTypePicker
                objectName: "extInspectorTypePicker"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: mapExtProjectSettingsInspector.labelLineHeight
                pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                focus: true
                textColor: mapExtProjectSettingsInspector.activatedTextColor
                _globalFontRenderType: mapExtProjectSettingsInspector._globalFontRenderType
                // Index and value of a tab are the stored category.
                model: ListModel {
                    ListElement { label: qsTr("Project"); value: 0 }
                    ListElement { label: qsTr("Folder"); value: 1 }
                    ListElement { label: qsTr("Meeting"); value: 2 }
                }

                // The rows that depend on the category follow at once,
                // before any reload.
                onTriggered: mapExtProjectSettingsInspector.storeChoice(
                                 extInspectorTypePicker, "segmentSelected", "setCategoryForProject", newSegment,
                                 function(category) { mapExtProjectSettingsInspector.projectCategory = category })
            }
        }
    }

    Flickable {
        id: extInspectorScrollView
        objectName: "extInspectorScrollView"
        anchors.top: extInspectorHeader.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: extInspectorTaskDetailsScrollArea.height
        flickableDirection: Flickable.VerticalFlick
        clip: true
        pixelAligned: true
        focus: true

        onContentYChanged: {
            QtHandler.closeAllPickers()
            flickableItemVerticalScrollbar_.position = visibleArea.yPosition
        }

        // A y in the rows' content as a y of the inspector, where pop-over
        // pickers are placed.
        function mapY2Scroll(realY) {
            return realY + extInspectorHeader.height - contentY
        }

        // On phones and tablets the row that opens its picker moves to the
        // top.
        function autoScrollToTop(item) {
            if (kdPlatformOS === "android" || kdPlatformOS === "ios")
                contentY = item.y
        }

        Item {
            id: extInspectorTaskDetailsScrollArea
            objectName: "extInspectorTaskDetailsScrollArea"
            x: 0
            y: 0
            width: extInspectorScrollView.width
            height: extInspectorTaskDetailsColumn.height

            Column {
                id: extInspectorTaskDetailsColumn
                objectName: "extInspectorTaskDetailsColumn"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top

                InspectorSectionSpacer {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorFirstSectionSpacer"
                }
                InspectorDivisionLine {
                    inspector: mapExtProjectSettingsInspector
                    objectName: "extInspectorFirstSectionLine"
                    visible: mapExtProjectSettingsInspector.enableSectionSpacer
                }
            }
        }
    }

    // The view jumps to where the handle is let go, not while it is
    // dragged.
    ScrollBar {
        id: flickableItemVerticalScrollbar_
        objectName: "flickableItemVerticalScrollbar_"

        property alias _flickableTarget: extInspectorScrollView

        function traceTarget(event) {
            if (DocumentTrace.isOn())
                mapExtProjectSettingsInspector.trace("_flickableTarget " + event + " SCROLL TO Y " + position * _flickableTarget.contentHeight
                      + " pressed " + pressed)
        }

        anchors.top: _flickableTarget.top
        anchors.right: _flickableTarget.right
        anchors.bottom: _flickableTarget.bottom
        orientation: Qt.Vertical
        hoverEnabled: true
        size: _flickableTarget.visibleArea.heightRatio
        active: hovered || pressed || _flickableTarget.moving
        interactive: !KDTheme.uiFeatureTouchOptimized()
        onPositionChanged: {
            if (pressed)
                traceTarget("onPositionChanged")
        }
        onPressedChanged: {
            traceTarget("onPressedChanged")
            if (!pressed)
                _flickableTarget.contentY = position * _flickableTarget.contentHeight
        }
    }
}
