#pragma once

#include "data/model/currencies_board_response.h"
#include "data/model/rate_groups.h"

#include <QString>

// One board row, whose prices arrive in Toman, shown in the display currency of targetSymbol:
// the prices (and those of its cash and remittance quotes) divided by the first rate of that
// currency's group. The TMN row instead shows how many Toman one unit of the display currency
// costs, or 1 when the display currency is Toman itself, and the IRR row ten times that (rials;
// 10 when there is no rate at all). Without a usable rate (no group, an empty group, a Toman
// group, a rate of 0) any other row comes back unchanged.
// The row itself is never changed; exFee is never converted.
[[nodiscard]] CurrenciesBoardResponse convertCurrencyTo(const CurrenciesBoardResponse& row,
                                                        const QString& targetSymbol,
                                                        const RateGroups& rateGroups);
