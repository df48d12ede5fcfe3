import QtQuick
import QtTest
import Zolvek
import Zolvek.Core
import Zolvek.Test

// The root: it opens the splash, sizes the table after the first frame, moves to the board after
// three seconds, follows the language and blurs the pages under a snack bar.
TestCase {
    id: testCase

    name: "ZolvekApp"
    // As wide as the application's window, whichever of the two the size table measures.
    width: 1024
    height: 700
    // Objects made in a case are its children: they show only when it does.
    visible: true
    when: windowShown

    Component {
        id: appComponent

        ZolvekApp {
            width: 1024
            height: 700
            visible: true
        }
    }

    // Waits on timers and the loopback service end as soon as their condition holds; the bound
    // only stops a run that would hang.
    readonly property int settleTimeout: 30000

    // Reset here only: the pages read their controllers until the application has gone.
    function init() {
        TestShell.reset()
        TestShell.useAppRoutes()
    }

    function test_startsAtTheSplashThenReplacesItByTheBoard() {
        const app = createTemporaryObject(appComponent, testCase)
        verify(app)
        compare(app.title, "Zolvek")
        compare(Navigator.routeNames, ["/"])
        const splash = findChild(app.contentItem, "routeView").currentItem
        compare(findChild(splash, "splashTitle").text, "Zolvek")
        verify(Controllers.find("SplashPageController") !== null)

        // The size table is scaled after the first frame: 1024 wide is the tablet class.
        tryVerify(() => AppDimens.currentDeviceType !== undefined, settleTimeout)
        compare(AppDimens.fontSize14, 16)

        tryCompare(Navigator, "currentRoute", "/currency_board_page", settleTimeout)
        compare(Navigator.routeNames, ["/currency_board_page"])
        tryVerify(() => Controllers.find("SplashPageController") === null)
        // The board page with its route's controller, which loads the board from the service.
        const routeView = findChild(app.contentItem, "routeView")
        tryCompare(routeView, "busy", false, settleTimeout)
        verify(routeView.currentItem.controller !== null)
        verify(routeView.currentItem.controller === Controllers.find("CurrencyBoardPageController"))
        tryVerify(() => Services.requestCount("board") >= 1, settleTimeout)
    }

    function test_followsTheLanguage_data() {
        return [
            { tag: "fa", locale: "fa", rightToLeft: true, font: "iranSansFa" },
            { tag: "ar", locale: "ar", rightToLeft: true, font: "iranSansEn" },
            { tag: "de", locale: "de", rightToLeft: false, font: "iranSansEn" }
        ]
    }

    function test_followsTheLanguage(data) {
        const app = createTemporaryObject(appComponent, testCase)
        compare(app.font.family, "iranSansEn")
        const pages = findChild(app.contentItem, "pages")
        compare(pages.LayoutMirroring.enabled, false)

        const appController = Controllers.find("ZolvekAppController")
        appController.changeLocale(data.locale)
        compare(appController.currentLocale, data.locale)
        compare(app.font.family, data.font)
        compare(pages.LayoutMirroring.enabled, data.rightToLeft)
    }

    function test_blursThePagesWhileASnackBarShows() {
        const app = createTemporaryObject(appComponent, testCase)
        const pages = findChild(app.contentItem, "pages")
        verify(!pages.layer.enabled)
        verify(SnackBar.show("failed"))
        verify(pages.layer.enabled)
        // The blur is made with the layer, over the whole of the pages.
        const blur = findChild(app.contentItem, "pagesBlur")
        verify(blur)
        compare(blur.deviation, 2)
        compare(blur.width, pages.width)
        compare(blur.height, pages.height)
        verify(SnackBar.close())
        tryCompare(SnackBar, "showing", false, settleTimeout)
        verify(!pages.layer.enabled)
    }
}
