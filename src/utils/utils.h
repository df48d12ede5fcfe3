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

    // Shows the error snack bar at the top of the window; dropped while another one shows.
    static void showSnackBar(const QString& message);

    // The version as the menu footer shows it: up to, not including, its first "-".
    [[nodiscard]] static QString shortVersion(const QString& version);

    // Shares a text: the desktop has no share sheet, so the text goes to the clipboard. When
    // that fails, "❌ Share failed: " and the reason go to the console and nothing is shown.
    // Returns whether the clipboard took the text (the caller then says so).
    static bool shareContent(const QString& text);
};
