/*
 * Checks the list of display currencies in three layers: the free functions that map a type to its
 * name, symbol and localized name and back, the errors for unknown text, and the list model built
 * on top. One data table fixes the order, names, symbols and text keys of the five types. The
 * model test relies on the same order and on the L10n singleton, whose language it changes and
 * sets back.
 */
#include "core/enum/currency_convertor_type.h"
#include "core/enum/currency_convertor_type_model.h"
#include "l10n/app_localizations.h"
#include "l10n/l10n.h"

#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace CurrencyConvertorTypes;

class TestCurrencyConvertorType : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The index is the type's place in allCurrencyConvertorTypes(), so reordering the types fails
    // here. The key names the text that localizedName has to return.
    void valuesInOrder_data() {
        QTest::addColumn<CurrencyConvertorType>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("key");
        QTest::addRow("toman") << CurrencyConvertorType::toman << 0 << u"toman"_s << u"TMN"_s
                               << u"currencyToman"_s;
        QTest::addRow("euro") << CurrencyConvertorType::euro << 1 << u"euro"_s << u"EUR_IST"_s
                              << u"currencyEuro"_s;
        QTest::addRow("aed") << CurrencyConvertorType::aed << 2 << u"aed"_s << u"AED"_s
                             << u"currencyAed"_s;
        QTest::addRow("tether") << CurrencyConvertorType::tether << 3 << u"tether"_s << u"USDT"_s
                                << u"currencyTether"_s;
        QTest::addRow("dollar") << CurrencyConvertorType::dollar << 4 << u"dollar"_s << u"USD_IST"_s
                                << u"currencyDollar"_s;
    }

    void valuesInOrder() {
        QFETCH(CurrencyConvertorType, type);
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QFETCH(QString, key);
        QCOMPARE(allCurrencyConvertorTypes().at(std::size_t(index)), type);
        // Qualified because the local variables name and symbol hide the functions of the same
        // name.
        QCOMPARE(CurrencyConvertorTypes::name(type), name);
        QCOMPARE(CurrencyConvertorTypes::symbol(type), symbol);
        QCOMPARE(fromName(name), std::optional(type));
        QCOMPARE(fromSymbol(symbol), type);
        // Compared in each supported language against the text looked up by key, so no translation
        // is repeated here.
        for (const QString& code : AppLocalizations::supportedLanguageCodes()) {
            const AppLocalizations l10n(code);
            QCOMPARE(localizedName(type, l10n), l10n.text(key));
        }
    }

    void fromSymbolIgnoresCase() {
        QCOMPARE(fromSymbol(u"usdt"_s), CurrencyConvertorType::tether);
        QCOMPARE(fromSymbol(u"Eur_Ist"_s), CurrencyConvertorType::euro);
        QCOMPARE(fromSymbol(u"tmn"_s), CurrencyConvertorType::toman);
    }

    void fromSymbolFailsForAnyOtherText_data() {
        QTest::addColumn<QString>("text");
        QTest::addRow("empty") << QString();
        QTest::addRow("lower case, unknown") << u"usd"_s;
        // fromName knows "dollar", but fromSymbol must not accept names in place of symbols such
        // as USD_IST.
        QTest::addRow("name, not symbol") << u"dollar"_s;
        // The text is not trimmed, so one space too many makes it unknown.
        QTest::addRow("trailing space") << u"TMN "_s;
        // The rial appears among the rates but is not a display currency.
        QTest::addRow("IRR") << u"IRR"_s;
    }

    void fromSymbolFailsForAnyOtherText() {
        QFETCH(QString, text);
        try {
            (void)fromSymbol(text);
            // Reached when fromSymbol returns normally. An exception of another type is not caught
            // here and fails the test too.
            QFAIL("no error for an unknown symbol");
        } catch (const std::invalid_argument& error) {
            // The text as it was given, not upper-cased.
            QCOMPARE(QString::fromUtf8(error.what()), u"Invalid currency symbol: "_s + text);
        }
    }

    // Unlike fromSymbol, the lookup by name heeds case and answers unknown text with an empty
    // optional instead of an exception.
    void fromNameIsExact() {
        QCOMPARE(fromName(u"aed"_s), std::optional(CurrencyConvertorType::aed));
        QVERIFY(!fromName(u"AED"_s));
        QVERIFY(!fromName(u"USD_IST"_s));
        QVERIFY(!fromName(QString()));
    }

    void modelListsTheValuesInTheCurrentLanguage() {
        // The language is shared by the whole program, so it is set first instead of counting on a
        // default.
        L10n::instance().setLanguage(u"en"_s);
        CurrencyConvertorTypeModel model;
        QCOMPARE(model.rowCount(), 5);
        const QHash<int, QByteArray> roles = model.roleNames();
        QCOMPARE(roles.value(CurrencyConvertorTypeModel::TypeRole), "type");
        QCOMPARE(roles.value(CurrencyConvertorTypeModel::NameRole), "name");
        QCOMPARE(roles.value(CurrencyConvertorTypeModel::LocalizedNameRole), "localizedName");

        // Row 2 is aed, as in the table of valuesInOrder.
        const QModelIndex aed = model.index(2);
        QCOMPARE(
            model.data(aed, CurrencyConvertorTypeModel::TypeRole).value<CurrencyConvertorType>(),
            CurrencyConvertorType::aed);
        QCOMPARE(model.data(aed, CurrencyConvertorTypeModel::NameRole).toString(), u"aed"_s);
        QCOMPARE(model.data(aed, CurrencyConvertorTypeModel::SymbolRole).toString(), u"AED"_s);
        QCOMPARE(model.data(aed, CurrencyConvertorTypeModel::LocalizedNameRole).toString(),
                 u"Dirham"_s);
        QCOMPARE(model.indexOf(CurrencyConvertorType::dollar), 4);

        // The spy has to be in place before the language changes. One signal is expected for the
        // whole model, not one for each of its five rows.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        L10n::instance().setLanguage(u"tr"_s);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.data(aed, CurrencyConvertorTypeModel::LocalizedNameRole).toString(),
                 u"Dirhem"_s);
        // Set back because the singleton outlives this test. A check that fails earlier leaves the
        // function before this line.
        L10n::instance().setLanguage(u"en"_s);
    }
};

QTEST_GUILESS_MAIN(TestCurrencyConvertorType)
#include "tst_currency_convertor_type.moc"
