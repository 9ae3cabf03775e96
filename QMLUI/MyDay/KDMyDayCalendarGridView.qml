import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// The calendar column of the My Day window: the coming days' entries from
// the calendar model, each day a header row followed by its entries, as one
// scrolling list whose rows load the day header or the entry document.
// With calendar integration off, or no calendar to read, a banner takes the
// list's place; a click on it asks for the calendar settings. Rows are made
// near the view only.
Item {
    id: menu_frame_

    property alias calendarSelectionModel: root.model
    property bool globalEventStoreEnabled: false
    // False where no calendar program serves the entries.
    property bool calendarConnected: true
    readonly property bool showsList: globalEventStoreEnabled && calendarConnected
    property real pixelScaleFactor: 1.0
    property bool desktopStyle: false
    property int uiFontSize: 0
    property bool markerIsWhite: kdPlatformOS === "android" || kdPlatformOS === "ios"
    property color backgroundColor: "white"
    property string selectedUID: "GLOBAL INBOX"

    // The My Day window sets these too; none changes what the grid shows.
    property int uiStyle: 0
    property int buttonSize: 0
    property color footerBackgroundColor: "transparent"
    property int footerAdjustHeightBy: 0
    property color outerTopDivisionLineColor: "transparent"

    property color fontColor: markerIsWhite ? "white" : "#202020"
    property int fontStyle: Text.Normal
    property color fontStyleColor: markerIsWhite ? "white" : "transparent"
    property color selectionBackgroundColor: desktopStyle ? "#0068d8" : "transparent"
    property color sectionHeaderBackgroundColor: "transparent"
    property color headerDivisionLineColor: "#50909090"
    property bool showHeaderTopDivisionLine: false
    property bool showHeaderBottomDivisionLine: false
    property int globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property int sectionHeaderFontRenderType: globalFontRenderType
    property int sectionHeaderLeftInset: 0

    // Per uiFontSize 0, 1, 2 and any other: item height, item font and
    // label font, desktop and touch, before scaling.
    readonly property var sizeTable: [
        { desktop: [36, 13, 13], touch: [42, 14, 15] },
        { desktop: [42, 15, 15], touch: [52, 16, 17] },
        { desktop: [48, 17, 17], touch: [62, 19, 19] },
        { desktop: [42, 15, 15], touch: [52, 17, 17] }
    ]
    readonly property var sizeRow: sizeTable[uiFontSize >= 0 && uiFontSize <= 2 ? uiFontSize : 3][desktopStyle ? "desktop"
                                                                                                            : "touch"]
    readonly property int headerFontAdjust: uiFontSize === 0 ? -1 : (uiFontSize === 2 ? 1 : 0)

    // Fractional sizes are cut toward zero.
    property int itemHeight: sizeRow[0] * pixelScaleFactor
    property int itemFontSize: sizeRow[1] * pixelScaleFactor
    property int labelFontSize: sizeRow[2] * pixelScaleFactor
    property int sectionHeaderFontSize: ((desktopStyle ? 11 : 14) + headerFontAdjust) * pixelScaleFactor
    property int itemSubtitleFontSize: itemFontSize - 4 * pixelScaleFactor
    property int sectionHeaderBigFontSize: sectionHeaderFontSize + 2 * pixelScaleFactor
    property int sectionHeaderTagFontSize: 2 * sectionHeaderFontSize
    property int headerExtraHeight: 18 * pixelScaleFactor
    property font labelFont: KDTheme.lightFont(labelFontSize)

    signal showBackstage()

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    Rectangle {
        id: integration_disabled_frame_
        objectName: "integration_disabled_frame_"
        anchors.fill: parent
        color: menu_frame_.backgroundColor
        visible: !menu_frame_.showsList

        MouseArea {
            objectName: "integration_disabled_frame_area_"
            anchors.fill: parent
            hoverEnabled: true
            onEntered: integration_disbabled_hover_marker_.color = "#10000000"
            onExited: integration_disbabled_hover_marker_.color = "transparent"
        }

        Rectangle {
            id: integration_disbabled_hover_marker_
            objectName: "integration_disbabled_hover_marker_"
            anchors.left: integration_disabled_frame_.left
            anchors.right: integration_disabled_frame_.right
            anchors.verticalCenter: integration_disabled_frame_.verticalCenter
            anchors.leftMargin: 8 * menu_frame_.pixelScaleFactor
            anchors.rightMargin: 8 * menu_frame_.pixelScaleFactor
            height: integration_disabled_label_.implicitHeight + 16 * menu_frame_.pixelScaleFactor
            radius: 1 * menu_frame_.pixelScaleFactor
            color: "transparent"

            Text {
                id: integration_disabled_label_
                objectName: "integration_disabled_label_"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                font: menu_frame_.labelFont
                color: menu_frame_.fontColor
                style: menu_frame_.fontStyle
                styleColor: menu_frame_.fontStyleColor
                textFormat: Text.PlainText
                text: !menu_frame_.globalEventStoreEnabled ? disabledText()
                      : qsTr("No calendar connected")

                function disabledText() {
                    return kdPlatformOS === "android" || kdPlatformOS === "ios"
                           ? qsTr("Calendar integration disabled. Tap to change settings.")
                           : qsTr("Calendar integration disabled. Click to change settings.")
                }
            }

            MouseArea {
                objectName: "integration_disabled_band_area_"
                anchors.fill: parent
                onClicked: {
                    integration_disbabled_hover_marker_.color = "transparent"
                    menu_frame_.showBackstage()
                }
            }
        }
    }

    Rectangle {
        id: rootScrollViewBackground
        objectName: "rootScrollViewBackground"
        anchors.fill: parent
        color: menu_frame_.backgroundColor
        visible: menu_frame_.showsList

        ListView {
            id: root
            objectName: "calendarGridList_"

            property int cellWidth: menu_frame_.width
            property int cellHeight: menu_frame_.itemHeight

            anchors.fill: parent
            clip: true
            focus: true
            pixelAligned: true
            // Rows beyond the view: at most one view's height each way.
            cacheBuffer: Math.max(0, Math.min(height, 320 * menu_frame_.pixelScaleFactor))
            footer: Item {
                width: root.width
                height: 48 * menu_frame_.pixelScaleFactor
            }
            ScrollBar.vertical: rootVerticalScrollbar_.enabled ? rootVerticalScrollbar_ : null

            delegate: Item {
                id: delegateRoot
                objectName: "calendarGridRow_"
                width: root.cellWidth
                height: model.level === -2 ? root.cellHeight + menu_frame_.headerExtraHeight : root.cellHeight

                Item {
                    id: icon
                    width: delegateRoot.width
                    height: delegateRoot.height

                    // The row documents read these by name: the loader is
                    // their context object.
                    Loader {
                        id: actionCell
                        objectName: "actionCell"

                        property string name: model.name
                        property string subtitle: model.subtitle
                        property int level: model.level
                        property string itemDay: model.day
                        property string itemMonth: model.month
                        property string itemWeekday: model.weekday
                        property string realColorMarker: model.realColorMarker
                        property bool itemIsEditable: !/^(GLOBAL|INTERNAL)/.test(model.uid)
                        property bool itemIsSelected: model.uid === menu_frame_.selectedUID
                        property bool multiLine: true
                        property real pixelScaleFactor: menu_frame_.pixelScaleFactor
                        property bool desktopStyle: menu_frame_.desktopStyle
                        property int fontPixelSize: menu_frame_.itemFontSize
                        property int subtitleFontPixelSize: menu_frame_.itemSubtitleFontSize
                        property color fontColor: menu_frame_.fontColor
                        property int fontStyle: menu_frame_.fontStyle
                        property color fontStyleColor: menu_frame_.fontStyleColor
                        property color selectionFontColor: "white"
                        property color selectionBackgroundColor: menu_frame_.selectionBackgroundColor
                        property color backgroundColor: menu_frame_.sectionHeaderBackgroundColor
                        property int sectionHeaderFontRenderType: menu_frame_.sectionHeaderFontRenderType
                        property int sectionHeaderFontSize: menu_frame_.sectionHeaderFontSize
                        property int sectionHeaderBigFontSize: menu_frame_.sectionHeaderBigFontSize
                        property int sectionHeaderTagFontSize: menu_frame_.sectionHeaderTagFontSize
                        property color divisionLineColor: menu_frame_.headerDivisionLineColor
                        property bool showHeaderTopDivisionLine: index === 0 ? false
                                                                             : menu_frame_.showHeaderTopDivisionLine
                        property bool showHeaderBottomDivisionLine: menu_frame_.showHeaderBottomDivisionLine

                        function documentFor(rowName, rowLevel) {
                            menu_frame_.trace("QML CALENDAR GRID ITEM FOR " + rowName)
                            menu_frame_.trace("LEVEL " + rowLevel)
                            return Qt.resolvedUrl(model.level === -2 ? "KDMyDayCalendarGridSectionHeaderView.qml"
                                                                     : "KDMyDayCalendarGridItemView.qml")
                        }

                        width: icon.width
                        height: icon.height
                        source: documentFor(name, model.level)
                    }
                }
            }
        }

        ScrollBar {
            id: rootVerticalScrollbar_
            objectName: "rootVerticalScrollbar_"
            anchors.top: root.top
            anchors.right: root.right
            anchors.bottom: root.bottom
            orientation: Qt.Vertical
            enabled: !KDTheme.uiFeatureTouchOptimized()
            visible: enabled
            interactive: enabled
        }
    }
}
