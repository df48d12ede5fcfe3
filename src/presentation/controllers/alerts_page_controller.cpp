/*
 * Connects the rule list to the alert book and carries the page's commands the other way. Changes
 * in the book end in showBook(), which replaces the rules; changes of language, locale or board
 * end in retell(), which rewrites only the words. Pausing and removing go to the book as
 * coroutines and pass through reported(), which tells of a failed save and then reads the book
 * again. Book, board and navigator may each be absent, and are checked before use.
 */
#include "presentation/controllers/alerts_page_controller.h"

#include "data/alerts/alert_book.h"
#include "l10n/l10n.h"
#include "platform/navigator.h"
#include "platform/uncaught_errors.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "utils/formatters.h"
#include "utils/utils.h"

using namespace Qt::StringLiterals;

AlertsPageController::AlertsPageController(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    , m_rules([this](const QString& symbol) { return titleOf(symbol); }) {
    if (m_dependencies.book) {
        connect(m_dependencies.book.get(), &AlertBook::rulesChanged, this,
                &AlertsPageController::showBook);
    }
    connect(&L10n::instance(), &L10n::languageChanged, this, [this] { m_rules.retell(); });
    // The digits of amounts and times follow the formatting locale, set after the catalogue.
    connect(&Formatters::instance(), &Formatters::localeChanged, this,
            [this] { m_rules.retell(); });
    if (m_dependencies.board) {
        connect(m_dependencies.board.data(), &CurrencyBoardPageController::boardCurrenciesChanged,
                this, [this] { m_rules.retell(); });
    }
    // The signals tell only of later changes, so the rules already in the book are taken over
    // here.
    showBook();
}

void AlertsPageController::showBook() {
    // empty() reads the model's row count, so the old answer has to be taken before setRules()
    // replaces the rows.
    const bool wasEmpty = empty();
    m_rules.setRules(m_dependencies.book ? m_dependencies.book->rules() : QList<AlertRule>());
    if (empty() != wasEmpty)
        Q_EMIT emptyChanged();
}

QString AlertsPageController::titleOf(const QString& symbol) const {
    if (!m_dependencies.board)
        return {};
    for (const auto& row : m_dependencies.board->boardCurrencies()) {
        // A row that has no title gives the same empty text as a symbol that is not on the board.
        if (row.symbol() == symbol)
            return row.title().value_or(QString());
    }
    return {};
}

void AlertsPageController::addRule() {
    if (m_dependencies.navigator)
        m_dependencies.navigator->toNamed(QString::fromLatin1(editorRoute));
}

void AlertsPageController::editRule(const QString& id) {
    if (m_dependencies.navigator) {
        m_dependencies.navigator->toNamed(QString::fromLatin1(editorRoute),
                                          {{QString::fromLatin1(ruleIdArgument), id}});
    }
}

void AlertsPageController::setPaused(const QString& id, bool paused) {
    UncaughtErrors::runDetached(pause(id, paused));
}

void AlertsPageController::removeRule(const QString& id) {
    UncaughtErrors::runDetached(remove(id));
}

QCoro::Task<bool> AlertsPageController::pause(QString id, bool paused) {
    // Without a book the answer is false, as for a failed save, but no snack bar appears because
    // reported() is not reached. The lambda captures nothing, so its coroutine does not depend on
    // the temporary that started it.
    if (!m_dependencies.book)
        return []() -> QCoro::Task<bool> { co_return false; }();
    return reported(m_dependencies.book->setPaused(std::move(id), paused));
}

QCoro::Task<bool> AlertsPageController::remove(QString id) {
    if (!m_dependencies.book)
        return []() -> QCoro::Task<bool> { co_return false; }();
    return reported(m_dependencies.book->remove(std::move(id)));
}

QCoro::Task<bool> AlertsPageController::reported(QCoro::Task<bool> change) {
    // The page may be destroyed while the save is under way. The guarded pointer is null then, so
    // no member may be used after the wait without checking it; the snack bar needs none.
    QPointer<AlertsPageController> self(this);
    const bool saved = co_await std::move(change);
    if (!saved)
        Utils::showSnackBar(L10n::instance().localizations()->alertSaveFailed());
    // The book keeps the change while the program runs, whether or not the file took it.
    if (self)
        self->showBook();
    co_return saved;
}
