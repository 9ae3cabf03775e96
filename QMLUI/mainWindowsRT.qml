import QtQuick 2.10
import QtQuick.Window 2.2
import QtQuick.Dialogs 1.2
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0
import "MainWindowFunctions.js" as Shared
import "FileBrowser"
import "qrc:///myday/QMLUI/MyDay"
import com.kandrovell.DocumentTrace 1.0

// The main window of the Windows Runtime build. It offers the controllers
// the same names as the desktop window, but it is visible at once, draws its
// dialogs in place (made on the first question), embeds the My Day overlay above everything else and
// paints its background in the title bar colour it hands to the controller:
// the container's colour, or the My Day colour while My Day is shown.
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
    property bool inputMethodVisible: Qt.inputMethod.visible
    property bool startupPrepIsRunning: false
    property bool runsOnTinyScreen: isTinyScreen(width, height, pixelScaleFactor)
    // The library's dark flag as the scene controller hands it to the window
    // with each frame style; nothing here draws by it.
    property int uiStyle: 0
    // Read by documents shown inside the window (the My Day introduction).
    property color floatingActionButtonColor: "#252525"
    property color floatingActionButtonPressedColor: "#252525"
    property color floatingActionButtonLightColor: "#252525"
    property int fontRenderType: KDTheme.uiFeatureRenderStyle
    // Follows the My Day colour until updateWindowTitleBar() assigns it.
    property color windowTitleBarColor_: mydayBaseColor_
    property color mydayBaseColor_: myDayBaseColorFor(kdPlatformOS)
    property color mydayTextColor_: "white"
    // The three dialogs, null until made.
    property QtObject messageDialog_: null
    property QtObject textInputDialog_: null
    property QtObject ratingInputDialog_: null

    visible: true
    x: __x
    y: __y
    width: __width
    height: __height
    flags: Qt.Window
    color: windowTitleBarColor_
    title: applicationHandler ? applicationHandler.windowTitle() : qsTr("Loading...")

    function myDayBaseColorFor(os) {
        if (os === "ios" || os === "winrt")
            return "#151515"
        if (os === "android")
            return "black"
        return "#f2111111"
    }

    // Only the desktop platforms keep a full layout on a small window.
    function isTinyScreen(w, h, s) {
        return Shared.isTinyScreen("mainWindowsRT", w, h, s)
    }

    function pickerHeight(fullHeight, shortfall) {
        return height >= 640 * pixelScaleFactor ? fullHeight * pixelScaleFactor : height - shortfall * pixelScaleFactor
    }

    function updateWindowTitleBar() {
        DocumentTrace.write("mainWindowsRT updateWindowTitleBar")
        if (!applicationHandler)
            return
        if (mydayOverlay_.visible) {
            windowTitleBarColor_ = mydayBaseColor_
        } else {
            var container = applicationWindowLoader_.item
            if (!container)
                return
            DocumentTrace.write("mainWindowsRT container uiStyle " + container.uiStyle)
            windowTitleBarColor_ = container.windowTitleBarColor
        }
        DocumentTrace.write(["windowTitleBarColor_ RGBA ", windowTitleBarColor_.r, windowTitleBarColor_.g,
                             windowTitleBarColor_.b, windowTitleBarColor_.a].join(" "))
        applicationHandler.setWindowTitleBarColor(windowTitleBarColor_)
    }

    function showInputMethod() {
        DocumentTrace.write("mainWindowsRT showInputMethod")
        Qt.inputMethod.show()
    }

    function hideInputMethod() {
        DocumentTrace.write("mainWindowsRT hideInputMethod")
        Qt.inputMethod.hide()
    }

    function loadMapExtContainer() {
        DocumentTrace.write("mainWindowsRT loadMapExtContainer")
        applicationWindowLoader_.source = "Map/MapExtContainer.qml"
    }

    function moved() {
        Shared.moved("mainWindowsRT")
    }

    function resized() {
        DocumentTrace.write(["mainWindowsRT resized", width, height].join(" "))
        if (QtHandler)
            QtHandler.closeAllPickers()
    }

    function loadCommentInspector() {
        Shared.loadCommentInspector()
    }

    function unloadCommentInspector() {
        Shared.unloadCommentInspector()
    }

    // The file picker's loader fills the window and would give the picker
    // its own size; the picker keeps its own, centred in the loader.
    function keepFilePickerSize() {
        var picker = applicationFilePickerLoader_.item
        if (!picker)
            return
        picker.width = Qt.binding(function() { return 320 * pixelScaleFactor })
        picker.height = Qt.binding(function() { return pickerHeight(640, 32) })
    }

    function loadFilePicker() {
        Shared.loadPicker(applicationFilePickerLoader_, applicationFilePickerComponent_)
    }

    function unloadFilePicker() {
        Shared.unloadPicker(applicationFilePickerLoader_)
    }

    function loadTemplatePicker() {
        DocumentTrace.write("mainWindowsRT loadTemplatePicker")
        Shared.loadPicker(applicationTemplatePickerLoader_, applicationTemplatePickerComponent_)
    }

    function unloadTemplatePicker() {
        Shared.unloadPicker(applicationTemplatePickerLoader_)
    }

    function makeDialogs() {
        Shared.makeInplaceDialogs(applicationWindow, applicationDialogsLoader_)
    }

    function prepMessageDialog(windowTitle, text, informativeText, detailedText) {
        makeDialogs()
        Shared.prepMessageDialog(windowTitle, text, informativeText, detailedText)
    }

    function showMessageDialogWithButtons(helpButton, cancelButton, okButton) {
        makeDialogs()
        Shared.showDialog("mainWindowsRT", messageDialog_, helpButton, cancelButton, okButton)
    }

    function prepInputDialog(windowTitle, text, informativeText, detailedText, value) {
        makeDialogs()
        DocumentTrace.write("mainWindowsRT prepInputDialog " + windowTitle)
        Shared.prepInputDialog(windowTitle, text, informativeText, detailedText, value)
    }

    function showInputDialogWithButtons(helpButton, cancelButton, okButton) {
        makeDialogs()
        Shared.showDialog("mainWindowsRT", textInputDialog_, helpButton, cancelButton, okButton)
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
        Shared.showDialog("mainWindowsRT", ratingInputDialog_, helpButton, cancelButton, okButton)
    }

    function showRatingInputDialogWithDefaultButtons() {
        makeDialogs()
        DocumentTrace.write("mainWindowsRT showRatingInputDialogWithDefaultButtons")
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

    // Each in-place dialog hides itself before the helper hears of the
    // button, except the text input's help, which closes right after.
    function closeAndReport(dialog, handler, slot) {
        Shared.closeAndReport(dialog, handler, slot)
    }

    function closeMessageDialogAndReport(slot) {
        closeAndReport(messageDialog_, messageDialogHandler, slot)
    }

    function closeInputDialogAndReport(slot) {
        DocumentTrace.write("mainWindowsRT input " + slot)
        if (slot !== "inputInfoButtonClicked") {
            closeAndReport(textInputDialog_, messageInputHandler, slot)
            return
        }
        Shared.reportTo(messageInputHandler, slot)
        textInputDialog_.close()
    }

    function closeRatingDialogAndReport(slot) {
        Shared.closeRatingDialogAndReport("mainWindowsRT", slot)
    }

    onXChanged: moved()
    onYChanged: moved()
    onWidthChanged: resized()
    onHeightChanged: resized()

    onVisibleChanged: {
        DocumentTrace.write("mainWindowsRT visible " + visible)
        updateWindowTitleBar()
    }

    onClosing: {
        if (QtHandler)
            QtHandler.closingWindow()
    }

    onInputMethodVisibleChanged: {
        DocumentTrace.write("mainWindowsRT inputMethodVisible " + inputMethodVisible)
        if (kdPlatformOS === "winrt")
            DocumentTrace.write("mainWindowsRT keyboard height " + Qt.inputMethod.keyboardRectangle.height)
    }

    Screen.onOrientationChanged: DocumentTrace.write("mainWindowsRT orientation " + Screen.orientation)

    Component.onCompleted: DocumentTrace.write("mainWindowsRT completed " + flags)

    // Synchronous: the container is there when its source is set.
    Loader {
        id: applicationWindowLoader_
        objectName: "applicationWindowLoader_"
        property var kdGlobalsHandler: applicationWindow.kdGlobalsHandler
        anchors.fill: parent
        visible: false
        onStatusChanged: {
            if (status === Loader.Loading)
                DocumentTrace.write("mainWindowsRT container loading")
            else if (status === Loader.Ready)
                DocumentTrace.write("mainWindowsRT container ready")
        }
        onLoaded: {
            DocumentTrace.write("mainWindowsRT container loaded")
            if (applicationWindow.applicationHandler)
                applicationWindow.applicationHandler.finalizeStartup()
        }
    }

    Connections {
        target: applicationWindowLoader_.item
        function onUpdateWindowTitleBarRequested() {
            applicationWindow.updateWindowTitleBar()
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
                DocumentTrace.write("mainWindowsRT overlay pressed")
                mouse.accepted = true
            }
            onClicked: {
                DocumentTrace.write("mainWindowsRT overlay clicked")
                mouse.accepted = true
            }
            onWheel: wheel.accepted = true
        }
    }

    Loader {
        id: applicationCommentInspector_
        objectName: "applicationCommentInspector_"
        anchors.top: applicationWindow.contentItem.top
        anchors.topMargin: 48 * applicationWindow.pixelScaleFactor
        anchors.bottom: applicationWindow.contentItem.bottom
        anchors.horizontalCenter: applicationWindow.contentItem.horizontalCenter
        width: 0.94 * applicationWindow.width
        visible: false
        onLoaded: {
            DocumentTrace.write("mainWindowsRT note editor loaded")
            item.pixelScaleFactor = applicationWindow.pixelScaleFactor
            item.displayInplace = true
            item.windowTitle = qsTr("Notes")
        }
    }

    Loader {
        id: applicationFilePickerLoader_
        anchors.fill: parent
        visible: false
        onLoaded: applicationWindow.keepFilePickerSize()
        onWidthChanged: applicationWindow.keepFilePickerSize()
        onHeightChanged: applicationWindow.keepFilePickerSize()
    }

    Component {
        id: applicationFilePickerComponent_
        FileBrowser {
            id: applicationFilePicker_
            objectName: "applicationFilePicker_"
            anchors.centerIn: parent
            pixelScaleFactor: applicationWindow.pixelScaleFactor
            onFileSelected: {
                if (operationMode === "ADDFILEPICKER" && QtHandler)
                    QtHandler._addAttachmentWithPathToItem(file, itemUID)
            }
            onSaveToFolderSelected: {
                if (operationMode === "SAVETOFOLDERPICKER" && QtHandler)
                    QtHandler._saveAttachmentsForSelectionWithPath(folder)
            }
            onRequstBackgroundShadingChanged: inactiveUIOverlay_.visible = requstBackgroundShading
            Component.onCompleted: DocumentTrace.write("mainWindowsRT file picker created")
        }
    }

    // Sizes its template browser; on a tiny screen it sits at the bottom,
    // except on "ios", where it stays centred and a little narrower.
    Loader {
        id: applicationTemplatePickerLoader_
        readonly property bool tinyIos: applicationWindow.runsOnTinyScreen && kdPlatformOS === "ios"
        readonly property bool tinyOther: applicationWindow.runsOnTinyScreen && kdPlatformOS !== "ios"
        anchors.centerIn: tinyOther ? undefined : parent
        anchors.bottom: tinyOther ? applicationWindow.contentItem.bottom : undefined
        anchors.horizontalCenter: tinyOther ? applicationWindow.contentItem.horizontalCenter : undefined
        width: tinyIos ? applicationWindow.width - 20 * applicationWindow.pixelScaleFactor
                       : tinyOther ? applicationWindow.width
                                   : Math.min(460 * applicationWindow.pixelScaleFactor, applicationWindow.width)
        height: applicationWindow.pickerHeight(576, kdPlatformOS === "ios" ? 64 : 32)
        visible: false
    }

    Component {
        id: applicationTemplatePickerComponent_
        TemplateBrowser {
            id: applicationTemplatePicker_
            objectName: "applicationTemplatePicker_"
            pixelScaleFactor: applicationWindow.pixelScaleFactor
            onCancel: hide()
            // The picker is hidden before the import is asked for.
            onCreateFromUDFTemplate: {
                DocumentTrace.write("mainWindowsRT create from template file " + file)
                hide()
                if (QtHandler)
                    QtHandler.importProjectFromTemplateFileRequested(file)
            }
            onCreateFromIncludedTemplate: {
                DocumentTrace.write("mainWindowsRT create from included template " + templateName)
                hide()
                if (QtHandler)
                    QtHandler.importProjectFromIncludedTemplateRequested(templateName)
            }
            onRequstBackgroundShadingChanged: inactiveUIOverlay_.visible = requstBackgroundShading
            Component.onCompleted: DocumentTrace.write("mainWindowsRT template picker created")
        }
    }

    // The dialogs' own document is compiled only when they are made.
    Loader {
        id: applicationDialogsLoader_
        objectName: "applicationDialogsLoader_"
        anchors.fill: parent
    }

    // Above everything else, the dialogs included.
    KDMyDayOverlay {
        id: mydayOverlay_
        anchors.fill: parent
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        baseColor: applicationWindow.mydayBaseColor_
        textColor: applicationWindow.mydayTextColor_
        showHideButton: !applicationWindow.startupPrepIsRunning
        showLoadAnimation: applicationWindow.startupPrepIsRunning
        visible: false
        onVisibleChanged: {
            DocumentTrace.write("mainWindowsRT My Day visible " + visible)
            applicationWindow.updateWindowTitleBar()
        }
    }
}
