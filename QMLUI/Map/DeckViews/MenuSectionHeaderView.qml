import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0

// An earlier section heading of the library: its title at the left, an
// action label at the right that shows while the pointer is over it, a
// click that signals actionTriggered() and a sideways swipe that puts the
// library away. `level` is the host's: -2 marks a heading. The host gives
// the size; sizes are logical pixels times pixelScaleFactor.
Rectangle {
    id: menuSectionHeaderView

    property real pixelScaleFactor: 1
    property string itemLabel: ""
    property string actionLabel: ""
    property color fontColor: "white"
    property int fontStyle: Text.Normal
    property color fontStyleColor: "transparent"
    property int fontRenderType: KDTheme.uiFeatureRenderStyle
    property font sectionHeaderFont
    property font sectionHeaderActionFont
    property int sectionHeaderLeftInset: 8 * pixelScaleFactor
    property int sectionHeaderRightInset: 8 * pixelScaleFactor
    property int sectionHeaderBottomInset: 2 * pixelScaleFactor
    property bool __dynamicShowActionLabel: false
    property color backgroundColor: level === -2 ? "#33ffffff" : "transparent"

    signal actionTriggered()

    color: backgroundColor

    // The deck asks every cell after a swipe; a heading has no button.
    function verifyAccessoryButtonsAfterSwipe() {}

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // Anchored at the bottom and the centre both, each text's box runs
    // from 6 below the top to 2 above the bottom at scale 1.
    Text {
        objectName: "menu_section_title_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: sectionHeaderLeftInset
        anchors.bottomMargin: sectionHeaderBottomInset
        anchors.verticalCenterOffset: 2 * pixelScaleFactor
        height: implicitHeight
        horizontalAlignment: Text.AlignLeft
        text: itemLabel
        textFormat: Text.PlainText
        clip: true
        wrapMode: TextEdit.NoWrap
        color: fontColor
        font: sectionHeaderFont
        style: fontStyle
        styleColor: fontStyleColor
        renderType: fontRenderType
    }

    Text {
        objectName: "menu_section_action_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: sectionHeaderRightInset
        anchors.bottomMargin: sectionHeaderBottomInset
        anchors.verticalCenterOffset: 2 * pixelScaleFactor
        height: implicitHeight
        horizontalAlignment: Text.AlignRight
        visible: kdPlatformOS === "android" || kdPlatformOS === "ios"
                 || (actionLabel !== "" && __dynamicShowActionLabel)
        text: actionLabel
        textFormat: Text.PlainText
        clip: true
        wrapMode: TextEdit.NoWrap
        color: fontColor
        font: sectionHeaderActionFont
        style: fontStyle
        styleColor: fontStyleColor
        renderType: fontRenderType
    }

    MenuInlineMouseArea {
        id: header_ma_
        objectName: "header_ma_"
        anchors.fill: parent
        pixelScaleFactor: menuSectionHeaderView.pixelScaleFactor
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false

        onEntered: __dynamicShowActionLabel = true
        onExited: __dynamicShowActionLabel = false
        onClicked: {
            trace("MenuSectionHeaderView MenuInlineMouseArea onClicked")
            mouse.accepted = true
            actionTriggered()
        }
        onSwipedLeft: {
            trace("MenuSectionHeaderView MenuInlineMouseArea onSwipedLeft")
            QtHandler.setProjectDockVisible(false)
        }
    }
}
