/*
 * Serves the fixed array of display currencies as a flat list, where the row number is the array
 * index in data() and indexOf() alike. Rows never come or go; a change of language only announces
 * new labels for the existing ones.
 */
#include "core/enum/currency_convertor_type_model.h"

#include "l10n/l10n.h"

CurrencyConvertorTypeModel::CurrencyConvertorTypeModel(QObject* parent)
    : QAbstractListModel(parent) {
    // With this as the context object the connection ends with the model, so the lambda cannot run
    // on a destroyed one.
    connect(&L10n::instance(), &L10n::languageChanged, this, [this] {
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0), index(rowCount() - 1), {LocalizedNameRole});
    });
}

int CurrencyConvertorTypeModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(CurrencyConvertorTypes::allCurrencyConvertorTypes().size());
}

QVariant CurrencyConvertorTypeModel::data(const QModelIndex& index, int role) const {
    // Where asserts are compiled out, at() below still throws for a row out of range.
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    const CurrencyConvertorType type =
        CurrencyConvertorTypes::allCurrencyConvertorTypes().at(std::size_t(index.row()));
    switch (role) {
    case TypeRole:
        return QVariant::fromValue(type);
    case Qt::DisplayRole:
    case LocalizedNameRole:
        return CurrencyConvertorTypes::localizedName(type, *L10n::instance().localizations());
    case NameRole:
        return CurrencyConvertorTypes::name(type);
    case SymbolRole:
        return CurrencyConvertorTypes::symbol(type);
    default:
        return {};
    }
}

QHash<int, QByteArray> CurrencyConvertorTypeModel::roleNames() const {
    return {
        {TypeRole, "type"},
        {NameRole, "name"},
        {SymbolRole, "symbol"},
        {LocalizedNameRole, "localizedName"},
    };
}

int CurrencyConvertorTypeModel::indexOf(CurrencyConvertorTypes::CurrencyConvertorType type) const {
    const auto& all = CurrencyConvertorTypes::allCurrencyConvertorTypes();
    const auto found = std::find(all.begin(), all.end(), type);
    // The distance from the start is the row: aed gives 2.
    return found == all.end() ? -1 : int(found - all.begin());
}
