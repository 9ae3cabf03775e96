import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0

// One invitation to a shared project: who invites to what, and the
// answers its status allows. The row only reports: each action goes out
// with the invitation's member uid and target database, the list's host
// calls the handler. Rows are made anew when the list reloads.
Item {
    id: memberBrowserDelegateItem

    property real pixelScaleFactor: 1
    property bool selection: GridView.isCurrentItem
    property bool displayDeleteConfirmation: false
    property int _globalFontRenderType: Text.NativeRendering

    signal clicked()
    signal acceptInvitation(string aisyncmembers_uid, string targetdbname)
    signal declineInvitation(string aisyncmembers_uid, string targetdbname)
    signal removeInvitation(string aisyncmembers_uid, string targetdbname)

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
                DocumentTrace.write("QML::PickerCloudInvitationBrowserDelegate::clicked: " + index)
            memberBrowserDelegateItem.clicked()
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
            renderType: memberBrowserDelegateItem._globalFontRenderType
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
        anchors.rightMargin: 64 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        width: 34 * memberBrowserDelegateItem.pixelScaleFactor
        visible: !memberBrowserDelegateItem.displayDeleteConfirmation
        text: model.membertype == 0 ? qsTr("TM") : model.membertype == 1 ? qsTr("PM") : ""
        textFormat: Text.PlainText
        color: "#5291d2"
        font.family: "Open Sans"
        font.pixelSize: 16 * memberBrowserDelegateItem.pixelScaleFactor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        renderType: memberBrowserDelegateItem._globalFontRenderType
    }

    // Made only while the status offers them.
    Loader {
        anchors.right: parent.right
        anchors.rightMargin: 63 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        width: 62 * memberBrowserDelegateItem.pixelScaleFactor
        active: memberBrowserDelegateItem.pending
        sourceComponent: PickerCloudRowButton {
            id: acceptButton
            objectName: "acceptButton"
            clip: true
            pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
            normalColor: "#00a93c"
            pressColor: "#0354bd"
            text: qsTr("Accept")
            renderType: memberBrowserDelegateItem._globalFontRenderType
            onClicked: memberBrowserDelegateItem.acceptInvitation(model.aisyncmembers_uid, model.targetdbname)
        }
    }

    Loader {
        anchors.right: parent.right
        anchors.rightMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        width: 62 * memberBrowserDelegateItem.pixelScaleFactor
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
            pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
            normalColor: "#d70000"
            pressColor: "#0354bd"
            text: qsTr("Decline")
            renderType: memberBrowserDelegateItem._globalFontRenderType
            onClicked: memberBrowserDelegateItem.declineInvitation(model.aisyncmembers_uid, model.targetdbname)
        }
    }

    Component {
        id: deleteButtonComponent
        PickerCloudRowButton {
            id: deleteButton
            objectName: "deleteButton"
            clip: true
            pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
            normalColor: "#4886DF"
            pressColor: "#0354bd"
            text: qsTr("Remove")
            renderType: memberBrowserDelegateItem._globalFontRenderType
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
            confirmText: qsTr("Confirm Remove")
            pressColor: "#0354bd"
            cancelPressColor: "#0354bd"
            renderType: memberBrowserDelegateItem._globalFontRenderType
            onConfirmed: {
                memberBrowserDelegateItem.removeInvitation(model.aisyncmembers_uid, model.targetdbname)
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
