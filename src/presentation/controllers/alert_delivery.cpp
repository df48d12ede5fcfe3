/*
 * Turns each firing of the alert book into words and brings them to the person. The path runs from
 * the book's signal through deliver(), which awaits the desktop notification and falls back to a
 * queue of notices when that fails. The queue is emptied one notice at a time as the snack bar
 * becomes free. Choosing a notification leads back through openRule() to the window and the row.
 */
#include "presentation/controllers/alert_delivery.h"

#include "data/alerts/alert_book.h"
#include "data/alerts/alert_texts.h"
#include "l10n/l10n.h"
#include "platform/announcer.h"
#include "platform/desktop_notifications.h"
#include "platform/snack_bar.h"
#include "platform/uncaught_errors.h"
#include "presentation/controllers/currency_board_page_controller.h"

using namespace Qt::StringLiterals;

AlertDelivery::AlertDelivery(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies)) {
    Q_ASSERT(m_dependencies.book);
    // A signal handler cannot await the delivery, so the task runs detached.
    connect(m_dependencies.book.get(), &AlertBook::fired, this,
            [this](const AlertFiring& firing) { UncaughtErrors::runDetached(deliver(firing)); });
    if (m_dependencies.notifications) {
        connect(m_dependencies.notifications.get(), &DesktopNotifications::activated, this,
                &AlertDelivery::openRule);
    }
    // When the snack bar stops showing a notice, this brings up the next one waiting.
    connect(&SnackBar::instance(), &SnackBar::showingChanged, this, &AlertDelivery::showNextNotice);
}

AlertDelivery::~AlertDelivery() = default;

// The firing is taken by value because the coroutine may still be suspended after the signal's
// argument is gone.
QCoro::Task<> AlertDelivery::deliver(AlertFiring firing) {
    const AlertRule* rule = m_dependencies.book->find(firing.ruleId);
    // The rule may have left the book since it fired; there is then nothing to describe.
    if (!rule)
        co_return;
    CurrencyBoardPageController* board = m_dependencies.board ? m_dependencies.board() : nullptr;
    const QString title = board ? board->rowTitle(rule->symbol) : QString();
    const AlertTexts::Message message =
        AlertTexts::firing(*rule, firing, title, *L10n::instance().localizations());
    const QString inWords = message.summary + u'\n' + message.body;

    bool delivered = false;
    if (m_dependencies.notifications) {
        QPointer<AlertDelivery> self(this);
        // Named first: GCC 12 destroys an aggregate temporary in a co_await expression twice.
        DesktopNotifications::Message notification{
            .key = firing.ruleId,
            .summary = message.summary,
            .body = message.body,
            .actionLabel = L10n::instance().localizations()->alertShow(),
        };
        delivered = co_await m_dependencies.notifications->show(std::move(notification));
        // This object may be destroyed during the wait, so no member is touched before this check.
        if (!self)
            co_return;
    }
    if (!delivered) {
        // The notice is spoken as it appears.
        showNotice(inWords);
    } else if (m_dependencies.window && m_dependencies.window->isVisible()) {
        // Only the notification path needs this call: announcing in the fallback as well would
        // speak the text twice.
        Announcer::instance().announce(inWords);
    }
}

// The window comes up even if the rule has been deleted since its notification was shown; only the
// step to the row's page is skipped.
void AlertDelivery::openRule(const QString& ruleId) {
    const AlertRule* rule = m_dependencies.book->find(ruleId);
    if (QWindow* window = m_dependencies.window) {
        window->show();
        window->raise();
        window->requestActivate();
    }
    if (!rule)
        return;
    if (CurrencyBoardPageController* board =
            m_dependencies.board ? m_dependencies.board() : nullptr)
        board->openSymbol(rule->symbol);
}

void AlertDelivery::showNotice(const QString& text) {
    m_pendingNotices.append(text);
    showNextNotice();
}

void AlertDelivery::showNextNotice() {
    SnackBar& snackBar = SnackBar::instance();
    while (!m_pendingNotices.isEmpty() && !snackBar.showing()) {
        // A notice leaves the queue only after the snack bar has accepted it; a refused one stays
        // first and is tried again at the next showingChanged or new notice.
        if (!snackBar.show(m_pendingNotices.constFirst()))
            return;
        m_pendingNotices.removeFirst();
    }
}
