#pragma once

#include <QColor>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The one visual theme: dark, a mint accent on a near-black green background, and a text font
// chosen by the interface language. The QML root applies these values to the Material style; the
// pages take every other colour they draw from here by name.
class AppThemes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool dark READ dark CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor primaryColor READ accent CONSTANT)
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QColor pageBackground READ background CONSTANT)
    Q_PROPERTY(QColor bottomSheetBackground READ background CONSTANT)
    Q_PROPERTY(QColor drawerBackground READ background CONSTANT)
    Q_PROPERTY(QColor appBarBackground READ background CONSTANT)
    Q_PROPERTY(qreal appBarElevation READ appBarElevation CONSTANT)
    Q_PROPERTY(QColor appBarIconColor READ accent CONSTANT)
    Q_PROPERTY(QColor appBarTitleColor READ accent CONSTANT)
    // fontSize20 of AppDimens: follows the size table when it is recomputed.
    Q_PROPERTY(qreal appBarTitleFontSize READ appBarTitleFontSize NOTIFY appBarTitleFontSizeChanged)
    Q_PROPERTY(int appBarTitleFontWeight READ appBarTitleFontWeight CONSTANT)

    // Cards on the page: board rows, quote panels, the chart card and the loading placeholders;
    // the outline of the detail and chart pages' header cards.
    Q_PROPERTY(QColor cardBackground READ cardBackground CONSTANT)
    Q_PROPERTY(QColor cardBorderColor READ cardBorderColor CONSTANT)
    // The accent, faint: the fill of a ticked entry of the management sheet.
    Q_PROPERTY(QColor accentTint READ accentTint CONSTANT)
    // Buy prices show as "High", sell prices as "Low"; each place has its own shade.
    // The board card's second line.
    Q_PROPERTY(QColor boardBuyColor READ boardBuyColor CONSTANT)
    Q_PROPERTY(QColor boardSellColor READ boardSellColor CONSTANT)
    // The header cards: the row's buy and sell on the detail page, the highest high and the
    // lowest low on the chart page.
    Q_PROPERTY(QColor summaryHighColor READ summaryHighColor CONSTANT)
    Q_PROPERTY(QColor summaryLowColor READ summaryLowColor CONSTANT)
    // The price entries of the detail page's cash and transfer panels.
    Q_PROPERTY(QColor quoteBuyColor READ quoteBuyColor CONSTANT)
    Q_PROPERTY(QColor quoteSellColor READ quoteSellColor CONSTANT)
    // Candles whose close is at or above their open, and those below it.
    Q_PROPERTY(QColor riseColor READ riseColor CONSTANT)
    Q_PROPERTY(QColor fallColor READ fallColor CONSTANT)
    // The chart page's failure text and the snack bar's error icon.
    Q_PROPERTY(QColor errorTextColor READ errorTextColor CONSTANT)
    Q_PROPERTY(QColor errorIconColor READ errorIconColor CONSTANT)
    // The line that says how old the prices are: its usual colour, and the warning colour it
    // takes once they are old.
    Q_PROPERTY(QColor priceAgeColor READ priceAgeColor CONSTANT)
    Q_PROPERTY(QColor priceAgeWarningColor READ priceAgeWarningColor CONSTANT)
    // The loading placeholders: their grey shapes and the light band that sweeps across them,
    // clear at its edges.
    Q_PROPERTY(QColor placeholderShapeColor READ placeholderShapeColor CONSTANT)
    Q_PROPERTY(QColor placeholderShineColor READ placeholderShineColor CONSTANT)
    Q_PROPERTY(QColor placeholderShineEdgeColor READ placeholderShineEdgeColor CONSTANT)
    // The management sheet: its drag handle, and an unticked entry's fill and text.
    Q_PROPERTY(QColor sheetHandleColor READ sheetHandleColor CONSTANT)
    Q_PROPERTY(QColor sheetEntryBackground READ sheetEntryBackground CONSTANT)
    Q_PROPERTY(QColor sheetEntryTextColor READ sheetEntryTextColor CONSTANT)

