import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0

// One member of the shared project. The current row offers "Delete" with
// a confirmation, which removes the member through the handler; the
// confirmation ends when the row stops being current. Any member can be
// removed, the signed-in user too. The row sets the current index of the
// list named memberList in the document that makes it.
Item {
    id: memberBrowserDelegateItem

    property real pixelScaleFactor: 1
    property bool selection: GridView.isCurrentItem
    property bool displayDeleteConfirmation: false

    GridView.onCurrentItemChanged: selection = GridView.isCurrentItem
    onSelectionChanged: {
        if (!selection)
            displayDeleteConfirmation = false
    }

    MouseArea {
        id: memberBrowserDelegateMouseArea
        objectName: "memberBrowserDelegateMouseArea"
        anchors.fill: parent
        onClicked: {
            if (DocumentTrace.isOn())
                DocumentTrace.write("QML::PickerCloudShareMemberBrowserDelegate::clicked: " + index)
            memberList.currentIndex = index
            memberBrowserDelegateItem.selection = true
        }
    }

    Rectangle {
        id: memberBrowserDelegateColumn
        anchors.fill: parent
        anchors.leftMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.rightMargin: 100 * memberBrowserDelegateItem.pixelScaleFactor
        color: "transparent"

        // Loose tests, in order; any other status leaves it white.
        Rectangle {
            id: memberStatusMarker
            objectName: "memberStatusMarker"
            x: 4 * memberBrowserDelegateItem.pixelScaleFactor
            y: 12 * memberBrowserDelegateItem.pixelScaleFactor
            width: 7 * memberBrowserDelegateItem.pixelScaleFactor
            height: width
            border.width: 1
            border.color: "white"
            color: model.status == "UNVERIFIED" ? "#757575" : model.status == "ACCEPTED" ? "#00a93c"
                 : model.status == "DECLINED" ? "#d70000" : "white"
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
            text: model.name
            color: "black"
        }

        PickerCloudRowText {
            id: memberEmail
            objectName: "memberEmail"
            anchors.left: memberName.left
            anchors.right: memberName.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 9 * memberBrowserDelegateItem.pixelScaleFactor
            pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
            pixelSize: 11
            text: model.email
            color: "#5291d2"
            visible: !memberBrowserDelegateItem.displayDeleteConfirmation
        }
    }

    Text {
        id: memberRole
        objectName: "memberRole"
        anchors.right: parent.right
        anchors.rightMargin: 64 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        width: 34 * memberBrowserDelegateItem.pixelScaleFactor
        visible: !memberBrowserDelegateItem.displayDeleteConfirmation
        text: model.membertype == 0 ? qsTr("TM") : qsTr("PM")
        textFormat: Text.PlainText
        color: "#5291d2"
        font.family: "Open Sans"
        font.pixelSize: 16 * memberBrowserDelegateItem.pixelScaleFactor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    // Made only on the current row, while it does not confirm.
    Loader {
        anchors.right: parent.right
        anchors.rightMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        width: 62 * memberBrowserDelegateItem.pixelScaleFactor
        active: memberBrowserDelegateItem.selection && !memberBrowserDelegateItem.displayDeleteConfirmation
        sourceComponent: PickerCloudRowButton {
            id: deleteButton
            objectName: "deleteButton"
            clip: true
            pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
            text: qsTr("Delete")
            onClicked: memberBrowserDelegateItem.displayDeleteConfirmation = true
        }
    }

    Loader {
        anchors.left: parent.left
        anchors.leftMargin: 13 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * memberBrowserDelegateItem.pixelScaleFactor
        active: memberBrowserDelegateItem.displayDeleteConfirmation
        sourceComponent: PickerCloudRowConfirmation {
            pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
            confirmText: qsTr("Confirm Delete")
            onConfirmed: {
                QtCloudLoginHandler.removeMember(model.uid)
                memberBrowserDelegateItem.displayDeleteConfirmation = false
            }
            onCancelled: memberBrowserDelegateItem.displayDeleteConfirmation = false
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
