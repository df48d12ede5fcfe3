/*
 * Builds network managers that load web addresses only and keep their answers in a size-limited
 * disk cache.
 */
#include "presentation/widgets/currency_board/network_image_cache.h"

#include "presentation/widgets/currency_board/web_only_network_access_manager.h"

#include <QNetworkDiskCache>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

NetworkImageCache::NetworkImageCache(QString directory)
    : m_directory(std::move(directory)) {}

QString NetworkImageCache::defaultDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/images"_s;
}

QNetworkAccessManager* NetworkImageCache::create(QObject* parent) {
    auto* manager = new WebOnlyNetworkAccessManager(parent);
    // Each manager gets a cache object of its own, which it owns, because create() may run on
    // several threads; the directory is what they have in common.
    auto* cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(m_directory);
    cache->setMaximumCacheSize(maximumCacheSize);
    manager->setCache(cache);
    return manager;
}
