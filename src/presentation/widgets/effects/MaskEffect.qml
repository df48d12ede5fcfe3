import QtQuick

// Shows source only where maskSource is drawn: the source's colour times the mask's alpha. Both
// items are drawn into textures of their own and keep showing unless they hide themselves.
Item {
    id: effect

    property Item source: null
    property Item maskSource: null

    ShaderEffectSource {
        id: sourceTexture

        sourceItem: effect.source
        visible: false
    }

    ShaderEffectSource {
        id: maskTexture

        sourceItem: effect.maskSource
        visible: false
    }

    ShaderEffect {
        readonly property Item source: sourceTexture
        readonly property Item maskSource: maskTexture

        anchors.fill: parent
        fragmentShader: "qrc:/Zolvek/shaders/opacity_mask.frag.qsb"
    }
}
