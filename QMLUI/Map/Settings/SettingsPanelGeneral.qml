import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import ".."

// The General section: the ribbon (on the platforms that let it be
// hidden), the taskbar badge, the interface scale and the language, with
// a restart hint once a scale or language row was written. The task view's
// background image and colour pickers are made at their first showing,
// over the whole reparentingTarget under a shade whose press closes them;
// every change of the panel's visibility hides them. No row shows the
// background, so nothing reads the two settings back here.
SettingsPanelFrame {
    id: settingsMenuGeneral

    property var reparentingTarget: undefined
    property color popoverShadeOverlayColor: KDTheme.uiShadeBackgroundForOverlayColor()
    property bool canHideRibbonUI: kdPlatformOS !== "windows" && kdPlatformOS !== "winrt"
    property alias backgroundImagePicker: backgroundImagePickerLoader_.item
    property alias colorPicker: colorPickerLoader_.item
    // Where the shade and the pickers go.
    readonly property Item overlayParent: reparentingTarget !== undefined && reparentingTarget !== null
                                          ? reparentingTarget : settingsMenuGeneral

    onAboutToLayOut: hideAllPicker()

    function showBackgroundImagePicker(currentSelection) {
        DocumentTrace.write("SettingsPanelGeneral showBackgroundImagePicker " + currentSelection)
        loadBackgroundImagePicker()
        backgroundImagePicker.selectedStyle = currentSelection
        backgroundImagePicker.visible = true
        backgroundImagePicker.takeKeys()
    }

    function showBackgroundColorPicker(currentColorCode) {
        DocumentTrace.write("SettingsPanelGeneral showBackgroundColorPicker " + currentColorCode)
        loadColorPicker()
        colorPicker.colorCode = currentColorCode
        colorPicker.visible = true
        colorPicker.takeKeys()
    }

    function loadBackgroundImagePicker() {
        DocumentTrace.write("SettingsPanelGeneral loadBackgroundImagePicker")
        backgroundImagePickerLoader_.sourceComponent = backgroundImagePickerComponent_
        backgroundImagePickerLoader_.visible = true
    }

    function loadColorPicker() {
        DocumentTrace.write("SettingsPanelGeneral loadColorPicker")
        colorPickerLoader_.sourceComponent = colorPickerComponent_
        colorPickerLoader_.visible = true
    }

    function hideAllPicker() {
        DocumentTrace.write("SettingsPanelGeneral hideAllPicker")
        if (backgroundImagePickerLoader_.status === Loader.Ready)
            backgroundImagePicker.visible = false
        if (colorPickerLoader_.status === Loader.Ready)
            colorPicker.visible = false
    }

    // No row shows the background image or colour: nothing to read again.
    function reload() {
        DocumentTrace.write("SettingsPanelGeneral reload")
    }

    function storeBackgroundImage(selectedImageStyle) {
        DocumentTrace.write("backgroundImagePickerComponent_ onImageSelected " + selectedImageStyle)
        QtPreferencesHandler.setStringForSettings("displayUIBackgroundImageIntegrated5Selection", selectedImageStyle)
        QtPreferencesHandler.defaultDisplaySettingsChanged()
        reload()
    }

    function storeBackgroundColor(selectedColor) {
        var code = QtPreferencesHandler.colorNameFromColor(selectedColor)
        DocumentTrace.write("colorPickerComponent_ onColorSelected " + code)
        QtPreferencesHandler.setStringForSettings("displayUIBackgroundColorCode5Selection", code)
        QtPreferencesHandler.defaultDisplaySettingsChanged()
        reload()
    }

    function traceLoader(name, status) {
        var names = ["NULL.", "CREATED.", "LOADING.", "ERROR."]
        DocumentTrace.write("SettingsPanelGeneral " + name + " status " + names[status])
    }

    SettingsOptionSectionHeader {
        label: qsTr("Ribbon UI")
        visible: settingsMenuGeneral.canHideRibbonUI
    }
    SettingsOptionUIRibbonShowOnStartup {
        visible: settingsMenuGeneral.canHideRibbonUI
    }
    SettingsOptionUIRibbonAutoHideOnSmallScreen {
        visible: kdPlatformOS === "windows" || kdPlatformOS === "osx" ? false : settingsMenuGeneral.canHideRibbonUI
    }
    SettingsOptionSectionSpacer {
        visible: settingsMenuGeneral.canHideRibbonUI
    }

    SettingsOptionSectionHeader {
        label: qsTr("App Icon")
    }
    SettingsOptionAppIconBadge {
    }
    SettingsOptionSectionSpacer {
    }

    SettingsOptionSectionHeader {
        label: qsTr("UI Scaling")
    }
    SettingsOptionUIScalingEnabled {
        id: settingsUIScalingEnabled
    }
    SettingsOptionUIScalingSelection {
        id: settingsUIScalingSelection
        visible: settingsUIScalingEnabled.currentSelection === 1
    }
    // Two lines, so the hint is whole in the narrow backstage.
    SettingsOptionSectionLabel {
        label: qsTr("Restart for scaling changes to take effect.")
        numberOfLines: 2
        visible: settingsUIScalingEnabled.changed || settingsUIScalingSelection.changed
    }
    SettingsOptionSectionSpacer {
    }

    SettingsOptionSectionHeader {
        label: qsTr("Language")
    }
    SettingsOptionLanguageSelectionEnabled {
        id: settingsLanguageSelectionEnabled
    }
    SettingsOptionLanguageSelection {
        id: settingsLanguageSelection
        visible: settingsLanguageSelectionEnabled.currentSelection === 1
    }
    SettingsOptionSectionLabel {
        label: qsTr("Restart for language changes to take effect.")
        numberOfLines: 2
        visible: settingsLanguageSelectionEnabled.changed || settingsLanguageSelection.changed
    }
    SettingsOptionSectionSpacer {
    }

    // Not rows: placed above the frame, in the reparenting target when set.
    Rectangle {
        id: pickerBackgroundOverlay
        objectName: "pickerBackgroundOverlay"
        parent: settingsMenuGeneral.overlayParent
        anchors.fill: parent
        z: 0
        color: settingsMenuGeneral.popoverShadeOverlayColor
        visible: (backgroundImagePickerLoader_.status === Loader.Ready && backgroundImagePicker.visible)
                 || (colorPickerLoader_.status === Loader.Ready && colorPicker.visible)

        MouseArea {
            objectName: "pickerBackgroundOverlayMouseArea"
            anchors.fill: parent
            preventStealing: true
            propagateComposedEvents: false
            hoverEnabled: true
            onWheel: wheel.accepted = true
            onPressed: settingsMenuGeneral.hideAllPicker()
        }
    }

    SettingsPickerLoader {
        id: backgroundImagePickerLoader_
        objectName: "backgroundImagePickerLoader_"
        parent: settingsMenuGeneral.overlayParent
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        onStatusChanged: settingsMenuGeneral.traceLoader(objectName, status)
        onLoaded: DocumentTrace.write("SettingsPanelGeneral backgroundImagePickerLoader_ onLoaded")
    }

    SettingsPickerLoader {
        id: colorPickerLoader_
        objectName: "colorPickerLoader_"
        parent: settingsMenuGeneral.overlayParent
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        onStatusChanged: settingsMenuGeneral.traceLoader(objectName, status)
        onLoaded: DocumentTrace.write("SettingsPanelGeneral colorPickerLoader_ onLoaded")
    }

    Component {
        id: backgroundImagePickerComponent_

        PickerBackgroundImage {
            objectName: "backgroundImagePicker"
            pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
            positioningTarget: settingsMenuGeneral
            direction: 1
            pointToX: 50
            pointToY: 50
            showHandle: false
            visible: false
            onVisibleChanged: {
                if (visible)
                    centerOnSelection()
            }
            onAutohidePicker: visible = false
            onImageSelected: settingsMenuGeneral.storeBackgroundImage(selectedImageStyle)
        }
    }

    Component {
        id: colorPickerComponent_

        PickerColorCode {
            objectName: "colorPicker"
            pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
            positioningTarget: settingsMenuGeneral
            direction: 1
            pointToX: 50
            pointToY: 50
            showHandle: false
            visible: false
            onAutohidePicker: visible = false
            onColorSelected: settingsMenuGeneral.storeBackgroundColor(selectedColor)
        }
    }
}
