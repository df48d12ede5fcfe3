/*
 * Plays out page navigation without a QML view and checks what it does to controllers, arguments,
 * the snack bar and the language choice. Opening a route runs its binding, which registers a
 * factory; the first find() builds the controller, and leaving the route closes it. Bindings and
 * probe controllers write to one journal, from which the tests read the order of events. Some
 * steps arrive through the event loop, so the tests wait for those with QTRY macros. Where a test
 * attaches a view, it plays the view's part itself by calling pageRemoved().
 */
#include "platform/app_locale.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "platform/snack_bar.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Records every lifecycle call of every instance, in order, into one shared journal.
class ProbeController : public Controller {
public:
    // Keeps a reference to the journal, which must outlive the controller because the destructor
    // still writes to it.
    ProbeController(QString name, QStringList& journal)
        : m_name(std::move(name))
        , m_journal(journal) {}
    ~ProbeController() override { m_journal.append(m_name + u".destroyed"_s); }

    void onInit() override { m_journal.append(m_name + u".onInit"_s); }
    void onReady() override { m_journal.append(m_name + u".onReady"_s); }
    void onClose() override { m_journal.append(m_name + u".onClose"_s); }

private:
    QString m_name;
    QStringList& m_journal;
};

} // namespace

class TestRouteLayer : public QObject {
    Q_OBJECT

private:
    // Declared before the registry and the navigator: members are destroyed in reverse order, so
    // the journal is still there when the last controller goes.
    QStringList m_journal;
    std::unique_ptr<ControllerRegistry> m_controllers;
    std::unique_ptr<Navigator> m_navigator;

    // Splits opening from creation: the binding writes its entry and registers a factory under the
    // route's name, and the factory runs when find() first asks for that name. The lambdas copy
    // the name because they run after this function has returned.
    Navigator::Route probeRoute(const QString& name) {
        return {name, QUrl(u"qrc:/test/Page.qml"_s), [this, name](ControllerRegistry& registry) {
                    m_journal.append(name + u".binding"_s);
                    registry.lazyPut(name, [this, name] {
                        return std::make_shared<ProbeController>(name, m_journal);
                    });
                }};
    }

private Q_SLOTS:
    void init() {
        m_journal.clear();
        m_controllers = std::make_unique<ControllerRegistry>();
        m_navigator = std::make_unique<Navigator>(*m_controllers);
        m_navigator->setRoutes({probeRoute(u"/"_s),
                                probeRoute(u"/board"_s),
                                probeRoute(u"/about"_s),
                                {u"/plain"_s, QUrl(u"qrc:/test/Plain.qml"_s), {}}});
    }

    // Runs after each test, failed ones too. The navigator goes first because it was built on the
    // registry, and events are processed while the registry still exists.
    void cleanup() {
        m_navigator.reset();
        m_controllers->clear();
        QCoreApplication::processEvents(); // releases closed controllers
        m_controllers.reset();
    }

    void bindingRunsFirstControllerIsLazyThenReadyThenClosed() {
        QSignalSpy pushes(m_navigator.get(), &Navigator::pushRequested);
        m_navigator->toNamed(u"/"_s);
        QCOMPARE(m_journal, QStringList{u"/.binding"_s});
        QCOMPARE(pushes.size(), 1);
        QVERIFY(m_controllers->isRegistered(u"/"_s));
        QVERIFY(!m_controllers->isCreated(u"/"_s));

        Controller* controller = m_controllers->find(u"/"_s);
        QVERIFY(controller);
        QCOMPARE(m_controllers->find(u"/"_s), controller); // one instance per route
        QCOMPARE(m_journal, (QStringList{u"/.binding"_s, u"/.onInit"_s}));
        // onReady comes through the event loop, so it is the third entry after a wait: binding,
        // onInit, onReady.
        QTRY_COMPARE(m_journal.size(), 3);
        QCOMPARE(m_journal.last(), u"/.onReady"_s);

        m_navigator->offAllNamed(u"/board"_s);
        QCOMPARE(m_navigator->routeNames(), QStringList{u"/board"_s});
        // Skips those three entries. The new route's binding runs before the old controller is
        // closed.
        QCOMPARE(m_journal.mid(3), (QStringList{u"/board.binding"_s, u"/.onClose"_s}));
        QVERIFY(!m_controllers->isRegistered(u"/"_s)); // forgotten
        // Closing and destruction are separate steps; once this passes, `controller` points to a
        // freed object.
        QTRY_COMPARE(m_journal.last(), u"/.destroyed"_s);
    }

