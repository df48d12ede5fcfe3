import QtQuick
import QtTest
import Zolvek
import Zolvek.Core
import Zolvek.Test

Item {
    id: root

    width: 1024
    height: 700

    RouteView {
        id: view

        anchors.fill: parent
        initialRoute: "/"
    }

    // Items of the page on show, by object name.
    function item(name) {
        return view.currentItem ? findItem(view.currentItem, name) : null
    }
    function findItem(parent, name) {
        for (let i = 0; i < parent.children.length; ++i) {
            const child = parent.children[i]
            if (child.objectName === name)
                return child
            const found = findItem(child, name)
            if (found)
                return found
        }
        return null
    }
    function allItems(parent, name, into) {
        for (let i = 0; i < parent.children.length; ++i) {
            const child = parent.children[i]
            if (child.objectName === name)
                into.push(child)
            allItems(child, name, into)
        }
        return into
    }

    readonly property string threeCandles: JSON.stringify({
        values: [
            { datetime: "2025-07-03 12:00:00", open: 2340.5, high: 2351.25, low: 2338, close: 2349.75 },
            { datetime: "2025-07-03 10:00:00", open: 2330, high: 2336, low: 2321.5, close: 2334 },
            { datetime: "2025-07-03 11:00:00", open: 2334, high: 2342, low: 2329, close: 2340.5 }
        ]
    })

    TestCase {
        name: "DetailPage"
        when: windowShown

        function init() {
            Navigator.offAllNamed("/")
            tryCompare(Navigator, "currentRoute", "/")
            PagesFixture.clearClipboard()
        }

        function openDetail(row, isToman) {
            PagesFixture.openDetail(JSON.stringify(row), isToman)
            tryCompare(Navigator, "currentRoute", "/currency_board_detail_page")
            tryVerify(() => view.currentItem && view.currentItem.controller
                      && view.currentItem.controller.currencyBoardData.title === row.title)
            tryVerify(() => !view.busy)
        }

        function test_registeredRowInToman() {
            openDetail({ title: "R", image: "", price: 125000.5, buyPrice: 126000, sellPrice: 124000,
                         isRegister: true,
                         cashs: [{ title: "T", price: 125000, buyPrice: 126000 }],
                         remittances: [{ title: "W", price: 1.5, buyPrice: 2, sellPrice: 1 },
                                       { title: "V", price: 3 }] }, true)
            compare(item("rowTitle").text, "R")
            compare(item("price").text, "125,001")
            verify(item("highLowLine").visible)
            compare(item("buyPrice").text, "126,000")
            compare(item("buyPrice").color, "#6aba60")
            compare(item("sellPrice").text, "124,000")
            compare(item("sellPrice").color, "#ff6f62")

            const cash = item("cashPanel")
            compare(findItem(cash, "panelTitle").text, "Cash")
            compare(allItems(cash, "entryTitle", []).length, 1)
            compare(findItem(cash, "entryPrice").text, "125,000")
            compare(findItem(cash, "entryLow").text, "Low : 0")
            compare(findItem(cash, "entryHigh").text, "High : 126,000")
            const transfer = item("transferPanel")
            compare(findItem(transfer, "panelTitle").text, "Transfer")
            compare(allItems(transfer, "entryTitle", []).map(label => label.text), ["W", "V"])

            // The cash entry's share button copies its report and says so.
            const notice = item("shareNotice")
            compare(notice.visible, false)
            mouseClick(findItem(cash, "shareButton"))
            compare(PagesFixture.clipboardText(),
                    "📊 R T\n-----------------------------\n💵 Price: 125000.0\n"
                    + "📉 Price Low: 0\n📈 Price High: 126000.0\n")
            tryCompare(notice, "visible", true)
            tryCompare(notice, "visible", false, 3000)

            // The second transfer entry.
            mouseClick(allItems(transfer, "shareButton", [])[1])
            compare(PagesFixture.clipboardText(),
                    "📊 R V\n-----------------------------\n💵 Price: 3.0\n"
                    + "📉 Price Low: 0\n📈 Price High: 0\n")
        }

        function test_plainRowWithoutQuotes() {
            // isRegister absent, an empty cash list and no remittances at all.
            openDetail({ title: "X", price: 125000.5, buyPrice: 1, cashs: [] }, false)
            compare(item("price").text, "125,000.5000")
            compare(item("highLowLine").visible, false)
            compare(findItem(item("cashPanel"), "panelTitle").text, "Cash")
            compare(findItem(item("transferPanel"), "panelTitle").text, "Transfer")
            compare(allItems(view.currentItem, "entryTitle", []).length, 0)
            compare(allItems(view.currentItem, "shareButton", []).length, 0)
        }

        function test_headerStaysAboveTheScrollingQuotes() {
            const quotes = []
            for (let i = 0; i < 20; ++i)
                quotes.push({ title: "Q" + i, price: i })
            openDetail({ title: "H", price: 1, isRegister: true, cashs: quotes,
                         remittances: quotes }, false)
            const header = item("headerCard")
            const flickable = item("detailFlickable")
            const top = header.mapToItem(null, 0, 0).y
            // The quotes (and the history chart below them) are laid out at the next polish.
            tryVerify(() => flickable.contentHeight > 2 * flickable.height)
            flickable.contentY = flickable.contentHeight - flickable.height
            compare(header.mapToItem(null, 0, 0).y, top)
            // The quotes scroll below the card, never under or over it.
            verify(flickable.mapToItem(null, 0, 0).y >= top + header.height)
        }

        function test_absentPricesShowZero() {
            openDetail({ title: "Z", isRegister: true, cashs: [{ title: "Q" }] }, false)
            compare(item("price").text, "0.0000")
            compare(item("buyPrice").text, "0.0000")
            compare(findItem(item("cashPanel"), "entryPrice").text, "0.0000")
        }
    }

    TestCase {
        name: "ChartPage"
        when: windowShown

        function init() {
            Navigator.offAllNamed("/")
            tryCompare(Navigator, "currentRoute", "/")
        }

        function openChart() {
            PagesFixture.openChart("Gold ounce")
            tryCompare(Navigator, "currentRoute", "/currency_board_chart_page")
            tryVerify(() => view.currentItem && view.currentItem.controller && !view.busy)
        }

        function test_spinnerUntilTheCandlesArrive() {
            PagesFixture.answerSeries(200, threeCandles, 400)
            openChart()
            // Before the first fetch ends: the spinner alone, and dashes in the header.
            verify(item("loadingIndicator").visible)
            compare(item("chart").visible, false)
            compare(item("errorText").visible, false)
            for (const name of ["lastClose", "highestHigh", "lowestLow"])
                compare(item(name).text, "\u2013")

            tryCompare(item("chart"), "visible", true, 5000)
            compare(item("loadingIndicator").visible, false)
            compare(item("rowTitle").text, "Gold ounce")
            compare(item("lastClose").text, "2,349.7500")
            compare(item("highestHigh").text, "2,351.2500")
            compare(item("lowestLow").text, "2,321.5000")
            const chart = item("chart")
            compare(chart.chartData.groupCount, 3)
            compare(chart.height, item("chartCard").height - 2 * AppDimens.space12)
            compare(item("chartCard").height, AppDimens.chartHeight)
        }

        function test_tinyValuesKeepThreeSignificantDigits() {
            // The Toman against the dollar: every value below 0.001.
            PagesFixture.answerSeries(200, JSON.stringify({ values: [
                { datetime: "2025-07-03 12:00:00", open: 0.0000121, high: 0.00001233,
                  low: 0.0000120, close: 0.000012127 },
                { datetime: "2025-07-03 11:00:00", open: 0.0000122, high: 0.0000123,
                  low: 0.00001189, close: 0.0000121 }
            ] }))
            openChart()
            tryCompare(item("chart"), "visible", true, 5000)
            compare(item("lastClose").text, "0.0000121")
            compare(item("highestHigh").text, "0.0000123")
            compare(item("lowestLow").text, "0.0000119")
            verify(view.currentItem.chartSummary.indexOf("0.0000121") >= 0,
                   view.currentItem.chartSummary)
        }

        function test_failureShowsNoDataAndATapFetchesAgain() {
            PagesFixture.answerSeries(500, "{\"error\":{\"message\":\"down\"}}")
            openChart()
            const error = item("errorText")
            tryCompare(error, "visible", true, 5000)
            compare(error.text, "No Data")
            compare(error.color, "#ff5252")
            compare(item("chart").visible, false)
            // No candles: a dash, never a price of zero.
            for (const name of ["lastClose", "highestHigh", "lowestLow"])
                compare(item(name).text, "\u2013")

            const before = PagesFixture.seriesRequests
            PagesFixture.answerSeries(200, threeCandles, 200)
            mouseClick(item("chartCard"))
            tryCompare(PagesFixture, "seriesRequests", before + 1)
            // The spinner stands in for the text while the fetch runs.
            tryCompare(item("loadingIndicator"), "visible", true)
            compare(error.visible, false)
            tryCompare(item("chart"), "visible", true, 5000)
            compare(error.visible, false)
        }

        function test_noCandlesLeaveThePanelEmpty() {
            PagesFixture.answerSeries(200, "{\"values\":[]}")
            openChart()
            tryCompare(item("loadingIndicator"), "visible", false, 5000)
            compare(item("chart").visible, false)
            compare(item("errorText").visible, false)
        }
    }
}