public:
    [[nodiscard]] static AppThemes& instance();
    static AppThemes* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    [[nodiscard]] bool dark() const { return true; }
    [[nodiscard]] QColor accent() const { return QColor::fromRgba(0xFF59D8B0); }
    [[nodiscard]] QColor background() const { return QColor::fromRgba(0xFF181D1C); }
    [[nodiscard]] qreal appBarElevation() const { return 0; }
    [[nodiscard]] qreal appBarTitleFontSize() const;
    [[nodiscard]] int appBarTitleFontWeight() const { return 700; }

    [[nodiscard]] QColor cardBackground() const { return background().lighter(145); }
    [[nodiscard]] QColor cardBorderColor() const { return background().lighter(180); }
    [[nodiscard]] QColor accentTint() const {
        return QColor::fromRgbF(0.349f, 0.847f, 0.69f, 0.14f);
    }
    [[nodiscard]] QColor boardBuyColor() const { return QColor::fromRgba(0xFF65E554); }
    [[nodiscard]] QColor boardSellColor() const { return QColor::fromRgba(0xFFF96262); }
    [[nodiscard]] QColor summaryHighColor() const { return QColor::fromRgba(0xFF6ABA60); }
    [[nodiscard]] QColor summaryLowColor() const { return QColor::fromRgba(0xFFFF6F62); }
    [[nodiscard]] QColor quoteBuyColor() const { return QColor::fromRgba(0xFF548D4C); }
    [[nodiscard]] QColor quoteSellColor() const { return QColor::fromRgba(0xFFC45F56); }
    [[nodiscard]] QColor riseColor() const { return QColor::fromRgba(0xFF29AA5F); }
    [[nodiscard]] QColor fallColor() const { return QColor::fromRgba(0xFFCE453E); }
    [[nodiscard]] QColor errorTextColor() const { return QColor::fromRgba(0xFFFF5252); }
    [[nodiscard]] QColor errorIconColor() const { return QColor::fromRgba(0xFFF44336); }
    [[nodiscard]] QColor priceAgeColor() const { return QColor::fromRgba(0xFF9AA3A1); }
    [[nodiscard]] QColor priceAgeWarningColor() const { return QColor::fromRgba(0xFFFFB74D); }
    // A price alert's line on a chart: amber, apart from the candles' green and red.
    [[nodiscard]] QColor alertLineColor() const { return QColor::fromRgba(0xFFFFB74D); }
    [[nodiscard]] QColor placeholderShapeColor() const { return QColor::fromRgba(0xFF3A403F); }
    [[nodiscard]] QColor placeholderShineColor() const { return QColor::fromRgba(0x40FFFFFF); }
    [[nodiscard]] QColor placeholderShineEdgeColor() const { return QColor::fromRgba(0x00FFFFFF); }
    [[nodiscard]] QColor sheetHandleColor() const { return QColor::fromRgba(0xFF4A5150); }
    [[nodiscard]] QColor sheetEntryBackground() const { return QColor::fromRgba(0xFF121615); }
    [[nodiscard]] QColor sheetEntryTextColor() const { return QColor::fromRgba(0xFF7D8483); }

    // The text font family for a locale given as text ("fa", "fa_IR"; empty counts as English).
    Q_INVOKABLE [[nodiscard]] QString fontFamily(const QString& localeCode) const;
    // The theme's settings for a locale, by name: fontFamily, brightness, the backgrounds and the
    // app bar's style.
    Q_INVOKABLE [[nodiscard]] QVariantMap appTheme(const QString& localeCode) const;

    // "iranSansFa" for the language code "fa", "iranSansEn" for any other; the code is the
    // canonical one, so withdrawn codes count as their current ones.
    [[nodiscard]] static QString _getFontFamily(const QLocale& locale);

Q_SIGNALS:
    void appBarTitleFontSizeChanged();

private:
    explicit AppThemes(QObject* parent = nullptr);
};