    void readyIsSkippedWhenClosedBeforeTheFrame() {
        m_navigator->toNamed(u"/"_s);
        m_navigator->toNamed(u"/about"_s);
        QVERIFY(m_controllers->find(u"/about"_s));
        m_navigator->back();
        // Waiting for the destruction lets the event loop run past the point where onReady would
        // have come; without it the next check would prove nothing.
        QTRY_VERIFY(m_journal.contains(u"/about.destroyed"_s));
        QVERIFY(!m_journal.contains(u"/about.onReady"_s));
        QVERIFY(m_journal.contains(u"/about.onClose"_s));
    }

    void openingTheCurrentRouteIsIgnored() {
        m_navigator->toNamed(u"/board"_s);
        QSignalSpy pushes(m_navigator.get(), &Navigator::pushRequested);
        m_navigator->toNamed(u"/board"_s, {{u"x"_s, 1}});
        QCOMPARE(pushes.size(), 0);
        QCOMPARE(m_navigator->routeNames(), QStringList{u"/board"_s});
        QCOMPARE(m_journal.count(u"/board.binding"_s), 1);
        m_navigator->toNamed(u"/unknown"_s);
        QCOMPARE(m_navigator->currentRoute(), u"/board"_s);
    }

    void preparingARouteLoadsItsPageAndOpensNothing() {
        m_navigator->toNamed(u"/"_s);
        const QStringList journalBefore = m_journal;
        QSignalSpy prepares(m_navigator.get(), &Navigator::prepareRequested);
        QSignalSpy stack(m_navigator.get(), &Navigator::stackChanged);

        m_navigator->prepare(u"/plain"_s);
        m_navigator->prepare(u"/unknown"_s);

        QCOMPARE(prepares.size(), 1);
        QCOMPARE(prepares.first().first().toUrl(), QUrl(u"qrc:/test/Plain.qml"_s));
        QCOMPARE(stack.size(), 0);
        QCOMPARE(m_navigator->routeNames(), QStringList{u"/"_s});
        // No binding ran and no controller was made for the prepared route.
        m_navigator->prepare(u"/board"_s);
        // "/board" is used here because its binding would write to the journal; "/plain" has none
        // that could show.
        QCOMPARE(m_journal, journalBefore);
    }

    void argumentsTravelIntactWithTheirRoute() {
        struct Record {
            QString symbol;
            std::optional<double> price;
        };
        m_navigator->toNamed(u"/board"_s);
        const Record row{u"EUR"_s, 1.5};
        m_navigator->toNamed(u"/about"_s,
                             {{u"row"_s, QVariant::fromValue(row)}, {u"flag"_s, true}});
        const auto arguments = m_navigator->arguments();
        QCOMPARE(arguments.value(u"row"_s).value<Record>().symbol, u"EUR"_s);
        QCOMPARE(arguments.value(u"row"_s).value<Record>().price, std::optional<double>(1.5));
        QCOMPARE(arguments.value(u"flag"_s).toBool(), true);
        m_navigator->back();
        // Arguments belong to the route on top, and "/board" was opened without any.
        QVERIFY(m_navigator->arguments().isEmpty());
    }

    void backClosesAShowingSnackBarInstead() {
        SnackBar snackBar;
        // back() asks this first and stops when it returns true. The lambda refers to the local
        // snack bar, so the navigator must not go back once this function has ended.
        m_navigator->setCloseSnackBar([&snackBar] { return snackBar.close(); });
        m_navigator->toNamed(u"/board"_s);
        m_navigator->toNamed(u"/about"_s);
        QVERIFY(snackBar.show(u"first"_s));
        QSignalSpy closes(&snackBar, &SnackBar::closeRequested);
        m_navigator->back();
        QCOMPARE(closes.size(), 1);
        QCOMPARE(m_navigator->currentRoute(), u"/about"_s);
        snackBar.finished();
        m_navigator->back();
        QCOMPARE(m_navigator->currentRoute(), u"/board"_s);
        m_navigator->back(); // the last route stays
        QCOMPARE(m_navigator->currentRoute(), u"/board"_s);
    }

