/*
 * Keeps named sizes in one array and offers each to C++ through a getter and to QML through a
 * property over that getter. The getters only index the array, so reading a size never scales
 * anything; the work is done in initAppDimen(), which replaces the whole array and then notifies.
 * calculateSize() applies the same rule to a single number and leaves the array alone. Both record
 * the width class they used, and share one signal for sizes and class alike.
 */
#pragma once

#include "core/enum/device_type.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

class QJSEngine;
class QQmlEngine;
// Used here only through pointers, so the full headers stay out of every file that includes this
// one.
class QWindow;

// The table of sizes every page reads by name: spacings, radii, font and icon sizes, extents.
// Each entry has a base value for a window about 400 logical pixels wide; initAppDimen() scales
// them all by the window's width class. Until it has run, the table holds the base values.
class AppDimens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(qreal space2 READ space2 NOTIFY changed)
    Q_PROPERTY(qreal space4 READ space4 NOTIFY changed)
    Q_PROPERTY(qreal space6 READ space6 NOTIFY changed)
    Q_PROPERTY(qreal space8 READ space8 NOTIFY changed)
    Q_PROPERTY(qreal space12 READ space12 NOTIFY changed)
    Q_PROPERTY(qreal space16 READ space16 NOTIFY changed)
    Q_PROPERTY(qreal space20 READ space20 NOTIFY changed)
    Q_PROPERTY(qreal space24 READ space24 NOTIFY changed)
    Q_PROPERTY(qreal space32 READ space32 NOTIFY changed)
    Q_PROPERTY(qreal space36 READ space36 NOTIFY changed)
    Q_PROPERTY(qreal space44 READ space44 NOTIFY changed)
    Q_PROPERTY(qreal space60 READ space60 NOTIFY changed)
    Q_PROPERTY(qreal fontSize8 READ fontSize8 NOTIFY changed)
    Q_PROPERTY(qreal fontSize10 READ fontSize10 NOTIFY changed)
    Q_PROPERTY(qreal fontSize12 READ fontSize12 NOTIFY changed)
    Q_PROPERTY(qreal fontSize14 READ fontSize14 NOTIFY changed)
    Q_PROPERTY(qreal fontSize16 READ fontSize16 NOTIFY changed)
    Q_PROPERTY(qreal fontSize18 READ fontSize18 NOTIFY changed)
    Q_PROPERTY(qreal fontSize20 READ fontSize20 NOTIFY changed)
    Q_PROPERTY(qreal fontSize24 READ fontSize24 NOTIFY changed)
    Q_PROPERTY(qreal fontSize28 READ fontSize28 NOTIFY changed)
    Q_PROPERTY(qreal fontSize32 READ fontSize32 NOTIFY changed)
    Q_PROPERTY(qreal fontSize36 READ fontSize36 NOTIFY changed)
    Q_PROPERTY(qreal fontSize44 READ fontSize44 NOTIFY changed)
    Q_PROPERTY(qreal fontSize70 READ fontSize70 NOTIFY changed)
    Q_PROPERTY(qreal iconSize18 READ iconSize18 NOTIFY changed)
    Q_PROPERTY(qreal iconSize20 READ iconSize20 NOTIFY changed)
    Q_PROPERTY(qreal iconSize24 READ iconSize24 NOTIFY changed)
    Q_PROPERTY(qreal iconSize30 READ iconSize30 NOTIFY changed)
    Q_PROPERTY(qreal iconSize50 READ iconSize50 NOTIFY changed)
    Q_PROPERTY(qreal iconSize60 READ iconSize60 NOTIFY changed)
    Q_PROPERTY(qreal boxSize40a READ boxSize40a NOTIFY changed)
    Q_PROPERTY(qreal boxSize40b READ boxSize40b NOTIFY changed)
    Q_PROPERTY(qreal boxSize50a READ boxSize50a NOTIFY changed)
    Q_PROPERTY(qreal boxSize42 READ boxSize42 NOTIFY changed)
    Q_PROPERTY(qreal boxSize50b READ boxSize50b NOTIFY changed)
    Q_PROPERTY(qreal boxSize60 READ boxSize60 NOTIFY changed)
    Q_PROPERTY(qreal progressStrokeWidth READ progressStrokeWidth NOTIFY changed)
    Q_PROPERTY(qreal borderWidth READ borderWidth NOTIFY changed)
    Q_PROPERTY(qreal shadowOffset READ shadowOffset NOTIFY changed)
    Q_PROPERTY(qreal placeholderWidth READ placeholderWidth NOTIFY changed)
    Q_PROPERTY(qreal panelSize250a READ panelSize250a NOTIFY changed)
    Q_PROPERTY(qreal panelSize250b READ panelSize250b NOTIFY changed)
    Q_PROPERTY(qreal panelSize250c READ panelSize250c NOTIFY changed)
    Q_PROPERTY(qreal panelSize230 READ panelSize230 NOTIFY changed)
    Q_PROPERTY(qreal bannerHeight READ bannerHeight NOTIFY changed)
    Q_PROPERTY(qreal listBottomInset READ listBottomInset NOTIFY changed)
    Q_PROPERTY(qreal chartHeight READ chartHeight NOTIFY changed)
    // The DeviceType of the last scaling, or undefined before the first.
    Q_PROPERTY(QVariant currentDeviceType READ currentDeviceTypeValue NOTIFY changed)

