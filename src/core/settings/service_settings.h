#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// The four values that tie Zolvek to its finance service and its makers: read from the
// environment first, then from "$XDG_CONFIG_HOME/Zolvek/service.conf".
//
// The access token is a secret: it is never logged, printed or shown, also not in the
// problem texts below.
class ServiceSettings {
public:
    // The finance service's origin, present only when it passed validateBaseUrl().
    std::optional<QUrl> baseUrl;
    // Why baseUrl is absent: what to configure and where. Empty when baseUrl is present.
    QString baseUrlProblem;
    QString token;
    QString contactEmail;
    QString contactWebsite;

    static constexpr auto defaultContactEmail = "support@zolvek.app";
    static constexpr auto defaultContactWebsite = "zolvek.app";

    // Reads the process environment and the file at configFilePath() (a missing file counts as
    // empty).
    [[nodiscard]] static ServiceSettings load();
    // The same from explicit sources, for tests.
    [[nodiscard]] static ServiceSettings load(const QString& configFile,
                                              const std::function<QString(const char*)>& env);

    [[nodiscard]] static QString configFilePath();

    struct Validation {
        std::optional<QUrl> origin;
        QString problem;
    };
    // An absolute https origin (scheme and host, an optional port, nothing else); plain http
    // only for loopback hosts (127.0.0.0/8, ::1, localhost). The result carries the origin
    // without trailing slash, or the reason it was refused.
    [[nodiscard]] static Validation validateBaseUrl(const QString& text);
};
