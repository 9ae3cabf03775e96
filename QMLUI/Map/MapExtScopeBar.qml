import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The scope bar between the ribbon and the top bar: the scope button and
// the search field.
// Not built yet: the scope button's look, the library and calendar
// toggles and the choice row of projects and contexts; this form offers
// the members the container and the scene controller use, with a plain
// search field.
Item {
    id: scopeBar

    property bool desktopStyle: true
    property bool optimizeForTouch: true
    property int uiStyle: 0
    property real pixelScaleFactor: 1.0
    property bool markerIsWhite: true
    // The render type of the bar's texts; the ribbon's search field uses it too.
    property int fontRenderType: KDTheme.uiFeatureRenderStyle
    property color backgroundColor: "transparent"
    property bool enableLibrarySidebarToggle: false
    property bool enableCalendarSidebarToggle: false
    property bool searchFieldTemporaryDisabled: false
    property bool isSearching: searchFieldInput_.text.length > 0
                               || (searchFieldInput_.enabled && searchFieldInput_.activeFocus)
    property alias searchText: searchFieldInput_.text
    property int scopeButtonInset: scopeFieldFrame.x + scopeFieldExpandMenuFrame.x
    property int scopeButtonWidth: scopeFieldExpandMenuFrame.width

    signal showScopePicker()

    function activateSearch() {
        console.debug("MapExtScopeBar activateSearch")
        searchFieldInput_.visible = true
        searchFieldInput_.enabled = true
        searchFieldInput_.forceActiveFocus()
    }

    // The scene controller resets its search only when there was text.
    function clearSearch() {
        console.debug("MapExtScopeBar clearSearch")
        searchFieldInput_.enabled = false
        searchFieldInput_.visible = false
        if (searchFieldInput_.text !== "") {
            searchFieldInput_.text = ""
            QtHandler.resetSearch()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: scopeBar.backgroundColor
    }

    Item {
        id: scopeFieldFrame
        objectName: "scopeFieldFrame"
        anchors.left: parent.left
        anchors.leftMargin: 8 * pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 120 * pixelScaleFactor

        // The controller's calls after a rebuild of the shown list.
        function reloadSelectionOptions() {}
        function setCurrentScopeFilter(selector, index) {}

        Item {
            id: scopeFieldExpandMenuFrame
            objectName: "scopeFieldExpandMenuFrame"
            anchors.fill: parent

            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.pixelSize: 12 * pixelScaleFactor
                color: scopeBar.uiStyle === 1 ? "white" : "#404040"
                text: qsTr("Scope")
            }

            MouseArea {
                anchors.fill: parent
                Accessible.name: "ScopeBarScopeButton"
                Accessible.role: Accessible.Button
                Accessible.onPressAction: scopeBar.showScopePicker()
                onClicked: scopeBar.showScopePicker()
            }
        }
    }

    Item {
        id: searchFieldFrame
        objectName: "searchFieldFrame"
        anchors.right: parent.right
        anchors.rightMargin: 8 * pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 2 * pixelScaleFactor
        width: 200 * pixelScaleFactor

        function activate() {
            scopeBar.activateSearch()
        }

        Rectangle {
            anchors.fill: parent
            radius: 4 * pixelScaleFactor
            color: "white"
            border.width: 1
            border.color: "#c8c7cc"
            visible: searchFieldInput_.visible
        }

        TextInput {
            id: searchFieldInput_
            objectName: "scopeBarSearchInput_"
            anchors.fill: parent
            anchors.leftMargin: 6 * pixelScaleFactor
            verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: 12 * pixelScaleFactor
            enabled: !scopeBar.searchFieldTemporaryDisabled
            clip: true
        }
    }
}
