import QtQuick 2.10
import QtQuick.Window 2.2
import com.kandrovell.KDTheme 1.0
import "MainWindowFunctions.js" as Shared
import "FileBrowser"
import "qrc:///myday/QMLUI/MyDay"
import com.kandrovell.DocumentTrace 1.0

// The main window of phones and tablets. It offers the controllers the same
// names as the desktop window and adds the safe-area insets it hands to the
// container, the pickers and My Day, the screen adjustment of "ios", the
// on-screen keyboard, the back button (a close request closes one open
// panel of the container first) and dialogs drawn inside the window, made
// on the first question.
Window {
    id: applicationWindow
    objectName: "applicationWindow"

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property var applicationHandler
    property var messageDialogHandler
    property var messageInputHandler
    property var messageRatingInputHandler
    property var kdGlobalsHandler: __kdGlobalsHandler
    property bool inputMethodVisible: Qt.inputMethod.visible
    property bool startupPrepIsRunning: false
    property bool isRunningOnTablet: false
    property int statusBarTopInset: statusBarInset(kdPlatformOS, isRunningOnTablet, pixelScaleFactor)
    property int landscapeModeNavigationBarBottomInset_: 0
    property int portraitModeNavigationBarBottomInset_: 0
    property int navigationBarBottomInset: chooseNavigationBarInset(width > height)
    property int navigationBarRightInset: 0
    property int landscapeModeLeftInset
    property int landscapeModeRightInset
    property int portraitModeLeftInset
    property int portraitModeRightInset
    property int deviceMarginLeftInset_: width > height ? landscapeModeLeftInset : portraitModeLeftInset
    property int deviceMarginRightInset_: width > height ? landscapeModeRightInset : portraitModeRightInset
    property bool runsOnTinyScreen: isTinyScreen(width, height, pixelScaleFactor)
    // The library's dark flag as the scene controller hands it to the window
    // with each frame style; nothing here draws by it.
    property int uiStyle: 0
    property color floatingActionButtonColor: "#252525"
    property color floatingActionButtonPressedColor: "#252525"
    property color floatingActionButtonLightColor: "#252525"
    property int fontRenderType: KDTheme.uiFeatureRenderStyle
    property bool _startupCompleted: false
    property int _lastWidth: 0
    property int _lastHeight: 0
    property int desktopAvailableWidth
    property int desktopAvailableHeight
    property int keyboardHeight: 0
    // The three dialogs, null until made.
    property QtObject messageDialog_: null
    property QtObject textInputDialog_: null
    property QtObject ratingInputDialog_: null
    // Set when the window is taken down, possibly while it shows: its
    // size and place may still change then, with its document half gone.
    property bool _takenDown: false

    visible: true
    flags: kdPlatformOS === "android" ? Qt.Window | Qt.MaximizeUsingFullscreenGeometryHint : Qt.Window
    color: kdPlatformOS === "android" || kdPlatformOS === "ios" ? "black" : floatingActionButtonColor
    title: applicationHandler ? applicationHandler.windowTitle() : qsTr("Loading...")

    function statusBarInset(os, tablet, s) {
        if (os === "ios")
            return tablet ? 20 * s : Screen.height - Screen.desktopAvailableHeight
        if (os === "android")
            return Screen.height - Screen.desktopAvailableHeight
        return 0
    }

    function chooseNavigationBarInset(landscape) {
        DocumentTrace.write(["main navigationBarBottomInset", landscape ? "landscape" : "portrait"].join(" "))
        return landscape ? landscapeModeNavigationBarBottomInset_ : portraitModeNavigationBarBottomInset_
    }

    function isTinyScreen(w, h, s) {
        return Shared.isTinyScreen("main", w, h, s)
    }

    function loadMapExtContainer() {
        applicationWindowLoader_.source = "Map/MapExtContainer.qml"
    }

    function moved() {
        if (!_takenDown)
            Shared.moved("main")
    }

    // Only a real change of size counts: a rotation changes width and height
    // in one update and is forwarded once.
    function resized() {
        if (_takenDown)
            return
        DocumentTrace.write(["main resized", width, height, Screen.width, Screen.height,
                             Screen.desktopAvailableWidth, Screen.desktopAvailableHeight, x, y].join(" "))
        if (width !== _lastWidth || height !== _lastHeight) {
            DocumentTrace.write("main orientation " + Screen.orientation)
            if (QtHandler)
                QtHandler.closeAllPickers()
            if (applicationHandler && kdPlatformOS === "android")
                applicationHandler.resizeScreenOnOrientationChanged(width, height)
        }
        _lastWidth = width
        _lastHeight = height
    }

    // Either available dimension reaching the screen's means full screen.
    function prefersFullScreen(availableWidth, availableHeight, screenWidth, screenHeight) {
        return availableWidth === screenWidth || availableHeight === screenHeight
    }

    function adjustScreenSize() {
        DocumentTrace.write(["main adjustScreenSize screen", Screen.width, Screen.height, "available",
                             Screen.desktopAvailableWidth, Screen.desktopAvailableHeight,
                             "window", x, y, width, height].join(" "))
        if (prefersFullScreen(desktopAvailableWidth, desktopAvailableHeight, Screen.width, Screen.height)) {
            showMaximized()
            showFullScreen()
            setGeometry(0, 0, Screen.width, Screen.height)
        } else {
            showNormal()
            setGeometry(0, 0, Screen.desktopAvailableWidth, Screen.desktopAvailableHeight + 20 * pixelScaleFactor)
        }
        DocumentTrace.write(["main adjusted", x, y, width, height].join(" "))
    }

    function showInputMethod() {
        DocumentTrace.write("main showInputMethod")
        Qt.inputMethod.show()
    }

    function hideInputMethod() {
        DocumentTrace.write("main hideInputMethod")
        Qt.inputMethod.hide()
    }

    // Lifts the note window above the keyboard.
    function updateCommentOverlaySize() {
        if (kdPlatformOS === "ios") {
            DocumentTrace.write("HEIGHT: " + Qt.inputMethod.keyboardRectangle.height)
            DocumentTrace.write("WIDTH: " + Qt.inputMethod.keyboardRectangle.width)
            applicationCommentInspector_.anchors.bottomMargin = inputMethodVisible
                    ? Qt.inputMethod.keyboardRectangle.height : 0
        } else if (kdPlatformOS === "android") {
            var height = applicationHandler ? applicationHandler.getAndroidKeyboardHeight() : 0
            DocumentTrace.write("main android keyboard height " + height)
            applicationCommentInspector_.anchors.bottomMargin = height
        }
    }

    function loadCommentInspector() {
        Shared.loadCommentInspector()
    }

    function unloadCommentInspector() {
        Shared.unloadCommentInspector()
    }

    function loadFilePicker() {
        Shared.loadPicker(applicationFilePickerLoader_, applicationFilePickerComponent_)
    }

    function unloadFilePicker() {
        Shared.unloadPicker(applicationFilePickerLoader_)
    }

    function loadTemplatePicker() {
        Shared.loadPicker(applicationTemplatePickerLoader_, applicationTemplatePickerComponent_)
    }

    function unloadTemplatePicker() {
        Shared.unloadPicker(applicationTemplatePickerLoader_)
    }

    function templatePickerWidth() {
        if (!runsOnTinyScreen)
            return Math.min(460 * pixelScaleFactor, width - 2 * navigationBarRightInset)
        if (kdPlatformOS === "ios")
            return width - 20 * pixelScaleFactor
        return width - 2 * navigationBarRightInset
    }

    function templatePickerHeight() {
        if (640 * pixelScaleFactor <= height)
            return 576 * pixelScaleFactor
        return height - (kdPlatformOS === "ios" ? 64 : 32) * pixelScaleFactor
    }

    function makeDialogs() {
        Shared.makeInplaceDialogs(applicationWindow, applicationDialogsLoader_)
    }

    function prepMessageDialog(windowTitle, text, informativeText, detailedText) {
        makeDialogs()
        Shared.prepMessageDialog(windowTitle, text, informativeText, detailedText)
    }

    // Only the message dialog shades the window behind it.
    function showMessageDialogWithButtons(helpButton, cancelButton, okButton) {
        makeDialogs()
        inactiveUIOverlay_.visible = true
        Shared.showDialog("main", messageDialog_, helpButton, cancelButton, okButton)
    }

    function prepInputDialog(windowTitle, text, informativeText, detailedText, value) {
        makeDialogs()
        DocumentTrace.write("main prepInputDialog " + windowTitle)
        Shared.prepInputDialog(windowTitle, text, informativeText, detailedText, value)
    }

    function showInputDialogWithButtons(helpButton, cancelButton, okButton) {
        makeDialogs()
        Shared.showDialog("main", textInputDialog_, helpButton, cancelButton, okButton)
    }

    function inputGetLastValue() {
        makeDialogs()
        return textInputDialog_.inputValue
    }

    function prepRatingInputDialog(windowTitle, text, informativeTextForLocalReview, informativeTextForAppStoreReview,
                                   replyText, detailedText, reviewText, initialRating) {
        makeDialogs()
        Shared.prepRatingInputDialog(windowTitle, text, informativeTextForLocalReview, informativeTextForAppStoreReview,
                                     replyText, detailedText, reviewText, initialRating)
    }

    function showRatingInputDialogWithButtons(helpButton, cancelButton, okButton) {
        makeDialogs()
        Shared.showDialog("main", ratingInputDialog_, helpButton, cancelButton, okButton)
    }

    function showRatingInputDialogWithDefaultButtons() {
        makeDialogs()
        DocumentTrace.write("main showRatingInputDialogWithDefaultButtons")
        ratingInputDialog_.open()
    }

    function ratingInputGetLastRatingValue() {
        makeDialogs()
        return ratingInputDialog_.currentRating
    }

    function ratingInputGetLastReviewValue() {
        makeDialogs()
        return ratingInputDialog_.reviewValue
    }

    function ratingInputGetLastReplyValue() {
        makeDialogs()
        return ratingInputDialog_.replyValue
    }

    function ratingInputGetLastRateOnAppStoreValue() {
        makeDialogs()
        return ratingInputDialog_.forkRateOnAppStore
    }

    // The panel is gone before the helper leaves its wait.
    function closeAndReport(dialog, handler, slot) {
        Shared.closeAndReport(dialog, handler, slot)
    }

    function closeMessageDialogAndReport(slot) {
        inactiveUIOverlay_.visible = false
        closeAndReport(messageDialog_, messageDialogHandler, slot)
    }

    function closeInputDialogAndReport(slot) {
        closeAndReport(textInputDialog_, messageInputHandler, slot)
    }

    function closeRatingDialogAndReport(slot) {
        Shared.closeRatingDialogAndReport("main", slot)
    }

    onXChanged: moved()
    onYChanged: moved()
    onWidthChanged: resized()
    onHeightChanged: resized()

    onVisibleChanged: {
        DocumentTrace.write(["main visible", visible, width, height].join(" "))
        if (visible && kdPlatformOS === "ios")
            adjustScreenSize()
    }

    onDesktopAvailableWidthChanged: {
        DocumentTrace.write("main desktopAvailableWidth " + desktopAvailableWidth)
        if (kdPlatformOS === "ios")
            adjustScreenSize()
    }

    onDesktopAvailableHeightChanged: {
        DocumentTrace.write("main desktopAvailableHeight " + desktopAvailableHeight)
        if (kdPlatformOS === "ios")
            adjustScreenSize()
    }

    onInputMethodVisibleChanged: {
        DocumentTrace.write("main inputMethodVisible " + inputMethodVisible)
        if (kdPlatformOS === "ios")
            keyboardHeight = inputMethodVisible ? Qt.inputMethod.keyboardRectangle.height : 0
    }

    onKeyboardHeightChanged: {
        DocumentTrace.write("main keyboardHeight " + keyboardHeight)
        updateCommentOverlaySize()
    }

    // A close request, which the back button also makes, first closes one
    // open panel of the container. Before the container has loaded there is
    // nothing to ask and the close goes ahead.
    onClosing: {
        DocumentTrace.write("main closing")
        var container = applicationWindowLoader_.item
        if (container && container.handleBackButtonPressed()) {
            close.accepted = false
            return
        }
        if (QtHandler)
            QtHandler.closingWindow()
    }

    onStatusBarTopInsetChanged: DocumentTrace.write("main statusBarTopInset " + statusBarTopInset)
    onLandscapeModeNavigationBarBottomInset_Changed: DocumentTrace.write("main landscape navigation bar "
                                                                         + landscapeModeNavigationBarBottomInset_)
    onPortraitModeNavigationBarBottomInset_Changed: DocumentTrace.write("main portrait navigation bar "
                                                                        + portraitModeNavigationBarBottomInset_)
    onNavigationBarBottomInsetChanged: DocumentTrace.write("main navigationBarBottomInset " + navigationBarBottomInset)
    onDeviceMarginLeftInset_Changed: DocumentTrace.write("main deviceMarginLeftInset_ " + deviceMarginLeftInset_)
    onDeviceMarginRightInset_Changed: DocumentTrace.write("main deviceMarginRightInset_ " + deviceMarginRightInset_)

    Component.onCompleted: {
        DocumentTrace.write("main completed " + flags)
        _startupCompleted = true
    }

    Component.onDestruction: _takenDown = true

    Loader {
        id: applicationWindowLoader_
        objectName: "applicationWindowLoader_"
        property var kdGlobalsHandler: applicationWindow.kdGlobalsHandler
        anchors.fill: parent
        anchors.rightMargin: applicationWindow.navigationBarRightInset
        asynchronous: false
        visible: false

        onStatusChanged: {
            if (status === Loader.Loading)
                DocumentTrace.write("main container loading")
            else if (status === Loader.Ready)
                DocumentTrace.write("main container ready")
        }

        onLoaded: {
            DocumentTrace.write(["main container insets", applicationWindow.statusBarTopInset,
                                 applicationWindow.navigationBarBottomInset].join(" "))
            if (applicationWindow.applicationHandler)
                applicationWindow.applicationHandler.finalizeStartup()
        }

        Binding {
            target: applicationWindowLoader_.item
            property: "statusBarTopInset"
            value: applicationWindow.statusBarTopInset
            when: applicationWindowLoader_.status === Loader.Ready
        }
        Binding {
            target: applicationWindowLoader_.item
            property: "navigationBarBottomInset"
            value: applicationWindow.navigationBarBottomInset
            when: applicationWindowLoader_.status === Loader.Ready
        }
        Binding {
            target: applicationWindowLoader_.item
            property: "deviceMarginLeftInset"
            value: applicationWindow.deviceMarginLeftInset_
            when: applicationWindowLoader_.status === Loader.Ready
        }
        Binding {
            target: applicationWindowLoader_.item
            property: "deviceMarginRightInset"
            value: applicationWindow.deviceMarginRightInset_
            when: applicationWindowLoader_.status === Loader.Ready
        }
        Binding {
            target: applicationWindow
            property: "keyboardHeight"
            value: Qt.inputMethod.keyboardRectangle.height
            when: kdPlatformOS === "ios" && applicationWindowLoader_.status === Loader.Ready
        }
    }

    Binding {
        target: applicationWindow
        property: "desktopAvailableWidth"
        value: Screen.desktopAvailableWidth
        when: applicationWindow._startupCompleted
    }
    Binding {
        target: applicationWindow
        property: "desktopAvailableHeight"
        value: Screen.desktopAvailableHeight
        when: applicationWindow._startupCompleted
    }

    Rectangle {
        id: inactiveUIOverlay_
        objectName: "inactiveUIOverlay_"
        anchors.fill: parent
        color: KDTheme.uiShadeBackgroundForOverlayColor()
        visible: false

        MouseArea {
            anchors.fill: parent
            propagateComposedEvents: false
            preventStealing: true
            hoverEnabled: true
            onPressed: {
                DocumentTrace.write("main overlay pressed")
                mouse.accepted = true
            }
            onClicked: {
                DocumentTrace.write("main overlay clicked")
                mouse.accepted = true
            }
            onWheel: wheel.accepted = true
        }
    }

    Loader {
        id: applicationCommentInspector_
        objectName: "applicationCommentInspector_"
        anchors.top: applicationWindow.contentItem.top
        anchors.topMargin: applicationWindow.statusBarTopInset
        anchors.bottom: applicationWindow.contentItem.bottom
        anchors.bottomMargin: applicationWindow.navigationBarBottomInset
        anchors.left: applicationWindow.contentItem.left
        anchors.leftMargin: applicationWindow.runsOnTinyScreen ? 0 : 24 * applicationWindow.pixelScaleFactor
        anchors.right: applicationWindow.contentItem.right
        anchors.rightMargin: applicationWindow.navigationBarRightInset
                             + (applicationWindow.runsOnTinyScreen ? 0 : 24 * applicationWindow.pixelScaleFactor)
        asynchronous: false
        visible: false
        onLoaded: {
            DocumentTrace.write("main note window loaded")
            item.pixelScaleFactor = applicationWindow.pixelScaleFactor
            item.displayInplace = true
            item.windowTitle = qsTr("Notes")
            item.anchors.fill = applicationCommentInspector_
        }
    }

    Loader {
        id: applicationFilePickerLoader_
        anchors.fill: parent
        anchors.rightMargin: applicationWindow.navigationBarRightInset
        visible: false
    }

    Component {
        id: applicationFilePickerComponent_
        FileBrowser {
            id: applicationFilePicker_
            objectName: "applicationFilePicker_"
            anchors.fill: parent
            pixelScaleFactor: applicationWindow.pixelScaleFactor
            _statusBarTopInset: applicationWindow.statusBarTopInset
            navigationBarBottomInset: applicationWindow.navigationBarBottomInset
            navigationBarRightInset: applicationWindow.navigationBarRightInset
            onFileSelected: {
                if (operationMode === "ADDFILEPICKER" && QtHandler)
                    QtHandler._addAttachmentWithPathToItem(file, itemUID)
            }
            onSaveToFolderSelected: {
                if (operationMode === "SAVETOFOLDERPICKER" && QtHandler)
                    QtHandler._saveAttachmentsForSelectionWithPath(folder)
            }
            onRequstBackgroundShadingChanged: inactiveUIOverlay_.visible = requstBackgroundShading
            Component.onCompleted: DocumentTrace.write("main file picker created")
        }
    }

    Loader {
        id: applicationTemplatePickerLoader_
        anchors.centerIn: applicationWindow.runsOnTinyScreen && kdPlatformOS !== "ios"
                          ? undefined : applicationWindow.contentItem
        anchors.bottom: applicationWindow.runsOnTinyScreen && kdPlatformOS !== "ios"
                        ? applicationWindow.contentItem.bottom : undefined
        anchors.horizontalCenter: applicationWindow.runsOnTinyScreen && kdPlatformOS !== "ios"
                                  ? applicationWindow.contentItem.horizontalCenter : undefined
        width: applicationWindow.templatePickerWidth()
        height: applicationWindow.templatePickerHeight()
        visible: false
    }

    Component {
        id: applicationTemplatePickerComponent_
        TemplateBrowser {
            id: applicationTemplatePicker_
            objectName: "applicationTemplatePicker_"
            pixelScaleFactor: applicationWindow.pixelScaleFactor
            _statusBarTopInset: applicationWindow.statusBarTopInset
            _navigationBarBottomInset: applicationWindow.navigationBarBottomInset
            onCancel: hide()
            onCreateFromUDFTemplate: {
                DocumentTrace.write("main create from template file " + file)
                if (QtHandler)
                    QtHandler.importProjectFromTemplateFileRequested(file)
                hide()
            }
            onCreateFromIncludedTemplate: {
                DocumentTrace.write("main create from included template " + templateName)
                hide()
                if (QtHandler)
                    QtHandler.importProjectFromIncludedTemplateRequested(templateName)
            }
            onRequstBackgroundShadingChanged: inactiveUIOverlay_.visible = requstBackgroundShading
            Component.onCompleted: DocumentTrace.write("main template picker created")
        }
    }

    // The dialogs' own document is compiled only when they are made.
    Loader {
        id: applicationDialogsLoader_
        objectName: "applicationDialogsLoader_"
        anchors.fill: parent
    }

    KDMyDayOverlay {
        id: mydayOverlay_
        objectName: "mydayOverlay_"
        anchors.fill: parent
        anchors.rightMargin: applicationWindow.navigationBarRightInset
        visible: false
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        _statusBarTopInset: applicationWindow.statusBarTopInset
        _navigationBarBottomInset: applicationWindow.navigationBarBottomInset
        _deviceMarginLeftInset: applicationWindow.deviceMarginLeftInset_
        _deviceMarginRightInset: applicationWindow.deviceMarginRightInset_
        baseColor: kdPlatformOS === "ios" ? "#151515" : kdPlatformOS === "android" ? "black" : "#f2111111"
        showHideButton: !applicationWindow.startupPrepIsRunning
        showLoadAnimation: applicationWindow.startupPrepIsRunning
    }
}
