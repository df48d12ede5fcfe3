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
// chosen by the interface language. The QML root applies these values to the Material style.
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

public:
    [[nodiscard]] static AppThemes& instance();
    static AppThemes* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    [[nodiscard]] bool dark() const { return true; }
    [[nodiscard]] QColor accent() const { return QColor::fromRgba(0xFF59D8B0); }
    [[nodiscard]] QColor background() const { return QColor::fromRgba(0xFF181D1C); }
    [[nodiscard]] qreal appBarElevation() const { return 0; }
    [[nodiscard]] qreal appBarTitleFontSize() const;
    [[nodiscard]] int appBarTitleFontWeight() const { return 700; }

    // The text font family for a locale given as text ("fa", "fa_IR"; empty counts as English).
    Q_INVOKABLE [[nodiscard]] QString fontFamily(const QString& localeCode) const;
    // The theme's settings for a locale, by name: fontFamily and the properties above.
    Q_INVOKABLE [[nodiscard]] QVariantMap appTheme(const QString& localeCode) const;

    // "iranSansFa" for the language code "fa", "iranSansEn" for any other; the code is the
    // canonical one, so withdrawn codes count as their current ones.
    [[nodiscard]] static QString _getFontFamily(const QLocale& locale);

Q_SIGNALS:
    void appBarTitleFontSizeChanged();

private:
    explicit AppThemes(QObject* parent = nullptr);
};
