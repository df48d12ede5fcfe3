/*
 * Backs a page that shows one board row: it takes the row and the Toman flag from the navigation
 * arguments, formats prices and shares a plain-text report of a single cash or remittance entry.
 * onReady fills the state and starts the chart's history, and onClose stops it. Both share methods
 * check the index, then meet in share, which hands the entry's prices to the report builder; there
 * numberText and reportNumber decide how each number is written.
 */
#include "presentation/controllers/currency_board_detail_page_controller.h"

#include "platform/navigation_arguments.h"
#include "platform/navigator.h"
#include "utils/formatters.h"
#include "utils/utils.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A number of the report: floating-point values in their shortest form, whole numbers as
// they are, anything absent as 0.
QString numberText(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return CurrencyBoardDetailPageController::reportNumber(value.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toString();
    default:
        // Not only absent values end here: a price held as text or as a bool is of no listed type
        // and is also written as 0.
        return u"0"_s;
    }
}

} // namespace

CurrencyBoardDetailPageController::CurrencyBoardDetailPageController(
    Navigator& navigator, PriceHistoryChart::Dependencies history)
    : m_navigator(navigator)
    , m_history(std::move(history), ChartRange::days7) {}

void CurrencyBoardDetailPageController::onClose() {
    m_history.setActive(false);
}

// Both arguments are read before anything is announced or started: if either one throws, no change
// signal goes out and the chart's history is not activated.
void CurrencyBoardDetailPageController::onReady() {
    const QVariantMap arguments = m_navigator.arguments();
    m_currencyBoardData = requiredArgument<CurrenciesBoardResponse>(
        arguments, u"currency_board_data"_s, "the detail page");
    m_isToman = requiredArgument<bool>(arguments, u"is_tmn"_s, "the detail page");
    Q_EMIT currencyBoardDataChanged();
    Q_EMIT isTomanChanged();
    m_history.setSymbol(m_currencyBoardData.symbol().value_or(QString()));
    m_history.setActive(true);
}

QString CurrencyBoardDetailPageController::priceText(const QVariant& price, bool isToman) {
    const double value = price.isValid() && !price.isNull() ? price.toDouble() : 0.0;
    return formatPrice(value, isToman);
}

bool CurrencyBoardDetailPageController::shareCash(int index) const {
    const auto& entries = m_currencyBoardData.cashs();
    if (!entries || index < 0 || index >= entries->size())
        return false;
    return share(entries->at(index));
}

bool CurrencyBoardDetailPageController::shareRemittance(int index) const {
    const auto& entries = m_currencyBoardData.remittances();
    if (!entries || index < 0 || index >= entries->size())
        return false;
    return share(entries->at(index));
}

bool CurrencyBoardDetailPageController::share(const PriceQuote& entry) const {
    const QString title =
        m_currencyBoardData.title().value_or(QString()) + u' ' + entry.title().value_or(QString());
    // An absent price stands as the whole number 0, which the report writes as 0.
    const auto orZero = [](std::optional<double> value) {
        // The int matters: numberText writes an int 0 as "0", while a double 0.0 would go through
        // reportNumber and come out as "0.0".
        return value ? QVariant(*value) : QVariant(0);
    };
    return Utils::shareContent(buildPriceReportShareText(
        orZero(entry.price()), orZero(entry.buyPrice()), orZero(entry.sellPrice()), title));
}

QString CurrencyBoardDetailPageController::buildPriceReportShareText(const QVariant& price,
                                                                     const QVariant& high,
                                                                     const QVariant& low,
                                                                     const QString& title) {
    // The parameters come as price, high, low, but the text puts the low line before the high one.
    return u"📊 "_s + title + u'\n' + u"-----------------------------\n"_s + u"💵 Price: "_s +
           numberText(price) + u'\n' + u"📉 Price Low: "_s + numberText(low) + u'\n' +
           u"📈 Price High: "_s + numberText(high) + u'\n';
}

QString CurrencyBoardDetailPageController::reportNumber(double value) {
    // Plain digits below 1e21, however small or large the price (1000000.0, not 1e+06;
    // 0.00000015, not 1.5e-7); beyond that the exponent form, as numbers print in scripts.
    char buffer[400]; // the longest double in fixed notation takes 327
    // NaN fails this comparison and infinity is not below the limit, so both take the branch
    // without a fixed format.
    const bool plain = std::abs(value) < 1e21;
    const auto result =
        plain ? std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed)
              : std::to_chars(std::begin(buffer), std::end(buffer), value);
    // to_chars writes no terminating zero, so the length has to come from the end pointer it
    // returns.
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    // 125000 is written as "125000" and gains ".0"; 0.5 already has its point, and 1e+21 is left
    // alone because of its exponent.
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u"inf"_s) &&
        !text.contains(u"nan"_s))
        text += u".0"_s;
    return text;
}
