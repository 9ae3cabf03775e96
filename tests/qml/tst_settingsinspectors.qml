import QtQuick 2.10
import QtTest 1.2

// The project, context and dashboard settings inspectors as the scene
// controller fills them: the values it writes by name land on declared
// properties; the context's labels and note are shown once it asks for
// initUIFromValues(), names from outside as plain text; the dashboard's switches follow the
// settings as they are set.
DocumentTestCase {
    id: testCase
    name: "SettingsInspectors"

    property var projectComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtProjectSettingsInspector.qml")
    property var contextComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtContextSettingsInspector.qml")
    property var dashboardComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtDashboardSettingsInspector.qml")

    function rowValue(inspector, label) {
        var row = part(inspector, "settingsRow_" + label)
        var text = findChild(row, "settingsRowValue")
        return text.visible ? text.text : findChild(row, "settingsRowSwitch").checked
    }

    function test_valuesShowAfterTheControllerInitialises_data() {
        return [
            { tag: "context", component: "context", values: { contextTitle: "@Phone", contextHasNote: true,
              contextNote: "Calls", context_adr_email: "ann@example.org" },
              shown: { extInspectorEmailLabel: "Email", extInspectorNoteLabel: "Note",
                       extInspectorNotePreview: "Calls" } }
        ]
    }

    function test_valuesShowAfterTheControllerInitialises(data) {
        var component = contextComponent
        compare(component.status, Component.Ready, component.errorString())
        var inspector = createRendered(component, { width: 380, height: 600 })
        inspector.itemIsLoading = true
        for (var name in data.values)
            inspector[name] = data.values[name]
        for (var label in data.shown)
            compare(part(inspector, label).text, "", "nothing shows before the controller asks: " + label)
        inspector.initUIFromValues()
        inspector.itemIsLoading = false
        for (label in data.shown)
            compare(part(inspector, label).text, data.shown[label], label)
        var title = part(part(inspector, "extInspectorTitleInput"), "textPreview")
        compare([title.text, title.textFormat], ["@Phone", Text.PlainText])
        compare(part(part(inspector, "extInspectorEmailInput"), "textPreview").text, "ann@example.org")
    }

    // The controller's writes land on declared properties of the right
    // type; a missing one would be dropped without a word.
    function test_everyWrittenPropertyIsDeclared_data() {
        return [
            { tag: "project", component: "project", names: ["projectUID", "projectTitle", "projectParentUID",
              "projectParentTitle", "projectIsFlagged", "projectRunStatus", "projectStatus", "projectBackgroundColor",
              "projectCategory", "projectHasNote", "projectNote", "projectReviewDTS", "projectStartDTS",
              "projectStartYear", "projectStartMonth", "projectStartDay", "projectEndDTS", "projectEndYear",
              "projectEndMonth", "projectEndDay", "projectDefaultViewStyleBehaviour", "projectDefaultViewStyle",
              "projectDefaultsBehaviour", "defaults_taskPriority", "defaults_taskAIDType", "projectCreatedDTS",
              "projectModifiedDTS", "displayProjectOnDashboard", "raci_O_PillCount", "defaults_raci_I_PillCount"] },
            { tag: "context", component: "context", names: ["contextUID", "contextTitle", "contextParentUID",
              "contextParentTitle", "contextIsFlagged", "contextType", "contextBackgroundColor", "contextStatus",
              "context_adr_email", "context_adr_acronym", "context_adr_name", "context_adr_lastname",
              "context_adr_phone", "context_adr_company", "context_adr_division", "context_adr_team",
              "context_adr_street", "context_adr_zip", "context_adr_city", "context_adr_country",
              "context_location_name", "context_latitude", "context_longitude", "contextHasNote", "contextNote",
              "contextCreatedDTS", "contextModifiedDTS"] },
            { tag: "dashboard", component: "dashboard", names: ["displayPreviewItems", "displayInbox",
              "displayOverdue", "displayToday", "displayThisWeek", "displayFlagged", "displayImportant",
              "displayUrgent", "displayUrgentAndImportant", "displaySomeday", "displayEverything", "displayPriority",
              "displayStatsCompletionDaily", "displayStatsCompletionWeekly", "displayStatsCompletionLastYear",
              "displayStatsCompletionCurrentYear", "displayStatsCompletionCurrentQuarter",
              "displayStatsCompletionCurrentMonth", "displayStatsCompletionCurrentWeek"] }
        ]
    }

    function test_everyWrittenPropertyIsDeclared(data) {
        var component = data.component === "project" ? projectComponent
                      : data.component === "context" ? contextComponent : dashboardComponent
        compare(component.status, Component.Ready, component.errorString())
        var inspector = createItem(component, { width: 380, height: 600 })
        var inputs = ["pixelScaleFactor", "_globalFontRenderType", "inspectorDarkUIStyle", "color", "itemIsLoading"]
        inputs.concat(data.names).forEach(function(name) {
            verify(inspector[name] !== undefined, name + " is declared")
        })
        compare(typeof inspector.initUIFromValues, "function")
    }

    function test_dashboardSwitchesFollowTheSettings() {
        var inspector = createRendered(dashboardComponent, { width: 380, height: 700 })
        var shown = function(name) { return part(part(inspector, name), "panelSwitch").segmentSelected }
        var picker = part(inspector, "extInspectorDefaultsPicker")
        compare([shown("extInspectorPanel0"), picker.segmentSelected], [false, 0])
        inspector.displayInbox = true
        inspector.displayStatsCompletionWeekly = true
        inspector.displayPreviewItems = 9
        compare([shown("extInspectorPanel0"), shown("extInspectorPanel100"), shown("extInspectorPanel1"),
                 picker.segmentSelected], [true, true, false, 2])
    }
}
