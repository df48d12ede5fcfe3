#pragma once

#include "data/model/currencies_board_response.h"
#include "data/model/rate_groups.h"

#include <QList>
#include <QString>
#include <QStringList>

// The board's rows as the board shows them, shared by the board page and the --print mode so
// that both show the same rows in the same order.

// Ascending by order, a missing order counting as 0; rows of equal order keep their place.
void sortBoardRows(QList<CurrenciesBoardResponse>& rows);

// The selection when none is saved: the symbol of every registered row, in board order.
[[nodiscard]] QStringList defaultBoardSelection(const QList<CurrenciesBoardResponse>& rows);

// The rows whose symbol is selected, in board order, converted into the display currency of
// targetSymbol.
[[nodiscard]] QList<CurrenciesBoardResponse>
selectedBoardRows(const QList<CurrenciesBoardResponse>& rows, const QStringList& selection,
                  const QString& targetSymbol, const RateGroups& rateGroups);
