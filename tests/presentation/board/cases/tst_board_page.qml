import QtQuick
import QtTest
import Zolvek
import Zolvek.Core
import Zolvek.Test

// The board page's sections under the stand-in controller: placeholders while loading, the
// first row, the banner after it, the other rows built lazily, the bottom space; the pull, F5
// and the add button.
TestCase {
    id: testCase

    name: "BoardPage"
    width: 1024
    height: 700
    visible: true
    when: windowShown

    Component {
        id: pageComponent

        CurrencyBoardPage {
            anchors.fill: parent
        }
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

    function init() {
        TestBoard.reset()
        page = createTemporaryObject(pageComponent, testCase)
        verify(page)
        list = findChild(page, "boardList")
        verify(list)
    }

    function cleanup() {
        page = null
        list = null
        TestBoard.reset()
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
        TestBoard.setRows(rowsOf(3))
        TestBoard.setLetter({name: "News"})
        TestBoard.setLoading(true)
        tryCompare(list, "count", 0)
        waitForRendering(list)
        compare(shown("boardPlaceholder").length, 8)
        compare(shown("boardRow").length, 0)
        compare(shown("letterBanner").length, 0)

        TestBoard.setLoading(false)
        tryVerify(() => shown("boardRow").length === 3)
        compare(shown("boardPlaceholder").length, 0)
        compare(shown("letterBanner").length, 1)
    }

    function test_loadingBeforeAnyRowsShowsThePlaceholders() {
        // As at start: the first answer has not come, the list has never had rows.
        TestBoard.setLoading(true)
        tryVerify(() => shown("boardPlaceholder").length === 8)
        compare(shown("boardRow").length, 0)
        TestBoard.setRows(rowsOf(2))
        TestBoard.setLoading(false)
        tryVerify(() => shown("boardRow").length === 2)
        compare(shown("boardPlaceholder").length, 0)
    }

    function test_noRowsShowsNoBannerButTheBottomSpace() {
        TestBoard.setRows([])
        waitForRendering(list)
        compare(shown("boardRow").length, 0)
        compare(shown("letterBanner").length, 0)
        compare(shown("boardPlaceholder").length, 0)
        const inset = shown("listBottomInset")
        compare(inset.length, 1)
        compare(inset[0].height, AppDimens.listBottomInset)
    }

    function test_oneRowThenTheBanner() {
        TestBoard.setRows([row("USD")])
        TestBoard.setLetter({name: "Weekly letter"})
        tryVerify(() => shown("boardRow").length === 1)
        const first = shown("boardRow")[0]
        const banners = shown("letterBanner")
        compare(banners.length, 1)
        compare(banners[0].height, AppDimens.bannerHeight)
        verify(banners[0].mapToItem(list, 0, 0).y > first.mapToItem(list, 0, 0).y + first.height)
        compare(findChild(banners[0], "letterTitle").text, "Weekly letter")
    }

    function test_manyRowsInOrderWithTheBannerAfterTheFirst() {
        TestBoard.setRows([row("USD"), row("EUR"), row("AED"), row("GBP")])
        tryVerify(() => shown("boardRow").length === 4)
        compare(titlesShown(), ["Title USD", "Title EUR", "Title AED", "Title GBP"])
        const rows = shown("boardRow")
        const bannerY = shown("letterBanner")[0].mapToItem(list, 0, 0).y
        verify(bannerY > rows[0].mapToItem(list, 0, 0).y)
        verify(bannerY < rows[1].mapToItem(list, 0, 0).y)
    }

    function test_rowsAreBuiltLazily() {
        TestBoard.setRows(rowsOf(60))
        tryCompare(list, "count", 60)
        waitForRendering(list)
        const built = shown("boardRow").length
        verify(built > 1, "some rows are built")
        verify(built < 30, "only the rows near the view are built, not " + built)
        list.positionViewAtEnd()
        waitForRendering(list)
        const last = shown("boardRow").map(item => findChild(item, "title").text)
        verify(last.indexOf("Title S59") >= 0)
    }

    function test_pricesFollowTheDisplayCurrency_data() {
        return [
            {tag: "dollar", currency: CurrencyConvertorType.CurrencyConvertorType.dollar, symbol: "USD",
             price: 12345.678, expected: "12,345.6780"},
            {tag: "dollar, TMN row", currency: CurrencyConvertorType.CurrencyConvertorType.dollar, symbol: "TMN",
             price: 52000, expected: "52,000"},
            {tag: "dollar, IRR row", currency: CurrencyConvertorType.CurrencyConvertorType.dollar, symbol: "IRR",
             price: 5200.4, expected: "5,200"},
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
        TestBoard.setSelectedCurrency(data.currency)
        const fields = {title: "T", symbol: data.symbol, isRegister: false}
        if (data.price !== undefined)
            fields.price = data.price
        TestBoard.setRows([fields])
        tryVerify(() => shown("boardRow").length === 1)
        compare(findChild(shown("boardRow")[0], "price").text, data.expected)
    }

    function test_tapOpensTheRowByIndex() {
        TestBoard.setRows([row("USD"), row("EUR", {isRegister: undefined})])
        tryVerify(() => shown("boardRow").length === 2)
        mouseClick(shown("boardRow")[1])
        mouseClick(shown("boardRow")[0])
        compare(TestBoard.journal, ["openRow:1", "openRow:0"])
    }

    function test_dragPastTheTopRefreshes_data() {
        return [{tag: "no rows", rows: 0}, {tag: "two rows", rows: 2},
                {tag: "long board", rows: 40}]
    }
    function test_dragPastTheTopRefreshes(data) {
        TestBoard.setRows(rowsOf(data.rows))
        waitForRendering(list)
        const x = list.width / 2
        // A short drag is no pull.
        mouseDrag(list, x, 150, 0, 30)
        wait(50)
        compare(TestBoard.journal, [])
        mousePress(list, x, 100)
        for (let y = 110; y <= 400; y += 10)
            mouseMove(list, x, y)
        verify(list.verticalOvershoot < -AppDimens.space60)
        tryVerify(() => findChild(page, "refreshIndicator").visible)
        mouseRelease(list, x, 400)
        compare(TestBoard.journal, ["pullToRefresh"])
        verify(findChild(page, "refreshSpinner").visible)
        tryCompare(list, "verticalOvershoot", 0)
    }

    function test_wheelPastTheTopRefreshes() {
        TestBoard.setRows(rowsOf(2))
        waitForRendering(list)
        mouseWheel(list, list.width / 2, 200, 0, 120)
        compare(TestBoard.journal, [])
        mouseWheel(list, list.width / 2, 200, 0, 120)
        mouseWheel(list, list.width / 2, 200, 0, 120)
        compare(TestBoard.journal, ["pullToRefresh"])
        // While the refresh runs, more pulling starts nothing.
        for (let i = 0; i < 4; ++i)
            mouseWheel(list, list.width / 2, 200, 0, 120)
        keyClick(Qt.Key_F5)
        compare(TestBoard.journal, ["pullToRefresh"])
    }

    function test_wheelDownTheListIsNoPull() {
        TestBoard.setRows(rowsOf(40))
        waitForRendering(list)
        for (let i = 0; i < 5; ++i)
            mouseWheel(list, list.width / 2, 200, 0, -120)
        tryVerify(() => list.contentY > list.originY)
        // Back up towards the top: the wheel scrolls the list, it does not pull it.
        mouseWheel(list, list.width / 2, 200, 0, 120)
        compare(TestBoard.journal, [])
    }

    function test_f5Refreshes() {
        TestBoard.setRows(rowsOf(1))
        keyClick(Qt.Key_F5)
        compare(TestBoard.journal, ["pullToRefresh"])
        const spinner = findChild(page, "refreshSpinner")
        tryCompare(spinner, "visible", true)
        TestBoard.setRefreshing(false)
        tryCompare(spinner, "visible", false)
    }

    function test_bottomFadeLetsPressesThrough() {
        TestBoard.setRows(rowsOf(40))
        waitForRendering(list)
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
        const index = Number(findChild(target, "title").text.replace("Title S", ""))
        mouseClick(page, point.x, point.y)
        compare(TestBoard.journal, ["openRow:" + index])
    }

    function test_addButtonOpensTheSheetWithTheShownSymbols() {
        TestBoard.setRows([row("USD"), row("EUR"), row("AED")])
        tryVerify(() => shown("boardRow").length === 3)
        const button = findChild(page, "addButton")
        compare(button.width, AppDimens.space60)
        compare(button.height, AppDimens.space60)
        const centre = button.mapToItem(page, button.width / 2, 0)
        fuzzyCompare(centre.x, page.width / 2, 1)
        verify(button.mapToItem(page, 0, button.height).y < page.height)
        mouseClick(button)
        compare(TestBoard.journal, ["showCurrencySelectionBottomSheet"])
        const sheet = findChild(page, "managementSheet")
        tryCompare(sheet, "opened", true)
        compare(sheet.selectedSymbols, ["USD", "EUR", "AED"])
        compare(sheet.currencies.length, 3)
        sheet.toggle("AED")
        sheet.save()
        compare(TestBoard.journal, ["showCurrencySelectionBottomSheet",
                                    "saveCurrencySelection:USD,EUR"])
        tryCompare(sheet, "visible", false)
    }
}
