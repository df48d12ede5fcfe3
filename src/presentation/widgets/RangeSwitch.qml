import QtQuick
import QtQuick.Controls
import Zolvek.Core

// The choice of a chart's range ("25 h", "7 d", "30 d", "1 y"): one stop of the Tab chain, in
// which Left and Right (mirrored in right-to-left languages, as the row is), Home and End move
// the choice. Each choice is a radio button for a screen reader, named in words ("7 days"); the
// chosen one holds the focus, so that a reader speaks each choice as the keys reach it.
FocusScope {
    id: rangeSwitch

    // The ChartRange values offered, in their order.
    property var ranges: []
    // The ChartRange chosen; the owner keeps it, from chosen().
    property int current: ChartRange.ChartRange.days7

    // A choice by key, tap or a screen reader's action.
    signal chosen(int range)

    // The labels and the names in words, by ChartRange value.
    readonly property var _labels: [L10n.chartRange25h, L10n.chartRange7d, L10n.chartRange30d,
        L10n.chartRange1y]
    readonly property var _spokenNames: [L10n.chartRange25hName, L10n.chartRange7dName,
        L10n.chartRange30dName, L10n.chartRange1yName]

    function choose(range: int) {
        if (range !== rangeSwitch.current)
            rangeSwitch.chosen(range)
    }

    // By `step` choices in reading order, stopping at the ends.
    function move(step: int) {
        const at = rangeSwitch.ranges.indexOf(rangeSwitch.current)
        const next = Math.max(0, Math.min(rangeSwitch.ranges.length - 1, at + step))
        rangeSwitch.choose(rangeSwitch.ranges[next])
    }

    activeFocusOnTab: true
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    Accessible.role: Accessible.Grouping
    Accessible.name: L10n.chartRangeName

    Keys.onPressed: event => {
        const reversed = row.effectiveLayoutDirection === Qt.RightToLeft
        const last = rangeSwitch.ranges.length - 1
        if (event.key === Qt.Key_Left)
            rangeSwitch.move(reversed ? 1 : -1)
        else if (event.key === Qt.Key_Right)
            rangeSwitch.move(reversed ? -1 : 1)
        else if (event.key === Qt.Key_Home)
            rangeSwitch.choose(rangeSwitch.ranges[0])
        else if (event.key === Qt.Key_End)
            rangeSwitch.choose(rangeSwitch.ranges[last])
        else
            return
        event.accepted = true
    }

    Row {
        id: row

        spacing: AppDimens.space4

        Repeater {
            id: choices

            model: rangeSwitch.ranges

            // The choices read the switch's id (no Bound pragma on 6.4: see the pages' Loaders).
            // qmllint disable unqualified
            delegate: Rectangle {
                id: choice

                required property int modelData
                readonly property bool isCurrent: choice.modelData === rangeSwitch.current

                objectName: "rangeChoice"
                implicitWidth: Math.max(choiceLabel.implicitWidth + 2 * AppDimens.space12,
                                        AppDimens.space36)
                implicitHeight: choiceLabel.implicitHeight + 2 * AppDimens.space6
                radius: height / 2
                color: choice.isCurrent ? AppThemes.accent : "transparent"
                border.width: AppDimens.borderWidth
                border.color: choice.isCurrent ? AppThemes.accent : AppThemes.cardBorderColor
                Accessible.role: Accessible.RadioButton
                Accessible.name: rangeSwitch._spokenNames[choice.modelData]
                Accessible.checkable: true
                Accessible.checked: choice.isCurrent
                Accessible.focusable: true
                Accessible.onPressAction: rangeSwitch.choose(choice.modelData)
                // The focus of the scope stays on the chosen choice: a reader hears each choice
                // as the keys reach it.
                onIsCurrentChanged: {
                    if (choice.isCurrent)
                        choice.focus = true
                }
                Component.onCompleted: {
                    if (choice.isCurrent)
                        choice.focus = true
                }

                FocusFrame {
                    shown: choice.activeFocus
                    cornerRadius: choice.radius
                }

                Label {
                    id: choiceLabel

                    anchors.centerIn: parent
                    text: rangeSwitch._labels[choice.modelData]
                    color: choice.isCurrent ? AppThemes.pageBackground : AppThemes.accent
                    font.pixelSize: AppDimens.fontSize14
                    font.bold: choice.isCurrent
                    Accessible.ignored: true
                }

                TapHandler {
                    onTapped: rangeSwitch.choose(choice.modelData)
                }
            }
            // qmllint enable unqualified
        }
    }
}
