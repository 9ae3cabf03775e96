import QtQuick 2.10
import QtTest 1.2

// The authorize pop-over: its two faces by the authentication level, the
// one action of the button, Return and Enter, the help link, and in the
// main container the controller's answers to wrong, empty and right
// passwords, with the password kept out of the trace.
DocumentTestCase {
    id: testCase
    name: "MapExtInspectorAuthorize"
    width: 400
    height: 320

    readonly property string wrongPasswordMessage: "Password does not match any Authentication Level. Please verify."
    property var pickerComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerAuthorize.qml")
    property var containerComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtContainer.qml")

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(signalSpyComponent, testCase, { target: target, signalName: signalName })
    }

    function createPicker(properties) {
        compare(pickerComponent.status, Component.Ready, pickerComponent.errorString())
        qmlTestHarness.usePlatform("windows")
        var values = { width: 330, height: 264, visible: true, manualPositioning: true }
        for (var key in properties || {})
            values[key] = properties[key]
        return createRendered(pickerComponent, values)
    }

    function face(picker) {
        var field = part(picker, "inputPasswordTextField")
        var name = part(picker, "authorizeLevelName_")
        return [part(picker, "authorizePageHeader_").text, field.visible ? "password field" : name.text,
                name.visible && field.visible ? "both" : "one", part(picker, "authorizeButton_").text]
    }

    // ------------------------------------------------------------- faces

    function test_theFaceFollowsOnlyTheLevel_data() {
        var unlocked = function(name) { return ["AUTHORIZED", name, "one", "DE-AUTHORIZE"] }
        return [
            { tag: "0", level: 0, face: ["SECURITY", "password field", "one", "AUTHORIZE"] },
            { tag: "1", level: 1, face: unlocked("L1: Controlled Unclassified") },
            { tag: "2", level: 2, face: unlocked("L2: Restricted") },
            { tag: "3", level: 3, face: unlocked("L3: Confidential") },
            { tag: "4", level: 4, face: unlocked("L4: Secret") },
            { tag: "5", level: 5, face: unlocked("L5: Top Secret") },
            { tag: "99", level: 99, face: unlocked("L99: Universal") },
            { tag: "7", level: 7, face: unlocked("L0: Unclassified") }
        ]
    }

    function test_theFaceFollowsOnlyTheLevel(data) {
        var picker = createPicker({ authenticationLevel: data.level })
        compare(face(picker), data.face)
        compare(part(picker, "authorizeTitle_").text, "AUTHORIZE")
        compare(part(picker, "authorizeMessage_").visible, false, "no message, no alert")
        picker.message = "left over"
        compare(part(picker, "authorizeMessage_").visible, true, "the alert does not depend on the face")
        compare(part(picker, "inputAlertRectText").text, "left over")
    }

    function test_returnEnterAndTheButtonDoTheSame_data() {
        return [
            { tag: "Return", act: function(picker, field) { field.setFocus(); keyClick(Qt.Key_Return) } },
            { tag: "Enter", act: function(picker, field) { field.setFocus(); keyClick(Qt.Key_Enter) } },
            { tag: "button", act: function(picker, field) { mouseClick(part(picker, "authorizeButton_")) } }
        ]
    }

    function test_returnEnterAndTheButtonDoTheSame(data) {
        var picker = createPicker()
        var field = part(picker, "inputPasswordTextField")
        var authorize = spyOn(picker, "authorizeButtonPressed")
        var deauthorize = spyOn(picker, "deauthorizeButtonPressed")
        field.text = "open sesame"
        data.act(picker, field)
        compare([authorize.count, deauthorize.count], [1, 0])
        compare(authorize.signalArguments[0][0], "open sesame")

        picker.authenticationLevel = 3
        field.text = "not read"
        if (data.tag === "button")
            data.act(picker, field)
        else
            picker.authorizePressed()
        compare([authorize.count, deauthorize.count], [1, 1], "unlocked, the field is not read")
        compare(field.text, "not read", "the pop-over itself empties nothing")
    }

    function test_aTypedPasswordShowsStars() {
        var picker = createPicker()
        var field = part(picker, "inputPasswordTextField")
        compare([field.passwordInput, part(field, "inputField").passwordCharacter, field.placeholder],
                [true, "*", "password"])
        compareColor(field.color, "#f8f8f8")
    }

    function test_theHelpLinkAndTheButtonColours() {
        var picker = createPicker()
        var link = part(picker, "authorizeSupportLink_")
        var support = spyOn(picker, "supportButtonPressed")
        mousePress(link)
        compareColor(link.color, "#0354bd")
        mouseRelease(link)
        compareColor(link.color, "#5291d2")
        compare(support.count, 1)

        var button = part(picker, "authorizeButton_")
        compareColor(button.color, "#5291d2")
        mouseMove(button, button.width / 2, button.height / 2)
        tryVerify(function() { return Qt.colorEqual(button.color, "#619bd6") })
        mousePress(button)
        compareColor(button.color, "#4b84bf")
        mouseRelease(button)
        compareColor(button.color, "#5291d2")
    }

    function test_thePresetHookOnlyTraces() {
        var picker = createPicker()
        qmlTestHarness.traceDocuments(true)
        picker.onPresetValuesCompleted()
        compare(qmlTestHarness.traceLines(), ["QML::PickerAuthorize::onPresetValuesCompleted: "])
    }

    // ------------------------------------------------ with the controller

    function createContainer() {
        compare(containerComponent.status, Component.Ready, containerComponent.errorString())
        qmlTestHarness.usePlatform("windows")
        var root = createItem(containerComponent, { width: 1000, height: 800 })
        verify(waitForRendering(root))
        QtHandler.clear()
        return root
    }

    function test_theControllersAnswerTurnsTheFace_data() {
        return [
            { tag: "wrong", password: "wrong", message: wrongPasswordMessage, level: 0,
              face: ["SECURITY", "password field", "one", "AUTHORIZE"] },
            { tag: "empty", password: "", message: wrongPasswordMessage, level: 0,
              face: ["SECURITY", "password field", "one", "AUTHORIZE"] },
            { tag: "level 3", password: "shed key", message: "", level: 3,
              face: ["AUTHORIZED", "L3: Confidential", "one", "DE-AUTHORIZE"] }
        ]
    }

    function test_theControllersAnswerTurnsTheFace(data) {
        var root = createContainer()
        QtHandler.acceptPassword("shed key", 3)
        var picker = part(root, "authorizePicker")
        var field = part(picker, "inputPasswordTextField")
        picker.visible = true
        field.text = data.password
        mouseClick(part(picker, "authorizeButton_"))
        compare([picker.message, field.text, picker.authenticationLevel], [data.message, "", data.level])
        compare(part(picker, "authorizeMessage_").visible, data.message !== "")
        compare(face(picker), data.face)
        verify(picker.visible, "the pop-over stays open")
    }

    function test_thePasswordStaysOutOfTheTrace() {
        var root = createContainer()
        QtHandler.acceptPassword("hush9", 2)
        var picker = part(root, "authorizePicker")
        var field = part(picker, "inputPasswordTextField")
        picker.visible = true
        qmlTestHarness.traceDocuments(true)
        field.setFocus()
        "hush9".split("").forEach(function(key) { keyClick(key) })
        keyClick(Qt.Key_Return)
        compare(picker.authenticationLevel, 2)
        compare(QtHandler.calls().filter(function(call) { return call.name === "authorizeButtonPressed" })[0].args,
                ["hush9"], "the password reaches the controller")
        compare(qmlTestHarness.takeWarnings(), [])
        qmlTestHarness.traceLines().forEach(function(line) { verify(line.indexOf("hush") < 0, line) })
    }
}