public:
    // The window's logical width or height, read anew whenever it is needed.
    using Extent = std::function<double()>;

    // Built on the first call, and it belongs to the thread that makes that call. The first call
    // must therefore come from the QML engine's thread, as create() asserts.
    [[nodiscard]] static AppDimens& instance();
    // The factory the QML engine calls for the singleton. It hands out the object of instance(),
    // so C++ and QML read the same table; the engine does not own it.
    static AppDimens* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // Where the window's logical size comes from. By default: the first visible top-level
    // window of the application (a width that is not a number when there is none).
    void setSizeProvider(Extent width, Extent height);
    // Reads the size of this window (none: back to the default).
    void setWindow(QWindow* window);

    // Prints "Device Size ==========> <width> x <height>" to the console, then builds the
    // table anew from the base values, scaling every entry in table order.
    Q_INVOKABLE void initAppDimen();

    // One base size scaled for the window's current width; sets currentDeviceType.
    Q_INVOKABLE double calculateSize(double size);

    // For C++ callers; QML reads the same state as a plain number through the currentDeviceType
    // property. Both initAppDimen() and calculateSize() set it, so it can be newer than the table.
    [[nodiscard]] std::optional<DeviceType> currentDeviceType() const {
        return m_currentDeviceType;
    }

    // Rounding down weighs most on small entries: 2 becomes 1 below 360 (1.6) and from 360 to 390
    // (1.9), and stays 2 on a tablet (2.4).
    [[nodiscard]] double space2() const { return m_values[space2Index]; }
    [[nodiscard]] double space4() const { return m_values[space4Index]; }
    [[nodiscard]] double space6() const { return m_values[space6Index]; }
    [[nodiscard]] double space8() const { return m_values[space8Index]; }
    [[nodiscard]] double space12() const { return m_values[space12Index]; }
    [[nodiscard]] double space16() const { return m_values[space16Index]; }
    [[nodiscard]] double space20() const { return m_values[space20Index]; }
    [[nodiscard]] double space24() const { return m_values[space24Index]; }
    [[nodiscard]] double space32() const { return m_values[space32Index]; }
    [[nodiscard]] double space36() const { return m_values[space36Index]; }
    [[nodiscard]] double space44() const { return m_values[space44Index]; }
    [[nodiscard]] double space60() const { return m_values[space60Index]; }
    // The number in a name is the base value, not the current one: this entry reads 6 below 360, 7
    // from 360 to 390, 8 from 391 to 480 and 9 from 481 up.
    [[nodiscard]] double fontSize8() const { return m_values[fontSize8Index]; }
    [[nodiscard]] double fontSize10() const { return m_values[fontSize10Index]; }
    [[nodiscard]] double fontSize12() const { return m_values[fontSize12Index]; }
    [[nodiscard]] double fontSize14() const { return m_values[fontSize14Index]; }
    [[nodiscard]] double fontSize16() const { return m_values[fontSize16Index]; }
    [[nodiscard]] double fontSize18() const { return m_values[fontSize18Index]; }
    [[nodiscard]] double fontSize20() const { return m_values[fontSize20Index]; }
    [[nodiscard]] double fontSize24() const { return m_values[fontSize24Index]; }
    [[nodiscard]] double fontSize28() const { return m_values[fontSize28Index]; }
    [[nodiscard]] double fontSize32() const { return m_values[fontSize32Index]; }
    [[nodiscard]] double fontSize36() const { return m_values[fontSize36Index]; }
    [[nodiscard]] double fontSize44() const { return m_values[fontSize44Index]; }
    // The largest font entry: 56, 66, 70 or 84, from the narrowest class to the tablet.
    [[nodiscard]] double fontSize70() const { return m_values[fontSize70Index]; }
    // Icon sizes have entries of their own even where a font size has the same base, so one can be
    // changed without the other. This one reads 14, 17, 18 or 21.
    [[nodiscard]] double iconSize18() const { return m_values[iconSize18Index]; }
    [[nodiscard]] double iconSize20() const { return m_values[iconSize20Index]; }
    [[nodiscard]] double iconSize24() const { return m_values[iconSize24Index]; }
    [[nodiscard]] double iconSize30() const { return m_values[iconSize30Index]; }
    [[nodiscard]] double iconSize50() const { return m_values[iconSize50Index]; }
    [[nodiscard]] double iconSize60() const { return m_values[iconSize60Index]; }
    // The letters a and b tell apart entries with equal base values. They scale alike, but each
    // has its own slot, so a new base for one leaves the other as it is.
    [[nodiscard]] double boxSize40a() const { return m_values[boxSize40aIndex]; }
    [[nodiscard]] double boxSize40b() const { return m_values[boxSize40bIndex]; }
    [[nodiscard]] double boxSize50a() const { return m_values[boxSize50aIndex]; }
    // Stands between the two entries of 50 in the table too; the base values and the enumerators
    // follow this same order.
    [[nodiscard]] double boxSize42() const { return m_values[boxSize42Index]; }
    [[nodiscard]] double boxSize50b() const { return m_values[boxSize50bIndex]; }
    [[nodiscard]] double boxSize60() const { return m_values[boxSize60Index]; }
    // The base is 3, which reads 2 in both classes up to 390 (2.4 and 2.85 rounded down) and 3 in
    // the wider ones (a tablet's 3.6 also rounds down).
    [[nodiscard]] double progressStrokeWidth() const { return m_values[progressStrokeWidthIndex]; }
    [[nodiscard]] double borderWidth() const { return m_values[borderWidthIndex]; }
    [[nodiscard]] double shadowOffset() const { return m_values[shadowOffsetIndex]; }
    [[nodiscard]] double placeholderWidth() const { return m_values[placeholderWidthIndex]; }
    // The three entries of 250 read 200, 237, 250 or 300, from the narrowest class to the tablet.
    [[nodiscard]] double panelSize250a() const { return m_values[panelSize250aIndex]; }
    [[nodiscard]] double panelSize250b() const { return m_values[panelSize250bIndex]; }
    [[nodiscard]] double panelSize250c() const { return m_values[panelSize250cIndex]; }
    [[nodiscard]] double panelSize230() const { return m_values[panelSize230Index]; }
    // From a base of 150: 120, 142, 150 or 180.
    [[nodiscard]] double bannerHeight() const { return m_values[bannerHeightIndex]; }
    [[nodiscard]] double listBottomInset() const { return m_values[listBottomInsetIndex]; }
    // The last slot, index 47. From a base of 210 it reads 168, 199, 210 or 252.
    [[nodiscard]] double chartHeight() const { return m_values[chartHeightIndex]; }

    // The base values, in table order.
    static constexpr std::size_t entryCount = 48;
    // Position is the only link between a value and its name: the value at index i belongs to the
    // enumerator with value i. Too many values do not compile, but too few would leave zeros at
    // the end, so entryCount has to grow together with the list.
    static constexpr std::array<double, entryCount> baseValues{
        2,  4,  6,  8,  12, 16, 20, 24, 32, 36,  44,  60,  8,   10,  12,  14,
        16, 18, 20, 24, 28, 32, 36, 44, 70, 18,  20,  24,  30,  50,  60,  40,
        40, 50, 42, 50, 60, 3,  1,  4,  60, 250, 250, 250, 230, 150, 130, 210};

