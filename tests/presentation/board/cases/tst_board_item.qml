import QtQuick
import QtTest
import Zolvek
import Zolvek.Core
import Zolvek.Test

// The row card and its icon: the lines shown, the numbers, the shrinking price, the colours of
// the high and low prices, and the icon's picture, spinner and money-sign fallback.
TestCase {
    id: testCase

    name: "BoardItem"
    width: 800
    height: 400
    visible: true
    when: windowShown

    // Waits on the picture server and the animation end as soon as their condition holds; the
    // bound only stops a run that would hang.
    readonly property int settleTimeout: 30000

    function cleanup() {
        TestBoard.releasePictures()
    }

    Component {
        id: itemComponent

        CurrencyBoardItem {
            width: 700
        }
    }
    Component {
        id: iconComponent

        CurrencyNetworkImage {
            width: 60
            height: 60
        }
    }
    Component {
        id: shimmerComponent

        ItemCurrencyBoardShimmer {
            width: 700
        }
    }

    function makeItem(fields, isToman) {
        const item = createTemporaryObject(itemComponent, testCase,
                                           {currency: TestBoard.rowOf(fields), isToman: isToman})
        verify(item)
        return item
    }

    function test_registeredRowShowsHighAndLow() {
        const item = makeItem({title: "Dollar", symbol: "USD", price: 1.5, buyPrice: 1.25,
                               sellPrice: 1.75, isRegister: true}, false)
        compare(findChild(item, "title").text, "Dollar")
        compare(findChild(item, "title").font.bold, true)
        compare(findChild(item, "price").text, "1.5000")
        compare(findChild(item, "price").font.bold, true)
        verify(findChild(item, "highLowLine").visible)
        const buy = findChild(item, "buyPrice")
        const sell = findChild(item, "sellPrice")
        compare(buy.text, "1.2500")
        compare(sell.text, "1.7500")
        compare(buy.color, Qt.color("#65E554"))
        compare(sell.color, Qt.color("#F96262"))
    }

    // The day's change after the name: arrow, number and percent sign in the language shown,
    // the rise and fall colours (none for 0.00), and the words a screen reader says at the end
    // of the row's name. No change: nothing at all.
    function test_theDayChangeIsShownAndSpoken_data() {
        const name = "US dollar, 1.0850; High 1.0883; Low 1.0817"
        return [{tag: "a rise", language: "en", change: 1.24, text: "\u25B2 1.24 %",
                 color: "#29AA5F", spoken: name + "; up 1.24 percent in 24 hours"},
                {tag: "a fall", language: "en", change: -0.8, text: "\u25BC 0.80 %",
                 color: "#CE453E", spoken: name + "; down 0.80 percent in 24 hours"},
                {tag: "unchanged", language: "en", change: 0, text: "0.00 %", color: "",
                 spoken: name + "; unchanged in 24 hours"},
                {tag: "none", language: "en", change: undefined, text: "", color: "",
                 spoken: name},
                {tag: "a rise in Persian", language: "fa", change: 1.24,
                 text: "\u25B2 \u06F1\u066B\u06F2\u06F4\u066A", color: "#29AA5F",
                 spoken: "; ۱٫۲۴ درصد افزایش در ۲۴ ساعت"},
                // Only Persian has digits of its own; German writes numbers as English does.
                {tag: "a fall in German", language: "de", change: -12.5, text: "\u25BC 12.50 %",
                 color: "#CE453E", spoken: "um 12.50 Prozent gefallen in 24 Stunden"}]
    }
    function test_theDayChangeIsShownAndSpoken(data) {
        TestBoard.setLanguage(data.language)
        try {
            const fields = {title: "US dollar", symbol: "USD", price: 1.085, buyPrice: 1.0883,
                            sellPrice: 1.0817, isRegister: true}
            const plain = makeItem(fields, false)
            const item = createTemporaryObject(itemComponent, testCase,
                                               {currency: TestBoard.rowOf(fields),
                                                isToman: false, dayChange: data.change})
            verify(item)
            const change = findChild(item, "dayChange")
            compare(change.visible, data.text !== "")
            if (data.text !== "")
                compare(change.text, data.text)
            compare(change.color, data.color !== "" ? Qt.color(data.color)
                                                    : findChild(item, "title").color)
            if (data.language === "en")
                compare(item.Accessible.name, data.spoken)
            else
                verify(item.Accessible.name.indexOf(data.spoken) >= 0, item.Accessible.name)
            // The name, the price and the card's height stay where they are.
            waitForRendering(item)
            compare(item.implicitHeight, plain.implicitHeight)
            compare(findChild(item, "title").x, findChild(plain, "title").x)
            const price = findChild(item, "price")
            const plainPrice = findChild(plain, "price")
            compare(price.fontInfo.pixelSize, plainPrice.fontInfo.pixelSize)
            compare(price.mapToItem(item, price.width, 0).x,
                    plainPrice.mapToItem(plain, plainPrice.width, 0).x)
        } finally {
            TestBoard.setLanguage("en")
        }
    }

    // A row with the keyboard's focus keeps the name it was reached with while a change
    // arrives; moving on and back reads the new one.
    function test_theFocusedRowKeepsItsNameWhileTheChangeArrives() {
        const item = makeItem({title: "Euro", symbol: "EUR", price: 1.2}, false)
        item.forceActiveFocus()
        compare(item.Accessible.name, "Euro, 1.2000")
        item.dayChange = 2.5
        compare(item.Accessible.name, "Euro, 1.2000")
        item.focus = false
        compare(item.Accessible.name, "Euro, 1.2000; up 2.50 percent in 24 hours")
    }

    function test_highLowLineOnlyOnRegisteredRows_data() {
        return [{tag: "true", isRegister: true, shown: true},
                {tag: "false", isRegister: false, shown: false},
                {tag: "missing", isRegister: undefined, shown: false}]
    }
    function test_highLowLineOnlyOnRegisteredRows(data) {
        const fields = {title: "Gold", symbol: "XAU", price: 3}
        if (data.isRegister !== undefined)
            fields.isRegister = data.isRegister
        const item = makeItem(fields, true)
        compare(findChild(item, "highLowLine").visible, data.shown)
    }

    function test_missingNumbersShowAsZero() {
        const item = makeItem({symbol: "USD", isRegister: true}, false)
        compare(findChild(item, "title").text, "")
        compare(findChild(item, "price").text, "0.0000")
        compare(findChild(item, "buyPrice").text, "0.0000")
        compare(findChild(item, "sellPrice").text, "0.0000")
        const toman = makeItem({symbol: "USD", isRegister: true}, true)
        compare(findChild(toman, "price").text, "0")
    }

    // Below 0.001 a price keeps three significant digits, so that it never reads as zero;
    // in Toman it stays a whole number.
    function test_tinyPricesKeepThreeSignificantDigits_data() {
        return [{tag: "Toman in dollars", price: 0.0000121271, isToman: false, text: "0.0000121"},
                {tag: "Iraqi dinar in dollars", price: 0.00080749, isToman: false,
                 text: "0.000807"},
                {tag: "exponent form in its text", price: 1.5e-7, isToman: false,
                 text: "0.000000150"},
                {tag: "negative", price: -0.000456, isToman: false, text: "-0.000456"},
                {tag: "at 0.001 four decimals", price: 0.001, isToman: false, text: "0.0010"},
                {tag: "whole in Toman", price: 0.0000121271, isToman: true, text: "0"}]
    }
    function test_tinyPricesKeepThreeSignificantDigits(data) {
        const item = makeItem({title: "Toman", symbol: "X", price: data.price,
                               buyPrice: data.price, sellPrice: data.price, isRegister: true},
                              data.isToman)
        compare(findChild(item, "price").text, data.text)
        compare(findChild(item, "buyPrice").text, data.text)
        compare(findChild(item, "sellPrice").text, data.text)
        verify(item.spokenText.indexOf(data.text) > 0, item.spokenText)
    }

    function test_longPriceShrinksToOneLineDownTo12px() {
        const item = makeItem({title: "Bitcoin", symbol: "BTC", price: 123456789012.3456}, false)
        const price = findChild(item, "price")
        const fullSize = price.font.pixelSize
        item.width = 320
        waitForRendering(item)
        verify(price.fontInfo.pixelSize < fullSize, "shrinks: " + price.fontInfo.pixelSize)
        verify(price.fontInfo.pixelSize >= 12)
        compare(price.lineCount, 1)
        item.width = 200
        waitForRendering(item)
        compare(price.fontInfo.pixelSize, 12)
        compare(price.lineCount, 1)
    }

    function test_tapSignals() {
        const item = makeItem({title: "Dollar", symbol: "USD", price: 1}, false)
        const spy = createTemporaryObject(signalSpyComponent, testCase,
                                          {target: item, signalName: "tapped"})
        mouseClick(item)
        compare(spy.count, 1)
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    function test_iconFallbackForUnusableAddresses_data() {
        return [
            {tag: "empty", url: ""},
            {tag: "file", url: "file:///usr/share/icons/hicolor/48x48/apps/zolvek.png"},
            {tag: "qrc", url: "qrc:/qt-project.org/imports/QtQuick/Controls/Material/images/check.png"},
            {tag: "data", url: "data:image/png;base64,iVBORw0KGgo="},
            {tag: "no scheme", url: "cdn.example.com/usd.png"},
        ]
    }
    function test_iconFallbackForUnusableAddresses(data) {
        const icon = createTemporaryObject(iconComponent, testCase, {imageUrl: data.url})
        verify(icon)
        const picture = findChild(icon, "picture")
        compare(String(picture.source), "")
        verify(icon.failed)
        verify(findChild(icon, "fallback").visible)
        verify(!findChild(icon, "spinner").visible)
    }

    function test_iconLoadsThroughTheCache() {
        TestBoard.holdPictures()
        const icon = createTemporaryObject(iconComponent, testCase,
                                           {imageUrl: " " + TestBoard.pictureUrl("/slow.png") + " "})
        const spinner = findChild(icon, "spinner")
        const fallback = findChild(icon, "fallback")
        const picture = findChild(icon, "picture")
        tryCompare(spinner, "visible", true)
        verify(!fallback.visible)
        TestBoard.releasePictures()
        tryCompare(picture, "status", Image.Ready, settleTimeout)
        verify(picture.visible)
        verify(!spinner.visible)
        verify(!fallback.visible)
        compare(picture.height, icon.height)
    }

    function test_iconFallbackWhenTheLoadFails() {
        const icon = createTemporaryObject(iconComponent, testCase,
                                           {imageUrl: TestBoard.pictureUrl("/missing.png")})
        tryCompare(icon, "failed", true, settleTimeout)
        verify(findChild(icon, "fallback").visible)
        verify(!findChild(icon, "spinner").visible)
    }

    function test_placeholderShapesAndSweep() {
        const shimmer = createTemporaryObject(shimmerComponent, testCase)
        verify(shimmer)
        const circle = findChild(shimmer, "placeholderCircle")
        compare(circle.width, AppDimens.space44)
        compare(circle.radius, circle.width / 2)
        const shapes = findChild(shimmer, "placeholderShapes")
        const sweep = findChild(shimmer, "sweep")
        compare(sweep.duration, 1500)
        verify(sweep.loops < 0, "loops forever")
        verify(sweep.running)
        compare(shimmer.bandWidth, shapes.width / 3)
        // Every shape draws the same band: its start is the band's, seen from the shape.
        const bars = []
        for (let i = 0; i < shapes.children.length; ++i) {
            const child = shapes.children[i]
            if (child.objectName === "placeholderBar")
                bars.push(child)
            for (let j = 0; j < child.children.length; ++j) {
                if (child.children[j].objectName === "placeholderBar")
                    bars.push(child.children[j])
            }
        }
        compare(bars.length, 3)
        for (const shape of [circle].concat(bars)) {
            fuzzyCompare(shape.bandStart, shimmer.bandX - shape.mapToItem(shapes, 0, 0).x, 0.5)
            compare(shape.bandWidth, shimmer.bandWidth)
        }
        // Left to right, and again: sampled until the band has been seen doing both.
        let previous = shimmer.bandX
        let wrapped = false
        let advanced = false
        tryVerify(() => {
            if (shimmer.bandX > previous)
                advanced = true
            else if (shimmer.bandX < previous)
                wrapped = true
            previous = shimmer.bandX
            return advanced && wrapped
        }, settleTimeout, "the band moves right and starts again")
    }
}
