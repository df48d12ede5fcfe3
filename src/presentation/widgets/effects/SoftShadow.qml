import QtQuick

// A soft shadow of a rounded rectangle with this item's geometry: solid inside, fading out past
// its edge over about glowRadius, with a faint tail that ends reach pixels beyond the item.
Item {
    id: shadow

    property real glowRadius: 8
    // How much of the fade is strengthened near the edge, 0 to 1.
    property real spread: 0
    // The rectangle's own corner radius; the shadow's outer corners are rounder by glowRadius.
    property real cornerRadius: 0
    property color color: "black"
    // How far beyond the item anything is drawn.
    readonly property real reach: 2 * glowRadius + cornerRadius

    ShaderEffect {
        readonly property color color: shadow.color
        readonly property vector2d itemSize: Qt.vector2d(width, height)
        readonly property real glowRadius: shadow.glowRadius
        readonly property real cornerRadius: shadow.cornerRadius
        readonly property real spread: shadow.spread

        objectName: "softShadowEffect"
        anchors.fill: parent
        anchors.margins: -shadow.reach
        fragmentShader: "qrc:/Zolvek/shaders/soft_shadow.frag.qsb"
    }
}
