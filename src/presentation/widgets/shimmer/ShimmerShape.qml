import QtQuick
import Zolvek.Core

// One grey shape of a loading placeholder with the shimmer's band crossing it, drawn by a shader
// of its own: no layer, texture or mask behind it, so a frame of the sweep costs only the
// shape's pixels.
ShaderEffect {
    // The corner radius.
    property real radius: 0
    // The band's left edge and width, in this shape's coordinates.
    property real bandStart: 0
    property real bandWidth: 1

    readonly property size itemSize: Qt.size(width, height)
    readonly property color color: AppThemes.placeholderShapeColor
    readonly property color shineColor: AppThemes.placeholderShineColor
    readonly property color shineEdgeColor: AppThemes.placeholderShineEdgeColor

    fragmentShader: "qrc:/Zolvek/shaders/shimmer_shape.frag.qsb"
}
