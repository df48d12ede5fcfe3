import QtQuick
import Zolvek.Core

// A loading placeholder in the shape of a board card: a circle at the start and two short
// bars at the end of the first line, one bar on the second, all grey, with a lighter band
// sweeping across them from left to right every 1.5 seconds.
Item {
    id: placeholder

    // The sweep's duration, one pass.
    readonly property int period: 1500

    implicitHeight: card.height + AppDimens.space6

    Rectangle {
        id: card

        width: parent.width
        height: content.height + 2 * AppDimens.space16
        radius: AppDimens.space16
        color: AppThemes.cardBackground

        Item {
            id: content

            x: AppDimens.space16
            y: AppDimens.space16
            width: parent.width - 2 * AppDimens.space16
            height: shapes.height

            // The grey shapes; also the mask of the moving band.
            Item {
                id: shapes

                width: parent.width
                height: circle.height + AppDimens.space8 + secondLine.height

                Rectangle {
                    id: circle

                    objectName: "placeholderCircle"
                    anchors.left: parent.left
                    width: AppDimens.space44
                    height: width
                    radius: width / 2
                    color: AppThemes.placeholderShapeColor
                }
                Column {
                    anchors.right: parent.right
                    anchors.verticalCenter: circle.verticalCenter
                    spacing: AppDimens.space8

                    Repeater {
                        model: 2

                        Rectangle {
                            objectName: "placeholderBar"
                            width: AppDimens.placeholderWidth
                            height: AppDimens.space12
                            radius: AppDimens.space24
                            color: AppThemes.placeholderShapeColor
                        }
                    }
                }
                Rectangle {
                    id: secondLine

                    objectName: "placeholderBar"
                    anchors.left: parent.left
                    y: circle.height + AppDimens.space8
                    width: AppDimens.placeholderWidth
                    height: AppDimens.space12
                    radius: AppDimens.space24
                    color: AppThemes.placeholderShapeColor
                }
            }

            // The band, drawn only where the shapes are.
            Item {
                id: bandArea

                anchors.fill: shapes
                visible: false

                Rectangle {
                    id: band

                    objectName: "shimmerBand"
                    width: Math.max(bandArea.width / 3, 1)
                    height: bandArea.height
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0.0; color: AppThemes.placeholderShineEdgeColor }
                        GradientStop { position: 0.5; color: AppThemes.placeholderShineColor }
                        GradientStop { position: 1.0; color: AppThemes.placeholderShineEdgeColor }
                    }

                    // Left to right whatever the page's direction: x is not mirrored.
                    NumberAnimation on x {
                        objectName: "sweep"
                        from: -band.width
                        to: bandArea.width
                        duration: placeholder.period
                        loops: Animation.Infinite
                        running: placeholder.visible
                    }
                }
            }
            MaskEffect {
                objectName: "shimmerMask"
                anchors.fill: shapes
                source: bandArea
                maskSource: shapes
            }
        }
    }
}
