import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "qrc:/QMLUI/Map/DeckViews"

// A host for the three older library documents, which no window of the
// program creates: each is the delegate of a list over the focus tree
// (the real `focusSelectionModel` unless told otherwise), side by side,
// the section heading, the flat row and the focus row. The views read
// `acceptDrop`, `hidpi` and the list's `level` role from here by name.
// Given `repeatedRows`, the flat rows of that model also stand in a
// Repeater below, every row made at once.
Rectangle {
    id: host

    property bool acceptDrop: true
    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property var rows: focusSelectionModel
    property var repeatedRows: null
    property string selectedUID: ""
    property int listWidth: 220 * pixelScaleFactor
    property int rowHeight: 30 * pixelScaleFactor
    // Section headings clicked, by uid, in order.
    property var triggered: []
    readonly property font rowFont: KDTheme.regularFont(14 * pixelScaleFactor)
    readonly property font counterFont: KDTheme.regularFont(9 * pixelScaleFactor)

    readonly property alias headerList: headerList
    readonly property alias gridFocusList: gridFocusList
    readonly property alias focusList: focusList
    readonly property alias repeater: repeater

    width: 3 * listWidth
    height: 600
    color: "#2d2d30"

    Row {
        id: lists
        width: parent.width
        height: repeatedRows ? rowHeight * 8 : parent.height

        ListView {
            id: headerList
            objectName: "olderHeaderList"
            width: listWidth
            height: parent.height
            clip: true
            model: rows
            delegate: MenuSectionHeaderView {
                width: listWidth
                height: rowHeight
                pixelScaleFactor: host.pixelScaleFactor
                itemLabel: model.name
                actionLabel: model.level === -2 ? "Open" : ""
                sectionHeaderFont: KDTheme.compactSectionHeaderFontForList(0)
                sectionHeaderActionFont: KDTheme.regularFont(11 * host.pixelScaleFactor)
                onActionTriggered: host.triggered = host.triggered.concat([model.uid])
            }
        }

        ListView {
            id: gridFocusList
            objectName: "olderGridFocusList"
            width: listWidth
            height: parent.height
            clip: true
            model: rows
            delegate: gridFocusRow
        }

        ListView {
            id: focusList
            objectName: "olderFocusList"
            width: listWidth
            height: parent.height
            clip: true
            model: rows
            delegate: MenuFocusItemView {
                width: listWidth
                height: rowHeight
                pixelScaleFactor: host.pixelScaleFactor
                uiStyle: 1
                itemUID: model.uid
                itemLabel: model.name
                itemIconPath: model.iconpath
                itemIconPathSelected: model.iconpathSelected
                itemCount: model.count
                sharedProjectPublishedByMe: model.i_shared_it
                currentSelectionUID: host.selectedUID
                selectionBackgroundColor: "#0068d8"
                itemFont: host.rowFont
                itemCounterFont: host.counterFont
            }
        }
    }

    Flickable {
        anchors.top: lists.bottom
        width: listWidth
        height: parent.height - lists.height
        visible: repeatedRows !== null
        clip: true
        contentHeight: repeatedColumn.height

        Column {
            id: repeatedColumn

            Repeater {
                id: repeater
                objectName: "olderRepeatedRows"
                model: repeatedRows
                delegate: gridFocusRow
            }
        }
    }

    // The flat row reads every value from its context: the loader is its
    // context object and declares them under the deck cell's names, from
    // the list's roles.
    Component {
        id: gridFocusRow

        Loader {
            property real pixelScaleFactor: host.pixelScaleFactor
            property string itemUID: model.uid
            property string itemLabel: model.name
            property string itemIconPath: model.iconpath
            property string itemIconPathSelected: model.iconpathSelected
            property int itemCount: model.count
            property int colorMarker: model.viewsettings
            property string currentSelectionUID: host.selectedUID
            property color selectionBackgroundColor: "#0068d8"
            property color selectionFontColor: "white"
            property color fontColor: "white"
            property int fontRenderType: KDTheme.uiFeatureRenderStyle

            width: listWidth
            height: rowHeight
            sourceComponent: gridFocusView
            onLoaded: {
                item.itemFont = host.rowFont
                item.itemCounterFont = host.counterFont
            }
        }
    }

    Component {
        id: gridFocusView
        MenuGridFocusItemView {}
    }
}
