#pragma once

#include <QHostAddress>

// Who may use the control path (fault switches, clock): this machine only, whatever address
// the service listens on, so that no one else can switch faults on a person trying Zolvek.
class ControlAccess {
public:
    [[nodiscard]] static bool allows(const QHostAddress& peer);
};
