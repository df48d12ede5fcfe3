#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QUrl;

// The rules for addresses that come from the finance service (row icons, letter pictures and
// links): only web addresses are loaded or handed to the desktop, never file:, qrc:, data:,
// javascript: or a custom handler's scheme.
class WebLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // An "http" or "https" address with a host.
    [[nodiscard]] static bool isWebUrl(const QUrl& url);

    // isWebUrl() of the text, parsed strictly: what an image may be loaded from.
    [[nodiscard]] Q_INVOKABLE bool isWebAddress(const QString& text) const;
    // The text parses as an address with a scheme and without a fragment.
    [[nodiscard]] Q_INVOKABLE bool isAbsoluteAddress(const QString& text) const;
    // Hands a web address (parsed leniently) to the desktop's browser and returns whether the
    // desktop took it; any other scheme, or text that is no address, does nothing. When no
    // program could open it, a notice says so.
    Q_INVOKABLE bool openExternalLink(const QString& text) const;
};
