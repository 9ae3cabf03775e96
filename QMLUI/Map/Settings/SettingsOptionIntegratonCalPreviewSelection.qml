import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import ".."

// Whether all system calendars feed the calendar preview or only those
// ticked in the list below the picker, which shows with the manual
// choice. The list is as tall as its calendars and never scrolls itself;
// it makes rows only near the part the panel's column shows. A calendar's
// title comes from the user's calendar service and is shown as plain
// text. The panel calls reload() after every calendar change, also while
// the row is hidden.
SettingsOptionRow {
    id: settingsMenuOption

    property font calSelectorLabelFont: KDTheme.lightFont(calSelectorLabelFontSize)
    property int calSelectorLabelFontSize: 15 * pixelScaleFactor
    property int calSelectorButtonSize: 20 * pixelScaleFactor
    property int calSelectorButtonRadius: typeof QtHandler !== "undefined" && QtHandler ? QtHandler.pickerButtonRadius() : 0
    property int calSelectorLineHeight: 32 * pixelScaleFactor
    property int calSelectorSpacing: 8 * pixelScaleFactor
    property int calSelectorMarkSize: 14 * pixelScaleFactor
    property int calFilterModelItems: 0
    property alias calFilterModel: calFilterListView.model
    readonly property bool listShown: _inlinePicker.segmentSelected === 1
    // The scrolling column around the row, where there is one.
    property Item viewport: null

    readonly property color tickedSwitchColor: "#4d9adf"
    readonly property color untickedSwitchColor: "#9dc3ed"
    readonly property color tickedTitleColor: "black"
    readonly property color untickedTitleColor: "#444444"

    label: qsTr("Filter Calendars")
    settingsKey: "calsidebarFilterEnabledSelection"
    notification: "defaultCalSidebarSettingsChanged"
    control: _inlinePicker
    extraHeight: listShown ? calFilterModelItems * calSelectorLineHeight + 12 * pixelScaleFactor : 0

    function reload() {
        _inlinePicker.segmentSelected = QtPreferencesHandler.getIntFromSettings(settingsKey, defaultSetting())
        calFilterModel = QtPreferencesHandler.calendarList(settingsMenuOption)
        showRowsInView()
    }

    function toggle(calendar) {
        DocumentTrace.write("SWITCH CAL ENABLED FOR " + calendar.title)
        DocumentTrace.write("SWITCH CAL ENABLED FROM " + calendar.displayCalendar)
        DocumentTrace.write("SWITCH CAL ENABLED USING " + calendar.calendarIdentifier)
        var ticked = calendar.displayCalendar === "YES"
        QtPreferencesHandler.setDisplayCalendar(calendar.calendarIdentifier, !ticked)
        calendar.displayCalendar = ticked ? "NO" : "YES"
        QtPreferencesHandler.defaultCalSidebarSettingsChanged()
    }

    function findViewport() {
        for (var item = parent; item; item = item.parent) {
            if (item.contentY !== undefined && item.contentItem !== undefined) {
                viewport = item
                return
            }
        }
        viewport = null
    }

    // The list's rows outside the column's view (and a few rows beyond
    // it) are not made: negative display margins shrink the range the
    // list fills.
    function showRowsInView() {
        if (!viewport) {
            calFilterListView.displayMarginBeginning = 0
            calFilterListView.displayMarginEnd = 0
            return
        }
        var length = calFilterListView.height
        if (!visible || !listShown || length <= 0) {
            calFilterListView.displayMarginBeginning = -length
            calFilterListView.displayMarginEnd = -length
            return
        }
        var margin = 4 * calSelectorLineHeight
        var top = calFilterListView.mapToItem(viewport.contentItem, 0, 0).y
        var above = viewport.contentY - top - margin
        var below = top + length - (viewport.contentY + viewport.height) - margin
        calFilterListView.displayMarginBeginning = -Math.max(0, Math.min(length, above))
        calFilterListView.displayMarginEnd = -Math.max(0, Math.min(length, below))
    }

    onParentChanged: findViewport()
    onYChanged: showRowsInView()
    onVisibleChanged: showRowsInView()
    onListShownChanged: showRowsInView()
    Component.onCompleted: findViewport()

    Connections {
        target: settingsMenuOption.viewport
        function onContentYChanged() { settingsMenuOption.showRowsInView() }
        function onHeightChanged() { settingsMenuOption.showRowsInView() }
    }

    MapExtInspectorInlinePicker2Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        segment0Title: qsTr("Display All")
        segment1Title: qsTr("Manual Selection")
    }

    data: [
        Rectangle {
            objectName: "calFilterBackdrop"
            x: calFilterListView.x
            y: calFilterListView.y
            width: calFilterListView.width
            height: calFilterListView.height
            visible: calFilterListView.visible
            color: "#f2f2f2"
        },
        ListView {
            id: calFilterListView
            objectName: "calFilterListView"
            // Under the picker, as wide as its area.
            x: settingsMenuOption.wideLayout ? settingsMenuOption.leftSpacing + settingsMenuOption.labelColumnWidth
                                               + settingsMenuOption.centerSpacing : settingsMenuOption.leftSpacing
            y: settingsMenuOption.height - settingsMenuOption.extraHeight
            width: Math.max(0, settingsMenuOption.width - x - settingsMenuOption.rightSpacing)
            height: settingsMenuOption.calFilterModelItems * settingsMenuOption.calSelectorLineHeight
            interactive: false
            cacheBuffer: 0
            // A current row would be kept made wherever the view is.
            currentIndex: -1
            visible: settingsMenuOption.listShown
            onHeightChanged: settingsMenuOption.showRowsInView()

            delegate: Item {
                objectName: "calFilterEntry"
                readonly property bool ticked: modelData.displayCalendar === "YES"
                width: calFilterListView.width
                height: settingsMenuOption.calSelectorLineHeight

                Rectangle {
                    id: calSelectorSwitch
                    objectName: "calSelectorSwitch"
                    x: settingsMenuOption.calSelectorSpacing
                    anchors.verticalCenter: parent.verticalCenter
                    width: settingsMenuOption.calSelectorButtonSize
                    height: width
                    radius: settingsMenuOption.calSelectorButtonRadius
                    color: parent.ticked ? settingsMenuOption.tickedSwitchColor : settingsMenuOption.untickedSwitchColor
                }
                Text {
                    objectName: "calSelectorTitle"
                    anchors.left: calSelectorSwitch.right
                    anchors.leftMargin: settingsMenuOption.calSelectorSpacing
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.title
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    clip: true
                    font: settingsMenuOption.calSelectorLabelFont
                    color: parent.ticked ? settingsMenuOption.tickedTitleColor : settingsMenuOption.untickedTitleColor
                }
                Rectangle {
                    objectName: "calSelectorColorMark"
                    anchors.right: parent.right
                    anchors.rightMargin: settingsMenuOption.calSelectorSpacing
                    anchors.verticalCenter: parent.verticalCenter
                    width: settingsMenuOption.calSelectorMarkSize
                    height: width
                    radius: height
                    opacity: 0.72
                    color: modelData.calendarColor
                }
                MouseArea {
                    objectName: "calSelectorToggleArea"
                    anchors.fill: parent
                    onClicked: settingsMenuOption.toggle(modelData)
                }
            }
        }
    ]
}
