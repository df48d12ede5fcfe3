import QtQuick
import QtTest
import Zolvek
import Zolvek.Core
import Zolvek.Test

// The error snack bar: one at a time, its time on screen, its early exit, its layout.
TestCase {
    id: testCase

    name: "SnackBar"
    width: 800
    height: 600
    // Objects made in a case are its children: they show only when it does.
    visible: true
    when: windowShown

    Component {
        id: hostComponent

        Item {
            property alias host: host
            property bool pageMirrored: false

            anchors.fill: parent
            LayoutMirroring.enabled: pageMirrored
            LayoutMirroring.childrenInherit: true

            SnackBarHost {
                id: host
                anchors.fill: parent
            }
        }
    }

    function init() {
        TestShell.reset()
    }

    function cleanup() {
        TestShell.reset()
    }

    function makeHost(pageMirrored) {
        const frame = createTemporaryObject(hostComponent, testCase, { pageMirrored: !!pageMirrored })
        verify(frame)
        return frame.host
    }

    function test_aMessageWhileOneShowsIsDropped() {
        const host = makeHost()
        const message = findChild(host, "snackBarMessage")

        AppInfo.showSnackBar("first")
        verify(SnackBar.showing)
        AppInfo.showSnackBar("second")
        compare(SnackBar.message, "first")
        compare(message.text, "first")

        tryCompare(SnackBar, "showing", false, 5000)
        AppInfo.showSnackBar("third")
        verify(SnackBar.showing)
        compare(message.text, "third")
    }

    function test_movesInForASecondStaysThenMovesOut() {
        const host = makeHost()
        const card = host.card
        const started = Date.now()
        verify(SnackBar.show("timed"))

        wait(400)
        verify(card.visible)
        verify(card.y > host.hiddenY && card.y < host.shownY, "moving in at " + card.y)

        tryCompare(card, "y", host.shownY, 1500)
        verify(Date.now() - started >= 900)
        // On screen, at rest, for 1.2 seconds.
        wait(Math.max(0, 2000 - (Date.now() - started)))
        compare(card.y, host.shownY)
        verify(SnackBar.showing)

        tryCompare(SnackBar, "showing", false, 3000)
        const elapsed = Date.now() - started
        verify(elapsed >= 3000 && elapsed < 6000, "gone after " + elapsed + " ms")
        verify(!card.visible)
    }

    function test_aCloseRequestMovesItOutAtOnce() {
        const host = makeHost()
        verify(SnackBar.show("closing"))
        tryCompare(host.card, "y", host.shownY, 1500)

        const closed = Date.now()
        verify(SnackBar.close())
        wait(300)
        verify(host.card.y < host.shownY)
        tryCompare(SnackBar, "showing", false, 1500)
        // Well before the 2.2 s it still had to go.
        verify(Date.now() - closed < 2000)
        verify(!SnackBar.close())
    }

    function test_iconAboveTheCentredMessage_data() {
        return [
            { tag: "left-to-right page", pageMirrored: false, message: "Connection failed" },
            { tag: "right-to-left page", pageMirrored: true, message: "خطا در اتصال" },
            { tag: "empty message", pageMirrored: false, message: "" }
        ]
    }

    function test_iconAboveTheCentredMessage(data) {
        const host = makeHost(data.pageMirrored)
        const card = host.card
        const icon = findChild(card, "snackBarIcon")
        const message = findChild(card, "snackBarMessage")
        verify(SnackBar.show(data.message))
        tryCompare(card, "y", host.shownY, 1500)

        verify(icon.visible)
        const iconBox = icon.mapToItem(card, 0, 0, icon.width, icon.height)
        fuzzyCompare(iconBox.x + iconBox.width / 2, card.width / 2, 1)
        compare(message.visible, data.message !== "")
        if (message.visible) {
            const messageBox = message.mapToItem(card, 0, 0, message.width, message.height)
            verify(messageBox.y >= iconBox.y + iconBox.height)
            fuzzyCompare(messageBox.x + messageBox.width / 2, card.width / 2, 1)
            compare(message.effectiveHorizontalAlignment, Text.AlignHCenter)
            compare(message.color, Qt.color("black"))
        }
        compare(card.color, Qt.color("white"))
    }
}
