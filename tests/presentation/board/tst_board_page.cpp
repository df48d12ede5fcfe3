// Qt Quick tests of the board: the page's sections, the row card and its icon, the letter
// banner and the management sheet. The QML cases live in cases/; this file prepares the engine
// as main.cpp does (Material style, fonts, the network image cache) and gives them, through the
// singleton TestBoard (module Zolvek.Test), a stand-in board controller, a stand-in application
// controller, a picture server on 127.0.0.1 and a journal of what reached the desktop.

#include "data/model/currencies_board_response.h"
#include "data/model/letter_response.h"
#include "platform/app_locale.h"
#include "platform/controller.h"
#include "platform/controller_registry.h"
#include "platform/frame_scheduler.h"
#include "presentation/controllers/currency_board_list_model.h"
#include "presentation/theme/app_fonts.h"
#include "presentation/widgets/currency_board/network_image_cache.h"
#include "support/loopback_server.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <chrono>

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

// Stands in for ZolvekAppController: the two observables the frame and the page read.
class FakeAppController : public Controller {
    Q_OBJECT
    Q_PROPERTY(QString currentLocale READ currentLocale NOTIFY currentLocaleChanged)
    Q_PROPERTY(int selectedCurrency READ selectedCurrency NOTIFY selectedCurrencyChanged)

public:
    [[nodiscard]] QString currentLocale() const { return m_currentLocale; }
    [[nodiscard]] int selectedCurrency() const { return m_selectedCurrency; }
    void setSelectedCurrency(int type) {
        m_selectedCurrency = type;
        Q_EMIT selectedCurrencyChanged();
    }
    Q_INVOKABLE void changeLocale(const QString& code) {
        m_currentLocale = code;
        Q_EMIT currentLocaleChanged();
    }

Q_SIGNALS:
    void currentLocaleChanged();
    void selectedCurrencyChanged();

private:
    QString m_currentLocale;
    int m_selectedCurrency = 4; // dollar
};

// Stands in for CurrencyBoardPageController: the state the page reads, set by the cases, and
// the operations the page calls, written into the journal.
class FakeBoardController : public Controller {
    Q_OBJECT
    Q_PROPERTY(bool isLoading MEMBER m_isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool refreshing MEMBER m_refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(CurrencyBoardListModel* displayCurrencies READ displayCurrencies CONSTANT)
    Q_PROPERTY(QVariantList boardCurrencies MEMBER m_boardCurrencies NOTIFY boardCurrenciesChanged)
    Q_PROPERTY(LetterResponse letter READ letter NOTIFY letterChanged)

public:
    explicit FakeBoardController(std::function<void(QString)> record)
        : m_record(std::move(record)) {}

    [[nodiscard]] CurrencyBoardListModel* displayCurrencies() { return &m_rows; }
    [[nodiscard]] LetterResponse letter() const { return m_letter; }

    void setLoading(bool loading) {
        m_isLoading = loading;
        Q_EMIT isLoadingChanged();
    }
    void setRefreshing(bool refreshing) {
        m_refreshing = refreshing;
        Q_EMIT refreshingChanged();
    }
    void setRows(QList<CurrenciesBoardResponse> rows) {
        m_boardCurrencies.clear();
        for (const auto& row : rows)
            m_boardCurrencies.append(QVariant::fromValue(row));
        Q_EMIT boardCurrenciesChanged();
        m_rows.replaceAll(std::move(rows));
    }
    void setLetter(LetterResponse letter) {
        m_letter = std::move(letter);
        Q_EMIT letterChanged();
    }

    Q_INVOKABLE void pullToRefresh() {
        m_record(u"pullToRefresh"_s);
        setRefreshing(true);
    }
    Q_INVOKABLE void showCurrencySelectionBottomSheet() {
        m_record(u"showCurrencySelectionBottomSheet"_s);
        Q_EMIT currencySelectionSheetRequested();
    }
    [[nodiscard]] Q_INVOKABLE QStringList displayedSymbols() const {
        QStringList symbols;
        for (const auto& row : m_rows.rows())
            symbols.append(row.symbol().value_or(QString()));
        return symbols;
    }
    Q_INVOKABLE void saveCurrencySelection(const QStringList& symbols) {
        m_record(u"saveCurrencySelection:"_s + symbols.join(u','));
    }
    Q_INVOKABLE void openRow(int index) { m_record(u"openRow:"_s + QString::number(index)); }

Q_SIGNALS:
    void isLoadingChanged();
    void refreshingChanged();
    void boardCurrenciesChanged();
    void letterChanged();
    void currencySelectionSheetRequested();

private:
    std::function<void(QString)> m_record;
    bool m_isLoading = false;
    bool m_refreshing = false;
    CurrencyBoardListModel m_rows;
    QVariantList m_boardCurrencies;
    LetterResponse m_letter;
};

class TestBoard : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList journal READ journal NOTIFY journalChanged)