Q_SIGNALS:
    // The notifier of every property here, so one emission makes QML re-read all the sizes it has
    // bound. It follows each run of initAppDimen(), and a calculateSize() that lands in another
    // width class than the last scaling. Resizing the window does not send it.
    void changed();

private:
    // Slots of m_values and baseValues, counted from 0 without gaps. Inserting or moving an
    // enumerator shifts all those after it, so the base values must be moved in the same way.
    // Unscoped, so that the getters can index with it without a cast.
    enum EntryIndex : std::size_t {
        space2Index,
        space4Index,
        space6Index,
        space8Index,
        space12Index,
        space16Index,
        space20Index,
        space24Index,
        space32Index,
        space36Index,
        space44Index,
        space60Index,
        fontSize8Index,
        fontSize10Index,
        fontSize12Index,
        fontSize14Index,
        fontSize16Index,
        fontSize18Index,
        fontSize20Index,
        fontSize24Index,
        fontSize28Index,
        fontSize32Index,
        fontSize36Index,
        fontSize44Index,
        fontSize70Index,
        iconSize18Index,
        iconSize20Index,
        iconSize24Index,
        iconSize30Index,
        iconSize50Index,
        iconSize60Index,
        boxSize40aIndex,
        boxSize40bIndex,
        boxSize50aIndex,
        boxSize42Index,
        boxSize50bIndex,
        boxSize60Index,
        progressStrokeWidthIndex,
        borderWidthIndex,
        shadowOffsetIndex,
        placeholderWidthIndex,
        panelSize250aIndex,
        panelSize250bIndex,
        panelSize250cIndex,
        panelSize230Index,
        bannerHeightIndex,
        listBottomInsetIndex,
        chartHeightIndex,
    };

    // Private, so that instance() makes the only object. A public default constructor would also
    // let the QML engine build its own object instead of calling create().
    explicit AppDimens(QObject* parent = nullptr);

    // An invalid QVariant, seen as undefined in QML, stands for no scaling yet.
    [[nodiscard]] QVariant currentDeviceTypeValue() const;
    // Asks the provider, or looks for a window, on each call; nothing is cached. The width alone
    // decides the scaling.
    [[nodiscard]] double windowWidth() const;
    // Only printed by initAppDimen(); no size depends on it.
    [[nodiscard]] double windowHeight() const;
    // The scaling of calculateSize() without notifying.
    double scale(double size);

    // Starts as a copy of the base values, so the getters work before any scaling. These equal the
    // result for widths from 391 to 480, where sizes pass through unchanged.
    std::array<double, entryCount> m_values = baseValues;
    // Written only by scale(), on every call, including each step of the loop in initAppDimen().
    std::optional<DeviceType> m_currentDeviceType;
    // Empty means the default window lookup. Each of the two is checked on its own, so a provider
    // may be given for one extent alone.
    Extent m_width;
    Extent m_height;
};
