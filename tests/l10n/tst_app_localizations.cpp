/*
 * Checks the app's text catalogues, one per language code, through AppLocalizations and
 * lookupAppLocalizations without starting the program. Qt Test runs the slots in order and calls a
 * slot's _data twin first, whose rows the slot then fetches; the slots share no mutable state,
 * only the two constant tables at the top. Some tests sweep the lists of keys and languages that
 * the class itself reports, so they follow additions, while others pin exact wording for chosen
 * keys. The rest cover matching a locale to a catalogue, refusing an unsupported one, plural
 * forms, and independence from translators installed on the application.
 */
#include "l10n/app_localizations.h"

#include <QCoreApplication>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Keys whose text in a language is the English text itself ("Zolvek", "Euro" in German).
const QSet<QString> sharedWithEnglish{
    u"de/appTitle"_s,
    u"de/currencyToman"_s,
    u"de/currencyDollar"_s,
    u"de/currencyEuro"_s,
    u"de/currencyAed"_s,
    u"de/currencyTether"_s,
    u"tr/appTitle"_s,
    u"tr/currencyToman"_s,
    u"tr/currencyEuro"_s,
    u"tr/currencyTether"_s,
    u"de/chartUnit"_s,
    u"tr/chartRange1y"_s,
    u"de/dayChangePercent"_s,
    // a row and its price in the tray's tooltip: punctuation alone
    u"fa/trayRowPrice"_s,
    u"ar/trayRowPrice"_s,
    u"ur/trayRowPrice"_s,
    u"ps/trayRowPrice"_s,
    u"de/trayRowPrice"_s,
    u"tr/trayRowPrice"_s,
};

// Decides which spelling of the product name a language must use: the codes here expect the
// Persian-script one, the others the Latin one. A new language in that script has to be added, or
// its texts are searched for "Zolvek".
const QStringList rightToLeft{u"fa"_s, u"ar"_s, u"ur"_s, u"ps"_s};

} // namespace

