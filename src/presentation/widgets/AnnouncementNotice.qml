import QtQuick

// One notification of AnnouncementHost: says a text by appearing with it, and leaves the reader's
// tree a while after.
Item {
    id: notice

    property string said

    function say(text: string) {
        notice.said = text
        // Appearing is what readers react to: a text said again appears again. It joins
        // the reader's tree before it appears; an item left out of the tree appears unheard.
        notice.visible = false
        notice.Accessible.ignored = false
        notice.visible = true
        leave.restart()
    }

    objectName: "announcement"
    width: 1
    height: 1
    visible: false
    Accessible.role: Accessible.Notification
    Accessible.name: notice.said
    Accessible.ignored: true

    Timer {
        id: leave

        interval: 10000
        onTriggered: {
            notice.visible = false
            notice.Accessible.ignored = true
        }
    }
}
