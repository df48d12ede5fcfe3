// Zolvek as main() starts it (AppStartup), against zolvek-demo-service, in each of its seven
// languages. The language is chosen the way a person chooses it: the menu button, the language
// drop-down, the language's entry, then the menu closed again. Right away, with no refresh of the
// board in between (the refresh period is an hour here), every number on the board is in the
// form of that language and the rows are laid out in its direction.

#include "core/settings/run_options.h"
#include "demo_service_process.h"
#include "platform/app_locale.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/zolvek_app_controller.h"
#include "startup/app_startup.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray token = "e2e-languages-token";

// Every visible item below root, depth first, in the item tree (popups sit in the overlay).
void collectVisible(QQuickItem* root, QList<QQuickItem*>& items) {
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible())
            continue;
        items.append(child);
        collectVisible(child, items);
    }
}

QList<QQuickItem*> visibleItems(QQuickWindow* window) {
    QList<QQuickItem*> items;
    // The window's content item holds the overlay of popups and drawers too.
    collectVisible(window->contentItem(), items);
    return items;
}

QQuickItem* visibleItem(QQuickWindow* window, const QString& objectName) {
    const auto items = visibleItems(window);
    for (QQuickItem* item : items) {
        if (item->objectName() == objectName)
            return item;
    }
    return nullptr;
}

// The visible entry of an open drop-down list whose text is text.
QQuickItem* visibleEntry(QQuickWindow* window, const QString& text) {
    const auto items = visibleItems(window);
    for (QQuickItem* item : items) {
        if (item->inherits("QQuickAbstractButton") && item->property("text").toString() == text)
            return item;
    }
    return nullptr;
}

void click(QQuickWindow* window, QQuickItem* item) {
    QVERIFY(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

bool hasDigitsOf(const QString& text, char16_t zero) {
    return std::any_of(text.cbegin(), text.cend(),
                       [zero](QChar c) { return c.unicode() >= zero && c.unicode() <= zero + 9; });
}

} // namespace

class TestLanguagesEndToEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void switchingFromTheMenuReRendersTheBoardAtOnce_data();
    void switchingFromTheMenuReRendersTheBoardAtOnce();
    void rightToLeftPopupsAndServiceTextsStartAtThePageStart();

private:
    [[nodiscard]] QQuickWindow* window() const { return m_startup->window(); }
    [[nodiscard]] int boardAnswers() const { return m_boardAnswers; }
    // The side menu is open and has come to rest (its panel no longer slides).
    [[nodiscard]] bool menuOpenAtRest() const {
        QQuickItem* menu = visibleItem(window(), u"sideMenu"_s);
        QQuickItem* panel = visibleItem(window(), u"sideMenuPanel"_s);
        return menu && panel && menu->property("opened").toBool() && qFuzzyIsNull(panel->x());
    }
    // What on the board is not in the form of the language: its digits and its direction.
    [[nodiscard]] QString boardProblem(bool rightToLeft, bool persianDigits) const {
        const auto items = visibleItems(window());
        int rows = 0;
        for (QQuickItem* row : items) {
            if (row->objectName() != u"boardRow"_s)
                continue;
            ++rows;
            QList<QQuickItem*> parts;
            collectVisible(row, parts);
            QQuickItem* title = nullptr;
            QQuickItem* price = nullptr;
            for (QQuickItem* part : std::as_const(parts)) {
                const QString name = part->objectName();
                if (name == u"title"_s)
                    title = part;
                if (name == u"price"_s)
                    price = part;
                if (name != u"price"_s && name != u"buyPrice"_s && name != u"sellPrice"_s)
                    continue;
                const QString text = part->property("text").toString();
                if (hasDigitsOf(text, u'0') == persianDigits ||
                    hasDigitsOf(text, 0x06F0) != persianDigits || hasDigitsOf(text, 0x0660))
                    return u"%1 shows \"%2\""_s.arg(name, text);
            }
            if (!title || !price)
                return u"a row without its title or price"_s;
            const qreal titleX = title->mapToScene(QPointF()).x();
            const qreal priceX = price->mapToScene(QPointF()).x();
            if ((priceX < titleX) != rightToLeft)
                return u"\"%1\" at x %2, its price at %3"_s.arg(title->property("text").toString())
                    .arg(titleX)
                    .arg(priceX);
        }
        return rows > 0 ? QString() : u"no row on the board"_s;
    }

    // Waits until the route view has no transition running (items stand still).
    [[nodiscard]] bool pagesAtRest() const {
        QQuickItem* routeView = visibleItem(window(), u"routeView"_s);
        return routeView && !routeView->property("busy").toBool();
    }

    // The visible items named objectName whose text is aligned to the right edge (a start
    // alignment, mirrored) but that are not.
    [[nodiscard]] QStringList notRightAligned(const QString& objectName) const {
        QStringList wrong;
        const auto items = visibleItems(window());
        for (QQuickItem* item : items) {
            if (item->objectName() == objectName &&
                item->property("effectiveHorizontalAlignment").toInt() != Qt::AlignRight)
                wrong.append(item->property("text").toString());
        }
        return wrong;
    }

    // The entries of the open drop-down list whose text sits in their left half.
    [[nodiscard]] QStringList entriesNotOnTheRight(const QStringList& texts) const {
        QStringList wrong;
        for (const QString& text : texts) {
            QQuickItem* entry = visibleEntry(window(), text);
            QList<QQuickItem*> parts;
            if (entry)
                collectVisible(entry, parts);
            const auto label =
                std::find_if(parts.cbegin(), parts.cend(), [&text](QQuickItem* part) {
                    return part->inherits("QQuickText") &&
                           part->property("text").toString() == text;
                });
            if (label == parts.cend()) {
                wrong.append(text + u" (not shown)"_s);
                continue;
            }
            const qreal labelCentre = (*label)->mapToScene(QPointF((*label)->width() / 2, 0)).x();
            const qreal entryCentre = entry->mapToScene(QPointF(entry->width() / 2, 0)).x();
            if (labelCentre <= entryCentre)
                wrong.append(text);
        }
        return wrong;
    }

    // Whether the visible item first stands left of the visible item second.
    [[nodiscard]] bool startsBefore(const QString& first, const QString& second) const {
        QQuickItem* a = visibleItem(window(), first);
        QQuickItem* b = visibleItem(window(), second);
        return a && b && a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x();
    }

    // The opacity of the popup an item sits in (its enter transition fades it in).
    [[nodiscard]] static double popupOpacity(QQuickItem* item) {
        double opacity = 1;
        for (QQuickItem* up = item; up; up = up->parentItem())
            opacity *= up->opacity();
        return opacity;
    }

    QTemporaryDir m_home;
    std::unique_ptr<DemoServiceProcess> m_service;
    std::unique_ptr<AppStartup> m_startup;
    int m_boardAnswers = 0;
};

