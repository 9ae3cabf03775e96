import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import "../Inspector"
import "Settings"

// The appearance picker: the built-in themes on its first page, and a
// page that customises the look section by section. Every choice is
// stored and applied at once and the popover stays open; its host shows
// and hides it. The customise page is made at each push, so it costs
// nothing until opened and its rows read their settings anew.
PopOver4Picker {
    id: pickerForUIStyle

    pixelScaleFactor: qtPixelScaleFactor
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property bool inspectorDarkUIStyle: false
    property bool runsOnDesktop: kdPlatformOS !== "android" && kdPlatformOS !== "ios"
    property font singleLineLabelFont: KDTheme.singleLineLabelFontForDialog()
    property font labelFont: KDTheme.labelFontForDialog()
    property color headerColor: "black"
    property font headerFont: KDTheme.headerFontForDialog()
    property int headerHeight: (kdPlatformOS === "android" ? 48 : 42) * pixelScaleFactor
    property int inlineLabelInset: 12 * pixelScaleFactor
    property int inlineSeparatorInset: 12 * pixelScaleFactor
    property int labelLineHeight: (runsOnDesktop ? 32 : 48) * pixelScaleFactor
    property color labelLineBackgroundColor: inspectorDarkUIStyle ? "#a2000000" : "#a2ffffff"
    property color activatedTextColor: inspectorDarkUIStyle ? "white" : "black"
    divisionLineColor: inspectorDarkUIStyle ? "#252525" : "#c8c7cc"
    property bool enableSectionSpacer: true
    property int sectionSpacerHeight: (runsOnDesktop ? 24 : 32) * pixelScaleFactor

    // The platform's frame around the pages.
    readonly property int contentFrameMargin_: (["windows", "winrt", "osx"].indexOf(kdPlatformOS) >= 0 ? 0 : 2)
                                               * pixelScaleFactor
    readonly property color contentFrameColor_: kdPlatformOS === "winrt" || kdPlatformOS === "android"
                                                ? "white" : "transparent"
    readonly property int contentFrameBorderWidth_: (kdPlatformOS === "windows" || kdPlatformOS === "winrt" ? 1 : 0)
                                                    * pixelScaleFactor
    readonly property int stackInset_: (kdPlatformOS === "windows" || kdPlatformOS === "winrt" ? 1
                                        : kdPlatformOS === "osx" ? 0 : 4) * pixelScaleFactor
    readonly property int caretMargin_: (kdPlatformOS === "ios" || kdPlatformOS === "android" ? 8 : 0)
                                        * pixelScaleFactor

    readonly property var styleTitles_: [qsTr("Automatic"), qsTr("Light Glass"), qsTr("Dark Glass"),
                                         qsTr("Transparent"), qsTr("Light"), qsTr("Dark")]
    readonly property var viewTitles_: [qsTr("Remember"), qsTr("Task List"), qsTr("Mind Map"), qsTr("WBS"),
                                        qsTr("Kanban"), qsTr("Eisenhower")]

    // For the host; nothing here emits it.
    signal autohidePicker()

    // Phones open the inspectors light while the container is tiny; the
    // container is asked only there.
    function inspectorStyleDefault() {
        return (kdPlatformOS === "ios" || kdPlatformOS === "android") && runsOnTinyScreen ? 1 : 0
    }

    Rectangle {
        id: contentFrame_
        objectName: "contentFrame_"
        anchors.fill: parent
        anchors.margins: pickerForUIStyle.contentFrameMargin_
        color: pickerForUIStyle.contentFrameColor_
        border.width: pickerForUIStyle.contentFrameBorderWidth_
        border.color: "#666666"

        Item {
            id: popoverTitle_
            objectName: "popoverTitle_"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: pickerForUIStyle.headerHeight

            Item {
                objectName: "popoverBackArea_"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 42 * pickerForUIStyle.pixelScaleFactor
                visible: stack.depth > 1

                Image {
                    objectName: "popoverBackCaret_"
                    anchors.left: parent.left
                    anchors.leftMargin: pickerForUIStyle.caretMargin_
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16 * pickerForUIStyle.pixelScaleFactor
                    height: width
                    source: "qrc:Elements/png/carretLeft" + pickerForUIStyle.hidpi + ".png"
                }
            }

            Text {
                objectName: "popoverTitleText_"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: stack.currentItem ? stack.currentItem.title : ""
                textFormat: Text.PlainText
                color: pickerForUIStyle.headerColor
                font: pickerForUIStyle.headerFont
                renderType: pickerForUIStyle.fontRenderType
            }

            MouseArea {
                objectName: "popoverTitleArea_"
                anchors.fill: parent
                visible: stack.depth > 1
                onClicked: stack.pop()
            }

            // One pixel at every scale.
            Rectangle {
                objectName: "popoverTitleLine_"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: "#44444444"
            }
        }

        StackView {
            id: stack
            objectName: "stack"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.top: popoverTitle_.bottom
            anchors.leftMargin: pickerForUIStyle.stackInset_
            anchors.rightMargin: pickerForUIStyle.stackInset_
            anchors.bottomMargin: pickerForUIStyle.stackInset_
            clip: true
            // The pages are made here, not by the stack: a page the stack
            // makes has a context of the stack's, which the engine frees
            // first when it is torn down, and the stack then crashes.
            initialItem: applyThemeView_.createObject(stack)
        }
    }

    Component {
        id: applyThemeView_

        PickerUIStylePage {
            objectName: "themeGridScrollView"
            picker: pickerForUIStyle
            title: qsTr("Apply Theme")

            PickerUIStyleLine { picker: pickerForUIStyle; visible: pickerForUIStyle.enableSectionSpacer }

            Rectangle {
                objectName: "customizeThemeLinkRow"
                width: parent.width
                height: pickerForUIStyle.labelLineHeight
                color: pickerForUIStyle.labelLineBackgroundColor

                Text {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: pickerForUIStyle.inlineLabelInset
                    anchors.rightMargin: 8 * pickerForUIStyle.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Customize Theme")
                    textFormat: Text.PlainText
                    font: pickerForUIStyle.singleLineLabelFont
                    renderType: pickerForUIStyle._globalFontRenderType
                }

                Image {
                    objectName: "customizeThemeCaret"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16 * pickerForUIStyle.pixelScaleFactor
                    height: width
                    source: "qrc:Elements/png/carretRight" + pickerForUIStyle.hidpi + ".png"
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: stack.push(customizeThemeView_.createObject(stack))
                }
            }

            PickerUIStyleLine { picker: pickerForUIStyle }
            PickerUIStyleSpacer { picker: pickerForUIStyle }

            SettingsOptionSectionHeader {
                width: parent.width
                pixelScaleFactor: pickerForUIStyle.pixelScaleFactor
                label: qsTr("Default Themes")
            }

            PickerUIStyleLine { picker: pickerForUIStyle; visible: pickerForUIStyle.enableSectionSpacer }

            Rectangle {
                objectName: "themeArea"
                width: parent.width
                height: pickerDefaultThemesSelectionGrid_.contentHeight
                color: pickerForUIStyle.labelLineBackgroundColor

                PickerDefaultThemesSelectionGrid {
                    id: pickerDefaultThemesSelectionGrid_
                    objectName: "pickerDefaultThemesSelectionGrid_"
                    anchors.fill: parent
                    pixelScaleFactor: pickerForUIStyle.pixelScaleFactor
                    contentFlickable: false

                    function reload() {
                        selectedStyle = QtPreferencesHandler.getStringFromSettings(
                                    "displayUIThemeIntegratedSelection", "")
                    }

                    onVisibleChanged: reload()
                    onThemeSelected: {
                        DocumentTrace.write("PickerUIStyle2 theme " + selectedTheme)
                        QtPreferencesHandler.setStringForSettings("displayUIThemeIntegratedSelection", selectedTheme)
                        QtPreferencesHandler.applyTheme(selectedTheme)
                        reload()
                    }
                }
            }

            PickerUIStyleLine { picker: pickerForUIStyle }
            PickerUIStyleSpacer { picker: pickerForUIStyle }
        }
    }

    Component {
        id: customizeThemeView_

        PickerUIStylePage {
            objectName: "customizeThemeGridScrollView"
            picker: pickerForUIStyle
            title: qsTr("Customize Theme")
            // Made anew at each push, so the rows read their settings anew.
            StackView.onRemoved: destroy()

            Column {
                id: styleSection_
                objectName: "styleSection_"
                width: parent.width

                SettingsOptionSectionHeader {
                    pixelScaleFactor: pickerForUIStyle.pixelScaleFactor
                    label: qsTr("Style")
                }
                PickerUIStyleLine { picker: pickerForUIStyle; visible: pickerForUIStyle.enableSectionSpacer }
                PickerUIStyleOptionRow {
                    objectName: "frameStyleRow"
                    picker: pickerForUIStyle
                    label: qsTr("Frame")
                    segmentTitles: pickerForUIStyle.styleTitles_
                    keys: ["displayLibraryUIWindowsStyleV5Selection"]
                    defaults: [5]
                    applyCalls: ["defaultDisplaySettingsChanged"]
                }
                PickerUIStyleLine { picker: pickerForUIStyle; inset: pickerForUIStyle.inlineSeparatorInset }
                PickerUIStyleOptionRow {
                    objectName: "inspectorsStyleRow"
                    picker: pickerForUIStyle
                    label: qsTr("Inspectors")
                    segmentTitles: pickerForUIStyle.styleTitles_
                    keys: ["itemInspectorUIStyle", "dateTimeSelectorUIStyle", "topBarUIStyle"]
                    defaults: [pickerForUIStyle.inspectorStyleDefault(), 0, 0]
                    applyCalls: ["defaultInspectorSettingsChanged", "defaultDisplaySettingsChanged"]
                }
                PickerUIStyleLine { picker: pickerForUIStyle }
                PickerUIStyleSpacer { picker: pickerForUIStyle }
            }

            Column {
                id: defaultViewSection_
                objectName: "defaultViewSection_"
                readonly property bool expanded: !taskListDefaultViewForProjectsHeader_.isCollapsed
                width: parent.width

                SettingsOptionSectionHeader {
                    id: taskListDefaultViewForProjectsHeader_
                    objectName: "taskListDefaultViewForProjectsHeader_"
                    pixelScaleFactor: pickerForUIStyle.pixelScaleFactor
                    label: qsTr("Default view for")
                    enableCollapseMode: true
                }
                PickerUIStyleLine {
                    picker: pickerForUIStyle
                    visible: pickerForUIStyle.enableSectionSpacer && defaultViewSection_.expanded
                }
                // The list controller reads these when it next opens a list.
                PickerUIStyleOptionRow {
                    objectName: "inboxViewRow"
                    picker: pickerForUIStyle
                    visible: defaultViewSection_.expanded
                    label: qsTr("Inbox")
                    segmentTitles: pickerForUIStyle.viewTitles_
                    keys: ["taskViewDefaultStyleForInbox"]
                    defaults: [1]
                }
                PickerUIStyleLine {
                    picker: pickerForUIStyle
                    inset: pickerForUIStyle.inlineSeparatorInset
                    visible: defaultViewSection_.expanded
                }
                PickerUIStyleOptionRow {
                    objectName: "projectsViewRow"
                    picker: pickerForUIStyle
                    visible: defaultViewSection_.expanded
                    label: qsTr("Projects")
                    segmentTitles: pickerForUIStyle.viewTitles_
                    keys: ["taskViewDefaultStyleForProjects"]
                    defaults: [1]
                }
                PickerUIStyleLine { picker: pickerForUIStyle; visible: defaultViewSection_.expanded }
                PickerUIStyleSpacer { picker: pickerForUIStyle }
            }

            // The controllers read these when they next lay a view out.
            PickerUIStyleLoadStyleSection {
                id: taskListStyleSection_
                objectName: "taskListStyleSection_"
                picker: pickerForUIStyle
                label: qsTr("Task List Load Style")
                headerName: "taskListDefaultStyleHeader_"
                borderPickerName: "taskViewNodeBorderStyle_"
                keys: ["taskViewNodeStyle", "taskViewNodeBorderStyle", "taskViewTextColorStyle",
                       "taskViewNodeColorMarkerStyle"]
            }

            PickerUIStyleLoadStyleSection {
                id: lrDiagramStyleSection_
                objectName: "lrDiagramStyleSection_"
                picker: pickerForUIStyle
                label: qsTr("Mind Map Load Style")
                collapsed: true
                headerName: "mapDefaultStyleHeader_"
                borderPickerName: "lrDiagramNodeBorderStyle_"
                nodeLabel: qsTr("Node Size")
                borderLabel: qsTr("Node Style")
                keys: ["lrDiagramViewNodeStyle", "lrDiagramNodeBorderStyle", "lrDiagramTextColorStyle",
                       "lrDiagramViewNodeColorMarkerStyle"]
            }

            PickerUIStyleLoadStyleSection {
                id: wbsStyleSection_
                objectName: "wbsStyleSection_"
                picker: pickerForUIStyle
                label: qsTr("WBS Load Style")
                collapsed: true
                headerName: "wbsDefaultStyleHeader_"
                borderPickerName: "wbsViewNodeBorderStyle_"
                nodeLabel: qsTr("Node Size")
                borderLabel: qsTr("Node Style")
                keys: ["wbsViewNodeStyle", "wbsNodeBorderStyle", "wbsTextColorStyle", "wbsViewNodeColorMarkerStyle"]
                // An absent size reads as 1, which no segment stores: "Remember".
                defaults: [1, 0, 1, 1]
            }

            // Applied at once. The two keys are independent: a stored
            // wallpaper covers the colour, which shows once it is "None".
            Column {
                id: backgroundStyleSection_
                objectName: "backgroundStyleSection_"
                readonly property bool expanded: !backgroundStyleHeader_.isCollapsed
                width: parent.width

                SettingsOptionSectionHeader {
                    id: backgroundStyleHeader_
                    objectName: "backgroundStyleHeader_"
                    pixelScaleFactor: pickerForUIStyle.pixelScaleFactor
                    label: qsTr("Background")
                    enableCollapseMode: true
                }
                PickerUIStyleLine {
                    picker: pickerForUIStyle
                    visible: pickerForUIStyle.enableSectionSpacer && backgroundStyleSection_.expanded
                }
                Rectangle {
                    width: parent.width
                    height: pickerForUIStyle.labelLineHeight
                    color: pickerForUIStyle.labelLineBackgroundColor
                    visible: backgroundStyleSection_.expanded

                    // Opens on "Image" whatever is stored; a switch stores nothing.
                    MapExtInspectorInlineTabs {
                        id: pickerUIStylingTypeTabs
                        objectName: "pickerUIStylingTypeTabs"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        height: pickerForUIStyle.labelLineHeight
                        pixelScaleFactor: pickerForUIStyle.pixelScaleFactor
                        textColor: pickerForUIStyle.activatedTextColor
                        model: ListModel {
                            ListElement { label: qsTr("Image"); value: 0 }
                            ListElement { label: qsTr("Color"); value: 1 }
                        }
                        onTriggered: segmentSelected = newSegment
                    }
                }
                Item {
                    objectName: "imageSelectionHolder"
                    width: parent.width
                    height: pickerUIStyleImageSelectionGrid_.contentHeight
                    visible: pickerUIStylingTypeTabs.segmentSelected === 0 && backgroundStyleSection_.expanded

                    Rectangle {
                        anchors.fill: parent
                        color: pickerForUIStyle.labelLineBackgroundColor
                    }
                    PickerBackgroundImageSelectionGrid {
                        id: pickerUIStyleImageSelectionGrid_
                        objectName: "pickerUIStyleImageSelectionGrid_"
                        anchors.fill: parent
                        pixelScaleFactor: pickerForUIStyle.pixelScaleFactor
                        contentFlickable: false

                        function reload() {
                            selectedStyle = QtPreferencesHandler.getStringFromSettings(
                                        "displayUIBackgroundImageIntegrated5Selection", "")
                        }

                        // Both ways: the grid that hides reads anew too.
                        onVisibleChanged: reload()
                        onImageSelected: {
                            DocumentTrace.write("backgroundImagePickerComponent_ onImageSelected " + selectedImageStyle)
                            QtPreferencesHandler.setStringForSettings("displayUIThemeIntegratedSelection", "")
                            QtPreferencesHandler.setStringForSettings("displayUIBackgroundImageIntegrated5Selection",
                                                                      selectedImageStyle)
                            QtPreferencesHandler.defaultDisplaySettingsChanged()
                            reload()
                        }
                    }
                }
                Item {
                    objectName: "colorSelectionHolder"
                    width: parent.width
                    height: pickerUIStyleColorSelectionGrid_.contentHeight
                    visible: pickerUIStylingTypeTabs.segmentSelected === 1 && backgroundStyleSection_.expanded

                    Rectangle {
                        anchors.fill: parent
                        color: pickerForUIStyle.labelLineBackgroundColor
                    }
                    PickerColorCodeSelectionGrid {
                        id: pickerUIStyleColorSelectionGrid_
                        objectName: "pickerUIStyleColorSelectionGrid_"
                        anchors.fill: parent
                        pixelScaleFactor: pickerForUIStyle.pixelScaleFactor
                        contentFlickable: false

                        function reload() {
                            colorCode = QtPreferencesHandler.getStringFromSettings(
                                        "displayUIBackgroundColorCode5Selection", "#ffffff")
                        }

                        onVisibleChanged: reload()
                        // The wallpaper stays as stored.
                        onColorSelected: {
                            var code = QtPreferencesHandler.colorNameFromColor(selectedColor)
                            DocumentTrace.write("colorPickerComponent_ onColorSelected " + code)
                            QtPreferencesHandler.setStringForSettings("displayUIBackgroundColorCode5Selection", code)
                            QtPreferencesHandler.setStringForSettings("displayUIThemeIntegratedSelection", "")
                            QtPreferencesHandler.defaultDisplaySettingsChanged()
                            colorCode = code
                        }
                    }
                }
            }

            PickerUIStyleLine {
                objectName: "backgroundClosingLine"
                picker: pickerForUIStyle
                visible: backgroundStyleSection_.expanded
            }
            PickerUIStyleSpacer { objectName: "backgroundSpacer"; picker: pickerForUIStyle }
        }
    }
}
