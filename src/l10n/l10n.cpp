/*
 * Keeps one current message catalogue and the Qt translation files that go with it. setLanguage()
 * reduces a locale code to a supported language, swaps the catalogue, then exchanges the installed
 * translators, and signals last so that listeners find both already changed. C++ through
 * instance() and QML through create() reach the same static object.
 */
#include "l10n/l10n.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJSEngine>
#include <QLibraryInfo>
#include <QThread>
#include <QTranslator>

using namespace Qt::StringLiterals;

L10n::L10n(QObject* parent)
    : QObject(parent)
    , m_catalogue(lookupAppLocalizations(QLocale(QLocale::English))) {}

L10n::~L10n() {
    removeToolkitTranslations();
}

L10n& L10n::instance() {
    static L10n l10n;
    return l10n;
}

L10n* L10n::create(QQmlEngine* /*qmlEngine*/, QJSEngine* jsEngine) {
    L10n* l10n = &instance();
    Q_ASSERT(jsEngine->thread() == l10n->thread());
    // The object is a function-local static, so the engine's garbage collector must never delete
    // it.
    QJSEngine::setObjectOwnership(l10n, QJSEngine::CppOwnership);
    return l10n;
}

void L10n::setLanguage(const QString& code) {
    const QLocale locale(code);
    const QString wanted = !code.isEmpty() && AppLocalizations::isSupported(locale)
                               ? AppLocalizations::languageCodeOf(locale)
                               : u"en"_s;
    const bool sameLanguage = wanted == languageCode();
    // The flag matters when an earlier call ran before the application existed: the language
    // already matches, yet the translators still have to be installed.
    if (sameLanguage && m_toolkitTranslationsLoaded)
        return;

    if (!sameLanguage)
        m_catalogue = lookupAppLocalizations(QLocale(wanted));
    removeToolkitTranslations();
    installToolkitTranslations(wanted);
    if (!sameLanguage)
        Q_EMIT languageChanged();
}

QStringList L10n::installedToolkitTranslations() const {
    QStringList files;
    for (const auto& translator : m_toolkitTranslators)
        files.append(translator->filePath());
    return files;
}

void L10n::installToolkitTranslations(const QString& code) {
    // Translators live on the application; without one there is nowhere to install them yet.
    if (!QCoreApplication::instance())
        return;

    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto fileOf = [&](const QString& base) { return dir + u'/' + base + code + u".qm"_s; };
    // qt_<code>.qm only bundles qtbase_<code>.qm with modules this program does not use, so it
    // serves as a fallback where the system has no separate qtbase file.
    QStringList files;
    // For "fa" this picks qtbase_fa.qm if it exists, otherwise qt_fa.qm; the loop below skips a
    // path that is absent.
    files.append(QFileInfo::exists(fileOf(u"qtbase_"_s)) ? fileOf(u"qtbase_"_s) : fileOf(u"qt_"_s));
    files.append(fileOf(u"qtdeclarative_"_s));

    for (const QString& file : files) {
        if (!QFileInfo::exists(file))
            continue;
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(file))
            continue;
        QCoreApplication::installTranslator(translator.get());
        m_toolkitTranslators.push_back(std::move(translator));
    }
    // Set even if no file was found or loaded, so repeating the same language does not search
    // again.
    m_toolkitTranslationsLoaded = true;
}

void L10n::removeToolkitTranslations() {
    // The static instance can outlive the application, and then there is nothing left to
    // unregister from.
    if (QCoreApplication::instance()) {
        for (const auto& translator : m_toolkitTranslators)
            QCoreApplication::removeTranslator(translator.get());
    }
    m_toolkitTranslators.clear();
    m_toolkitTranslationsLoaded = false;
}
