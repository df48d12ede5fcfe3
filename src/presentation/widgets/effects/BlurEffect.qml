import QtQuick

// A Gaussian blur of source, for an item's layer.effect: one pass across into a texture, one
// pass down from it, 13 taps each. The shaders are baked with the program.
Item {
    id: blur

    // The texture to blur; the layer sets it to the item's own.
    property Item source: null
    // The Gaussian's standard deviation in item pixels; the taps reach 6 pixels each way.
    property real deviation: 2

    ShaderEffect {
        id: across

        readonly property Item source: blur.source
        readonly property vector2d pixelStep: Qt.vector2d(1 / Math.max(width, 1), 0)
        readonly property real deviation: blur.deviation

        anchors.fill: parent
        visible: false
        fragmentShader: "qrc:/Zolvek/shaders/gaussian_blur.frag.qsb"
    }

    ShaderEffectSource {
        id: acrossTexture

        anchors.fill: parent
        sourceItem: across
        visible: false
    }

    ShaderEffect {
        readonly property Item source: acrossTexture
        readonly property vector2d pixelStep: Qt.vector2d(0, 1 / Math.max(height, 1))
        readonly property real deviation: blur.deviation

        objectName: "blurDownPass"
        anchors.fill: parent
        fragmentShader: "qrc:/Zolvek/shaders/gaussian_blur.frag.qsb"
    }
}
