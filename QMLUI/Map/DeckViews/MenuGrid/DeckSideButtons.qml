import QtQuick 2.10
import ".."

// The buttons at the deck's left: the half circle at the middle of its
// left edge that puts the whole library away, and the column under the
// tabs, from the bottom: settings, appearance and cloud log-in, each 8
// scaled pixels above the next and 8 left of the bottom bar. Each of the
// column accepts a running rename before it asks the container. The deck
// lays the region over itself, so the buttons stand in its coordinates.
Item {
    id: sideButtons

    // The deck whose state and style the buttons take and whose signals
    // they raise.
    property Item deck: null

    readonly property Item cloudLoginButton: cloud_login_button_
    readonly property Item uiStyleButton: uistyle_button_
    readonly property Item settingsButton: settings_button_

    // Puts the whole library away: a circle at the middle of the deck's
    // left edge, half of it outside the deck.
    Rectangle {
        objectName: "deckCloseButton_"
        anchors.left: parent.left
        anchors.leftMargin: -width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 64 * deck.pixelScaleFactor
        height: width
        radius: Math.floor(width / 2)
        color: deck.markerIsWhite ? "#42444444" : "#42bbbbbb"
        visible: !deck.showLimitedTabBar
        Accessible.role: Accessible.Button
        Accessible.name: "SidebarMenuHeaderSwipeOutButton"
        Accessible.onPressAction: QtHandler.setProjectDockVisible(false)

        Image {
            objectName: "deckCloseButtonArrow_"
            anchors.right: parent.right
            anchors.rightMargin: (Math.floor(parent.width / 2) - width) / 2 + 4 * deck.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 20 * deck.pixelScaleFactor
            height: width
            source: "qrc:Elements/png/LeftArrow" + (deck.markerIsWhite ? "White" : "") + "20px" + deck.hidpi + ".png"
        }

        MouseArea {
            objectName: "deckCloseButtonArea_"
            anchors.fill: parent
            onClicked: QtHandler.setProjectDockVisible(false)
        }
    }

    DeckButton {
        id: cloud_login_button_
        deck: sideButtons.deck
        objectName: "cloud_login_button_"
        areaName: "cloud_login_ma_"
        x: deck.footerInset - width - 8 * deck.pixelScaleFactor
        width: deck.tabButtonWidth
        height: deck.sideButtonHeight()
        source: deck.sideButtonIcon("769-male")
        anchors.bottom: uistyle_button_.top
        anchors.bottomMargin: 8 * deck.pixelScaleFactor
        visible: deck.showTabBarOnLeft && !deck.showLimitedTabBar
        Accessible.name: "SidebarMenuCloudLoginButton"
        onClicked: {
            deck.endEdit()
            deck.toggleCloudLoginPicker()
        }

        DeckBacklogBadge {
            objectName: "cloudSyncPushBacklogBadge_"
            deck: sideButtons.deck
            button: cloud_login_button_
            labelName: "cloudSyncPushBacklogLabel_"
            anchors.top: cloud_login_button_.image.top
            anchors.topMargin: -6 * deck.pixelScaleFactor
            count: deck.cloudSyncPushBacklog
            visible: deck.cloudSyncPushBacklog > 0
        }

        DeckBacklogBadge {
            objectName: "cloudSyncPullBacklogBadge_"
            deck: sideButtons.deck
            button: cloud_login_button_
            labelName: "cloudSyncPullBacklogLabel_"
            anchors.bottom: cloud_login_button_.image.bottom
            anchors.bottomMargin: -6 * deck.pixelScaleFactor
            count: deck.cloudSyncPullBacklog
            visible: deck.cloudSyncPullBacklog > 0
        }
    }

    DeckButton {
        id: uistyle_button_
        deck: sideButtons.deck
        objectName: "uistyle_button_"
        areaName: "uistyle_ma_"
        x: deck.footerInset - width - 8 * deck.pixelScaleFactor
        width: deck.tabButtonWidth
        height: deck.sideButtonHeight()
        source: deck.sideButtonIcon("837-palette")
        anchors.bottom: settings_button_.top
        anchors.bottomMargin: 8 * deck.pixelScaleFactor
        visible: deck.showTabBarOnLeft && !deck.showLimitedTabBar
        Accessible.name: "SidebarMenuUIStyleButton"
        onClicked: {
            deck.endEdit()
            deck.showUIStylePicker()
        }
    }

    DeckButton {
        id: settings_button_
        deck: sideButtons.deck
        objectName: "settings_button_"
        areaName: "settings_ma_"
        x: deck.footerInset - width - 8 * deck.pixelScaleFactor
        width: deck.tabButtonWidth
        height: deck.sideButtonHeight()
        source: deck.sideButtonIcon("740-gear")
        anchors.bottom: parent.bottom
        anchors.bottomMargin: deck._navigationBarBottomInset
        visible: deck.showTabBarOnLeft
        Accessible.name: "SidebarMenuSettingsButton"
        onClicked: {
            deck.endEdit()
            deck.showBackstage()
        }
    }
}
