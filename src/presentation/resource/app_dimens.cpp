/*
 * Scales the size table by the width of a window, which comes from a provider if one is set and
 * otherwise from the application's top-level windows. A scaling picks a width class, records it
 * and, except for the class from 391 to 480, rounds the result down. Setting another window or
 * provider changes no size by itself: initAppDimen() has to run again.
 */
#include "presentation/resource/app_dimens.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Falls back to the first hidden window, so that a size can be read before the window is shown;
// null only when there are no windows.
QWindow* firstTopLevelWindow() {
    const QWindowList windows = QGuiApplication::topLevelWindows();
    const auto visible =
        std::find_if(windows.begin(), windows.end(), [](QWindow* w) { return w->isVisible(); });
    if (visible != windows.end())
        return *visible;
    return windows.isEmpty() ? nullptr : windows.first();
}

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

AppDimens::AppDimens(QObject* parent)
    : QObject(parent) {}

AppDimens& AppDimens::instance() {
    static AppDimens dimens;
    return dimens;
}

AppDimens* AppDimens::create(QQmlEngine* /*qmlEngine*/, QJSEngine* jsEngine) {
    AppDimens* dimens = &instance();
    Q_ASSERT(jsEngine->thread() == dimens->thread());
    // The object is a function-local static, so the engine's garbage collector must not delete it.
    QJSEngine::setObjectOwnership(dimens, QJSEngine::CppOwnership);
    return dimens;
}

void AppDimens::setSizeProvider(Extent width, Extent height) {
    m_width = std::move(width);
    m_height = std::move(height);
}

void AppDimens::setWindow(QWindow* window) {
    if (!window) {
        setSizeProvider({}, {});
        return;
    }
    // Once the window is destroyed the lambdas report not a number; they do not go back to the
    // default window.
    QPointer<QWindow> guarded(window);
    setSizeProvider([guarded] { return guarded ? double(guarded->width()) : notANumber; },
                    [guarded] { return guarded ? double(guarded->height()) : notANumber; });
}

double AppDimens::windowWidth() const {
    if (m_width)
        return m_width();
    const QWindow* window = firstTopLevelWindow();
    return window ? double(window->width()) : notANumber;
}

double AppDimens::windowHeight() const {
    if (m_height)
        return m_height();
    const QWindow* window = firstTopLevelWindow();
    return window ? double(window->height()) : notANumber;
}

void AppDimens::initAppDimen() {
    qInfo().noquote() << u"Device Size ==========> "_s + QString::number(windowWidth()) + u" x "_s +
                             QString::number(windowHeight());
    // Always from the base values, so that a second run never scales an entry twice.
    m_values = baseValues;
    for (std::size_t i = 0; i < entryCount; ++i)
        m_values[i] = scale(baseValues[i]);
    // Sent once, after the loop, so that listeners never read a half-scaled table.
    Q_EMIT changed();
}

double AppDimens::calculateSize(double size) {
    // Taken first, because scale() overwrites the class.
    const std::optional<DeviceType> before = m_currentDeviceType;
    const double result = scale(size);
    if (m_currentDeviceType != before)
        Q_EMIT changed();
    return result;
}

double AppDimens::scale(double size) {
    // The first matching row wins; a width that matches none (a gap between two rows, or not a
    // number) falls to largeTablet.
    const double w = windowWidth();
    // A base of 24 gives 19 here (19.2 rounded down).
    if (w < 360) {
        m_currentDeviceType = DeviceType::smallPhone;
        return std::floor(size * 320 / 400);
    }
    if (w >= 360 && w <= 390) {
        m_currentDeviceType = DeviceType::mediumPhone;
        return std::floor(size * 380 / 400);
    }
    if (w >= 391 && w <= 480) {
        m_currentDeviceType = DeviceType::largePhone;
        return size;
    }
    // For sizes above zero the factor 1.2 is the smaller: 18 gives min(21.6, 34.56), rounded down
    // to 21.
    if ((w >= 481 && w <= 768) || w >= 769) {
        m_currentDeviceType = DeviceType::tablet;
        return std::floor(std::min(1.2 * size, size * 768 / 400));
    }
    // With no window at all, 20 gives 30.
    m_currentDeviceType = DeviceType::largeTablet;
    return std::floor(size * 600 / 400);
}

QVariant AppDimens::currentDeviceTypeValue() const {
    return m_currentDeviceType ? QVariant(int(*m_currentDeviceType)) : QVariant();
}
