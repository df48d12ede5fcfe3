// Pulls the two static QML modules into whatever links zolvek_qml.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Zolvek_CorePlugin)
Q_IMPORT_QML_PLUGIN(ZolvekPlugin)
