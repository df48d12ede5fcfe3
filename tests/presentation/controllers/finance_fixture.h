#pragma once

// The real data layer (client, executor, repository, use cases) of a test's own service
// registry, pointed at a loopback server whose answers the test sets per endpoint.
#include "core/service_registry/configure_dependencies.h"
#include "core/settings/service_settings.h"
#include "platform/service_locator.h"
#include "support/loopback_server.h"

#include <QHash>
#include <QStandardPaths>

class FinanceFixture {
public:
    FinanceFixture() {
        QStandardPaths::setTestModeEnabled(true);
        ServiceSettings settings;
        settings.baseUrl = server.origin();
        settings.token = QStringLiteral("test-token");
        configureDependencies(registry, settings);
        server.setHandler([this](const LoopbackServer::Request& request) {
            ++hits[request.path];
            const auto it = answers.constFind(request.path);
            return it == answers.cend() ? LoopbackServer::text(404, "unknown") : *it;
        });
    }

    void answer(const QByteArray& path, int status, const QByteArray& json) {
        answers.insert(path, LoopbackServer::json(status, json));
    }

    LoopbackServer server;
    ServiceLocator registry;
    QHash<QByteArray, LoopbackServer::Response> answers;
    QHash<QByteArray, int> hits;
};
