/*
 * Defines the logging category that filter rules address as zolvek.network.
 */
#include "core/network/network_logging.h"

Q_LOGGING_CATEGORY(zolvekNetwork, "zolvek.network")
