#include "core/service_registry/configure_dependencies.h"
#include "core/settings/service_settings.h"
#include "platform/service_locator.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Small types of the test's own, counting how often each is built.
struct Clock {
    static inline int built = 0;
    Clock() { ++built; }
};

struct Store {
    explicit Store(std::shared_ptr<Clock> c)
        : clock(std::move(c)) {
        ++built;
    }
    static inline int built = 0;
    std::shared_ptr<Clock> clock;
};

struct Screen {
    explicit Screen(std::shared_ptr<Store> s)
        : store(std::move(s)) {}
    std::shared_ptr<Store> store;
};

} // namespace

class TestServiceRegistry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        Clock::built = 0;
        Store::built = 0;
    }

    void preResolvedIsTheGivenObject() {
        ServiceLocator locator;
        auto clock = std::make_shared<Clock>();
        locator.registerSingleton(clock);
        QVERIFY(locator.isCreated<Clock>());
        QCOMPARE(locator.get<Clock>().get(), clock.get());
        QCOMPARE(locator.get<Clock>().get(), clock.get());
        QCOMPARE(Clock::built, 1);
    }

    void lazySingletonIsBuiltAtFirstLookupAndShared() {
        ServiceLocator locator;
        locator.registerLazySingleton<Clock>(
            [](ServiceLocator&) { return std::make_shared<Clock>(); });
        locator.registerLazySingleton<Store>(
            [](ServiceLocator& l) { return std::make_shared<Store>(l.get<Clock>()); });
        QCOMPARE(Clock::built, 0);
        QVERIFY(!locator.isCreated<Store>());

        const auto first = locator.get<Store>();
        // Building the store resolved its own dependency first.
        QCOMPARE(Clock::built, 1);
        QCOMPARE(Store::built, 1);
        QCOMPARE(locator.get<Store>().get(), first.get());
        QCOMPARE(first->clock.get(), locator.get<Clock>().get());
        QCOMPARE(Clock::built, 1);
    }

    void factoryBuildsAtEveryLookupOnSharedDependencies() {
        ServiceLocator locator;
        locator.registerLazySingleton<Clock>(
            [](ServiceLocator&) { return std::make_shared<Clock>(); });
        locator.registerLazySingleton<Store>(
            [](ServiceLocator& l) { return std::make_shared<Store>(l.get<Clock>()); });
        locator.registerFactory<Screen>(
            [](ServiceLocator& l) { return std::make_shared<Screen>(l.get<Store>()); });

        const auto a = locator.get<Screen>();
        const auto b = locator.get<Screen>();
        QVERIFY(a.get() != b.get());
        QCOMPARE(a->store.get(), b->store.get());
        QCOMPARE(Store::built, 1);
        QVERIFY(!locator.isCreated<Screen>());
    }

    void unregisteredLookupIsAProgrammingError() {
        ServiceLocator locator;
        QVERIFY(!locator.isRegistered<Clock>());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)locator.get<Clock>());
    }

    void configureDependenciesOpensThePreferencesStoreOnly() {
        QStandardPaths::setTestModeEnabled(true);
        ServiceLocator registry;
        QString problem;
        QVERIFY2(configureDependencies(registry, ServiceSettings{}, &problem), qPrintable(problem));
        QVERIFY(registry.isCreated<QSettings>());
        const auto store = registry.get<QSettings>();
        QCOMPARE(store->format(), QSettings::NativeFormat);
        QVERIFY2(store->fileName().endsWith(u"/Zolvek/Zolvek.conf"_s),
                 qPrintable(store->fileName()));
        QVERIFY(store->isWritable());
    }
};

QTEST_GUILESS_MAIN(TestServiceRegistry)
#include "tst_service_registry.moc"