void TestLanguagesEndToEnd::initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(u"config"_s).toLocal8Bit());
    qunsetenv("XDG_CACHE_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");

    QStringList arguments = DemoServiceProcess::deterministicArguments();
    arguments << u"--token"_s << QString::fromLatin1(token) << u"--pref-lang"_s << u"en"_s
              << u"--letter"_s << u"1"_s << u"--quiet"_s;
    m_service = std::make_unique<DemoServiceProcess>(arguments);
    QString error;
    QVERIFY2(m_service->start(&error), qPrintable(error));
    qputenv("ZOLVEK_API_BASE_URL", m_service->baseUrl().toString().toUtf8());
    qputenv("ZOLVEK_API_TOKEN", token);

    RunOptions options;
    options.splashDelay = std::chrono::milliseconds(200);
    // No refresh during the test: what changes on screen comes from the language alone.
    options.refreshPeriod = std::chrono::hours(1);
    m_startup = std::make_unique<AppStartup>(options);
    QVERIFY2(m_startup->start(&error), qPrintable(error));
    QVERIFY(QTest::qWaitForWindowExposed(window()));

    QTRY_COMPARE_WITH_TIMEOUT(Navigator::instance().currentRoute(), u"/currency_board_page"_s,
                              15'000);
    auto* board = ControllerRegistry::instance().find<CurrencyBoardPageController>();
    QVERIFY(board);
    QTRY_VERIFY_WITH_TIMEOUT(!board->isLoading() && !board->displayCurrencies().isEmpty(), 15'000);
    connect(board, &CurrencyBoardPageController::isLoadingChanged, this, [this, board] {
        if (!board->isLoading())
            ++m_boardAnswers;
    });
    QTRY_VERIFY(visibleItem(window(), u"boardRow"_s));
    // Not while the board still slides in: the menu button would move under the pointer.
    QQuickItem* routeView = visibleItem(window(), u"routeView"_s);
    QVERIFY(routeView);
    QTRY_VERIFY(!routeView->property("busy").toBool());
}

void TestLanguagesEndToEnd::cleanupTestCase() {
    m_startup.reset();
    if (m_service)
        m_service->stop();
}

void TestLanguagesEndToEnd::switchingFromTheMenuReRendersTheBoardAtOnce_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("persianDigits");

    // In this order: each row switches from the one before, Persian to Arabic among them.
    QTest::addRow("English to Persian") << u"FA"_s << u"fa"_s << true << true;
    QTest::addRow("Persian to Arabic") << u"AR"_s << u"ar"_s << true << false;
    QTest::addRow("Arabic to Urdu") << u"UR"_s << u"ur"_s << true << false;
    QTest::addRow("Urdu to Pashto") << u"PS"_s << u"ps"_s << true << false;
    QTest::addRow("Pashto to German") << u"DE"_s << u"de"_s << false << false;
    QTest::addRow("German to Turkish") << u"TR"_s << u"tr"_s << false << false;
    QTest::addRow("Turkish to English") << u"EN"_s << u"en"_s << false << false;
}

