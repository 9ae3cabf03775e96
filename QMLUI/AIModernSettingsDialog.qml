import QtQuick 2.10

// The settings window's document.
// Not built yet: the section menu and the settings panels; this form
// remembers the section the window asks for and names it.
Rectangle {
    id: settingsRoot

    property real pixelScaleFactor: qtPixelScaleFactor
    property string currentSection: ""

    color: "#f4f4f4"

    function preselectSection(section) {
        currentSection = section
    }

    Text {
        objectName: "settingsSectionTitle"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 20 * settingsRoot.pixelScaleFactor
        textFormat: Text.PlainText
        font.pixelSize: 18 * settingsRoot.pixelScaleFactor
        color: "#333333"
        text: settingsRoot.currentSection
    }
}
