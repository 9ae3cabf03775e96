import QtQuick 2.10
import QtQuick.Controls 2.3
import QtQuick.Window 2.2
import com.kandrovell.KDTheme 1.0
import "Container"

// The ribbon's File backstage: over a transparent overlay, a panel with the
// navigation column (back button, title, About, Print, Settings, Exit) and
// the action area showing the chosen section's menu. It never shows or
// hides itself: it asks its host with hideBackstage().
//
// On the desktop platforms that dock the panel at the right edge the panel
// is too narrow for the column and a menu side by side, so it takes the
// narrow layout there: the chosen section covers the panel and slides.
Item {
    id: ribbonBackstageLayoutItem
    objectName: "ribbonBackstageLayoutItem"

    property real pixelScaleFactor: 1.0
    property int _statusBarTopInset: 0
    property int _navigationBarBottomInset: 0
    property int _deviceMarginLeftInset: 0
    property int _deviceMarginRightInset: 0
    // 0 none, 1 information, 2 print, 3 settings.
    property int selectedButton: 0
    readonly property bool _dockedAtRightEdge: kdPlatformOS === "windows" || kdPlatformOS === "winrt"
    property bool wideLayoutMode: !_dockedAtRightEdge
                                  && width > 2 * navLayoutWidth + detailsLayoutWidth + _deviceMarginLeftInset
                                     + _deviceMarginRightInset
    property int navLayoutWidth: 220 * pixelScaleFactor
    property int detailsLayoutWidth: 320 * pixelScaleFactor
    property int _calcNavLayoutWidth: wideLayoutMode ? navLayoutWidth : ribbonBackstageBackground.width
    property int _calcDetailsLayoutWidth: wideLayoutMode ? detailsLayoutWidth : ribbonBackstageBackground.width
    property color selectionBackgroundColor: KDTheme.uiSettingsBackgroundTopLevelColor(wideLayoutMode)
    readonly property color _headerColor: "#888888"

    property alias sectionInfo: ribbonBackstageAreaInfoMenu_
    property alias sectionPrint: ribbonBackstageAreaPrintMenu_
    property alias sectionSettings: ribbonBackstageSettingsMenu_

    signal hideBackstage()

    function preselectSection(section) {
        selectedButton = section === "INFO" ? 1 : section === "PRINT" ? 2 : section === "SETTINGS" ? 3 : 0
    }

    function preselectSettingsSection(section) {
        ribbonBackstageSettingsMenu_.preselectSection(section)
    }

    function reloadSettingsForCalendar() {
        ribbonBackstageSettingsMenu_.reloadSettingsForCalendar()
    }

    // A menu that slid out unseen because another section was chosen
    // meanwhile leaves that choice alone.
    function leaveSection(section) {
        if (selectedButton === section)
            selectedButton = 0
    }

    ContainerShared { id: shared }

    Rectangle {
        id: ribbonBackstageOverlay_
        objectName: "ribbonBackstageOverlay_"
        anchors.fill: parent
        color: "transparent"
        Accessible.name: "RibbonBackstageOverlay"
        Accessible.role: Accessible.Button
        Accessible.onPressAction: hideBackstage()

        MouseArea {
            id: ribbonBackstageOverlayMouseArea
            objectName: "ribbonBackstageOverlayMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            propagateComposedEvents: false
            onPressed: shared.trace("QML::MapExtContainer::ribbonBackstageOverlay_ onPressed")
            onClicked: hideBackstage()
            onWheel: wheel.accepted = true
        }
    }

    Rectangle {
        id: ribbonBackstageBackground
        objectName: "ribbonBackstageBackground"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.left: _dockedAtRightEdge ? undefined : parent.left
        width: _dockedAtRightEdge ? Math.min(320 * pixelScaleFactor, parent.width) : parent.width
        color: kdPlatformOS === "windows" ? "white" : "#ededed"

        MouseArea {
            id: ribbonBackgroundMouseArea
            objectName: "ribbonBackgroundMouseArea"
            anchors.fill: parent
            onPressed: shared.trace("ribbonBackgroundMouseArea onPressed")
            onClicked: QtHandler.closeAllPickers()
        }

        Rectangle {
            id: ribbonBackstageHeader
            objectName: "ribbonBackstageHeader"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            height: _statusBarTopInset + (wideLayoutMode ? ribbonBackstageButtonBar.backButtonHeight : 0)
            color: _headerColor
        }

        Rectangle {
            id: ribbonBackstageNavigationBar
            objectName: "ribbonBackstageNavigationBar"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            height: kdPlatformOS === "ios" ? 0 : _navigationBarBottomInset
            visible: height > 0
            color: _headerColor
        }

        Rectangle {
            id: ribbonBackLeftDeviceMarginBackground_
            objectName: "ribbonBackLeftDeviceMarginBackground_"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.topMargin: _statusBarTopInset
            height: ribbonBackstageButtonBar.backButtonHeight
            width: _deviceMarginLeftInset
            visible: _deviceMarginLeftInset > 0
            color: _headerColor
        }

        Rectangle {
            id: ribbonBackstageLeftDeviceMarginBackground_
            objectName: "ribbonBackstageLeftDeviceMarginBackground_"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: _statusBarTopInset + ribbonBackstageButtonBar.backButtonHeight
            anchors.bottomMargin: ribbonBackstageNavigationBar.height
            width: _deviceMarginLeftInset
            visible: _deviceMarginLeftInset > 0
            color: selectionBackgroundColor
        }

        RibbonBackstageColumn {
            id: ribbonBackstageButtonBar
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: _statusBarTopInset
            anchors.bottomMargin: ribbonBackstageNavigationBar.height
            anchors.leftMargin: _deviceMarginLeftInset
            width: _calcNavLayoutWidth
            color: selectionBackgroundColor
            pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor
            backButtonLabel: "KANDROVELL"
            backButtonColor: _headerColor
            backButtonLine: true
            showBackButtonIcon: kdPlatformOS === "ios" || kdPlatformOS === "android"
            onBackTriggered: hideBackstage()

            RibbonBarBackstageButton {
                objectName: "ribbonBackstageTitleButton"
                width: parent.width
                pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor
                basicBlueColor: selectionBackgroundColor
                titleButton: true
                text: typeof QtHandler !== "undefined" && QtHandler ? QtHandler.getFullAppName() : ""
                subtitle: qsTr("Made by Kandrovell, for plans of every size")
                onTriggered: shared.trace("RIBBON BUTTON for FILE TRIGGERED")
            }
            RibbonBarBackstageButton {
                objectName: "ribbonBackstageAboutButton"
                width: parent.width
                pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor
                basicBlueColor: selectionBackgroundColor
                text: qsTr("About")
                isSelected: selectedButton === 1
                onTriggered: selectedButton = 1
            }
            RibbonBarBackstageButton {
                objectName: "ribbonBackstagePrintButton"
                width: parent.width
                pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor
                basicBlueColor: selectionBackgroundColor
                text: qsTr("Print")
                visible: kdPlatformOS === "osx" || kdPlatformOS === "windows"
                isSelected: selectedButton === 2
                onTriggered: selectedButton = 2
            }
            RibbonBarBackstageButton {
                objectName: "ribbonBackstageSettingsButton"
                width: parent.width
                pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor
                basicBlueColor: selectionBackgroundColor
                text: qsTr("Settings")
                isSelected: selectedButton === 3
                onTriggered: selectedButton = 3
            }
            RibbonBarBackstageButton {
                objectName: "ribbonBackstageExitButton"
                width: parent.width
                pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor
                basicBlueColor: selectionBackgroundColor
                text: qsTr("Exit")
                visible: kdPlatformOS === "osx"
                onTriggered: QtHandler.qmlExitButtonPressed()
            }
        }

        Rectangle {
            id: ribbonBackstageActionArea
            objectName: "ribbonBackstageActionArea"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.left: wideLayoutMode ? ribbonBackstageButtonBar.right : parent.left
            anchors.topMargin: _statusBarTopInset
            anchors.bottomMargin: _navigationBarBottomInset
            anchors.leftMargin: _deviceMarginLeftInset
            anchors.rightMargin: _deviceMarginRightInset
            color: "transparent"
            visible: wideLayoutMode || selectedButton > 0

            Item {
                id: ribbonBackstageAreaInfoMenu
                objectName: "ribbonBackstageAreaInfoMenu"
                anchors.fill: parent
                visible: selectedButton === 1

                RibbonBackstageInfoMenu {
                    id: ribbonBackstageAreaInfoMenu_
                    objectName: "ribbonBackstageAreaInfoMenu_"
                    anchors.fill: parent
                    backButtonLabel: qsTr("About")
                    backButtonBackgroundColor: _headerColor
                    wideLayoutMode: ribbonBackstageLayoutItem.wideLayoutMode
                    navLayoutWidth: _calcNavLayoutWidth
                    detailsLayoutWidth: _calcDetailsLayoutWidth
                    pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor
                    onHideBackstage: {
                        shared.trace("RibbonBackStage RibbonBackstageInfoMenu onHideBackstage")
                        leaveSection(1)
                    }
                }
            }

            Item {
                id: ribbonBackstageAreaPrintMenu
                objectName: "ribbonBackstageAreaPrintMenu"
                anchors.fill: parent
                visible: selectedButton === 2

                RibbonBackstagePrintMenu {
                    id: ribbonBackstageAreaPrintMenu_
                    objectName: "ribbonBackstageAreaPrintMenu_"
                    anchors.fill: parent
                    backButtonLabel: qsTr("Print")
                    backButtonBackgroundColor: _headerColor
                    wideLayoutMode: ribbonBackstageLayoutItem.wideLayoutMode
                    navLayoutWidth: _calcNavLayoutWidth
                    detailsLayoutWidth: _calcDetailsLayoutWidth
                    pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor
                    onHideBackstage: leaveSection(2)
                }
            }

            Item {
                id: ribbonBackstageAreaSettingsMenu
                objectName: "ribbonBackstageAreaSettingsMenu"
                anchors.fill: parent
                visible: selectedButton === 3

                RibbonBackstageSettingsMenu {
                    id: ribbonBackstageSettingsMenu_
                    objectName: "ribbonBackstageSettingsMenu_"
                    anchors.fill: parent
                    backButtonLabel: qsTr("Settings")
                    backButtonBackgroundColor: _headerColor
                    wideLayoutMode: ribbonBackstageLayoutItem.wideLayoutMode
                    navLayoutWidth: _calcNavLayoutWidth
                    detailsLayoutWidth: _calcDetailsLayoutWidth
                    pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor
                    onHideBackstage: leaveSection(3)
                }
            }
        }
    }
}
