import QtQuick 2.10
import "RecordedCalls.js" as RecordedCalls

// The protection level list of the task inspector's protection row. It
// records the levels the inspector loads, for the row's owner to replace.
//
// Not built yet: the tumbler of the six levels, the Remove and Set bar and
// their controller calls and signals.
Item {
    id: pickerSecurityLevelInline

    property real pixelScaleFactor: 1.0
    property int levelIndex: 0
    property var calls: []

    function loadProtectionLevel(level) {
        levelIndex = level
        calls = RecordedCalls.appended(calls, "loadProtectionLevel(" + level + ")")
    }
}
