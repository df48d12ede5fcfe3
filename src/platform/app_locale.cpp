/*
 * Keeps one applied language code and derives the layout direction and the catalogue's language
 * from it, with the system's list as a source while no code is applied. Both setters change the
 * state first and then run notify(), which sets the direction, calls the listeners and emits
 * localeChanged last, so bindings are re-read after the listeners have run.
 */
#include "platform/app_locale.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

AppLocale& AppLocale::instance() {
    static AppLocale locale;
    return locale;
}

AppLocale* AppLocale::create(QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

QStringList AppLocale::supportedLanguages() const {
    // The order matters: when nothing matches, the first one is taken.
    return {u"en"_s, u"fa"_s, u"ar"_s, u"ur"_s, u"ps"_s, u"de"_s, u"tr"_s};
}

QString AppLocale::languageOf(const QString& localeName) {
    // QLocale maps withdrawn codes to their current ones ("iw" to "he").
    const QString code = localeName.section(u'_', 0, 0).section(u'-', 0, 0).toLower();
    if (code.isEmpty())
        return {};
    const QLocale locale(code);
    // QLocale answers C for a code it does not know; the code itself is then kept, so the result
    // still names what was asked for.
    return locale.language() == QLocale::C ? code : QLocale::languageToCode(locale.language());
}

QString AppLocale::effectiveLanguage() const {
    const QStringList supported = supportedLanguages();
    // An applied code without support gives "en" at once; the system's list is not asked. With
    // nothing applied, "fr-FR" then "de-DE" gives "de".
    if (!m_currentLocale.isEmpty())
        return supported.contains(m_currentLocale) ? m_currentLocale : supported.first();
    const QStringList system =
        m_systemLanguagesSet ? m_systemLanguages : QLocale::system().uiLanguages();
    for (const QString& name : system) {
        const QString code = languageOf(name);
        if (supported.contains(code))
            return code;
    }
    return supported.first();
}

bool AppLocale::isRightToLeft(const QString& languageCode) {
    static const QStringList rtl = {u"ar"_s, u"fa"_s, u"he"_s, u"ps"_s, u"ur"_s};
    return rtl.contains(languageCode);
}

bool AppLocale::rightToLeft() const {
    // Follows the applied locale only: until one is applied, left-to-right.
    return isRightToLeft(m_currentLocale);
}

void AppLocale::updateLocale(const QString& languageCode) {
    m_currentLocale = languageOf(languageCode);
    notify();
}

void AppLocale::setSystemLanguages(QStringList languages) {
    m_systemLanguages = std::move(languages);
    // Tells an empty list that was set from one never set: the first leads to "en", the second to
    // QLocale.
    m_systemLanguagesSet = true;
    notify();
}

int AppLocale::addListener(std::function<void(const QString&)> listener) {
    // Called before it is stored, so a change made inside this first call does not reach it
    // through notify().
    listener(effectiveLanguage());
    const int id = m_nextListenerId++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void AppLocale::removeListener(int id) {
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

void AppLocale::notify() {
    // The cast fails without an application or with one that has no GUI; the direction is then
    // left alone.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    const QString language = effectiveLanguage();
    // A copy: a listener may remove itself.
    const auto listeners = m_listeners;
    for (const auto& [id, listener] : listeners)
        listener(language);
    Q_EMIT localeChanged();
}
