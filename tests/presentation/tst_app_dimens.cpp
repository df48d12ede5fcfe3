/*
 * Checks the AppDimens singleton: its size table before scaling, the scaling of one size by the
 * window width, and the rescaling of the whole table by initAppDimen(). The tests give it a width
 * through a size provider or a window, then read the entries back as Qt properties by name. The
 * singleton keeps its state from one test to the next, and Qt Test runs the slots in the order
 * they are declared. The test of the unscaled table therefore has to stay first, and the later
 * ones set their own width before they compute anything.
 */
#include "presentation/resource/app_dimens.h"

#include <QGuiApplication>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// One expected row. In the table below, the desktop value is the base times 1.2 with the fraction
// dropped: 6 gives 7.2 and so 7, 44 gives 52.8 and so 52.
struct Entry {
    // Has to match the property name exactly, as it serves both for the lookup and for the check
    // of the order.
    const char* name;
    double base;
    double desktop; // at 769 logical pixels and wider
};

// The size table: name, base value and value on the desktop, in table order.
constexpr Entry table[] = {
    {"space2", 2, 2},
    {"space4", 4, 4},
    {"space6", 6, 7},
    {"space8", 8, 9},
    {"space12", 12, 14},
    {"space16", 16, 19},
    {"space20", 20, 24},
    {"space24", 24, 28},
    {"space32", 32, 38},
    {"space36", 36, 43},
    {"space44", 44, 52},
    {"space60", 60, 72},
    {"fontSize8", 8, 9},
    {"fontSize10", 10, 12},
    {"fontSize12", 12, 14},
    {"fontSize14", 14, 16},
    {"fontSize16", 16, 19},
    {"fontSize18", 18, 21},
    {"fontSize20", 20, 24},
    {"fontSize24", 24, 28},
    {"fontSize28", 28, 33},
    {"fontSize32", 32, 38},
    {"fontSize36", 36, 43},
    {"fontSize44", 44, 52},
    {"fontSize70", 70, 84},
    {"iconSize18", 18, 21},
    {"iconSize20", 20, 24},
    {"iconSize24", 24, 28},
    {"iconSize30", 30, 36},
    {"iconSize50", 50, 60},
    {"iconSize60", 60, 72},
    {"boxSize40a", 40, 48},
    {"boxSize40b", 40, 48},
    {"boxSize50a", 50, 60},
    {"boxSize42", 42, 50},
    {"boxSize50b", 50, 60},
    {"boxSize60", 60, 72},
    {"progressStrokeWidth", 3, 3},
    {"borderWidth", 1, 1},
    {"shadowOffset", 4, 4},
    {"placeholderWidth", 60, 72},
    {"panelSize250a", 250, 300},
    {"panelSize250b", 250, 300},
    {"panelSize250c", 250, 300},
    {"panelSize230", 230, 276},
    {"bannerHeight", 150, 180},
    {"listBottomInset", 130, 156},
    {"chartHeight", 210, 252},
};

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

double entry(const char* name) {
    return AppDimens::instance().property(name).toDouble();
}

// The lambda captures the width by value, as it is called after this function has returned. The
// fixed height of 700 reappears in the log messages expected below.
void setWidth(double width) {
    AppDimens::instance().setSizeProvider([width] { return width; }, [] { return 700.0; });
}

} // namespace

