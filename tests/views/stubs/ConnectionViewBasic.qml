import QtQuick 2.10
import com.kandrovell.KDGraphicsLineItem 1.0

// Stub of the connector line.
KDGraphicsLineItem {
}
