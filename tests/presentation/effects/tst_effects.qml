import QtQuick
import QtTest
import Zolvek

// The effects as drawn by their baked shaders, read back pixel by pixel over a white ground:
// what the rounded clip cuts, how a shimmer shape draws its band, how the soft shadow fades and
// how far the blur spreads an edge.
TestCase {
    id: testCase

    name: "Effects"
    width: 400
    height: 300
    visible: true
    when: windowShown

    // The ground every case is drawn over.
    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: clipComponent

        Rectangle {
            id: clipped

            property real clipRadius: 16

            width: 100
            height: 60
            color: "red"
            layer.enabled: true
            layer.effect: RoundedClip {
                radius: clipped.clipRadius
            }
        }
    }

    Component {
        id: shimmerShapeComponent

        // A pill with the shimmer's band (a third of its width) where the test puts it.
        ShimmerShape {
            width: 90
            height: 40
            radius: 20
            bandWidth: 30
        }
    }

    Component {
        id: shadowComponent

        SoftShadow {
            x: 100
            y: 100
            width: 120
            height: 80
            glowRadius: 8
            spread: 0.1
            cornerRadius: 8
            color: Qt.rgba(0, 0, 0, 0.5)
        }
    }

    Component {
        id: blurComponent

        // Black before the middle, white after it, across or down; blurred as a layer.
        Item {
            property bool down: false

            width: 100
            height: 100
            layer.enabled: true
            layer.effect: BlurEffect {}

            Rectangle {
                width: parent.down ? 100 : 50
                height: parent.down ? 50 : 100
                color: "black"
            }
        }
    }

    function initTestCase() {
        verify(testCase.GraphicsInfo.api !== GraphicsInfo.Software,
               "shader effects draw nothing in software rendering: run under an X server")
    }

    function grabbed(item) {
        waitForRendering(item)
        return grabImage(item)
    }

    function test_roundedClip_data() {
        return [
            {tag: "centre", radius: 16, x: 50, y: 30, shown: true},
            {tag: "top edge between the corners", radius: 16, x: 50, y: 0, shown: true},
            {tag: "corner", radius: 16, x: 0, y: 0, shown: false},
            {tag: "outside the corner's arc", radius: 16, x: 3, y: 3, shown: false},
            {tag: "inside the corner's arc", radius: 16, x: 7, y: 7, shown: true},
            {tag: "bottom right corner", radius: 16, x: 99, y: 59, shown: false},
            {tag: "square corner", radius: 0, x: 0, y: 0, shown: true},
        ]
    }

    function test_roundedClip(data) {
        const item = createTemporaryObject(clipComponent, testCase, {clipRadius: data.radius})
        const image = grabbed(item)
        // Red where the source shows, the white ground where it is cut.
        compare(image.red(data.x, data.y), 255)
        fuzzyCompare(image.green(data.x, data.y), data.shown ? 0 : 255, 2)
    }

    function test_roundedClipEdgeIsAntialiased() {
        const item = createTemporaryObject(clipComponent, testCase)
        const image = grabbed(item)
        // Along the diagonal through the corner's arc, from the ground into the red: no step
        // back, and at least one pixel partly covered.
        let partial = 0
        let previous = 255
        for (let i = 0; i < 10; ++i) {
            const green = image.green(i, i)
            verify(green <= previous, "green " + green + " after " + previous + " at " + i)
            if (green > 10 && green < 245)
                ++partial
            previous = green
        }
        compare(previous, 0)
        verify(partial >= 1)
    }

    function test_shimmerShape_data() {
        // The shape is #3A403F; the band's middle is white at a quarter, its sides clear.
        const shine = (channel) => 0.75 * channel + 0.25 * 255
        return [
            {tag: "shape, band away", bandStart: 200, x: 45, y: 20, rgb: [0x3A, 0x40, 0x3F]},
            {tag: "band's middle", bandStart: 30, x: 45, y: 20,
             rgb: [shine(0x3A), shine(0x40), shine(0x3F)]},
            {tag: "band's side", bandStart: 45, x: 45, y: 20, rgb: [0x3A, 0x40, 0x3F]},
            {tag: "corner, band away", bandStart: 200, x: 1, y: 1, rgb: [255, 255, 255]},
            {tag: "corner under the band", bandStart: -14, x: 1, y: 1, rgb: [255, 255, 255]},
        ]
    }

    function test_shimmerShape(data) {
        const item = createTemporaryObject(shimmerShapeComponent, testCase,
                                           {bandStart: data.bandStart})
        const image = grabbed(item)
        fuzzyCompare(image.red(data.x, data.y), data.rgb[0], 3)
        fuzzyCompare(image.green(data.x, data.y), data.rgb[1], 3)
        fuzzyCompare(image.blue(data.x, data.y), data.rgb[2], 3)
    }

    function test_softShadow() {
        const shadow = createTemporaryObject(shadowComponent, testCase)
        compare(shadow.reach, 24)
        const image = grabbed(testCase)
        // Half-transparent black inside; the ground from a little past twice glowRadius outside.
        fuzzyCompare(image.red(160, 140), 127.5, 2)
        compare(image.red(100 - 18, 140), 255)
        compare(image.red(160, 100 - 18), 255)
        compare(image.red(220 + 18, 140), 255)
        compare(image.red(160, 180 + 18), 255)
        // About half the colour's strength at the edge.
        fuzzyCompare(image.red(100, 140), 255 * (1 - 0.5 * 0.5), 12)
        // Across the left edge it darkens steadily inward, and reaches outside the rectangle.
        let previous = 255
        for (let x = 100 - 18; x <= 100 + 9; ++x) {
            const red = image.red(x, 140)
            verify(red <= previous, "red " + red + " after " + previous + " at " + x)
            previous = red
        }
        verify(image.red(100 - 3, 140) < 250)
        verify(image.red(100 + 3, 140) > 130)
        // At a corner the shadow is rounded: the diagonal is lighter than the edges beside it.
        verify(image.red(100 - 3, 100 - 3) > image.red(100 - 3, 110))
    }

    function test_blur_data() {
        return [
            {tag: "across", down: false},
            {tag: "down", down: true},
        ]
    }

    function test_blur(data) {
        const item = createTemporaryObject(blurComponent, testCase, {down: data.down})
        const image = grabbed(item)
        const at = position => data.down ? image.red(50, position) : image.red(position, 50)
        // Beyond the six-pixel reach of the taps the halves keep their colour.
        compare(at(43), 0)
        compare(at(56), 255)
        compare(at(5), 0)
        compare(at(95), 255)
        // The edge is spread over several pixels each way, evenly: the pixels either side of
        // it add up to white.
        let previous = 0
        for (let position = 43; position <= 56; ++position) {
            verify(at(position) >= previous, "step back at " + position)
            previous = at(position)
        }
        verify(at(46) > 0)
        verify(at(53) < 255)
        fuzzyCompare(at(49) + at(50), 255, 3)
        verify(at(49) > 40 && at(49) < 128, "edge pixel " + at(49))
    }
}
