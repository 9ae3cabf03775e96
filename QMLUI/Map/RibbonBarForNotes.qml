import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "../RibbonUI"

// The tabbed command bar over a note: four panels of small buttons that
// only emit signals; the note editor does the text work and writes the
// format at the cursor back into the selection flags. A tab change or a
// click beside the buttons asks the window's controller to close its
// pickers.
Item {
    id: ribbonForNotesLayoutItem
    objectName: "ribbonForNotesLayoutItem"

    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property color ribbonBackgroundColor: "transparent"
    property color ribbonSelectedTabBackgroundColor: "white"
    property color divisionLineColor: "#50909090"
    property bool optimizeForTouch: true
    property bool enableCollapseRibbonButton: false
    property bool showRibbonExpanded: true
    property bool strokeButtons: true
    property bool enableBackstage: true
    property bool displayBackstageAsFileButton: true
    property int implicitHeightTabBar: (optimizeForTouch ? 42 : 22) * pixelScaleFactor
    property int implicitHeightActionBar: (optimizeForTouch ? 56 : 32) * pixelScaleFactor

    // Where the editor places its pickers and its link dialog.
    property int ribbonFontFamilyInset: ribbonButtonFontFamily.x
    property int ribbonFontFamilyWidth: ribbonButtonFontFamily.width
    property int ribbonFontSizeInset: ribbonButtonFontSize.x
    property int ribbonFontSizeWidth: ribbonButtonFontSize.width
    property int ribbonInsertURLInset: ribbonButtonInsertURL.x

    // Written by the editor from the format at the cursor.
    property bool textIsSelected: false
    property bool selectionIsQuickTitle: false
    property bool selectionIsQuickHeading: false
    property bool selectionIsQuickBody: false
    property bool selectionIsBold: false
    property bool selectionIsItalic: false
    property bool selectionIsUnderlined: false
    property bool selectionIsBulletedList: false
    property bool selectionIsNumberedList: false
    property bool selectionIsAlignedLeft: false
    property bool selectionIsAlignedCenter: false
    property bool selectionIsAlignedRight: false
    property string selectionFontFamily: qsTr("Font")
    property string selectionFontSize: qsTr("Size")
    // Kept for the host; no child reads it.
    property int fontRenderType: KDTheme.uiFeatureRenderStyle

    readonly property string _formatting: "qrc:/DialogAndEditorIcons/png/Formatting2/"
    readonly property string _small: "qrc:/IconSetScreenDark/Small/png/"

    signal quickFormatTitle()
    signal quickFormatHeading()
    signal quickFormatBody()
    signal quickFormatBulletedList()
    signal quickFormatNumberedList()
    signal insertDateAndTime()
    signal insertURL()
    signal paste()
    signal cut()
    signal copy()
    signal selectAll()
    signal deselectAll()
    signal indent()
    signal outdent()
    signal showFontFamilyPicker()
    signal showFontSizePicker()
    signal bold()
    signal italic()
    signal underlined()
    signal alignLeft()
    signal alignCenter()
    signal alignRight()
    signal ribbonBarExpandedChanged(bool showExpanded)
    signal saveAndClose()

    implicitHeight: implicitHeightTabBar + (showRibbonExpanded ? implicitHeightActionBar : 0)

    // The quick-add window's controller has no pickers to close.
    function _closeAllPickers() {
        if (typeof QtHandler !== "undefined" && QtHandler && typeof QtHandler.closeAllPickers === "function")
            QtHandler.closeAllPickers()
    }

    function adjustRibbonSize(ribbon) { ribbon.adjustRibbonSize() }
    function resetAdjustedRibbon(ribbon) { ribbon.resetAdjustedRibbon() }
    function barWidth(ribbon) { return ribbon.barWidth() }
    function fullbarWidth(ribbon) { return ribbon.fullbarWidth() }

    Rectangle {
        id: ribbonBackground
        objectName: "ribbonBackground"
        anchors.fill: parent
        color: ribbonBackgroundColor

        MouseArea {
            id: ribbonBackgroundMouseArea
            objectName: "ribbonBackgroundMouseArea"
            anchors.fill: parent
            onClicked: _closeAllPickers()
        }

        Rectangle {
            id: ribbonButtonBar
            objectName: "ribbonButtonBar"

            property int selectedButton: 1

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 1 * pixelScaleFactor
            height: implicitHeightTabBar
            color: "transparent"

            onSelectedButtonChanged: _closeAllPickers()

            Row {
                id: ribbonButtonRow
                objectName: "ribbonButtonRow"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: ribbonButtonDoneTab.visible ? ribbonButtonDoneTab.left : parent.right
                spacing: 0
                clip: true

                RibbonBarTabButton {
                    id: ribbonButtonToggleRibbonTab
                    objectName: "ribbonButtonToggleRibbonTab"
                    pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                    width: implicitWidth
                    height: ribbonButtonRow.height
                    text: showRibbonExpanded ? "" : qsTr("Edit")
                    visible: enableCollapseRibbonButton
                    toggleRibbonButton: true
                    toggleRibbonDirectionDown: !showRibbonExpanded
                    onTriggered: {
                        showRibbonExpanded = !showRibbonExpanded
                        ribbonBarExpandedChanged(showRibbonExpanded)
                    }
                }
                RibbonNotesTab {
                    id: ribbonButtonStartTab
                    objectName: "ribbonButtonStartTab"
                    ribbon: ribbonForNotesLayoutItem
                    tabs: ribbonButtonBar
                    text: qsTr("START")
                    number: 1
                }
                RibbonNotesTab {
                    id: ribbonButtonClipboardTab
                    objectName: "ribbonButtonClipboardTab"
                    ribbon: ribbonForNotesLayoutItem
                    tabs: ribbonButtonBar
                    text: qsTr("SELECTION")
                    number: 3
                }
                RibbonNotesTab {
                    id: ribbonButtonTextTab
                    objectName: "ribbonButtonTextTab"
                    ribbon: ribbonForNotesLayoutItem
                    tabs: ribbonButtonBar
                    text: qsTr("TEXT")
                    number: 4
                }
                RibbonNotesTab {
                    id: ribbonButtonInsertTab
                    objectName: "ribbonButtonInsertTab"
                    ribbon: ribbonForNotesLayoutItem
                    tabs: ribbonButtonBar
                    text: qsTr("INSERT")
                    number: 2
                }
            }

            RibbonBarTabButton {
                id: ribbonButtonDoneTab
                objectName: "ribbonButtonDoneTab"
                pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: implicitWidth
                text: qsTr("Close")
                doneButton: true
                visible: enableBackstage && !displayBackstageAsFileButton
                onTriggered: saveAndClose()
            }

            Rectangle {
                id: ribbonButtonBarBottomBorder
                objectName: "ribbonButtonBarBottomBorder"
                anchors.left: parent.left
                anchors.leftMargin: ribbonButtonRow.implicitWidth
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: "#919191"
                visible: strokeButtons
            }
        }

        Rectangle {
            id: ribbonActionBar
            objectName: "ribbonActionBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.top: ribbonButtonBar.bottom
            color: "white"
            visible: showRibbonExpanded

            Item {
                id: ribbonPanelStart
                objectName: "ribbonPanelStart"
                anchors.fill: parent
                visible: ribbonButtonBar.selectedButton === 1

                RibbonPanelRow {
                    objectName: "ribbonPanelStartRow"
                    anchors.fill: parent
                    fitWhileHidden: false
                    fitScale: ribbonForNotesLayoutItem.pixelScaleFactor

                    RibbonNotesButton {
                        ribbon: ribbonForNotesLayoutItem
                        label: qsTr("Title")
                        iconBase: _formatting + "FontQuickTitle"
                        selected: selectionIsQuickTitle
                        onClicked: quickFormatTitle()
                    }
                    RibbonNotesButton {
                        ribbon: ribbonForNotesLayoutItem
                        label: qsTr("Heading")
                        iconBase: _formatting + "FontQuickHeader"
                        selected: selectionIsQuickHeading
                        onClicked: quickFormatHeading()
                    }
                    RibbonNotesButton {
                        ribbon: ribbonForNotesLayoutItem
                        label: qsTr("Body")
                        iconBase: _formatting + "FontQuickBody"
                        selected: selectionIsQuickBody
                        onClicked: quickFormatBody()
                    }
                    RibbonNotesButton {
                        ribbon: ribbonForNotesLayoutItem
                        label: qsTr("Bulleted List")
                        iconBase: _formatting + "FontLI"
                        selected: selectionIsBulletedList
                        onClicked: quickFormatBulletedList()
                    }
                    RibbonNotesButton {
                        ribbon: ribbonForNotesLayoutItem
                        label: qsTr("Numbered List")
                        iconBase: _formatting + "FontNumbered"
                        selected: selectionIsNumberedList
                        onClicked: quickFormatNumberedList()
                    }
                    RibbonNotesDivider { ribbon: ribbonForNotesLayoutItem }
                }
            }

            Item {
                id: ribbonPanelInsert
                objectName: "ribbonPanelInsert"
                anchors.fill: parent
                visible: ribbonButtonBar.selectedButton === 2

                RibbonPanelRow {
                    objectName: "ribbonPanelInsertRow"
                    anchors.fill: parent
                    fitWhileHidden: false
                    fitScale: ribbonForNotesLayoutItem.pixelScaleFactor

                    RibbonNotesButton {
                        ribbon: ribbonForNotesLayoutItem
                        label: qsTr("Date & Time")
                        iconBase: _formatting + "FontDate32px"
                        onClicked: insertDateAndTime()
                    }
                    RibbonNotesDivider { ribbon: ribbonForNotesLayoutItem }
                    RibbonNotesButton {
                        id: ribbonButtonInsertURL
                        objectName: "ribbonButtonInsertURL"
                        ribbon: ribbonForNotesLayoutItem
                        label: qsTr("URL")
                        iconBase: _formatting + "FontLink"
                        onClicked: insertURL()
                    }
                    RibbonNotesDivider { ribbon: ribbonForNotesLayoutItem }
                }
            }

            Item {
                id: ribbonPanelClipboard
                objectName: "ribbonPanelClipboard"
                anchors.fill: parent
                visible: ribbonButtonBar.selectedButton === 3

                RibbonPanelRow {
                    objectName: "ribbonPanelClipboardRow"
                    anchors.fill: parent
                    fitWhileHidden: false
                    fitScale: ribbonForNotesLayoutItem.pixelScaleFactor

                    RibbonNotesButton {
                        ribbon: ribbonForNotesLayoutItem
                        label: qsTr("Paste")
                        iconBase: _small + "isbClipboardPaste32px"
                        onClicked: paste()
                    }
                    RibbonNotesDivider { ribbon: ribbonForNotesLayoutItem }
                    RibbonNotesButton {
                        ribbon: ribbonForNotesLayoutItem
                        label: qsTr("Cut")
                        iconBase: _small + "ToolbarEditCut18px"
                        enabled: textIsSelected
                        onClicked: cut()
                    }
                    RibbonNotesButton {
                        ribbon: ribbonForNotesLayoutItem
                        label: qsTr("Copy")
                        iconBase: _small + "isbClipboardCopy18px"
                        enabled: textIsSelected
                        onClicked: copy()
                    }
                    RibbonNotesDivider { ribbon: ribbonForNotesLayoutItem }
                    RibbonNotesButton {
                        ribbon: ribbonForNotesLayoutItem
                        label: qsTr("Select All")
                        iconBase: _small + "isbDeselect18px"
                        onClicked: selectAll()
                    }
                    RibbonNotesButton {
                        ribbon: ribbonForNotesLayoutItem
                        label: qsTr("Deselect")
                        iconBase: _small + "isbDeselect18px"
                        enabled: textIsSelected
                        onClicked: deselectAll()
                    }
                    RibbonNotesDivider { ribbon: ribbonForNotesLayoutItem }
                }
            }

            Item {
                id: ribbonPanelText
                objectName: "ribbonPanelText"
                anchors.fill: parent
                visible: ribbonButtonBar.selectedButton === 4

                RibbonPanelRow {
                    objectName: "ribbonPanelTextRow"
                    anchors.fill: parent
                    fitWhileHidden: false
                    fitScale: ribbonForNotesLayoutItem.pixelScaleFactor

                    RibbonNotesButton {
                        id: ribbonButtonFontFamily
                        objectName: "ribbonButtonFontFamily"
                        ribbon: ribbonForNotesLayoutItem
                        label: selectionFontFamily
                        iconBase: _formatting + "FontFamily"
                        showDropMenuButton: true
                        onClicked: showFontFamilyPicker()
                    }
                    RibbonNotesButton {
                        id: ribbonButtonFontSize
                        objectName: "ribbonButtonFontSize"
                        ribbon: ribbonForNotesLayoutItem
                        label: selectionFontSize
                        iconBase: _formatting + "FontSize"
                        showDropMenuButton: true
                        onClicked: showFontSizePicker()
                    }
                    RibbonNotesDivider { ribbon: ribbonForNotesLayoutItem }
                    RibbonNotesButton {
                        ribbon: ribbonForNotesLayoutItem
                        label: qsTr("Bold")
                        iconBase: _formatting + "FontBold"
                        selected: selectionIsBold
                        onClicked: bold()
                    }
                    RibbonNotesButton {
                        ribbon: ribbonForNotesLayoutItem
                        label: qsTr("Italic")
                        iconBase: _formatting + "FontItalic"
                        selected: selectionIsItalic
                        onClicked: italic()
                    }
                    RibbonNotesButton {
                        ribbon: ribbonForNotesLayoutItem
                        label: qsTr("Underlined")
                        iconBase: _formatting + "FontUnderlined"
                        selected: selectionIsUnderlined
                        onClicked: underlined()
                    }
                    RibbonNotesDivider { ribbon: ribbonForNotesLayoutItem }
                    RibbonNotesButton {
                        ribbon: ribbonForNotesLayoutItem
                        label: qsTr("Left")
                        iconBase: _formatting + "FontAlignLeft"
                        selected: selectionIsAlignedLeft
                        onClicked: alignLeft()
                    }
                    RibbonNotesButton {
                        ribbon: ribbonForNotesLayoutItem
                        label: qsTr("Center")
                        iconBase: _formatting + "FontAlignCenter"
                        selected: selectionIsAlignedCenter
                        onClicked: alignCenter()
                    }
                    RibbonNotesButton {
                        ribbon: ribbonForNotesLayoutItem
                        label: qsTr("Right")
                        iconBase: _formatting + "FontAlignRight"
                        selected: selectionIsAlignedRight
                        onClicked: alignRight()
                    }
                    RibbonNotesDivider { ribbon: ribbonForNotesLayoutItem }
                    RibbonNotesButton {
                        ribbon: ribbonForNotesLayoutItem
                        label: qsTr("Outdent")
                        iconBase: _formatting + "FontOutdent"
                        onClicked: outdent()
                    }
                    RibbonNotesButton {
                        ribbon: ribbonForNotesLayoutItem
                        label: qsTr("Indent")
                        iconBase: _formatting + "FontIndent"
                        onClicked: indent()
                    }
                    RibbonNotesDivider { ribbon: ribbonForNotesLayoutItem }
                }
            }
        }
    }

    Rectangle {
        id: barBottomBorder
        objectName: "barBottomBorder"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: "#919191"
        visible: showRibbonExpanded && strokeButtons
    }
}
