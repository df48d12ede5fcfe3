/*
 * Presents board rows to views as a flat list, with a parallel list of day changes beside them.
 * Both lists are indexed by the same row number, so whatever replaces one must keep the other at
 * the same length. replaceAll swaps both at once, either in place or through a model reset, while
 * setDayChanges touches only the changes and signals row by row.
 */
#include "presentation/controllers/currency_board_list_model.h"

#include <algorithm>

namespace {
template <typename T>
QVariant orNull(const std::optional<T>& value) {
    return value ? QVariant::fromValue(*value) : QVariant();
}
} // namespace

int CurrencyBoardListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a view asks for the children of a row, and rows of a flat list have
    // none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CurrencyBoardListModel::data(const QModelIndex& index, int role) const {
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    const CurrenciesBoardResponse& row = m_rows.at(index.row());
    switch (role) {
    case RowRole:
        return QVariant::fromValue(row);
    case TitleRole:
        return row.title().value_or(QString());
    case SymbolRole:
        return row.symbol().value_or(QString());
    case ImageRole:
        return row.image().value_or(QString());
    case PriceRole:
        return orNull(row.price());
    case BuyPriceRole:
        return orNull(row.buyPrice());
    case SellPriceRole:
        return orNull(row.sellPrice());
    case IsRegisterRole:
        return row.isRegister().value_or(false);
    case DayChangeRole:
        return orNull(m_dayChanges.at(index.row()));
    default:
        return {};
    }
}

QHash<int, QByteArray> CurrencyBoardListModel::roleNames() const {
    return {
        {RowRole, "row"},
        {TitleRole, "title"},
        {SymbolRole, "symbol"},
        {ImageRole, "image"},
        {PriceRole, "price"},
        {BuyPriceRole, "buyPrice"},
        {SellPriceRole, "sellPrice"},
        {IsRegisterRole, "isRegister"},
        {DayChangeRole, "dayChange"},
    };
}

QVariant CurrencyBoardListModel::rowAt(int index) const {
    if (index < 0 || index >= m_rows.size())
        return {};
    return QVariant::fromValue(m_rows.at(index));
}

QString CurrencyBoardListModel::symbolAt(int index) const {
    if (index < 0 || index >= m_rows.size())
        return {};
    return m_rows.at(index).symbol().value_or(QString());
}

int CurrencyBoardListModel::indexOfSymbol(const QString& symbol) const {
    // An empty optional equals no string, so a row without a symbol is not found even when the
    // empty string is asked for, although symbolAt returns an empty string for it.
    const auto found = std::find_if(m_rows.cbegin(), m_rows.cend(),
                                    [&symbol](const auto& row) { return row.symbol() == symbol; });
    return found == m_rows.cend() ? -1 : int(found - m_rows.cbegin());
}

std::optional<double> CurrencyBoardListModel::dayChangeAt(int index) const {
    if (index < 0 || index >= m_dayChanges.size())
        return std::nullopt;
    return m_dayChanges.at(index);
}

void CurrencyBoardListModel::setDayChanges(QList<std::optional<double>> dayChanges) {
    // Pads a short list with empty changes and cuts a long one, so that the loop can index both
    // lists by row.
    dayChanges.resize(m_rows.size());
    for (int i = 0; i < int(m_rows.size()); ++i) {
        if (m_dayChanges.at(i) == dayChanges.at(i))
            continue;
        m_dayChanges[i] = dayChanges.at(i);
        Q_EMIT dataChanged(index(i), index(i), {DayChangeRole});
    }
}

void CurrencyBoardListModel::replaceAll(QList<CurrenciesBoardResponse> rows,
                                        QList<std::optional<double>> dayChanges) {
    // Done while rows still holds its elements: both branches below move from it.
    dayChanges.resize(rows.size());
    // The same rows in the same order (every refresh of an unchanged selection) are updated in
    // place: the views keep their items, and with them the keyboard's focus and a screen
    // reader's place. Anything else starts the rows afresh.
    const bool sameRows =
        rows.size() == m_rows.size() && std::equal(rows.cbegin(), rows.cend(), m_rows.cbegin(),
                                                   [](const auto& next, const auto& shown) {
                                                       // Only symbols are compared, so new prices or titles
                                                       // still count as the same rows, and two rows without
                                                       // a symbol match each other.
                                                       return next.symbol() == shown.symbol();
                                                   });
    if (sameRows) {
        m_rows = std::move(rows);
        m_dayChanges = std::move(dayChanges);
        // An empty list equals an empty list too, and then there is no first or last index to
        // signal. Without a role list, the signal stands for all roles.
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
        return;
    }
    // Compared before the move below, which replaces the old size.
    const bool countChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    m_dayChanges = std::move(dayChanges);
    endResetModel();
    // Sent after the reset has ended, so a listener that reads count gets the new number from a
    // settled model.
    if (countChanges)
        Q_EMIT countChanged();
}
