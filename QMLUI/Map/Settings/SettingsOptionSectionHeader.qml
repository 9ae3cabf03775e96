import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The heading of a settings section. With collapse mode on, a caret shows
// the state and a click flips isCollapsed; the section's own rows bind
// their visibility to it, the header hides nothing. The state is not
// stored.
Rectangle {
    id: settingsMenuOption
    objectName: "settingsMenuOption"

    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string label
    // The application's scale, not the row's: the font is the dialogs' own.
    property font labelFont: KDTheme.sectionHeaderFontForDialog()
    property int lineHeight: 48 * pixelScaleFactor
    property int compactLineHeight: 32 * pixelScaleFactor
    property int leftSpacing: 12 * pixelScaleFactor
    property int centerSpacing: 12 * pixelScaleFactor
    property int rightSpacing: 12 * pixelScaleFactor
    property bool enableCollapseMode: false
    property bool isCollapsed: false

    width: parent ? parent.width : 0
    height: compactLineHeight
    color: "transparent"

    Rectangle {
        id: settingsLabel
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.leftMargin: settingsMenuOption.leftSpacing
        anchors.rightMargin: settingsMenuOption.rightSpacing
        height: settingsMenuOption.compactLineHeight
        color: "transparent"

        Text {
            id: settingsLabelTitle
            objectName: "settingsLabelTitle"
            anchors.fill: parent
            font: settingsMenuOption.labelFont
            text: settingsMenuOption.label
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
    }

    Image {
        objectName: "settingsSectionCaret"
        anchors.right: parent.right
        anchors.verticalCenter: settingsLabel.verticalCenter
        width: 16 * settingsMenuOption.pixelScaleFactor
        height: width
        visible: settingsMenuOption.enableCollapseMode
        source: settingsMenuOption.enableCollapseMode
                ? "qrc:Elements/png/" + (settingsMenuOption.isCollapsed ? "carretLeft" : "carretDown")
                  + settingsMenuOption.hidpi + ".png"
                : ""
    }

    // Takes every click, also with collapse mode off.
    MouseArea {
        objectName: "settingsSectionHeaderArea"
        anchors.fill: parent
        onClicked: {
            if (settingsMenuOption.enableCollapseMode)
                settingsMenuOption.isCollapsed = !settingsMenuOption.isCollapsed
        }
    }
}
