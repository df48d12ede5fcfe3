#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// What the pages show about the application itself (the version in the menu footer, the
// contact addresses) and the two helpers they call, as QML reads them.
class AppInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The package version up to its first "-"; empty until the package information is read.
    Q_PROPERTY(QString version READ version CONSTANT)
    // The contact settings, empty until the start-up hands them over.
    Q_PROPERTY(QString contactEmail READ contactEmail CONSTANT)
    Q_PROPERTY(QString contactWebsite READ contactWebsite CONSTANT)

public:
    [[nodiscard]] static AppInfo& instance();
    static AppInfo* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    [[nodiscard]] QString version() const;
    [[nodiscard]] QString contactEmail() const { return m_contactEmail; }
    [[nodiscard]] QString contactWebsite() const { return m_contactWebsite; }
    // Set once at start-up, before QML reads them.
    void setContact(QString email, QString website);

    // Utils::openUrl: only "https" and "mailto" addresses reach the desktop.
    Q_INVOKABLE bool openUrl(const QString& address) const;
    // Utils::showSnackBar.
    Q_INVOKABLE void showSnackBar(const QString& message) const;

private:
    explicit AppInfo(QObject* parent = nullptr);

    QString m_contactEmail;
    QString m_contactWebsite;
};
