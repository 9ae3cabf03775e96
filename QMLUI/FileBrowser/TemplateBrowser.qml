import QtQuick 2.10
import QtQuick.Controls 2.3
import Qt.labs.folderlistmodel 2.1
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0
import "../imports/KDComponents.2"

// The "Select Template" panel: the built-in templates (Included), the
// template files of the user's folder (User Defined) and an Online tab
// that has no source. Create reports the chosen template; the host hides
// the panel and has the scene controller import it. The panel keeps its
// tab and rows while hidden; the controller hands it a new list of
// built-in templates at every opening.
Rectangle {
    id: templateBrowser

    property real pixelScaleFactor: 1
    property alias templateModel: includedTemplatesListView.model
    property string userDefinedTemplatesFolder: ""
    property bool userDefinedTemplatesFolderExists: false
    property bool requstBackgroundShading: false
    property bool darkTheme: true
    property color highlightColor: "lightsteelblue"
    property int _statusBarTopInset: 0
    property int _navigationBarBottomInset: 0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle

    // By platform name; a name not listed takes the last column.
    readonly property var platform_: platformValues(kdPlatformOS)
    property int buttonBarStyle: platform_.buttonBarStyle
    property int itemHeight: platform_.itemHeight * pixelScaleFactor
    property int outerStrokeWidth: platform_.outerStrokeWidth * pixelScaleFactor
    property int innerStrokeWidth: platform_.innerStrokeWidth * pixelScaleFactor
    property color strokeColor: platform_.strokeColor
    property color divisionLineColor: platform_.divisionLineColor
    property string udfTemplateIcon: platform_.udfTemplateIcon !== ""
                                     ? platform_.udfTemplateIcon : "qrc:/Elements/png/project" + hidpi + ".png"
    property string iconSizeTag: itemHeight === 48 * pixelScaleFactor ? "48px"
                                 : itemHeight === 36 * pixelScaleFactor ? "36px" : ""
    property int scaledMargin: 4 * pixelScaleFactor

    // By button bar style.
    readonly property var style_: styleValues(buttonBarStyle)
    property int buttonBarHeight: style_.buttonBarHeight * pixelScaleFactor
    property int buttonHeight: style_.buttonHeight * pixelScaleFactor
    property int rootRadius: style_.radius * pixelScaleFactor
    property color titleBarColor: style_.titleBarFilled ? titlebarBackgroundColor : "transparent"
    property color buttonBarColor: style_.buttonBar === "title" ? titlebarBackgroundColor : style_.buttonBar
    property int buttonBarSideMargin: style_.sideMargin * pixelScaleFactor

    property color titlebarBackgroundColor: !darkTheme ? "#0068d8"
                                            : kdPlatformOS === "windows" || kdPlatformOS === "winrt" ? "white"
                                            : "#ededed"
    property color templateTypeSelectionBarBackgroundColor: "white"
    property color backgroundColor: darkTheme ? "white" : "#ededed"
    property color labelColor: darkTheme ? "#444444" : "white"

    property font titleBarFont: KDTheme.headerFontForDialog()
    property font tabButtonFont: KDTheme.tabFontForDialog()
    property font templateLabelFont: KDTheme.selectionListFontForDialog()

    signal createFromIncludedTemplate(string templateName)
    signal createFromUDFTemplate(string file)
    signal cancel()

    color: "transparent"
    z: 4
    visible: false
    focus: true
    border.width: outerStrokeWidth
    border.color: strokeColor

    function platformValues(os) {
        var template36 = "qrc:/Elements/png/ProjectTemplate36px.png"
        var template48 = "qrc:/Elements/png/ProjectTemplate48px.png"
        var rows = {
            "windows": { buttonBarStyle: 3, itemHeight: 36, outerStrokeWidth: 1, innerStrokeWidth: 0,
                         strokeColor: "#444444", divisionLineColor: "#353535", udfTemplateIcon: template36 },
            "winrt": { buttonBarStyle: 5, itemHeight: 36, outerStrokeWidth: 1, innerStrokeWidth: 0,
                       strokeColor: "#444444", divisionLineColor: "#353535", udfTemplateIcon: template36 },
            "osx": { buttonBarStyle: 4, itemHeight: 36, outerStrokeWidth: 0, innerStrokeWidth: 1,
                     strokeColor: "#e2c0c0c0", divisionLineColor: "#bbc1c2", udfTemplateIcon: template36 },
            "ios": { buttonBarStyle: 1, itemHeight: 48, outerStrokeWidth: 0, innerStrokeWidth: 0,
                     strokeColor: "transparent", divisionLineColor: "#bbc1c2", udfTemplateIcon: template48 },
            "android": { buttonBarStyle: 2, itemHeight: 48, outerStrokeWidth: 0, innerStrokeWidth: 0,
                         strokeColor: "#444444", divisionLineColor: "#353535", udfTemplateIcon: template48 }
        }
        return rows[os] || { buttonBarStyle: 3, itemHeight: 36, outerStrokeWidth: 0, innerStrokeWidth: 0,
                             strokeColor: "#e2dddddd", divisionLineColor: "#353535", udfTemplateIcon: "" }
    }

    // buttonBar: a colour, or "title" for the title bar's colour.
    function styleValues(style) {
        var rows = {
            1: { buttonBarHeight: 43, buttonHeight: 43, radius: 13, titleBarFilled: false,
                 buttonBar: "transparent", sideMargin: 0 },
            2: { buttonBarHeight: 48, buttonHeight: 48, radius: 0, titleBarFilled: true, buttonBar: "white",
                 sideMargin: 0 },
            3: { buttonBarHeight: 36, buttonHeight: 26, radius: 0, titleBarFilled: true, buttonBar: "title",
                 sideMargin: 0 },
            4: { buttonBarHeight: 36, buttonHeight: 26, radius: 2, titleBarFilled: false,
                 buttonBar: "transparent", sideMargin: 0 },
            5: { buttonBarHeight: 46, buttonHeight: 30, radius: 0, titleBarFilled: true, buttonBar: "title",
                 sideMargin: 8 }
        }
        return rows[style] || rows[3]
    }

    // The tab, the lists and their rows stay as they are.
    function show() {
        DocumentTrace.write("TemplateBrowser show()")
        visible = true
        requstBackgroundShading = true
        activeList().forceActiveFocus()
    }

    function hide() {
        DocumentTrace.write("TemplateBrowser hide()")
        visible = false
        requstBackgroundShading = false
    }

    // The list of the selected tab; the Online tab has none and gives the
    // content, which takes the keys.
    function activeList() {
        var selected = templateTypeSelectionBar.selectedButton
        return selected === 0 ? includedTemplatesListView : selected === 1 ? udfTemplatesListView : root
    }

    // A tab without a current row creates nothing.
    function createFromCurrentRow() {
        DocumentTrace.write("TemplateBrowser CREATE PROJECT")
        var row = null
        if (templateTypeSelectionBar.selectedButton === 0) {
            row = includedTemplatesListView.currentItem
            if (!row)
                return
            DocumentTrace.write("Included Template: " + row.title_ + " FROM " + row.template_)
            createFromIncludedTemplate(row.template_)
        } else if (templateTypeSelectionBar.selectedButton === 1) {
            row = udfTemplatesListView.currentItem
            if (!row)
                return
            DocumentTrace.write("User defined Template: " + row.title_ + " FROM " + udfFolderListModel.folder + "/"
                                + row.title_)
            createFromUDFTemplate(userDefinedTemplatesFolder + "/" + row.title_)
        }
    }

    // No press, click or wheel turn reaches what lies below the panel.
    MouseArea {
        objectName: "templateBrowserInputShield"
        anchors.fill: parent
        hoverEnabled: true
        propagateComposedEvents: false
        preventStealing: true
        onPressed: mouse.accepted = true
        onClicked: DocumentTrace.write("TemplateBrowser responder chain blocker")
        onWheel: wheel.accepted = true
    }

    // Only the user's own folder is listed, and only while it exists: the
    // model starts in the working directory, so it lists no files until it
    // has the folder. The controller empties the folder and sets it again
    // at every opening; the model follows once it is done, so an unchanged
    // folder keeps its rows and the current one.
    FolderListModel {
        id: udfFolderListModel
        property string shownFolder_: ""
        nameFilters: ["*.ttb"]
        showDirs: false
        showFiles: false
    }

    onUserDefinedTemplatesFolderChanged: Qt.callLater(followUserFolder_)
    onUserDefinedTemplatesFolderExistsChanged: Qt.callLater(followUserFolder_)

    function followUserFolder_() {
        var url = userDefinedTemplatesFolderExists && userDefinedTemplatesFolder !== ""
                  ? kdGlobalsHandler.folderListUrl(userDefinedTemplatesFolder) : ""
        if (url === udfFolderListModel.shownFolder_)
            return
        udfFolderListModel.shownFolder_ = url
        if (url === "")
            udfFolderListModel.showFiles = false
        udfFolderListModel.folder = url
        udfFolderListModel.showFiles = url !== ""
    }

    Item {
        id: contentArea_
        objectName: "contentArea_"
        anchors.fill: parent
        anchors.margins: templateBrowser.outerStrokeWidth

        Rectangle {
            id: root
            objectName: "root"

            // The arrow keys show the highlight; nothing hides it again.
            property bool showFocusHighlight: true

            function keyPressed(key) {
                if (key === Qt.Key_Up || key === Qt.Key_Down || key === Qt.Key_Left || key === Qt.Key_Right)
                    showFocusHighlight = true
            }

            anchors.fill: parent
            anchors.topMargin: templateBrowser._statusBarTopInset
            anchors.bottomMargin: templateBrowser._navigationBarBottomInset
            color: templateBrowser.backgroundColor
            radius: templateBrowser.rootRadius
            clip: true
            border.width: templateBrowser.innerStrokeWidth
            border.color: templateBrowser.strokeColor

            // Return, Select and Right are taken and do nothing more; Escape
            // answers as the Cancel button.
            Keys.onPressed: {
                if (event.key === Qt.Key_Escape) {
                    event.accepted = true
                    templateBrowser.cancel()
                    return
                }
                keyPressed(event.key)
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Select || event.key === Qt.Key_Right)
                    event.accepted = true
            }

            Rectangle {
                id: titleBar
                objectName: "titleBar"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: templateBrowser.itemHeight
                color: templateBrowser.titleBarColor

                Text {
                    id: titleBarLabel
                    objectName: "titleBarLabel"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideLeft
                    textFormat: Text.PlainText
                    renderType: templateBrowser._globalFontRenderType
                    color: templateBrowser.labelColor
                    font: templateBrowser.titleBarFont
                    text: qsTr("Select Template")
                }
            }

            Rectangle {
                id: templateTypeSelectionBar
                objectName: "templateTypeSelectionBar"

                // 0 Included, 1 User Defined, 2 Online.
                property int selectedButton: 0
                property int buttonWidth_: Math.floor(width / 3)

                anchors.top: titleBar.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: templateBrowser.innerStrokeWidth
                anchors.rightMargin: templateBrowser.innerStrokeWidth
                height: templateBrowser.itemHeight
                color: templateBrowser.templateTypeSelectionBarBackgroundColor

                TemplateBrowserTabButton {
                    id: templateButtonIncluded
                    objectName: "templateButtonIncluded"
                    anchors.left: parent.left
                    width: templateTypeSelectionBar.buttonWidth_
                    height: parent.height
                    selected: templateTypeSelectionBar.selectedButton === 0
                    selectionMarkerHeight_: 4 * templateBrowser.pixelScaleFactor
                    textColor: templateBrowser.labelColor
                    font: templateBrowser.tabButtonFont
                    _globalFontRenderType: templateBrowser._globalFontRenderType
                    text: qsTr("Included", "Project Templates")
                    onClicked: templateTypeSelectionBar.selectedButton = 0
                }

                TemplateBrowserTabButton {
                    id: templateButtonUserDefined
                    objectName: "templateButtonUserDefined"
                    anchors.left: templateButtonIncluded.right
                    anchors.right: templateButtonOnline.left
                    height: parent.height
                    selected: templateTypeSelectionBar.selectedButton === 1
                    selectionMarkerHeight_: 4 * templateBrowser.pixelScaleFactor
                    textColor: templateBrowser.labelColor
                    font: templateBrowser.tabButtonFont
                    _globalFontRenderType: templateBrowser._globalFontRenderType
                    text: qsTr("User Defined", "Project Templates")
                    onClicked: templateTypeSelectionBar.selectedButton = 1
                }

                TemplateBrowserTabButton {
                    id: templateButtonOnline
                    objectName: "templateButtonOnline"
                    anchors.right: parent.right
                    width: templateTypeSelectionBar.buttonWidth_
                    height: parent.height
                    selected: templateTypeSelectionBar.selectedButton === 2
                    selectionMarkerHeight_: 4 * templateBrowser.pixelScaleFactor
                    textColor: templateBrowser.labelColor
                    font: templateBrowser.tabButtonFont
                    _globalFontRenderType: templateBrowser._globalFontRenderType
                    text: qsTr("Online", "Project Templates")
                    onClicked: templateTypeSelectionBar.selectedButton = 2
                }
            }

            Rectangle {
                id: includedTemplatesArea
                objectName: "includedTemplatesArea"
                anchors.top: templateTypeSelectionBar.bottom
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottomMargin: templateBrowser.buttonBarHeight
                anchors.leftMargin: templateBrowser.innerStrokeWidth
                anchors.rightMargin: templateBrowser.innerStrokeWidth
                visible: templateTypeSelectionBar.selectedButton === 0

                TemplateBrowserList {
                    id: includedTemplatesListView
                    objectName: "includedTemplatesListView"
                    anchors.fill: parent
                    rowKind: "included"
                    browser: templateBrowser
                    content: root
                }
            }

            Rectangle {
                id: udfTemplatesArea
                objectName: "udfTemplatesArea"
                anchors.fill: includedTemplatesArea
                visible: templateTypeSelectionBar.selectedButton === 1

                TemplateBrowserList {
                    id: udfTemplatesListView
                    objectName: "udfTemplatesListView"
                    anchors.fill: parent
                    // The model's count follows the folder at once, the list's
                    // only at its next layout, which a hidden list does not do.
                    visible: udfFolderListModel.count > 0
                    model: udfFolderListModel
                    rowKind: "udf"
                    browser: templateBrowser
                    content: root
                }

                Text {
                    objectName: "udfTemplatesMessage"
                    anchors.centerIn: parent
                    visible: udfFolderListModel.count === 0
                    textFormat: Text.PlainText
                    renderType: templateBrowser._globalFontRenderType
                    font: templateBrowser.templateLabelFont
                    color: "black"
                    text: qsTr("No User Defined Templates available.")
                }
            }

            Rectangle {
                id: onlineTemplatesArea
                objectName: "onlineTemplatesArea"
                anchors.fill: includedTemplatesArea
                visible: templateTypeSelectionBar.selectedButton === 2

                Text {
                    objectName: "onlineTemplatesMessage"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    renderType: templateBrowser._globalFontRenderType
                    font: templateBrowser.templateLabelFont
                    color: "black"
                    text: qsTr("No Online Templates available.")
                }
            }

            Rectangle {
                objectName: "buttonBarDivider"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: templateBrowser.buttonBarHeight
                height: 1
                color: templateBrowser.divisionLineColor
            }

            Rectangle {
                id: buttonBar
                objectName: "buttonBar"

                readonly property bool split: templateBrowser.buttonBarStyle === 1
                readonly property bool flat: templateBrowser.buttonBarStyle === 2

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: templateBrowser.buttonBarSideMargin
                anchors.rightMargin: templateBrowser.buttonBarSideMargin
                height: templateBrowser.buttonBarHeight
                color: templateBrowser.buttonBarColor

                Rectangle {
                    id: buttonBarCenterLine_
                    objectName: "buttonBarCenterLine_"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 1
                    height: parent.height
                    visible: buttonBar.split
                    color: templateBrowser.divisionLineColor
                }

                KDDialogButton {
                    id: cancelButton
                    objectName: "cancelButton"
                    width: implicitWidth
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: buttonBar.split ? parent.left : undefined
                    anchors.right: buttonBar.split ? buttonBarCenterLine_.left : createButton.left
                    anchors.rightMargin: buttonBar.split || buttonBar.flat ? 0 : 12 * templateBrowser.pixelScaleFactor
                    height: templateBrowser.buttonHeight
                    pixelScaleFactor: templateBrowser.pixelScaleFactor
                    dialogTitle: titleBarLabel.text
                    leftCornerRadius: templateBrowser.rootRadius
                    rightCornerRadius: 0
                    text: qsTr("Cancel")
                    onClicked: templateBrowser.cancel()
                }

                KDDialogButton {
                    id: createButton
                    objectName: "createButton"
                    width: implicitWidth
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: buttonBar.split ? buttonBarCenterLine_.right : undefined
                    anchors.right: parent.right
                    anchors.rightMargin: buttonBar.split || buttonBar.flat ? 0 : 4 * templateBrowser.pixelScaleFactor
                    height: templateBrowser.buttonHeight
                    pixelScaleFactor: templateBrowser.pixelScaleFactor
                    dialogTitle: titleBarLabel.text
                    leftCornerRadius: 0
                    rightCornerRadius: templateBrowser.rootRadius
                    text: qsTr("Create")
                    onClicked: templateBrowser.createFromCurrentRow()
                }
            }
        }
    }
}
