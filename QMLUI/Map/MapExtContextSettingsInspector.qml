import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0
import "../Inspector"

// The context settings inspector: the shown context's values as the scene
// controller writes them, the style its rows read, the header with the
// name, flag and type tabs, and the scrolling column of the colour, light,
// note, parent, contact, address and location rows. The loading step
// pushes the values into the controls; every change goes straight to a
// controller slot, never while the controller fills.
Rectangle {
    id: mapExtContextSettingsInspector
    objectName: "mapExtContextSettingsInspector"
    focus: true

    // ---------------------------------------------------- host and state

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property bool useInPlacePickers: true
    property bool itemIsLoading: false
    property bool isEditing: false
    property bool inspectorDarkUIStyle: false

    // --------------------------------------------------- the context

    property string contextUID: ""
    property string contextTitle: ""
    property string contextParentUID: ""
    property string contextParentTitle: ""
    property int contextIsFlagged: 0
    property int contextType: 0
    property int contextBackgroundColor: 0
    property int contextStatus: 0
    property string context_adr_email: ""
    property string context_adr_acronym: ""
    property string context_adr_name: ""
    property string context_adr_lastname: ""
    property string context_adr_phone: ""
    property string context_adr_company: ""
    property string context_adr_division: ""
    property string context_adr_team: ""
    property string context_adr_street: ""
    property string context_adr_zip: ""
    property string context_adr_city: ""
    property string context_adr_country: ""
    property string context_location_name: ""
    property string context_latitude: ""
    property string context_longitude: ""
    property bool contextHasNote: false
    property string contextNote: ""
    property string contextCreatedDTS: ""
    // Written by the controller; not shown.
    property string contextModifiedDTS: ""

    // ----------------------------------------------------- the style

    property color deactivatedTextColor: inspectorDarkUIStyle ? "#d0ffffff" : "#9a9a9a"
    property color activatedTextColor: inspectorDarkUIStyle ? "white" : "black"
    property color divisionLineColor: inspectorDarkUIStyle ? "#252525" : "#c8c7cc"
    property color titleInputBackgroundColor: labelLineBackgroundColor
    property color titleInputLabelColor: inspectorDarkUIStyle ? "white" : "black"
    property color labelLineBackgroundColor: inspectorDarkUIStyle ? "#a2000000" : "#a2ffffff"

    property bool runsOnDesktop: kdPlatformOS !== "android" && kdPlatformOS !== "ios"
    property int layoutFontBaseSize: 13 * pixelScaleFactor
    property int labelLineHeight: (kdPlatformOS === "winrt" ? 38 : runsOnDesktop ? 32 : 48) * pixelScaleFactor
    property bool enableSectionSpacer: true
    property int sectionSpacerHeight: (runsOnDesktop ? 24 : 32) * pixelScaleFactor
    property font titleFont: kdPlatformOS === "ios" || kdPlatformOS === "android" ? KDTheme.thinFont(titleFontSize)
                                                                                 : KDTheme.lightFont(titleFontSize)
    property int titleFontSize: layoutFontBaseSize
                                + (kdPlatformOS === "ios" || kdPlatformOS === "android" ? 6 : 4) * pixelScaleFactor
    property int pickerButtonSize: (kdPlatformOS === "winrt" ? 28 : runsOnDesktop ? 20 : 32) * pixelScaleFactor
    property int pickerButtonRadius: typeof QtHandler !== "undefined" && QtHandler ? QtHandler.pickerButtonRadius() : 0
    property font pickerButtonFont: KDTheme.lightFont(pickerButtonFontSize)
    property int pickerButtonFontSize: layoutFontBaseSize + (kdPlatformOS === "ios" ? 5 : 2) * pixelScaleFactor
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property int labelFontSize: layoutFontBaseSize
                                + (kdPlatformOS === "winrt" ? 2 : runsOnDesktop ? 0 : 5) * pixelScaleFactor
    property font labelInfoFont: KDTheme.lightFont(labelInfoFontSize)
    property int labelInfoFontSize: layoutFontBaseSize + (runsOnDesktop ? -3 : 2) * pixelScaleFactor

    // ----------------------------------------------------- functions

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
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

    // A choice on one of the header's or column's segmented or colour
    // controls: the edits end and the pickers close either way; a fill,
    // which sets the controls and so makes them report, stores nothing.
    // The control shows the choice once the controller has it.
    function storeChoice(control, property, setter, value) {
        QtHandler.endEdit(true)
        QtHandler.closeAllPickers()
        if (itemIsLoading)
            return false
        QtHandler[setter](contextUID, value)
        control[property] = value
        return true
    }

    // The parent picker's list is made anew at each opening and after a
    // pick.
    function reloadParentPicker() {
        QtHandler.resetContextModelForSelector("extInspectorContextSettingsParentInPlacePickerSelector", "", "",
                                               false, true)
    }

    function toggleParentPicker() {
        QtHandler.endEdit(true)
        trace("TOGGLE Project TUMBLER")
        extInspectorProject.inPlacePickerVisible = !extInspectorProject.inPlacePickerVisible
        if (!extInspectorProject.inPlacePickerVisible)
            return
        reloadParentPicker()
        extInspectorScrollView.autoScrollToTop(extInspectorProject)
    }

    function openNote() {
        QtHandler.endEdit(true)
        QtHandler.showCommentInspectorForContext(contextUID)
    }

    // ------------------------------------------------ the loading step

    // Brings the controls in line with the values just written; the
    // fields and the rows' visibility follow their own bindings.
    function initUIFromValues() {
        trace("mapExtContextSettingsInspector initUIFromValues")

        extInspectorTitleInput.itemTitle = contextTitle
        extInspectorTitleInput.defaultText = contextTitle
        extInspectorTitleInput.itemIsFlagged = (contextIsFlagged & 1) === 1

        extInspectorContextTypeSelector.segmentSelected = contextType

        extInspectorNoteLabel.color = contextHasNote ? activatedTextColor : deactivatedTextColor
        extInspectorNoteLabel.text = qsTr("Note")
        extInspectorNote.showNotePreview = contextHasNote
        extInspectorNotePreview.text = contextHasNote ? contextNote : ""

        extInspectorMarkerColorPicker.itemColor = contextBackgroundColor
        extInspectorTrafficLightPicker.segmentSelected = contextStatus

        extInspectorContextParentLabel.text = contextParentUID === "" ? qsTr("Top Level Context")
                                                                      : qsTr("Part of ") + contextParentTitle
        extInspectorContextParentLabel.color = activatedTextColor

        var labels = [
            [extInspectorEmail, qsTr("Email")], [extInspectorAddressTitle, qsTr("Alias")],
            [extInspectorAddressFirstName, qsTr("Name")], [extInspectorAddressLastName, qsTr("Last Name")],
            [extInspectorAddressPhone, qsTr("Phone")], [extInspectorAddressCompany, qsTr("Company")],
            [extInspectorAddressDivision, qsTr("Division")], [extInspectorAddressTeam, qsTr("Team")],
            [extInspectorAddressStreet, qsTr("Street")], [extInspectorAddressZIP, qsTr("ZIP")],
            [extInspectorAddressCity, qsTr("City")], [extInspectorAddressCountry, qsTr("Country")],
            [extInspectorMapTitle, qsTr("Map")], [extInspectorMapLatitude, qsTr("Latitude")],
            [extInspectorMapLongitude, qsTr("Longitude")]
        ]
        for (var i = 0; i < labels.length; ++i) {
            labels[i][0].label.text = labels[i][1]
            labels[i][0].label.color = activatedTextColor
        }

        extInspectorHeader.forceActiveFocus()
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
        height: extInspectorTitleInput.height + extInspectorContextType.height
                + 2 * mapExtContextSettingsInspector.pixelScaleFactor

        MapExtInspectorProjectTitleInput {
            id: extInspectorTitleInput
            objectName: "extInspectorTitleInput"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            focus: true
            pixelScaleFactor: mapExtContextSettingsInspector.pixelScaleFactor
            _globalFontRenderType: mapExtContextSettingsInspector._globalFontRenderType
            backgroundColor: mapExtContextSettingsInspector.titleInputBackgroundColor
            labelColor: mapExtContextSettingsInspector.titleInputLabelColor
            font: mapExtContextSettingsInspector.titleFont
            isEditable: true

            onIsEditingChanged: {
                QtHandler.closeAllPickers()
                mapExtContextSettingsInspector.isEditing = extInspectorTitleInput.isEditing
            }
            // The loaded name stays the one compared with until the next
            // fill.
            onTitleUpdated: {
                mapExtContextSettingsInspector.trace("+ QML extInspectorHeader onTitleUpdated:" + title)
                if (mapExtContextSettingsInspector.itemIsLoading || title === mapExtContextSettingsInspector.contextTitle)
                    return
                QtHandler.setNameForContext(mapExtContextSettingsInspector.contextUID, title)
            }
            onSetFlagged: {
                QtHandler.endEdit(true)
                QtHandler.closeAllPickers()
                if (!mapExtContextSettingsInspector.itemIsLoading)
                    QtHandler.setFlaggedForContext(mapExtContextSettingsInspector.contextUID, isFlagged)
            }
        }

        Rectangle {
            objectName: "extInspectorHeaderSeparator"
            anchors.top: extInspectorTitleInput.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1 * mapExtContextSettingsInspector.pixelScaleFactor
            color: mapExtContextSettingsInspector.divisionLineColor
        }

        Rectangle {
            id: extInspectorContextType
            objectName: "extInspectorContextType"
            anchors.top: parent.top
            anchors.topMargin: extInspectorTitleInput.height + 1 * mapExtContextSettingsInspector.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            height: mapExtContextSettingsInspector.labelLineHeight
            color: mapExtContextSettingsInspector.titleInputBackgroundColor

            MapExtInspectorInlineTabs {
                id: extInspectorContextTypeSelector
                objectName: "extInspectorContextTypeSelector"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: mapExtContextSettingsInspector.labelLineHeight
                pixelScaleFactor: mapExtContextSettingsInspector.pixelScaleFactor
                focus: true
                textColor: mapExtContextSettingsInspector.activatedTextColor
                _globalFontRenderType: mapExtContextSettingsInspector._globalFontRenderType
                // A tab's index and value are the stored type.
                model: ListModel {
                    ListElement { label: qsTr("Generic"); value: 0 }
                    ListElement { label: qsTr("People"); value: 1 }
                    ListElement { label: qsTr("Location"); value: 2 }
                    ListElement { label: qsTr("Event"); value: 3 }
                }

                // The rows of the type follow at once, before any reload.
                onTriggered: {
                    if (mapExtContextSettingsInspector.storeChoice(extInspectorContextTypeSelector, "segmentSelected",
                                                                   "setTypeForContext", newSegment))
                        mapExtContextSettingsInspector.contextType = newSegment
                }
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

        onContentYChanged: {
            QtHandler.closeAllPickers()
            flickableItemVerticalScrollbar_.position = visibleArea.yPosition
        }

        // A y in the rows' content as a y of the inspector.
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

                // -------------------------------------- colour and light

                InspectorSectionSpacer {
                    inspector: mapExtContextSettingsInspector
                    objectName: "extInspectorFirstSectionSpacer"
                }
                InspectorDivisionLine {
                    inspector: mapExtContextSettingsInspector
                    objectName: "extInspectorFirstSectionLine"
                    visible: mapExtContextSettingsInspector.enableSectionSpacer
                }

                Item {
                    id: extInspectorMarkerColor
                    objectName: "extInspectorMarkerColor"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtContextSettingsInspector.labelLineHeight

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtContextSettingsInspector.labelLineBackgroundColor
                    }

                    // Reports every change of its colour, a fill's too.
                    AIActionDetailsColorInput {
                        id: extInspectorMarkerColorPicker
                        objectName: "extInspectorMarkerColorPicker"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        height: 20 * mapExtContextSettingsInspector.pixelScaleFactor
                        pixelScaleFactor: mapExtContextSettingsInspector.pixelScaleFactor
                        isEditable: true
                        onTriggered: mapExtContextSettingsInspector.storeChoice(
                                         extInspectorMarkerColorPicker, "itemColor", "setViewSettingsForContext",
                                         newColor)
                    }
                }
                InspectorDivisionLine { inspector: mapExtContextSettingsInspector }

                Item {
                    id: extInspectorTrafficLight
                    objectName: "extInspectorTrafficLight"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtContextSettingsInspector.labelLineHeight

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtContextSettingsInspector.labelLineBackgroundColor
                    }

                    MapExtInspectorInlinePicker3Elements {
                        id: extInspectorTrafficLightPicker
                        objectName: "extInspectorTrafficLightPicker"
                        anchors.fill: parent
                        pixelScaleFactor: mapExtContextSettingsInspector.pixelScaleFactor
                        segment0Title: qsTr("Green")
                        segment1Title: qsTr("Yellow")
                        segment2Title: qsTr("Red")
                        onTriggered: mapExtContextSettingsInspector.storeChoice(
                                         extInspectorTrafficLightPicker, "segmentSelected", "setStatusForContext",
                                         newSegment)
                    }
                }
                InspectorDivisionLine { inspector: mapExtContextSettingsInspector }

                // ------------------------------------------------- note

                InspectorSectionSpacer { inspector: mapExtContextSettingsInspector }
                InspectorDivisionLine {
                    inspector: mapExtContextSettingsInspector
                    visible: mapExtContextSettingsInspector.enableSectionSpacer
                }

                Item {
                    id: extInspectorNote
                    objectName: "extInspectorNote"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtContextSettingsInspector.labelLineHeight
                            + (showNotePreview ? 100 * mapExtContextSettingsInspector.pixelScaleFactor : 0)

                    property bool showNotePreview: false

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtContextSettingsInspector.labelLineBackgroundColor
                    }

                    MouseArea {
                        anchors.fill: parent
                    }

                    Rectangle {
                        id: extInspectorNoteLabelFrame
                        objectName: "extInspectorNoteLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: mapExtContextSettingsInspector.labelLineHeight
                        color: "transparent"
                        focus: true

                        MouseArea {
                            anchors.fill: parent
                            onClicked: mapExtContextSettingsInspector.openNote()
                        }

                        InspectorThemedRowIcon {
                            inspector: mapExtContextSettingsInspector
                            baseName: "kdComment"
                        }

                        Text {
                            id: extInspectorNoteLabel
                            objectName: "extInspectorNoteLabel"
                            anchors.left: parent.left
                            anchors.leftMargin: 44 * mapExtContextSettingsInspector.pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtContextSettingsInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            font: mapExtContextSettingsInspector.labelFont
                            renderType: mapExtContextSettingsInspector._globalFontRenderType
                        }

                        InspectorPickerButton {
                            id: extInspectorNotePicker
                            objectName: "extInspectorNotePicker"
                            inspector: mapExtContextSettingsInspector
                            anchors.right: extInspectorNoteClearPicker.visible ? extInspectorNoteClearPicker.left
                                                                               : parent.right
                            anchors.rightMargin: (extInspectorNoteClearPicker.visible ? 2 : 8)
                                                 * mapExtContextSettingsInspector.pixelScaleFactor

                            InspectorButtonText {
                                inspector: mapExtContextSettingsInspector
                                text: "..."
                            }
                            MouseArea {
                                objectName: "extInspectorNoteDefaultMouseArea"
                                anchors.fill: parent
                                onClicked: mapExtContextSettingsInspector.openNote()
                            }
                        }

                        InspectorPickerButton {
                            id: extInspectorNoteClearPicker
                            objectName: "extInspectorNoteClearPicker"
                            inspector: mapExtContextSettingsInspector
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtContextSettingsInspector.pixelScaleFactor
                            visible: mapExtContextSettingsInspector.contextHasNote

                            InspectorButtonText {
                                inspector: mapExtContextSettingsInspector
                                text: "X"
                            }
                            MouseArea {
                                objectName: "extInspectorNoteClearDefaultMouseArea"
                                anchors.fill: parent
                                onClicked: {
                                    QtHandler.endEdit(true)
                                    if (mapExtContextSettingsInspector.contextHasNote)
                                        QtHandler.clearCommentForProjectOrContext(mapExtContextSettingsInspector.contextUID)
                                }
                            }
                        }
                    }

                    // The note laid out twice as large and drawn shrunk: a
                    // glance at its start. Pictures from outside never load
                    // (the engine's network refuses them).
                    Rectangle {
                        objectName: "extInspectorNotePreviewBox"
                        anchors.top: extInspectorNoteLabelFrame.bottom
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * mapExtContextSettingsInspector.pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * mapExtContextSettingsInspector.pixelScaleFactor
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8 * mapExtContextSettingsInspector.pixelScaleFactor
                        color: "#90feffd3"
                        clip: true
                        visible: extInspectorNote.showNotePreview

                        Text {
                            id: extInspectorNotePreview
                            objectName: "extInspectorNotePreview"
                            x: 8 * mapExtContextSettingsInspector.pixelScaleFactor
                            y: 4 * mapExtContextSettingsInspector.pixelScaleFactor
                            width: (parent.width - 16 * mapExtContextSettingsInspector.pixelScaleFactor) * 2
                            height: (parent.height - 8 * mapExtContextSettingsInspector.pixelScaleFactor) * 2
                            scale: 0.72
                            transformOrigin: Item.TopLeft
                            clip: true
                            opacity: 0.8
                            textFormat: Text.RichText
                            renderType: Text.QtRendering
                        }

                        MouseArea {
                            anchors.fill: parent
                            onClicked: mapExtContextSettingsInspector.openNote()
                        }
                    }
                }
                InspectorDivisionLine { inspector: mapExtContextSettingsInspector }

                // ----------------------------------------------- parent

                InspectorSectionSpacer { inspector: mapExtContextSettingsInspector }
                InspectorDivisionLine {
                    inspector: mapExtContextSettingsInspector
                    visible: mapExtContextSettingsInspector.enableSectionSpacer
                }

                Item {
                    id: extInspectorProject
                    objectName: "extInspectorProject"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtContextSettingsInspector.labelLineHeight
                            + (inPlacePickerVisible ? 220 * mapExtContextSettingsInspector.pixelScaleFactor : 0)
                    focus: true

                    property bool inPlacePickerVisible: false

                    Rectangle {
                        anchors.fill: parent
                        color: mapExtContextSettingsInspector.labelLineBackgroundColor
                    }

                    Item {
                        id: extInspectorContextParentLabelFrame
                        objectName: "extInspectorContextParentLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: mapExtContextSettingsInspector.labelLineHeight

                        MapExtInspectorInlineMouseArea {
                            anchors.fill: parent
                            pixelScaleFactor: mapExtContextSettingsInspector.pixelScaleFactor
                            onTriggered: mapExtContextSettingsInspector.toggleParentPicker()
                        }

                        InspectorThemedRowIcon {
                            inspector: mapExtContextSettingsInspector
                            baseName: "project"
                        }

                        Text {
                            id: extInspectorContextParentLabel
                            objectName: "extInspectorContextParentLabel"
                            anchors.left: parent.left
                            anchors.leftMargin: 44 * mapExtContextSettingsInspector.pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtContextSettingsInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            font: mapExtContextSettingsInspector.labelFont
                            renderType: mapExtContextSettingsInspector._globalFontRenderType
                        }

                        InspectorPickerButton {
                            id: extInspectorContextParentPicker
                            objectName: "extInspectorContextParentPicker"
                            inspector: mapExtContextSettingsInspector
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtContextSettingsInspector.pixelScaleFactor

                            InspectorButtonImage {
                                inspector: mapExtContextSettingsInspector
                                baseName: "PickerTabProject14px"
                            }
                            MouseArea {
                                objectName: "extInspectorProjectDefaultMouseArea"
                                anchors.fill: parent
                                onClicked: mapExtContextSettingsInspector.toggleParentPicker()
                            }
                            PickerTriangle {
                                objectName: "extInspectorProjectPickerTriangle"
                                pixelScaleFactor: mapExtContextSettingsInspector.pixelScaleFactor
                                strokeColor: mapExtContextSettingsInspector.divisionLineColor
                                fillColor: mapExtContextSettingsInspector.divisionLineColor
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.top: parent.bottom
                                anchors.topMargin: (kdPlatformOS === "winrt" ? -6 : -2)
                                                   * mapExtContextSettingsInspector.pixelScaleFactor
                                visible: extInspectorProject.inPlacePickerVisible
                                onVisibleChanged: {
                                    mapExtContextSettingsInspector.trace("extInspectorProject PickerTriangle onVisibleChanged")
                                    requestPaint()
                                }
                            }
                        }
                    }

                    Item {
                        objectName: "extInspectorContextParentInPlacePicker"
                        anchors.top: extInspectorContextParentLabelFrame.bottom
                        anchors.topMargin: -1 * mapExtContextSettingsInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorProject.inPlacePickerVisible

                        Rectangle {
                            x: 38 * mapExtContextSettingsInspector.pixelScaleFactor
                            width: parent.width - x
                            height: 1
                            color: mapExtContextSettingsInspector.divisionLineColor
                        }

                        // Made with the row: the row opens it in place.
                        PickerContextInline {
                            id: extInspectorContextSettingsParentInPlacePickerSelector
                            objectName: "extInspectorContextSettingsParentInPlacePickerSelector"
                            anchors.top: parent.top
                            anchors.topMargin: 1
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * mapExtContextSettingsInspector.pixelScaleFactor
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            parentUID: mapExtContextSettingsInspector.contextParentUID
                            itemUID: mapExtContextSettingsInspector.contextUID
                            processTaskAssignmentOnTrigger: false
                            processProjectAssignmentOnTrigger: false
                            processContextParentAssignmentOnTrigger: true
                            darkBackgroundUIStyle: mapExtContextSettingsInspector.inspectorDarkUIStyle
                            pixelScaleFactor: mapExtContextSettingsInspector.pixelScaleFactor
                            labelFontSize: mapExtContextSettingsInspector.labelFontSize
                            onTriggered: {
                                QtHandler.endEdit(true)
                                QtHandler.closeAllPickers()
                                QtHandler.reloadValuesForContextSettingsInspector()
                                text = ""
                                mapExtContextSettingsInspector.reloadParentPicker()
                            }
                        }
                    }
                }
                InspectorDivisionLine { inspector: mapExtContextSettingsInspector }

                // --------------------------------------- contact rows

                InspectorSectionSpacer { inspector: mapExtContextSettingsInspector }
                InspectorDivisionLine {
                    inspector: mapExtContextSettingsInspector
                    visible: mapExtContextSettingsInspector.enableSectionSpacer
                }
                InspectorContextFieldRow {
                    id: extInspectorEmail
                    objectName: "extInspectorEmail"
                    inspector: mapExtContextSettingsInspector
                    field: "context_adr_email"
                    column: "adr_email"
                    iconName: "email"
                    inputMargin: 1
                    leadsItsBlock: true
                }
                InspectorInsetSeparator { inspector: mapExtContextSettingsInspector }
                InspectorContextFieldRow {
                    id: extInspectorAddressTitle
                    objectName: "extInspectorAddressTitle"
                    inspector: mapExtContextSettingsInspector
                    field: "context_adr_acronym"
                    column: "adr_acronym"
                }

                // ---------------------------------------- people rows

                Column {
                    objectName: "extInspectorPeopleSection"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    visible: mapExtContextSettingsInspector.contextType === 1

                    InspectorDivisionLine { inspector: mapExtContextSettingsInspector }
                    InspectorSectionSpacer { inspector: mapExtContextSettingsInspector }
                    InspectorDivisionLine {
                        inspector: mapExtContextSettingsInspector
                        visible: mapExtContextSettingsInspector.enableSectionSpacer
                    }
                    InspectorContextFieldRow {
                        id: extInspectorAddressFirstName
                        objectName: "extInspectorAddressFirstName"
                        inspector: mapExtContextSettingsInspector
                        field: "context_adr_name"
                        column: "adr_name"
                        iconName: "raci"
                        focus: true
                    }
                    InspectorInsetSeparator { inspector: mapExtContextSettingsInspector }
                    InspectorContextFieldRow {
                        id: extInspectorAddressLastName
                        objectName: "extInspectorAddressLastName"
                        inspector: mapExtContextSettingsInspector
                        field: "context_adr_lastname"
                        column: "adr_lastname"
                        focus: true
                    }
                    InspectorInsetSeparator { inspector: mapExtContextSettingsInspector }
                    InspectorContextFieldRow {
                        id: extInspectorAddressPhone
                        objectName: "extInspectorAddressPhone"
                        inspector: mapExtContextSettingsInspector
                        field: "context_adr_phone"
                        column: "adr_phone"
                        focus: true
                    }
                    InspectorInsetSeparator { inspector: mapExtContextSettingsInspector }
                    InspectorContextFieldRow {
                        id: extInspectorAddressCompany
                        objectName: "extInspectorAddressCompany"
                        inspector: mapExtContextSettingsInspector
                        field: "context_adr_company"
                        column: "adr_company"
                        iconName: "company"
                        focus: true
                    }
                    InspectorInsetSeparator { inspector: mapExtContextSettingsInspector }
                    InspectorContextFieldRow {
                        id: extInspectorAddressDivision
                        objectName: "extInspectorAddressDivision"
                        inspector: mapExtContextSettingsInspector
                        field: "context_adr_division"
                        column: "adr_division"
                        focus: true
                    }
                    InspectorInsetSeparator { inspector: mapExtContextSettingsInspector }
                    InspectorContextFieldRow {
                        id: extInspectorAddressTeam
                        objectName: "extInspectorAddressTeam"
                        inspector: mapExtContextSettingsInspector
                        field: "context_adr_team"
                        column: "adr_team"
                        focus: true
                    }
                }

                // --------------------------------------- address rows

                Column {
                    objectName: "extInspectorAddressSection"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    visible: mapExtContextSettingsInspector.contextType === 1
                             || mapExtContextSettingsInspector.contextType === 2

                    InspectorDivisionLine { inspector: mapExtContextSettingsInspector }
                    InspectorSectionSpacer { inspector: mapExtContextSettingsInspector }
                    InspectorDivisionLine {
                        inspector: mapExtContextSettingsInspector
                        visible: mapExtContextSettingsInspector.enableSectionSpacer
                    }
                    InspectorContextFieldRow {
                        id: extInspectorAddressStreet
                        objectName: "extInspectorAddressStreet"
                        inspector: mapExtContextSettingsInspector
                        field: "context_adr_street"
                        column: "adr_street"
                        iconName: "direction"
                        focus: true
                    }
                    InspectorInsetSeparator { inspector: mapExtContextSettingsInspector }
                    InspectorContextFieldRow {
                        id: extInspectorAddressZIP
                        objectName: "extInspectorAddressZIP"
                        inspector: mapExtContextSettingsInspector
                        field: "context_adr_zip"
                        column: "adr_zip"
                        focus: true
                    }
                    InspectorInsetSeparator { inspector: mapExtContextSettingsInspector }
                    InspectorContextFieldRow {
                        id: extInspectorAddressCity
                        objectName: "extInspectorAddressCity"
                        inspector: mapExtContextSettingsInspector
                        field: "context_adr_city"
                        column: "adr_city"
                        focus: true
                    }
                    InspectorInsetSeparator { inspector: mapExtContextSettingsInspector }
                    InspectorContextFieldRow {
                        id: extInspectorAddressCountry
                        objectName: "extInspectorAddressCountry"
                        inspector: mapExtContextSettingsInspector
                        field: "context_adr_country"
                        column: "adr_country"
                        focus: true
                    }
                }

                // --------------------------------------- location rows

                Column {
                    objectName: "extInspectorLocationSection"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    visible: mapExtContextSettingsInspector.contextType === 2

                    InspectorDivisionLine { inspector: mapExtContextSettingsInspector }
                    InspectorSectionSpacer { inspector: mapExtContextSettingsInspector }
                    InspectorDivisionLine {
                        inspector: mapExtContextSettingsInspector
                        visible: mapExtContextSettingsInspector.enableSectionSpacer
                    }
                    InspectorContextFieldRow {
                        id: extInspectorMapTitle
                        objectName: "extInspectorMapTitle"
                        inspector: mapExtContextSettingsInspector
                        field: "context_location_name"
                        column: "location_name"
                        iconName: "map"
                        focus: true
                    }
                    InspectorInsetSeparator { inspector: mapExtContextSettingsInspector }
                    InspectorContextFieldRow {
                        id: extInspectorMapLatitude
                        objectName: "extInspectorMapLatitude"
                        inspector: mapExtContextSettingsInspector
                        field: "context_latitude"
                        column: "location_latitude"
                        focus: true
                    }
                    InspectorInsetSeparator { inspector: mapExtContextSettingsInspector }
                    InspectorContextFieldRow {
                        id: extInspectorMapLongitude
                        objectName: "extInspectorMapLongitude"
                        inspector: mapExtContextSettingsInspector
                        field: "context_longitude"
                        column: "location_longitude"
                        editsOnPress: true
                        focus: true
                    }
                }

                // --------------------------------------- creation label

                InspectorDivisionLine { inspector: mapExtContextSettingsInspector }
                Item {
                    id: extInspectorCreated
                    objectName: "extInspectorCreated"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtContextSettingsInspector.labelLineHeight
                    focus: false

                    Text {
                        objectName: "extInspectorCreatedLabel"
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                        font: mapExtContextSettingsInspector.labelInfoFont
                        color: "#c8c7cc"
                        renderType: mapExtContextSettingsInspector._globalFontRenderType
                        text: qsTr("Created: ") + mapExtContextSettingsInspector.contextCreatedDTS
                        visible: mapExtContextSettingsInspector.contextCreatedDTS !== ""
                    }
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

        anchors.top: _flickableTarget.top
        anchors.right: _flickableTarget.right
        anchors.bottom: _flickableTarget.bottom
        orientation: Qt.Vertical
        hoverEnabled: true
        size: _flickableTarget.visibleArea.heightRatio
        active: hovered || pressed || _flickableTarget.moving
        interactive: !KDTheme.uiFeatureTouchOptimized()
        onPressedChanged: {
            if (!pressed)
                _flickableTarget.contentY = position * _flickableTarget.contentHeight
        }
    }
}
