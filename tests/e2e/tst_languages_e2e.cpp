// Zolvek as main() starts it (RunningProgram), against zolvek-demo-service, in each of its seven
// languages. The language is chosen the way a person chooses it: the menu button, the language
// drop-down, the language's entry, then the menu closed again. Right away, with no refresh of the
// board in between (the refresh period is an hour here), every number on the board is in the
// form of that language and the rows are laid out in its direction.

#include "platform/app_locale.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/zolvek_app_controller.h"
#include "running_program.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Ui::click;
using Ui::collectVisible;
using Ui::visibleEntry;
using Ui::visibleItem;
using Ui::visibleItems;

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
    [[nodiscard]] QQuickWindow* window() const { return m_program->window(); }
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

    std::unique_ptr<RunningProgram> m_program;
    int m_boardAnswers = 0;
};

void TestLanguagesEndToEnd::initTestCase() {
    // No refresh of the board during the test: what changes on screen comes from the language.
    m_program = std::make_unique<RunningProgram>(
        QStringList{u"--pref-lang"_s, u"en"_s, u"--letter"_s, u"1"_s});
    QString error;
    QVERIFY2(m_program->start(&error), qPrintable(error));
    CurrencyBoardPageController* board = m_program->board();
    connect(board, &CurrencyBoardPageController::isLoadingChanged, this, [this, board] {
        if (!board->isLoading())
            ++m_boardAnswers;
    });
}

void TestLanguagesEndToEnd::cleanupTestCase() {
    m_program.reset();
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
    QTRY_COMPARE(Ui::seenOpacity(visibleEntry(window(), entry)), 1.0);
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
    QTRY_COMPARE(Ui::seenOpacity(visibleEntry(window(), u"AR"_s)), 1.0);
    QCOMPARE(entriesNotOnTheRight(languages), QStringList());
    click(window(), visibleEntry(window(), u"AR"_s));
    QTRY_VERIFY(!visibleEntry(window(), u"EN"_s));

    click(window(), visibleItem(window(), u"currencyField"_s));
    QQuickItem* field = visibleItem(window(), u"currencyField"_s);
    const QString shownCurrency = field->property("displayText").toString();
    QTRY_VERIFY(visibleEntry(window(), shownCurrency) &&
                Ui::seenOpacity(visibleEntry(window(), shownCurrency)) == 1.0);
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
    // Once every entry is made: the list makes them as the sheet rises, and one still being
    // made has not yet taken the sheet's direction.
    QTRY_COMPARE(notRightAligned(u"entryTitle"_s), QStringList());
    click(window(), visibleItem(window(), u"sheetClose"_s));
    QTRY_VERIFY(!visibleItem(window(), u"sheetEntry_0"_s));

    // The contact page: the addresses next to their captions, at the right.
    Navigator::instance().toNamed(u"/contact_us_page"_s);
    QTRY_VERIFY(visibleItem(window(), u"contactAddress"_s) && m_program->pagesAtRest());
    QCOMPARE(notRightAligned(u"contactAddress"_s), QStringList());
    Navigator::instance().back();
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_page"_s);
    QTRY_VERIFY(m_program->pagesAtRest());

    // The detail page of a registered row: the quote titles the service sends, at the right.
    auto* board = ControllerRegistry::instance().find<CurrencyBoardPageController>();
    const auto& rows = board->displayCurrencies();
    const auto registered = std::find_if(rows.cbegin(), rows.cend(), [](const auto& row) {
        return row.isRegister().value_or(false) && row.cashs() && !row.cashs()->isEmpty();
    });
    QVERIFY(registered != rows.cend());
    board->openRow(int(registered - rows.cbegin()));
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_detail_page"_s);
    QTRY_VERIFY(visibleItem(window(), u"entryTitle"_s) && m_program->pagesAtRest());
    QCOMPARE(notRightAligned(u"entryTitle"_s), QStringList());
    Navigator::instance().back();
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_page"_s);
}

QTEST_MAIN(TestLanguagesEndToEnd)

#include "tst_languages_e2e.moc"
