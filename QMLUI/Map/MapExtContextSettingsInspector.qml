import QtQuick 2.10
import "Widgets"

// The context settings inspector: the values of the shown context or focus
// as the scene controller writes them, shown once it asks for
// initUIFromValues().
//
// Not built yet: editing any value (title, parent, flag, type, colour,
// status, address and location), the note editor and the pickers these
// open; values are only shown.
Rectangle {
    id: contextSettingsInspector
    objectName: "mapExtContextSettingsInspector"

    // What the host sets.
    property real pixelScaleFactor: 1.0
    property int _globalFontRenderType: Text.QtRendering
    property bool inspectorDarkUIStyle: false

    // True while the controller fills the values; nothing is written back.
    property bool itemIsLoading: false

    // The context, as the scene controller loads it.
    property string contextUID: ""
    property string contextTitle: ""
    property string contextParentUID: ""
    property string contextParentTitle: ""
    property string contextIsFlagged: ""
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
    property string contextModifiedDTS: ""

    function initUIFromValues() {
        contextRows.rows = [
            { label: qsTr("Title"), value: contextTitle },
            { label: qsTr("Parent"), value: contextParentTitle },
            { label: qsTr("E-mail"), value: context_adr_email },
            { label: qsTr("Phone"), value: context_adr_phone },
            { label: qsTr("Location"), value: context_location_name },
            { label: qsTr("Note"), value: contextNote }
        ]
    }

    clip: true

    // Presses on the inspector stay with it.
    MouseArea {
        anchors.fill: parent
    }

    SettingsInspectorRows {
        id: contextRows
        objectName: "contextSettingsRows"
    }
}
