/*
 * Checks how the language and the currency are picked at the first start, at later starts and by
 * the user, and what is stored of them. Each test prepares the server's answer or the stored keys,
 * makes a controller over a settings file in a temporary directory and then calls onInit() or a
 * setter. Answers come in through the event loop, so the tests wait for them with the QTRY macros.
 * The default QLocale, the snack bar and the error handler belong to the whole process, which is
 * why init() sets them anew before each test.
 */
#include "finance_fixture.h"

#include "domain/usecase/fetch_pref_lang_use_case.h"
#include "platform/app_locale.h"
#include "platform/snack_bar.h"
#include "platform/uncaught_errors.h"
#include "presentation/controllers/zolvek_app_controller.h"

#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestZolvekAppController : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FinanceFixture> m_finance;
    std::shared_ptr<QSettings> m_preferences;
    std::unique_ptr<AppLocale> m_appLocale;
    // Messages that reached the handler set in init(), in the order of their arrival.
    QStringList m_uncaught;

    // The controller gets *m_appLocale by reference, so it must be gone before init() replaces
    // that object; the tests hold it in a local variable for this.
    [[nodiscard]] std::unique_ptr<ZolvekAppController> makeController() {
        return std::make_unique<ZolvekAppController>(
            m_preferences, m_finance->registry.get<FetchPrefLangUseCase>(), *m_appLocale);
    }

    // A path that was never requested counts as 0.
    [[nodiscard]] int prefLangRequests() const {
        return m_finance->hits.value("/FinanceApi/pref-lang");
    }

    // A second start: a fresh store object on the same file.
    void restart() {
        // Writes out pending changes before another store object opens the file. Make the next
        // controller after this call, so that it is given the new store.
        m_preferences->sync();
        m_preferences =
            std::make_shared<QSettings>(m_preferences->fileName(), QSettings::IniFormat);
    }

