import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import "Map/Information"

// The content of the About window: the settings' about panel, full size,
// on a light grey ground, its back button hidden. The window is closed by
// the window system; the panel's request to leave only traces.
Rectangle {
    id: maincomponent
    objectName: "maincomponent"

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool wideLayoutMode: true
    property color basicBackgroundColor: kdPlatformOS === "osx" ? "white" : "#4394fd"
    property color backButtonBackgroundColor: basicBackgroundColor
    property bool backButtonForOptionsDarkTheme: false

    color: "#ECECEC"

    InfoPanelAbout {
        id: infoPanelAbout_
        objectName: "infoPanelAbout_"
        anchors.fill: parent
        pixelScaleFactor: maincomponent.pixelScaleFactor
        backButtonBackgroundColor: maincomponent.backButtonBackgroundColor
        backButtonDarkTheme: maincomponent.backButtonForOptionsDarkTheme
        backButtonLabel: qsTr("About this App")
        showBackstageButton: false
        wideLayoutMode: maincomponent.wideLayoutMode
        onHideBackstage: DocumentTrace.write("HIDE BACKSTAGE")
    }
}
