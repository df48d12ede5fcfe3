/*
 * Holds the alert rules and, in a second list, the two texts written for each, so that data() only
 * looks texts up and composes none. setRules() and retell() rebuild those texts through textsOf(),
 * which joins the title from the callback with the catalogue of the current language. Row i of one
 * list belongs to row i of the other, so both must be refilled before views are told of a change.
 */
#include "presentation/controllers/alert_list_model.h"

#include "data/alerts/alert_texts.h"
#include "l10n/l10n.h"

#include <algorithm>

AlertListModel::AlertListModel(TitleOf titleOf, QObject* parent)
    : QAbstractListModel(parent)
    , m_titleOf(std::move(titleOf)) {}

int AlertListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rules.size());
}

QVariant AlertListModel::data(const QModelIndex& index, int role) const {
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    const AlertRule& rule = m_rules.at(index.row());
    switch (role) {
    case RuleIdRole:
        return rule.id;
    case Qt::DisplayRole:
    case RuleTextRole:
        return m_texts.at(index.row()).rule;
    case StatusTextRole:
        return m_texts.at(index.row()).status;
    case PausedRole:
        return rule.paused;
    default:
        return {};
    }
}

QHash<int, QByteArray> AlertListModel::roleNames() const {
    return {
        {RuleIdRole, "ruleId"},
        {RuleTextRole, "ruleText"},
        {StatusTextRole, "statusText"},
        {PausedRole, "paused"},
    };
}

void AlertListModel::setRules(QList<AlertRule> rules) {
    // The four-iterator std::equal compares lengths as well, so an added or removed rule counts as
    // different, and so does a mere change of order.
    const bool sameIds =
        std::equal(rules.cbegin(), rules.cend(), m_rules.cbegin(), m_rules.cend(),
                   [](const AlertRule& a, const AlertRule& b) { return a.id == b.id; });
    if (!sameIds) {
        beginResetModel();
        m_rules = std::move(rules);
        m_texts.clear();
        for (const AlertRule& rule : std::as_const(m_rules))
            m_texts.append(textsOf(rule));
        endResetModel();
        return;
    }
    // The ids match but other fields, such as paused, may not, so the rules are replaced before
    // the texts are written from them.
    m_rules = std::move(rules);
    retell();
}

void AlertListModel::retell() {
    // Without rows the last index below would be row -1, which is no range to announce.
    if (m_rules.isEmpty())
        return;
    m_texts.clear();
    for (const AlertRule& rule : std::as_const(m_rules))
        m_texts.append(textsOf(rule));
    // No roles are listed, which tells views that any role may have changed.
    Q_EMIT dataChanged(index(0), index(static_cast<int>(m_rules.size()) - 1));
}

int AlertListModel::rowOf(const QString& id) const {
    for (int row = 0; row < m_rules.size(); ++row) {
        if (m_rules.at(row).id == id)
            return row;
    }
    return -1;
}

AlertListModel::Texts AlertListModel::textsOf(const AlertRule& rule) const {
    const AppLocalizations& l10n = *L10n::instance().localizations();
    const QString title = m_titleOf ? m_titleOf(rule.symbol) : QString();
    return {.rule = AlertTexts::rule(rule, title, l10n), .status = AlertTexts::status(rule, l10n)};
}
