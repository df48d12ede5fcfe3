import QtQuick

// A soft shadow of a rounded rectangle with this item's geometry: solid inside, fading out across
// glowRadius on each side of the edge, so it reaches glowRadius beyond the item.
Item {
    id: shadow

    property real glowRadius: 8
    // The part of the fade, at each end, that is cut to fully solid or fully clear (0 to 0.5).
    property real spread: 0
    property real cornerRadius: 0
    property color color: "black"

    ShaderEffect {
        readonly property color color: shadow.color
        readonly property vector2d itemSize: Qt.vector2d(width, height)
        readonly property real glowRadius: shadow.glowRadius
        readonly property real cornerRadius: shadow.cornerRadius
        readonly property real spread: shadow.spread

        objectName: "softShadowEffect"
        anchors.fill: parent
        anchors.margins: -shadow.glowRadius
        fragmentShader: "qrc:/Zolvek/shaders/soft_shadow.frag.qsb"
    }
}
