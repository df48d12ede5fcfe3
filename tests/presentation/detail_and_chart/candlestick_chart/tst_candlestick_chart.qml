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

        function test_tooltipFollowsThePointer() {
            const chart = makeChart(threeCandles())
            compare(chart.highlightedGroup, -1)
            compare(chart.tooltipText, "")

            mouseMove(chart, chart.xForGroup(1) + 20, chart.yForValue(50))
            tryCompare(chart, "highlightedGroup", 1)
            compare(chart.tooltipText, "20.0000 – 60.0000\n30.0000 – 50.0000")
            // The tooltip stands above the bar, inside the chart.
            const tip = chart.tooltipRect()
            verify(tip.y + tip.height <= chart.barRect(1, 0).y)
            verify(tip.x >= 0 && tip.x + tip.width <= chart.width)

            // A flat candle shows one value per bar.
            mouseMove(chart, chart.xForGroup(2), 100)
            tryCompare(chart, "highlightedGroup", 2)
            compare(chart.tooltipText, "40.0000\n40.0000")

            // Over the first and the last candle too, the tooltip stays inside the chart.
            for (const group of [0, 2]) {
                mouseMove(chart, chart.xForGroup(group), 100)
                tryCompare(chart, "highlightedGroup", group)
                const edge = chart.tooltipRect()
                verify(edge.x >= 0 && edge.x + edge.width <= chart.width, "group " + group)
            }

            // Over the value labels there is no bar, and leaving the chart hides the tooltip.
            mouseMove(chart, 20, 100)
            tryCompare(chart, "highlightedGroup", -1)
            mouseMove(chart, chart.xForGroup(0), 100)
            tryCompare(chart, "highlightedGroup", 0)
            mouseMove(root, 590, 290)
            tryCompare(chart, "highlightedGroup", -1)
        }

        function test_touchShowsTheTooltipOfTheTouchedBar() {
            const chart = makeChart(threeCandles())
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
