import QtQuick
import QtQuick.Controls
import Zolvek.Core

// One compact line that says how old the prices under it are, in the warning colour once they
// are old. Its height never changes with its text, so what lies under it never moves.
Label {
    id: line

    // What the line shows, and the same in whole phrases for a screen reader.
    property string ageText
    property string spokenText
    property bool old
    // Tells a screen reader when the prices grow old; one line per set of prices does.
    property bool announcesAge: true

    height: AppDimens.space24
    leftPadding: AppDimens.space16
    rightPadding: AppDimens.space16
    text: line.ageText
    color: line.old ? AppThemes.priceAgeWarningColor : AppThemes.priceAgeColor
    font.pixelSize: AppDimens.fontSize12
    font.bold: line.old
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
    maximumLineCount: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: line.spokenText

    // Prices that grow old are told once, on the page in view.
    onOldChanged: {
        if (line.old && line.visible && line.announcesAge)
            Announcer.announce(line.spokenText)
    }
}
