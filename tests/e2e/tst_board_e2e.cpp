// The board as a user sees it, end to end: Zolvek started as main() starts it (AppStartup),
// offscreen, against zolvek-demo-service over real HTTP. The test reads the rows off the drawn list
// and checks them against what the service itself answers, in Dollars and in Toman.
//
// The interface runs inside the test process, not as a child: that way the drawn items can be
// read directly, and the program needs no hook of its own for tests.

#include "core/enum/currency_convertor_type.h"
#include "demo_service_process.h"
#include "http_exchange.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "platform/snack_bar.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/zolvek_app_controller.h"
#include "startup/app_startup.h"
#include "utils/formatters.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QByteArray token = "e2e-board-token";

// The first item of that objectName in the visual tree under root, depth first.
QQuickItem* findItem(QQuickItem* root, const QString& objectName) {
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    const auto children = root->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

QString textOf(QQuickItem* root, const QString& objectName) {
    QQuickItem* item = findItem(root, objectName);
    return item ? item->property("text").toString() : u"<no %1>"_s.arg(objectName);
}

// One row as the board shows it: title, price, and the high/low pair when it has one.
struct ShownRow {
    QString title;
    QString price;
    QString high;
    QString low;

    bool operator==(const ShownRow&) const = default;
};

char* toString(const ShownRow& row) {
    return qstrdup(
        qPrintable(u"{%1 | %2 | %3 | %4}"_s.arg(row.title, row.price, row.high, row.low)));
}

} // namespace

class TestBoardEndToEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void boardShowsTheServiceRowsInDollars();
    void letterBannerFollowsTheFirstRow();
    void tomanDisplayShowsWholeAmounts();
    void noShaderCompilerIsLoaded();

private:
    [[nodiscard]] QJsonDocument serviceAnswer(const QString& pathAndQuery);
    // The rows the service's data gives for the default selection (every registered row, in
    // order), each price divided by the rate of the display currency.
    [[nodiscard]] QList<ShownRow> expectedRows(const QString& rateSymbol, bool tomanDisplay);
    [[nodiscard]] QList<ShownRow> shownRows();
    [[nodiscard]] QQuickItem* boardList();

    QTemporaryDir m_home;
    std::unique_ptr<DemoServiceProcess> m_service;
    QNetworkAccessManager m_network;
    HttpExchange m_http{&m_network};
    std::unique_ptr<AppStartup> m_startup;
    QQuickWindow* m_window = nullptr;
};

