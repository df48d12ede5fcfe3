#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <stdexcept>
#include <string>

// The navigation argument under key as the receiving page expects it. A missing argument, or one
// of another type, throws std::invalid_argument naming the page ("the chart page") and the key.
template <typename T>
T requiredArgument(const QVariantMap& arguments, const QString& key, const std::string& page) {
    const auto it = arguments.constFind(key);
    if (it == arguments.cend())
        throw std::invalid_argument(page + " needs the argument " + key.toStdString());
    if (it->metaType() != QMetaType::fromType<T>()) {
        throw std::invalid_argument(
            page + "'s argument " + key.toStdString() + " is a " +
            std::string(it->metaType().name() ? it->metaType().name() : "nothing") + ", not a " +
            QMetaType::fromType<T>().name());
    }
    return it->template value<T>();
}