void TestLanguagesEndToEnd::switchingFromTheMenuReRendersTheBoardAtOnce() {
    QFETCH(QString, entry);
    QFETCH(QString, code);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, persianDigits);
    const int answersBefore = boardAnswers();

    // The menu, the language drop-down, the language's entry, each once it has come to rest.
    click(window(), visibleItem(window(), u"leadingButton"_s));
    QTRY_VERIFY(menuOpenAtRest());
    click(window(), visibleItem(window(), u"languageField"_s));
    QTRY_VERIFY(visibleEntry(window(), entry));
    QTRY_COMPARE(popupOpacity(visibleEntry(window(), entry)), 1.0);
    click(window(), visibleEntry(window(), entry));
    QTRY_COMPARE(AppLocale::instance().currentLocale(), code);

    // The menu itself, still open, in the new direction: its title at the start side.
    QTRY_VERIFY(menuOpenAtRest());
    QTRY_VERIFY2(startsBefore(u"menuTitle"_s, u"closeMenuButton"_s) != rightToLeft,
                 qPrintable(code + u": the menu's title and close button"_s));

    // Back to the board: the menu closes.
    click(window(), visibleItem(window(), u"closeMenuButton"_s));
    QTRY_VERIFY(!visibleItem(window(), u"sideMenu"_s));

    // Every row as it stands now, with no board answer since the switch.
    QTRY_VERIFY2(boardProblem(rightToLeft, persianDigits).isEmpty(),
                 qPrintable(code + u": "_s + boardProblem(rightToLeft, persianDigits)));
    QCOMPARE(boardAnswers(), answersBefore);
}

void TestLanguagesEndToEnd::rightToLeftPopupsAndServiceTextsStartAtThePageStart() {
    auto* app = ControllerRegistry::instance().find<ZolvekAppController>();
    QVERIFY(app);
    app->changeLocale(u"ar"_s);
    QTRY_COMPARE(AppLocale::instance().currentLocale(), u"ar"_s);

    // The drop-down lists of the menu: every entry's text on the right, where Arabic starts.
    click(window(), visibleItem(window(), u"leadingButton"_s));
    QTRY_VERIFY(menuOpenAtRest());
    click(window(), visibleItem(window(), u"languageField"_s));
    const QStringList languages{u"EN"_s, u"FA"_s, u"AR"_s, u"UR"_s, u"PS"_s, u"DE"_s, u"TR"_s};
    QTRY_COMPARE(popupOpacity(visibleEntry(window(), u"AR"_s)), 1.0);
    QCOMPARE(entriesNotOnTheRight(languages), QStringList());
    click(window(), visibleEntry(window(), u"AR"_s));
    QTRY_VERIFY(!visibleEntry(window(), u"EN"_s));

    click(window(), visibleItem(window(), u"currencyField"_s));
    QQuickItem* field = visibleItem(window(), u"currencyField"_s);
    const QString shownCurrency = field->property("displayText").toString();
    QTRY_VERIFY(visibleEntry(window(), shownCurrency) &&
                popupOpacity(visibleEntry(window(), shownCurrency)) == 1.0);
    QCOMPARE(entriesNotOnTheRight({shownCurrency}), QStringList());
    click(window(), visibleEntry(window(), shownCurrency));
    QTRY_VERIFY(menuOpenAtRest());
    click(window(), visibleItem(window(), u"closeMenuButton"_s));
    QTRY_VERIFY(!visibleItem(window(), u"sideMenu"_s));

    // The management sheet: close button at the left, each entry's name at the right with its
    // symbol to the left of it, names aligned to the right whatever their script.
    click(window(), visibleItem(window(), u"addButton"_s));
    QTRY_VERIFY(visibleItem(window(), u"sheetEntry_0"_s));
    QTRY_VERIFY(startsBefore(u"sheetClose"_s, u"sheetTitle"_s));
    QTRY_VERIFY(startsBefore(u"entrySymbol"_s, u"entryTitle"_s));
    QCOMPARE(notRightAligned(u"entryTitle"_s), QStringList());
    click(window(), visibleItem(window(), u"sheetClose"_s));
    QTRY_VERIFY(!visibleItem(window(), u"sheetEntry_0"_s));

    // The contact page: the addresses next to their captions, at the right.
    Navigator::instance().toNamed(u"/contact_us_page"_s);
    QTRY_VERIFY(visibleItem(window(), u"contactAddress"_s) && pagesAtRest());
    QCOMPARE(notRightAligned(u"contactAddress"_s), QStringList());
    Navigator::instance().back();
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_page"_s);
    QTRY_VERIFY(pagesAtRest());

    // The detail page of a registered row: the quote titles the service sends, at the right.
    auto* board = ControllerRegistry::instance().find<CurrencyBoardPageController>();
    const auto& rows = board->displayCurrencies();
    const auto registered = std::find_if(rows.cbegin(), rows.cend(), [](const auto& row) {
        return row.isRegister().value_or(false) && row.cashs() && !row.cashs()->isEmpty();
    });
    QVERIFY(registered != rows.cend());
    board->openRow(int(registered - rows.cbegin()));
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_detail_page"_s);
    QTRY_VERIFY(visibleItem(window(), u"entryTitle"_s) && pagesAtRest());
    QCOMPARE(notRightAligned(u"entryTitle"_s), QStringList());
    Navigator::instance().back();
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_page"_s);
}

QTEST_MAIN(TestLanguagesEndToEnd)

#include "tst_languages_e2e.moc"
