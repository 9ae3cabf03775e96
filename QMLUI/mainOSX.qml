import QtQuick 2.10
import QtQuick.Window 2.2
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0
import "MainWindowFunctions.js" as Shared
import "FileBrowser"
import com.kandrovell.DocumentTrace 1.0

// The main window on macOS. The controllers drive it exactly as the desktop
// window: same object names, root properties, functions and dialog protocol.
// It differs in its background, which follows the interface style once the
// container is in, in the top inset above the container, in ending the inline
// edit when the iOS keyboard closes, and in pickers sized by their loaders.
ApplicationWindow {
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
    // Written by the scene controller: 0 light, 1 dark.
    property int uiStyle: 0
    property int fontRenderType: KDTheme.uiFeatureRenderStyle
    property bool showAsVibrancy: __showAsVibrancy
    property int windowTopInset: __windowTopInset
    // Made on first use or once the window has shown its first frame.
    property QtObject messageDialog_: null
    property QtObject textInputDialog_: null
    property QtObject ratingInputDialog_: null

    visible: __showOnStartup
    x: __x
    y: __y
    width: __width
    height: __height
    color: "#a0a0a0"
    title: applicationHandler ? applicationHandler.windowTitle() : qsTr("Loading...")

    // Only the desktop platforms keep a full layout on a small window.
    function isTinyScreen(w, h, s) {
        return Shared.isTinyScreen("mainOSX", w, h, s)
    }

    // Both pickers are this high: their full size when the window is high enough.
    function pickerHeight() {
        return height >= 640 * pixelScaleFactor ? 640 * pixelScaleFactor : height - 32 * pixelScaleFactor
    }

    function templatePickerWidth() {
        if (runsOnTinyScreen)
            return 320 * pixelScaleFactor
        return Math.min(460 * pixelScaleFactor, width)
    }

    function updateBackgroundColor() {
        if (uiStyle === 0)
            color = "#f8f7f3f2"
        else if (uiStyle === 1)
            color = "#f84b4442"
        else
            color = "white"
    }

    function loadMapExtContainer() {
        applicationWindowLoader_.source = "Map/MapExtContainer.qml"
    }

    function moved() {
        Shared.moved("mainOSX")
    }

    function resized() {
        DocumentTrace.write(["mainOSX resized", width, height].join(" "))
        if (QtHandler)
            QtHandler.closeAllPickers()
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

    function makeDialogs() {
        Shared.makeDialogs(applicationWindow, applicationDialogsLoader_, true)
    }

    function makeDialogsAfterFirstFrame() {
        frameSwapped.disconnect(makeDialogsAfterFirstFrame)
        makeDialogs()
    }

    function prepMessageDialog(windowTitle, text, informativeText, detailedText) {
        makeDialogs()
        Shared.prepMessageDialog(windowTitle, text, informativeText, detailedText)
    }

    function showMessageDialogWithButtons(helpButton, cancelButton, okButton) {
        makeDialogs()
        Shared.showDialog("mainOSX", messageDialog_, helpButton, cancelButton, okButton)
    }

    function prepInputDialog(windowTitle, text, informativeText, detailedText, value) {
        makeDialogs()
        Shared.prepInputDialog(windowTitle, text, informativeText, detailedText, value)
    }

    function showInputDialogWithButtons(helpButton, cancelButton, okButton) {
        makeDialogs()
        Shared.showDialog("mainOSX", textInputDialog_, helpButton, cancelButton, okButton)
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
        Shared.showDialog("mainOSX", ratingInputDialog_, helpButton, cancelButton, okButton)
    }

    function showRatingInputDialogWithDefaultButtons() {
        makeDialogs()
        DocumentTrace.write("mainOSX showRatingInputDialogWithDefaultButtons")
        ratingInputDialog_.open()
        Shared.centreOnHost(ratingInputDialog_)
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

    function isWideForDialog(dialogScale) {
        DocumentTrace.write(["mainOSX wideDisplaySize", width, dialogScale].join(" "))
        return width > 460 * dialogScale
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

    onUiStyleChanged: {
        DocumentTrace.write("mainOSX uiStyle " + uiStyle)
        updateBackgroundColor()
    }

    // The keyboard going away on iOS ends the inline edit it was open for.
    onInputMethodVisibleChanged: {
        DocumentTrace.write("mainOSX inputMethodVisible " + inputMethodVisible)
        if (kdPlatformOS !== "ios")
            return
        DocumentTrace.write("mainOSX keyboard height " + Qt.inputMethod.keyboardRectangle.height)
        if (inputMethodVisible)
            return
        DocumentTrace.write("mainOSX keyboard closed, ending the edit")
        if (applicationHandler)
            applicationHandler.endEdit(true)
    }

    Screen.onOrientationChanged: DocumentTrace.write("mainOSX orientation " + Screen.orientation)

    Component.onCompleted: {
        DocumentTrace.write("mainOSX completed " + flags)
        frameSwapped.connect(makeDialogsAfterFirstFrame)
    }

    Loader {
        id: applicationWindowLoader_
        objectName: "applicationWindowLoader_"
        property var kdGlobalsHandler: applicationWindow.kdGlobalsHandler
        anchors.fill: parent
        anchors.topMargin: applicationWindow.windowTopInset
        focus: true
        visible: false
        asynchronous: true
        onLoaded: {
            if (!applicationWindow.applicationHandler)
                return
            applicationWindow.applicationHandler.finalizeStartup()
            applicationWindow.updateBackgroundColor()
        }
        onStatusChanged: {
            if (status === Loader.Loading)
                DocumentTrace.write("mainOSX container loading")
            else if (status === Loader.Ready)
                DocumentTrace.write("mainOSX container ready")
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
                DocumentTrace.write("mainOSX overlay pressed")
                mouse.accepted = true
            }
            onClicked: {
                DocumentTrace.write("mainOSX overlay clicked")
                mouse.accepted = true
            }
            onWheel: wheel.accepted = true
        }
    }

    Loader {
        id: applicationCommentInspector_
        objectName: "applicationCommentInspector_"
        anchors.top: applicationWindow.contentItem.top
        anchors.topMargin: 32 * applicationWindow.pixelScaleFactor
        anchors.horizontalCenter: applicationWindow.contentItem.horizontalCenter
        width: 0.9 * applicationWindow.width
        height: applicationWindow.height - 64 * applicationWindow.pixelScaleFactor
        visible: false
        onLoaded: {
            item.pixelScaleFactor = applicationWindow.pixelScaleFactor
            item.displayInplace = true
            item.windowTitle = qsTr("Notes")
        }
    }

    // The loaders carry the pickers' sizes; a picker takes its loader's size.
    Loader {
        id: applicationFilePickerLoader_
        anchors.centerIn: parent
        width: 320 * applicationWindow.pixelScaleFactor
        height: applicationWindow.pickerHeight()
        visible: false
    }

    Component {
        id: applicationFilePickerComponent_
        FileBrowser {
            id: applicationFilePicker_
            objectName: "applicationFilePicker_"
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
            Component.onCompleted: DocumentTrace.write("mainOSX file picker created")
        }
    }

    Loader {
        id: applicationTemplatePickerLoader_
        anchors.centerIn: parent
        width: applicationWindow.templatePickerWidth()
        height: applicationWindow.pickerHeight()
        visible: false
    }

    Component {
        id: applicationTemplatePickerComponent_
        TemplateBrowser {
            id: applicationTemplatePicker_
            objectName: "applicationTemplatePicker_"
            pixelScaleFactor: applicationWindow.pixelScaleFactor
            _globalFontRenderType: applicationWindow.fontRenderType
            onCancel: hide()
            // The picker is hidden before the import is asked for.
            onCreateFromUDFTemplate: {
                DocumentTrace.write("mainOSX create from template file " + file)
                hide()
                if (QtHandler)
                    QtHandler.importProjectFromTemplateFileRequested(file)
            }
            onCreateFromIncludedTemplate: {
                DocumentTrace.write("mainOSX create from included template " + templateName)
                hide()
                if (QtHandler)
                    QtHandler.importProjectFromIncludedTemplateRequested(templateName)
            }
            onRequstBackgroundShadingChanged: inactiveUIOverlay_.visible = requstBackgroundShading
            Component.onCompleted: DocumentTrace.write("mainOSX template picker created")
        }
    }

    // The dialogs' own document is compiled only when they are made.
    Loader {
        id: applicationDialogsLoader_
    }
}
