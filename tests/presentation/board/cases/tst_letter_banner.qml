import QtQuick
import QtTest
import Zolvek
import Zolvek.Core
import Zolvek.Test

// The letter banner's decisions: picture or text, title and description, whether a tap does
// anything, and which links reach the desktop.
TestCase {
    id: testCase

    name: "LetterBanner"
    width: 800
    height: 400
    visible: true
    when: windowShown

    Component {
        id: bannerComponent

        LetterBanner {
            width: 600
            height: AppDimens.bannerHeight
        }
    }

    // Waits on the picture server end as soon as their condition holds; the bound only stops a
    // run that would hang.
    readonly property int settleTimeout: 30000

    function init() {
        TestBoard.reset()
    }

    function cleanup() {
        TestBoard.releasePictures()
    }

    function makeBanner(fields) {
        const banner = createTemporaryObject(bannerComponent, testCase,
                                             {letter: TestBoard.letterOf(fields)})
        verify(banner)
        return banner
    }

    function test_decisions_data() {
        const picture = TestBoard.pictureUrl("/red.png")
        return [
            {tag: "every field missing", fields: {},
             content: "text", title: "Letter", description: "", clickable: false},
            {tag: "name of spaces", fields: {name: "   ", description: "  \n"},
             content: "text", title: "Letter", description: "", clickable: false},
            {tag: "name and description trimmed", fields: {name: "  Rates  ", description: " Up "},
             content: "text", title: "Rates", description: "Up", clickable: false},
            {tag: "picture with spaces around", fields: {image: "  " + picture + "  "},
             content: "picture", title: "Letter", description: "", clickable: false},
            {tag: "picture, isActive true", fields: {image: picture, isActive: true},
             content: "picture", title: "Letter", description: "", clickable: false},
            {tag: "picture, isActive false", fields: {image: picture, isActive: false, name: "Off"},
             content: "text", title: "Off", description: "", clickable: false},
            {tag: "picture without scheme", fields: {image: "cdn.example.com/a.png"},
             content: "text", title: "Letter", description: "", clickable: false},
            {tag: "picture with fragment", fields: {image: picture + "#top"},
             content: "text", title: "Letter", description: "", clickable: false},
            {tag: "picture of another scheme", fields: {image: "file:///etc/hostname"},
             content: "text", title: "Letter", description: "", clickable: false},
            {tag: "picture that fails", fields: {image: TestBoard.pictureUrl("/none.png")},
             content: "text", title: "Letter", description: "", clickable: false},
            {tag: "link of spaces", fields: {link: "   "},
             content: "text", title: "Letter", description: "", clickable: false},
            {tag: "link", fields: {link: " https://zolvek.test/a "},
             content: "text", title: "Letter", description: "", clickable: true},
        ]
    }
    function test_decisions(data) {
        const banner = makeBanner(data.fields)
        tryCompare(banner, "content", data.content, settleTimeout)
        compare(banner._isClickable, data.clickable)
        compare(banner.enabled, data.clickable)
        compare(findChild(banner, "letterPicture").visible, data.content === "picture")
        compare(findChild(banner, "letterText").visible, data.content === "text")
        compare(findChild(banner, "letterTitle").text, data.title)
        const description = findChild(banner, "letterDescription")
        compare(description.visible, data.content === "text" && data.description !== "")
        compare(description.text, data.description)
        compare(findChild(banner, "letterChevron").visible, data.content === "text")
        if (data.content === "picture")
            compare(String(findChild(banner, "letterPicture").source),
                    String(data.fields.image).trim())
    }

    function test_darkPlaceholderWhileThePictureLoads() {
        TestBoard.holdPictures()
        const banner = makeBanner({image: TestBoard.pictureUrl("/slow.png"), name: "Slow"})
        tryCompare(banner, "content", "placeholder")
        const placeholder = findChild(banner, "letterPlaceholder")
        verify(placeholder.visible)
        compare(placeholder.color, AppThemes.pageBackground)
        verify(!findChild(banner, "letterText").visible)
        TestBoard.releasePictures()
        tryCompare(banner, "content", "picture", settleTimeout)
        verify(!placeholder.visible)
    }

    function test_contentIsClippedToTheCardCorners() {
        const banner = makeBanner({name: "Rounded"})
        waitForRendering(banner)
        // The content is drawn through the clip, which covers it all with the card's radius.
        verify(banner.contentItem.layer.enabled)
        const clip = findChild(banner, "letterClip")
        verify(clip)
        compare(clip.radius, AppDimens.space16)
        compare(clip.width, banner.contentItem.width)
        compare(clip.height, banner.contentItem.height)
    }

    function test_longDescriptionIsCutAfterTwoLines() {
        const banner = makeBanner({name: "A", description: "Prices move. ".repeat(80)})
        const description = findChild(banner, "letterDescription")
        waitForRendering(banner)
        compare(description.lineCount, 2)
        verify(description.truncated)
        const title = findChild(banner, "letterTitle")
        banner.letter = TestBoard.letterOf({name: "Title ".repeat(80)})
        waitForRendering(banner)
        verify(title.truncated)
        compare(title.lineCount, 1)
    }

    function test_tapOpensOnlyWebLinks_data() {
        return [
            {tag: "https", link: " https://zolvek.test/news ", opened: ["openUrl:https://zolvek.test/news"]},
            {tag: "http", link: "http://zolvek.test/a?b=1", opened: ["openUrl:http://zolvek.test/a?b=1"]},
            {tag: "mailto", link: "mailto:help@zolvek.test", opened: []},
            {tag: "javascript", link: "javascript:alert(1)", opened: []},
            {tag: "custom handler", link: "zolvek-test://run", opened: []},
            {tag: "ftp", link: "ftp://zolvek.test/f", opened: []},
            {tag: "no scheme", link: "zolvek.test/news", opened: []},
        ]
    }
    function test_tapOpensOnlyWebLinks(data) {
        const banner = makeBanner({name: "Open me", link: data.link})
        verify(banner._isClickable)
        mouseClick(banner)
        compare(TestBoard.journal, data.opened)
    }

    function test_tapDoesNothingWithoutLink() {
        const banner = makeBanner({name: "Closed"})
        mouseClick(banner)
        compare(banner.pressed, false)
        compare(TestBoard.journal, [])
    }

    function test_bannerUnderTheControllerLetter() {
        // The page hands over the controller's letter gadget; a change shows at once.
        const banner = makeBanner({})
        compare(findChild(banner, "letterTitle").text, "Letter")
        banner.letter = TestBoard.letterOf({name: "Fresh", description: "News"})
        compare(findChild(banner, "letterTitle").text, "Fresh")
        compare(findChild(banner, "letterDescription").text, "News")
    }
}
