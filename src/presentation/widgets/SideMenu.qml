import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zolvek.Core

// The board page's side menu, as wide as the page: language and display-currency selectors,
// the entries that open the Alerts, About, Terms and Contact pages and the compact board, the entry
// that forgets the price history (after a confirmation), "Start with the session", Quit, and the
// application's name and version. It slides in from the side of the app bar's menu button and stays open below pages
// opened from it, so it is still open after going back.
Item {
    id: menu

    // True while the menu is shown (or moving in).
    property bool opened: false
    // Slides in from the right edge (else the left); the frame passes the side of the menu
    // button.
    property bool fromRight: true
    // When set, the language selector shows and calls it with the chosen language code.
    property var localeChangeHandler: null
    // The application controller's current language code (may be empty).
    property string currentLocale
    // The application controller's display currency (a CurrencyConvertorType).
    property int selectedCurrency: CurrencyConvertorType.CurrencyConvertorType.dollar

    // The forward arrow of the close button follows the page's direction.
    readonly property bool pageMirrored: LayoutMirroring.enabled
    // What had the keyboard's focus when the menu opened; it gets it back when it closes.
    property Item _focusBeforeOpened: null
    // Takes the focus when the menu closes and what had it before is gone or hidden.
    property Item fallbackFocusItem: null

    // The price history can be emptied; when it cannot, its entry is disabled and says why.
    property bool historyAvailable: false

    // The display currency was chosen in the menu.
    signal currencyChosen(int type)
    // Forgetting the price history was confirmed; the menu has closed.
    signal forgetHistoryConfirmed()
    // The compact board was asked for; the menu has closed.
    signal compactBoardChosen()

    function open() {
        if (opened)
            return
        // Taken before the page under the menu is disabled, which moves the focus off it.
        const window = menu.Window.window
        menu._focusBeforeOpened = window ? window.activeFocusItem : null
        opened = true
    }
    function close() {
        opened = false
    }

    visible: opened || slide.running

    // The focus goes into the menu once it is shown, and back out once it has slid away:
    // until then its controls may still hold it.
    onOpenedChanged: {
        if (opened)
            focusFirstSoon.start()
    }
    onVisibleChanged: {
        if (!visible)
            menu._focusBack()
    }

    Timer {
        id: focusFirstSoon

        interval: 0
        onTriggered: menu._focusFirst()
    }

    function _focusFirst() {
        if (!menu.opened)
            return
        if (languageDropdown.visible)
            languageDropdown.focusField()
        else
            currencyDropdown.focusField()
    }
    function _focusBack() {
        const previous = menu._focusBeforeOpened
        menu._focusBeforeOpened = null
        if (menu.opened)
            return
        const target = previous && previous.visible && previous.enabled ? previous
                                                                         : menu.fallbackFocusItem
        if (target)
            target.forceActiveFocus(Qt.OtherFocusReason)
    }

    // The menu's later entries lie below its fold on a short window: the one the keyboard
    // reaches stands fully in view, its focus ring included.
    function _showFocused() {
        const window = menu.Window.window
        const item = window ? window.activeFocusItem : null
        const view = scroller.contentItem as Flickable
        if (!item || !view || view.height <= 0)
            return
        let inside = false
        for (let up = item; up && !inside; up = up.parent)
            inside = up === view
        if (!inside)
            return
        const ring = AppDimens.space2 + 2
        const box = item.mapToItem(view.contentItem, 0, 0, item.width, item.height)
        let y = view.contentY
        if (box.y + box.height + ring > y + view.height)
            y = box.y + box.height + ring - view.height
        if (box.y - ring < y)
            y = box.y - ring
        view.contentY = Math.max(0, Math.min(y, view.contentHeight - view.height))
    }

    Connections {
        target: menu.Window.window
        enabled: menu.opened

        function onActiveFocusItemChanged() {
            menu._showFocused()
        }
    }

    ForgetHistoryDialog {
        id: forgetDialog

        objectName: "forgetHistoryDialog"
        onAccepted: {
            menu.close()
            menu.forgetHistoryConfirmed()
        }
    }

    Rectangle {
        id: panel

        objectName: "sideMenuPanel"
        width: menu.width
        height: menu.height
        // How far the panel is out, 0 to 1. The slide animates this, not the panel's place: a
        // change of direction while the menu is closed (a right-to-left language chosen) moves
        // the hidden panel to its other side at once, never across the page.
        property real shown: menu.opened ? 1 : 0

        x: (1 - panel.shown) * (menu.fromRight ? menu.width : -menu.width)
        color: AppThemes.drawerBackground

        Behavior on shown {
            NumberAnimation {
                id: slide
                duration: 250
                easing.type: Easing.OutCubic
            }
        }

        // Nothing under the menu takes a press while it is open.
        MouseArea {
            anchors.fill: parent
            onClicked: panel.forceActiveFocus()
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: AppDimens.space44
            anchors.rightMargin: AppDimens.space44
            anchors.topMargin: AppDimens.space8
            anchors.bottomMargin: AppDimens.space8
            spacing: AppDimens.space8

            RowLayout {
                Layout.fillWidth: true

                Label {
                    objectName: "menuTitle"
                    text: L10n.menu
                    color: AppThemes.accent
                    font.pixelSize: AppDimens.fontSize18
                    font.bold: true
                }
                Item {
                    Layout.fillWidth: true
                }
                ToolButton {
                    id: closeButton

                    objectName: "closeMenuButton"
                    Accessible.name: L10n.closeMenu
                    // Back one step: a showing snack bar goes first, as with every back.
                    onClicked: {
                        if (!SnackBar.close())
                            menu.close()
                    }
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()

                    FocusFrame {
                        shown: closeButton.visualFocus
                        cornerRadius: width / 2
                    }
                    contentItem: IconGlyph {
                        name: "arrowForward"
                        size: AppDimens.iconSize24
                        color: AppThemes.accent
                        mirrored: menu.pageMirrored
                    }
                }
            }

            ScrollView {
                id: scroller

                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: availableWidth
                clip: true

                ColumnLayout {
                    width: scroller.availableWidth
                    spacing: AppDimens.space16

                    LanguageDropdown {
                        id: languageDropdown

                        objectName: "languageDropdown"
                        visible: menu.localeChangeHandler !== null
                        label: L10n.language
                        selectedLanguageCode: menu.currentLocale !== "" ? menu.currentLocale : "en"
                        Layout.fillWidth: true
                        onChanged: code => menu.localeChangeHandler(code)
                    }

                    CurrencyByDropDown {
                        id: currencyDropdown

                        objectName: "currencyDropdown"
                        label: L10n.showCurrenciesBy
                        selectedType: menu.selectedCurrency
                        Layout.fillWidth: true
                        onChanged: type => menu.currencyChosen(type)
                    }

                    ColumnLayout {
                        spacing: 0
                        Layout.fillWidth: true
                        Layout.topMargin: AppDimens.space60 - AppDimens.space16

                        MenuEntry {
                            objectName: "alertsEntry"
                            iconName: "attachMoney"
                            label: L10n.alertsTitle
                            Layout.fillWidth: true
                            onClicked: Navigator.toNamed("/alerts_page")
                        }
                        MenuDivider {}
                        MenuEntry {
                            objectName: "compactBoardEntry"
                            iconName: "menu"
                            label: L10n.compactBoard
                            Layout.fillWidth: true
                            onClicked: {
                                menu.close()
                                menu.compactBoardChosen()
                            }
                        }
                        MenuDivider {}
                        MenuEntry {
                            objectName: "aboutUsEntry"
                            iconName: "logo"
                            label: L10n.aboutUs
                            Layout.fillWidth: true
                            onClicked: Navigator.toNamed("/about_us_page")
                        }
                        MenuDivider {}
                        MenuEntry {
                            objectName: "termsAndConditionsEntry"
                            iconName: "terms"
                            label: L10n.termsAndConditions
                            Layout.fillWidth: true
                            onClicked: Navigator.toNamed("/terms_and_conditions_page")
                        }
                        MenuDivider {}
                        MenuEntry {
                            objectName: "contactUsEntry"
                            iconName: "contact"
                            label: L10n.contactUs
                            Layout.fillWidth: true
                            onClicked: Navigator.toNamed("/contact_us_page")
                        }
                        MenuDivider {}
                        MenuEntry {
                            objectName: "forgetHistoryEntry"
                            iconName: "close"
                            label: L10n.forgetHistory
                            enabled: menu.historyAvailable
                            Accessible.description: menu.historyAvailable
                                                    ? "" : L10n.historyUnavailable
                            Layout.fillWidth: true
                            onClicked: forgetDialog.open()
                        }
                        Label {
                            objectName: "historyUnavailableLine"
                            visible: !menu.historyAvailable
                            text: L10n.historyUnavailable
                            color: AppThemes.priceAgeColor
                            font.pixelSize: AppDimens.fontSize14
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                        MenuDivider {}
                        MenuEntry {
                            objectName: "startWithSessionEntry"
                            iconName: "logo"
                            label: L10n.startWithSession
                            showsSwitch: true
                            switchedOn: TrayPresence.startsWithSession
                            Layout.fillWidth: true
                            onClicked: TrayPresence.setStartsWithSession(
                                           !TrayPresence.startsWithSession)
                        }
                        MenuDivider {}
                        MenuEntry {
                            objectName: "quitEntry"
                            iconName: "close"
                            label: L10n.quit
                            Layout.fillWidth: true
                            onClicked: TrayPresence.quit()
                        }
                    }
                }
            }

            ColumnLayout {
                objectName: "menuFooter"
                spacing: AppDimens.space4
                Layout.alignment: Qt.AlignHCenter

                IconGlyph {
                    name: "logo"
                    size: AppDimens.space36
                    Layout.alignment: Qt.AlignHCenter
                }
                Label {
                    text: L10n.appTitle
                    color: AppThemes.accent
                    font.pixelSize: AppDimens.fontSize16
                    Layout.alignment: Qt.AlignHCenter
                }
                Label {
                    objectName: "version"
                    text: AppInfo.version
                    color: AppThemes.accent
                    font.pixelSize: AppDimens.fontSize18
                    Layout.alignment: Qt.AlignHCenter
                }
            }
        }
    }
}
