/*
 * Checks how the detail page controller takes its row and currency flag from the navigator,
 * formats numbers and prices, and puts a price report on the clipboard. Qt Test runs init() before
 * every test function and every data row, so a case starts with a new registry and navigator,
 * English formatting and an empty clipboard. Cases that need a running controller get it from
 * opened(), which navigates first and then calls onReady(). The formatting cases call static
 * functions and need no controller.
 */
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/currency_board_detail_page_controller.h"
#include "utils/formatters.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A row titled R with a cash entry T: price 125000, buy 126000, no sell price.
CurrenciesBoardResponse row() {
    // The row's own price of 60000 differs from its entries' prices, so a report built from the
    // row instead of the entry would show. The second cash entry makes the list two long, and the
    // untitled remittance covers a missing title.
    return CurrenciesBoardResponse({
        .title = u"R"_s,
        .symbol = u"EUR"_s,
        .price = 60000,
        .isRegister = true,
        .cashs = QList{Cashs({.title = u"T"_s, .price = 125000, .buyPrice = 126000}),
                       Cashs({.title = u"Second"_s, .price = 1.5})},
        .remittances = QList{Remittances({.title = std::nullopt, .price = 0.1})},
    });
}

} // namespace

class TestCurrencyBoardDetailPageController : public QObject {
    Q_OBJECT

private:
    // Declared before the navigator, which is built on it: members are destroyed in reverse order,
    // so the registry goes last.
    std::unique_ptr<ControllerRegistry> m_controllers;
    std::unique_ptr<Navigator> m_navigator;

    // Navigation has to come first, because the controller is given only the navigator and finds
    // its arguments there.
    [[nodiscard]] std::unique_ptr<CurrencyBoardDetailPageController>
    opened(const QVariantMap& arguments) {
        m_navigator->toNamed(u"/currency_board_detail_page"_s, arguments);
        auto controller = std::make_unique<CurrencyBoardDetailPageController>(*m_navigator);
        controller->onReady();
        return controller;
    }

private Q_SLOTS:
    void init() {
        // The expected texts hold English digits and separators, such as "125,001", so the locale
        // can't be left to the machine.
        setDefaultFormattingLocale(u"en"_s);
        m_controllers = std::make_unique<ControllerRegistry>();
        m_navigator = std::make_unique<Navigator>(*m_controllers);
        const QUrl page(u"qrc:/test/Page.qml"_s);
        m_navigator->setRoutes(
            {{u"/currency_board_page"_s, page, {}}, {u"/currency_board_detail_page"_s, page, {}}});
        m_navigator->toNamed(u"/currency_board_page"_s);
        // The clipboard outlives a case; text left by an earlier one could otherwise satisfy a
        // comparison.
        QGuiApplication::clipboard()->clear();
    }

