import QtQuick 2.10
import com.kandrovell.FolderEntriesModel 1.0

// The entries of one folder for the file browser's lists, given by its
// path (openFolder). The folder is read on a worker thread and its rows
// come in batches, so a list shows its first screen while a large folder
// is still being handed over.
FolderEntriesModel {
    id: fileBrowserFolders

    // The path of the folder listed first.
    property string startPath: ""

    function openFolder(path) {
        folder = path
    }

    Component.onCompleted: openFolder(startPath)
}
