import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0

// A bar of square image buttons for the bottom edge of the task area, under
// a division line: the interface style picker, the cloud sync status frame,
// Add Subtask and Duplicate Task beside the host's floating add button, and
// at the right end Share with Workgroup and the cloud account. Duplicate
// and add call the scene controller; the other buttons ask the host, by
// signals, to open its pickers at the anchor points the bar publishes. The
// host sets the bar's size, insets, style and cloud values.
Item {
    id: barLayoutItem
    objectName: "barLayoutItem"

    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int _globalFontRenderType: Text.NativeRendering
    property int _navigationBarBottomInset: 0
    property string imageSizeTag: kdPlatformOS === "android" ? "28px" : kdPlatformOS === "ios" ? "22px" : "20px"
    property font cloudSyncStatusFont: KDTheme.lightFont(Math.floor(8 * pixelScaleFactor))
    // Below 0 no cloud account, 0 or more an account is set up.
    property int cloudSyncStatus: -1
    property int cloudSyncPushBacklog: 0
    property int cloudSyncPullBacklog: 0
    // The floating add button's edges in the bar's coordinates.
    property int floatingButtonLeftInset: 0
    property int floatingButtonRightInset: 0
    property bool showFloatingButtonAdditions: true
    property int floationButtonAdditionsSpacing: (_touchSpacing ? 12 : 4) * pixelScaleFactor
    property int buttonSpacing: 12 * pixelScaleFactor
    // 0 light, 1 dark; other values keep dark content with a grey line.
    property int uiStyle: 0
    property bool darkColorMode: uiStyle !== 1
    property color backgroundColor: "transparent"
    property int buttonHeight: height - _navigationBarBottomInset - 2 * pixelScaleFactor
    property color backlogCounterColor: darkColorMode ? "#444444" : "white"
    property color borderLineColor: darkColorMode ? "#50909090" : "white"
    property color divisionLineColor: uiStyle === 0 ? KDTheme.uiLightTableBackgroundColor()
                                      : uiStyle === 1 ? KDTheme.uiDarkTableBackgroundColor() : "#909090"
    // Where the host places its pickers.
    property int uiStyleButtonInset: uiStylePickerRect.x
    property int uiStyleButtonWidth: uiStylePickerRect.width
    property int cloudLoginButtonInset: privateCloudButtonRow.x + privateCloudButton.x
    property int cloudLoginButtonWidth: privateCloudButton.width
    property int cloudShareButtonInset: privateCloudButtonRow.x + shareButton.x
    property int cloudShareButtonWidth: shareButton.width
    property int authorizeButtonInset: authorizeButton.x
    property int authorizeButtonWidth: authorizeButton.width
    // The interface style of the task area, shown by the style picker.
    property alias taskUIStyle: uiStylePickerButton.uiStyle

    readonly property bool _touchSpacing: ["ios", "android", "winrt"].indexOf(kdPlatformOS) >= 0
    readonly property bool _statusShown: cloudSyncPushBacklog > 0 || cloudSyncPullBacklog > 0
    readonly property string _iconColor: darkColorMode ? "Dark" : "Light"

    signal showUIStylePicker()
    signal showCloudLoginPicker()
    signal showCloudSharePicker()
    signal showAuthorizePicker()

    // The anchor is the button's centre on the bar's top edge, in the
    // coordinates of barBackground.
    function showCloudLoginPopover() {
        var p = _barOrigin()
        QtHandler.qmlCloudLoginButtonPressed(p.x + privateCloudButtonRow.x + privateCloudButton.x + buttonHeight / 2,
                                             p.y)
    }

    function showSharePopover() {
        var p = _barOrigin()
        QtHandler.qmlCloudShareButtonPressed(p.x + privateCloudButtonRow.x + shareButton.x + buttonHeight / 2, p.y)
    }

    function _barOrigin() {
        return barLayoutItem.mapToItem(barBackground, 0, 0)
    }

    function _toolbarIcon(name) {
        return "qrc:/ToolbarIcons/png/" + name + (darkColorMode ? "" : "White") + "20px" + hidpi + ".png"
    }

    function _screenIcon(name) {
        return "qrc:/IconSetScreen" + _iconColor + "/Regular/png/" + name + imageSizeTag + hidpi + ".png"
    }

    onCloudSyncStatusChanged: {
        DocumentTrace.write("ActionBar.qml CLOUD SYNC STATUS CHANGED " + cloudSyncStatus)
        privateCloudButton.loadIconForStatus(cloudSyncStatus)
    }
    Component.onCompleted: privateCloudButton.loadIconForStatus(cloudSyncStatus)

    Rectangle {
        id: mapExtBackground
        anchors.fill: parent
        color: backgroundColor
    }

    Rectangle {
        id: barTopBorder
        objectName: "barTopBorder"
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: divisionLineColor
    }

    Item {
        id: barBackground
        objectName: "barBackground"
        anchors.fill: parent
        anchors.topMargin: 1
        anchors.bottomMargin: _navigationBarBottomInset

        // A click on an empty part of the bar closes every picker and the
        // context menu.
        MouseArea {
            id: barBackgroundMouseArea
            objectName: "barBackgroundMouseArea"
            anchors.fill: parent
            onPressed: DocumentTrace.write("barBackgroundMouseArea onPressed")
            onClicked: QtHandler.closeAllPickers(null, true)
        }

        ActionBarButton {
            id: duplicateButton
            objectName: "duplicateButton"
            x: floatingButtonRightInset + floationButtonAdditionsSpacing
            anchors.verticalCenter: parent.verticalCenter
            height: buttonHeight
            pixelScaleFactor: barLayoutItem.pixelScaleFactor
            visible: showFloatingButtonAdditions
            image: _toolbarIcon("ToolbarDuplicateButton")
            title: qsTr("Duplicate Task")
            onButtonPressed: QtHandler.duplicateCurrentItem()
            Accessible.role: Accessible.Button
            Accessible.name: "ActionBarDuplicateButton"
            Accessible.onPressAction: buttonPressed()
        }

        ActionBarButton {
            id: addSubtaskButton
            objectName: "addSubtaskButton"
            x: floatingButtonLeftInset - width - floationButtonAdditionsSpacing
            anchors.verticalCenter: parent.verticalCenter
            height: buttonHeight
            pixelScaleFactor: barLayoutItem.pixelScaleFactor
            visible: showFloatingButtonAdditions
            image: _toolbarIcon("ToolbarAdd2Button")
            title: qsTr("Add Subtask")
            onButtonPressed: QtHandler.qmlAddButtonPressed()
            Accessible.role: Accessible.Button
            Accessible.name: "ActionBarAddSubtaskButton"
            Accessible.onPressAction: buttonPressed()
        }

        // In the style picker's place; shown while it keeps more than
        // buttonSpacing to the status frame, or to the row without the frame.
        ActionBarButton {
            id: authorizeButton
            objectName: "authorizeButton"
            x: 12 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: buttonHeight
            pixelScaleFactor: barLayoutItem.pixelScaleFactor
            visible: x + width < (_statusShown ? privateCloudStatusRect.x : privateCloudButtonRow.x) - buttonSpacing
            image: _screenIcon("744-locked")
            title: qsTr("Authorize")
            onButtonPressed: showAuthorizePicker()
            Accessible.role: Accessible.Button
            Accessible.name: "ActionBarAutorizeButton"
            Accessible.onPressAction: buttonPressed()
        }

        Item {
            id: uiStylePickerRect
            objectName: "uiStylePickerRect"
            property int radius: (kdPlatformOS === "osx" ? 2 : kdPlatformOS === "ios" ? 3 : 0) * pixelScaleFactor
            x: 12 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: buttonHeight
            height: buttonHeight
            clip: true

            ActionBarUIStyleButton {
                id: uiStylePickerButton
                objectName: "uiStylePickerButton"
                // The interface style of the task area; see _showFace.
                property int uiStyle: 0
                anchors.centerIn: parent
                width: kdPlatformOS === "ios" || kdPlatformOS === "android" ? 24 * pixelScaleFactor
                       : buttonHeight - (kdPlatformOS === "osx" ? 9 : 6) * pixelScaleFactor
                height: width
                buttonType: 0
                color: _swatchColor
                radius: uiStylePickerRect.radius
                readonly property color _swatchColor: kdPlatformOS === "windows" || kdPlatformOS === "winrt"
                                                      ? "#9ab0d2" : "#80848f"
                onUiStyleChanged: _showFace(uiStyle)
                onButtonPressed: showUIStylePicker()
                Accessible.role: Accessible.Button
                Accessible.name: "ActionBarUIStyleButton"
                Accessible.onPressAction: showUIStylePicker()

                // A swatch for the plain styles, else the wallpaper's
                // picture; an unknown style keeps the picture shown before.
                function _showFace(style) {
                    buttonType = 1
                    if (style === 0 || style === 4) {
                        buttonType = 0
                        color = style === 0 ? _swatchColor : "white"
                        return
                    }
                    var picture = barLayoutItem._facePictures[style]
                    if (picture)
                        image = picture
                }
            }

            Rectangle {
                objectName: "uiStylePickerOutline"
                anchors.fill: uiStylePickerButton
                color: "transparent"
                border.width: 1
                border.color: borderLineColor
                radius: uiStylePickerRect.radius
            }
        }

        Rectangle {
            id: privateCloudStatusRect
            objectName: "privateCloudStatusRect"
            anchors.left: uiStylePickerRect.right
            anchors.leftMargin: 12 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 32 * pixelScaleFactor
            height: 23 * pixelScaleFactor
            color: "transparent"
            border.width: 1
            border.color: borderLineColor
            visible: _statusShown

            Image {
                objectName: "privateCloudStatusArrows"
                width: 8 * pixelScaleFactor
                height: 23 * pixelScaleFactor
                source: (darkColorMode ? "qrc:Elements/png/updown" : "qrc:Elements/png/updownWhite") + hidpi + ".png"
            }

            Text {
                objectName: "privateCloudPushCounter"
                anchors.top: parent.top
                anchors.topMargin: 1 * pixelScaleFactor
                anchors.left: parent.left
                anchors.leftMargin: 8 * pixelScaleFactor
                anchors.right: parent.right
                height: parent.height / 2
                text: String(cloudSyncPushBacklog)
                textFormat: Text.PlainText
                font: cloudSyncStatusFont
                color: backlogCounterColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                renderType: _globalFontRenderType
            }

            Text {
                objectName: "privateCloudPullCounter"
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 1 * pixelScaleFactor
                anchors.left: parent.left
                anchors.leftMargin: 8 * pixelScaleFactor
                anchors.right: parent.right
                height: parent.height / 2
                text: String(cloudSyncPullBacklog)
                textFormat: Text.PlainText
                font: cloudSyncStatusFont
                color: backlogCounterColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                renderType: _globalFontRenderType
            }

            MouseArea {
                objectName: "privateCloudStatusMouseArea"
                anchors.fill: parent
                onClicked: showCloudLoginPopover()
            }
        }

        // Hidden once its left edge reaches the add button's right edge,
        // whether that button shows or not.
        Row {
            id: privateCloudButtonRow
            objectName: "privateCloudButtonRow"
            anchors.right: parent.right
            anchors.rightMargin: 12 * pixelScaleFactor
            height: parent.height
            visible: x > addSubtaskButton.x + addSubtaskButton.width

            ActionBarButton {
                id: shareButton
                objectName: "shareButton"
                anchors.verticalCenter: parent.verticalCenter
                height: buttonHeight
                pixelScaleFactor: barLayoutItem.pixelScaleFactor
                visible: cloudSyncStatus >= 0
                image: _screenIcon("779-users")
                title: qsTr("Share with Workgroup")
                onButtonPressed: showCloudSharePicker()
                Accessible.role: Accessible.Button
                Accessible.name: "ActionBarCloudShareButton"
                Accessible.onPressAction: buttonPressed()
            }

            ActionBarButton {
                id: privateCloudButton
                objectName: "privateCloudButton"
                // The icon's colour part, at hand for a per-status icon.
                property string colorCode: darkColorMode ? "" : "White"
                anchors.verticalCenter: parent.verticalCenter
                height: buttonHeight
                pixelScaleFactor: barLayoutItem.pixelScaleFactor
                image: _screenIcon("769-male")
                title: qsTr("Kandrovell NIMBA4")
                onButtonPressed: showCloudLoginPicker()
                onColorCodeChanged: loadIconForStatus(cloudSyncStatus)
                Accessible.role: Accessible.Button
                Accessible.name: "ActionBarCloudLoginButton"
                Accessible.onPressAction: buttonPressed()

                // The icon follows only the colour mode; no status has an
                // icon of its own.
                function loadIconForStatus(status) {
                }
            }
        }
    }

    // The wallpaper pictures by interface style; 0 and 4 are swatches.
    readonly property var _facePictures: {
        var classic = "qrc:/wallpapers/QMLUI/Wallpapers/Classic/"
        var thumbs = "qrc:/wallicons/QMLUI/Wallpapers/"
        var pictures = {
            1: classic + "white_paper_texture_background_seamless_pattern_xs.png",
            2: classic + "notebook_texture_pattern_xs.png",
            3: classic + "vintage_steelblue_xs.png",
            5: classic + "wood2_xs.png",
            6: thumbs + "Classic/thumbs/darkchocolate01_thumb.png"
        }
        var photos = ["boat01", "forest01", "london01", "paisley01", "rock01", "rock02", "sphere01"]
        photos.forEach(function(name, i) { pictures[7 + i] = thumbs + "Photos/thumbs/" + name + "_thumb.jpg" })
        for (var blur = 1; blur <= 5; ++blur)
            pictures[13 + blur] = thumbs + "c3/thumbs/blur0" + blur + "_thumb.jpg"
        var photos2015 = ["cherryblossom01", "desert01", "desk01", "desk02", "gold01", "gold02", "hongkong01",
                          "lavender01", "manhattan01", "mountain01", "office01", "paris01", "raindrops01",
                          "raindrops02", "sea01", "sea02", "seoul01", "snow01"]
        photos2015.forEach(function(name, i) {
            pictures[19 + i] = thumbs + "Photos2015/thumbs/" + name + "_thumb.jpg"
        })
        return pictures
    }
}
