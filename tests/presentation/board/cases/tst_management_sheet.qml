import QtQuick
import QtQuick.Controls
import QtTest
import Zolvek
import Zolvek.Core
import Zolvek.Test

// The management sheet: its size and parts, the ticks in set order, save, and every way of
// closing it without saving.
TestCase {
    id: testCase

    name: "ManagementSheet"
    width: 1024
    height: 704
    visible: true
    when: windowShown

    // As the application's root has it: Escape also means "back" for the whole window.
    property int backRequests: 0
    Shortcut {
        sequences: ["Escape"]
        onActivated: testCase.backRequests++
    }

    Component {
        id: sheetComponent

        CurrencyManagementBottomSheet {
            currencies: [
                TestBoard.rowOf({title: "US Dollar", symbol: "USD"}),
                TestBoard.rowOf({title: "Euro", symbol: "EUR"}),
                TestBoard.rowOf({title: "AED", symbol: "AED"}),
                TestBoard.rowOf({title: "Pound", symbol: "GBP"}),
            ]
            initialSymbols: ["EUR", "USD", "EUR"]
            saveHandler: symbols => testCase.saved.push(symbols)
            initialPins: ["USD", "EUR"]
            pinHandler: symbols => testCase.pinned.push(symbols)
        }
    }

    property var saved: []
    property var pinned: []
    property var sheet: null

    function init() {
        saved = []
        pinned = []
        backRequests = 0
        sheet = createTemporaryObject(sheetComponent, testCase)
        verify(sheet)
        sheet.open()
        tryCompare(sheet, "opened", true)
    }

    function cleanup() {
        // Closed and settled before it is destroyed: a popup destroyed while open or in its
        // transition leaves its overlay behind.
        if (sheet && sheet.visible) {
            sheet.close()
            tryCompare(sheet, "visible", false)
        }
        sheet = null
    }

    function entry(index) {
        const list = findChild(sheet.contentItem, "sheetList")
        tryVerify(() => list.itemAtIndex(index) !== null)
        return list.itemAtIndex(index)
    }

    function test_sizeAndParts() {
        compare(sheet.width, testCase.width)
        compare(sheet.height, testCase.height * 9 / 16)
        compare(sheet.y, testCase.height - sheet.height)
        compare(findChild(sheet.contentItem, "sheetTitle").text, L10n.currencyManagement)
        const save = findChild(sheet.contentItem, "sheetSave")
        compare(save.width, testCase.width / 2)
        compare(save.label, L10n.saveChanges)
        compare(save.isLoading, false)
        const centre = save.mapToItem(null, save.width / 2, 0)
        fuzzyCompare(centre.x, testCase.width / 2, 1)
        compare(findChild(sheet.contentItem, "sheetList").count, 4)
    }

    function test_initialTicksCollapseDuplicates() {
        compare(sheet.selectedSymbols, ["EUR", "USD"])
        verify(entry(0).ticked)
        verify(entry(1).ticked)
        verify(!entry(2).ticked)
        verify(!entry(3).ticked)
    }

    function test_tickedAndUntickedLooks() {
        const ticked = entry(0)
        const unticked = entry(3)
        compare(ticked.border.width, AppDimens.borderWidth)
        compare(unticked.border.width, 0)
        compare(findChild(ticked, "entryTitle").color, AppThemes.accent)
        verify(findChild(unticked, "entryTitle").color !== AppThemes.accent)
        verify(Qt.colorEqual(ticked.color, unticked.color) === false)
    }

    // A tick shows as a check mark, not by colour alone, and the focus ring cannot pass for the
    // ticked entry's border: another colour and width, outside the entry with a gap.
    function test_tickedEntryCarriesACheckMarkAndFocusLooksApart() {
        const list = findChild(sheet.contentItem, "sheetList")
        const checkOf = index => findChild(entry(index), "entryCheck")
        const frameOf = index => findChild(entry(index), "entryFocusFrame")

        verify(checkOf(0).visible)
        compare(checkOf(0).name, "check")
        verify(checkOf(1).visible)
        verify(!checkOf(3).visible)
        mouseClick(entry(3))
        verify(checkOf(3).visible)
        // Unticking moves no text: the title keeps its width.
        const titleWidth = findChild(entry(0), "entryTitle").width
        mouseClick(entry(0))
        verify(!checkOf(0).visible)
        compare(findChild(entry(0), "entryTitle").width, titleWidth)

        // The focus on an unticked entry: a ring and no check mark.
        list.forceActiveFocus()
        list.currentIndex = 0
        tryCompare(frameOf(0), "visible", true)
        verify(!checkOf(0).visible)
        verify(!frameOf(1).visible)
        // A ticked entry without the focus: a check mark and no ring.
        verify(checkOf(1).visible)
        const ticked = entry(1)
        const frame = frameOf(0)
        verify(!Qt.colorEqual(frame.border.color, ticked.border.color))
        verify(frame.border.width > ticked.border.width)
        verify(frame.x + frame.border.width < 0)
        verify(frame.y + frame.border.width < 0)
        // Both on one entry: the ring around, the check mark inside.
        list.currentIndex = 1
        tryCompare(frameOf(1), "visible", true)
        verify(checkOf(1).visible)
        verify(!frameOf(0).visible)
    }

    Component {
        id: longSheetComponent

        CurrencyManagementBottomSheet {
            currencies: Array.from({length: 40}, (_, i) => TestBoard.rowOf({
                title: "Currency " + i, symbol: "C" + i}))
            initialSymbols: ["C0"]
        }
    }

    // Down through a list longer than the sheet, then Up back: the current entry and its ring
    // always stand above the fade and the save button, and below the list's clipped top.
    function test_keysKeepTheCurrentEntryClearOfTheFade() {
        const tall = createTemporaryObject(longSheetComponent, testCase)
        tall.open()
        tryCompare(tall, "opened", true)
        const list = findChild(tall.contentItem, "sheetList")
        const save = findChild(tall.contentItem, "sheetSave")
        list.forceActiveFocus()
        list.currentIndex = 0
        const ring = AppDimens.space2 + 2
        const fadeTop = list.height - AppDimens.listBottomInset
        verify(save.mapToItem(list, 0, 0).y >= fadeTop)
        const clear = () => {
            const box = list.currentItem.mapToItem(list, 0, 0, list.currentItem.width,
                                                   list.currentItem.height)
            return box.y - ring >= 0 && box.y + box.height + ring <= fadeTop
        }
        for (let i = 1; i < 40; ++i) {
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, i)
            tryVerify(clear, 2000, "entry " + i + " under the fade")
        }
        verify(list.contentY > 0)
        for (let i = 38; i >= 0; --i) {
            keyClick(Qt.Key_Up)
            tryVerify(clear, 2000, "entry " + i + " under the top")
        }
        tall.close()
        tryCompare(tall, "visible", false)
    }

    function test_titleEqualToSymbolShowsOneText() {
        verify(!findChild(entry(2), "entrySymbol").visible)
        compare(findChild(entry(2), "entryTitle").text, "AED")
        verify(findChild(entry(0), "entrySymbol").visible)
        compare(findChild(entry(0), "entrySymbol").text, "USD")
    }

    function test_tapsToggleInSetOrderAndSaveHandsThemOver() {
        mouseClick(entry(3))          // GBP added
        mouseClick(entry(1))          // EUR removed
        mouseClick(entry(2))          // AED added
        mouseClick(entry(1))          // EUR again, now at the end
        compare(sheet.selectedSymbols, ["USD", "GBP", "AED", "EUR"])
        verify(entry(3).ticked)
        mouseClick(findChild(sheet.contentItem, "sheetSave"))
        compare(saved, [["USD", "GBP", "AED", "EUR"]])
        tryCompare(sheet, "visible", false)
    }

    // The pins: a press on an entry's pin (not its tick), Ctrl+P on the current entry; handed
    // over with the save only when changed, and forgotten by a closing without saving.
    function test_pinsAreChangedApartFromTheTicksAndSavedWhenChanged() {
        const pinOf = index => findChild(entry(index), "entryPin")
        compare(pinOf(0).color, AppThemes.accent)
        verify(pinOf(3).color !== AppThemes.accent)
        mouseClick(pinOf(3))                                 // GBP pinned, still unticked
        verify(entry(3).pinned)
        verify(!entry(3).ticked)
        compare(entry(3).Accessible.description, L10n.pinnedToCompactBoard)
        compare(entry(2).Accessible.description, "")
        findChild(sheet.contentItem, "sheetList").forceActiveFocus()
        keyClick(Qt.Key_P, Qt.ControlModifier)               // USD, the current entry, unpinned
        verify(!entry(0).pinned)
        verify(entry(0).ticked)
        mouseClick(findChild(sheet.contentItem, "sheetSave"))
        compare(pinned, [["EUR", "GBP"]])
        compare(saved, [["EUR", "USD"]])
        tryCompare(sheet, "visible", false)

        // Untouched pins are not handed over: default ones keep following the board.
        pinned = []
        sheet.open()
        tryCompare(sheet, "opened", true)
        compare(sheet.pinnedSymbols, ["USD", "EUR"])
        mouseClick(findChild(sheet.contentItem, "sheetSave"))
        compare(pinned, [])
        tryCompare(sheet, "visible", false)

        // A change discarded with the cross.
        sheet.open()
        tryCompare(sheet, "opened", true)
        mouseClick(findChild(entry(2), "entryPin"))
        mouseClick(findChild(sheet.contentItem, "sheetClose"))
        tryCompare(sheet, "visible", false)
        compare(pinned, [])
    }

    function test_savingNothingHandsOverAnEmptyList() {
        mouseClick(entry(0))
        mouseClick(entry(1))
        mouseClick(findChild(sheet.contentItem, "sheetSave"))
        compare(saved, [[]])
    }

    function test_closingOtherwiseDiscards_data() {
        return [{tag: "cross"}, {tag: "press outside"}, {tag: "escape"}, {tag: "drag down"},
                {tag: "drag down on the list"}]
    }
    function test_closingOtherwiseDiscards(data) {
        mouseClick(entry(3))
        compare(sheet.selectedSymbols, ["EUR", "USD", "GBP"])
        if (data.tag === "cross") {
            mouseClick(findChild(sheet.contentItem, "sheetClose"))
        } else if (data.tag === "press outside") {
            mouseClick(testCase, testCase.width / 2, 40)
        } else if (data.tag === "escape") {
            keyClick(Qt.Key_Escape)
            compare(backRequests, 0)
        } else {
            const target = data.tag === "drag down"
                ? findChild(sheet.contentItem, "sheetHeader")
                : findChild(sheet.contentItem, "sheetList")
            const x = target.width / 3
            mousePress(target, x, 10)
            for (let dy = 10; dy <= 300; dy += 10)
                mouseMove(target, x, 10 + dy)
            verify(sheet.dragOffset > sheet.dismissDistance)
            mouseRelease(target, x, 310)
        }
        tryCompare(sheet, "visible", false)
        compare(saved, [])
        sheet.open()
        tryCompare(sheet, "opened", true)
        compare(sheet.selectedSymbols, ["EUR", "USD"])
        verify(!entry(3).ticked)
    }

    function test_shortDragSpringsBack() {
        // In window coordinates: the header moves with the sheet as it is dragged.
        const header = findChild(sheet.contentItem, "sheetHeader")
        const start = header.mapToItem(testCase, 50, 10)
        mousePress(testCase, start.x, start.y)
        for (let dy = 10; dy <= 50; dy += 10)
            mouseMove(testCase, start.x, start.y + dy)
        verify(sheet.dragOffset > 0)
        verify(sheet.dragOffset < sheet.dismissDistance)
        mouseRelease(testCase, start.x, start.y + 50)
        tryCompare(sheet, "dragOffset", 0)
        verify(sheet.opened)
    }

    function test_emptyBoardOffersNoEntries() {
        sheet.close()
        tryCompare(sheet, "visible", false)
        sheet.currencies = []
        sheet.initialSymbols = []
        sheet.open()
        tryCompare(sheet, "opened", true)
        compare(findChild(sheet.contentItem, "sheetList").count, 0)
        mouseClick(findChild(sheet.contentItem, "sheetSave"))
        compare(saved, [[]])
    }
}
