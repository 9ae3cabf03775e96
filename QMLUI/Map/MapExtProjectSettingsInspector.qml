import QtQuick 2.10
import "Widgets"

// The project settings inspector: the values of the shown project as the
// scene controller writes them, shown once it asks for initUIFromValues().
//
// Not built yet: editing any value (title, parent, flag, status, colour,
// category, dates, default view and task defaults, dashboard switch), the
// note editor, the role pills and the pickers these open; values are only
// shown.
Rectangle {
    id: projectSettingsInspector
    objectName: "mapExtProjectSettingsInspector"

    // What the host sets.
    property real pixelScaleFactor: 1.0
    property int _globalFontRenderType: Text.QtRendering
    property bool inspectorDarkUIStyle: false

    // True while the controller fills the values; nothing is written back.
    property bool itemIsLoading: false

    // The project, as the scene controller loads it.
    property string projectUID: ""
    property string projectTitle: ""
    property string projectParentUID: ""
    property string projectParentTitle: ""
    property string projectIsFlagged: ""
    property int projectRunStatus: 0
    property int projectStatus: 0
    property int projectBackgroundColor: 0
    property string projectCategory: ""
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
    property int projectDefaultsBehaviour: 0
    property string defaults_taskPriority: ""
    property string defaults_taskAIDType: ""
    property string projectCreatedDTS: ""
    property string projectModifiedDTS: ""
    property bool displayProjectOnDashboard: false

    // Role pill counts, written after the pills are placed.
    property int raci_O_PillCount: 0
    property int raci_B_PillCount: 0
    property int raci_P_PillCount: 0
    property int raci_T_PillCount: 0
    property int defaultsContextPillCount: 0
    property int defaults_raci_R_PillCount: 0
    property int defaults_raci_A_PillCount: 0
    property int defaults_raci_C_PillCount: 0
    property int defaults_raci_I_PillCount: 0

    function initUIFromValues() {
        projectRows.rows = [
            { label: qsTr("Title"), value: projectTitle },
            { label: qsTr("Parent"), value: projectParentTitle },
            { label: qsTr("Review"), value: projectReviewDTS },
            { label: qsTr("Start"), value: projectStartDTS },
            { label: qsTr("Due"), value: projectEndDTS },
            { label: qsTr("On Dashboard"), value: displayProjectOnDashboard },
            { label: qsTr("Note"), value: projectNote }
        ]
    }

    clip: true

    // Presses on the inspector stay with it.
    MouseArea {
        anchors.fill: parent
    }

    SettingsInspectorRows {
        id: projectRows
        objectName: "projectSettingsRows"
    }
}
