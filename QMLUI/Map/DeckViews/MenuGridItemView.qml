import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import "LibraryRowDrop.js" as LibraryRowDrop

// One entry of the library list: colour marker, expand control, icon with
// its run-status, sharing and member-type signs, the title that gives way
// to an input while it is renamed, the counter, the edit-mode buttons and
// the Delete button a swipe brings in from the right. The loader that
// loads it is its context object: every value below without a definition
// here is one of the loader's, read by its name; `uid` is the list row's.
// Sizes are logical pixels times pixelScaleFactor. Inside the deck the
// deck's row drop area lies above this view and takes every drag, so the
// row's own drop target only acts under another host.
Rectangle {
    id: menu_item_frame_

    property bool isEditing: false
    property bool isSelected: itemIsSelected
    property bool accessoryButtonVisible: false

    readonly property real s: pixelScaleFactor
    // Whether the row is laid out for its title input; a right-clicked
    // row is renamed without being selected.
    readonly property bool showsInput: isEditing
    readonly property string deckSelectionUID: currentSelectionUID

    color: itemIsSelected ? selectionBackgroundColor : "transparent"

    Accessible.role: Accessible.Button
    Accessible.name: itemUID.substring(0, 8) === "INTERNAL" ? "SidebarMenuShowFromMenuSpecialItem " + itemUID
                                                            : "SidebarMenuShowFromMenuItem"
    Accessible.onPressAction: openList()

    // An open rename is kept, not dropped, when the selection moves, onto
    // or off this row or, for a right-clicked row, between two others.
    onIsSelectedChanged: {
        if (isEditing)
            acceptAndCloseEdit()
    }
    onDeckSelectionUIDChanged: {
        if (isEditing)
            acceptAndCloseEdit()
    }

    // Rows are made by the hundred: no category of their own.
    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // What the deck's click on the row does.
    function openList() {
        trace("MenuGridItemView accessible press " + uid)
        if (librarySection === 0)
            QtHandler.focusSelectionChanged(uid)
        else if (librarySection === 1)
            QtHandler.projectSelectionChanged(uid)
        else if (librarySection === 2)
            QtHandler.contextSelectionChanged(uid)
    }

    function isDesktopPlatform() {
        return kdPlatformOS === "osx" || kdPlatformOS === "windows"
    }

    // --- the swipe button, driven by the deck's swipe

    function enableRightAccessoryButton() {
        swipe_button_.visible = true
    }

    function showRightAccessoryButton() {
        trace("MenuGridItemView showRightAccessoryButton()")
        swipe_button_.visible = true
        accessoryButtonVisible = true
    }

    function verifyAccessoryButtonsAfterSwipe() {
        if (!accessoryButtonVisible)
            swipe_button_.visible = false
    }

    function hideAccessoryButtons() {
        swipe_button_.visible = false
        accessoryButtonVisible = false
    }

    // Rows of the Focus list are not deleted from here.
    function deleteRow() {
        trace("MenuGridItemView delete " + modelType + " " + uid)
        if (modelType === "C")
            QtHandler.deleteContextFromLibrary(uid)
        else if (modelType === "P")
            QtHandler.deleteProjectFromLibrary(uid)
    }

    // --- renaming

    // The title input, made at the first rename: most rows never have one.
    function titleEditor() {
        titleEditLoader.active = true
        return titleEditLoader.item
    }

    // An open edit is neither restarted nor reset.
    function startEdit() {
        trace("MenuGridItemView startEdit() for index " + index + " currentSelectionUID = "
                     + currentSelectionUID)
        if (isEditing) {
            trace("ALERT: ALREADY IN EDIT MODE - BAILING OUT")
            return
        }
        isEditing = true
        var input = titleEditor()
        input.text = name
        input.enabled = true
        input.visible = true
        input.focus = true
        input.forceActiveFocus()
        input.selectAll()
        if (kdPlatformOS === "ios")
            QtHandler.showInputMethod()
    }

    function cancelEdit() {
        trace("MenuGridItemView cancelEdit() for index " + index + " currentSelectionUID = "
                     + currentSelectionUID)
        if (Qt.inputMethod.visible)
            Qt.inputMethod.commit()
        var input = titleEditor()
        input.text = name
        // Closed before the focus goes, which on "ios" would store the name.
        isEditing = false
        input.focus = false
        input.enabled = false
        input.visible = false
    }

    // The title goes out as typed, empty or unchanged too; the model's
    // reload shows it. A project listed in the Focus list is renamed as
    // on the Projects tab; other Focus rows have nothing to store it in.
    function acceptAndCloseEdit() {
        trace("MenuGridItemView acceptAndCloseEdit()")
        // Text still being composed belongs to the title.
        if (Qt.inputMethod.visible)
            Qt.inputMethod.commit()
        var input = titleEditor()
        isEditing = false
        input.enabled = false
        input.visible = false
        input.focus = false
        if (kdPlatformOS === "ios")
            QtHandler.hideInputMethod()
        var title = input.text
        if (librarySection === 1 || (librarySection === 0 && itemType === "P"))
            QtHandler.updateProjectTitle(uid, title)
        else if (librarySection === 2)
            QtHandler.updateContextTitle(uid, title)
    }

    // --- the edit-mode buttons

    // The desktop platforms open the inspector, the others the input.
    function editTitleClicked() {
        if (isDesktopPlatform()) {
            if (isEditing)
                acceptAndCloseEdit()
            QtHandler.toggleLibraryInspector()
            return
        }
        trace("EDIT PROJECT TITLE")
        if (isEditing)
            acceptAndCloseEdit()
        else
            startEdit()
    }

    function jumpToSourceClicked() {
        if (isEditing)
            acceptAndCloseEdit()
        QtHandler.goToProject(itemUID)
    }

    // The hatch of a yellow or red traffic light, above the selection fill
    // and below everything else. It and the signs, the member type and the
    // subtitle are made only for the rows that show them: a tab of rows is
    // drawn sooner without them.
    Loader {
        objectName: "trafficLightLoader"
        anchors.fill: parent
        active: trafficLight === "1" || trafficLight === "2"
        sourceComponent: trafficLightComponent
    }

    Component {
        id: trafficLightComponent

        Rectangle {
            objectName: "trafficLightBackground"
            color: trafficLight === "1" ? "#18e6c800" : trafficLight === "2" ? "#18c62d37" : "transparent"

            Image {
                objectName: "trafficLightHatch"
                anchors.fill: parent
                fillMode: Image.Tile
                horizontalAlignment: Image.AlignLeft
                verticalAlignment: Image.AlignTop
                opacity: 0.4
                source: trafficLight === "1" ? "qrc:/Elements/png/rightDiagonalAmberSmall" + hidpi + ".png"
                      : trafficLight === "2" ? "qrc:/Elements/png/rightDiagonalRedSmall" + hidpi + ".png" : ""
            }
        }
    }

    // Its own mouse area takes the click, so opening or closing a row does
    // not select it.
    Rectangle {
        id: menu_item_expandcollapse_
        objectName: "menu_item_expandcollapse_"
        anchors.left: deleteFrame_.visible ? deleteFrame_.right : parent.left
        anchors.leftMargin: 0
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 24 * s
        color: "transparent"
        visible: level !== -1 && isExpandable && hasChildren && !showsInput

        Image {
            objectName: "menu_item_expandcollapse_image_"
            anchors.centerIn: parent
            width: 16 * s
            height: 16 * s
            source: "qrc:Elements/png/" + (isOpened ? "carretDown" : "carretRight") + (uiStyle === 1 ? "White" : "")
                    + hidpi + ".png"
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: menu_item_expandcollapse_.color = uiStyle === 1 ? "#30ffffff" : "#30000000"
            onExited: menu_item_expandcollapse_.color = "transparent"
            onClicked: {
                trace("MenuGridItemView expand/collapse " + uid + " opened " + isOpened)
                if (isOpened)
                    QtHandler.collapseLibrarySection(uid)
                else
                    QtHandler.expandLibrarySection(uid)
            }
        }
    }

    Rectangle {
        id: dropAsTopleveltaskIndicator
        objectName: "dropAsTopleveltaskIndicator"
        anchors.left: parent.left
        anchors.leftMargin: menu_item_expandcollapse_.x + (level === -1 ? 0 : menu_item_expandcollapse_.width)
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 2 * s
        color: "#4d9adf"
        visible: showDropAsTopleveltaskIndicator
    }

    Rectangle {
        id: menu_item_colormarker_
        objectName: "menu_item_colormarker_"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 3 * s
        visible: colorMarker > 0
        color: colorMarker > 0 ? KDTheme.markerColorForIndex(colorMarker) : "transparent"
    }

    Image {
        id: menu_item_icon_
        objectName: "menu_item_icon_"
        // The expand column counts whether or not the control shows.
        readonly property real inset: level === -1 ? 16 * s
                                    : (isExpandable ? 24 * s : 12 * s) + (deleteFrame_.visible ? deleteFrame_.width : 0)
                                      + (level > 0 ? 12 * s * level : 0)
        anchors.left: parent.left
        anchors.leftMargin: inset
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * s
        height: 24 * s
        visible: !showsInput
        source: currentSelectionUID === itemUID ? itemIconPathSelected : itemIconPath

        Loader {
            id: activityLoader
            anchors.right: parent.right
            anchors.top: parent.top
            width: 10 * s
            height: 10 * s
            readonly property string sign: activity === "1" ? "RunStatusPause10px"
                                         : activity === "2" ? "RunStatusStop10px"
                                         : activity === "3" ? "RunStatusCompleted10px" : ""
            active: sign !== ""
            sourceComponent: Image {
                objectName: "menu_item_activity"
                source: "qrc:/Elements/png/" + activityLoader.sign + hidpi + ".png"
            }
        }

        Loader {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 12 * s
            height: 12 * s
            active: sharedProjectOwner !== "" || sharedProjectPublishedByMe !== ""
            sourceComponent: Rectangle {
                objectName: "menu_item_shared_badge"
                radius: height
                color: sharedProjectOwner !== "" ? KDTheme.uiFlagAsSharedBackgroundColor() : "#444444"

                Image {
                    objectName: "menu_item_shared_by_me"
                    anchors.centerIn: parent
                    width: 10 * s
                    height: 10 * s
                    source: "qrc:/Elements/png/RunStatusSharedWhite10px" + hidpi + ".png"
                }
            }
        }

        Loader {
            anchors.fill: parent
            anchors.rightMargin: 3 * s
            anchors.topMargin: 4 * s
            active: joinedProjectMemberType !== ""
            sourceComponent: Text {
                objectName: "menu_item_joined_member_type"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: joinedProjectMemberType === "0" ? qsTr("TM") : joinedProjectMemberType === "1" ? qsTr("PM") : ""
                textFormat: Text.PlainText
                font: itemBadgeFont
                color: itemIsSelected ? "white" : "#306ddc"
                renderType: fontRenderType
            }
        }
    }

    Rectangle {
        id: menu_item_title_frame_
        objectName: "menu_item_title_frame_"
        anchors.left: menu_item_icon_.right
        anchors.leftMargin: 4 * s
        anchors.right: editFrame_.visible ? editFrame_.left : parent.right
        anchors.rightMargin: 8 * s
        anchors.top: parent.top
        anchors.topMargin: 2 * s
        anchors.bottom: parent.bottom
        anchors.bottomMargin: multiLine ? subtitleFontPixelSize + 6 * s : 2 * s
        color: "transparent"
        visible: !showsInput

        Rectangle {
            id: dropAsSubtaskIndicator
            objectName: "dropAsSubtaskIndicator"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 2 * s
            color: "#4d9adf"
            visible: showDropAsSubtaskIndicator
        }

        Text {
            objectName: "menu_item_title_"
            anchors.fill: parent
            anchors.rightMargin: menu_item_counter_frame_.visible ? 32 * s : 0
            text: name
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            clip: true
            font: itemFont
            renderType: fontRenderType
            color: itemIsSelected ? selectionFontColor : fontColor
            style: itemIsSelected ? Text.Normal : fontStyle
            styleColor: fontStyleColor
        }
    }

    Rectangle {
        id: menu_item_title_edit_frame_
        objectName: "menu_item_title_edit_frame_"
        readonly property bool fullLineEdit: true
        anchors.left: fullLineEdit ? parent.left : menu_item_icon_.right
        anchors.leftMargin: 2 * s
        anchors.right: editFrame_.visible ? editFrame_.left : parent.right
        anchors.rightMargin: 2 * s
        anchors.top: parent.top
        anchors.topMargin: 2 * s
        anchors.bottom: parent.bottom
        anchors.bottomMargin: menu_item_title_frame_.anchors.bottomMargin
        visible: showsInput
        color: visible ? "#60ffffff" : "transparent"
        border.width: visible ? 1 * s : 0
        border.color: "#4d9adf"

        Loader {
            id: titleEditLoader
            anchors.fill: parent
            active: false
            sourceComponent: titleEditComponent
        }
    }

    Component {
        id: titleEditComponent

        TextInput {
            objectName: "menu_item_title_edit_"
            text: name
            // The data layer's limit; a longer name stored before keeps its length.
            maximumLength: Math.max(kdMostNameCharacters, name.length)
            color: itemIsSelected ? "white" : fontColor
            font: itemFont
            renderType: fontRenderType
            horizontalAlignment: TextInput.AlignLeft
            verticalAlignment: TextInput.AlignVCenter
            wrapMode: TextInput.NoWrap
            clip: true
            cursorVisible: isEditing
            selectByMouse: true
            selectionColor: "#b9d4fe"
            enabled: false
            visible: false

            Keys.onEscapePressed: cancelEdit()
            // Return also finishes the editing; whichever of the two comes
            // first stores the title, once.
            onAccepted: {
                if (isEditing)
                    acceptAndCloseEdit()
            }
            // A focus loss keeps the input open, except on "ios", where the
            // keyboard's own close ends the rename.
            onEditingFinished: {
                trace("MenuGridItemView onEditingFinished")
                if (kdPlatformOS === "ios" && isEditing)
                    acceptAndCloseEdit()
            }
        }
    }

    Loader {
        anchors.left: menu_item_title_frame_.left
        anchors.right: menu_item_title_frame_.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2 * s
        height: subtitleFontPixelSize + 2 * s
        active: multiLine
        sourceComponent: subtitleComponent
    }

    Component {
        id: subtitleComponent

        Text {
            objectName: "menu_item_subtitle_"
            text: subtitle
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            clip: true
            font: itemSubtitleFont
            renderType: fontRenderType
            color: itemIsSelected ? selectionFontColor : fontColor
            style: itemIsSelected ? Text.Normal : fontStyle
            styleColor: fontStyleColor
        }
    }

    Rectangle {
        id: dragOverMarkerFrame
        objectName: "dragOverMarkerFrame"
        anchors.fill: parent
        anchors.rightMargin: 1 * s
        clip: true
        color: showDragOverMarker ? "#400354bd" : "transparent"
        border.color: showDragOverMarker ? "#0354bd" : "transparent"
        border.width: showDragOverMarker ? 2 * s : 0
    }

    Rectangle {
        id: menu_item_counter_frame_
        objectName: "menu_item_counter_frame_"
        anchors.right: parent.right
        anchors.rightMargin: 4 * s
        anchors.verticalCenter: parent.verticalCenter
        width: 32 * s
        height: 16 * s
        radius: 3 * s
        color: uiStyle === 1 ? "#181818" : "#434343"
        visible: itemCount > 0 && !editFrame_.visible && !showsInput

        Text {
            objectName: "menu_item_counter_label_"
            anchors.fill: parent
            text: String(itemCount)
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: itemCounterFont
            renderType: fontRenderType
        }
    }

    // The buttons inside the frame, the delete control, the move handle and
    // the swipe button are made only while they show: most rows never show
    // any of them.
    Rectangle {
        id: editFrame_
        objectName: "editFrame_"
        property int buttonWidth: 48 * s
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        // The width of its row of buttons.
        width: buttonWidth * ((showReorderIndictaor ? 1 : 0) + (showEditIndicator ? 1 : 0) + (showJumpToIndictaor ? 1 : 0))
        color: uiStyle === 1 ? "#30ffffff" : "#30000000"
        visible: showReorderIndictaor || showEditIndicator || showJumpToIndictaor

        Loader {
            anchors.fill: parent
            active: editFrame_.visible
            sourceComponent: editFrameButtons
        }
    }

    Component {
        id: editFrameButtons

        Row {
            id: editFrameButtonRow_
            objectName: "editFrameButtonRow_"
            spacing: 0

            // A handle to look at: the deck moves the rows itself.
            Item {
                id: editReorderFrame_
                objectName: "editReorderFrame_"
                property int indicatorSpacing: 3 * s
                property int indicatorHeight: 2 * s
                property int indicatorWidth: 18 * s
                property color indicatorColor: "white"
                width: editFrame_.buttonWidth
                height: editFrameButtonRow_.height
                visible: showReorderIndictaor

                Repeater {
                    model: [2, 0, -2]
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: modelData * editReorderFrame_.indicatorSpacing
                        width: editReorderFrame_.indicatorWidth
                        height: editReorderFrame_.indicatorHeight
                        color: editReorderFrame_.indicatorColor
                    }
                }
            }

            Item {
                objectName: "editTitleFrame_"
                width: editFrame_.buttonWidth
                height: editFrameButtonRow_.height
                visible: showEditIndicator

                Image {
                    objectName: "editTitleFrameImage_"
                    anchors.centerIn: parent
                    width: 32 * s
                    height: 32 * s
                    source: "qrc:/IconSetScreenLight/Regular/png/" + (isDesktopPlatform() ? "ActionInfo32" : "ActionEdit32")
                            + hidpi + ".png"
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: editTitleClicked()
                }
            }

            Item {
                objectName: "jumpToSourceFrame_"
                width: editFrame_.buttonWidth
                height: editFrameButtonRow_.height
                visible: showJumpToIndictaor

                Image {
                    anchors.centerIn: parent
                    width: 20 * s
                    height: 20 * s
                    source: "qrc:Elements/png/RightArrowWhite20px" + hidpi + ".png"
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: jumpToSourceClicked()
                }
            }
        }
    }

    // Its press deletes; the click that follows goes on to the deck's row.
    Rectangle {
        id: deleteFrame_
        objectName: "deleteFrame_"
        property color indicatorColor: uiStyle === 1 ? "white" : "black"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 42 * s
        color: "transparent"
        visible: showDeleteIndicator && !accessoryButtonVisible

        Loader {
            anchors.fill: parent
            active: deleteFrame_.visible
            sourceComponent: deleteControl
        }
    }

    Component {
        id: deleteControl

        Item {
            Rectangle {
                anchors.centerIn: parent
                width: 22 * s
                height: width
                radius: width
                color: "#dd3b30"

                Rectangle {
                    anchors.centerIn: parent
                    width: 11 * s
                    height: 1 * s
                    color: "white"
                }
            }

            MouseArea {
                anchors.fill: parent
                enabled: deleteFrame_.visible
                propagateComposedEvents: true
                onPressed: deleteRow()
            }
        }
    }

    // The deck drags the rows; this handle has no mouse area.
    Rectangle {
        id: moveFrame_
        objectName: "moveFrame_"
        property color indicatorColor: uiStyle === 1 ? "white" : "black"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 48 * s
        color: uiStyle === 1 ? "black" : "white"
        visible: showMoveIndicator && !accessoryButtonVisible

        Loader {
            anchors.fill: parent
            active: moveFrame_.visible
            sourceComponent: moveBars
        }
    }

    Component {
        id: moveBars

        Item {
            Repeater {
                model: [-3, 0, 3]
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 13 * s
                    anchors.rightMargin: 13 * s
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: modelData * s
                    height: 1 * s
                    color: moveFrame_.indicatorColor
                }
            }
        }
    }

    // Starts at the row's right edge, outside it: the deck's swipe slides
    // the whole row left and brings it into view.
    Rectangle {
        id: swipe_button_
        objectName: "swipe_button_"
        x: menu_item_frame_.x + menu_item_frame_.width
        y: menu_item_frame_.y
        width: 112 * s
        height: menu_item_frame_.height
        visible: false
        color: "#dd3b30"

        Loader {
            anchors.fill: parent
            active: swipe_button_.visible
            sourceComponent: swipeButtonFace
        }
    }

    Component {
        id: swipeButtonFace

        Item {
            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 17 * s
                color: "white"
                text: qsTr("Delete")
                textFormat: Text.PlainText
                renderType: fontRenderType
            }

            MouseArea {
                anchors.fill: parent
                enabled: swipe_button_.visible
                propagateComposedEvents: true
                onPressed: deleteRow()
            }
        }
    }

    // Last, above everything else of the row.
    DropArea {
        id: mapDropArea
        objectName: "mapDropArea"
        anchors.fill: parent
        visible: acceptDrop
        keys: LibraryRowDrop.keys

        Rectangle {
            anchors.fill: parent
            color: "#400000ff"
            visible: QtHandler.featureCheckDebugMode()
        }

        onEntered: {
            LibraryRowDrop.traceFormats("MenuGridItemView", "onEntered", drag)
            showDragOverMarker = true
        }
        onExited: {
            LibraryRowDrop.traceFormats("MenuGridItemView", "onExited", drag)
            showDragOverMarker = false
        }
        onDropped: {
            LibraryRowDrop.traceFormats("MenuGridItemView", "onDropped", drop)
            showDragOverMarker = false
            LibraryRowDrop.dispatch(QtHandler, drop, itemUID, librarySection, trace)
        }
    }
}
