#pragma once

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration>

#include <functional>

class QJSEngine;
class QQmlEngine;

// The application's current locale (a language code, no country). A change re-translates and
// re-lays out the whole application: listeners swap the catalogue, the engine re-evaluates its
// texts, and the root binds direction, fonts and the size table to it.
class AppLocale : public QObject {
    Q_OBJECT
    // QML reaches the one instance through qml_singletons.h.

    // The applied language code; empty until one has been applied.
    Q_PROPERTY(QString currentLocale READ currentLocale NOTIFY localeChanged)
    // The language the catalogue shows: the applied one when supported, else the first of the
    // system's languages that is, else English.
    Q_PROPERTY(QString effectiveLanguage READ effectiveLanguage NOTIFY localeChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY localeChanged)
    Q_PROPERTY(QStringList supportedLanguages READ supportedLanguages CONSTANT)

public:
    using QObject::QObject;

    static AppLocale& instance();
    static AppLocale* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] QString currentLocale() const { return m_currentLocale; }
    [[nodiscard]] QString effectiveLanguage() const;
    [[nodiscard]] bool rightToLeft() const;
    [[nodiscard]] QStringList supportedLanguages() const;

    // Applies a language code (the language part of a locale name).
    Q_INVOKABLE void updateLocale(const QString& languageCode);

    // What the system prefers, in order (QLocale::system().uiLanguages() by default).
    void setSystemLanguages(QStringList languages);

    [[nodiscard]] static bool isRightToLeft(const QString& languageCode);
    [[nodiscard]] static QString languageOf(const QString& localeName);

    // Called with the effective language after every change, and once when added. Returns an id
    // for removeListener().
    int addListener(std::function<void(const QString& effectiveLanguage)> listener);
    void removeListener(int id);

Q_SIGNALS:
    void localeChanged();

private:
    void notify();

    QString m_currentLocale;
    QStringList m_systemLanguages;
    bool m_systemLanguagesSet = false;
    std::vector<std::pair<int, std::function<void(const QString&)>>> m_listeners;
    int m_nextListenerId = 0;
};
