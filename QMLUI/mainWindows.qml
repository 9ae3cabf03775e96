import QtQuick 2.10
import QtQuick.Window 2.2
import com.kandrovell.KDTheme 1.0
import "FileBrowser"
import QtWinExtras 1.0 as Win

// The main window. It opens hidden at the start-up rectangle; the main
// window controller writes itself into applicationHandler and starts the
// container loader, and shows loader and window once the container is in.
// Above the container it hosts the input-blocking overlay, the in-window
// note editor and the two pickers; beside it the three modal dialogs through
// which the dialog helper asks the user.
Window {
    id: applicationWindow
    objectName: "applicationWindow"

    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property var applicationHandler
    property var messageDialogHandler
    property var messageInputHandler
    property var messageRatingInputHandler
    property var kdGlobalsHandler: __kdGlobalsHandler
    property bool runsOnTinyScreen: isTinyScreen(width, height, pixelScaleFactor)
    property bool inputMethodVisible: Qt.inputMethod.visible
    property int fontRenderType: KDTheme.uiFeatureRenderStyle

    visible: __showOnStartup
    x: __x
    y: __y
    width: __width
    height: __height
    flags: Qt.Window
    color: dwm.compositionEnabled ? "transparent" : "#252525"
    title: applicationHandler ? applicationHandler.windowTitle() : qsTr("Loading...")

    // Only the desktop platforms keep a full layout on a small window.
    function isTinyScreen(w, h, s) {
        console.debug("mainWindows runsOnTinyScreen", w, h, s)
        if (kdPlatformOS === "windows" || kdPlatformOS === "osx")
            return false
        return w <= 460 * s || h <= 460 * s
    }

    // The picker heights: their full size when the window is high enough.
    function pickerHeight(fullHeight) {
        return height >= 640 * pixelScaleFactor ? fullHeight * pixelScaleFactor : height - 32 * pixelScaleFactor
    }

    function loadMapExtContainer() {
        applicationWindowLoader_.source = "Map/MapExtContainer.qml"
    }

    function moved() {
        console.debug("mainWindows moved", x, y)
        if (QtHandler)
            QtHandler.closeAllPickers()
    }

    function resized() {
        console.debug("mainWindows resized", width, height)
        if (QtHandler)
            QtHandler.closeAllPickers()
    }

    function loadCommentInspector() {
        inactiveUIOverlay_.visible = true
        applicationCommentInspector_.source = "AICommentInspector.qml"
        applicationCommentInspector_.visible = true
    }

    function unloadCommentInspector() {
        inactiveUIOverlay_.visible = false
        applicationCommentInspector_.visible = false
        applicationCommentInspector_.source = ""
    }

    function loadPicker(loader, component) {
        if (loader.status === Loader.Ready)
            return
        loader.sourceComponent = component
        loader.visible = true
    }

    // A loader with a size of its own gives it to its item; each picker keeps
    // its own size, centred in its loader.
    function keepPickerSize(loader) {
        if (!loader.item)
            return
        loader.item.width = Qt.binding(function() { return 320 * pixelScaleFactor })
        loader.item.height = Qt.binding(function() { return pickerHeight(640) })
    }

    function unloadPicker(loader) {
        loader.visible = false
        loader.sourceComponent = undefined
    }

    function loadFilePicker() {
        loadPicker(applicationFilePickerLoader_, applicationFilePickerComponent_)
    }

    function unloadFilePicker() {
        unloadPicker(applicationFilePickerLoader_)
    }

    function loadTemplatePicker() {
        loadPicker(applicationTemplatePickerLoader_, applicationTemplatePickerComponent_)
    }

    function unloadTemplatePicker() {
        unloadPicker(applicationTemplatePickerLoader_)
    }

    function setButtonLabels(dialog, helpButton, cancelButton, okButton) {
        dialog.infoButtonLabel = helpButton
        dialog.cancelButtonLabel = cancelButton
        dialog.confirmButtonLabel = okButton
    }

    function prepMessageDialog(windowTitle, text, informativeText, detailedText) {
        messageDialog_.title = windowTitle
        messageDialog_.text = text
        messageDialog_.informativeText = informativeText
        messageDialog_.detailedText = detailedText
    }

    function showMessageDialogWithButtons(helpButton, cancelButton, okButton) {
        console.debug("mainWindows showMessageDialogWithButtons", helpButton, cancelButton, okButton)
        setButtonLabels(messageDialog_, helpButton, cancelButton, okButton)
        messageDialog_.open()
    }

    function prepInputDialog(windowTitle, text, informativeText, detailedText, value) {
        textInputDialog_.title = windowTitle
        textInputDialog_.text = text
        textInputDialog_.informativeText = informativeText
        textInputDialog_.detailedText = detailedText
        textInputDialog_.inputValue = value
    }

    function showInputDialogWithButtons(helpButton, cancelButton, okButton) {
        console.debug("mainWindows showInputDialogWithButtons", helpButton, cancelButton, okButton)
        setButtonLabels(textInputDialog_, helpButton, cancelButton, okButton)
        textInputDialog_.open()
    }

    function inputGetLastValue() {
        return textInputDialog_.inputValue
    }

    function prepRatingInputDialog(windowTitle, text, informativeTextForLocalReview, informativeTextForAppStoreReview,
                                   replyText, detailedText, reviewText, initialRating) {
        ratingInputDialog_.title = windowTitle
        ratingInputDialog_.text = text
        ratingInputDialog_.informativeTextForLocalReview = informativeTextForLocalReview
        ratingInputDialog_.informativeTextForAppStoreReview = informativeTextForAppStoreReview
        ratingInputDialog_.replyText = replyText
        ratingInputDialog_.replyValue = ""
        ratingInputDialog_.detailedText = detailedText
        ratingInputDialog_.reviewText = reviewText
        ratingInputDialog_.initialRating = initialRating
    }

    function showRatingInputDialogWithButtons(helpButton, cancelButton, okButton) {
        console.debug("mainWindows showRatingInputDialogWithButtons", helpButton, cancelButton, okButton)
        setButtonLabels(ratingInputDialog_, helpButton, cancelButton, okButton)
        ratingInputDialog_.open()
    }

    function showRatingInputDialogWithDefaultButtons() {
        console.debug("mainWindows showRatingInputDialogWithDefaultButtons")
        ratingInputDialog_.open()
    }

    function ratingInputGetLastRatingValue() {
        return ratingInputDialog_.currentRating
    }

    function ratingInputGetLastReviewValue() {
        return ratingInputDialog_.reviewValue
    }

    function ratingInputGetLastReplyValue() {
        return ratingInputDialog_.replyValue
    }

    function ratingInputGetLastRateOnAppStoreValue() {
        return ratingInputDialog_.forkRateOnAppStore
    }

    // The dialog helper clears its handler property at the first report, so
    // a press that raises two signals reaches it once.
    function reportTo(handler, slot) {
        if (handler)
            handler[slot]()
    }

    onXChanged: moved()
    onYChanged: moved()
    onWidthChanged: resized()
    onHeightChanged: resized()

    // The close always goes ahead; the controller's shutdown ends the program.
    onClosing: {
        if (QtHandler)
            QtHandler.closingWindow()
    }

    onInputMethodVisibleChanged: {
        console.debug("mainWindows inputMethodVisible", inputMethodVisible)
        if (kdPlatformOS === "ios")
            console.debug("mainWindows keyboard height", Qt.inputMethod.keyboardRectangle.height)
    }

    Screen.onOrientationChanged: console.debug("mainWindows orientation", Screen.orientation)

    Component.onCompleted: {
        console.debug("mainWindows completed", flags)
        if (kdGlobalsHandler)
            console.debug("mainWindows language", kdGlobalsHandler.activeLanguage())
    }

    Win.DwmFeatures {
        id: dwm
        topGlassMargin: -1
        leftGlassMargin: -1
        rightGlassMargin: -1
        bottomGlassMargin: -1
    }

    Loader {
        id: applicationWindowLoader_
        objectName: "applicationWindowLoader_"
        property var kdGlobalsHandler: applicationWindow.kdGlobalsHandler
        anchors.fill: parent
        focus: true
        visible: false
        asynchronous: true
        onLoaded: {
            if (!applicationWindow.applicationHandler)
                return
            applicationWindow.applicationHandler.finalizeStartup()
            if (kdPlatformOS === "osx")
                applicationWindow.color = __showAsVibrancy ? "transparent" : "white"
        }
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
                console.debug("mainWindows overlay pressed")
                mouse.accepted = true
            }
            onClicked: {
                console.debug("mainWindows overlay clicked")
                mouse.accepted = true
            }
            onWheel: wheel.accepted = true
        }
    }

    Loader {
        id: applicationCommentInspector_
        objectName: "applicationCommentInspector_"
        anchors.top: parent.top
        anchors.topMargin: 32 * applicationWindow.pixelScaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        width: 0.9 * applicationWindow.width
        height: applicationWindow.height - 64 * applicationWindow.pixelScaleFactor
        visible: false
        onLoaded: {
            item.pixelScaleFactor = applicationWindow.pixelScaleFactor
            item.displayInplace = true
            item.windowTitle = qsTr("Notes")
        }
    }

    Loader {
        id: applicationFilePickerLoader_
        anchors.fill: parent
        visible: false
        onLoaded: applicationWindow.keepPickerSize(this)
        onWidthChanged: applicationWindow.keepPickerSize(this)
        onHeightChanged: applicationWindow.keepPickerSize(this)
    }

    Component {
        id: applicationFilePickerComponent_
        FileBrowser {
            id: applicationFilePicker_
            objectName: "applicationFilePicker_"
            anchors.centerIn: parent
            pixelScaleFactor: applicationWindow.pixelScaleFactor
            _globalFontRenderType: applicationWindow.fontRenderType
            onFileSelected: {
                if (operationMode === "ADDFILEPICKER" && QtHandler)
                    QtHandler._addAttachmentWithPathToItem(file, itemUID)
            }
            onSaveToFolderSelected: {
                if (operationMode === "SAVETOFOLDERPICKER" && QtHandler)
                    QtHandler._saveAttachmentsForSelectionWithPath(folder)
            }
            onRequstBackgroundShadingChanged: inactiveUIOverlay_.visible = requstBackgroundShading
            Component.onCompleted: console.debug("mainWindows file picker created")
        }
    }

    Loader {
        id: applicationTemplatePickerLoader_
        anchors.centerIn: applicationWindow.runsOnTinyScreen ? undefined : parent
        anchors.bottom: applicationWindow.runsOnTinyScreen ? parent.bottom : undefined
        anchors.horizontalCenter: applicationWindow.runsOnTinyScreen ? parent.horizontalCenter : undefined
        width: applicationWindow.runsOnTinyScreen
               ? applicationWindow.width : Math.min(460 * applicationWindow.pixelScaleFactor, applicationWindow.width)
        height: applicationWindow.pickerHeight(576)
        visible: false
        onLoaded: applicationWindow.keepPickerSize(this)
        onWidthChanged: applicationWindow.keepPickerSize(this)
        onHeightChanged: applicationWindow.keepPickerSize(this)
    }

    Component {
        id: applicationTemplatePickerComponent_
        TemplateBrowser {
            id: applicationTemplatePicker_
            objectName: "applicationTemplatePicker_"
            anchors.centerIn: parent
            pixelScaleFactor: applicationWindow.pixelScaleFactor
            onCancel: hide()
            // The picker is hidden before the import is asked for.
            onCreateFromUDFTemplate: {
                console.debug("mainWindows create from template file", file)
                hide()
                if (QtHandler)
                    QtHandler.importProjectFromTemplateFileRequested(file)
            }
            onCreateFromIncludedTemplate: {
                console.debug("mainWindows create from included template", templateName)
                hide()
                if (QtHandler)
                    QtHandler.importProjectFromIncludedTemplateRequested(templateName)
            }
            onRequstBackgroundShadingChanged: inactiveUIOverlay_.visible = requstBackgroundShading
            Component.onCompleted: console.debug("mainWindows template picker created")
        }
    }

    KDDialog {
        id: messageDialog_
        objectName: "messageDialog_"
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        wideDisplaySize: applicationWindow.isWideForDialog(pixelScaleFactor)
        _globalFontRenderType: applicationWindow.fontRenderType
        onRejected: applicationWindow.reportTo(messageDialogHandler, "dialogCancelButtonClicked")
        onAccepted: applicationWindow.reportTo(messageDialogHandler, "dialogConfirmButtonClicked")
        onHelp: {
            applicationWindow.reportTo(messageDialogHandler, "dialogInfoButtonClicked")
            messageDialog_.close()
        }
    }

    KDTextInputDialog {
        id: textInputDialog_
        objectName: "textInputDialog_"
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        wideDisplaySize: applicationWindow.isWideForDialog(pixelScaleFactor)
        _globalFontRenderType: applicationWindow.fontRenderType
        onRejected: applicationWindow.reportTo(messageInputHandler, "inputCancelButtonClicked")
        onAccepted: applicationWindow.reportTo(messageInputHandler, "inputConfirmButtonClicked")
        onConfirmButtonClicked: applicationWindow.reportTo(messageInputHandler, "inputConfirmButtonClicked")
        onHelp: {
            applicationWindow.reportTo(messageInputHandler, "inputInfoButtonClicked")
            textInputDialog_.close()
        }
    }

    // Its info button raises infoButtonClicked, which this window leaves
    // unconnected; the help row below never runs for this dialog.
    KDRatingInputDialog {
        id: ratingInputDialog_
        objectName: "ratingInputDialog_"
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        wideDisplaySize: applicationWindow.isWideForDialog(pixelScaleFactor)
        _globalFontRenderType: applicationWindow.fontRenderType
        onRejected: applicationWindow.reportTo(messageRatingInputHandler, "ratingInputCancelButtonClicked")
        onAccepted: applicationWindow.reportTo(messageRatingInputHandler, "ratingInputConfirmButtonClicked")
        onConfirmButtonClicked: applicationWindow.reportTo(messageRatingInputHandler, "ratingInputConfirmButtonClicked")
        onHelp: {
            applicationWindow.reportTo(messageRatingInputHandler, "ratingInputInfoButtonClicked")
            ratingInputDialog_.close()
        }
    }

    function isWideForDialog(dialogScale) {
        console.debug("mainWindows wideDisplaySize", width, dialogScale)
        return width > 460 * dialogScale
    }
}