    void reportNumbers_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addRow("whole") << 125000.0 << u"125000.0"_s;
        QTest::addRow("zero") << 0.0 << u"0.0"_s;
        // Only the text can show the sign here, since -0.0 and 0.0 compare equal as numbers.
        QTest::addRow("negative zero") << -0.0 << u"-0.0"_s;
        QTest::addRow("fraction") << 1.085 << u"1.085"_s;
        QTest::addRow("shortest round trip") << 0.1 + 0.2 << u"0.30000000000000004"_s;
        QTest::addRow("negative") << -2.5 << u"-2.5"_s;
        // Plain digits for the prices that occur, however many zeros they end in.
        QTest::addRow("a million") << 1e6 << u"1000000.0"_s;
        QTest::addRow("large") << 123456789012.25 << u"123456789012.25"_s;
        QTest::addRow("a millionth") << 1e-6 << u"0.000001"_s;
        QTest::addRow("tiny") << 1.5e-7 << u"0.00000015"_s;
        QTest::addRow("Toman in dollars") << 1.21271e-05 << u"0.0000121271"_s;
        // 5e-324 has its only digit in the 324th decimal place, hence 323 zeros after the point.
        QTest::addRow("smallest") << 5e-324 << u"0."_s + QString(323, u'0') + u"5"_s;
        // At this size the exponent form is expected, unlike the twelve whole digits of "large".
        QTest::addRow("huge") << 1e21 << u"1e+21"_s;
    }
    void reportNumbers() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(CurrencyBoardDetailPageController::reportNumber(value), text);
        if (std::isfinite(value))
            QCOMPARE(text.toDouble(), value); // reads back as the same value
    }

    // The arguments are price, buy price, sell price and title, but the report prints the sell
    // price (Low) before the buy price (High): 126000.0, given second, ends up on the last line.
    void reportTextIsExact() {
        // An absent sell price is the whole number 0.
        QCOMPARE(CurrencyBoardDetailPageController::buildPriceReportShareText(125000.0, 126000.0, 0,
                                                                              u"R T"_s),
                 u"📊 R T\n"
                 "-----------------------------\n"
                 "💵 Price: 125000.0\n"
                 "📉 Price Low: 0\n"
                 "📈 Price High: 126000.0\n"_s);
        // A present 0.0 keeps its fraction digit; an invalid value counts as absent.
        QCOMPARE(CurrencyBoardDetailPageController::buildPriceReportShareText(0.0, QVariant(),
                                                                              1.0849, QString()),
                 u"📊 \n-----------------------------\n💵 Price: 0.0\n📉 Price Low: 1.0849\n"
                 "📈 Price High: 0\n"_s);
    }

    void readsItsArguments() {
        auto controller =
            opened({{u"currency_board_data"_s, QVariant::fromValue(row())}, {u"is_tmn"_s, true}});
        QCOMPARE(controller->currencyBoardData().title(), std::optional<QString>(u"R"_s));
        QCOMPARE(controller->currencyBoardData().cashs()->size(), 2);
        QVERIFY(controller->isToman());
    }

    void missingOrWrongArgumentsFailTheHook_data() {
        QTest::addColumn<QVariantMap>("arguments");
        QTest::addRow("no is_tmn")
            << QVariantMap{{u"currency_board_data"_s, QVariant::fromValue(row())}};
        QTest::addRow("no row") << QVariantMap{{u"is_tmn"_s, false}};
        // A QVariant could convert the text "true" to a bool; the hook must refuse it all the
        // same.
        QTest::addRow("is_tmn a text") << QVariantMap{
            {u"currency_board_data"_s, QVariant::fromValue(row())}, {u"is_tmn"_s, u"true"_s}};
        QTest::addRow("row of another type") << QVariantMap{
            {u"currency_board_data"_s, QVariant::fromValue(Cashs())}, {u"is_tmn"_s, false}};
    }
    void missingOrWrongArgumentsFailTheHook() {
        QFETCH(QVariantMap, arguments);
        m_navigator->toNamed(u"/currency_board_detail_page"_s, arguments);
        // Built here and not through opened(), which would call onReady() itself, outside the
        // check for the exception.
        CurrencyBoardDetailPageController controller(*m_navigator);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, controller.onReady());
    }

    void pricesFollowTheDisplayCurrency_data() {
        QTest::addColumn<QVariant>("price");
        QTest::addColumn<bool>("isToman");
        QTest::addColumn<QString>("text");
        // A half rounds away from zero: rounding to even would give 125,000.
        QTest::addRow("Toman rounds") << QVariant(125000.5) << true << u"125,001"_s;
        QTest::addRow("other, four decimals") << QVariant(125000.5) << false << u"125,000.5000"_s;
        QTest::addRow("absent, Toman") << QVariant() << true << u"0"_s;
        QTest::addRow("absent, other") << QVariant() << false << u"0.0000"_s;
        // Below 0.001, three significant digits: a tiny price never reads as zero.
        QTest::addRow("tiny, other") << QVariant(0.0000121271) << false << u"0.0000121"_s;
        // The limit applies to the magnitude, so the sign doesn't matter: 8.0749e-4 keeps the
        // digits 8, 0 and 7.
        QTest::addRow("tiny, negative") << QVariant(-0.00080749) << false << u"-0.000807"_s;
        QTest::addRow("at 0.001, four decimals") << QVariant(0.001) << false << u"0.0010"_s;
        // The rule for tiny prices is for other currencies only; Toman stays at whole numbers,
        // even when that gives 0.
        QTest::addRow("tiny, Toman") << QVariant(0.0000121271) << true << u"0"_s;
    }
    void pricesFollowTheDisplayCurrency() {
        QFETCH(QVariant, price);
        QFETCH(bool, isToman);
        QFETCH(QString, text);
        QCOMPARE(CurrencyBoardDetailPageController::priceText(price, isToman), text);
    }

    void sharingCopiesTheReportOfTheEntry() {
        auto controller =
            opened({{u"currency_board_data"_s, QVariant::fromValue(row())}, {u"is_tmn"_s, false}});
        // The title joins row and entry, "R" and "T"; the entry has no sell price, so Price Low is
        // 0.
        QVERIFY(controller->shareCash(0));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 u"📊 R T\n-----------------------------\n💵 Price: 125000.0\n"
                 "📉 Price Low: 0\n📈 Price High: 126000.0\n"_s);

        // An entry without a title: the row's title and one space.
        QVERIFY(controller->shareRemittance(0));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 u"📊 R \n-----------------------------\n💵 Price: 0.1\n"
                 "📉 Price Low: 0\n📈 Price High: 0\n"_s);

        // No such entry: nothing is copied.
        QGuiApplication::clipboard()->clear();
        // Two cash entries have the indexes 0 and 1, so 2 is the first one past the end; -1 tries
        // the other side.
        QVERIFY(!controller->shareCash(2));
        QVERIFY(!controller->shareRemittance(-1));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }
};

// The clipboard needs a QGuiApplication, which this macro creates when Qt GUI is in use; a guiless
// main would not do.
QTEST_MAIN(TestCurrencyBoardDetailPageController)

#include "tst_currency_board_detail_page_controller.moc"