public:
    TestBoard() {
        // Pictures: /red.png, /slow.png (answers after 1.5 s), anything else 404.
        m_server.setHandler([](const LoopbackServer::Request& request) {
            if (request.path == "/red.png" || request.path == "/slow.png") {
                LoopbackServer::Response response =
                    LoopbackServer::text(200, pngOf(Qt::red), "image/png");
                if (request.path == "/slow.png")
                    response.delay = std::chrono::milliseconds(1500);
                return response;
            }
            return LoopbackServer::text(404, "no such picture");
        });
    }

    [[nodiscard]] QStringList journal() const { return m_journal; }

    // An address on the picture server.
    Q_INVOKABLE QString pictureUrl(const QString& path) const {
        return QString::fromLatin1(m_server.url(path.toLatin1()));
    }

    // A clean state: the stand-in controllers registered, no rows, not loading, Dollar shown.
    Q_INVOKABLE void reset() {
        ControllerRegistry::instance().clear();
        m_app = std::make_shared<FakeAppController>();
        m_board = std::make_shared<FakeBoardController>(
            [this](QString entry) { record(std::move(entry)); });
        ControllerRegistry::instance().put(u"ZolvekAppController"_s, m_app);
        ControllerRegistry::instance().put(u"CurrencyBoardPageController"_s, m_board);
        AppLocale::instance().updateLocale({});
        m_journal.clear();
        Q_EMIT journalChanged();
    }

    Q_INVOKABLE void setLoading(bool loading) { m_board->setLoading(loading); }
    Q_INVOKABLE void setRefreshing(bool refreshing) { m_board->setRefreshing(refreshing); }
    Q_INVOKABLE void setSelectedCurrency(int type) { m_app->setSelectedCurrency(type); }
    // Rows as maps with the record's field names; a missing key is a missing field.
    Q_INVOKABLE void setRows(const QVariantList& rows) {
        QList<CurrenciesBoardResponse> records;
        for (const auto& row : rows)
            records.append(rowFrom(row.toMap()));
        m_board->setRows(std::move(records));
    }
    Q_INVOKABLE void setLetter(const QVariantMap& map) {
        m_board->setLetter(LetterResponse(LetterResponse::Fields{
            .name = optionalOf<QString>(map, u"name"_s),
            .description = optionalOf<QString>(map, u"description"_s),
            .link = optionalOf<QString>(map, u"link"_s),
            .image = optionalOf<QString>(map, u"image"_s),
            .isActive = optionalOf<bool>(map, u"isActive"_s),
        }));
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
    Q_INVOKABLE QVariant rowOf(const QVariantMap& map) const {
        return QVariant::fromValue(rowFrom(map));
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

    LoopbackServer m_server;
    QStringList m_journal;
    std::shared_ptr<FakeAppController> m_app;
    std::shared_ptr<FakeBoardController> m_board;
};

class Setup : public QObject {
    Q_OBJECT

public:
    static inline const QStringList linkSchemes = {u"http"_s,       u"https"_s, u"mailto"_s,
                                                   u"javascript"_s, u"ftp"_s,   u"zolvek-test"_s};

public Q_SLOTS:
    void applicationAvailable() {
        QStandardPaths::setTestModeEnabled(true);
        QQuickStyle::setStyle(u"Material"_s);
        AppFonts::install();
        FrameScheduler::install(ControllerRegistry::instance());
        m_imageCache = std::make_unique<NetworkImageCache>(m_cacheDir.path());
        m_board = std::make_unique<TestBoard>();
        for (const auto& scheme : linkSchemes)
            QDesktopServices::setUrlHandler(scheme, m_board.get(), "openUrl");
        m_board->reset();
        qmlRegisterSingletonInstance("Zolvek.Test", 1, 0, "TestBoard", m_board.get());
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(u"qrc:/"_s);
        engine->setNetworkAccessManagerFactory(m_imageCache.get());
    }

    void cleanupTestCase() {
        for (const auto& scheme : linkSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
        ControllerRegistry::instance().clear();
    }

private:
    QTemporaryDir m_cacheDir;
    std::unique_ptr<NetworkImageCache> m_imageCache;
    std::unique_ptr<TestBoard> m_board;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_board_page, Setup)

#include "tst_board_page.moc"
