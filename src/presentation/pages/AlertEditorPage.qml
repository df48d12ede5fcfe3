import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zolvek.Core

// A new or a changed price alert: the row, the kind, on registered rows the price watched, then
// the line in the rule's unit, or the percentage with its direction and window. Save puts it in
// the alerts; Cancel, Escape or the back arrow leave them unchanged. An amount that is refused
// says why beside its field.
AppScaffold {
    id: page

    // Obtained when the page is made: this creates the editor's controller of the route, which
    // the route's binding has registered.
    readonly property AlertEditorPageController controller:
        Controllers.find("AlertEditorPageController") as AlertEditorPageController
    readonly property bool moveRule: page.controller.kind === 2

    function save() {
        page.controller.save()
    }

    showBackButton: true
    title: page.controller.isNew ? L10n.alertNew : L10n.alertEditTitle
    initialFocusItem: rowChoice.field

    // Qt 6.4 crashes when a combo box's entries are destroyed along with their page while a
    // screen reader is attached: the lists are emptied first, once the page has left the stack.
    StackView.onRemoved: {
        for (const choice of [rowChoice, kindChoice, fieldChoice, directionChoice, windowChoice])
            choice.choices = null
    }
    scrollView: flickable

    // A caption above a drop-down of texts; the control is named by its caption, and the entry
    // shown is read out after it (Qt 6.4 tells a screen reader no value of a combo box).
    component Choice: ColumnLayout {
        id: choice

        property string label
        property alias choices: field.model
        property alias currentIndex: field.currentIndex
        property alias field: field
        signal chosen(int index)

        spacing: AppDimens.space4

        Label {
            Accessible.ignored: true
            text: choice.label
            font.pixelSize: AppDimens.fontSize14
            Layout.fillWidth: true
        }
        ComboBox {
            id: field

            Accessible.name: choice.label
            Accessible.description: field.displayText
            leftPadding: AppDimens.space20
            rightPadding: AppDimens.space20
            Layout.fillWidth: true
            background: DropDownFrame {
                highlighted: field.activeFocus || field.popup.visible
            }
            contentItem: Label {
                leftPadding: field.mirrored ? field.indicator.width + AppDimens.space4 : 0
                rightPadding: field.mirrored ? 0 : field.indicator.width + AppDimens.space4
                text: field.displayText
                font: field.font
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            onActivated: index => choice.chosen(index)
        }
    }

    // A caption above a field for an amount, its unit beside it and, once refused, why below.
    component AmountField: ColumnLayout {
        id: amount

        property string label
        property string unit
        property string refusal
        property bool refused: false
        property alias text: input.text
        property alias input: input
        signal edited(string text)
        signal submitted()

        spacing: AppDimens.space4

        Label {
            Accessible.ignored: true
            text: amount.label
            font.pixelSize: AppDimens.fontSize14
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: AppDimens.space8
            Layout.fillWidth: true

            TextField {
                id: input

                Accessible.name: amount.label + " (" + amount.unit + ")"
                Accessible.description: amount.refused ? amount.refusal : ""
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                selectByMouse: true
                Layout.fillWidth: true
                onTextEdited: amount.edited(input.text)
                onAccepted: amount.submitted()
            }
            Label {
                objectName: "unitName"
                Accessible.ignored: true
                text: amount.unit
                font.pixelSize: AppDimens.fontSize16
            }
        }
        Label {
            objectName: "refusal"
            visible: amount.refused
            text: amount.refusal
            color: AppThemes.quoteSellColor
            font.pixelSize: AppDimens.fontSize14
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }

    Flickable {
        id: flickable

        objectName: "alertEditorFlickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: form.implicitHeight + 2 * AppDimens.space16
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: form

            x: AppDimens.space44
            y: AppDimens.space16
            width: flickable.width - 2 * AppDimens.space44
            spacing: AppDimens.space16

            Label {
                objectName: "editorHeading"
                text: page.title
                color: AppThemes.accent
                font.pixelSize: AppDimens.fontSize20
                font.bold: true
                Layout.fillWidth: true
            }

            Label {
                objectName: "noRowsText"
                visible: page.controller.rowNames.length === 0
                text: L10n.alertNoRows
                color: AppThemes.priceAgeColor
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            Choice {
                id: rowChoice

                objectName: "rowChoice"
                label: L10n.alertRow
                choices: page.controller.rowNames
                currentIndex: page.controller.rowIndex
                Layout.fillWidth: true
                onChosen: index => page.controller.rowIndex = index
            }

            Choice {
                id: kindChoice

                objectName: "kindChoice"
                label: L10n.alertKind
                choices: [L10n.alertKindAbove, L10n.alertKindBelow, L10n.alertKindMove]
                currentIndex: page.controller.kind
                Layout.fillWidth: true
                onChosen: index => page.controller.kind = index
            }

            Choice {
                id: fieldChoice

                objectName: "fieldChoice"
                visible: page.controller.rowRegistered
                label: L10n.alertField
                choices: [L10n.alertFieldPrice, L10n.alertFieldBuy, L10n.alertFieldSell]
                currentIndex: page.controller.field
                Layout.fillWidth: true
                onChosen: index => page.controller.field = index
            }

            AmountField {
                id: lineField

                objectName: "lineField"
                visible: !page.moveRule
                label: L10n.alertLine
                unit: page.controller.unitName
                refusal: L10n.alertLineRefused
                refused: page.controller.lineRefused
                text: page.controller.lineText
                Layout.fillWidth: true
                onEdited: text => page.controller.lineText = text
                onSubmitted: page.save()
            }

            AmountField {
                id: percentField

                objectName: "percentField"
                visible: page.moveRule
                label: L10n.alertPercent
                unit: "%"
                refusal: L10n.alertPercentRefused
                refused: page.controller.percentRefused
                text: page.controller.percentText
                Layout.fillWidth: true
                onEdited: text => page.controller.percentText = text
                onSubmitted: page.save()
            }

            Choice {
                id: directionChoice

                objectName: "directionChoice"
                visible: page.moveRule
                label: L10n.alertDirection
                choices: [L10n.alertDirectionUp, L10n.alertDirectionDown,
                    L10n.alertDirectionEither]
                currentIndex: page.controller.direction
                Layout.fillWidth: true
                onChosen: index => page.controller.direction = index
            }

            Choice {
                id: windowChoice

                objectName: "windowChoice"
                visible: page.moveRule
                label: L10n.alertWindow
                choices: [L10n.alertWindowHour, L10n.alertWindowDay]
                currentIndex: page.controller.window
                Layout.fillWidth: true
                onChosen: index => page.controller.window = index
            }

            RowLayout {
                spacing: AppDimens.space8
                Layout.fillWidth: true
                Layout.topMargin: AppDimens.space8

                Item {
                    Layout.fillWidth: true
                }
                Button {
                    id: cancelButton

                    objectName: "cancelAlertButton"
                    text: L10n.cancel
                    flat: true
                    Accessible.name: cancelButton.text
                    onClicked: page.controller.cancel()
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()

                    FocusFrame {
                        shown: cancelButton.visualFocus
                        cornerRadius: AppDimens.space8
                    }
                }
                Button {
                    id: saveButton

                    objectName: "saveAlertButton"
                    text: L10n.alertSave
                    highlighted: true
                    enabled: page.controller.rowNames.length > 0 && !page.controller.saving
                    Accessible.name: saveButton.text
                    onClicked: page.save()
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()

                    FocusFrame {
                        shown: saveButton.visualFocus
                        cornerRadius: AppDimens.space8
                    }
                }
            }
        }
    }

    // A refused amount takes the keyboard's focus, so that its message is read out with it.
    Connections {
        target: page.controller
        function onRefusalsChanged() {
            if (page.controller.lineRefused)
                lineField.input.forceActiveFocus(Qt.OtherFocusReason)
            else if (page.controller.percentRefused)
                percentField.input.forceActiveFocus(Qt.OtherFocusReason)
        }
    }
}
