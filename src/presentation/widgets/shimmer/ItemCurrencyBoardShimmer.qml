import QtQuick
import Zolvek.Core

// A loading placeholder in the shape of a board card: a circle at the start and two short
// bars at the end of the first line, one bar on the second, all grey, with a lighter band
// sweeping across them from left to right every 1.5 seconds. Each shape draws its part of the
// band itself.
Item {
    id: placeholder

    // The sweep's duration, one pass.
    readonly property int period: 1500
    // The band's width, a third of the shapes', and its left edge across them. Left to right
    // whatever the page's direction: x is not mirrored.
    readonly property real bandWidth: Math.max(shapes.width / 3, 1)
    property real bandX: -bandWidth

    implicitHeight: card.height + AppDimens.space6

    component Bar: ShimmerShape {
        objectName: "placeholderBar"
        width: AppDimens.placeholderWidth
        height: AppDimens.space12
        radius: AppDimens.space24
    }

    NumberAnimation on bandX {
        objectName: "sweep"
        from: -placeholder.bandWidth
        to: shapes.width
        duration: placeholder.period
        loops: Animation.Infinite
        // Not in a window closed into the tray: nothing would draw it.
        running: placeholder.visible && placeholder.Window.window !== null
                 && placeholder.Window.window.visible
    }

    Rectangle {
        id: card

        width: parent.width
        height: shapes.height + 2 * AppDimens.space16
        radius: AppDimens.space16
        color: AppThemes.cardBackground

        Item {
            id: shapes

            objectName: "placeholderShapes"
            x: AppDimens.space16
            y: AppDimens.space16
            width: parent.width - 2 * AppDimens.space16
            height: circle.height + AppDimens.space8 + secondLine.height

            ShimmerShape {
                id: circle

                objectName: "placeholderCircle"
                anchors.left: parent.left
                width: AppDimens.space44
                height: width
                radius: width / 2
                bandStart: placeholder.bandX - x
                bandWidth: placeholder.bandWidth
            }
            Column {
                id: bars

                anchors.right: parent.right
                anchors.verticalCenter: circle.verticalCenter
                spacing: AppDimens.space8

                Bar {
                    bandStart: placeholder.bandX - bars.x - x
                    bandWidth: placeholder.bandWidth
                }
                Bar {
                    bandStart: placeholder.bandX - bars.x - x
                    bandWidth: placeholder.bandWidth
                }
            }
            Bar {
                id: secondLine

                anchors.left: parent.left
                y: circle.height + AppDimens.space8
                bandStart: placeholder.bandX - x
                bandWidth: placeholder.bandWidth
            }
        }
    }
}
