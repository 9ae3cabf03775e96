import QtQuick 2.10
import "../Map"
import com.kandrovell.KDTheme 1.0

// Ten colour blocks for the colour codes 0 to 9. A click selects the block
// itself, and every change of itemColor is reported, a load as well as a
// click: hosts tell the two apart.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int itemColor: 0
    property bool inspectorDarkUIStyle: false
    property bool isEditable: false
    property int tabSize: 28 * pixelScaleFactor
    property color divisionLineColor: inspectorDarkUIStyle ? "#252525" : "#c8c7cc"

    signal triggered(int newColor)

    onItemColorChanged: triggered(itemColor)

    Row {
        objectName: "colorBlockRow"
        anchors.centerIn: parent
        height: maincomponent.tabSize
        spacing: 0

        Repeater {
            model: 10

            AIInspectorTabPanelTab {
                objectName: "colorBlock" + index
                width: maincomponent.tabSize
                height: maincomponent.tabSize
                pixelScaleFactor: maincomponent.pixelScaleFactor
                displayAsColorBlock: true
                colorBlockColor: KDTheme.barColorForIndex(index)
                colorBlockBorder: index === 0 ? maincomponent.divisionLineColor : "transparent"
                isSelected: index === maincomponent.itemColor
                onTriggered: {
                    if (maincomponent.isEditable)
                        maincomponent.itemColor = index
                }
            }
        }
    }
}
