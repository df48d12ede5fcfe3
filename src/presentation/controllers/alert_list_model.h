#pragma once

#include "data/alerts/alert_rule.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQmlIntegration>

#include <functional>

// The rules of the alerts page, each with what it watches and where it stands in words, in the
// language shown.
class AlertListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the alerts page's controller")

public:
    enum Role {
        RuleIdRole = Qt::UserRole + 1,
        RuleTextRole,
        StatusTextRole,
        PausedRole,
    };
    Q_ENUM(Role)

    // The row's title on the board, or an empty text when the row is not there.
    using TitleOf = std::function<QString(const QString& symbol)>;

    explicit AlertListModel(TitleOf titleOf, QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Shows these rules. The same rules in the same order change in place, so that a view
    // keeps its delegates (and the keyboard's focus in them) when a rule is paused or fires.
    void setRules(QList<AlertRule> rules);
    // The texts again: the language or a row's title changed.
    void retell();

    [[nodiscard]] const QList<AlertRule>& rules() const { return m_rules; }
    // The row of the rule with that id, or -1.
    [[nodiscard]] Q_INVOKABLE int rowOf(const QString& id) const;

private:
    struct Texts {
        QString rule;
        QString status;
    };
    [[nodiscard]] Texts textsOf(const AlertRule& rule) const;

    TitleOf m_titleOf;
    QList<AlertRule> m_rules;
    QList<Texts> m_texts;
};
