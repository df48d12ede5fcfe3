import QtQuick
import QtTest
import Zolvek
import Zolvek.Core
import Zolvek.Test

// The board page's frame and side menu with the application's routes and their real
// controllers: the entries open the legal pages, the selectors reach the controllers (what they
// chose shows and is stored), the footer shows the short version.
TestCase {
    id: testCase

    name: "SideMenu"
    width: 1024
    height: 700
    // Objects made in a case are its children: they show only when it does.
    visible: true
    when: windowShown

    // Waits on the loopback service end as soon as their condition holds; the bound only stops
    // a run that would hang.
    readonly property int settleTimeout: 30000

    Component {
        id: viewComponent

        RouteView {
            anchors.fill: parent
            initialRoute: "/currency_board_page"
        }
    }

    property var view: null

    function rateGroup(symbol, price) {
        return [{title: symbol, symbol: symbol, price: price, current: price, buyPrice: price,
                 sellPrice: price, isRegister: true, cashGroupId: 1, subCash: false, exFee: 0}]
    }

    function init() {
        TestShell.reset()
        TestShell.useAppRoutes()
        // One registered row of 600 000 Toman: 10 Dollars at 60 000, 8 Euros at 75 000.
        Services.answer("board", 200, JSON.stringify([
            {title: "US Dollar", symbol: "USD", price: 600000, buyPrice: 600000,
             sellPrice: 600000, isRegister: true}]))
        Services.answer("rateGroups", 200, JSON.stringify({
            USD_IST: rateGroup("USD", 60000), EUR_IST: rateGroup("EUR", 75000)}))
        view = createTemporaryObject(viewComponent, testCase)
        verify(view)
        tryCompare(view, "busy", false)
    }

    // The next init() resets: the pages read their controllers until the view has gone.
    function cleanup() {
        view = null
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

    // The price the board's first row shows, once there is one.
    function firstPrice(board) {
        const row = findChild(board, "boardRow")
        return row ? findChild(row, "price").text : ""
    }

    function test_theLanguageSelectorCallsChangeLocale() {
        const board = openMenu()
        const app = Controllers.find("ZolvekAppController")
        const field = findChild(board, "languageField")
        compare(app.currentLocale, "en") // the saved choice's default
        compare(field.currentText, "EN")

        choose(field, 5)
        // Applied and stored by the application controller.
        compare(app.currentLocale, "de")
        compare(AppLocale.currentLocale, "de")
        compare(Services.preference("app_locale"), "de")
        compare(field.currentText, "DE")
        tryCompare(findChild(board, "menuTitle"), "text", "Menü")

        // The language already selected counts as a choice too: it is stored again.
        Services.removePreference("app_locale")
        choose(field, 5)
        compare(Services.preference("app_locale"), "de")
        compare(app.currentLocale, "de")
    }

    function test_persianMirrorsThePageAndTheMenu() {
        const board = openMenu()
        choose(findChild(board, "languageField"), 1)
        compare(Controllers.find("ZolvekAppController").currentLocale, "fa")
        compare(Services.preference("app_locale"), "fa")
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
        const app = Controllers.find("ZolvekAppController")
        tryVerify(() => firstPrice(board) === "10.0000", settleTimeout, "the board in Dollars")
        const field = findChild(board, "currencyField")
        compare(field.currentIndex, 4) // dollar, the application controller's
        compare(field.currentText, L10n.currencyDollar)

        choose(field, 1)
        // The board controller sets the application controller's choice, stores it and shows
        // the board in it; the field shows that choice.
        compare(app.selectedCurrency, CurrencyConvertorType.CurrencyConvertorType.euro)
        compare(Services.preference("saved_currency_drop_down_type"), "euro")
        compare(Services.preference("saved_currency_type"), "EUR_IST")
        compare(field.currentIndex, 1)
        compare(field.currentText, L10n.currencyEuro)
        tryVerify(() => firstPrice(board) === "8.0000", settleTimeout, "the board in Euros")

        // Euro again, already shown: still a choice, stored again.
        Services.removePreference("saved_currency_drop_down_type")
        choose(field, 1)
        compare(Services.preference("saved_currency_drop_down_type"), "euro")
        compare(app.selectedCurrency, CurrencyConvertorType.CurrencyConvertorType.euro)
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

    SignalSpy {
        id: forgottenSpy

        signalName: "historyForgotten"
    }

    Component {
        id: bareMenuComponent

        SideMenu {
            width: 600
            height: 600
        }
    }

    // "Forget price history" asks first: Cancel holds the focus, Escape leaves everything as it
    // was; "Forget" empties the history through the board controller, closes the menu and shows
    // the notice.
    function test_forgettingThePriceHistoryAsksFirst() {
        const board = openMenu()
        const controller = Controllers.find("CurrencyBoardPageController")
        forgottenSpy.clear()
        forgottenSpy.target = controller
        const entry = findChild(board, "forgetHistoryEntry")
        compare(entry.label, "Forget price history")
        tryCompare(entry, "enabled", true)
        verify(!findChild(board, "historyUnavailableLine").visible)

        const dialog = findChild(board, "forgetHistoryDialog")
        // The menu's later entries lie below its fold: reached from the keyboard.
        entry.forceActiveFocus()
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Forget the price history?")
        compare(findChild(board, "forgetHistoryDetail").text, L10n.forgetHistoryDetail)
        const cancel = findChild(board, "cancelForgetButton")
        const confirm = findChild(board, "confirmForgetButton")
        compare(cancel.text, "Cancel")
        compare(confirm.text, "Forget")
        tryCompare(cancel, "activeFocus", true)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        verify(board.menuOpened)
        tryCompare(entry, "activeFocus", true)
        compare(forgottenSpy.count, 0)

        // Forget, from the keyboard: Tab from Cancel, then Enter.
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "opened", true)
        tryCompare(cancel, "activeFocus", true)
        keyClick(Qt.Key_Tab)
        tryCompare(confirm, "activeFocus", true)
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "visible", false)
        verify(!board.menuOpened)
        tryCompare(forgottenSpy, "count", 1, settleTimeout)
        tryVerify(() => findChild(board, "historyForgottenNotice").visible)
        compare(findChild(board, "historyForgottenNotice").children[0].text,
                "Price history forgotten")
    }

    // On a short window the later entries lie below the menu's fold: the one the keyboard
    // reaches scrolls fully into view, and the first comes back into view on the way back.
    function test_theEntryWithTheFocusStandsInView() {
        const board = openMenu()
        const panel = findChild(board, "sideMenuPanel")
        const quit = findChild(board, "quitEntry")
        const footer = findChild(board, "menuFooter")
        const inView = item => {
            const box = item.mapToItem(panel, 0, 0, item.width, item.height)
            const foot = footer.mapToItem(panel, 0, 0).y
            return box.y >= 0 && box.y + box.height <= foot
        }
        verify(!inView(quit), "the window is tall enough to show every entry: nothing to test")
        quit.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(() => inView(quit))
        const language = findChild(board, "languageDropdown")
        verify(!inView(language))
        // Round past the close button, which stands above the entries.
        keyClick(Qt.Key_Tab)
        tryCompare(findChild(board, "closeMenuButton"), "activeFocus", true)
        keyClick(Qt.Key_Tab)
        tryVerify(() => inView(language))
    }

    // Without a usable history the entry is disabled and says why.
    function test_anUnavailableHistoryDisablesTheEntry() {
        const menu = createTemporaryObject(bareMenuComponent, testCase,
                                           {historyAvailable: false, opened: true})
        verify(menu)
        const entry = findChild(menu, "forgetHistoryEntry")
        verify(!entry.enabled)
        compare(entry.Accessible.description, L10n.historyUnavailable)
        verify(findChild(menu, "historyUnavailableLine").visible)
        compare(findChild(menu, "historyUnavailableLine").text, L10n.historyUnavailable)
        menu.historyAvailable = true
        verify(entry.enabled)
        verify(!findChild(menu, "historyUnavailableLine").visible)
    }
}
