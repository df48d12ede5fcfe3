import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zolvek.Core

// The currency management sheet: every row of the board as an entry that a tap ticks or
// unticks, with a pin that puts the row on the compact board (Ctrl+P for the current entry),
// and a save button that hands the ticked symbols, and the pins when they changed, over. It rises from the bottom to
// nine sixteenths of the window and closes without saving on the cross, a press outside it,
// Escape, or a drag down. A Dialog for its title alone, which names it for a screen reader (a
// Popup takes no accessible name); it draws no header of its own.
Dialog {
    id: sheet

    // All rows of the board, in board order. Read when the sheet opens and after every tap,
    // not observed: a board that changes meanwhile never moves the entries under the pointer.
    property var currencies: []
    // The entries shown: what currencies held when last read.
    property var entries: []
    // The symbols ticked when the sheet opens.
    property var initialSymbols: []
    // Called with the ticked symbols, in set order, when the save button is pressed.
    property var saveHandler: null
    // The symbols pinned when the sheet opens (those in force, default ones included).
    property var initialPins: []
    // Called with the pinned symbols when the save button is pressed, if the pins were changed.
    property var pinHandler: null
    // The pins, and whether the person changed them: untouched default pins are never stored,
    // so that they keep following the board's first rows.
    property var pinnedSymbols: []
    property bool pinsChanged: false

    // The ticks: an insertion-ordered set of symbols, kept as an array without duplicates.
    property var selectedSymbols: []
    // What had the keyboard's focus when the sheet opened; it gets it back when it closes.
    property Item _focusBeforeOpened: null

    // How far the sheet is pulled down by a drag; past dismissDistance, letting go closes it.
    property real dragOffset: 0
    readonly property real dismissDistance: height / 4
    // 0 while hidden, 1 when fully up; the enter and exit transitions move it.
    property real slide: 1

    // Reads currencies again; the list stays scrolled where it was.
    function takeEntries() {
        const next = sheet.currencies || []
        const same = next.length === sheet.entries.length
                     && next.every((row, i) => row.symbol === sheet.entries[i].symbol
                                               && row.title === sheet.entries[i].title)
        if (same)
            return
        const contentY = list.contentY
        sheet.entries = Array.from(next)
        list.forceLayout()
        const last = list.originY + Math.max(0, list.contentHeight - list.height)
        list.contentY = Math.max(list.originY, Math.min(contentY, last))
    }

    function isSelected(symbol) {
        return selectedSymbols.indexOf(symbol) >= 0
    }

    // A ticked symbol leaves the set; any other goes to its end (a missing one as empty text).
    function toggle(symbol) {
        const key = symbol === undefined || symbol === null ? "" : String(symbol)
        const next = selectedSymbols.slice()
        const at = next.indexOf(key)
        if (at >= 0)
            next.splice(at, 1)
        else
            next.push(key)
        selectedSymbols = next
        takeEntries()
    }

    function isPinned(symbol) {
        return pinnedSymbols.indexOf(symbol) >= 0
    }

    function togglePin(symbol) {
        const key = symbol === undefined || symbol === null ? "" : String(symbol)
        if (key === "")
            return
        const next = pinnedSymbols.slice()
        const at = next.indexOf(key)
        if (at >= 0)
            next.splice(at, 1)
        else
            next.push(key)
        pinnedSymbols = next
        pinsChanged = true
    }

    function togglePinOfCurrent() {
        const row = sheet.entries[list.currentIndex]
        if (row)
            togglePin(row.symbol)
    }

    function toggleCurrent() {
        const row = sheet.entries[list.currentIndex]
        if (row)
            toggle(row.symbol)
    }

    function save() {
        const symbols = sheet.selectedSymbols.slice()
        const handler = sheet.saveHandler
        if (typeof handler === "function")
            handler(symbols)
        const pinHandler = sheet.pinHandler
        if (sheet.pinsChanged && typeof pinHandler === "function")
            pinHandler(sheet.pinnedSymbols.slice())
        close()
    }

    function endDrag() {
        if (dragOffset > dismissDistance)
            close()
        else
            dragOffset = 0
    }

    parent: Overlay.overlay
    title: L10n.manageCurrencies
    header: null
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    // The style gives a dialog a top padding of its own.
    topPadding: 0
    x: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height * 9 / 16 : 0
    y: (parent ? parent.height : 0) - height * slide + dragOffset

    // Every opening starts from the initial ticks: what a closing without saving changed is gone.
    onAboutToShow: {
        const unique = []
        for (const symbol of (initialSymbols || [])) {
            const key = symbol === undefined || symbol === null ? "" : String(symbol)
            if (unique.indexOf(key) < 0)
                unique.push(key)
        }
        selectedSymbols = unique
        pinnedSymbols = Array.from(initialPins || [])
        pinsChanged = false
        dragOffset = 0
        entries = Array.from(currencies || [])
        list.currentIndex = 0
        list.positionViewAtBeginning()
        const window = sheet.parent ? sheet.parent.Window.window : null
        _focusBeforeOpened = window ? window.activeFocusItem : null
    }

    Shortcut {
        sequence: "Ctrl+P"
        enabled: sheet.opened
        onActivated: sheet.togglePinOfCurrent()
    }

    // The entries take the keyboard's focus when the sheet is up.
    onOpened: list.forceActiveFocus(Qt.OtherFocusReason)
    onClosed: {
        if (_focusBeforeOpened)
            _focusBeforeOpened.forceActiveFocus(Qt.OtherFocusReason)
        _focusBeforeOpened = null
    }

    enter: Transition {
        NumberAnimation { property: "slide"; from: 0; to: 1; duration: 220; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "slide"; to: 0; duration: 180; easing.type: Easing.InCubic }
    }

    Behavior on dragOffset {
        enabled: !headerDrag.active && !list.dragging
        NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
    }

    background: Rectangle {
        color: AppThemes.bottomSheetBackground
        radius: AppDimens.space16

        // Only the top corners are round.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    // Content of the popup's own content item: a contentItem with ids inside cannot be deferred.
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The header, and the handle by which the sheet is dragged down.
        Item {
            id: header

            objectName: "sheetHeader"
            Layout.fillWidth: true
            implicitHeight: headerRow.implicitHeight + AppDimens.space12 + AppDimens.space8

            DragHandler {
                id: headerDrag

                target: null
                xAxis.enabled: false
                onTranslationChanged: sheet.dragOffset = Math.max(0, translation.y)
                onActiveChanged: {
                    if (!active)
                        sheet.endDrag()
                }
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: AppDimens.space8
                width: AppDimens.space36
                height: AppDimens.space4
                radius: height / 2
                color: AppThemes.sheetHandleColor
            }

            RowLayout {
                id: headerRow

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: AppDimens.space20
                anchors.rightMargin: AppDimens.space8
                spacing: AppDimens.space8

                Label {
                    objectName: "sheetTitle"
                    text: L10n.currencyManagement
                    color: AppThemes.accent
                    font.pixelSize: AppDimens.fontSize18
                    font.bold: true
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                }

                ToolButton {
                    id: closeButton

                    objectName: "sheetClose"
                    Accessible.name: L10n.close
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()

                    FocusFrame {
                        shown: closeButton.visualFocus
                        cornerRadius: width / 2
                    }
                    contentItem: Item {
                        implicitWidth: AppDimens.space32
                        implicitHeight: AppDimens.space32

                        IconGlyph {
                            anchors.centerIn: parent
                            name: "close"
                            size: AppDimens.space24
                            color: AppThemes.accent
                        }
                    }
                    onClicked: sheet.close()
                }
            }
        }

        // The list, the fade over its end and the save button, on top of each other.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: list

                objectName: "sheetList"
                anchors.fill: parent
                anchors.topMargin: AppDimens.space12
                clip: true
                model: sheet.entries
                spacing: AppDimens.space8
                // At the top, a drag down moves the sheet rather than the entries.
                boundsBehavior: Flickable.DragOverBounds
                boundsMovement: Flickable.StopAtBounds
                onVerticalOvershootChanged: {
                    if (dragging)
                        sheet.dragOffset = Math.max(0, -verticalOvershoot)
                }
                onDraggingChanged: {
                    if (!dragging && sheet.dragOffset > 0)
                        sheet.endDrag()
                }

                // One stop of the Tab chain: the arrow keys move between the entries, Enter or
                // Space ticks the current one.
                activeFocusOnTab: true
                keyNavigationEnabled: true
                // The current entry, with its focus ring, stays clear of the fade and the save
                // button over the list's foot (and of the clipped top) as the keys move it.
                topMargin: AppDimens.space2 + 2
                highlightRangeMode: ListView.ApplyRange
                preferredHighlightBegin: AppDimens.space2 + 2
                preferredHighlightEnd: list.height - AppDimens.listBottomInset - AppDimens.space2 - 2
                Accessible.role: Accessible.List
                Accessible.name: L10n.currencyManagement
                Keys.onReturnPressed: sheet.toggleCurrent()
                Keys.onEnterPressed: sheet.toggleCurrent()
                Keys.onSpacePressed: sheet.toggleCurrent()

                delegate: Rectangle {
                    id: entry

                    required property var modelData
                    required property int index

                    readonly property string title: entry.modelData && entry.modelData.title
                                                    ? entry.modelData.title : ""
                    readonly property string symbol: entry.modelData && entry.modelData.symbol
                                                     ? entry.modelData.symbol : ""
                    // The sheet's ids, from an entry: "pragma ComponentBehavior: Bound", which
                    // 6.4's lint asks for, makes 6.4 refuse to build the list's footer.
                    // qmllint disable unqualified
                    readonly property bool ticked: sheet.isSelected(entry.symbol)
                    readonly property bool pinned: sheet.isPinned(entry.symbol)
                    // qmllint enable unqualified
                    readonly property color textColor: entry.ticked ? AppThemes.accent
                                                                    : AppThemes.sheetEntryTextColor

                    objectName: "sheetEntry_" + entry.index
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: entry.title === entry.symbol ? entry.title
                                                                 : entry.title + ", " + entry.symbol
                    Accessible.checkable: true
                    Accessible.checked: entry.ticked
                    Accessible.description: entry.pinned ? L10n.pinnedToCompactBoard : ""
                    x: AppDimens.space16
                    width: entry.ListView.view.width - 2 * AppDimens.space16
                    implicitHeight: entryRow.implicitHeight + 2 * AppDimens.space16
                    radius: AppDimens.space12
                    color: entry.ticked ? AppThemes.accentTint : AppThemes.sheetEntryBackground
                    // A ticked entry says so by its check mark, not by colour alone; its border
                    // is thin and muted, so that it cannot pass for the focus ring, which is a
                    // full accent ring outside the entry.
                    border.width: entry.ticked ? AppDimens.borderWidth : 0
                    border.color: Qt.rgba(AppThemes.accent.r, AppThemes.accent.g,
                                          AppThemes.accent.b, 0.4)

                    RowLayout {
                        id: entryRow

                        // Above the entry's press area: the pin takes its own presses, the
                        // texts let theirs through to the entry.
                        z: 1
                        anchors.fill: parent
                        anchors.leftMargin: AppDimens.space16
                        anchors.rightMargin: AppDimens.space16
                        spacing: AppDimens.space8

                        Label {
                            objectName: "entryTitle"
                            Accessible.ignored: true
                            text: entry.title
                            color: entry.textColor
                            font.pixelSize: AppDimens.fontSize16
                            font.bold: true
                            elide: Text.ElideRight
                            // At the start side of the page, whatever the script of the name.
                            horizontalAlignment: Text.AlignLeft
                            Layout.fillWidth: true
                        }
                        Label {
                            objectName: "entrySymbol"
                            Accessible.ignored: true
                            text: entry.symbol
                            color: entry.textColor
                            font.pixelSize: AppDimens.fontSize14
                            visible: entry.title !== entry.symbol
                        }
                        // The pin: filled while the row stands on the compact board. Not a
                        // stop of its own (the list is one): Ctrl+P pins the current entry.
                        Rectangle {
                            id: pin

                            objectName: "entryPin"
                            Accessible.ignored: true
                            implicitWidth: pinLabel.implicitWidth + 2 * AppDimens.space12
                            implicitHeight: pinLabel.implicitHeight + AppDimens.space8
                            radius: height / 2
                            visible: entry.symbol !== ""
                            color: entry.pinned ? AppThemes.accent : "transparent"
                            border.width: AppDimens.borderWidth
                            border.color: entry.pinned ? AppThemes.accent : entry.textColor

                            Label {
                                id: pinLabel

                                anchors.centerIn: parent
                                Accessible.ignored: true
                                text: entry.pinned ? L10n.rowPinned : L10n.pinRow
                                color: entry.pinned ? AppThemes.pageBackground : entry.textColor
                                font.pixelSize: AppDimens.fontSize12
                                font.bold: entry.pinned
                            }
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                // The sheet's ids, from an entry (no Bound pragma on 6.4).
                                // qmllint disable unqualified
                                onClicked: sheet.togglePin(entry.symbol)
                                // qmllint enable unqualified
                            }
                        }
                        // The place of the check mark is kept on every entry, so that ticking
                        // moves no text.
                        Item {
                            implicitWidth: AppDimens.iconSize24
                            implicitHeight: AppDimens.iconSize24

                            IconGlyph {
                                objectName: "entryCheck"
                                anchors.centerIn: parent
                                name: "check"
                                size: AppDimens.iconSize24
                                color: AppThemes.accent
                                visible: entry.ticked
                            }
                        }
                    }

                    FocusFrame {
                        objectName: "entryFocusFrame"
                        // The sheet's ids, from an entry (no Bound pragma on 6.4: see "ticked").
                        // qmllint disable unqualified
                        shown: entry.ListView.isCurrentItem && list.activeFocus
                        // qmllint enable unqualified
                        cornerRadius: entry.radius
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        // The sheet's ids, from an entry (no Bound pragma on 6.4: see "ticked").
                        // qmllint disable unqualified
                        onClicked: sheet.toggle(entry.modelData ? entry.modelData.symbol : "")
                        // qmllint enable unqualified
                    }
                }

                footer: Item {
                    width: 1
                    height: AppDimens.listBottomInset + AppDimens.space20
                }
            }

            // Lets presses through to the entries below it.
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: AppDimens.listBottomInset
                gradient: Gradient {
                    GradientStop {
                        position: 0.0
                        color: Qt.rgba(AppThemes.bottomSheetBackground.r,
                                       AppThemes.bottomSheetBackground.g,
                                       AppThemes.bottomSheetBackground.b, 0)
                    }
                    GradientStop { position: 0.5; color: AppThemes.bottomSheetBackground }
                    GradientStop { position: 1.0; color: AppThemes.bottomSheetBackground }
                }
            }

            CustomButton {
                objectName: "sheetSave"
                width: sheet.width / 2
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: AppDimens.space16
                label: L10n.saveChanges
                isLoading: false
                onPressed: sheet.save()
            }
        }
    }
}
