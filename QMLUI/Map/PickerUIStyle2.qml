import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The look of the program in one choice: a theme made of a colour family
// and a density, stored in the settings and applied at once.
//
// Not built yet: the separate choices of interface style, node look,
// wallpaper and colours; only the whole themes are offered, and
// autohidePicker() is never emitted.
PopOver4Picker {
    id: pickerUIStyle2

    readonly property var families: [["Light", qsTr("Light")], ["Color", qsTr("Color")],
                                     ["Image", qsTr("Picture")], ["Dark", qsTr("Dark")]]
    readonly property var densities: [["Single", qsTr("Single Line")], ["Compact", qsTr("Compact")],
                                      ["Expanded", qsTr("Expanded")]]
    property string selectedTheme: QtPreferencesHandler.getStringFromSettings(
                                       "displayUIThemeIntegratedSelection", QtPreferencesHandler.defaultThemeForEdition())

    signal autohidePicker()

    function chooseTheme(theme) {
        selectedTheme = theme
        QtPreferencesHandler.setStringForSettings("displayUIThemeIntegratedSelection", theme)
        QtPreferencesHandler.applyTheme(theme, true)
    }

    PopOverTitledContent {
        popOver: pickerUIStyle2

        Column {
            anchors.fill: parent
            anchors.margins: 8 * pixelScaleFactor
            spacing: 16 * pixelScaleFactor

            Repeater {
                model: families

                Column {
                    id: familyColumn_
                    property string family: modelData[0]
                    width: parent.width
                    spacing: 6 * pixelScaleFactor

                    Text {
                        text: modelData[1]
                        textFormat: Text.PlainText
                        font: KDTheme.semiBoldFont(13 * pixelScaleFactor)
                        renderType: fontRenderType
                    }

                    Row {
                        spacing: 6 * pixelScaleFactor

                        Repeater {
                            model: densities

                            Rectangle {
                                property string theme: familyColumn_.family + modelData[0]
                                objectName: "uiStyleTheme" + theme
                                width: (familyColumn_.width - 12 * pixelScaleFactor) / 3
                                height: 36 * pixelScaleFactor
                                radius: 3 * pixelScaleFactor
                                color: selectedTheme === theme ? "#2167e5" : "#f0f0f0"
                                Accessible.role: Accessible.Button
                                Accessible.name: "UIStyleTheme" + theme
                                Accessible.onPressAction: chooseTheme(theme)

                                Text {
                                    anchors.centerIn: parent
                                    text: modelData[1]
                                    textFormat: Text.PlainText
                                    color: selectedTheme === parent.theme ? "white" : "#202020"
                                    font: KDTheme.regularFont(12 * pixelScaleFactor)
                                    renderType: fontRenderType
                                }

                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: chooseTheme(parent.theme)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
