import QtQuick 2.10

// A line of chips that stays inside its own width. It offers its chips the
// widest each may be (pillMaxWidth): chips that fit keep their width, the
// longer ones share what is left evenly and elide their subject, so one
// long subject never pushes the others out of sight.
Row {
    readonly property real pillMaxWidth: widestChip(children, width, spacing)

    // Chips read naturalWidth; anything else in the line is not counted.
    function widestChip(chips, lineWidth, gap) {
        var widths = []
        for (var i = 0; i < chips.length; ++i) {
            if (chips[i].visible && chips[i].naturalWidth !== undefined)
                widths.push(chips[i].naturalWidth)
        }
        widths.sort(function(a, b) { return a - b })
        var left = lineWidth - gap * Math.max(widths.length - 1, 0)
        for (var j = 0; j < widths.length; ++j) {
            var share = left / (widths.length - j)
            if (widths[j] > share)
                return Math.max(share, 1)
            left -= widths[j]
        }
        return lineWidth
    }
}
