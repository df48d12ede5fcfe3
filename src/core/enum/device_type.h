#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The width class of the window, by which the size table scales its entries.
namespace DeviceTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(DeviceType)

enum class DeviceType { smallPhone, mediumPhone, largePhone, tablet, largeTablet };
Q_ENUM_NS(DeviceType)

} // namespace DeviceTypes

using DeviceTypes::DeviceType;
