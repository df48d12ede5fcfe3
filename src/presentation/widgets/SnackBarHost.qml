import QtQuick
import QtQuick.Controls
import Zolvek.Core

// Shows SnackBar's message at the top of the window: the card moves in over a second, stays
// 1.2 seconds and moves out over a second; then SnackBar learns it is gone. A close request
// (going back) moves it out at once.
Item {
    id: host

    readonly property int inDuration: 1000
    readonly property int shownDuration: 1200
    readonly property int outDuration: 1000
    readonly property real shownY: AppDimens.space36
    readonly property real hiddenY: -card.height - AppDimens.shadowOffset - shadow.reach
    readonly property alias card: card

    // Shows or hides the card. A screen reader's tree holds the notice only while it shows
    // (hidden, it would still be read out, without a name); it joins the tree before it
    // appears and leaves after it is gone: readers speak a notification as it appears.
    function setShown(shown: bool) {
        if (shown) {
            card.Accessible.ignored = false
            card.visible = true
        } else {
            card.visible = false
            card.Accessible.ignored = true
        }
    }

    function moveOut() {
        showing.stop()
        if (!leaving.running)
            leaving.start()
    }

    SoftShadow {
        id: shadow

        objectName: "snackBarShadow"
        x: card.x
        y: card.y + AppDimens.shadowOffset
        width: card.width
        height: card.height
        visible: card.visible
        glowRadius: 8
        spread: 0.1
        cornerRadius: card.radius
        color: Qt.rgba(0, 0, 0, 0.25)
    }

    Rectangle {
        id: card

        objectName: "snackBarCard"
        x: AppDimens.space16
        // Placed by the animations only: a binding here would move a showing card when its
        // height changes.
        y: -1000
        width: host.width - 2 * AppDimens.space16
        height: column.implicitHeight + 2 * 16
        visible: false
        radius: AppDimens.space8
        color: "white"
        // Spoken by screen readers when it appears (see setShown).
        Accessible.role: Accessible.Notification
        Accessible.name: SnackBar.message
        Accessible.ignored: true

        // The icon above the message, right to left in every language.
        Column {
            id: column

            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            anchors.centerIn: parent
            width: parent.width - 2 * 16
            spacing: 8

            IconGlyph {
                objectName: "snackBarIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                name: "errorOutline"
                size: AppDimens.iconSize24
                color: AppThemes.errorIconColor
            }
            Label {
                objectName: "snackBarMessage"
                width: parent.width
                visible: text !== ""
                text: SnackBar.message
                color: "black"
                font.pixelSize: AppDimens.fontSize14
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }

        // Takes the presses on the card, so nothing below it reacts.
        MouseArea {
            anchors.fill: parent
        }
    }

    SequentialAnimation {
        id: showing

        NumberAnimation {
            target: card
            property: "y"
            from: host.hiddenY
            to: host.shownY
            duration: host.inDuration
            easing.type: Easing.OutCubic
        }
        PauseAnimation {
            duration: host.shownDuration
        }
        onFinished: leaving.start()
    }

    NumberAnimation {
        id: leaving

        target: card
        property: "y"
        to: host.hiddenY
        duration: host.outDuration
        easing.type: Easing.InCubic
        onFinished: SnackBar.finished()
    }

    Connections {
        target: SnackBar
        function onShowingChanged() {
            host.setShown(SnackBar.showing)
            if (!SnackBar.showing)
                return
            leaving.stop()
            showing.restart()
        }
        function onCloseRequested() {
            host.moveOut()
        }
    }

    // A message may already be showing when the host is made.
    Component.onCompleted: {
        host.setShown(SnackBar.showing)
        if (SnackBar.showing)
            showing.restart()
    }
}
