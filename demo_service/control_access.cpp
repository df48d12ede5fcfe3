#include "control_access.h"

bool ControlAccess::allows(const QHostAddress& peer) {
    // An IPv4 peer seen through an IPv6 socket arrives as ::ffff:a.b.c.d.
    bool isV4 = false;
    const quint32 v4 = peer.toIPv4Address(&isV4);
    if (isV4)
        return QHostAddress(v4).isLoopback();
    return peer.isLoopback();
}
