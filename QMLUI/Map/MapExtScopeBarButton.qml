import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0

// A text toggle button as wide as its label plus padding. A click marks it
// selected and emits clicked(); the document that holds a group of them
// clears the others. Its user anchors its top and bottom or sets a height.
Rectangle {
    id: mapExtScopeBarButton

    property real pixelScaleFactor: 1
    property bool desktopStyle: false
    // 1 is the dark style.
    property int uiStyle: 0
    property alias text: buttonLabelText.text
    // Declared here, so it only picks _currentTextColor and never blocks the mouse.
    property bool enabled: true
    property bool selected: false
    property bool pressed: false
    property bool showMouseOverIndicator: false
    property bool mouseOver: false
    property int fontRenderType: KDTheme.uiFeatureRenderStyle
    property bool markerIsWhite: _touchPlatform || uiStyle === 1
    property color selectedBackgroundColor: _touchPlatform ? (markerIsWhite ? "#20ffffff" : "#20000000")
                                                           : (markerIsWhite ? "#545454" : "#838283")
    property color activatedBackgroundColor: _touchPlatform ? (markerIsWhite ? "#12ffffff" : "#12000000")
                                                            : (markerIsWhite ? "#707070" : "#e5e5e5")
    property color mouseOverBackgroundColor: "#0064dc"
    property color backgroundColor: pressed ? activatedBackgroundColor
                                    : selected ? selectedBackgroundColor
                                    : _hovered ? mouseOverBackgroundColor : "transparent"
    property color deactivatedTextColor: _touchPlatform ? (markerIsWhite ? "#80ffffff" : "#80000000") : "white"
    property color activatedTextColor: _touchPlatform ? (markerIsWhite ? "white" : "black")
                                       : (selected || pressed || _hovered || markerIsWhite) ? "white" : "#404040"
    property color _currentTextColor: enabled ? activatedTextColor : deactivatedTextColor
    // 0 macOS and unlisted platforms, 1 Windows, 2 Android, 3 iOS.
    property int runsOnPlatform: ({ windows: 1, android: 2, ios: 3 })[kdPlatformOS] || 0
    property font titleFont: KDTheme.lightFont(titleFontSize)
    // Design sizes by runsOnPlatform, desktop first.
    property int titleFontSize: [[11, 13], [9, 10], [13, 15], [13, 13]][runsOnPlatform][desktopStyle ? 0 : 1]
                                * pixelScaleFactor

    readonly property bool _touchPlatform: kdPlatformOS === "android" || kdPlatformOS === "ios"
    readonly property bool _hovered: mouseOver && showMouseOverIndicator

    signal clicked()

    width: buttonLabelText.implicitWidth + 16 * pixelScaleFactor
    radius: (kdPlatformOS === "ios" ? 6 : 3) * pixelScaleFactor
    color: backgroundColor
    anchors.topMargin: (kdPlatformOS === "ios" ? 2 : 0) * pixelScaleFactor
    anchors.bottomMargin: anchors.topMargin

    Text {
        id: buttonLabelText
        objectName: "buttonLabelText"
        x: 8 * mapExtScopeBarButton.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        font: mapExtScopeBarButton.titleFont
        color: mapExtScopeBarButton.activatedTextColor
        renderType: mapExtScopeBarButton.fontRenderType
    }

    MouseArea {
        objectName: "buttonMouseArea"
        anchors.fill: parent
        hoverEnabled: mapExtScopeBarButton.showMouseOverIndicator
        onEntered: mapExtScopeBarButton.mouseOver = true
        onExited: mapExtScopeBarButton.mouseOver = false
        onPressed: mapExtScopeBarButton.pressed = true
        onReleased: mapExtScopeBarButton.pressed = false
        // A press taken over by another item has no release.
        onCanceled: mapExtScopeBarButton.pressed = false
        onClicked: {
            DocumentTrace.write("MapExtScopeBarButton onClicked for " + mapExtScopeBarButton.text)
            mapExtScopeBarButton.selected = true
            mapExtScopeBarButton.clicked()
        }
    }
}
