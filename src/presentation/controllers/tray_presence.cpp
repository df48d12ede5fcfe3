#include "presentation/controllers/tray_presence.h"

#include "core/settings/preference_keys.h"
#include "data/alerts/alert_book.h"
#include "data/alerts/alert_texts.h"
#include "l10n/l10n.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "platform/session_autostart.h"
#include "platform/tray_item.h"
#include "platform/uncaught_errors.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/zolvek_app_controller.h"
#include "utils/formatters.h"
#include "utils/log_service.h"
#include "utils/utils.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QSettings>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString openKey = u"open"_s;
const QString compactKey = u"compact"_s;
const QString pauseKey = u"pause"_s;
const QString quitKey = u"quit"_s;

} // namespace

TrayPresence::TrayPresence(QObject* parent)
    : QObject(parent) {
    connect(&L10n::instance(), &L10n::languageChanged, this, [this] {
        updateMenu();
        updateToolTip();
    });
    // The board's controller comes with its route, after the splash, and goes with it.
    // The route's binding registers it as the stack changes: looked for once that is done.
    connect(&Navigator::instance(), &Navigator::stackChanged, this,
            [this] { QTimer::singleShot(0, this, &TrayPresence::followBoard); });
    // Every way of quitting (Ctrl+Q, a menu's Quit, SIGTERM) closes the windows first; only
    // then may the window's close go through.
    QCoreApplication::instance()->installEventFilter(this);
}

TrayPresence& TrayPresence::instance() {
    static auto* presence = new TrayPresence(QCoreApplication::instance());
    return *presence;
}

TrayPresence* TrayPresence::create(QQmlEngine*, QJSEngine*) {
    TrayPresence* presence = &instance();
    QQmlEngine::setObjectOwnership(presence, QQmlEngine::CppOwnership);
    return presence;
}

void TrayPresence::setWindow(QWindow* window) {
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
    // The program ends with its window, not with its last window: the compact board may be
    // closed while the window is in the tray.
    QGuiApplication::setQuitOnLastWindowClosed(!m_window);
}

void TrayPresence::setPreferences(std::shared_ptr<QSettings> preferences) {
    m_preferences = std::move(preferences);
    const bool paused =
        m_preferences &&
        m_preferences->value(QString::fromLatin1(PreferenceKeys::alertsPaused), false).toBool();
    if (paused != m_alertsPaused) {
        m_alertsPaused = paused;
        Q_EMIT alertsPausedChanged();
        updateMenu();
    }
}

void TrayPresence::setAlertBook(std::shared_ptr<AlertBook> book) {
    m_book = std::move(book);
    if (m_book && m_alertsPaused)
        UncaughtErrors::runDetached(m_book->setAllPaused(true));
}

bool TrayPresence::publishTrayItem(const QDBusConnection& bus) {
    if (m_trayItem)
        return true;
    m_trayItem = std::make_unique<TrayItem>(bus, QString::fromLatin1(iconName));
    connect(m_trayItem.get(), &TrayItem::shownChanged, this, [this](bool shown) {
        Q_EMIT trayShownChanged();
        // Never leave a window hidden that the person can no longer bring back.
        if (!shown && m_window && !m_window->isVisible() && !m_quitting)
            showWindow();
    });
    connect(m_trayItem.get(), &TrayItem::activated, this, &TrayPresence::showWindow);
    connect(m_trayItem.get(), &TrayItem::menuEntryChosen, this, &TrayPresence::onMenuEntry);
    updateMenu();
    updateToolTip();
    followBoard();
    if (!m_trayItem->publish()) {
        m_trayItem.reset();
        return false;
    }
    return true;
}

void TrayPresence::reset() {
    const bool wasShown = trayShown();
    if (m_trayItem)
        m_trayItem->disconnect(this);
    m_trayItem.reset();
    for (const QMetaObject::Connection& connection : std::as_const(m_boardConnections))
        disconnect(connection);
    m_boardConnections.clear();
    m_board = nullptr;
    setWindow(nullptr);
    m_book.reset();
    m_preferences.reset();
    m_quitting = false;
    if (m_alertsPaused) {
        m_alertsPaused = false;
        Q_EMIT alertsPausedChanged();
    }
    if (wasShown)
        Q_EMIT trayShownChanged();
}

bool TrayPresence::trayShown() const {
    return m_trayItem && m_trayItem->isShown();
}

bool TrayPresence::startsWithSession() const {
    return SessionAutostart::isEnabled();
}

void TrayPresence::setAlertsPaused(bool paused) {
    if (paused == m_alertsPaused)
        return;
    m_alertsPaused = paused;
    if (m_preferences)
        m_preferences->setValue(QString::fromLatin1(PreferenceKeys::alertsPaused), paused);
    if (m_book)
        UncaughtErrors::runDetached(m_book->setAllPaused(paused));
    Q_EMIT alertsPausedChanged();
    updateMenu();
}

void TrayPresence::setStartsWithSession(bool enabled) {
    QString problem;
    if (!SessionAutostart::setEnabled(enabled, &problem)) {
        LogService::logError(u"Start with the session could not be changed"_s, problem);
        Utils::showSnackBar(L10n::instance().localizations()->startWithSessionFailed());
    }
    Q_EMIT startsWithSessionChanged();
}

