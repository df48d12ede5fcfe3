#pragma once

#include "platform/controller.h"
#include "presentation/controllers/alert_list_model.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <memory>

class AlertBook;
class CurrencyBoardPageController;
class Navigator;

// The state of the alerts page: the person's rules in words as the alert book holds them,
// following every change of the book (a firing changes where a rule stands while the page is
// shown) and of the language; pausing, resuming and deleting a rule, and the editor for a new or
// a changed one.
class AlertsPageController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the alerts route's binding")

    Q_PROPERTY(AlertListModel* rules READ rules CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged)

public:
    static constexpr auto editorRoute = "/alert_editor_page";
    // The editor's arguments: the rule to change, or the row a new rule starts on.
    static constexpr auto ruleIdArgument = "alert_rule_id";
    static constexpr auto symbolArgument = "alert_symbol";

    struct Dependencies {
        std::shared_ptr<AlertBook> book;
        // The board names the rows; without it, a rule names its row by symbol.
        QPointer<CurrencyBoardPageController> board;
        Navigator* navigator = nullptr;
    };

    explicit AlertsPageController(Dependencies dependencies);

    [[nodiscard]] AlertListModel* rules() { return &m_rules; }
    [[nodiscard]] bool empty() const { return m_rules.rowCount() == 0; }

    // Opens the editor for a new rule, or for the rule with that id.
    Q_INVOKABLE void addRule();
    Q_INVOKABLE void editRule(const QString& id);
    // A failed save says so in the snack bar; the list shows what the book holds either way.
    Q_INVOKABLE void setPaused(const QString& id, bool paused);
    Q_INVOKABLE void removeRule(const QString& id);

    // The same, to be awaited: true once the change is in the file.
    QCoro::Task<bool> pause(QString id, bool paused);
    QCoro::Task<bool> remove(QString id);

Q_SIGNALS:
    void emptyChanged();

private:
    void showBook();
    [[nodiscard]] QString titleOf(const QString& symbol) const;
    QCoro::Task<bool> reported(QCoro::Task<bool> change);

    Dependencies m_dependencies;
    AlertListModel m_rules;
};