private Q_SLOTS:
    void init() {
        m_finance = std::make_unique<FinanceFixture>();
        // The directory lasts as long as the test object, so the file of an earlier test is
        // removed before the store opens.
        QFile::remove(m_dir.filePath(u"prefs.conf"_s));
        m_preferences =
            std::make_shared<QSettings>(m_dir.filePath(u"prefs.conf"_s), QSettings::IniFormat);
        m_appLocale = std::make_unique<AppLocale>();
        m_uncaught.clear();
        UncaughtErrors::setHandler([this](const QString& error, const std::optional<QString>&) {
            m_uncaught.append(error);
        });
        QLocale::setDefault(QLocale(u"en_US"_s));
        // Ends a message left by an earlier test; otherwise a wait for showing() could succeed
        // before the new message came.
        SnackBar::instance().finished();
    }

    void firstStartAppliesAndStoresTheProposal() {
        // The odd letter case is deliberate input: "LANG" is found like "lang", "FA" becomes "fa"
        // and "tmn" is stored as "TMN".
        m_finance->answer("/FinanceApi/pref-lang", 200, R"({"LANG":"FA","currency":"tmn"})");
        auto controller = makeController();
        controller->onInit();
        QCOMPARE(controller->currentLocale(), QString()); // nobody waits for the answer
        QTRY_COMPARE(controller->currentLocale(), u"fa"_s);
        QCOMPARE(controller->selectedCurrency(), CurrencyConvertorType::toman);
        QCOMPARE(m_appLocale->currentLocale(), u"fa"_s);
        QVERIFY(m_appLocale->rightToLeft());
        QCOMPARE(QLocale().name(), u"fa_IR"_s);
        QCOMPARE(m_preferences->value(u"first_use"_s).toBool(), true);
        QCOMPARE(m_preferences->value(u"app_locale"_s).toString(), u"fa"_s);
        QCOMPARE(m_preferences->value(u"saved_currency_drop_down_type"_s).toString(), u"toman"_s);
        QCOMPARE(m_preferences->value(u"saved_currency_type"_s).toString(), u"TMN"_s);
    }

    // A proposal without a currency is dropped whole: its language "de" is neither applied nor
    // stored, and only the mark of the first use remains.
    void answerWithoutCurrencyStoresOnlyFirstUse() {
        m_finance->answer("/FinanceApi/pref-lang", 200, R"({"lang":"de"})");
        auto first = makeController();
        first->onInit();
        // The stored mark is the one visible effect of this answer, so it is what the test waits
        // for.
        QTRY_COMPARE(m_preferences->value(u"first_use"_s).toBool(), true);
        QCOMPARE(first->currentLocale(), QString());
        QCOMPARE(m_preferences->allKeys(), QStringList{u"first_use"_s});

        restart();
        auto second = makeController();
        second->onInit();
        QCOMPARE(second->currentLocale(), u"en"_s);
        QCOMPARE(second->selectedCurrency(), CurrencyConvertorType::dollar);
        // The fixture lives through restart(), so the count covers both starts.
        QCOMPARE(prefLangRequests(), 1); // the service is not asked again
    }

    void laterStartAppliesTheSavedChoiceWithoutAsking() {
        m_preferences->setValue(u"first_use"_s, true);
        m_preferences->setValue(u"app_locale"_s, u"de"_s);
        m_preferences->setValue(u"saved_currency_drop_down_type"_s, u"aed"_s);
        auto controller = makeController();
        // init() has already set en_US, so another default is needed here to show that onInit()
        // itself sets it. The language is German, yet the formats become English.
        QLocale::setDefault(QLocale(u"fa_IR"_s));
        controller->onInit();
        QCOMPARE(controller->currentLocale(), u"de"_s);
        QCOMPARE(QLocale().name(), u"en_US"_s);
        QCOMPARE(controller->selectedCurrency(), CurrencyConvertorType::aed);
        // Setting the selection does not store it, so loading brings back the saved aed.
        controller->setSelectedCurrency(CurrencyConvertorType::dollar);
        controller->loadSelectedCurrency(); // as the board controller does at its start
        QCOMPARE(controller->selectedCurrency(), CurrencyConvertorType::aed);
        // Requests are asynchronous: the pause gives a stray one time to reach the server before
        // the count is compared with 0.
        QTest::qWait(50);
        QCOMPARE(prefLangRequests(), 0);
    }

    void aLateProposalOverridesTheUsersChoice() {
        auto delayed = LoopbackServer::json(200, R"({"lang":"ar","currency":"USDT"})");
        // The 300 milliseconds let changeLocale() store "de" first. The answer then replaces both
        // the current and the stored language with "ar".
        delayed.delay = std::chrono::milliseconds(300);
        m_finance->answers.insert("/FinanceApi/pref-lang", delayed);
        auto controller = makeController();
        controller->onInit();
        controller->changeLocale(u"de"_s);
        QCOMPARE(m_preferences->value(u"app_locale"_s).toString(), u"de"_s);
        QTRY_COMPARE(controller->currentLocale(), u"ar"_s);
        QCOMPARE(m_preferences->value(u"app_locale"_s).toString(), u"ar"_s);
        QCOMPARE(controller->selectedCurrency(), CurrencyConvertorType::tether);
    }

    void aFailedProposalShowsItsMessageAndStoresNothing() {
        m_finance->answer("/FinanceApi/pref-lang", 404,
                          R"({"statusCode":404,"error":{"message":"No proposal today"}})");
        auto controller = makeController();
        controller->onInit();
        QTRY_VERIFY(SnackBar::instance().showing());
        QCOMPARE(SnackBar::instance().message(), u"No proposal today"_s);
        // Not even first_use is written, the key that keeps a later start from asking when it is
        // true.
        QVERIFY(m_preferences->allKeys().isEmpty());
        QCOMPARE(controller->selectedCurrency(), CurrencyConvertorType::dollar);
    }

    void anUnknownProposedSymbolGoesToTheErrorHook() {
        m_finance->answer("/FinanceApi/pref-lang", 200, R"({"lang":"tr","currency":"xyz"})");
        auto controller = makeController();
        controller->onInit();
        // Unlike a missing currency, an unknown one does not stop the language from being applied.
        // It does keep both choices out of the store, so the next start falls back to English and
        // dollar.
        QTRY_COMPARE(m_uncaught, QStringList{u"Invalid currency symbol: xyz"_s});
        QCOMPARE(controller->currentLocale(), u"tr"_s); // applied for this run
        QCOMPARE(m_preferences->value(u"first_use"_s).toBool(), true);
        QVERIFY(!m_preferences->contains(u"app_locale"_s));
        QVERIFY(!m_preferences->contains(u"saved_currency_drop_down_type"_s));

        restart();
        auto next = makeController();
        next->onInit();
        QCOMPARE(next->currentLocale(), u"en"_s);
        QCOMPARE(next->selectedCurrency(), CurrencyConvertorType::dollar);
    }

    void anUnknownSavedCurrencyLeavesTheSelectionAndIsReported() {
        m_preferences->setValue(u"saved_currency_drop_down_type"_s, u"rupee"_s);
        auto controller = makeController();
        // Euro differs from the dollar a new controller starts with, so a silent fall back to the
        // default would show.
        controller->setSelectedCurrency(CurrencyConvertorType::euro);
        controller->loadSelectedCurrency();
        QCOMPARE(controller->selectedCurrency(), CurrencyConvertorType::euro);
        QCOMPARE(m_uncaught.size(), 1);
    }

    // The asked code "fr" stays as the current and stored language, while effectiveLanguage() and
    // the default QLocale fall back to English.
    void unsupportedLanguageIsKeptButFormatsAsEnglish() {
        auto controller = makeController();
        controller->changeLocale(u"fr"_s);
        QCOMPARE(controller->currentLocale(), u"fr"_s);
        QCOMPARE(m_appLocale->effectiveLanguage(), u"en"_s);
        QCOMPARE(QLocale().name(), u"en_US"_s);
        QCOMPARE(m_preferences->value(u"app_locale"_s).toString(), u"fr"_s);
    }
};

QTEST_GUILESS_MAIN(TestZolvekAppController)
#include "tst_zolvek_app_controller.moc"
