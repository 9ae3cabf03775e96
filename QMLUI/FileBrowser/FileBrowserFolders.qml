import QtQuick 2.10
import Qt.labs.folderlistmodel 2.1

// The entries of one folder for the file browser's lists. The folder is
// given by its path (openFolder) and handed to the model in the model's
// own form of address (kdGlobalsHandler.folderListUrl), which keeps a "#"
// or "?" in a name. While it is made, the model takes that form for a
// folder that does not exist and turns to the working directory instead,
// so it takes its first folder once complete, before any entry of the
// working directory can arrive.
FolderListModel {
    id: fileBrowserFolders

    // The path of the folder listed first.
    property string startPath: ""

    function openFolder(path) {
        folder = kdGlobalsHandler.folderListUrl(path)
    }

    Component.onCompleted: openFolder(startPath)
}
