#pragma once

#include <QString>

#include <optional>

// Application-wide helpers that need no page of their own.
class Utils {
public:
    Utils() = delete;

    struct PackageInfo {
        QString version;
    };

    // Unset until initDeviceInfo() has read it; never changed afterwards.
    [[nodiscard]] static const std::optional<PackageInfo>& packageInfo();

    // Reads the package information (the CMake project version) into packageInfo().
    static bool initDeviceInfo();

    // The version as the menu footer shows it: up to, not including, its first "-".
    [[nodiscard]] static QString shortVersion(const QString& version);

    // Hands an "https" or "mailto" address to the desktop (browser, mail program). Any other
    // scheme, a text that is not a valid address, or a refusal by the desktop goes to the
    // uncaught-error hook instead; returns whether the desktop took the address. When no program
    // could open it (told now, or later by UrlLauncher), a notice says so.
    static bool openUrl(const QString& address);

    // Shows the error snack bar with this message, unless one is already showing.
    static void showSnackBar(const QString& message);

    // Shares a text: the desktop has no share sheet, so the text goes to the clipboard. When
    // that fails, "❌ Share failed: " and the reason go to the console and nothing is shown.
    // Returns whether the clipboard took the text (the caller then says so).
    static bool shareContent(const QString& text);
};
