import QtQuick
import QtQuick.Shapes

// The few standard icons the pages draw (back and forward arrows, error, e-mail, web), as
// vector paths on a 24-unit grid, scaled to size and filled or stroked in one colour.
Item {
    id: icon

    // One of the names in "paths" below.
    property string name
    property color color: "white"
    property real size: 24
    // Draws the icon mirrored left to right (arrows that follow a direction).
    property bool mirrored: false

    // Filled with the non-zero rule: holes run clockwise, everything else counter-clockwise.
    readonly property var paths: ({
        "arrowBack": "M20 11H7.83L13.42 5.41L12 4L4 12L12 20L13.41 18.59L7.83 13H20Z",
        "arrowForward": "M4 11H16.17L10.58 5.41L12 4L20 12L12 20L10.59 18.59L16.17 13H4Z",
        "errorOutline": "M12 2A10 10 0 1 0 12 22A10 10 0 1 0 12 2Z"
                        + "M12 4A8 8 0 1 1 12 20A8 8 0 1 1 12 4Z"
                        + "M11 7V13H13V7Z M11 15V17H13V15Z",
        "email": "M4 4H20A2 2 0 0 1 22 6V18A2 2 0 0 1 20 20H4A2 2 0 0 1 2 18V6A2 2 0 0 1 4 4Z"
                 + "M4 8L12 13L20 8V6L12 11L4 6Z",
        "web": "M12 2A10 10 0 1 0 12 22A10 10 0 1 0 12 2Z"
               + "M12 3.8A8.2 8.2 0 1 1 12 20.2A8.2 8.2 0 1 1 12 3.8Z"
               + "M11.1 3.9C8.7 6.4 7.7 9.1 7.7 12C7.7 14.9 8.7 17.6 11.1 20.1"
               + "L12.4 20.1C10.2 17.6 9.3 14.9 9.3 12C9.3 9.1 10.2 6.4 12.4 3.9Z"
               + "M11.6 3.9C13.8 6.4 14.7 9.1 14.7 12C14.7 14.9 13.8 17.6 11.6 20.1"
               + "L12.9 20.1C15.3 17.6 16.3 14.9 16.3 12C16.3 9.1 15.3 6.4 12.9 3.9Z"
               + "M3.9 11.2V12.8H20.1V11.2Z M5 7.2V8.8H19V7.2Z M5 15.2V16.8H19V15.2Z",
        // The board: add button, sheet's close cross, banner's chevron, icon fallback, pull.
        "add": "M19 13H13V19H11V13H5V11H11V5H13V11H19Z",
        "close": "M19 6.41L17.59 5L12 10.59L6.41 5L5 6.41L10.59 12L5 17.59L6.41 19L12 13.41"
                 + "L17.59 19L19 17.59L13.41 12Z",
        "chevronRight": "M10 6L8.59 7.41L13.17 12L8.59 16.59L10 18L16 12Z",
        "attachMoney": "M11.8 10.9C9.53 10.31 8.8 9.7 8.8 8.75C8.8 7.66 9.81 6.9 11.5 6.9"
                       + "C13.28 6.9 13.94 7.75 14 9H16.21C16.14 7.28 15.09 5.7 13 5.19V3H10"
                       + "V5.16C8.06 5.58 6.5 6.84 6.5 8.77C6.5 11.08 8.41 12.23 11.2 12.9"
                       + "C13.7 13.5 14.2 14.38 14.2 15.31C14.2 16 13.71 17.1 11.5 17.1"
                       + "C9.44 17.1 8.63 16.18 8.52 15H6.32C6.44 17.19 8.08 18.42 10 18.83V21"
                       + "H13V18.85C14.95 18.48 16.5 17.35 16.5 15.3C16.5 12.46 14.07 11.49 11.8 10.9Z",
        "refresh": "M17.65 6.35A7.96 7.96 0 0 0 12 4A8 8 0 1 0 19.73 14H17.65"
                   + "A6 6 0 1 1 12 6C13.66 6 15.14 6.69 16.22 7.78L13 11H20V4Z"
    })

    implicitWidth: size
    implicitHeight: size

    Shape {
        anchors.fill: parent
        // Multisampled, so that the small curves have smooth edges.
        layer.enabled: true
        layer.samples: 4
        layer.smooth: true
        transform: Scale {
            origin.x: icon.width / 2
            xScale: icon.mirrored ? -1 : 1
        }

        ShapePath {
            fillColor: icon.color
            strokeColor: "transparent"
            strokeWidth: 0
            fillRule: ShapePath.WindingFill
            scale: Qt.size(icon.width / 24, icon.height / 24)
            PathSvg { path: icon.paths[icon.name] || "" }
        }
    }
}
