import QtQuick

// Cuts what it is the layer.effect of to a rounded rectangle of its own size, antialiased over
// one pixel; the corners come from a signed distance, so no mask texture is drawn.
ShaderEffect {
    // The layer sets it to the item's texture.
    property Item source: null
    property real radius: 0
    readonly property vector2d itemSize: Qt.vector2d(width, height)

    fragmentShader: "qrc:/Zolvek/shaders/rounded_clip.frag.qsb"
}
