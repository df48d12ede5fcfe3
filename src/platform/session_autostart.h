#pragma once

#include <QString>

// "Start with the session": a desktop entry in $XDG_CONFIG_HOME/autostart that starts the program
// hidden (in the tray, where there is one) when the person logs in.
class SessionAutostart {
public:
    static constexpr auto fileName = "app.zolvek.Zolvek.desktop";

    // $XDG_CONFIG_HOME/autostart/app.zolvek.Zolvek.desktop.
    [[nodiscard]] static QString path();

    // Whether the entry is there (and not switched off by a desktop's own setting in it).
    [[nodiscard]] static bool isEnabled();

    // Writes the entry atomically, or removes it; false, with the reason in `problem`, when the
    // file could not be written or removed.
    static bool setEnabled(bool enabled, QString* problem = nullptr);

    // The entry: program is how the session starts this program: "zolvek" when that is what the
    // search path finds, else the program's full path.
    [[nodiscard]] static QByteArray entry(const QString& program);
    [[nodiscard]] static QString programToStart();
};
