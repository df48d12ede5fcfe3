import QtQuick
import QtTest
import Zolvek
import Zolvek.Core
import Zolvek.Test

// The error snack bar: one at a time, in and out by itself, its early exit, its layout.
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

    // Waits end as soon as their condition holds; the bound only stops a run that would hang.
    readonly property int settleTimeout: 30000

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

    // The card's lowest place on screen while a snack bar showed: where it came to rest.
    function trackLowestPlace(card) {
        const track = { y: card.y }
        card.yChanged.connect(() => track.y = Math.max(track.y, card.y))
        return track
    }

    function test_aMessageWhileOneShowsIsDropped() {
        const host = makeHost()
        const message = findChild(host, "snackBarMessage")

        AppInfo.showSnackBar("first")
        verify(SnackBar.showing)
        AppInfo.showSnackBar("second")
        compare(SnackBar.message, "first")
        compare(message.text, "first")

        tryCompare(SnackBar, "showing", false, settleTimeout)
        AppInfo.showSnackBar("third")
        verify(SnackBar.showing)
        compare(message.text, "third")
    }

    function test_movesInStaysThenMovesOut() {
        const host = makeHost()
        const card = host.card
        const lowest = trackLowestPlace(card)
        verify(SnackBar.show("timed"))
        verify(card.visible)
        compare(findChild(card, "snackBarMessage").text, "timed")
        // The shadow lies under the card, a little lower, and goes with it.
        const shadow = findChild(host, "snackBarShadow")
        verify(shadow.visible)
        compare(shadow.x, card.x)
        compare(shadow.y, card.y + AppDimens.shadowOffset)
        compare(shadow.width, card.width)
        compare(shadow.height, card.height)
        compare(shadow.cornerRadius, card.radius)

        // Gone by itself: it came to rest at its place, then moved out above the window.
        tryCompare(SnackBar, "showing", false, settleTimeout)
        fuzzyCompare(lowest.y, host.shownY, 0.5)
        fuzzyCompare(card.y, host.hiddenY, 0.5)
        verify(!card.visible)
        // Out of sight with its shadow: above the window, faint tail and all.
        verify(!shadow.visible)
        verify(shadow.y + shadow.height + shadow.reach <= 0)
    }

    function test_aCloseRequestMovesItOutAtOnce() {
        const host = makeHost()
        const card = host.card
        const lowest = trackLowestPlace(card)
        verify(SnackBar.show("closing"))
        // Closed before the event loop has run once: it never comes to rest on screen.
        verify(SnackBar.close())
        tryCompare(SnackBar, "showing", false, settleTimeout)
        verify(lowest.y < host.shownY, "came down to " + lowest.y)
        fuzzyCompare(card.y, host.hiddenY, 0.5)
        verify(!card.visible)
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
        // The column has placed the icon and the message; where the card is does not matter.
        tryVerify(() => !isPolishScheduled(icon.parent), settleTimeout)
        verify(SnackBar.showing)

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
