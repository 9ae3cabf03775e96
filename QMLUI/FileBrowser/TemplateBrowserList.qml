import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// One list of the template browser: the built-in templates ("included",
// rows of the template model) or the user's template files ("udf", rows of
// the folder model). Rows are made for the view only, each with the few
// values it shows. A key goes to the browser's content first and then to
// the list, which moves the current row with Up and Down.
ListView {
    id: templateBrowserList

    property string rowKind: "included"
    // The browser and its content, whose values the rows read.
    property Item browser
    property Item content

    pressDelay: 100
    highlightMoveVelocity: 1000
    pixelAligned: true
    clip: true
    focus: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: templateListScrollBar_.enabled ? templateListScrollBar_ : null
    delegate: rowKind === "included" ? templateDelegate : udfDelegate
    highlight: Rectangle {
        objectName: "templateListHighlight"
        width: templateBrowserList.currentItem ? templateBrowserList.currentItem.width : 0
        height: templateBrowserList.browser.itemHeight
        color: templateBrowserList.browser.highlightColor
        opacity: 0.42
        visible: templateBrowserList.content.showFocusHighlight && templateBrowserList.count !== 0
    }

    Keys.onPressed: {
        content.keyPressed(event.key)
        event.accepted = false
    }

    ScrollBar {
        id: templateListScrollBar_
        objectName: "templateListScrollBar_"
        parent: templateBrowserList
        enabled: !KDTheme.uiFeatureTouchOptimized()
        visible: enabled
        interactive: enabled
    }

    Component {
        id: templateDelegate

        TemplateBrowserRow {
            id: includedRow
            title_: title
            icon_: image
            uid_: uid
            template_: model.template
            width: templateBrowserList.content.width
            browser: templateBrowserList.browser
            current: ListView.isCurrentItem && templateBrowserList.content.showFocusHighlight
            picture: icon_.slice(-4) === ".png" ? icon_ : icon_ + browser.iconSizeTag + ".png"
            onPressed: {
                DocumentTrace.write("TemplateBrowser onPressed: " + title_)
                templateBrowserList.currentIndex = index
            }
        }
    }

    Component {
        id: udfDelegate

        TemplateBrowserRow {
            title_: fileName
            icon_: templateBrowserList.browser.udfTemplateIcon
            width: templateBrowserList.content.width
            browser: templateBrowserList.browser
            current: ListView.isCurrentItem && templateBrowserList.content.showFocusHighlight
            picture: icon_
            choosesOnClick: true
            onClicked: {
                DocumentTrace.write("TemplateBrowser udfDelegate CLICKED: " + title_)
                DocumentTrace.write(filePath)
                templateBrowserList.currentIndex = index
            }
        }
    }
}
