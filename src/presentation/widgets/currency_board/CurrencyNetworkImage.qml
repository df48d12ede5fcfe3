import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Zolvek
import Zolvek.Core

// A row's icon in a square box: the picture at imageUrl through the network image cache,
// scaled to the box's height; a small spinner while it loads; a white circle with a money sign
// when there is no picture to show (no address, another scheme than http or https, or a
// failed load).
Item {
    id: root

    // The address as the service sent it; may be empty.
    property string imageUrl

    // An address of another scheme is never bound to the Image: file:, qrc: and data: would be
    // read locally, past the network manager's own check.
    readonly property bool _loadable: WebLinks.isWebAddress(imageUrl)
    readonly property bool failed: !_loadable || picture.status === Image.Error
    readonly property bool loading: _loadable && picture.status === Image.Loading

    implicitWidth: AppDimens.iconSize50
    implicitHeight: AppDimens.iconSize50

    Image {
        id: picture

        objectName: "picture"
        anchors.centerIn: parent
        height: parent.height
        width: parent.width
        source: root._loadable ? root.imageUrl.trim() : ""
        sourceSize.height: height * Screen.devicePixelRatio
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        smooth: true
        mipmap: true
        visible: status === Image.Ready
    }

    BusyIndicator {
        objectName: "spinner"
        anchors.centerIn: parent
        width: parent.height / 2
        height: parent.height / 2
        padding: 0
        running: root.loading
        visible: running
        Material.accent: AppThemes.accent
    }

    Rectangle {
        objectName: "fallback"
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width
        radius: width / 2
        color: "white"
        visible: root.failed

        IconGlyph {
            anchors.centerIn: parent
            name: "attachMoney"
            size: parent.width * 0.7
            color: AppThemes.pageBackground
        }
    }
}
