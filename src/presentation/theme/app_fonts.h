#pragma once

#include <QString>
#include <QStringView>

// The fonts bundled with the application (resources under :/assets/fonts/) and the family names
// the interface asks for. The text families are aliases, so the interface keeps one name per
// language whichever faces stand behind it.
class AppFonts {
public:
    AppFonts() = delete;

    // Noto Sans first, Noto Sans Arabic for Arabic-script text (Arabic, Urdu, Pashto).
    static constexpr QStringView englishFamily = u"iranSansEn";
    // Noto Sans Arabic first, Noto Sans for Latin text inside Persian.
    static constexpr QStringView persianFamily = u"iranSansFa";
    // Our own icon font; IconGlyph.qml names its glyphs' code points.
    static constexpr QStringView iconFamily = u"Zolvek-Icons";

    // Loads the bundled faces into the application's font database and maps the two text
    // families onto them. Needs a QGuiApplication. Returns false, with the reason in errorText,
    // when a face cannot be loaded; the toolkit then falls back to the system's fonts. Calling it
    // again after it succeeded does nothing.
    static bool install(QString* errorText = nullptr);
};
