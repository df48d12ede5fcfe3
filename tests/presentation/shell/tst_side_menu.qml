import QtQuick
import QtTest
import Zolvek
import Zolvek.Core
import Zolvek.Test

// The board page's frame and side menu with the application's routes: the entries open the
// legal pages, the selectors call the controllers, the footer shows the short version.
TestCase {
    id: testCase

    name: "SideMenu"
    width: 1024
    height: 700
    // Objects made in a case are its children: they show only when it does.
    visible: true
    when: windowShown

    Component {
        id: viewComponent

        RouteView {
            anchors.fill: parent
            initialRoute: "/currency_board_page"
        }
    }

    property var view: null

    function init() {
        TestShell.reset()
        TestShell.useAppRoutes()
        view = createTemporaryObject(viewComponent, testCase)
        verify(view)
        tryCompare(view, "busy", false)
    }

    function cleanup() {
        view = null
        TestShell.reset()
    }

    function openMenu() {
        const board = view.currentItem
        mouseClick(findChild(board, "leadingButton"))
        verify(board.menuOpened)
        const panel = findChild(board, "sideMenuPanel")
        tryCompare(panel, "x", 0)
        return board
    }

    // Opens a drop-down's list and clicks one entry.
    function choose(field, index) {
        mouseClick(field)
        tryCompare(field.popup, "opened", true)
        const list = field.popup.contentItem
        tryVerify(() => list.itemAtIndex(index) !== null)
        const entry = list.itemAtIndex(index)
        mouseClick(entry)
        tryCompare(field.popup, "visible", false)
    }

    function test_entriesOpenTheLegalPages_data() {
        return [
            { tag: "about", entry: "aboutUsEntry", route: "/about_us_page",
              title: () => L10n.aboutUs, heading: () => L10n.aboutUsTitle },
            { tag: "terms", entry: "termsAndConditionsEntry", route: "/terms_and_conditions_page",
              title: () => L10n.termsAndConditions, heading: () => L10n.termsTitle },
            { tag: "contact", entry: "contactUsEntry", route: "/contact_us_page",
              title: () => L10n.contactUs, heading: () => L10n.contactUsTitle }
        ]
    }

    function test_entriesOpenTheLegalPages(data) {
        const board = openMenu()
        mouseClick(findChild(board, data.entry))
        compare(Navigator.routeNames, ["/currency_board_page", data.route])
        tryCompare(view, "busy", false)

        const page = view.currentItem
        compare(page.title, data.title())
        compare(page.showBackButton, true)
        const column = findChild(page, "legalColumn")
        compare(column.children[0].text, data.heading())
        verify(!findChild(page, "title").visible)

        // Back with the page's arrow: the menu is still open below it.
        mouseClick(findChild(page, "leadingButton"))
        tryCompare(view, "depth", 1)
        tryCompare(view, "busy", false)
        verify(view.currentItem === board)
        verify(board.menuOpened)
    }

    function test_theLanguageSelectorCallsChangeLocale() {
        const board = openMenu()
        const field = findChild(board, "languageField")
        compare(field.currentText, "EN") // nothing applied yet

        choose(field, 5)
        compare(TestShell.journal, ["changeLocale:de"])
        compare(AppLocale.currentLocale, "de")
        compare(field.currentText, "DE")
        tryCompare(findChild(board, "menuTitle"), "text", "Menü")

        // The language already selected counts as a choice too.
        choose(field, 5)
        compare(TestShell.journal, ["changeLocale:de", "changeLocale:de"])
    }

    function test_persianMirrorsThePageAndTheMenu() {
        const board = openMenu()
        choose(findChild(board, "languageField"), 1)
        compare(AppLocale.currentLocale, "fa")
        compare(findChild(board, "menuTitle").text, "منو")

        // The menu button now stands at the left edge: the menu comes from there.
        board.closeMenu()
        const panel = findChild(board, "sideMenuPanel")
        tryCompare(panel, "x", -panel.width)
        const leading = findChild(board, "leadingButton")
        verify(leading.mapToItem(board, 0, 0).x < board.width / 2)
        board.openMenu()
        tryCompare(panel, "x", 0)
    }

    function test_theCurrencySelectorCallsTheBoardController() {
        const board = openMenu()
        const field = findChild(board, "currencyField")
        compare(field.currentIndex, 4) // dollar, the application controller's
        compare(field.currentText, L10n.currencyDollar)

        choose(field, 1)
        compare(TestShell.journal, ["onCurrencyChanged:1"])
        // It shows the application controller's choice, which the board controller sets.
        compare(field.currentIndex, 4)
        TestShell.setSelectedCurrency(1)
        compare(field.currentText, L10n.currencyEuro)

        // Euro again, already shown: still a choice.
        choose(field, 1)
        compare(TestShell.journal, ["onCurrencyChanged:1", "onCurrencyChanged:1"])
    }

    function test_theFooterShowsTheVersionUpToItsFirstDash() {
        const board = openMenu()
        compare(findChild(board, "version").text, "2.1.0")
    }

    function test_escapeClosesTheMenuBeforeAnyRoute() {
        const board = openMenu()
        view.goBack()
        verify(!board.menuOpened)
        compare(Navigator.routeNames, ["/currency_board_page"])
    }

    function test_contactEntriesOpenOnlyTheirAddresses() {
        Navigator.toNamed("/contact_us_page")
        tryCompare(view, "busy", false)
        const page = view.currentItem
        mouseClick(findChild(page, "emailEntry"))
        mouseClick(findChild(page, "websiteEntry"))
        compare(TestShell.journal, ["openUrl:mailto:help@zolvek.test", "openUrl:https://zolvek.test"])
        compare(Navigator.currentRoute, "/contact_us_page")
    }
}
