#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWindow>
#include <QtQmlIntegration>

#include <memory>

class AlertBook;
class CurrencyBoardPageController;
class QJSEngine;
class QQmlEngine;
class QSettings;
class TrayItem;

// The program beside its window: the tray item (a tooltip with the pinned rows and the age
// line's time, a menu to open the window or the compact board, pause the alerts and quit),
// closing the window into the tray while the item is shown, the program-wide pause of the
// alerts (kept in the preferences) and "Start with the session". QML reaches the one instance
// as TrayPresence.
class TrayPresence : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // A tray has taken the item: closing the window hides it.
    Q_PROPERTY(bool trayShown READ trayShown NOTIFY trayShownChanged)
    Q_PROPERTY(bool alertsPaused READ alertsPaused NOTIFY alertsPausedChanged)
    Q_PROPERTY(bool startsWithSession READ startsWithSession NOTIFY startsWithSessionChanged)

public:
    static constexpr auto iconName = "app.zolvek.Zolvek";

    [[nodiscard]] static TrayPresence& instance();
    static TrayPresence* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // The program's window: shown by the item and the menu, hidden when closed into the tray.
    void setWindow(QWindow* window);
    // Where the pause is kept; read at once.
    void setPreferences(std::shared_ptr<QSettings> preferences);
    // The alerts the pause applies to; the kept pause applies at once.
    void setAlertBook(std::shared_ptr<AlertBook> book);
    // Offers the item on the bus; it shows once a tray takes it (trayShownChanged).
    bool publishTrayItem(const QDBusConnection& bus);
    // Start-up's end: the item leaves the bus, the window, book and preferences are let go.
    void reset();

    [[nodiscard]] bool trayShown() const;
    [[nodiscard]] bool alertsPaused() const { return m_alertsPaused; }
    [[nodiscard]] bool startsWithSession() const;
    [[nodiscard]] TrayItem* trayItem() const { return m_trayItem.get(); }

    Q_INVOKABLE void setAlertsPaused(bool paused);
    // Writes or removes the autostart entry; says so in a notice when that fails.
    Q_INVOKABLE void setStartsWithSession(bool enabled);
    // Shows, raises and activates the window, hidden or minimised as it may be.
    Q_INVOKABLE void showWindow();
    // Ends the program, whatever the tray.
    Q_INVOKABLE void quit();

    // What the tooltip says below its title: a line per pinned row, then the age line.
    [[nodiscard]] QString toolTipText() const;

Q_SIGNALS:
    void trayShownChanged();
    void alertsPausedChanged();
    void startsWithSessionChanged();
    // The window was closed into the tray: what it held may be let go.
    void hiddenToTray();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TrayPresence(QObject* parent = nullptr);

    void updateToolTip();
    void updateMenu();
    void onMenuEntry(const QString& key);
    void followBoard();
    [[nodiscard]] CurrencyBoardPageController* board() const;

    QPointer<QWindow> m_window;
    std::shared_ptr<QSettings> m_preferences;
    std::shared_ptr<AlertBook> m_book;
    std::unique_ptr<TrayItem> m_trayItem;
    QPointer<CurrencyBoardPageController> m_board;
    QList<QMetaObject::Connection> m_boardConnections;
    bool m_alertsPaused = false;
    // A quit is under way: the window's close is let through.
    bool m_quitting = false;
};