void TrayPresence::showWindow() {
    if (!m_window)
        return;
    if (m_window->windowStates() & Qt::WindowMinimized)
        m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

void TrayPresence::quit() {
    m_quitting = true;
    QCoreApplication::quit();
}

bool TrayPresence::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
        m_quitting = true;
        return false;
    }
    if (event->type() == QEvent::Close && watched == m_window && !m_quitting) {
        if (!trayShown()) {
            // No tray to come back from: closing the window ends the program, whatever other
            // window (the compact board) is still open.
            QMetaObject::invokeMethod(this, &TrayPresence::quit, Qt::QueuedConnection);
            return false;
        }
        // Into the tray: the program goes on refreshing and judging the alerts.
        event->ignore();
        m_window->hide();
        Q_EMIT hiddenToTray();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

CurrencyBoardPageController* TrayPresence::board() const {
    ControllerRegistry& registry = ControllerRegistry::instance();
    // Only while its route is open: a lookup then finds the page's own controller (or makes it
    // a moment before the page does), never one of its own.
    if (!registry.isRegistered(ControllerRegistry::typeName<CurrencyBoardPageController>()))
        return nullptr;
    return registry.find<CurrencyBoardPageController>();
}

void TrayPresence::followBoard() {
    if (!m_trayItem)
        return;
    CurrencyBoardPageController* current = board();
    if (current == m_board && (current || m_boardConnections.isEmpty()))
        return;
    for (const QMetaObject::Connection& connection : std::as_const(m_boardConnections))
        disconnect(connection);
    m_boardConnections.clear();
    m_board = current;
    if (current) {
        CurrencyBoardListModel* rows = current->pinnedRowsModel();
        const auto update = [this] { updateToolTip(); };
        m_boardConnections = {
            connect(current, &CurrencyBoardPageController::pinnedSymbolsChanged, this, update),
            connect(rows, &QAbstractItemModel::modelReset, this, update),
            connect(rows, &QAbstractItemModel::dataChanged, this, update),
            connect(rows, &QAbstractItemModel::rowsInserted, this, update),
            connect(rows, &QAbstractItemModel::rowsRemoved, this, update),
            connect(current->priceAge(), &PriceAge::changed, this, update),
        };
    }
    updateToolTip();
}

QString TrayPresence::toolTipText() const {
    CurrencyBoardPageController* current = m_board;
    if (!current)
        return {};
    const AppLocalizations& texts = *L10n::instance().localizations();
    const auto* app = ControllerRegistry::instance().find<ZolvekAppController>();
    const CurrencyConvertorType unit =
        app ? app->selectedCurrency() : CurrencyConvertorType::dollar;
    QStringList lines;
    const bool rightToLeft =
        QLocale(L10n::instance().languageCode()).textDirection() == Qt::RightToLeft;
    const QChar mark = rightToLeft ? QChar(0x200F) : QChar(0x200E);
    const auto isolated = [](const QString& text) { return QChar(0x2068) + text + QChar(0x2069); };
    for (const CurrenciesBoardResponse& row : current->pinnedRows()) {
        const QString symbol = row.symbol().value_or(QString());
        const QString name = row.title().value_or(symbol);
        if (!row.price())
            continue;
        // As on the board: the Toman row says what the display currency costs in Toman, the
        // rial row the same in rials.
        const QString price =
            symbol == u"TMN"_s
                ? AlertTexts::amount(*row.price(), CurrencyConvertorType::toman, texts)
            : symbol == u"IRR"_s ? formatPrice(*row.price(), true)
                                 : AlertTexts::amount(*row.price(), unit, texts);
        // Name and price isolated, the line marked with the language's direction: a Latin row
        // name in a Persian line would otherwise reorder it.
        lines.append(mark + texts.trayRowPrice().arg(isolated(name), isolated(price)));
    }
    if (const QString age = current->priceAge()->text(); !age.isEmpty())
        lines.append(age);
    return lines.join(u'\n');
}

void TrayPresence::updateToolTip() {
    if (m_trayItem)
        m_trayItem->setToolTip(L10n::instance().localizations()->appTitle(), toolTipText());
}

void TrayPresence::updateMenu() {
    if (!m_trayItem)
        return;
    const AppLocalizations& texts = *L10n::instance().localizations();
    m_trayItem->setLayoutDirection(QLocale(L10n::instance().languageCode()).textDirection());
    m_trayItem->setMenu({
        {.key = openKey, .label = texts.trayOpen(), .enabled = true},
        {.key = compactKey, .label = texts.compactBoard(), .enabled = true},
        {.key = pauseKey,
         .label = m_alertsPaused ? texts.resumeAlerts() : texts.pauseAlerts(),
         .enabled = true},
        {.key = quitKey, .label = texts.quit(), .enabled = true},
    });
}

void TrayPresence::onMenuEntry(const QString& key) {
    if (key == openKey) {
        showWindow();
    } else if (key == compactKey) {
        if (auto* app = ControllerRegistry::instance().find<ZolvekAppController>())
            app->openCompactBoard();
    } else if (key == pauseKey) {
        setAlertsPaused(!m_alertsPaused);
    } else if (key == quitKey) {
        quit();
    }
}