    void withAViewControllersCloseWhenThePageIsGone() {
        // With a view attached, leaving a route no longer closes its controller at once; that
        // waits for pageRemoved().
        m_navigator->setViewAttached(true);
        QSignalSpy pushes(m_navigator.get(), &Navigator::pushRequested);
        m_navigator->toNamed(u"/board"_s);
        m_navigator->toNamed(u"/about"_s);
        QVERIFY(m_controllers->find(u"/about"_s));
        const int aboutId = pushes.last().at(1).toInt();
        m_navigator->back();
        QVERIFY(!m_journal.contains(u"/about.onClose"_s));      // the page is still animating out
        m_navigator->pageRemoved(pushes.first().at(1).toInt()); // still on the stack: ignored
        QVERIFY(m_controllers->isRegistered(u"/board"_s));
        m_navigator->pageRemoved(aboutId);
        QVERIFY(m_journal.contains(u"/about.onClose"_s));
    }

    void aRouteReopenedWhileItsPageLeavesGetsItsOwnController() {
        m_navigator->setViewAttached(true);
        QSignalSpy pushes(m_navigator.get(), &Navigator::pushRequested);
        m_navigator->toNamed(u"/board"_s);
        m_navigator->toNamed(u"/about"_s);
        Controller* leaving = m_controllers->find(u"/about"_s);
        const int leavingId = pushes.last().at(1).toInt();
        m_navigator->back(); // the page is still animating out
        m_navigator->toNamed(u"/about"_s);
        Controller* fresh = m_controllers->find(u"/about"_s);
        QVERIFY(fresh);
        // The old controller lives until its page is removed, so its address can't have been given
        // to the new one and comparing pointers is enough.
        QVERIFY(fresh != leaving);
        QCOMPARE(m_journal.count(u"/about.onInit"_s), 2);

        // The id says which of the two pages is gone: the old controller closes, and the name
        // still leads to the new one.
        m_navigator->pageRemoved(leavingId);
        QCOMPARE(m_journal.count(u"/about.onClose"_s), 1);
        QCOMPARE(m_controllers->find(u"/about"_s), fresh);
        QVERIFY(!fresh->isClosed());
    }

    void replacingTheTopRouteGivesTheNewPageItsOwnController() {
        m_navigator->setViewAttached(true);
        QSignalSpy pushes(m_navigator.get(), &Navigator::pushRequested);
        QSignalSpy replaces(m_navigator.get(), &Navigator::replaceTopRequested);
        m_navigator->toNamed(u"/board"_s);
        m_navigator->toNamed(u"/about"_s, {{u"row"_s, u"USD"_s}});
        Controller* first = m_controllers->find(u"/about"_s);
        const int firstId = pushes.last().at(1).toInt();

        // The same route for another row: in place of the first, not above it.
        m_navigator->replaceTop(u"/about"_s, {{u"row"_s, u"EUR"_s}});
        // Replacing has its own signal and keeps the stack at two routes instead of three.
        QCOMPARE(replaces.size(), 1);
        QCOMPARE(m_navigator->routeNames(), (QStringList{u"/board"_s, u"/about"_s}));
        QCOMPARE(m_navigator->arguments().value(u"row"_s).toString(), u"EUR"_s);
        Controller* second = m_controllers->find(u"/about"_s);
        QVERIFY(second && second != first);
        m_navigator->pageRemoved(firstId);
        QCOMPARE(m_journal.count(u"/about.onClose"_s), 1);
        QVERIFY(!second->isClosed());

        // Back leads to the board; on the root alone, replacing pushes.
        m_navigator->back();
        QCOMPARE(m_navigator->currentRoute(), u"/board"_s);
        // The stack holds "/board" alone here and grows to two, so the root isn't lost.
        m_navigator->replaceTop(u"/about"_s);
        QCOMPARE(m_navigator->routeNames(), (QStringList{u"/board"_s, u"/about"_s}));
        m_navigator->replaceTop(u"/unknown"_s);
        QCOMPARE(m_navigator->currentRoute(), u"/about"_s);
    }

