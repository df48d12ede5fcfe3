#include "presentation/theme/app_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

struct BundledFont {
    QStringView path;
    QStringView family;
};

constexpr QStringView notoSans = u"Noto Sans";
constexpr QStringView notoSansArabic = u"Noto Sans Arabic";

// No Black (900) weight ships with the faces: requests for it get the Bold face.
constexpr BundledFont bundledFonts[] = {
    {u":/assets/fonts/NotoSans-Regular.ttf", notoSans},
    {u":/assets/fonts/NotoSans-Bold.ttf", notoSans},
    {u":/assets/fonts/NotoSansArabic-Regular.ttf", notoSansArabic},
    {u":/assets/fonts/NotoSansArabic-Bold.ttf", notoSansArabic},
    {u":/assets/fonts/ZolvekIcons.ttf", AppFonts::iconFamily},
};

bool installed = false;

// A font stored uncompressed in the resources is handed over in place, so that its bytes stay in
// the program's mapped file rather than being copied onto the heap.
int addFont(const QString& path) {
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())));
    }
    return QFontDatabase::addApplicationFont(path);
}

} // namespace

bool AppFonts::install(QString* errorText) {
    if (installed) {
        return true;
    }
    for (const BundledFont& font : bundledFonts) {
        const QString path = font.path.toString();
        const int id = addFont(path);
        if (id < 0) {
            if (errorText) {
                *errorText = u"Cannot load the font %1"_s.arg(path);
            }
            return false;
        }
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.contains(font.family)) {
            if (errorText) {
                *errorText = u"The font %1 holds the families \"%2\" instead of \"%3\""_s.arg(
                    path, families.join(u", "_s), font.family.toString());
            }
            return false;
        }
    }
    // The substitutes are tried in order for the face and for every character it lacks.
    QFont::insertSubstitutions(englishFamily.toString(),
                               {notoSans.toString(), notoSansArabic.toString()});
    QFont::insertSubstitutions(persianFamily.toString(),
                               {notoSansArabic.toString(), notoSans.toString()});
    installed = true;
    return true;
}