class TestAppDimens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs first: the table before initAppDimen() has run.
    void holdsTheBaseValuesUntilScaled() {
        QVERIFY(!AppDimens::instance().currentDeviceType());
        // Before scaling, the missing type must come through as an invalid QVariant and not as a
        // number that could pass for a device type.
        QVERIFY(!AppDimens::instance().property("currentDeviceType").isValid());
        for (const Entry& e : table)
            QCOMPARE(entry(e.name), e.base);
    }

    void entriesAreTheTableInOrder() {
        const QMetaObject* meta = AppDimens::instance().metaObject();
        // Skips the properties inherited from the base class. The entries must be the first
        // properties AppDimens declares, or every index below shifts.
        const int first = meta->propertyOffset();
        // Comes before the loop because the loop indexes the properties and baseValues with the
        // table's length.
        QCOMPARE(std::size(table), AppDimens::entryCount);
        for (std::size_t i = 0; i < std::size(table); ++i) {
            const QMetaProperty property = meta->property(first + int(i));
            QCOMPARE(property.name(), table[i].name);
            QCOMPARE(property.typeId(), QMetaType::QReal);
            // The entries share one notify signal, so a single emission refreshes the bindings to
            // any of them.
            QCOMPARE(property.notifySignal(), QMetaMethod::fromSignal(&AppDimens::changed));
            QCOMPARE(AppDimens::baseValues[i], table[i].base);
        }
    }

    // The widths sit on both sides of each limit: 359.9 and 360, 390 and 391, 480 and 481, 768 and
    // 769.
    void calculateSize_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("expected");
        QTest::addColumn<DeviceType>("type");
        QTest::addRow("desktop 6") << 1024.0 << 6.0 << 7.0 << DeviceType::tablet;
        QTest::addRow("desktop 14") << 1024.0 << 14.0 << 16.0 << DeviceType::tablet;
        QTest::addRow("desktop 1") << 1024.0 << 1.0 << 1.0 << DeviceType::tablet;
        QTest::addRow("769") << 769.0 << 20.0 << 24.0 << DeviceType::tablet;
        // 768 and 769 give the same type and size, yet 768.5 below does not: the two widths belong
        // to separate rows with a gap between them.
        QTest::addRow("768") << 768.0 << 20.0 << 24.0 << DeviceType::tablet;
        QTest::addRow("481") << 481.0 << 60.0 << 72.0 << DeviceType::tablet;
        QTest::addRow("480") << 480.0 << 14.0 << 14.0 << DeviceType::largePhone;
        QTest::addRow("391") << 391.0 << 14.0 << 14.0 << DeviceType::largePhone;
        // This class leaves a size as it is and does not drop the fraction, unlike the tablet
        // rows, where 14 * 1.2 = 16.8 becomes 16.
        QTest::addRow("391, fraction kept") << 391.0 << 2.5 << 2.5 << DeviceType::largePhone;
        QTest::addRow("390") << 390.0 << 14.0 << 13.0 << DeviceType::mediumPhone;
        QTest::addRow("360") << 360.0 << 14.0 << 13.0 << DeviceType::mediumPhone;
        QTest::addRow("359.9") << 359.9 << 14.0 << 11.0 << DeviceType::smallPhone;
        // The small phone rows fit a factor of 0.8 with the fraction dropped, so a size of 1
        // shrinks to 0, while 70 gives exactly 56.
        QTest::addRow("350, 1") << 350.0 << 1.0 << 0.0 << DeviceType::smallPhone;
        QTest::addRow("350, 2") << 350.0 << 2.0 << 1.0 << DeviceType::smallPhone;
        QTest::addRow("350, 70") << 350.0 << 70.0 << 56.0 << DeviceType::smallPhone;
        // Widths between two rows, and a width that is not a number, fall to largeTablet.
        QTest::addRow("390.5") << 390.5 << 14.0 << 21.0 << DeviceType::largeTablet;
        QTest::addRow("480.5") << 480.5 << 14.0 << 21.0 << DeviceType::largeTablet;
        QTest::addRow("768.5") << 768.5 << 14.0 << 21.0 << DeviceType::largeTablet;
        // A comparison with NaN is false whichever limit it is tested against, so it matches no
        // row and ends where the gaps do.
        QTest::addRow("NaN") << notANumber << 14.0 << 21.0 << DeviceType::largeTablet;
    }

    void calculateSize() {
        QFETCH(double, width);
        QFETCH(double, size);
        QFETCH(double, expected);
        QFETCH(DeviceType, type);
        setWidth(width);
        // The size is computed before the type is looked at, so the type compared belongs to this
        // row's width and not to the row before.
        QCOMPARE(AppDimens::instance().calculateSize(size), expected);
        QCOMPARE(AppDimens::instance().currentDeviceType().value(), type);
        QCOMPARE(AppDimens::instance().property("currentDeviceType").toInt(), int(type));
    }

    void desktopWindowScalesEveryEntry() {
        setWidth(1024);
        // Created after setWidth(), so it counts only what initAppDimen() emits.
        QSignalSpy changed(&AppDimens::instance(), &AppDimens::changed);
        // Must come before the call that logs. The text has to match exactly, and the test fails
        // if the message never arrives.
        QTest::ignoreMessage(QtInfoMsg, "Device Size ==========> 1024 x 700");
        AppDimens::instance().initAppDimen();
        // One signal for the whole table, not one for each entry.
        QCOMPARE(changed.size(), 1);
        for (const Entry& e : table)
            QCOMPARE(entry(e.name), e.desktop);
        QCOMPARE(AppDimens::instance().currentDeviceType().value(), DeviceType::tablet);

        // Again at the same width: the same table, never scaled twice.
        QTest::ignoreMessage(QtInfoMsg, "Device Size ==========> 1024 x 700");
        // Scaling the already scaled values would show here: space6 would go from 7 to 8.4 and so
        // to 8.
        AppDimens::instance().initAppDimen();
        for (const Entry& e : table)
            QCOMPARE(entry(e.name), e.desktop);
    }

    void recomputesFromTheBaseValues() {
        setWidth(391);
        QTest::ignoreMessage(QtInfoMsg, "Device Size ==========> 391 x 700");
        AppDimens::instance().initAppDimen();
        // At this width the result equals the base values, which proves that the desktop sizes
        // left by the test before were not used as input.
        for (const Entry& e : table)
            QCOMPARE(entry(e.name), e.base);
        QCOMPARE(AppDimens::instance().currentDeviceType().value(), DeviceType::largePhone);

        setWidth(390);
        QTest::ignoreMessage(QtInfoMsg, "Device Size ==========> 390 x 700");
        AppDimens::instance().initAppDimen();
        QCOMPARE(entry("fontSize14"), 13.0);
        QCOMPARE(AppDimens::instance().currentDeviceType().value(), DeviceType::mediumPhone);

        setWidth(350);
        QTest::ignoreMessage(QtInfoMsg, "Device Size ==========> 350 x 700");
        AppDimens::instance().initAppDimen();
        // The border goes from 1 to 0.8 and, with the fraction dropped, to 0 on a small phone.
        QCOMPARE(entry("borderWidth"), 0.0);
        QCOMPARE(entry("space2"), 1.0);
        QCOMPARE(entry("fontSize70"), 56.0);

        setWidth(480.5);
        // The width is logged with its fraction, and it falls between the limits 480 and 481,
        // hence the large tablet size below.
        QTest::ignoreMessage(QtInfoMsg, "Device Size ==========> 480.5 x 700");
        AppDimens::instance().initAppDimen();
        QCOMPARE(entry("fontSize14"), 21.0);
        QCOMPARE(AppDimens::instance().currentDeviceType().value(), DeviceType::largeTablet);
    }

    void readsTheWindowAnewForEachSize() {
        QWindow window;
        window.resize(500, 300);
        // The window takes over from the size provider of the earlier tests. It is never shown, as
        // its size can be read without that.
        AppDimens::instance().setWindow(&window);
        QCOMPARE(AppDimens::instance().calculateSize(10), 12.0);
        window.resize(391, 300);
        // Only the window has changed since the last call: at 500 wide 10 became 12, at 391 it
        // stays 10. A width remembered from setWindow() would still give 12.
        QCOMPARE(AppDimens::instance().calculateSize(10), 10.0);
        QTest::ignoreMessage(QtInfoMsg, "Device Size ==========> 391 x 300");
        AppDimens::instance().initAppDimen();
        // The window is a local variable and the singleton outlives it, so the pointer has to be
        // withdrawn before the function ends.
        AppDimens::instance().setWindow(nullptr);
    }
};

// QWindow needs a GUI application, which this macro creates.
QTEST_MAIN(TestAppDimens)
#include "tst_app_dimens.moc"
