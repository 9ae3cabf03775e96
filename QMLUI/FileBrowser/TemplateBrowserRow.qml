import QtQuick 2.10

// A row of the template browser's lists: the template's picture in a
// square at the left and its name. A built-in template's row becomes
// current on a press, a template file's on a click (choosesOnClick).
Item {
    id: templateBrowserRow

    property string title_: ""
    property string icon_: ""
    property string uid_: ""
    property string template_: ""
    readonly property color textColor: "black"
    readonly property color highlightedTextColor: "black"
    // The browser, whose sizes and font the row takes.
    property Item browser
    // Current, with the focus highlight shown.
    property bool current: false
    property string picture: ""
    property bool choosesOnClick: false

    signal pressed()
    signal clicked()

    height: browser.itemHeight

    Image {
        objectName: "templatePicture"
        x: templateBrowserRow.browser.scaledMargin
        y: x
        width: templateBrowserRow.height - 2 * x
        height: width
        fillMode: Image.PreserveAspectFit
        source: templateBrowserRow.picture
    }

    Text {
        id: nameText
        objectName: "nameText"
        x: templateBrowserRow.height + templateBrowserRow.browser.scaledMargin
        width: templateBrowserRow.width - x
        height: templateBrowserRow.height
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        // Names come with files from sync, mail and archives.
        textFormat: Text.PlainText
        renderType: templateBrowserRow.browser._globalFontRenderType
        font: templateBrowserRow.browser.templateLabelFont
        color: templateBrowserRow.current ? templateBrowserRow.highlightedTextColor : templateBrowserRow.textColor
        text: templateBrowserRow.title_
    }

    MouseArea {
        objectName: "templateRowArea"
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: "TemplateListButtonFor " + templateBrowserRow.title_
        Accessible.onPressAction: templateBrowserRow.choosesOnClick ? templateBrowserRow.clicked()
                                                                    : templateBrowserRow.pressed()
        onPressed: {
            if (!templateBrowserRow.choosesOnClick)
                templateBrowserRow.pressed()
        }
        onClicked: {
            if (templateBrowserRow.choosesOnClick)
                templateBrowserRow.clicked()
        }
    }
}
