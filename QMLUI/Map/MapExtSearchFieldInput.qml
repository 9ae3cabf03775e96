import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A one-line search field: magnifier, placeholder, an input that stays
// hidden and disabled until the field is activated, and a clear area at
// the right end. It only reports: every change of its text
// (searchUpdated), a confirmed non-empty text (startSearch) and a cleared
// search (resetSearch); its user decides what they do. The render type
// comes from the holding document's globalFontRenderType.
Item {
    property real pixelScaleFactor: 1
    property alias text: searchFieldInput.text
    // White magnifier and light texts for a dark bar on touch platforms.
    property bool markerIsWhite: true
    property color activatedTextColor: "black"
    property color deactivatedTextColor: "#9a9a9a"
    property color actionLabelColor: _touchPlatform ? (markerIsWhite ? "white" : "black") : activatedTextColor
    property color actionLabelDeactivatedColor: _touchPlatform ? (markerIsWhite ? "#bbbbbb" : "#444444")
                                                               : deactivatedTextColor
    property int titleFontSize: pixelScaleFactor * _designFontSize
    property font titleFont: KDTheme.lightFont(titleFontSize)
    // The holding document's render type where it has one.
    property int fontRenderType: typeof globalFontRenderType === "number" ? globalFontRenderType
                                                                         : KDTheme.uiFeatureRenderStyle
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)

    readonly property bool _touchPlatform: kdPlatformOS === "android" || kdPlatformOS === "ios"
    // Windows' size where the platform has none of its own.
    readonly property int _designFontSize: ({ osx: 11, android: 13, ios: 13, winrt: 10 })[kdPlatformOS] || 9
    readonly property real _edgeInset: (kdPlatformOS === "ios" ? 8 : 4) * pixelScaleFactor
    // Clearing disables the focused input, whose end of editing would clear
    // again and report a second reset.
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

    // Takes the keyboard focus away, which ends the editing, and leaves the
    // input enabled for the next click. Marking it as its scope's focus item
    // again would hand it the active focus straight back.
    function clearFocus() {
        searchFieldInput.enabled = false
        searchFieldInput.focus = false
        searchFieldInput.enabled = true
    }

    MouseArea {
        objectName: "searchFieldMouseArea"
        anchors.fill: parent
        onClicked: activateSearch()
    }

    Image {
        id: searchFieldTypeSelector
        objectName: "searchFieldTypeSelector"
        anchors.left: parent.left
        anchors.leftMargin: _edgeInset
        anchors.verticalCenter: parent.verticalCenter
        width: (_touchPlatform ? 18 : 12) * pixelScaleFactor
        height: width
        source: (!_touchPlatform ? "qrc:/IconSetScreenDark/Small/png/isbFind12px"
                                 : markerIsWhite ? "qrc:/IconSetScreenLight/Small/png/isbFindWhite"
                                                 : "qrc:/IconSetScreenDark/Small/png/isbFind") + hidpi + ".png"
    }

    Text {
        objectName: "searchFieldPlaceholder"
        anchors.left: searchFieldTypeSelector.right
        anchors.right: parent.right
        anchors.leftMargin: 4 * pixelScaleFactor
        anchors.rightMargin: 4 * pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        text: qsTr("Search")
        textFormat: Text.PlainText
        font: titleFont
        color: actionLabelDeactivatedColor
        renderType: fontRenderType
        visible: searchFieldInput.length === 0 && !(kdPlatformOS === "android" && searchFieldInput.activeFocus)
    }

    TextInput {
        id: searchFieldInput
        objectName: "searchFieldInput"
        anchors.left: searchFieldTypeSelector.right
        anchors.right: parent.right
        anchors.leftMargin: 4 * pixelScaleFactor
        anchors.rightMargin: (searchFieldResetButton.visible ? 32 : 4) * pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        font: titleFont
        color: actionLabelColor
        renderType: fontRenderType
        selectByMouse: true
        selectionColor: "#b9d4fe"
        activeFocusOnPress: true
        enabled: false
        // Until the first activation or clearing, which set it directly.
        visible: text !== ""

        onTextChanged: searchUpdated()
        onEditingFinished: runSearch()
        Keys.onReturnPressed: runSearch()
        Keys.onEnterPressed: runSearch()
        Keys.onEscapePressed: clearSearch()
    }

    Image {
        id: searchFieldResetButton
        objectName: "searchFieldResetButton"
        anchors.right: parent.right
        anchors.rightMargin: _edgeInset
        anchors.verticalCenter: parent.verticalCenter
        width: 15 * pixelScaleFactor
        height: width
        source: "qrc:/Elements/png/SearchFieldClearButton15px" + hidpi + ".png"
        visible: searchFieldInput.length > 0
    }

    // Always active, whether the clear button shows or not, and above the
    // field's own area, so a click here never activates the field.
    MouseArea {
        objectName: "searchFieldResetMouseArea"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: 32 * pixelScaleFactor
        onClicked: clearSearch()
    }
}
