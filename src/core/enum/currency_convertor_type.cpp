/*
 * Maps each display currency to its rate-group key, its stored name and its translated label, and
 * finds the value again from the first two. The reverse lookups have no table of their own: they
 * walk the array of values and compare what symbol() or name() returns, so a value left out of the
 * array cannot be found.
 */
#include "core/enum/currency_convertor_type.h"

#include "l10n/app_localizations.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace CurrencyConvertorTypes {

const std::array<CurrencyConvertorType, 5>& allCurrencyConvertorTypes() {
    // Static, so the returned reference stays valid after the call.
    static constexpr std::array<CurrencyConvertorType, 5> all{
        CurrencyConvertorType::toman, CurrencyConvertorType::euro, CurrencyConvertorType::aed,
        CurrencyConvertorType::tether, CurrencyConvertorType::dollar};
    return all;
}

QString symbol(CurrencyConvertorType type) {
    switch (type) {
    case CurrencyConvertorType::toman:
        return u"TMN"_s;
    case CurrencyConvertorType::euro:
        return u"EUR_IST"_s;
    case CurrencyConvertorType::aed:
        return u"AED"_s;
    case CurrencyConvertorType::tether:
        return u"USDT"_s;
    case CurrencyConvertorType::dollar:
        return u"USD_IST"_s;
    }
    // The switch has no default, so a compiler can warn about an enumerator without a case.
    // Getting here with a value outside the enum is undefined behaviour.
    Q_UNREACHABLE();
    return {};
}

QString name(CurrencyConvertorType type) {
    switch (type) {
    case CurrencyConvertorType::toman:
        return u"toman"_s;
    case CurrencyConvertorType::euro:
        return u"euro"_s;
    case CurrencyConvertorType::aed:
        return u"aed"_s;
    case CurrencyConvertorType::tether:
        return u"tether"_s;
    case CurrencyConvertorType::dollar:
        return u"dollar"_s;
    }
    Q_UNREACHABLE();
    return {};
}

QString localizedName(CurrencyConvertorType type, const AppLocalizations& l10n) {
    switch (type) {
    case CurrencyConvertorType::toman:
        return l10n.currencyToman();
    case CurrencyConvertorType::euro:
        return l10n.currencyEuro();
    case CurrencyConvertorType::aed:
        return l10n.currencyAed();
    case CurrencyConvertorType::tether:
        return l10n.currencyTether();
    case CurrencyConvertorType::dollar:
        return l10n.currencyDollar();
    }
    Q_UNREACHABLE();
    return {};
}

CurrencyConvertorType fromSymbol(const QString& text) {
    // Only the typed text is folded, which suffices because the symbols are upper case: "usd_ist"
    // finds dollar. fromName folds nothing, so "Euro" finds no value.
    const QString upper = text.toUpper();
    for (const CurrencyConvertorType type : allCurrencyConvertorTypes()) {
        if (symbol(type) == upper)
            return type;
    }
    throw std::invalid_argument((u"Invalid currency symbol: "_s + text).toStdString());
}

std::optional<CurrencyConvertorType> fromName(const QString& text) {
    for (const CurrencyConvertorType type : allCurrencyConvertorTypes()) {
        if (name(type) == text)
            return type;
    }
    return std::nullopt;
}

} // namespace CurrencyConvertorTypes
