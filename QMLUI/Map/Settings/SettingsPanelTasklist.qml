import QtQuick 2.10

// The Task View section: the task view's editor, styles and inspector
// behaviour.
// Not built yet: its rows (default editor, inspector, filter bar and top bar
// styles, inspector start-up and auto show and hide, value choosing); this
// form is the frame with an empty column.
SettingsPanelFrame {
    id: settingsMenuGeneral
}
