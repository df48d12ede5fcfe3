#pragma once

#include <QString>

#include <optional>

// One way an endpoint misbehaves on purpose, written as "kind[:arg][@times]":
//   404, 500, 503 (any 4xx, 5xx) that status with an error body
//   empty                        200 with an empty JSON body
//   null                         200 with the JSON null
//   malformed                    200 with JSON cut short
//   shape                        200 with JSON of the wrong shape (object for array and back)
//   delay:N                      the normal answer after N seconds
//   close                        the connection closed without an answer
//   redirect[:same]              a redirect to the same address on this origin
//   redirect:other               a redirect to the same address on another origin (port)
// "@N" limits the fault to the next N requests; without it the fault stays until cleared.
struct Fault {
    enum class Kind {
        Status,
        EmptyBody,
        JsonNull,
        MalformedJson,
        WrongShape,
        Delay,
        CloseConnection,
        RedirectSameOrigin,
        RedirectOtherOrigin,
    };

    Kind kind = Kind::Status;
    int status = 0;
    int delaySeconds = 0;
    // Requests still to be hit; absent: every request until cleared.
    std::optional<int> remaining;

    static constexpr int maxDelaySeconds = 600;

    // Parses "kind[:arg][@times]"; on failure returns nothing and sets *error.
    [[nodiscard]] static std::optional<Fault> parse(const QString& text, QString* error);
    // The same text form, with the remaining count when there is one.
    [[nodiscard]] QString toString() const;

    [[nodiscard]] static bool isSendableStatus(int status);
};
