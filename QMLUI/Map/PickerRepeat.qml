import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0

// The repeat pattern of a task: a new pattern from the editor, or none,
// goes to the scene controller; the picker stays open.
//
// Not built yet: the repeat editor; a pattern is chosen through
// patternChosen(), and the frame shows the readable pattern.
PopOver4Picker {
    id: pickerRepeat
    objectName: "pickerRepeat_"

    property string dtsrepeat: ""
    property string dtsrepeathr: ""
    // What the editor shows; the editor of a later version reads it.
    property string editorPattern: ""

    function initFromPattern() {
        DocumentTrace.write("PickerRepeat initFromPattern: " + dtsrepeat)
        editorPattern = dtsrepeat
    }

    // The editor's report of a new pattern.
    function patternChosen(pattern) {
        dtsrepeat = pattern
        editorPattern = pattern
        QtHandler.repeatStringChanged(pattern)
    }

    function removePressed() {
        QtHandler.repeatStringChanged("")
    }

    PopOverTitledContent {
        popOver: pickerRepeat

        Text {
            objectName: "pickerRepeatValue_"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: dtsrepeathr !== "" ? dtsrepeathr : qsTr("No repeat")
            font: KDTheme.lightFont(14 * pixelScaleFactor)
            renderType: fontRenderType
        }
    }
}
