.pragma library

// The settings sections, as both hosts of the panels know them: the name
// the controllers pass to preselectSection, the number a host holds in
// selectedButton (0 for none), the panel's document and the label its back
// button and the section button show. Names match exactly, case included;
// any other name is no section. A new section is a row here and its panel
// in SettingsPanelStack.qml.
var sections = [
    { name: "GENERAL", number: 1, panel: "SettingsPanelGeneral", label: QT_TRANSLATE_NOOP("SettingsSections", "General") },
    { name: "TASKLIST", number: 2, panel: "SettingsPanelTasklist", label: QT_TRANSLATE_NOOP("SettingsSections", "Task View") },
    { name: "LIBRARY", number: 3, panel: "SettingsPanelLibrary", label: QT_TRANSLATE_NOOP("SettingsSections", "Library") },
    { name: "REVIEW", number: 4, panel: "SettingsPanelReview", label: QT_TRANSLATE_NOOP("SettingsSections", "Review") },
    { name: "STORAGE", number: 5, panel: "SettingsPanelStorage", label: QT_TRANSLATE_NOOP("SettingsSections", "Storage") },
    { name: "NETWORK", number: 6, panel: "SettingsPanelNetwork", label: QT_TRANSLATE_NOOP("SettingsSections", "Network") },
    { name: "SECURITY", number: 9, panel: "SettingsPanelSecurity", label: QT_TRANSLATE_NOOP("SettingsSections", "Security") },
    { name: "INTEGRATION", number: 11, panel: "SettingsPanelIntegration", label: QT_TRANSLATE_NOOP("SettingsSections", "Integration") }
]

// The backstage page's section buttons, top to bottom: Library comes
// before Task View there.
var buttonOrder = ["GENERAL", "LIBRARY", "TASKLIST", "INTEGRATION", "REVIEW", "STORAGE", "NETWORK", "SECURITY"]

// The row of that name; null for any other value.
function sectionNamed(name) {
    for (var i = 0; i < sections.length; ++i) {
        if (sections[i].name === name)
            return sections[i]
    }
    return null
}

function numberOf(name) {
    var section = sectionNamed(name)
    return section ? section.number : 0
}

function labelOf(name) {
    var section = sectionNamed(name)
    return section ? qsTranslate("SettingsSections", section.label) : ""
}
