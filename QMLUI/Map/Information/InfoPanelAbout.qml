import QtQuick 2.10
import QtQuick.Window 2.2
import com.kandrovell.KDTheme 1.0
import ".."

// The about panel of the backstage's information menu and of the About
// window: the product's banner, then the screen the panel is on and the
// interface and system languages. It only shows; the lines follow their
// inputs. It slides by the menu's navLayoutWidth, read from the document
// that makes the panel; the About window keeps it wide, without its back
// button.
RibbonBackstageBackPanel {
    id: settingsMenuGeneral
    objectName: "infoPanelAbout"

    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    // False where the panel stands alone, as in the About window.
    property bool showBackstageButton: true
    property bool propagateMouseEvents: kdPlatformOS === "osx"
    readonly property bool hasGlobals: typeof kdGlobalsHandler !== "undefined" && kdGlobalsHandler !== null

    slideDistance: typeof navLayoutWidth === "undefined" ? Math.floor(188 * pixelScaleFactor) : navLayoutWidth
    showsBackButton: showBackstageButton
    areaColor: wideLayoutMode ? "transparent" : "#f0f0f0"

    InfoOptionAboutApp {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    PanelSectionSpacer {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    PanelSectionHeader {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        leftSpacing: 32 * pixelScaleFactor
        label: qsTr("About this Device")
    }
    PanelSectionInfo {
        objectName: "infoAboutDensity"
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        leftSpacing: 32 * pixelScaleFactor
        label: qsTr("Density ") + (settingsMenuGeneral.hidpi === "" ? "@1x" : settingsMenuGeneral.hidpi)
               + qsTr(" for scale factor ") + settingsMenuGeneral.pixelScaleFactor
    }
    PanelSectionInfo {
        objectName: "infoAboutDimensions"
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        leftSpacing: 32 * pixelScaleFactor
        label: qsTr("Dimensions") + " " + Screen.height + " (" + Screen.desktopAvailableHeight + ")" + " x "
               + " " + Screen.width + " (" + Screen.desktopAvailableWidth + ")"
    }
    PanelSectionInfo {
        objectName: "infoAboutOrientation"
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        leftSpacing: 32 * pixelScaleFactor
        label: qsTr("Orientation") + " " + Screen.orientation
    }
    PanelSectionSpacer {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    PanelSectionHeader {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        leftSpacing: 32 * pixelScaleFactor
        label: qsTr("Device Properties")
    }
    PanelSectionInfo {
        objectName: "infoAboutLanguage"
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        leftSpacing: 32 * pixelScaleFactor
        label: settingsMenuGeneral.hasGlobals
               ? qsTr("Language ") + kdGlobalsHandler.activeLanguage() + " " + kdGlobalsHandler.systemLanguageString() : ""
    }
    PanelSectionSpacer {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
}
