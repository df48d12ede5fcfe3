#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

class AppLocalizations;

// The display currency of board prices. The order is fixed: the drop-down lists the values in
// it. The name is what the preferences keep; the symbol is the key of the currency's rate group.
namespace CurrencyConvertorTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(CurrencyConvertorType)

enum class CurrencyConvertorType { toman, euro, aed, tether, dollar };
Q_ENUM_NS(CurrencyConvertorType)

// The five values in their order.
[[nodiscard]] const std::array<CurrencyConvertorType, 5>& allCurrencyConvertorTypes();

// "TMN", "EUR_IST", "AED", "USDT", "USD_IST".
[[nodiscard]] QString symbol(CurrencyConvertorType type);
// "toman", "euro", "aed", "tether", "dollar".
[[nodiscard]] QString name(CurrencyConvertorType type);
// The text of the value's message key in the catalogue's language.
[[nodiscard]] QString localizedName(CurrencyConvertorType type, const AppLocalizations& l10n);

// The value whose symbol equals the upper-cased text. Any other text throws
// std::invalid_argument("Invalid currency symbol: " + the text as it was given).
[[nodiscard]] CurrencyConvertorType fromSymbol(const QString& text);
// The value with exactly this name, if any.
[[nodiscard]] std::optional<CurrencyConvertorType> fromName(const QString& name);

} // namespace CurrencyConvertorTypes

using CurrencyConvertorTypes::CurrencyConvertorType;
