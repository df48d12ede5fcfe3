/*
 * Orders, preselects and converts the rows of the board. Sorting works in place, while the other
 * two functions keep whatever order they are given, so a caller that wants board order sorts
 * first. Nothing is kept between calls.
 */
#include "core/conversion/board_selection.h"

#include "core/conversion/currency_conversion.h"

#include <algorithm>

void sortBoardRows(QList<CurrenciesBoardResponse>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.order().value_or(0) < b.order().value_or(0);
    });
}

QStringList defaultBoardSelection(const QList<CurrenciesBoardResponse>& rows) {
    QStringList symbols;
    for (const auto& row : rows) {
        if (row.isRegister().value_or(false))
            symbols.append(row.symbol().value_or(QString()));
    }
    return symbols;
}

QList<CurrenciesBoardResponse> selectedBoardRows(const QList<CurrenciesBoardResponse>& rows,
                                                 const QStringList& selection,
                                                 const QString& targetSymbol,
                                                 const RateGroups& rateGroups) {
    // Always from the received prices, so conversions never pile up.
    QList<CurrenciesBoardResponse> shown;
    // The loop runs over the rows, not the selection: a symbol selected twice still gives one row,
    // and one without a row gives none.
    for (const auto& row : rows) {
        if (row.symbol() && selection.contains(*row.symbol()))
            shown.append(convertCurrencyTo(row, targetSymbol, rateGroups));
    }
    return shown;
}
