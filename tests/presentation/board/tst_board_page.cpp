// Qt Quick tests of the board: the page's sections, the row card and its icon, the letter
// banner and the management sheet. The QML cases live in cases/; this file prepares the engine
// as start-up does (Material style, fonts, the network image cache, the service registry, the
// routes) with the real board and application controllers, fed by a finance service on
// 127.0.0.1 (the singleton Services, module Zolvek.Test). The singleton TestBoard gives the
// cases a picture server, the board route and a journal of what reached the desktop.

#include "core/settings/run_options.h"
#include "data/model/currencies_board_response.h"
#include "data/model/letter_response.h"
#include "l10n/l10n.h"
#include "platform/controller_registry.h"
#include "platform/frame_scheduler.h"
#include "platform/navigator.h"
#include "platform/uncaught_errors.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/theme/app_fonts.h"
#include "presentation/widgets/currency_board/network_image_cache.h"
#include "routes/app_pages.h"
#include "support/loopback_server.h"
#include "support/loopback_services.h"
#include "utils/formatters.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

template <typename T>
std::optional<T> optionalOf(const QVariantMap& map, const QString& key) {
    const QVariant value = map.value(key);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.value<T>();
}

CurrenciesBoardResponse rowFrom(const QVariantMap& map) {
    return CurrenciesBoardResponse(CurrenciesBoardResponse::Fields{
        .title = optionalOf<QString>(map, u"title"_s),
        .symbol = optionalOf<QString>(map, u"symbol"_s),
        .image = optionalOf<QString>(map, u"image"_s),
        .order = optionalOf<qint64>(map, u"order"_s),
        .price = optionalOf<double>(map, u"price"_s),
        .buyPrice = optionalOf<double>(map, u"buyPrice"_s),
        .sellPrice = optionalOf<double>(map, u"sellPrice"_s),
        .isRegister = optionalOf<bool>(map, u"isRegister"_s),
    });
}

QByteArray pngOf(QColor colour) {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Gives the cases the values the board's widgets take, a picture server, a clean state with the
// board route open, and the journal of what reached the desktop.
class TestBoard : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList journal READ journal NOTIFY journalChanged)

public:
    explicit TestBoard(LoopbackServices& services)
        : m_services(services) {
        // Pictures: /red.png and /slow.png (the same, for cases that hold it back), anything
        // else 404.
        m_pictures.setHandler([](const LoopbackServer::Request& request) {
            if (request.path == "/red.png" || request.path == "/slow.png")
                return LoopbackServer::text(200, pngOf(Qt::red), "image/png");
            return LoopbackServer::text(404, "no such picture");
        });
    }

    [[nodiscard]] QStringList journal() const { return m_journal; }

    // An address on the picture server.
    Q_INVOKABLE QString pictureUrl(const QString& path) const {
        return QString::fromLatin1(m_pictures.url(path.toLatin1()));
    }
    // Pictures wait until releasePictures(): a case sees what shows while one loads.
    Q_INVOKABLE void holdPictures() { m_pictures.hold(); }
    Q_INVOKABLE void releasePictures() { m_pictures.release(); }

    // A clean state: a later start of the program with the board route open, as the splash
    // leaves it (its controller is built when a page asks for it), and an empty journal.
    Q_INVOKABLE void reset() {
        m_pictures.release();
        m_services.restart();
        Navigator::instance().offAllNamed(QString::fromLatin1(AppPages::currencyBoardPage));
        m_journal.clear();
        Q_EMIT journalChanged();
    }

    // Loads the board again as the periodic refresh does: loading, but no pull.
    Q_INVOKABLE void reloadAsTheTimerDoes() {
        auto* board = ControllerRegistry::instance().find<CurrencyBoardPageController>();
        if (!board)
            qFatal("no board controller: the board route is not open");
        UncaughtErrors::runDetached(board->fetchCurrencies());
    }

    // A letter as the controller hands it, for cases that drive the banner alone.
    Q_INVOKABLE QVariant letterOf(const QVariantMap& map) const {
        return QVariant::fromValue(LetterResponse(LetterResponse::Fields{
            .name = optionalOf<QString>(map, u"name"_s),
            .description = optionalOf<QString>(map, u"description"_s),
            .link = optionalOf<QString>(map, u"link"_s),
            .image = optionalOf<QString>(map, u"image"_s),
            .isActive = optionalOf<bool>(map, u"isActive"_s),
        }));
    }
    // The interface language, with its digits, as a change of language in the menu sets it.
    Q_INVOKABLE void setLanguage(const QString& code) {
        L10n::instance().setLanguage(code);
        setDefaultFormattingLocale(code);
    }
    // A row as the controller hands it, for cases that drive the card or the sheet alone.
    Q_INVOKABLE QVariant rowOf(const QVariantMap& map) const {
        return QVariant::fromValue(rowFrom(map));
    }

    // The product's timings, but no timed reload of the board during a case.
    [[nodiscard]] static RunOptions options() {
        RunOptions options;
        options.refreshPeriod = std::chrono::hours(24);
        return options;
    }

public Q_SLOTS:
    // The desktop's URL handler for every scheme a link could carry.
    void openUrl(const QUrl& url) { record(u"openUrl:"_s + url.toString()); }

Q_SIGNALS:
    void journalChanged();

private:
    void record(QString entry) {
        m_journal.append(std::move(entry));
        Q_EMIT journalChanged();
    }

    LoopbackServices& m_services;
    LoopbackServer m_pictures;
    QStringList m_journal;
};

class Setup : public QObject {
    Q_OBJECT

public:
    static inline const QStringList linkSchemes = {u"http"_s,       u"https"_s, u"mailto"_s,
                                                   u"javascript"_s, u"ftp"_s,   u"zolvek-test"_s};

public Q_SLOTS:
    void applicationAvailable() {
        QQuickStyle::setStyle(u"Material"_s);
        AppFonts::install();
        // As start-up wires the service registry and the route layer; no view shows the routes,
        // so a route that leaves closes its controllers at once.
        m_services = std::make_unique<LoopbackServices>();
        AppPages::install(Navigator::instance(), TestBoard::options());
        FrameScheduler::install(ControllerRegistry::instance());
        m_imageCache = std::make_unique<NetworkImageCache>(m_cacheDir.path());
        m_board = std::make_unique<TestBoard>(*m_services);
        for (const auto& scheme : linkSchemes)
            QDesktopServices::setUrlHandler(scheme, m_board.get(), "openUrl");
        m_board->reset();
        qmlRegisterSingletonInstance("Zolvek.Test", 1, 0, "TestBoard", m_board.get());
        qmlRegisterSingletonInstance("Zolvek.Test", 1, 0, "Services", m_services.get());
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(u"qrc:/"_s);
        engine->setNetworkAccessManagerFactory(m_imageCache.get());
    }

    void cleanupTestCase() {
        for (const auto& scheme : linkSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
        m_services->release();
        ControllerRegistry::instance().clear();
    }

private:
    // Before the application: the preferences store is this run's own.
    TemporaryHome m_home;
    QTemporaryDir m_cacheDir;
    std::unique_ptr<NetworkImageCache> m_imageCache;
    std::unique_ptr<LoopbackServices> m_services;
    std::unique_ptr<TestBoard> m_board;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_board_page, Setup)

#include "tst_board_page.moc"
