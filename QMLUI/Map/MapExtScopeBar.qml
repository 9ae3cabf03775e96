import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "Container"

// The scope bar between the ribbon and the top bar: a library toggle, the
// choice of projects or contexts with a row of their names that narrows the
// shown list, a search field on the touch platforms and a calendar toggle.
// It keeps no data: the entries come from the scene controller, and every
// choice goes back to it or out as a signal for the host.
Item {
    id: mapExtScopeBar
    objectName: "mapExtScopeBar"

    anchors.fill: parent

    property real pixelScaleFactor: 1
    property bool desktopStyle: true
    property bool optimizeForTouch: true
    property int uiStyle: 0
    // True selects the light marks for a dark bar.
    property bool markerIsWhite: true
    property color backgroundColor: "transparent"
    property color ribbonBackgroundColor: "transparent"
    property bool enableLibrarySidebarToggle: !_mobile
    property bool enableCalendarSidebarToggle: true
    property bool searchFieldTemporaryDisabled: false
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int globalFontRenderType: KDTheme.uiFeatureRenderStyle
    // The render type of the bar's texts; the ribbon's search field uses it too.
    property int fontRenderType: globalFontRenderType

    property int displayScopeThreshold: 600 * pixelScaleFactor
    property int displaySidebarLabelsThreshold: 320 * pixelScaleFactor
    property bool displayScopeSection: width > displayScopeThreshold
    property bool displaySidebarLabels: width > displaySidebarLabelsThreshold

    // Where the host points its scope picker.
    property int scopeButtonInset: scopeFieldFrame.x + scopeFieldExpandMenuFrame.x
    property int scopeButtonWidth: scopeFieldExpandMenuFrame.width

    property bool showSearchField: _mobile && !searchFieldTemporaryDisabled
    property bool isSearching: searchFieldInput.text.length > 0
                               || (searchFieldInput.enabled && searchFieldInput.activeFocus)
    property alias searchText: searchFieldInput.text

    property int topBottomMargin: (desktopStyle ? 2 : 4) * pixelScaleFactor
    property int titleFontSize: pixelScaleFactor * (_mobile ? 15 : (({ osx: 11, windows: 9, winrt: 10 })[kdPlatformOS] || 11))
    property font titleFont: KDTheme.lightFont(titleFontSize)
    property font toggleFont: KDTheme.lightFont(titleFontSize)

    property color deactivatedTextColor: "#9a9a9a"
    property color activatedTextColor: "black"
    property color actionBackgroundColor: _mobile ? "transparent" : "white"
    property color actionLabelColor: _mobile ? (markerIsWhite ? "white" : "black") : activatedTextColor
    property color actionLabelDeactivatedColor: _mobile ? (markerIsWhite ? "#bbbbbb" : "#444444") : deactivatedTextColor
    property color labelColor: markerIsWhite ? "white" : "black"
    property color sectionLabelColor: actionLabelDeactivatedColor
    property color divisionLineColor: markerIsWhite ? "#20ffffff" : (_mobile ? "#28252525" : "#32909090")
    property color ribbonHoverOverlayColor: markerIsWhite ? "#dd393a39" : "#dddddddd"

    readonly property bool _mobile: kdPlatformOS === "ios" || kdPlatformOS === "android"
    readonly property real _fieldHeight: (optimizeForTouch ? 31 : desktopStyle ? 19 : 23) * pixelScaleFactor

    signal leftSideBarButtonClicked()
    signal rightSideBarButtonClicked()
    signal showScopePicker()

    onDisplayScopeSectionChanged: initScopeSectionView()
    onDisplaySidebarLabelsChanged: initScopeSectionView()
    onPixelScaleFactorChanged: initScopeSectionView()
    Component.onCompleted: initScopeSectionView()

    ContainerShared { id: shared }

    // Wide bars keep the search field at the right at a fixed width; narrow
    // ones give it the whole bar, the scope field being hidden.
    function initScopeSectionView() {
        shared.trace("initScopeSectionView with pixelScaleFactor " + pixelScaleFactor)
        leftSideBarToggleButton.displayLabel = displaySidebarLabels
        rightSideBarToggleButton.displayLabel = displaySidebarLabels
        if (displayScopeSection) {
            searchFieldFrame.anchors.left = undefined
            searchFieldFrame.width = 180 * pixelScaleFactor
        } else if (_mobile) {
            searchFieldFrame.anchors.left = mapExtScopeBarHeader.left
            searchFieldFrame.anchors.leftMargin = 4 * pixelScaleFactor
            searchFieldFrame.width = undefined
        } else {
            searchFieldFrame.anchors.left = leftSideBarToggleDiv.right
            searchFieldFrame.anchors.leftMargin = 4 * pixelScaleFactor
        }
    }

    // A press that ends outside the toggle is no click, and clears too.
    function highlightToggle(frame, on) {
        frame.color = on ? ribbonHoverOverlayColor : "transparent"
    }

    function activateSearch() {
        shared.trace("MapExtScopeBar activateSearch")
        searchFieldInput.visible = true
        searchFieldInput.enabled = true
        searchFieldInput.forceActiveFocus()
    }

    function deactivateSearch() {
        shared.trace("MapExtScopeBar deactivateSearch")
        searchFieldInput.focus = false
        searchFieldInput.enabled = false
        searchFieldInput.visible = false
    }

    // The controller resets its search only when there was text; emptying
    // the text runs this once more, which only hides the field again.
    function clearSearch() {
        shared.trace("MapExtScopeBar clearSearch")
        searchFieldInput.enabled = false
        searchFieldInput.visible = false
        if (searchFieldInput.text !== "") {
            searchFieldInput.text = ""
            QtHandler.resetSearch()
        }
    }

    // One request per change: the controller delays the rebuild itself.
    function runSearch() {
        if (searchFieldInput.text.length === 0)
            clearSearch()
        else
            QtHandler.startSearch()
    }

    MouseArea {
        anchors.fill: parent
        onClicked: QtHandler.deselectAll()
    }

    Rectangle {
        id: ribbonBackground
        objectName: "ribbonBackground"
        anchors.fill: parent
        color: mapExtScopeBar.ribbonBackgroundColor
    }

    Rectangle {
        id: mapExtScopeBarHeader
        objectName: "mapExtScopeBarHeader"
        anchors.fill: parent
        color: mapExtScopeBar.backgroundColor

        Item {
            id: leftSideBarToggleButton
            objectName: "leftSideBarToggleButton"
            property bool displayLabel: false
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: leftSideBarToggleImage.width + 8 * pixelScaleFactor
                   + (displayLabel ? leftSideBarToggleLabel.implicitWidth + 4 * pixelScaleFactor : 0)
            visible: mapExtScopeBar.enableLibrarySidebarToggle

            Rectangle {
                id: leftSideBarBackgroundFrame
                objectName: "leftSideBarBackgroundFrame"
                anchors.fill: parent
                anchors.leftMargin: 2 * pixelScaleFactor
                anchors.rightMargin: 2 * pixelScaleFactor
                anchors.topMargin: topBottomMargin
                anchors.bottomMargin: topBottomMargin
                color: "transparent"
                radius: (kdPlatformOS === "osx" || kdPlatformOS === "ios" ? 2 : 0) * pixelScaleFactor
            }

            Image {
                id: leftSideBarToggleImage
                objectName: "leftSideBarToggleImage"
                x: 4 * pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 19 * pixelScaleFactor
                height: width
                source: (markerIsWhite ? "qrc:/Elements/png/scopeBarCollapseLeft2White"
                                       : "qrc:/Elements/png/scopeBarCollapseLeft2") + hidpi + ".png"
            }

            Text {
                id: leftSideBarToggleLabel
                objectName: "leftSideBarToggleLabel"
                anchors.left: leftSideBarToggleImage.right
                anchors.leftMargin: 4 * pixelScaleFactor
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                text: qsTr("Library")
                font: mapExtScopeBar.toggleFont
                color: mapExtScopeBar.labelColor
                renderType: mapExtScopeBar.fontRenderType
                visible: leftSideBarToggleButton.displayLabel
            }

            MouseArea {
                objectName: "leftSideBarToggleArea"
                anchors.fill: parent
                onPressed: highlightToggle(leftSideBarBackgroundFrame, true)
                onCanceled: highlightToggle(leftSideBarBackgroundFrame, false)
                onReleased: if (!containsMouse) highlightToggle(leftSideBarBackgroundFrame, false)
                onClicked: {
                    mapExtScopeBar.leftSideBarButtonClicked()
                    QtHandler.toggleSideBarLeftTriggered()
                    highlightToggle(leftSideBarBackgroundFrame, false)
                }
            }
        }

        Rectangle {
            id: leftSideBarToggleDiv
            objectName: "leftSideBarToggleDiv"
            anchors.left: leftSideBarToggleButton.right
            anchors.leftMargin: 4 * pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 2 * topBottomMargin
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2 * topBottomMargin
            width: 1
            color: divisionLineColor
            visible: leftSideBarToggleButton.visible
        }

        Item {
            id: scopeFieldFrame
            objectName: "scopeFieldFrame"
            anchors.left: leftSideBarToggleDiv.visible ? leftSideBarToggleDiv.right : parent.left
            anchors.leftMargin: (leftSideBarToggleDiv.visible ? 4 : 12) * pixelScaleFactor
            anchors.right: searchFieldFrame.left
            anchors.rightMargin: 4 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: mapExtScopeBar._fieldHeight
            clip: true
            visible: mapExtScopeBar.displayScopeSection

            // The controller's call after each rebuild of the shown list:
            // which kind is chosen and which entry is the active filter.
            function setCurrentScopeFilter(selector, index) {
                shared.trace("function setCurrentScopeFilter(selector, index) " + selector + " - " + index)
                scopeSelectorButtonProjects.selected = selector === 0
                scopeSelectorButtonContexts.selected = selector === 1
                scopeSelectorButtonProjects.pressed = false
                scopeSelectorButtonContexts.pressed = false
                scopeFieldSelectionRow.selectionIndex = index
            }

            // The repeater keeps its entries for a list equal to the one it
            // shows, so it is emptied first: each new list makes new entries,
            // whose marks follow selectionIndex again.
            function reloadSelectionOptions() {
                shared.trace("reloadSelectionOptions")
                var names = null
                if (scopeSelectorButtonProjects.selected)
                    names = QtHandler.currentViewProjectNameList()
                if (scopeSelectorButtonContexts.selected)
                    names = QtHandler.currentViewContextNameList()
                if (names === null)
                    return
                scopeFieldSelectionRow._entryNames = names
                scopeFieldSelectionRepeater.model = []
                scopeFieldSelectionRepeater.model = names.slice(0, entriesThatCanShow())
            }

            // A list may hold a thousand names while a row shows a few dozen,
            // so only the entries up to the row's right edge and two more are
            // made; one past the edge keeps the cut-off mark.
            function entriesThatCanShow() {
                var names = scopeFieldSelectionRow._entryNames
                var padding = 16 * mapExtScopeBar.pixelScaleFactor
                var room = scopeFieldSelectionRow.width
                var fit = 0
                while (fit < names.length && room >= 0)
                    room -= entryMetrics.advanceWidth(names[fit++]) + padding
                return Math.min(names.length, fit + 2)
            }

            // A wider row shows more of the names. Should the measure have
            // come out short, entries at least their padding wide surely
            // reach past the edge.
            function makeEntriesThatCanShow() {
                var row = scopeFieldSelectionRow
                var wanted = entriesThatCanShow()
                if (scopeFieldSelectionRepeater.count > 0 && scopeFieldSelectionRepeater.count < row._entryNames.length
                        && row.implicitWidth <= row.width)
                    wanted = Math.floor(row.width / Math.max(1, 16 * mapExtScopeBar.pixelScaleFactor)) + 1
                wanted = Math.min(row._entryNames.length, wanted)
                if (wanted > scopeFieldSelectionRepeater.count)
                    scopeFieldSelectionRepeater.model = row._entryNames.slice(0, wanted)
            }

            // The entries' own font: their padding comes on top.
            FontMetrics {
                id: entryMetrics
                font: mapExtScopeBar.titleFont
            }

            function chooseKind(selector) {
                var other = selector === 0 ? scopeSelectorButtonContexts : scopeSelectorButtonProjects
                other.pressed = false
                other.selected = false
                QtHandler.setCurrentFilterSelector(selector)
                reloadSelectionOptions()
            }

            Text {
                id: scopeFieldSelectorLabel
                objectName: "scopeFieldSelectorLabel"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: qsTr("Scope:")
                font: mapExtScopeBar.titleFont
                color: mapExtScopeBar.sectionLabelColor
                renderType: mapExtScopeBar.fontRenderType
            }

            MapExtScopeBarButton {
                id: scopeSelectorButtonProjects
                objectName: "scopeSelectorButtonProjects"
                anchors.left: scopeFieldSelectorLabel.right
                anchors.leftMargin: 4 * mapExtScopeBar.pixelScaleFactor
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                text: qsTr("Projects")
                selected: true
                pixelScaleFactor: mapExtScopeBar.pixelScaleFactor
                fontRenderType: mapExtScopeBar.fontRenderType
                titleFont: mapExtScopeBar.titleFont
                markerIsWhite: mapExtScopeBar.markerIsWhite
                desktopStyle: mapExtScopeBar.desktopStyle
                uiStyle: mapExtScopeBar.uiStyle
                onClicked: {
                    shared.trace("scopeSelectorButtonProjects onClicked")
                    scopeFieldFrame.chooseKind(0)
                }
            }

            MapExtScopeBarButton {
                id: scopeSelectorButtonContexts
                objectName: "scopeSelectorButtonContexts"
                anchors.left: scopeSelectorButtonProjects.right
                anchors.leftMargin: 4 * mapExtScopeBar.pixelScaleFactor
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                text: qsTr("Contexts")
                selected: false
                pixelScaleFactor: mapExtScopeBar.pixelScaleFactor
                fontRenderType: mapExtScopeBar.fontRenderType
                titleFont: mapExtScopeBar.titleFont
                markerIsWhite: mapExtScopeBar.markerIsWhite
                desktopStyle: mapExtScopeBar.desktopStyle
                uiStyle: mapExtScopeBar.uiStyle
                onClicked: {
                    shared.trace("scopeSelectorButtonContexts onClicked")
                    scopeFieldFrame.chooseKind(1)
                }
            }

            Rectangle {
                id: scopeFieldDiv
                objectName: "scopeFieldDiv"
                anchors.left: scopeSelectorButtonContexts.right
                anchors.leftMargin: 4 * pixelScaleFactor
                anchors.top: parent.top
                anchors.topMargin: topBottomMargin
                anchors.bottom: parent.bottom
                anchors.bottomMargin: topBottomMargin
                width: 1
                color: divisionLineColor
            }

            Row {
                id: scopeFieldSelectionRow
                objectName: "scopeFieldSelectionRow"
                property int selectionIndex: 0
                // Every name of the entries, made or not.
                property var _entryNames: []
                anchors.left: scopeFieldDiv.right
                anchors.leftMargin: 4 * pixelScaleFactor
                anchors.right: scopeFieldExpandMenuFrame.left
                anchors.rightMargin: 4 * pixelScaleFactor
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                spacing: 0
                clip: true
                // After the row's layout, which new entries would disturb.
                onWidthChanged: Qt.callLater(scopeFieldFrame.makeEntriesThatCanShow)
                onImplicitWidthChanged: Qt.callLater(scopeFieldFrame.makeEntriesThatCanShow)

                Repeater {
                    id: scopeFieldSelectionRepeater
                    objectName: "scopeFieldSelectionRepeater"

                    MapExtScopeBarButton {
                        height: scopeFieldSelectionRow.height
                        text: modelData
                        selected: scopeFieldSelectionRow.selectionIndex === index
                        pixelScaleFactor: mapExtScopeBar.pixelScaleFactor
                        fontRenderType: mapExtScopeBar.fontRenderType
                        titleFont: mapExtScopeBar.titleFont
                        markerIsWhite: mapExtScopeBar.markerIsWhite
                        desktopStyle: mapExtScopeBar.desktopStyle
                        uiStyle: mapExtScopeBar.uiStyle
                        // The controller marks the entry after its rebuild.
                        onClicked: {
                            if (scopeSelectorButtonProjects.selected)
                                QtHandler.filterProjectByNameList(index)
                            if (scopeSelectorButtonContexts.selected)
                                QtHandler.filterContextByNameList(index)
                        }
                    }
                }
            }

            Image {
                id: scopeFieldExpandMenuFrame
                objectName: "scopeFieldExpandMenuFrame"
                anchors.right: parent.right
                anchors.rightMargin: 4 * pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 19
                height: 19
                source: (markerIsWhite ? "qrc:/Elements/png/scopeBarExpandListWhite"
                                       : "qrc:/Elements/png/scopeBarExpandList") + hidpi + ".png"
                visible: scopeFieldSelectionRow.implicitWidth > scopeFieldSelectionRow.width
            }

            // Also while the mark is hidden: the picker lists every entry.
            MouseArea {
                objectName: "scopeFieldPickerArea"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 24 * pixelScaleFactor
                onClicked: mapExtScopeBar.showScopePicker()
            }
        }

        Rectangle {
            id: searchFieldFrame
            objectName: "searchFieldFrame"
            property bool isActive: searchFieldInput.enabled && searchFieldInput.focus
            anchors.right: rightSideBarToggleDiv.visible ? rightSideBarToggleDiv.left : parent.right
            anchors.rightMargin: (rightSideBarToggleDiv.visible ? 4 : 12) * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: mapExtScopeBar._fieldHeight
            visible: mapExtScopeBar.showSearchField
            color: actionBackgroundColor
            border.width: 1 * pixelScaleFactor
            border.color: isActive ? "#4898e1" : divisionLineColor
            radius: kdPlatformOS === "ios" ? height : kdPlatformOS === "osx" ? 3 * pixelScaleFactor : 0

            // The scene controller's way into the field.
            function activate() {
                mapExtScopeBar.activateSearch()
            }

            MouseArea {
                anchors.fill: parent
                onClicked: mapExtScopeBar.activateSearch()
            }

            Image {
                id: searchFieldTypeSelector
                objectName: "searchFieldTypeSelector"
                x: (kdPlatformOS === "ios" ? 8 : 4) * pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: (mapExtScopeBar._mobile ? 18 : 12) * pixelScaleFactor
                height: width
                source: (!mapExtScopeBar._mobile ? "qrc:/IconSetScreenDark/Small/png/isbFind12px"
                         : markerIsWhite ? "qrc:/IconSetScreenLight/Small/png/isbFindWhite"
                         : "qrc:/IconSetScreenDark/Small/png/isbFind") + hidpi + ".png"
            }

            Text {
                objectName: "searchFieldPlaceholder"
                anchors.left: searchFieldTypeSelector.right
                anchors.leftMargin: 4 * pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 4 * pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                textFormat: Text.PlainText
                text: qsTr("Search")
                font: mapExtScopeBar.titleFont
                color: mapExtScopeBar.actionLabelDeactivatedColor
                renderType: mapExtScopeBar.fontRenderType
                visible: !searchFieldFrame.isActive && searchFieldInput.text.length === 0
            }

            TextInput {
                id: searchFieldInput
                objectName: "searchFieldInputMobile"
                anchors.left: searchFieldTypeSelector.right
                anchors.leftMargin: 4 * pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 4 * pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                font: mapExtScopeBar.titleFont
                color: mapExtScopeBar.actionLabelColor
                renderType: mapExtScopeBar.fontRenderType
                cursorVisible: true
                selectByMouse: true
                selectionColor: "#b9d4fe"
                activeFocusOnPress: true
                enabled: false
                visible: searchFieldFrame.isActive || text.length > 0
                Keys.onEscapePressed: mapExtScopeBar.clearSearch()
                onTextChanged: mapExtScopeBar.runSearch()
                onVisibleChanged: shared.trace("MapExtScopeBar onVisibleChanged to " + visible)
            }

            Image {
                objectName: "searchFieldResetButton"
                anchors.right: parent.right
                anchors.rightMargin: (kdPlatformOS === "ios" ? 8 : 4) * pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 15 * pixelScaleFactor
                height: width
                source: "qrc:/Elements/png/SearchFieldClearButton15px" + hidpi + ".png"
                visible: searchFieldInput.text.length > 0
            }

            // Also while the clear image is hidden.
            MouseArea {
                objectName: "searchFieldResetArea"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 32 * pixelScaleFactor
                onClicked: mapExtScopeBar.clearSearch()
            }
        }

        Rectangle {
            id: rightSideBarToggleDiv
            objectName: "rightSideBarToggleDiv"
            anchors.right: rightSideBarToggleButton.left
            anchors.rightMargin: 4 * pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 2 * topBottomMargin
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2 * topBottomMargin
            width: 1
            color: divisionLineColor
            visible: rightSideBarToggleButton.visible
        }

        Item {
            id: rightSideBarToggleButton
            objectName: "rightSideBarToggleButton"
            property bool displayLabel: true
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: rightSideBarToggleImage.width + 8 * pixelScaleFactor
                   + (displayLabel ? rightSideBarToggleLabel.implicitWidth + 4 * pixelScaleFactor : 0)
            visible: !mapExtScopeBar._mobile && mapExtScopeBar.enableCalendarSidebarToggle

            Rectangle {
                id: rightSideBarBackgroundFrame
                objectName: "rightSideBarBackgroundFrame"
                anchors.fill: parent
                anchors.leftMargin: 2 * pixelScaleFactor
                anchors.rightMargin: 2 * pixelScaleFactor
                anchors.topMargin: topBottomMargin
                anchors.bottomMargin: topBottomMargin
                color: "transparent"
                radius: (kdPlatformOS === "osx" || kdPlatformOS === "ios" ? 2 : 0) * pixelScaleFactor
            }

            Text {
                id: rightSideBarToggleLabel
                objectName: "rightSideBarToggleLabel"
                x: 4 * pixelScaleFactor
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                text: qsTr("Calendar")
                font: mapExtScopeBar.toggleFont
                color: mapExtScopeBar.labelColor
                renderType: mapExtScopeBar.fontRenderType
                visible: rightSideBarToggleButton.displayLabel
            }

            Image {
                id: rightSideBarToggleImage
                objectName: "rightSideBarToggleImage"
                x: rightSideBarToggleButton.displayLabel ? rightSideBarToggleLabel.x + rightSideBarToggleLabel.width
                                                           + 4 * pixelScaleFactor
                                                         : 4 * pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 19 * pixelScaleFactor
                height: width
                source: (markerIsWhite ? "qrc:/Elements/png/scopeBarCollapseRight2White"
                                       : "qrc:/Elements/png/scopeBarCollapseRight2") + hidpi + ".png"
            }

            MouseArea {
                objectName: "rightSideBarToggleArea"
                anchors.fill: parent
                onPressed: highlightToggle(rightSideBarBackgroundFrame, true)
                onCanceled: highlightToggle(rightSideBarBackgroundFrame, false)
                onReleased: if (!containsMouse) highlightToggle(rightSideBarBackgroundFrame, false)
                onClicked: {
                    mapExtScopeBar.rightSideBarButtonClicked()
                    QtHandler.toggleSideBarRightTriggered()
                    highlightToggle(rightSideBarBackgroundFrame, false)
                }
            }
        }
    }
}
