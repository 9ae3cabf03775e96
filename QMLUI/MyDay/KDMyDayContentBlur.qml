import QtQuick 2.10
import QtGraphicalEffects 1.0

// The blur the My Day window's content host is drawn through while the
// introduction covers it. A document of its own, made the first time it is
// needed, so that a start that shows no introduction loads no effect.
FastBlur {
    radius: 28
}
