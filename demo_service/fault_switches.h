#pragma once

#include "endpoint.h"
#include "fault.h"

#include <QJsonObject>
#include <QList>

#include <map>

// The faults switched on, at most one per endpoint. Set from the command line at start and
// through the control path at run time; both speak the same "endpoint=kind[:arg][@times]".
class FaultSwitches {
public:
    struct Setting {
        QList<Endpoint> endpoints;
        Fault fault;
    };

    // "board=503", "all=delay:2@3"; "all" stands for the five endpoints.
    [[nodiscard]] static std::optional<Setting> parseSetting(const QString& text, QString* error);
    // {"endpoint": "board", "fault": "delay:2", "times": 3}; "times" is optional.
    [[nodiscard]] static std::optional<Setting> settingFromJson(const QJsonObject& json,
                                                                QString* error);

    void set(const Setting& setting);
    void clear();
    void clear(Endpoint endpoint);

    // The fault that the next request of this endpoint meets, counting it as used.
    [[nodiscard]] std::optional<Fault> take(Endpoint endpoint);

    // {"board": "delay:2@3", ...}: what is switched on now.
    [[nodiscard]] QJsonObject toJson() const;

private:
    std::map<Endpoint, Fault> m_faults;
};
