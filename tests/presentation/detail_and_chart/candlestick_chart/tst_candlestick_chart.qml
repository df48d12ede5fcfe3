import QtQuick
import QtTest
import Zolvek
import Zolvek.Test

Item {
    id: root

    width: 600
    height: 300

    TextMetrics {
        id: metrics
    }

    Component {
        id: chartComponent

        CandlestickChart {
            width: 548
            height: 222
            font.pixelSize: 14
        }
    }

    // A text as a Text item lays it out, fallback fonts included.
    Component {
        id: shownText

        Text {}
    }

    // What a page would show of the chart's tooltip, through a binding.
    Component {
        id: boundTooltip

        Text {
            property CandlestickChart source
            text: source ? source.tooltipText : ""
        }
    }

    TestCase {
        name: "CandlestickChart"
        when: windowShown

        // Three candles on 0..100 with a step of 25: a rise, a fall, and a flat one.
        function threeCandles() {
            return ChartFixture.data([
                [0, [[10, 90, "#29aa5f", 2], [25, 75, "#29aa5f", 14]]],
                [1, [[20, 60, "#ce453e", 2], [30, 50, "#ce453e", 14]]],
                [2, [[40, 40, "#29aa5f", 2], [40, 40, "#29aa5f", 14]]]
            ], 0, 100, 25, ["09", "10", "11"])
        }

        function makeChart(data) {
            const chart = createTemporaryObject(chartComponent, root, { chartData: data })
            verify(chart)
            return chart
        }

        function test_geometryOfKnownCandles() {
            const chart = makeChart(threeCandles())
            const plot = chart.plotArea()
            // 48 px of value labels on the left, 22 px of hour labels at the bottom.
            compare(plot.x, 48)
            compare(plot.width, 500)
            compare(plot.y + plot.height, 200)
            verify(plot.y > 0 && plot.y < 15)

            // Three equal columns; groups stand in their middles.
            const column = 500 / 3
            fuzzyCompare(chart.xForGroup(0), 48 + column / 2, 1e-9)
            fuzzyCompare(chart.xForGroup(2), 48 + 2.5 * column, 1e-9)

            // The rise's wick spans 10..90, its body 25..75, each centred on its group.
            const wick = chart.barRect(0, 0)
            const body = chart.barRect(0, 1)
            compare(wick.width, 2)
            compare(body.width, 14)
            fuzzyCompare(wick.x + wick.width / 2, chart.xForGroup(0), 1e-9)
            fuzzyCompare(body.x + body.width / 2, chart.xForGroup(0), 1e-9)
            fuzzyCompare(wick.y, plot.y + 0.1 * plot.height, 1e-9)
            fuzzyCompare(wick.height, 0.8 * plot.height, 1e-9)
            fuzzyCompare(body.y, plot.y + 0.25 * plot.height, 1e-9)
            fuzzyCompare(body.height, 0.5 * plot.height, 1e-9)
            // The flat candle's body has no height.
            compare(chart.barRect(2, 1).height, 0)

            // Grid lines at every step, labels at each of them (the ends coincide).
            compare(chart.gridValues(), [0, 25, 50, 75, 100])
            compare(chart.leftLabels(), ["0", "25", "50", "75", "100"])
        }

        function test_leftBandFitsFractionLabels() {
            // A row priced below 1: labels such as 0.002575 need more than the usual 48 px.
            const chart = makeChart(ChartFixture.data([
                [0, [[0.002555, 0.00258, "#29aa5f", 2], [0.00256, 0.002575, "#29aa5f", 14]]]
            ], 0.002555, 0.00258, 0.000005, ["09"]))
            metrics.font = chart.font
            const labels = chart.leftLabels()
            verify(labels.indexOf("0.002575") >= 0, labels.join(" "))
            for (const label of labels) {
                metrics.text = label
                verify(metrics.advanceWidth < chart.leftAxisWidth, label)
            }
            verify(chart.leftAxisWidth > 48)
            compare(chart.plotArea().x, chart.leftAxisWidth)

            // Whole-number labels keep the band at 48 px.
            compare(makeChart(threeCandles()).leftAxisWidth, 48)
        }

        // Dates under the candles of the longer ranges are wider than a candle's column: each
        // stands centred under its candle, and at the two ends inside the chart.
        function test_dateLabelsStayInsideTheChart() {
            const groups = []
            const labels = []
            for (let i = 0; i < 31; ++i) {
                groups.push([i, [[40, 60, "#29aa5f", 2], [45, 55, "#29aa5f", 14]]])
                labels.push(i % 3 === 0 ? "2026-12-" + String(1 + i).padStart(2, "0") : "")
            }
            const chart = makeChart(ChartFixture.data(groups, 0, 100, 25, labels))
            const rects = chart.bottomLabelRects()
            compare(rects.length, 11)
            for (let i = 0; i < rects.length; ++i) {
                const r = rects[i]
                verify(r.x >= 0 && r.x + r.width <= chart.width,
                       "label " + i + " at " + r.x + ".." + (r.x + r.width))
                verify(r.width > 0)
            }
            // The middle ones centred under their candles.
            fuzzyCompare(rects[5].x + rects[5].width / 2, chart.xForGroup(15), 0.5)
            // The last candle's date is moved in: it would stick out centred under it.
            verify(chart.xForGroup(30) + rects[10].width / 2 > chart.width)
            fuzzyCompare(rects[10].x + rects[10].width, chart.width, 0.5)
        }

        function test_paintsBarsOverTheWick() {
            const chart = makeChart(threeCandles())
            waitForRendering(chart)
            const image = grabImage(chart)
            // The middle of the rise's body is the rise colour; the fall's too, in red.
            const rise = image.pixel(Math.round(chart.xForGroup(0)), Math.round(chart.yForValue(50)))
            compare(Qt.colorEqual(rise, "#29aa5f"), true)
            const fall = image.pixel(Math.round(chart.xForGroup(1)), Math.round(chart.yForValue(40)))
            compare(Qt.colorEqual(fall, "#ce453e"), true)
            // Beside a wick, outside the body, nothing of the candle is drawn.
            const beside = image.pixel(Math.round(chart.xForGroup(0)) + 4,
                                       Math.round(chart.yForValue(85)))
            compare(Qt.colorEqual(beside, "#29aa5f"), false)
        }

        // Candles as the chart page gets them from its controller, tooltips included.
        function hourly(count, language) {
            const candles = []
            for (let i = 0; i < count; ++i) {
                const hour = String(i % 24).padStart(2, "0")
                const base = 100 + 10 * Math.sin(i)
                candles.push(["2025-07-03 " + hour + ":00:00", base, base + 6, base - 6, base + 2])
            }
            return ChartFixture.candles(candles, language)
        }

        function isolated(number) {
            return "\u2066" + number + "\u2069"
        }

        function intersects(a, b) {
            return a.x < b.x + b.width && b.x < a.x + a.width
                && a.y < b.y + b.height && b.y < a.y + a.height
        }

        function test_tooltipFollowsThePointer() {
            const chart = makeChart(ChartFixture.candles([
                ["2025-07-03 09:00:00", 25, 90, 10, 75],
                ["2025-07-03 10:00:00", 50, 60, 20, 30],
                ["2025-07-03 11:00:00", 40, 40, 40, 40]
            ], "en"))
            compare(chart.highlightedGroup, -1)
            compare(chart.tooltipText, "")
            compare(chart.tooltipRect().width, 0)

            mouseMove(chart, chart.xForGroup(1) + 20, chart.yForValue(50))
            tryCompare(chart, "highlightedGroup", 1)
            // The candle's hour, then its open, high, low and close.
            compare(chart.tooltipText, [isolated("10:00"), "Open: " + isolated("50.0000"),
                                        "High: " + isolated("60.0000"),
                                        "Low: " + isolated("20.0000"),
                                        "Close: " + isolated("30.0000")].join("\n"))
            verify(chart.tooltipRect().width > 0)

            mouseMove(chart, chart.xForGroup(2), 100)
            tryCompare(chart, "highlightedGroup", 2)
            verify(chart.tooltipText.indexOf("High: " + isolated("40.0000")) > 0)

            // Over the value labels there is no candle, and leaving the chart hides the tooltip.
            mouseMove(chart, 20, 100)
            tryCompare(chart, "highlightedGroup", -1)
            compare(chart.tooltipText, "")
            mouseMove(chart, chart.xForGroup(0), 100)
            tryCompare(chart, "highlightedGroup", 0)
            mouseMove(root, 590, 290)
            tryCompare(chart, "highlightedGroup", -1)
        }

        // New data for the same candles (a change of language) rewrites the tooltip shown.
        function test_tooltipFollowsALanguageChange() {
            const chart = makeChart(hourly(3, "en"))
            const shown = createTemporaryObject(boundTooltip, root, { source: chart })
            chart.highlightAt(chart.xForGroup(1), chart.yForValue(100))
            verify(shown.text.indexOf("\nHigh: ") > 0, shown.text)
            chart.chartData = hourly(3, "fa")
            compare(chart.highlightedGroup, 1)
            verify(shown.text.indexOf("\nسقف: ") > 0, shown.text)
            compare(shown.text, chart.tooltipText)
        }

        // Over the first, a middle and the last candle, in both directions, the tooltip stands
        // in the plot area: clear of the value labels on the left, of the hour labels below, and
        // of the candle it describes.
        function test_tooltipStaysInThePlot_data() {
            const rows = []
            for (const language of ["en", "fa", "ar", "ur", "ps"]) {
                for (const group of [0, 11, 23])
                    rows.push({ tag: language + ", candle " + group, language: language,
                                group: group })
            }
            return rows
        }

        function test_tooltipStaysInThePlot(row) {
            const chart = makeChart(hourly(24, row.language))
            chart.highlightAt(chart.xForGroup(row.group), chart.yForValue(100))
            compare(chart.highlightedGroup, row.group)
            verify(chart.tooltipText.length > 0)
            const tip = chart.tooltipRect()
            const plot = chart.plotArea()
            verify(tip.width > 0 && tip.height > 0)
            verify(tip.x >= plot.x && tip.x + tip.width <= plot.x + plot.width,
                   "x " + tip.x + "+" + tip.width)
            verify(tip.y >= plot.y && tip.y + tip.height <= plot.y + plot.height,
                   "y " + tip.y + "+" + tip.height)
            // The hour labels' band starts where the plot ends.
            verify(tip.y + tip.height <= chart.height - chart.bottomAxisHeight)
            for (const label of chart.leftLabelRects())
                verify(!intersects(tip, label), "over a value label")
            verify(!intersects(tip, chart.barRect(row.group, 0)), "over its wick")
            verify(!intersects(tip, chart.barRect(row.group, 1)), "over its body")

            // It is drawn where it is said to stand: its background, not the plot's.
            waitForRendering(chart)
            const image = grabImage(chart)
            const inside = image.pixel(Math.round(tip.x + tip.width / 2), Math.round(tip.y + 3))
            verify(!Qt.colorEqual(inside, "transparent"), "tooltip drawn")
            const outside = image.pixel(Math.round(tip.x + tip.width / 2),
                                        Math.round(tip.y - 2 >= plot.y ? tip.y - 2
                                                                       : tip.y + tip.height + 2))
            verify(!Qt.colorEqual(outside, inside), "tooltip bounded")
        }

        // No two drawn value labels touch; an end of the axis is labelled only where it keeps
        // clear of the step labels.
        function test_leftLabelsNeverTouch_data() {
            return [
                { tag: "thousands, 61.5k and 62.0k", low: 61540, high: 62010, height: 222,
                  kept: ["62.0k", "61.6k"], leftOut: [] },
                { tag: "thousands, a tight top", low: 61480, high: 62030, height: 222,
                  kept: ["61.5k", "62.0k"], leftOut: [] },
                { tag: "0.00001230 to 0.00001233", low: 0.0000123, high: 0.00001233,
                  height: 222, kept: [], leftOut: [] },
                { tag: "tiny values", low: 0.0000121, high: 0.0000125, height: 222,
                  kept: [], leftOut: [] },
                { tag: "a short chart", low: 50, high: 150, height: 90, kept: [], leftOut: [] },
                { tag: "room for both ends", low: 52.5, high: 147.5, height: 400,
                  kept: ["51", "60", "140", "149"], leftOut: [] },
                { tag: "ends crowding steps", low: 0.5, high: 100.5, height: 222,
                  kept: ["0", "20", "40", "60", "80", "100"], leftOut: ["-2", "103"] },
                // The top end's line lies just one label height above the step line of 100:
                // its label would sit on the step's.
                { tag: "an end one label height above a step", endAbove100: true, height: 222,
                  kept: ["0", "100"], leftOut: [] }
            ]
        }

        function test_leftLabelsNeverTouch(row) {
            const chart = makeChart(ChartFixture.candles([
                ["2025-07-03 09:00:00", row.low, row.low, row.low, row.low],
                ["2025-07-03 10:00:00", row.high, row.high, row.high, row.high]
            ], "en"))
            chart.height = row.height
            if (row.endAbove100) {
                const h = chart.leftLabelRects()[0].height
                const p = chart.plotArea().height
                // On 0..maxY, the line of 100 lies (maxY - 100) / maxY * p below the top.
                const maxY = 100 * p / (p - h - 1e-6)
                chart.chartData = ChartFixture.data([], 0, maxY, 20, [])
                verify(Math.abs(chart.yForValue(100) - chart.yForValue(maxY) - h) < 1e-3)
                verify(chart.leftLabels().indexOf(String(Math.round(maxY))) < 0,
                       chart.leftLabels().join(" "))
            }
            const labels = chart.leftLabels()
            const rects = chart.leftLabelRects()
            compare(rects.length, labels.length)
            verify(labels.length >= 2, labels.join(" "))
            for (let i = 0; i < rects.length; ++i) {
                const a = rects[i]
                verify(a.y >= 0 && a.y + a.height <= chart.height, labels[i] + " inside")
                for (let j = i + 1; j < rects.length; ++j) {
                    const b = rects[j]
                    // At least a pixel apart.
                    verify(a.y + a.height + 1 <= b.y || b.y + b.height + 1 <= a.y,
                           labels[i] + " touches " + labels[j] + " in " + labels.join(" "))
                }
            }
            for (const text of row.kept)
                verify(labels.indexOf(text) >= 0, text + " in " + labels.join(" "))
            for (const text of row.leftOut)
                verify(labels.indexOf(text) < 0, text + " in " + labels.join(" "))
        }

        // The lines of price alerts: dashed across the plot in their colour, each value in a tag
        // against the plot's edge in the value labels' band, where the axis labels give way to
        // the tags; close lines get tags that do not overlap, and all stay inside the item.
        function test_alertLinesAndTheirTags() {
            const chart = makeChart(ChartFixture.withLines(threeCandles(), [
                [80, "80.0000", "#ffb74d"], [20, "20.0000", "#ffb74d"]]))
            const plot = chart.plotArea()
            compare(chart.lineLabels(), ["80.0000", "20.0000"])
            const tags = chart.lineTagRects()
            compare(tags.length, 2)
            for (let i = 0; i < 2; ++i) {
                fuzzyCompare(tags[i].x + tags[i].width, plot.x, 1e-9)
                verify(tags[i].x >= 0)
            }
            fuzzyCompare(tags[0].y + tags[0].height / 2, chart.yForValue(80), 1e-9)
            fuzzyCompare(tags[1].y + tags[1].height / 2, chart.yForValue(20), 1e-9)
            // The band is wide enough for the tags' text.
            metrics.font = chart.font
            metrics.text = "80.0000"
            verify(tags[0].width >= metrics.advanceWidth, tags[0].width)
            // The step labels at 75 and 25 would touch the tags: they give way; the rest stay.
            const labels = chart.leftLabels()
            compare(labels.indexOf("75"), -1, labels.join(" "))
            compare(labels.indexOf("25"), -1, labels.join(" "))
            for (const kept of ["0", "50", "100"])
                verify(labels.indexOf(kept) >= 0, kept + " in " + labels.join(" "))
            for (const label of chart.leftLabelRects()) {
                for (const tag of tags)
                    verify(!intersects(label, tag), "a label under a tag")
            }

            // Drawn: the dashes in the line's colour across the plot, the tag filled with it.
            waitForRendering(chart)
            const image = grabImage(chart)
            const y = Math.round(chart.yForValue(80))
            let dashes = 0
            let gaps = 0
            for (let x = Math.ceil(plot.x) + 2; x < Math.floor(chart.xForGroup(0)) - 10; ++x) {
                if (Qt.colorEqual(image.pixel(x, y), "#ffb74d"))
                    ++dashes
                else
                    ++gaps
            }
            verify(dashes > 0 && gaps > 0, dashes + " dashes, " + gaps + " gaps")
            compare(Qt.colorEqual(image.pixel(Math.round(tags[0].x + 2),
                                              Math.round(tags[0].y + 2)), "#ffb74d"), true)

            // Two lines a value apart: their tags stack clear of each other, inside the item;
            // one at the very top stays inside too.
            chart.chartData = ChartFixture.withLines(threeCandles(), [
                [50, "50.0000", "#ffb74d"], [51, "51.0000", "#ffb74d"],
                [100, "100.0000", "#ffb74d"]])
            const stacked = chart.lineTagRects()
            compare(chart.lineLabels(), ["100.0000", "51.0000", "50.0000"])
            for (let i = 0; i < stacked.length; ++i) {
                verify(stacked[i].y >= 0 && stacked[i].y + stacked[i].height <= chart.height)
                for (let j = i + 1; j < stacked.length; ++j)
                    verify(!intersects(stacked[i], stacked[j]), "tags " + i + " and " + j)
            }

            // Persian digits come from a fallback font: the tag is as wide as the text laid out,
            // not as the chart font's own metrics would have it.
            const persian = "\u06F2\u066C\u06F3\u06F8\u06F0\u066B\u06F0\u06F0\u06F0\u06F0"
            chart.font.family = "iranSansEn"
            chart.chartData = ChartFixture.withLines(threeCandles(), [[60, persian, "#ffb74d"]])
            const laidOut = createTemporaryObject(shownText, root,
                                                  { text: persian, font: chart.font })
            verify(chart.lineTagRects()[0].width >= laidOut.implicitWidth,
                   chart.lineTagRects()[0].width + " < " + laidOut.implicitWidth)
            verify(chart.lineTagRects()[0].x >= 0)

            // A long value widens the band rather than being cut.
            chart.chartData = ChartFixture.withLines(threeCandles(), [
                [60, "1,234,567,890", "#ffb74d"]])
            metrics.text = "1,234,567,890"
            verify(chart.leftAxisWidth >= metrics.advanceWidth, chart.leftAxisWidth)
            compare(chart.plotArea().x, chart.leftAxisWidth)
        }

        function test_touchShowsTheTooltipOfTheTouchedBar() {
            const chart = makeChart(hourly(3, "en"))
            const touch = touchEvent(chart)
            touch.press(0, chart, chart.xForGroup(2), 120).commit()
            tryCompare(chart, "highlightedGroup", 2)
            touch.release(0, chart, chart.xForGroup(2), 120).commit()
        }

        function test_zeroHeightRangeDrawsOnTheMiddleLine() {
            // Every candle at one price: minY equals maxY, handed over unchanged.
            const chart = makeChart(ChartFixture.data([
                [0, [[5, 5, "#29aa5f", 2], [5, 5, "#29aa5f", 14]]],
                [1, [[5, 5, "#29aa5f", 2], [5, 5, "#29aa5f", 14]]]
            ], 5, 5, 1, ["00", "01"]))
            const plot = chart.plotArea()
            const middle = plot.y + plot.height / 2
            compare(chart.yForValue(5), middle)
            compare(chart.yForValue(1000), middle)
            compare(chart.barRect(1, 1).y, middle)
            compare(chart.barRect(1, 1).height, 0)
            compare(chart.gridValues(), [5])
            compare(chart.leftLabels(), ["5"])
            // It paints: the flat bodies show as a hairline on the middle line.
            waitForRendering(chart)
            const image = grabImage(chart)
            compare(Qt.colorEqual(image.pixel(Math.round(chart.xForGroup(0)), Math.floor(middle)),
                                  "#29aa5f"), true)
        }

        function test_noCandlesDrawsTheFrameOnly() {
            const chart = makeChart(ChartFixture.data([], 0, 1, 0.2, []))
            compare(chart.chartData.groupCount, 0)
            compare(chart.groupAt(300, 100), -1)
            compare(chart.gridValues().length, 6)
            waitForRendering(chart)
        }
    }
}