void TestBoardEndToEnd::initTestCase() {
    // A first start: preferences, log and caches in a home of the test's own.
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CACHE_HOME");
    qputenv("XDG_DATA_HOME", m_home.filePath(u"data"_s).toLocal8Bit());
    qunsetenv("XDG_DOCUMENTS_DIR");

    QStringList arguments = DemoServiceProcess::deterministicArguments();
    arguments << u"--token"_s << QString::fromLatin1(token) << u"--letter"_s << u"1"_s
              << u"--pref-lang"_s << u"en"_s << u"--pref-currency"_s << u"USD_IST"_s
              << u"--quiet"_s;
    m_service = std::make_unique<DemoServiceProcess>(arguments);
    QString error;
    QVERIFY2(m_service->start(&error), qPrintable(error));
    qputenv("ZOLVEK_API_BASE_URL", m_service->baseUrl().toString().toUtf8());
    qputenv("ZOLVEK_API_TOKEN", token);

    // From the board route's opening to the first frame that shows a row.
    QElapsedTimer sinceBoardRoute;
    qint64 firstRowsMs = -1;
    connect(&Navigator::instance(), &Navigator::replaceAllRequested, this,
            [&sinceBoardRoute](const QUrl& page, int) {
                if (page.fileName() == u"CurrencyBoardPage.qml"_s)
                    sinceBoardRoute.start();
            });

    // As main() starts the program.
    m_startup = std::make_unique<AppStartup>(RunOptions{});
    QString problem;
    QVERIFY2(m_startup->start(&problem), qPrintable(problem));
    m_window = m_startup->window();
    QVERIFY(m_window);
    connect(m_window, &QQuickWindow::afterAnimating, this, [&] {
        if (firstRowsMs < 0 && sinceBoardRoute.isValid()) {
            QQuickItem* row = findItem(boardList(), u"boardRow"_s);
            if (row && row->isVisible())
                firstRowsMs = sinceBoardRoute.elapsed();
        }
    });

    // The splash, 3 s, then the board and its first answer.
    QTRY_VERIFY_WITH_TIMEOUT(firstRowsMs >= 0, 30'000);
    qInfo("board route opened to first rows drawn: %lld ms", firstRowsMs);
    disconnect(m_window, &QQuickWindow::afterAnimating, this, nullptr);
    disconnect(&Navigator::instance(), &Navigator::replaceAllRequested, this, nullptr);
}

void TestBoardEndToEnd::cleanupTestCase() {
    m_startup.reset();
    if (m_service)
        m_service->stop();
}

QQuickItem* TestBoardEndToEnd::boardList() {
    return m_window ? findItem(m_window->contentItem(), u"boardList"_s) : nullptr;
}

QJsonDocument TestBoardEndToEnd::serviceAnswer(const QString& pathAndQuery) {
    const HttpExchange::Answer answer = m_http.get(m_service->url(pathAndQuery), token);
    if (answer.status != 200)
        qWarning("%s answered %d", qPrintable(pathAndQuery), answer.status);
    return QJsonDocument::fromJson(answer.body);
}

QList<ShownRow> TestBoardEndToEnd::expectedRows(const QString& rateSymbol, bool tomanDisplay) {
    const QJsonArray board = serviceAnswer(u"/FinanceApi/Home/currencies?rateGroupId=5"_s).array();
    const QJsonObject groups =
        serviceAnswer(u"/FinanceApi/Home/currencies/fv3?rateGroupId=5"_s).object();
    const QJsonObject rateModel = groups.value(rateSymbol).toArray().first().toObject();
    // A Toman rate (or none) leaves the prices as received.
    const double rate = rateModel.value(u"symbol"_s).toString() == u"TMN"_s
                            ? 1.0
                            : rateModel.value(u"price"_s).toDouble();

    QList<QJsonObject> registered;
    for (const auto& value : board) {
        const QJsonObject row = value.toObject();
        if (row.value(u"isRegister"_s).toBool())
            registered.append(row);
    }
    std::stable_sort(registered.begin(), registered.end(), [](const auto& a, const auto& b) {
        return a.value(u"order"_s).toInteger() < b.value(u"order"_s).toInteger();
    });

    QList<ShownRow> rows;
    for (const auto& row : registered) {
        const bool tomanRow = row.value(u"symbol"_s).toString() == u"TMN"_s ||
                              row.value(u"symbol"_s).toString() == u"IRR"_s;
        const auto price = [&](const QString& key) {
            return formatPrice(row.value(key).toDouble() / rate, tomanRow || tomanDisplay);
        };
        rows.append({row.value(u"title"_s).toString(), price(u"price"_s), price(u"buyPrice"_s),
                     price(u"sellPrice"_s)});
    }
    return rows;
}

QList<ShownRow> TestBoardEndToEnd::shownRows() {
    QQuickItem* list = boardList();
    if (!list)
        return {};
    const int count = list->property("count").toInt();
    QList<ShownRow> rows;
    for (int index = 0; index < count; ++index) {
        // ListView.Contain: built and in view, so that the texts are laid out.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 4));
        QQuickItem* delegate = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate),
                                  Q_ARG(int, index));
        QQuickItem* card = findItem(delegate, u"boardRow"_s);
        if (!card)
            return rows;
        const bool highLow = findItem(card, u"highLowLine"_s)->isVisible();
        rows.append({textOf(card, u"title"_s), textOf(card, u"price"_s),
                     highLow ? textOf(card, u"buyPrice"_s) : QString(),
                     highLow ? textOf(card, u"sellPrice"_s) : QString()});
    }
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    return rows;
}

