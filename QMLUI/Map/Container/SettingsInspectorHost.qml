import QtQuick 2.10
import ".."

// The frame of a settings inspector at the left edge, right of the
// library dock and under the bars shown: the navigation bar of the touch
// layouts, the inspector's loader, a footer with the automate button
// where the host has one, and a division line along its right edge.
// Only the navigation bar and the automate button take presses; a press
// elsewhere on the footer reaches the shade beneath.
Item {
    id: settingsHost

    // The settings hosts whose sizes, insets and colours the frame takes.
    property Item hosts: null

    // Object names of the parts: the host's name followed by theirs.
    property string partNames: objectName
    property string title: ""
    property string navigationBarTrace: ""
    property bool hasFooter: true
    // The inspector's document and the properties it is made with.
    property url inspectorDocument
    property var inspectorProperties: ({})
    readonly property alias loader: settingsHostLoader_
    readonly property alias footer: settingsHostFooter_
    readonly property alias footerRightIconRow: settingsHostFooterRightIconRow_
    readonly property alias automateButton: settingsHostAutomateButton_

    signal navigationBarClicked()
    signal automateClicked()

    anchors.left: parent.left
    anchors.leftMargin: hosts.dockOffset + hosts.deviceMarginLeftInset
    anchors.top: parent.top
    anchors.topMargin: hosts.inspectorTop
    anchors.bottom: parent.bottom
    width: hosts.inspectorWidth
    visible: false

    Rectangle {
        id: settingsHostNavigationBar_
        objectName: settingsHost.partNames + "NavigationBar"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        height: hosts.navigationBarHeaderHeight
        color: hosts.inspectorExpandedBackgroundColor
        border.color: hosts.runsOnTinyScreen ? hosts.divisionLineColor : "transparent"
        border.width: 1 * hosts.pixelScaleFactor
        visible: hosts.showNavigationBarForInspectors

        Text {
            objectName: settingsHost.partNames + "NavigationBarLabel"
            anchors.centerIn: parent
            text: settingsHost.title
            font: hosts.frameLabelFont
            color: hosts.labelColor
            renderType: hosts.fontRenderType
            smooth: false
        }

        Image {
            objectName: settingsHost.partNames + "NavigationBarLeftButton"
            anchors.left: parent.left
            anchors.leftMargin: 8 * hosts.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 32 * hosts.pixelScaleFactor
            height: 22 * hosts.pixelScaleFactor
            source: "qrc:Elements/png/LeftArrow" + (hosts.inspectorDarkUIStyle ? "White" : "Gray")
                    + hosts.hidpi + ".png"
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: hosts.frameLineColor
        }

        MouseArea {
            objectName: settingsHost.partNames + "NavigationBarMouseArea"
            anchors.fill: parent
            onPressed: hosts.trace(settingsHost.navigationBarTrace)
            onClicked: settingsHost.navigationBarClicked()
        }
    }

    Loader {
        id: settingsHostLoader_
        objectName: settingsHost.partNames + "Loader_"
        anchors.fill: parent
        // The inspector leaves the division line uncovered.
        anchors.rightMargin: 1
        anchors.topMargin: settingsHostNavigationBar_.visible ? settingsHostNavigationBar_.height : 0
        anchors.bottomMargin: !settingsHost.hasFooter ? hosts.navigationBarBottomInset
                              : settingsHostFooter_.visible ? settingsHostFooter_.height : 0
    }

    // The four values the host hands to whichever inspector is loaded.
    Binding { target: settingsHostLoader_.item; property: "pixelScaleFactor"; value: hosts.pixelScaleFactor }
    Binding { target: settingsHostLoader_.item; property: "_globalFontRenderType"; value: hosts.fontRenderType }
    Binding { target: settingsHostLoader_.item; property: "inspectorDarkUIStyle"; value: hosts.inspectorDarkUIStyle }
    Binding { target: settingsHostLoader_.item; property: "color"; value: hosts.inspectorColor }

    Rectangle {
        id: settingsHostFooter_
        objectName: settingsHost.partNames + "Footer_"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        height: hosts.navigationBarBottomInset + hosts.navigationBarFooterHeight
        visible: settingsHost.hasFooter
                 && (!hosts.runsOnTinyScreen || hosts.width < hosts.height)
        color: hosts.inspectorExpandedBackgroundColor

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1
            color: hosts.frameLineColor
        }

        Item {
            objectName: settingsHost.partNames + "FooterBarIconRowContainer_"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            height: hosts.navigationBarFooterHeight

            Row {
                id: settingsHostFooterRightIconRow_
                objectName: settingsHost.partNames + "FooterBarRightIconRow_"
                anchors.right: parent.right
                anchors.rightMargin: hosts.barButtonInset
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                spacing: 4 * hosts.pixelScaleFactor

                AutomateDotsButton {
                    id: settingsHostAutomateButton_
                    width: hosts.barButtonWidth
                    pixelScaleFactor: hosts.pixelScaleFactor
                    darkUIStyle: hosts.inspectorDarkUIStyle
                    objectName: settingsHost.partNames + "FooterBarAutomateButton_"
                    height: settingsHostFooterRightIconRow_.height
                    onClicked: settingsHost.automateClicked()
                }
            }
        }

        SettingsInsetStrip {
            hosts: settingsHost.hosts
            height: hosts.navigationBarBottomInset - 1 * hosts.pixelScaleFactor
        }
    }

    SettingsInsetStrip {
        hosts: settingsHost.hosts
        objectName: settingsHost.partNames + "BottomInsetStrip_"
        visible: !settingsHost.hasFooter && hosts.navigationBarBottomInset > 0
        height: hosts.navigationBarBottomInset
    }

    Rectangle {
        objectName: settingsHost.partNames + "DivisionLine_"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: hosts.navigationBarBottomInsetBorder ? 0 : hosts.navigationBarBottomInset
        width: 1
        color: hosts.divisionLineColor
    }
}
