import QtQuick
import QtTest
import Zolvek
import Zolvek.Core
import Zolvek.Test

// The board page's sections under its real controller, fed by the loopback finance service:
// placeholders while loading, the first row, the banner after it, the other rows built lazily,
// the bottom space; the pull, F5, a tap on a row and the add button.
TestCase {
    id: testCase

    name: "BoardPage"
    width: 1024
    height: 700
    visible: true
    when: windowShown

    // Waits on the loopback service end as soon as their condition holds; the bound only stops
    // a run that would hang.
    readonly property int settleTimeout: 30000

    Component {
        id: pageComponent

        CurrencyBoardPage {
            anchors.fill: parent
        }
    }

    // What the controller reported since the page was opened.
    SignalSpy {
        id: boardsApplied
        signalName: "boardCurrenciesChanged"
    }
    SignalSpy {
        id: lettersReceived
        signalName: "letterChanged"
    }
    SignalSpy {
        id: refreshes
        signalName: "refreshingChanged"
    }
    SignalSpy {
        id: sheetRequests
        signalName: "currencySelectionSheetRequested"
    }

    property var page: null
    property var list: null

    function row(symbol, extra) {
        const result = {title: "Title " + symbol, symbol: symbol, price: 1000, isRegister: true,
                        buyPrice: 990, sellPrice: 1010}
        for (const key in extra)
            result[key] = extra[key]
        return result
    }

    function rowsOf(count) {
        const rows = []
        for (let i = 0; i < count; ++i)
            rows.push(row("S" + i))
        return rows
    }

    // What the service answers; a key set to undefined is left out of the JSON.
    function answerBoard(rows) {
        Services.answer("board", 200, JSON.stringify(rows))
    }
    function answerLetter(letter) {
        Services.answer("letter", 200, JSON.stringify(letter))
    }

    // The page as the board route shows it; its controller starts loading after the next frame.
    function openPage() {
        page = createTemporaryObject(pageComponent, testCase)
        verify(page)
        verify(page.controller)
        list = findChild(page, "boardList")
        verify(list)
        for (const spy of [boardsApplied, lettersReceived, refreshes, sheetRequests]) {
            spy.target = page.controller
            spy.clear()
        }
    }

    // Until the first board and letter answers have been handled.
    function waitForFirstLoad() {
        tryVerify(() => boardsApplied.count > 0 && lettersReceived.count > 0
                        && !page.controller.isLoading, settleTimeout, "the first load")
        // The page puts the list back in place right after new rows arrive, in a moment.
        wait(0)
    }

    function openLoadedPage() {
        openPage()
        waitForFirstLoad()
    }

    function init() {
        TestBoard.reset()
        // No rate groups: prices show as the service sends them.
        Services.answer("rateGroups", 200, "{}")
    }

    function cleanup() {
        // Nothing stays waiting on the service once the case is over.
        Services.release()
        for (const spy of [boardsApplied, lettersReceived, refreshes, sheetRequests])
            spy.target = null
        page = null
        list = null
    }

    // The visible items of one objectName under the list's content, top to bottom.
    function shown(objectName) {
        const found = []
        const visit = item => {
            if (!item || !item.visible)
                return
            if (item.objectName === objectName)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                visit(item.children[i])
        }
        visit(list.parent) // the list and the placeholders beside it
        return found.sort((a, b) => a.mapToItem(list, 0, 0).y - b.mapToItem(list, 0, 0).y)
    }

    function titlesShown() {
        return shown("boardRow").map(item => findChild(item, "title").text)
    }

    function test_loadingShowsEightPlaceholdersOnly() {
        answerBoard(rowsOf(3))
        answerLetter({name: "News"})
        openLoadedPage()
        tryVerify(() => shown("boardRow").length === 3)
        compare(shown("letterBanner").length, 1)

        // A reload in flight, as the periodic refresh starts one.
        Services.hold()
        TestBoard.reloadAsTheTimerDoes()
        verify(page.controller.isLoading)
        tryCompare(list, "visible", false)
        tryVerify(() => shown("boardPlaceholder").length === 8)
        compare(shown("boardRow").length, 0)
        compare(shown("letterBanner").length, 0)

        Services.release()
        tryVerify(() => shown("boardRow").length === 3, settleTimeout)
        compare(shown("boardPlaceholder").length, 0)
        compare(shown("letterBanner").length, 1)
    }

    function test_loadingBeforeAnyRowsShowsThePlaceholders() {
        // As at start: the first answer has not come, the list has never had rows.
        answerBoard(rowsOf(2))
        Services.hold()
        openPage()
        tryVerify(() => shown("boardPlaceholder").length === 8, settleTimeout)
        verify(page.controller.isLoading)
        compare(shown("boardRow").length, 0)
        Services.release()
        tryVerify(() => shown("boardRow").length === 2, settleTimeout)
        compare(shown("boardPlaceholder").length, 0)
    }

    function test_noRowsShowsNoBannerButTheBottomSpace() {
        answerBoard([])
        openLoadedPage()
        tryVerify(() => shown("listBottomInset").length === 1)
        compare(list.count, 0)
        compare(shown("boardRow").length, 0)
        compare(shown("letterBanner").length, 0)
        compare(shown("boardPlaceholder").length, 0)
        compare(shown("listBottomInset")[0].height, AppDimens.listBottomInset)
        // Not blank: it says that no row is chosen.
        compare(shown("emptyBoard").length, 1)
    }

    // Started with the service failing and nothing kept: once the requests are over the page
    // says why, with the next try, as an alert; "Try again" asks at once and the rows come.
    function test_aFailedStartSaysWhyAndTriesAgain() {
        Services.answer("board", 503, JSON.stringify({error: {message: "resting"}}))
        openPage()
        tryVerify(() => shown("emptyBoard").length === 1, settleTimeout)
        const notice = shown("emptyBoard")[0]
        compare(findChild(notice, "emptyBoardTitle").text, L10n.serviceUnreachable)
        verify(/^Next try at \d\d:\d\d$/.test(findChild(notice, "emptyBoardDetail").text))
        compare(notice.Accessible.role, Accessible.AlertMessage)
        compare(notice.Accessible.name, L10n.serviceUnreachable + " "
                + findChild(notice, "emptyBoardDetail").text)
        compare(shown("boardPlaceholder").length, 0)
        compare(shown("boardRow").length, 0)

        const action = findChild(notice, "customButtonControl")
        compare(action.Accessible.name, "Try again")
        answerBoard(rowsOf(2))
        action.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        tryVerify(() => shown("boardRow").length === 2, settleTimeout)
        compare(shown("emptyBoard").length, 0)
    }

    // The chosen rows are none of the board's: the page says so, points at the add button,
    // and its own button opens the sheet.
    function test_anEmptySelectionPointsAtTheAddButton() {
        Services.setPreference("saved_currencies", ["GONE"])
        answerBoard(rowsOf(2))
        openLoadedPage()
        tryVerify(() => shown("emptyBoard").length === 1)
        const notice = shown("emptyBoard")[0]
        compare(findChild(notice, "emptyBoardTitle").text, "No currencies chosen.")
        compare(findChild(notice, "emptyBoardDetail").text,
                "Choose the rates to show with the + button below.")
        const action = findChild(notice, "customButtonControl")
        compare(action.Accessible.name, L10n.manageCurrencies)
        action.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        compare(sheetRequests.count, 1)
    }

    // The board has answered with nothing to show and the letter is slow: the placeholders
    // stay while it runs (never a blank page), then the page says why it is empty.
    function test_aRequestStillRunningKeepsThePlaceholders() {
        answerBoard([])
        Services.answerLater("letter", 200, JSON.stringify({name: "Slow"}), 4000)
        openPage()
        tryVerify(() => boardsApplied.count > 0, settleTimeout)
        compare(lettersReceived.count, 0)
        compare(shown("boardPlaceholder").length, 8)
        compare(shown("emptyBoard").length, 0)
        tryVerify(() => lettersReceived.count > 0, settleTimeout)
        tryVerify(() => shown("emptyBoard").length === 1)
        compare(shown("boardPlaceholder").length, 0)
    }

    function test_oneRowThenTheBanner() {
        answerBoard([row("USD")])
        answerLetter({name: "Weekly letter"})
        openLoadedPage()
        tryVerify(() => shown("boardRow").length === 1)
        const first = shown("boardRow")[0]
        const banners = shown("letterBanner")
        compare(banners.length, 1)
        compare(banners[0].height, AppDimens.bannerHeight)
        verify(banners[0].mapToItem(list, 0, 0).y > first.mapToItem(list, 0, 0).y + first.height)
        compare(findChild(banners[0], "letterTitle").text, "Weekly letter")
    }

    function test_manyRowsInOrderWithTheBannerAfterTheFirst() {
        answerBoard([row("USD"), row("EUR"), row("AED"), row("GBP")])
        openLoadedPage()
        tryVerify(() => shown("boardRow").length === 4)
        compare(titlesShown(), ["Title USD", "Title EUR", "Title AED", "Title GBP"])
        const rows = shown("boardRow")
        const bannerY = shown("letterBanner")[0].mapToItem(list, 0, 0).y
        verify(bannerY > rows[0].mapToItem(list, 0, 0).y)
        verify(bannerY < rows[1].mapToItem(list, 0, 0).y)
    }

    function test_rowsAreBuiltLazily() {
        answerBoard(rowsOf(60))
        openLoadedPage()
        tryCompare(list, "count", 60)
        tryVerify(() => shown("boardRow").length > 1, settleTimeout, "some rows are built")
        const built = shown("boardRow").length
        verify(built < 30, "only the rows near the view are built, not " + built)
        list.positionViewAtEnd()
        tryVerify(() => titlesShown().indexOf("Title S59") >= 0, settleTimeout,
                  "the last row is built at the end")
    }

    function test_pricesFollowTheDisplayCurrency_data() {
        return [
            {tag: "dollar", currency: CurrencyConvertorType.CurrencyConvertorType.dollar, symbol: "USD",
             price: 12345.678, expected: "12,345.6780"},
            {tag: "dollar, TMN row", currency: CurrencyConvertorType.CurrencyConvertorType.dollar, symbol: "TMN",
             price: 52000, expected: "52,000"},
            // The rial row counts rials: with no rate the prices stay in Toman, where the Toman
            // row reads 1 and the rial row ten times that, whatever it was sent (0.1 Toman).
            {tag: "dollar, IRR row", currency: CurrencyConvertorType.CurrencyConvertorType.dollar, symbol: "IRR",
             price: 0.1, expected: "10"},
            // Below 0.001, three significant digits instead of 0.0000.
            {tag: "dollar, tiny price", currency: CurrencyConvertorType.CurrencyConvertorType.dollar, symbol: "TMN2",
             price: 0.0000121271, expected: "0.0000121"},
            {tag: "toman", currency: CurrencyConvertorType.CurrencyConvertorType.toman, symbol: "USD",
             price: 1234567, expected: "1,234,567"},
            {tag: "toman, fraction rounds", currency: CurrencyConvertorType.CurrencyConvertorType.toman, symbol: "EUR",
             price: 1234.5, expected: "1,235"},
            {tag: "euro, missing price", currency: CurrencyConvertorType.CurrencyConvertorType.euro, symbol: "USD",
             price: undefined, expected: "0.0000"},
            {tag: "toman, missing price", currency: CurrencyConvertorType.CurrencyConvertorType.toman, symbol: "USD",
             price: undefined, expected: "0"},
        ]
    }
    function test_pricesFollowTheDisplayCurrency(data) {
        // A row that is not registered shows because the user chose it before.
        Services.setPreference("saved_currencies", [data.symbol])
        answerBoard([{title: "T", symbol: data.symbol, isRegister: false, price: data.price}])
        openLoadedPage()
        // The display currency as the side menu chooses it.
        page.controller.onCurrencyChanged(data.currency)
        compare(page.appController.selectedCurrency, data.currency)
        const priceShown = () => {
            const rows = shown("boardRow")
            return rows.length === 1 ? findChild(rows[0], "price").text : "<" + rows.length + " rows>"
        }
        tryVerify(() => priceShown() === data.expected, settleTimeout, "the price of " + data.tag)
    }

    function test_tapOpensTheRowByIndex() {
        // The second row is not registered: it shows because the user chose it.
        Services.setPreference("saved_currencies", ["USD", "EUR"])
        answerBoard([row("USD"), row("EUR", {isRegister: undefined})])
        openLoadedPage()
        tryVerify(() => shown("boardRow").length === 2)

        // Not registered: its chart, by the hour over the last 25 hours.
        mouseClick(shown("boardRow")[1])
        compare(Navigator.currentRoute, "/currency_board_chart_page")
        compare(Navigator.arguments().currency_board_data.symbol, "EUR")
        compare(Navigator.arguments().time_series_request.symbol, "EUR/USD")
        // Registered: its detail page.
        mouseClick(shown("boardRow")[0])
        compare(Navigator.currentRoute, "/currency_board_detail_page")
        compare(Navigator.arguments().currency_board_data.symbol, "USD")
        compare(Navigator.arguments().is_tmn, false)
        // One row's page at a time: the second took the first one's place.
        compare(Navigator.routeNames, ["/currency_board_page", "/currency_board_detail_page"])
    }

    function test_dragPastTheTopRefreshes_data() {
        return [{tag: "no rows", rows: 0}, {tag: "two rows", rows: 2},
                {tag: "long board", rows: 40}]
    }
    function test_dragPastTheTopRefreshes(data) {
        answerBoard(rowsOf(data.rows))
        openLoadedPage()
        const boardRequests = Services.requestCount("board")
        // The refresh's answer waits until the spinner has been seen.
        Services.hold()
        const x = list.width / 2
        // A short drag is no pull: a pull sets the controller refreshing at once.
        mouseDrag(list, x, 150, 0, 30)
        compare(refreshes.count, 0)
        tryCompare(list, "verticalOvershoot", 0)

        mousePress(list, x, 100)
        for (let y = 110; y <= 400; y += 10)
            mouseMove(list, x, y)
        verify(list.verticalOvershoot < -AppDimens.space60)
        tryVerify(() => findChild(page, "refreshIndicator").visible)
        mouseRelease(list, x, 400)
        compare(refreshes.count, 1)
        verify(page.controller.refreshing)
        verify(findChild(page, "refreshSpinner").visible)
        tryCompare(list, "verticalOvershoot", 0)
        tryVerify(() => Services.requestCount("board") === boardRequests + 1, settleTimeout)

        // The spinner stops once the board answer has been handled.
        Services.release()
        tryCompare(page.controller, "refreshing", false, settleTimeout)
        tryCompare(findChild(page, "refreshSpinner"), "visible", false)
        compare(refreshes.count, 2)
    }

    function test_wheelPastTheTopRefreshes() {
        answerBoard(rowsOf(2))
        openLoadedPage()
        const boardRequests = Services.requestCount("board")
        Services.hold()
        mouseWheel(list, list.width / 2, 200, 0, 120)
        compare(refreshes.count, 0)
        mouseWheel(list, list.width / 2, 200, 0, 120)
        mouseWheel(list, list.width / 2, 200, 0, 120)
        compare(refreshes.count, 1)
        verify(page.controller.refreshing)
        // While the refresh runs, more pulling starts nothing.
        for (let i = 0; i < 4; ++i)
            mouseWheel(list, list.width / 2, 200, 0, 120)
        keyClick(Qt.Key_F5)
        compare(refreshes.count, 1)
        tryVerify(() => Services.requestCount("board") === boardRequests + 1, settleTimeout)

        Services.release()
        tryCompare(page.controller, "refreshing", false, settleTimeout)
        compare(refreshes.count, 2)
        compare(Services.requestCount("board"), boardRequests + 1)
    }

    function test_wheelDownTheListIsNoPull() {
        answerBoard(rowsOf(40))
        openLoadedPage()
        tryCompare(list, "count", 40)
        for (let i = 0; i < 5; ++i)
            mouseWheel(list, list.width / 2, 200, 0, -120)
        tryVerify(() => list.contentY > list.originY)
        // Back up towards the top: the wheel scrolls the list, it does not pull it.
        mouseWheel(list, list.width / 2, 200, 0, 120)
        compare(refreshes.count, 0)
        verify(!page.controller.refreshing)
    }

    function test_f5Refreshes() {
        answerBoard(rowsOf(1))
        openLoadedPage()
        Services.hold()
        keyClick(Qt.Key_F5)
        compare(refreshes.count, 1)
        verify(page.controller.refreshing)
        const spinner = findChild(page, "refreshSpinner")
        tryCompare(spinner, "visible", true)
        Services.release()
        tryCompare(spinner, "visible", false, settleTimeout)
        verify(!page.controller.refreshing)
    }

    function test_bottomFadeLetsPressesThrough() {
        answerBoard(rowsOf(40))
        openLoadedPage()
        tryVerify(() => shown("boardRow").length > 1)
        const fade = findChild(page, "bottomFade")
        compare(fade.height, AppDimens.listBottomInset)
        compare(fade.width, list.width)
        // A point in the fade, beside the add button, over a row.
        let point = null
        let target = null
        for (let y = 4; y < fade.height && !target; y += 8) {
            const p = fade.mapToItem(page, AppDimens.space32, y)
            target = shown("boardRow").find(item => {
                const local = item.mapFromItem(page, p.x, p.y)
                return local.y > 2 && local.y < item.height - 2
            })
            point = p
        }
        verify(target, "a row lies under the fade")
        const title = findChild(target, "title").text
        mouseClick(page, point.x, point.y)
        // That row, registered, opened its detail page.
        compare(Navigator.currentRoute, "/currency_board_detail_page")
        compare(Navigator.arguments().currency_board_data.title, title)
    }

    function test_addButtonOpensTheSheetWithTheShownSymbols() {
        answerBoard([row("USD"), row("EUR"), row("AED")])
        openLoadedPage()
        tryVerify(() => shown("boardRow").length === 3)
        const button = findChild(page, "addButton")
        compare(button.width, AppDimens.space60)
        compare(button.height, AppDimens.space60)
        const centre = button.mapToItem(page, button.width / 2, 0)
        fuzzyCompare(centre.x, page.width / 2, 1)
        verify(button.mapToItem(page, 0, button.height).y < page.height)
        mouseClick(button)
        compare(sheetRequests.count, 1)
        const sheet = findChild(page, "managementSheet")
        tryCompare(sheet, "opened", true)
        compare(sheet.selectedSymbols, ["USD", "EUR", "AED"])
        compare(sheet.currencies.length, 3)
        sheet.toggle("AED")
        sheet.save()
        // The controller keeps the new selection, stores it and shows only those rows.
        compare(page.controller.savedSymbols, ["USD", "EUR"])
        compare(Services.preference("saved_currencies"), ["USD", "EUR"])
        tryVerify(() => shown("boardRow").length === 2)
        compare(titlesShown(), ["Title USD", "Title EUR"])
        tryCompare(sheet, "visible", false)
    }
    // A new board answer while the reader is down the list: the first row in view is found
    // again by its symbol, as far into it as before; when it is gone, the offset is kept.
    function test_refreshKeepsTheReaderInPlace_data() {
        const thirty = rowsOf(30)
        return [
            {tag: "same rows", after: thirty, symbol: "S12"},
            {tag: "rows above removed", after: thirty.slice(5), symbol: "S12"},
            {tag: "rows above added", after: [row("N1"), row("N2")].concat(thirty), symbol: "S12"},
            {tag: "first row in view gone", after: thirty.filter(r => r.symbol !== "S12"),
             symbol: ""}
        ]
    }

    function test_refreshKeepsTheReaderInPlace(data) {
        answerBoard(rowsOf(30))
        openLoadedPage()
        tryCompare(list, "count", 30)
        // Rows the next answer adds are chosen already, so that they are shown.
        page.controller.saveCurrencySelection(["N1", "N2"].concat(rowsOf(30).map(r => r.symbol)))
        // The page puts the list back where it was after the rows are rebuilt, in a moment.
        wait(0)
        list.positionViewAtIndex(12, ListView.Beginning)
        list.contentY += 10
        const before = page.readingPlace()
        compare(before.symbol, "S12")

        answerBoard(data.after)
        const applied = boardsApplied.count
        TestBoard.reloadAsTheTimerDoes()
        tryVerify(() => boardsApplied.count > applied && !page.controller.isLoading
                        && list.count === data.after.length, settleTimeout)
        if (data.symbol !== "") {
            tryVerify(() => page.readingPlace().symbol === data.symbol
                            && Math.abs(page.readingPlace().offset - before.offset) < 1,
                      settleTimeout, JSON.stringify(page.readingPlace()))
        } else {
            tryVerify(() => Math.abs(list.contentY - before.contentY) < 1, settleTimeout,
                      "offset " + list.contentY + ", was " + before.contentY)
        }
        verify(list.visible)
    }

    function test_refreshKeepsTheBannerInPlace() {
        answerBoard(rowsOf(10))
        openLoadedPage()
        tryVerify(() => shown("letterBanner").length === 1)
        const banner = shown("letterBanner")[0]
        list.contentY = banner.mapToItem(list.contentItem, 0, 0).y + 20
        const before = page.readingPlace()
        verify(before.banner)

        // The first row changes: the banner, after whichever row is first, stays in view.
        answerBoard(rowsOf(10).slice(1))
        const applied = boardsApplied.count
        TestBoard.reloadAsTheTimerDoes()
        tryVerify(() => boardsApplied.count > applied && !page.controller.isLoading, settleTimeout)
        tryVerify(() => page.readingPlace().banner
                        && Math.abs(page.readingPlace().offset - before.offset) < 1,
                  settleTimeout, JSON.stringify(page.readingPlace()))
    }

    // The sheet reads the board when it opens and at each tap, never in between; what it
    // shows never moves under the pointer.
    function test_aRefreshWhileTheSheetIsOpenMovesNothingUnderIt() {
        answerBoard(rowsOf(30))
        openLoadedPage()
        tryCompare(list, "count", 30)
        page.controller.showCurrencySelectionBottomSheet()
        const sheet = findChild(page, "managementSheet")
        tryCompare(sheet, "opened", true)
        const sheetList = findChild(sheet.contentItem, "sheetList")
        verify(sheetList)
        tryVerify(() => sheetList.contentHeight > sheetList.height * 2)
        sheetList.contentY = 400
        compare(sheet.entries.length, 30)

        // A board with one row more at its top lands while the sheet is open.
        answerBoard([row("N1")].concat(rowsOf(30)))
        const applied = boardsApplied.count
        TestBoard.reloadAsTheTimerDoes()
        tryVerify(() => boardsApplied.count > applied && !page.controller.isLoading, settleTimeout)
        compare(page.controller.boardCurrencies.length, 31)
        compare(sheet.entries.length, 30)
        compare(sheetList.contentY, 400)

        // The next tap ticks the entry under the pointer, then shows the new board, scrolled
        // where it was.
        let index = -1
        for (let y = 400 + sheetList.height / 2; index < 0; y += 4)
            index = sheetList.indexAt(sheetList.width / 2, y)
        const entry = sheetList.itemAtIndex(index)
        verify(entry)
        const symbol = entry.symbol
        verify(sheet.isSelected(symbol))
        mouseClick(entry)
        verify(!sheet.isSelected(symbol))
        compare(sheet.entries.length, 31)
        compare(sheetList.contentY, 400)
        verify(sheet.isSelected("S0"))
        verify(!sheet.isSelected("N1"))
    }
}
