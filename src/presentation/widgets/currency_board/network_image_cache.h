#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

// The network managers of the QML engine: http and https only, answers kept on disk under the
// cache folder, so icons and letter pictures come back without the network on the next start.
//
//   NetworkImageCache imageCache;   // after the application's name is set
//   engine.setNetworkAccessManagerFactory(&imageCache);
class NetworkImageCache : public QQmlNetworkAccessManagerFactory {
public:
    static constexpr qint64 maximumCacheSize = 50 * 1024 * 1024;

    // directory: where the answers go; by default the "images" folder of the cache location.
    explicit NetworkImageCache(QString directory = defaultDirectory());

    // Called by the engine, possibly on its loader threads: reads only what the constructor set.
    QNetworkAccessManager* create(QObject* parent) override;

    [[nodiscard]] static QString defaultDirectory();
    [[nodiscard]] const QString& directory() const { return m_directory; }

private:
    const QString m_directory;
};
