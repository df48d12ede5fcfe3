import QtQuick
import Zolvek.Core

// Tells a screen reader what Announcer says: a notification that appears with each text. It
// takes no room and draws nothing; readers speak a notification as it appears, so what is said
// does not hang on how long a notice stands on screen. Readers read the text when they come to
// the appearance, which may be seconds later on a busy desktop: the texts take turns on a few
// notifications, each keeping its text while the next ones are said, and one at a time.
Item {
    id: host

    // Texts waiting their turn, and the notification that said the last one.
    property var waiting: []
    property int last: -1

    function sayNext() {
        if (host.waiting.length === 0)
            return
        host.last = (host.last + 1) % notices.count
        const notice = notices.itemAt(host.last) as AnnouncementNotice
        notice.say(host.waiting[0])
        host.waiting.splice(0, 1)
        turn.restart()
    }

    objectName: "announcements"
    width: 1
    height: 1

    Repeater {
        id: notices

        model: 3

        AnnouncementNotice {}
    }

    Connections {
        target: Announcer

        function onAnnounced(text: string) {
            host.waiting.push(text)
            if (!turn.running)
                host.sayNext()
        }
    }

    Timer {
        id: turn

        interval: 600
        onTriggered: host.sayNext()
    }
}
