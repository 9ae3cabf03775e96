import QtQuick 2.10
import com.kandrovell.KDGraphicsLineItem 1.0

// The connector between a parent node and a child node of a diagram; the
// scene controller sets its ends and its shape.
KDGraphicsLineItem {
    id: connectionView
    color: "#444444"

    function remove() {
        connectionView.destroy()
    }
}
