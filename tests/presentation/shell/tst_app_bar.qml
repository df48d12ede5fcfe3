import QtQuick
import QtTest
import Zolvek
import Zolvek.Core
import Zolvek.Test

// The app bar runs against its page: the leading button at the right edge and the logo at the
// left in English (and while no language is applied), the other way round in Persian.
TestCase {
    id: testCase

    name: "CustomAppBar"
    width: 800
    height: 600
    // Objects made in a case are its children: they show only when it does.
    visible: true
    when: windowShown

    Component {
        id: pageComponent

        Item {
            property alias bar: bar
            property bool pageMirrored: false

            width: 800
            height: 100
            LayoutMirroring.enabled: pageMirrored
            LayoutMirroring.childrenInherit: true

            CustomAppBar {
                id: bar
                width: parent.width
            }
        }
    }

    function centreX(item, bar) {
        return item.mapToItem(bar, item.width / 2, 0).x
    }

    function test_leadingButtonAndLogo_data() {
        return [
            { tag: "en", locale: "en", pageMirrored: false, leadingAtRight: true },
            { tag: "de", locale: "de", pageMirrored: false, leadingAtRight: true },
            { tag: "none applied", locale: "", pageMirrored: false, leadingAtRight: true },
            { tag: "fa", locale: "fa", pageMirrored: true, leadingAtRight: false },
            { tag: "ar", locale: "ar", pageMirrored: true, leadingAtRight: false },
            { tag: "ur", locale: "ur", pageMirrored: true, leadingAtRight: false },
            { tag: "ps", locale: "ps", pageMirrored: true, leadingAtRight: false }
        ]
    }

    function test_leadingButtonAndLogo(data) {
        const page = createTemporaryObject(pageComponent, testCase, {
            pageMirrored: data.pageMirrored,
            "bar.currentLocale": data.locale,
            "bar.isHomePage": true,
            "bar.title": "Zolvek"
        })
        verify(page)
        const bar = page.bar
        const leading = findChild(bar, "leadingButton")
        const logo = findChild(bar, "logo")
        const title = findChild(bar, "title")
        waitForRendering(bar)

        const middle = bar.width / 2
        verify(title.visible)
        if (data.leadingAtRight) {
            verify(centreX(leading, bar) > middle)
            verify(centreX(logo, bar) < middle)
            // From left to right: logo, title, gap, menu button.
            verify(centreX(logo, bar) < centreX(title, bar))
            verify(centreX(title, bar) < middle)
        } else {
            verify(centreX(leading, bar) < middle)
            verify(centreX(logo, bar) > middle)
            verify(centreX(logo, bar) > centreX(title, bar))
            verify(centreX(title, bar) > middle)
        }
    }

    SignalSpy {
        id: menuRequests
        signalName: "menuRequested"
    }

    function init() {
        TestShell.reset()
        TestShell.useTestRoutes()
        Navigator.offAllNamed("/one")
        Navigator.toNamed("/two")
        menuRequests.clear()
    }

    function cleanup() {
        TestShell.reset()
        TestShell.useAppRoutes()
    }

    function test_theLeadingButton_data() {
        return [
            { tag: "back arrow", showBackButton: true, route: "/one", menuRequests: 0 },
            { tag: "menu button", showBackButton: false, route: "/two", menuRequests: 1 }
        ]
    }

    function test_theLeadingButton(data) {
        const page = createTemporaryObject(pageComponent, testCase, {
            "bar.currentLocale": "en",
            "bar.showBackButton": data.showBackButton,
            "bar.title": "About Us"
        })
        const bar = page.bar
        menuRequests.target = bar
        // The title shows on the home page only.
        verify(!findChild(bar, "title").visible)
        verify(findChild(bar, "logo").visible)

        mouseClick(findChild(bar, "leadingButton"))
        compare(Navigator.currentRoute, data.route)
        compare(menuRequests.count, data.menuRequests)
    }
}