class TestAppLocalizations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Rows come from the supported codes, so a newly supported language is tested without an edit
    // here. Another test's _data slot calls this one for the same rows.
    void everyKeyHasATextInEveryLanguage_data() {
        QTest::addColumn<QString>("code");
        for (const QString& code : AppLocalizations::supportedLanguageCodes())
            QTest::addRow("%s", qPrintable(code)) << code;
    }

    void everyKeyHasATextInEveryLanguage() {
        QFETCH(QString, code);
        const AppLocalizations catalogue(code);
        // The reference for spotting untranslated text. The English row skips that comparison,
        // since it would be compared with itself.
        const AppLocalizations english(u"en"_s);
        // A pinned total: adding or removing a key fails here, in each language's row, until the
        // number is changed too.
        QCOMPARE(AppLocalizations::messageIds().size(), 147);
        for (const QString& id : AppLocalizations::messageIds()) {
            // A text of spaces alone counts as missing. One equal to the English fails unless
            // "code/key" is listed in sharedWithEnglish, so a new key that reads the same in
            // German needs its entry there.
            const QString text = catalogue.text(id);
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(code + u'/' + id));
            if (code != u"en" && !sharedWithEnglish.contains(code + u'/' + id))
                QVERIFY2(text != english.text(id),
                         qPrintable(u"English text in "_s + code + u'/' + id));
        }
    }

    void gettersReadTheirOwnKeys() {
        const AppLocalizations fa(u"fa"_s);
        QCOMPARE(fa.appTitle(), u"زولوک"_s);
        QCOMPARE(fa.menu(), u"منو"_s);
        QCOMPARE(fa.showCurrenciesBy(), u"نمایش ارزها بر اساس"_s);
        QCOMPARE(fa.currencyAed(), u"درهم"_s);
        // The joined word keeps its zero-width non-joiner.
        QCOMPARE(fa.website(), u"وب\u200cسایت"_s);
        QCOMPARE(fa.copiedToClipboard(), u"در کلیپ\u200cبورد کپی شد"_s);
        // Lookup by key and the named getter must give the same text.
        QCOMPARE(fa.text(u"website"), fa.website());
        // The chart's ranges: short on the switch, in words for a screen reader.
        QCOMPARE(fa.chartRange30d(), u"۳۰ روز"_s);
        QCOMPARE(AppLocalizations(u"en"_s).chartRange30dName(), u"30 days"_s);
        // The text carries a placeholder that the caller fills with arg(), here with the euro's
        // own name in the same language.
        QCOMPARE(fa.chartUnit().arg(fa.currencyEuro()), u"بر حسب یورو"_s);

        const AppLocalizations en(u"en"_s);
        QCOMPARE(en.appTitle(), u"Zolvek"_s);
        QCOMPARE(en.copiedToClipboard(), u"Copied to the clipboard"_s);
        QCOMPARE(en.informationalPurposeText(),
                 u"This app is solely a display and calculation tool. No real currency exchange "
                 "or financial transaction occurs in the app."_s);
        QCOMPARE(AppLocalizations(u"de"_s).termsAndConditions(),
                 u"Allgemeine Geschäftsbedingungen"_s);
        QCOMPARE(AppLocalizations(u"tr"_s).contactUsTitle(), u"İletişime Geçin"_s);
        QCOMPARE(AppLocalizations(u"ps"_s).low(), u"ټیټ"_s);
        QCOMPARE(AppLocalizations(u"ur"_s).currencyDollar(), u"ڈالر"_s);
        QCOMPARE(AppLocalizations(u"ar"_s).cash(), u"نقدًا"_s);
        // An unknown key gives an empty text, not the key itself and not an exception.
        QVERIFY(en.text(u"noSuchKey").isEmpty());
    }

    void textsNamingTheProductNameItInEveryLanguage_data() {
        everyKeyHasATextInEveryLanguage_data();
    }

    void textsNamingTheProductNameItInEveryLanguage() {
        QFETCH(QString, code);
        const AppLocalizations catalogue(code);
        const QString product = rightToLeft.contains(code) ? u"زولوک"_s : u"Zolvek"_s;
        QCOMPARE(catalogue.appTitle(), product);
        for (const QString& text : {catalogue.aboutUsTitle(), catalogue.aboutUsDescription(),
                                    catalogue.termsDescription()})
            QVERIFY2(text.contains(product), qPrintable(text));
    }

    // Each row pairs a language with a region, and the region must not matter: fa_AF gets the same
    // catalogue as fa_IR.
    void onlyTheLanguageCodeCounts_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("code");
        QTest::addRow("fa_IR") << QLocale(u"fa_IR"_s) << u"fa"_s;
        QTest::addRow("fa_AF") << QLocale(u"fa_AF"_s) << u"fa"_s;
        QTest::addRow("de_AT") << QLocale(u"de_AT"_s) << u"de"_s;
        QTest::addRow("ar_SA") << QLocale(u"ar_SA"_s) << u"ar"_s;
        QTest::addRow("ur_IN") << QLocale(u"ur_IN"_s) << u"ur"_s;
        QTest::addRow("ps_PK") << QLocale(u"ps_PK"_s) << u"ps"_s;
        QTest::addRow("tr_CY") << QLocale(u"tr_CY"_s) << u"tr"_s;
        QTest::addRow("en_GB") << QLocale(u"en_GB"_s) << u"en"_s;
    }

    void onlyTheLanguageCodeCounts() {
        QFETCH(QLocale, locale);
        QFETCH(QString, code);
        QVERIFY(AppLocalizations::isSupported(locale));
        const auto catalogue = lookupAppLocalizations(locale);
        QCOMPARE(catalogue->languageCode(), code);
        // Comparing a text as well as the code shows that the matching catalogue was really
        // loaded.
        QCOMPARE(catalogue->menu(), AppLocalizations(code).menu());
    }

    void otherLanguagesAreNotSupported() {
        QVERIFY(!AppLocalizations::isSupported(QLocale(u"fr_FR"_s)));
        QVERIFY(!AppLocalizations::isSupported(QLocale(u"he"_s)));
        // The C locale is refused too; it does not fall back to English.
        QVERIFY(!AppLocalizations::isSupported(QLocale::c()));
        // The comparison of lists is sensitive to order, so reordering the languages fails as well
        // as adding one.
        QCOMPARE(AppLocalizations::supportedLanguageCodes(),
                 (QStringList{u"en"_s, u"fa"_s, u"ar"_s, u"ur"_s, u"ps"_s, u"de"_s, u"tr"_s}));
    }

    void lookupOfAnUnsupportedLocaleFails_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown");
        QTest::addRow("fr_FR") << QLocale(u"fr_FR"_s) << u"fr_FR"_s;
        // QLocale completes a bare language with its likely territory, so the error names he_IL
        // although only "he" was asked for.
        QTest::addRow("he") << QLocale(u"he"_s) << u"he_IL"_s;
        QTest::addRow("C") << QLocale::c() << u"C"_s;
    }

    void lookupOfAnUnsupportedLocaleFails() {
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        try {
            (void)lookupAppLocalizations(locale);
            // Reached only if the lookup returned normally. An exception of another type is not
            // caught here and fails the test as well.
            QFAIL("no error for an unsupported locale");
        } catch (const std::invalid_argument& error) {
            const QString message = QString::fromUtf8(error.what());
            const QString expectedStart =
                u"AppLocalizations.delegate failed to load unsupported locale \""_s + shown +
                u"\". This is likely an issue with the localizations generation tool. "_s;
            QVERIFY2(message.startsWith(expectedStart), qPrintable(message));
            // After the fixed start some further explanation must follow, ending in a full stop;
            // its wording is left open.
            QVERIFY2(message.size() > expectedStart.size() && message.endsWith(u'.'),
                     qPrintable(message));
        }
    }

    void countedTextsTakeTheLanguagesForms_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("id");
        // counts and forms run in parallel: the form at an index is what the count at that index
        // must give. The forms keep "%n" because countedText() picks the form without putting the
        // number in.
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QStringList>("forms");
        QTest::addRow("en") << u"en"_s << u"minutesAgo"_s << QList<int>{1, 2, 21}
                            << QStringList{u"%n minute ago"_s, u"%n minutes ago"_s,
                                           u"%n minutes ago"_s};
        QTest::addRow("de") << u"de"_s << u"hoursAgo"_s << QList<int>{1, 5}
                            << QStringList{u"vor %n Stunde"_s, u"vor %n Stunden"_s};
        // Arabic: zero, one, two, three to ten, eleven to ninety-nine, a hundred and more.
        QTest::addRow("ar") << u"ar"_s << u"minutesAgo"_s << QList<int>{0, 1, 2, 5, 11, 100}
                            << QStringList{u"قبل %n دقيقة"_s, u"قبل دقيقة واحدة"_s,
                                           u"قبل دقيقتين"_s,  u"قبل %n دقائق"_s,
                                           u"قبل %n دقيقة"_s, u"قبل %n دقيقة"_s};
        QTest::addRow("ar days") << u"ar"_s << u"daysAgo"_s << QList<int>{2, 3, 12, 200}
                                 << QStringList{u"قبل يومين"_s, u"قبل %n أيام"_s, u"قبل %n يومًا"_s,
                                                u"قبل %n يوم"_s};
        // Persian uses one form for 1 and 3 alike, as the Turkish row does for 1 and 7.
        QTest::addRow("fa") << u"fa"_s << u"daysAgo"_s << QList<int>{1, 3}
                            << QStringList{u"%n روز پیش"_s, u"%n روز پیش"_s};
        QTest::addRow("ur") << u"ur"_s << u"hoursAgo"_s << QList<int>{1, 4}
                            << QStringList{u"%n گھنٹہ پہلے"_s, u"%n گھنٹے پہلے"_s};
        QTest::addRow("ps") << u"ps"_s << u"daysAgo"_s << QList<int>{1, 6}
                            << QStringList{u"%n ورځ وړاندې"_s, u"%n ورځې وړاندې"_s};
        QTest::addRow("tr") << u"tr"_s << u"minutesAgo"_s << QList<int>{1, 7}
                            << QStringList{u"%n dakika önce"_s, u"%n dakika önce"_s};
    }

    void countedTextsTakeTheLanguagesForms() {
        QFETCH(QString, code);
        QFETCH(QString, id);
        QFETCH(QList<int>, counts);
        QFETCH(QStringList, forms);
        const AppLocalizations catalogue(code);
        // The loop is bounded by counts alone, so forms needs at least as many entries; surplus
        // ones would go unnoticed.
        for (qsizetype i = 0; i < counts.size(); ++i)
            QCOMPARE(catalogue.countedText(id, counts.at(i)), forms.at(i));
    }

    void everyCountedTextHasAFormForEveryCount() {
        for (const QString& code : AppLocalizations::supportedLanguageCodes()) {
            const AppLocalizations catalogue(code);
            for (const QString& id : AppLocalizations::countedMessageIds()) {
                // Going to 120 passes through each Arabic category and past the hundred, where the
                // last two digits decide again: 103 takes the form of 3, and 111 that of 11. For
                // Arabic 0, 1 and 2 are let off the "%n" check below, for other languages only 1.
                for (int n = 0; n <= 120; ++n) {
                    const QString form = catalogue.countedText(id, n);
                    // A form equal to the key counts as missing, since Qt's translation functions
                    // hand back the source text when they find no translation.
                    QVERIFY2(!form.trimmed().isEmpty() && form != id,
                             qPrintable(code + u'/' + id + u'/' + QString::number(n)));
                    // Only the singular and dual forms may leave the number out.
                    if (n > 2 || (code != u"ar" && n != 1))
                        QVERIFY2(form.contains(u"%n"),
                                 qPrintable(code + u'/' + id + u'/' + QString::number(n)));
                }
            }
        }
        QVERIFY(AppLocalizations(u"en"_s).countedText(u"noSuchKey", 3).isEmpty());
    }

    void catalogueIgnoresTheApplicationsTranslators() {
        // A translator installed on the application (here the German catalogue) changes
        // nothing for a catalogue made afterwards, and two catalogues agree on every key.
        QTranslator german;
        QVERIFY(german.load(u":/i18n/zolvek_de.qm"_s));
        QVERIFY(QCoreApplication::installTranslator(&german));
        // Both catalogues must be built while the German translator is installed, or the test
        // would prove nothing.
        const AppLocalizations first(u"en"_s);
        const AppLocalizations second(u"en"_s);
        // Removed before any text is read, so the checks below concern what the catalogues took in
        // while being built.
        QCoreApplication::removeTranslator(&german);
        // The German word for this key differs from the English, as its absence from
        // sharedWithEnglish requires, so a leak would show here.
        QCOMPARE(first.menu(), u"Menu"_s);
        for (const QString& id : AppLocalizations::messageIds())
            QCOMPARE(first.text(id), second.text(id));
    }

    void unsupportedCodeCannotMakeACatalogue() {
        // The constructor refuses the code itself, with the same exception type as the lookup by
        // locale.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, AppLocalizations(u"fr"_s));
    }
};

// Makes a QCoreApplication only, so no display is needed; installing a translator does need an
// application object.
QTEST_GUILESS_MAIN(TestAppLocalizations)
#include "tst_app_localizations.moc"
