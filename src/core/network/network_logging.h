#pragma once

#include <QLoggingCategory>

// Console diagnostics of the network layer (the request echo among them); silence them with
// QT_LOGGING_RULES="zolvek.network.debug=false".
Q_DECLARE_LOGGING_CATEGORY(zolvekNetwork)
