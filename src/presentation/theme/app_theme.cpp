/*
 * Supplies the theme's values that need more than a constant: the title size, taken live from
 * AppDimens, and the font family, chosen by language. A change of the size table is passed on as
 * this class's own signal.
 */
#include "presentation/theme/app_theme.h"

#include "presentation/resource/app_dimens.h"

#include <QJSEngine>
#include <QThread>

using namespace Qt::StringLiterals;

AppThemes::AppThemes(QObject* parent)
    : QObject(parent) {
    // Calling instance() here also completes AppDimens first, so at exit it is destroyed after
    // this object.
    connect(&AppDimens::instance(), &AppDimens::changed, this,
            &AppThemes::appBarTitleFontSizeChanged);
}

AppThemes& AppThemes::instance() {
    static AppThemes themes;
    return themes;
}

AppThemes* AppThemes::create(QQmlEngine* /*qmlEngine*/, QJSEngine* jsEngine) {
    AppThemes* themes = &instance();
    Q_ASSERT(jsEngine->thread() == themes->thread());
    QJSEngine::setObjectOwnership(themes, QJSEngine::CppOwnership);
    return themes;
}

qreal AppThemes::appBarTitleFontSize() const {
    return AppDimens::instance().fontSize20();
}

QString AppThemes::fontFamily(const QString& localeCode) const {
    return _getFontFamily(localeCode.isEmpty() ? QLocale(QLocale::English) : QLocale(localeCode));
}

// A snapshot: the title size in the map does not follow later changes, so ask again after
// appBarTitleFontSizeChanged.
QVariantMap AppThemes::appTheme(const QString& localeCode) const {
    return {
        {u"fontFamily"_s, fontFamily(localeCode)},
        {u"dark"_s, dark()},
        {u"primaryColor"_s, accent()},
        {u"pageBackground"_s, background()},
        {u"bottomSheetBackground"_s, background()},
        {u"drawerBackground"_s, background()},
        {u"appBarBackground"_s, background()},
        {u"appBarElevation"_s, appBarElevation()},
        {u"appBarIconColor"_s, accent()},
        {u"appBarTitleColor"_s, accent()},
        {u"appBarTitleFontSize"_s, appBarTitleFontSize()},
        {u"appBarTitleFontWeight"_s, appBarTitleFontWeight()},
    };
}

// Compares the language only, so "fa" and "fa_IR" give the same family.
QString AppThemes::_getFontFamily(const QLocale& locale) {
    return QLocale::languageToCode(locale.language()) == u"fa" ? u"iranSansFa"_s : u"iranSansEn"_s;
}