    void putControllerLivesAcrossRoutes() {
        // put() takes a finished controller and calls onInit at once, where lazyPut() waits for
        // find(). It belongs to no route, so clearing the route stack leaves it open.
        m_controllers->put(u"App"_s, std::make_shared<ProbeController>(u"app"_s, m_journal));
        QCOMPARE(m_journal, QStringList{u"app.onInit"_s});
        m_navigator->toNamed(u"/"_s);
        m_navigator->offAllNamed(u"/board"_s);
        QVERIFY(m_controllers->isCreated(u"App"_s));
        QVERIFY(!m_journal.contains(u"app.onClose"_s));
    }

    void snackBarDropsMessagesWhileOneShows() {
        SnackBar snackBar;
        QVERIFY(snackBar.show(u"first"_s));
        // The second message is dropped rather than queued, or the show() after finished() would
        // be refused as well.
        QVERIFY(!snackBar.show(u"second"_s));
        QCOMPARE(snackBar.message(), u"first"_s);
        snackBar.finished();
        // Empty text is a valid message, so showing() can't be derived from message() being empty.
        QVERIFY(snackBar.show(QString()));
        QCOMPARE(snackBar.message(), QString());
        QVERIFY(snackBar.showing());
    }

    // The two results have different sources. The language is the applied code if supported, else
    // English; with nothing applied, it is the first supported system language, else English.
    // Direction follows the applied code alone, so a Persian system gives "fa" but stays left to
    // right, while applied "he" gives "en" from right to left.
    void localeChoosesLanguageAndDirection_data() {
        QTest::addColumn<QString>("applied");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("effective");
        QTest::addColumn<bool>("rightToLeft");

        QTest::addRow("nothing applied, French system")
            << QString() << QStringList{u"fr-FR"_s} << u"en"_s << false;
        QTest::addRow("nothing applied, Persian system")
            << QString() << QStringList{u"fa-IR"_s} << u"fa"_s << false;
        QTest::addRow("second system language")
            << QString() << QStringList{u"fr-FR"_s, u"de-AT"_s} << u"de"_s << false;
        QTest::addRow("applied Persian") << u"fa"_s << QStringList{u"de"_s} << u"fa"_s << true;
        QTest::addRow("applied with country") << u"ur_PK"_s << QStringList{} << u"ur"_s << true;
        QTest::addRow("applied German") << u"de"_s << QStringList{u"fa"_s} << u"de"_s << false;
        // An applied code outranks the system list even when unsupported: the result is "en", not
        // the system's "fa".
        QTest::addRow("applied unsupported RTL")
            << u"he"_s << QStringList{u"fa"_s} << u"en"_s << true;
        QTest::addRow("withdrawn code") << u"iw"_s << QStringList{} << u"en"_s << true;
    }

    void localeChoosesLanguageAndDirection() {
        QFETCH(QString, applied);
        QFETCH(QStringList, system);
        QFETCH(QString, effective);
        QFETCH(bool, rightToLeft);

        AppLocale locale;
        locale.setSystemLanguages(system);
        QStringList heard;
        // Rows with nothing applied make no updateLocale() call, yet heard.last() needs an entry,
        // so a listener has to be told the current language when it is added.
        locale.addListener([&heard](const QString& language) { heard.append(language); });
        if (!applied.isEmpty())
            locale.updateLocale(applied);
        QCOMPARE(locale.effectiveLanguage(), effective);
        QCOMPARE(locale.rightToLeft(), rightToLeft);
        QCOMPARE(heard.last(), effective);
    }
};

QTEST_GUILESS_MAIN(TestRouteLayer)
#include "tst_route_layer.moc"
