#pragma once

#include "core/enum/currency_convertor_type.h"
#include "core/settings/preference_keys.h"
#include "platform/controller.h"

#include <QCoro/QCoroTask>
#include <QRect>
#include <QString>
#include <QtQmlIntegration>

#include <memory>

class AppLocale;
class FetchPrefLangUseCase;
class QSettings;

// The two choices that apply to the whole application: the language of the interface and the
// display currency of board prices. Decides the language at start (the saved choice, or the
// finance service's proposal until it has answered once) and keeps both in the preferences.
class ZolvekAppController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application controller is made at start-up")

    // A language code, no country; empty until a language has been applied.
    Q_PROPERTY(QString currentLocale READ currentLocale NOTIFY currentLocaleChanged)
    Q_PROPERTY(CurrencyConvertorTypes::CurrencyConvertorType selectedCurrency READ selectedCurrency
                   WRITE setSelectedCurrency NOTIFY selectedCurrencyChanged)

public:
    static constexpr auto firstUseKey = PreferenceKeys::firstUse;
    static constexpr auto appLocaleKey = PreferenceKeys::appLocale;
    static constexpr auto savedCurrencyDropDownTypeKey = PreferenceKeys::savedCurrencyDropDownType;
    static constexpr auto savedCurrencyTypeKey = PreferenceKeys::savedCurrencyType;
    static constexpr auto compactBoardGeometryKey = PreferenceKeys::compactBoardGeometry;

    ZolvekAppController(std::shared_ptr<QSettings> preferences,
                        std::shared_ptr<FetchPrefLangUseCase> fetchPrefLangUseCase,
                        AppLocale& appLocale);

    void onInit() override;

    // Asks the finance service for a proposal and applies it; nobody waits for it.
    QCoro::Task<> fetchPrefLang();
    // A language the user chose: applied and stored.
    Q_INVOKABLE void changeLocale(const QString& locale);
    // Makes a language current without storing it.
    void _applyLocale(const QString& locale);
    void saveSelectedCurrency(CurrencyConvertorType type);
    void loadSelectedCurrency();

    [[nodiscard]] QString currentLocale() const { return m_currentLocale; }
    [[nodiscard]] CurrencyConvertorType selectedCurrency() const { return m_selectedCurrency; }
    void setSelectedCurrency(CurrencyConvertorType type);

    // Shows the compact board (made the first time), from the side menu or from outside QML.
    Q_INVOKABLE void openCompactBoard();
    // Where the compact board stood when it was last moved or resized; an empty rectangle
    // before it ever was, and when that place is on none of the screens there are now.
    [[nodiscard]] Q_INVOKABLE QRect compactBoardGeometry() const;
    Q_INVOKABLE void saveCompactBoardGeometry(const QRect& geometry);

Q_SIGNALS:
    void currentLocaleChanged();
    void selectedCurrencyChanged();
    // The window asked for the compact board; the root interface shows it.
    void compactBoardRequested();

private:
    void store(const char* key, const QVariant& value);

    std::shared_ptr<QSettings> m_preferences;
    std::shared_ptr<FetchPrefLangUseCase> m_fetchPrefLangUseCase;
    AppLocale& m_appLocale;
    QString m_currentLocale;
    CurrencyConvertorType m_selectedCurrency = CurrencyConvertorType::dollar;
};
