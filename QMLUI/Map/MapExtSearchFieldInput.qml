import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A one-line search field. It only reports: every change of its text
// (searchUpdated), a confirmed non-empty text (startSearch) and a cleared
// search (resetSearch); its user decides what they do. The input stays
// hidden and disabled until the field is activated.
//
// Not built yet: the magnifier, the clear button with its area at the
// right end, and the platform colours and text sizes.
Item {
    id: searchField

    property real pixelScaleFactor: 1
    property bool markerIsWhite: true
    property font titleFont: KDTheme.lightFont(9 * pixelScaleFactor)
    property alias text: searchFieldInput.text
    // Clearing disables the input, whose end of editing would clear again.
    property bool _clearing: false

    signal searchUpdated()
    signal startSearch()
    signal resetSearch()

    function activateSearch() {
        searchFieldInput.visible = true
        searchFieldInput.enabled = true
        searchFieldInput.forceActiveFocus()
    }

    function clearSearch() {
        if (_clearing)
            return
        _clearing = true
        searchFieldInput.text = ""
        searchFieldInput.enabled = false
        searchFieldInput.visible = false
        _clearing = false
        resetSearch()
    }

    function runSearch() {
        if (searchFieldInput.length === 0)
            clearSearch()
        else
            startSearch()
    }

    // Leaves the input enabled and marked for the focus, without the focus.
    function clearFocus() {
        searchFieldInput.enabled = false
        searchFieldInput.focus = false
        searchFieldInput.enabled = true
        searchFieldInput.focus = true
    }

    MouseArea {
        anchors.fill: parent
        onClicked: activateSearch()
    }

    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 4 * pixelScaleFactor
        anchors.rightMargin: 4 * pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        text: qsTr("Search")
        textFormat: Text.PlainText
        font: titleFont
        color: "#9a9a9a"
        visible: searchFieldInput.length === 0
    }

    TextInput {
        id: searchFieldInput
        objectName: "searchFieldInput"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 4 * pixelScaleFactor
        anchors.rightMargin: 4 * pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        font: titleFont
        color: "black"
        selectByMouse: true
        selectionColor: "#b9d4fe"
        enabled: false
        visible: text !== ""

        onTextChanged: searchField.searchUpdated()
        onEditingFinished: runSearch()
        Keys.onReturnPressed: runSearch()
        Keys.onEnterPressed: runSearch()
        Keys.onEscapePressed: clearSearch()
    }
}