void TestBoardEndToEnd::boardShowsTheServiceRowsInDollars() {
    auto* app = ControllerRegistry::instance().find<ZolvekAppController>();
    QTRY_COMPARE(app->selectedCurrency(), CurrencyConvertorType::dollar);
    const QList<ShownRow> expected = expectedRows(u"USD_IST"_s, false);
    QVERIFY(expected.size() > 5);
    QTRY_COMPARE_WITH_TIMEOUT(shownRows(), expected, 10'000);

    // The icons come over the network image cache.
    QQuickItem* firstIcon = findItem(findItem(boardList(), u"boardRow"_s), u"picture"_s);
    QVERIFY(firstIcon);
    QTRY_COMPARE_WITH_TIMEOUT(firstIcon->property("status").toInt(), 1 /* Image.Ready */, 10'000);
}

void TestBoardEndToEnd::letterBannerFollowsTheFirstRow() {
    const QJsonObject letter = serviceAnswer(u"/LetterSystem/random"_s).object();
    QQuickItem* list = boardList();
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    QQuickItem* banner = nullptr;
    QTRY_VERIFY((banner = findItem(list, u"letterBanner"_s)) != nullptr);
    QQuickItem* first = findItem(list, u"boardRow"_s);
    QVERIFY(banner->mapToItem(list, {0, 0}).y() > first->mapToItem(list, {0, 0}).y());
    QCOMPARE(banner->property("titleText").toString(),
             letter.value(u"name"_s).toString().trimmed());
    const QString expectedContent =
        letter.value(u"image"_s).toString().isEmpty() || letter.value(u"isActive"_s) == false
            ? u"text"_s
            : u"picture"_s;
    QTRY_COMPARE_WITH_TIMEOUT(banner->property("content").toString(), expectedContent, 10'000);
}

void TestBoardEndToEnd::tomanDisplayShowsWholeAmounts() {
    auto* board = ControllerRegistry::instance().find<CurrencyBoardPageController>();
    QVERIFY(board);
    // As the side menu's drop-down does.
    board->onCurrencyChanged(CurrencyConvertorType::toman);
    const QList<ShownRow> expected = expectedRows(u"TMN"_s, true);
    QVERIFY(!expected.first().price.contains(u'.'));
    QTRY_COMPARE_WITH_TIMEOUT(shownRows(), expected, 10'000);

    board->onCurrencyChanged(CurrencyConvertorType::dollar);
    QTRY_COMPARE_WITH_TIMEOUT(shownRows(), expectedRows(u"USD_IST"_s, false), 10'000);
}

// The effects' shaders are baked at build time: drawing the board, its placeholders and letter,
// and the blur and shadow of a snack bar loads neither the shader compiler nor the Qt 5
// compatibility effects (which compile theirs at run time).
void TestBoardEndToEnd::noShaderCompilerIsLoaded() {
    QVERIFY(SnackBar::instance().show(u"Connection failed"_s));
    QTRY_VERIFY(SnackBar::instance().showing());
    // The blur over the pages is made while the snack bar shows.
    QTRY_VERIFY(findItem(m_window->contentItem(), u"pagesBlur"_s) != nullptr);
    QFile maps(u"/proc/self/maps"_s);
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(mapped.contains("libQt6Quick.so"));
    QVERIFY2(!mapped.contains("libQt6ShaderTools"), "the shader compiler is loaded");
    QVERIFY2(!mapped.contains("Qt5Compat"), "a Qt 5 compatibility module is loaded");
    QVERIFY(SnackBar::instance().close());
    QTRY_VERIFY_WITH_TIMEOUT(!SnackBar::instance().showing(), 10'000);
}

QTEST_MAIN(TestBoardEndToEnd)

#include "tst_board_e2e.moc"
