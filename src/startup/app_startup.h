#pragma once

#include "core/settings/run_options.h"
#include "platform/single_instance.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>

class AlertDelivery;
class NetworkImageCache;
class QQmlApplicationEngine;
class QQuickWindow;
class UrlLauncher;

// Everything the program wires before its event loop runs, in one place: the file log, the
// service registry, the package information, the application controller, the route layer (locale
// listener, frame scheduler, routes, back closing the snack bar), the error hooks, fonts, style,
// the image cache, and the root interface with its window prepared and shown. main() and every
// test that starts the whole program go through it.
//
// Made after the QGuiApplication and destroyed before it. One at a time per process.
class AppStartup {
public:
    explicit AppStartup(RunOptions options, QElapsedTimer sinceMain = {});
    ~AppStartup();

    AppStartup(const AppStartup&) = delete;
    AppStartup& operator=(const AppStartup&) = delete;

    // The first step, before start() and before anything is written: whether this is the one
    // window program of the session. On handedOver the running one was asked to show its window,
    // on refused (no bus, its lock held) nothing could be; either way this start ends, quietly.
    // The name or lock is held until this object is destroyed.
    [[nodiscard]] SingleInstance::Claim claimInstance();

    // False, with what went wrong, when the program cannot run: the log file cannot be made, the
    // preferences store cannot be opened or the root interface does not load.
    [[nodiscard]] bool start(QString* problem);

    [[nodiscard]] const RunOptions& options() const { return m_options; }
    [[nodiscard]] QQmlApplicationEngine* engine() const { return m_engine.get(); }
    // The root's window once start() has succeeded, else nullptr.
    [[nodiscard]] QQuickWindow* window() const { return m_window; }

private:
    void wireRouteLayer();
    void onWindowCreated(QQuickWindow* window);
    // Reads the alerts and starts telling their firings; after the first frame.
    void startAlerts();
    // What waits for the first frame (or, started into the tray, for the end of start-up):
    // the alerts, the price history and the tray item. Runs once.
    void afterFirstFrame();
    void publishTrayItem();
    // Started with --hidden: stays hidden once a tray has taken the item, else shows.
    void startIntoTray();
    void showWindowAtLast();

    RunOptions m_options;
    QElapsedTimer m_sinceMain;
    // The engine must not outlive the cache it loads pictures through.
    std::unique_ptr<NetworkImageCache> m_imageCache;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<UrlLauncher> m_urlLauncher;
    // Made after the first frame, with the alerts.
    std::unique_ptr<AlertDelivery> m_alertDelivery;
    QQuickWindow* m_window = nullptr;
    int m_localeListener = -1;
    std::unique_ptr<SingleInstance> m_instance;
    bool m_afterFirstFrameDone = false;
};
