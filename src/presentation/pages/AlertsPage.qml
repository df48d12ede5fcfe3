import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zolvek.Core

// The person's price alerts: each rule in words with where it stands, and its edit, pause or
// resume, and delete buttons (delete asks first); the add button below them. Without rules, a
// short text and the add button. While every alert is paused (from the tray), a line says so.
AppScaffold {
    id: page

    // Obtained when the page is made: this creates the alerts controller of the route, which the
    // route's binding has registered.
    readonly property AlertsPageController controller:
        Controllers.find("AlertsPageController") as AlertsPageController

    // Gives the keyboard's focus to the rule at index, or to the add button when there is none.
    function focusRule(index: int) {
        const count = ruleRepeater.count
        const item = count > 0 ? ruleRepeater.itemAt(Math.min(index, count - 1)) : null
        if (item)
            item.forceActiveFocus(Qt.OtherFocusReason)
        else
            addButton.forceActiveFocus(Qt.OtherFocusReason)
    }

    // The first rule's card, once made; the page opens on it, or on the add button without one.
    property Item _firstRule: null
    function _findFirstRule() {
        page._firstRule = ruleRepeater.count > 0 ? ruleRepeater.itemAt(0) : null
    }
    // Nothing while the rules' cards are still to be made: the frame would give the focus to
    // the add button meanwhile, and then keep it there.
    function _openingItem(): Item {
        if (page._firstRule)
            return page._firstRule
        if (page.controller.empty)
            return addButton
        return null
    }

    // The rules' cards made only after the page came up: it opens on the first one then,
    // unless the keyboard has already moved on within the page.
    on_FirstRuleChanged: {
        if (!page._firstRule || page.StackView.status !== StackView.Active)
            return
        const focused = page.Window.window ? page.Window.window.activeFocusItem : null
        if (!focused || !page._isInside(focused, page))
            page._firstRule.forceActiveFocus(Qt.OtherFocusReason)
    }

    // A card removed: the first is looked for once the list has settled.
    Timer {
        id: findFirstRuleSoon

        interval: 0
        onTriggered: page._findFirstRule()
    }

    showBackButton: true
    title: L10n.alertsTitle
    initialFocusItem: page._openingItem()
    scrollView: flickable

    // Asks before a rule is deleted. Cancel has the keyboard's focus when it opens, so that one
    // stray Enter deletes nothing; Escape and a press outside cancel.
    Dialog {
        id: deleteDialog

        objectName: "deleteAlertDialog"

        // The rule asked about, its words and its place in the list.
        property string ruleId
        property string ruleText
        property int ruleIndex: -1
        property Item _focusBeforeOpened: null

        function ask(id: string, text: string, index: int) {
            deleteDialog.ruleId = id
            deleteDialog.ruleText = text
            deleteDialog.ruleIndex = index
            deleteDialog.open()
        }

        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 2 * AppDimens.space44 : 0, AppDimens.space44 * 12)
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        title: L10n.alertDeleteQuestion

        onAboutToShow: {
            const window = deleteDialog.parent ? deleteDialog.parent.Window.window : null
            deleteDialog._focusBeforeOpened = window ? window.activeFocusItem : null
            // Named whenever it opens, in the language shown (see ForgetHistoryDialog).
            const frame = deleteDialog.contentItem ? deleteDialog.contentItem.parent : null
            if (frame)
                frame.Accessible.name = deleteDialog.title
        }
        onOpened: cancelDeleteButton.forceActiveFocus(Qt.TabFocusReason)
        onRejected: {
            if (deleteDialog._focusBeforeOpened)
                deleteDialog._focusBeforeOpened.forceActiveFocus(Qt.OtherFocusReason)
            deleteDialog._focusBeforeOpened = null
        }
        onAccepted: {
            deleteDialog._focusBeforeOpened = null
            const index = deleteDialog.ruleIndex
            page.controller.removeRule(deleteDialog.ruleId)
            // The rule's buttons are gone: the focus goes to the rule that takes its place.
            page.focusRule(index)
        }

        header: Label {
            Accessible.ignored: true
            text: deleteDialog.title
            padding: AppDimens.space20
            bottomPadding: 0
            font.pixelSize: AppDimens.fontSize18
            font.bold: true
        }

        Label {
            objectName: "deleteAlertRule"
            width: deleteDialog.availableWidth
            text: deleteDialog.ruleText
            wrapMode: Text.Wrap
            font.pixelSize: AppDimens.fontSize14
        }

        footer: RowLayout {
            spacing: AppDimens.space8

            Item {
                Layout.fillWidth: true
            }
            Button {
                id: cancelDeleteButton

                objectName: "cancelDeleteAlertButton"
                text: L10n.cancel
                flat: true
                onClicked: deleteDialog.reject()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
            Button {
                objectName: "confirmDeleteAlertButton"
                text: L10n.alertDelete
                flat: true
                onClicked: deleteDialog.accept()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
            Item {
                Layout.preferredWidth: AppDimens.space8
            }
        }
    }

    // A flat button of a rule, named for a screen reader by its text, with the rule as its
    // description.
    component RuleButton: Button {
        id: ruleButton

        property string ruleText

        flat: true
        Accessible.name: ruleButton.text
        Accessible.description: ruleButton.ruleText
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()

        FocusFrame {
            shown: ruleButton.visualFocus
            cornerRadius: AppDimens.space8
        }
    }

    Flickable {
        id: flickable

        objectName: "alertsFlickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * AppDimens.space16
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content

            x: AppDimens.space16
            y: AppDimens.space16
            width: flickable.width - 2 * AppDimens.space16
            spacing: AppDimens.space12

            Label {
                objectName: "alertsHeading"
                text: L10n.alertsTitle
                color: AppThemes.accent
                font.pixelSize: AppDimens.fontSize20
                font.bold: true
                Layout.fillWidth: true
            }

            // Paused from the tray's menu, no rule fires: said above them, with the way out.
            RowLayout {
                visible: TrayPresence.alertsPaused
                spacing: AppDimens.space8
                Layout.fillWidth: true

                Label {
                    objectName: "allAlertsPausedText"
                    text: L10n.allAlertsPaused
                    color: AppThemes.priceAgeColor
                    font.pixelSize: AppDimens.fontSize16
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Button {
                    id: resumeAllButton

                    objectName: "resumeAllAlertsButton"
                    text: L10n.resumeAlerts
                    flat: true
                    Accessible.name: resumeAllButton.text
                    Accessible.description: L10n.allAlertsPaused
                    // The button goes with the pause: the focus goes on to the rules first.
                    onClicked: {
                        page.focusRule(0)
                        TrayPresence.setAlertsPaused(false)
                    }
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()

                    FocusFrame {
                        shown: resumeAllButton.visualFocus
                        cornerRadius: AppDimens.space8
                    }
                }
            }

            Label {
                objectName: "alertsEmptyText"
                visible: page.controller.empty
                text: L10n.alertsEmpty
                wrapMode: Text.Wrap
                font.pixelSize: AppDimens.fontSize16
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                Layout.topMargin: AppDimens.space36
            }

            Repeater {
                id: ruleRepeater

                model: page.controller.rules
                // At once: the page may take the focus before the card's first frame.
                onItemAdded: (index, item) => {
                    if (index === 0)
                        page._firstRule = item
                }
                onItemRemoved: findFirstRuleSoon.start()

                // One rule: a stop of the Tab chain that reads the rule and where it stands,
                // then its buttons.
                Rectangle {
                    id: ruleCard

                    required property string ruleId
                    required property string ruleText
                    required property string statusText
                    required property bool paused
                    required property int index

                    objectName: "alertRule_" + ruleCard.ruleId
                    activeFocusOnTab: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: ruleCard.ruleText + "; " + ruleCard.statusText
                    Accessible.focusable: true
                    implicitHeight: ruleColumn.implicitHeight + 2 * AppDimens.space16
                    Layout.fillWidth: true
                    radius: AppDimens.space20
                    color: AppThemes.cardBackground
                    border.width: AppDimens.borderWidth
                    border.color: AppThemes.cardBorderColor

                    FocusFrame {
                        shown: ruleCard.activeFocus
                        cornerRadius: ruleCard.radius
                    }

                    ColumnLayout {
                        id: ruleColumn

                        anchors.fill: parent
                        anchors.margins: AppDimens.space16
                        spacing: AppDimens.space4

                        Label {
                            objectName: "ruleText"
                            Accessible.ignored: true
                            text: ruleCard.ruleText
                            font.pixelSize: AppDimens.fontSize16
                            font.bold: true
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignLeft
                            Layout.fillWidth: true
                        }
                        Label {
                            objectName: "statusText"
                            Accessible.ignored: true
                            text: ruleCard.statusText
                            color: ruleCard.paused ? AppThemes.priceAgeColor : AppThemes.accent
                            font.pixelSize: AppDimens.fontSize14
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignLeft
                            Layout.fillWidth: true
                        }
                        RowLayout {
                            spacing: AppDimens.space8
                            Layout.fillWidth: true

                            Item {
                                Layout.fillWidth: true
                            }
                            // The page's ids, from the delegate (no Bound pragma on 6.4, see
                            // the board page's list).
                            // qmllint disable unqualified
                            RuleButton {
                                objectName: "editAlertButton"
                                text: L10n.alertEdit
                                ruleText: ruleCard.ruleText
                                onClicked: page.controller.editRule(ruleCard.ruleId)
                            }
                            RuleButton {
                                objectName: "pauseAlertButton"
                                text: ruleCard.paused ? L10n.alertResume : L10n.alertPause
                                ruleText: ruleCard.ruleText
                                onClicked: page.controller.setPaused(ruleCard.ruleId,
                                                                     !ruleCard.paused)
                            }
                            RuleButton {
                                objectName: "deleteAlertButton"
                                text: L10n.alertDelete
                                ruleText: ruleCard.ruleText
                                onClicked: deleteDialog.ask(ruleCard.ruleId, ruleCard.ruleText,
                                                            ruleCard.index)
                            }
                            // qmllint enable unqualified
                        }
                    }
                }
            }

            Button {
                id: addButton

                objectName: "addAlertButton"
                text: L10n.alertAdd
                highlighted: true
                Accessible.name: addButton.text
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: AppDimens.space8
                onClicked: page.controller.addRule()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()

                FocusFrame {
                    shown: addButton.visualFocus
                    cornerRadius: AppDimens.space8
                }
            }
        }
    }
}
