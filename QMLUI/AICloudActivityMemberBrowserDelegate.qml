import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import "Map/Widgets"

// One invitation of the cloud activity pop-over: the same look as the
// account picker's invitation row in fixed pixels, but it answers through
// the window's QtHandler itself and selects itself in memberList. Buttons
// are made only while the status offers them, to keep the row cheap.
Item {
    id: memberBrowserDelegateItem

    property bool selection: GridView.isCurrentItem
    property bool displayDeleteConfirmation: false
    property int _globalFontRenderType: Text.NativeRendering

    readonly property bool pending: model.status === "UNVERIFIED"
    readonly property bool answered: model.status === "ACCEPTED" || model.status === "DECLINED"

    GridView.onCurrentItemChanged: selection = GridView.isCurrentItem
    Component.onCompleted: displayDeleteConfirmation = model.status === "VERIFIED"

    MouseArea {
        id: memberBrowserDelegateMouseArea
        objectName: "memberBrowserDelegateMouseArea"
        anchors.fill: parent
        onClicked: {
            if (DocumentTrace.isOn())
                DocumentTrace.write("QML::AICloudActivityMemberBrowserDelegate::clicked: " + index)
            memberList.currentIndex = index
            memberBrowserDelegateItem.selection = true
        }
    }

    Rectangle {
        id: memberBrowserDelegateColumn
        anchors.fill: parent
        anchors.leftMargin: 1
        anchors.rightMargin: 100
        color: "transparent"

        // Loose tests, in order; any other status leaves it white.
        Rectangle {
            id: memberStatusMarker
            objectName: "memberStatusMarker"
            x: 4
            y: 12
            width: 7
            height: 7
            border.width: 1
            border.color: "white"
            color: model.status == "UNVERIFIED" ? "#757575" : model.status == "ACCEPTED" ? "#00a93c"
                 : model.status == "DECLINED" ? "#d70000" : "white"
        }

        PickerCloudRowText {
            id: memberName
            objectName: "memberName"
            x: 15
            y: 7
            width: parent.width - 27
            text: model.name
            color: "black"
            renderType: memberBrowserDelegateItem._globalFontRenderType
        }

        PickerCloudRowText {
            id: memberEmail
            objectName: "memberEmail"
            x: 15
            width: memberName.width
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 9
            pixelSize: 11
            text: model.invitedby
            color: "#5291d2"
            visible: !memberBrowserDelegateItem.displayDeleteConfirmation
            renderType: memberBrowserDelegateItem._globalFontRenderType
        }
    }

    Text {
        id: memberRole
        objectName: "memberRole"
        anchors.right: parent.right
        anchors.rightMargin: 64
        width: 34
        height: parent.height - 1
        visible: !memberBrowserDelegateItem.displayDeleteConfirmation
        text: model.membertype == 0 ? qsTr("TM") : model.membertype == 1 ? qsTr("PM") : ""
        textFormat: Text.PlainText
        color: "#5291d2"
        font.family: "Open Sans"
        font.pixelSize: 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        renderType: memberBrowserDelegateItem._globalFontRenderType
    }

    Loader {
        anchors.right: parent.right
        anchors.rightMargin: 63
        width: 62
        height: parent.height - 1
        active: memberBrowserDelegateItem.pending
        sourceComponent: PickerCloudRowButton {
            id: acceptButton
            objectName: "acceptButton"
            clip: true
            normalColor: "#00a93c"
            text: qsTr("Accept")
            renderType: memberBrowserDelegateItem._globalFontRenderType
            onClicked: QtHandler.acceptInvitation(model.aisyncmembers_uid, model.targetdbname)
        }
    }

    Loader {
        anchors.right: parent.right
        anchors.rightMargin: 1
        width: 62
        height: parent.height - 1
        active: memberBrowserDelegateItem.pending
                || (memberBrowserDelegateItem.answered && !memberBrowserDelegateItem.displayDeleteConfirmation)
        sourceComponent: memberBrowserDelegateItem.pending ? declineButtonComponent : deleteButtonComponent
    }

    Component {
        id: declineButtonComponent
        PickerCloudRowButton {
            id: declineButton
            objectName: "declineButton"
            clip: true
            normalColor: "#d70000"
            text: qsTr("Decline")
            renderType: memberBrowserDelegateItem._globalFontRenderType
            onClicked: QtHandler.declineInvitation(model.aisyncmembers_uid, model.targetdbname)
        }
    }

    Component {
        id: deleteButtonComponent
        PickerCloudRowButton {
            id: deleteButton
            objectName: "deleteButton"
            clip: true
            normalColor: "#4886DF"
            text: qsTr("Remove")
            renderType: memberBrowserDelegateItem._globalFontRenderType
            onClicked: memberBrowserDelegateItem.displayDeleteConfirmation = true
        }
    }

    // The shared confirmation keeps its colours when pressed.
    Loader {
        x: 13
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        active: memberBrowserDelegateItem.displayDeleteConfirmation
        sourceComponent: PickerCloudRowConfirmation {
            confirmText: qsTr("Confirm Remove")
            renderType: memberBrowserDelegateItem._globalFontRenderType
            onConfirmed: {
                QtHandler.removeInvitation(model.aisyncmembers_uid, model.targetdbname)
                memberBrowserDelegateItem.displayDeleteConfirmation = false
            }
            onCancelled: memberBrowserDelegateItem.displayDeleteConfirmation = false
        }
    }

    Rectangle {
        x: 1
        width: parent.width - 2
        height: 1
        anchors.bottom: parent.bottom
        color: "#803875d7"
    }
}
