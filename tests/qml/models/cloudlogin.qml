import QtQuick 2.10
import QtTest 1.2

// The real cloud login handler as the account and sharing panels bind it:
// its seven properties, and the roles of its member, invitation and
// activity lists read by delegates, with no warning. Every message set
// notifies, the same one twice included.
TestCase {
    id: testCase
    name: "CloudLoginBindings"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Item {
        id: panel
        property string baseToken: QtCloudLoginHandler.baseToken
        property string baseEmail: QtCloudLoginHandler.baseEmail
        property string baseLoginMessage: QtCloudLoginHandler.baseLoginMessage
        property string taskByMailAddress: QtCloudLoginHandler.taskByMailAddress
        property var invitationModel: QtCloudLoginHandler.invitationModel
        property var activityModel: QtCloudLoginHandler.activityModel
        property var memberModel: QtCloudLoginHandler.memberModel
        property int messagesShown: 0

        Connections {
            target: QtCloudLoginHandler
            function onBaseLoginMessageChanged() { panel.messagesShown += 1 }
        }
    }

    Component {
        id: listComponent
        ListView {
            width: 200; height: 400
            property var rows: []
            property var roles: []
            delegate: Item {
                width: 10; height: 10
                Component.onCompleted: {
                    var values = {}
                    for (var i = 0; i < ListView.view.roles.length; ++i)
                        values[ListView.view.roles[i]] = model[ListView.view.roles[i]]
                    values.index = index
                    ListView.view.rows.push(values)
                }
            }
        }
    }

    function rowsOf(list, roles) {
        var view = createTemporaryObject(listComponent, testCase, { roles: roles })
        view.model = list
        tryVerify(function() { return view.rows.length === view.count })
        return view.rows
    }

    function test_propertiesFollowTheHandler() {
        compare(panel.baseEmail, "me@example.org")
        compare(panel.baseToken, "qml-token")
        compare(panel.baseLoginMessage, "")
        verify(panel.memberModel !== null)
        verify(panel.activityModel !== null)
        QtCloudLoginHandler.taskByMailAddress = "me.tasks@mail.example"
        compare(panel.taskByMailAddress, "me.tasks@mail.example")
        QtCloudLoginHandler.baseEmail = "other@example.org"
        compare(panel.baseEmail, "other@example.org")
        QtCloudLoginHandler.baseEmail = "me@example.org"
        QtCloudLoginHandler.taskByMailAddress = ""
        compare(panel.taskByMailAddress, "")
    }

    function test_aMessageSetTwiceIsShownTwice() {
        panel.messagesShown = 0
        QtCloudLoginHandler.baseLoginMessage = "Address retrieved."
        QtCloudLoginHandler.baseLoginMessage = "Address retrieved."
        compare(panel.messagesShown, 2)
        compare(panel.baseLoginMessage, "Address retrieved.")
        QtCloudLoginHandler.baseLoginMessage = ""
    }

    function test_memberRowsByRole() {
        var rows = rowsOf(panel.memberModel, ["name", "email", "status", "membertype", "uid", "accessuid"])
        compare(rows.length, 1)
        compare(rows[0].uid, "m1")
        compare(rows[0].accessuid, "p-party")
        compare(rows[0].index, 0)
        compare(QtCloudLoginHandler.isCurrentProjectSharedForMember("nobody@example.org"), false)
    }

    function test_activityRowsByRole() {
        QtCloudLoginHandler.setActivityModelNeedsRefresh()
        var rows = rowsOf(panel.activityModel, ["uid", "changetype", "tablename", "taskname", "dts", "email"])
        compare(rows.length, panel.activityModel.rowCount())
    }

    function test_invitationRowsByRole() {
        cloudFixture.listInvitations(JSON.stringify({ success: true, list: [
            { invitedby: "anna@example.org", name: "Street party", invited: "me@example.org", status: "UNVERIFIED",
              accessuid: "p-party", targetdbname: "userdb2", aisyncmembers_uid: "m9" } ] }))
        tryVerify(function() { return panel.invitationModel !== null && panel.invitationModel.rowCount() === 1 })
        var rows = rowsOf(panel.invitationModel, ["invitedby", "name", "invited", "status", "accessuid",
                                                  "targetdbname", "aisyncmembers_uid", "membertype"])
        compare(rows.length, 1)
        compare(rows[0].invitedby, "anna@example.org")
        compare(rows[0].aisyncmembers_uid, "m9")
        compare(rows[0].membertype, "-1")
    }
}
