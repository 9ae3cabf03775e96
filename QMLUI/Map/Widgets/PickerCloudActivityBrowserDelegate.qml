import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0

// One recent task change: the task's name, and below it the kind of change
// and its local time as the model gives them. A click only reports; the
// host makes the row current.
Item {
    id: memberBrowserDelegateItem

    property real pixelScaleFactor: 1
    property bool selection: GridView.isCurrentItem
    property int _globalFontRenderType: Text.NativeRendering

    signal clicked()

    GridView.onCurrentItemChanged: selection = GridView.isCurrentItem

    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (DocumentTrace.isOn())
                DocumentTrace.write("QML::PickerCloudActivityBrowserDelegate::clicked: " + index)
            memberBrowserDelegateItem.clicked()
        }
    }

    Rectangle {
        id: memberBrowserDelegateColumn
        anchors.fill: parent
        anchors.leftMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.rightMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        color: "transparent"

        Rectangle {
            id: memberStatusMarker
            objectName: "memberStatusMarker"
            x: 4 * memberBrowserDelegateItem.pixelScaleFactor
            y: 12 * memberBrowserDelegateItem.pixelScaleFactor
            width: 7 * memberBrowserDelegateItem.pixelScaleFactor
            height: width
            border.width: 1
            border.color: "white"
            color: "white"
        }

        PickerCloudRowText {
            id: memberName
            objectName: "memberName"
            anchors.left: parent.left
            anchors.leftMargin: 15 * memberBrowserDelegateItem.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 12 * memberBrowserDelegateItem.pixelScaleFactor
            y: 7 * memberBrowserDelegateItem.pixelScaleFactor
            pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
            text: model.taskname
            color: "black"
            renderType: memberBrowserDelegateItem._globalFontRenderType
        }

        PickerCloudRowText {
            id: memberChangeType
            objectName: "memberChangeType"
            anchors.left: memberName.left
            anchors.right: memberName.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 9 * memberBrowserDelegateItem.pixelScaleFactor
            pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
            pixelSize: 11
            text: model.changetype
            color: "#5291d2"
            renderType: memberBrowserDelegateItem._globalFontRenderType
        }

        PickerCloudRowText {
            id: memberChangeDTS
            objectName: "memberChangeDTS"
            anchors.left: memberName.left
            anchors.right: memberName.right
            anchors.bottom: memberChangeType.bottom
            pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
            pixelSize: 11
            text: model.dts
            color: "#5291d2"
            horizontalAlignment: Text.AlignRight
            renderType: memberBrowserDelegateItem._globalFontRenderType
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.bottom: parent.bottom
        height: 1
        color: "#803875d7"
    }
}
