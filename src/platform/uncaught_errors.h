#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

// The platform error hook: work that nobody awaits (fire-and-forget coroutines, timer callbacks)
// runs through runDetached() or guarded(), and an exception escaping it is handed to the
// installed handler instead of being lost or ending the program.
namespace UncaughtErrors {

using Handler = std::function<void(const QString& error, const std::optional<QString>& stackTrace)>;

// Installs the handler; without one, uncaught errors are printed to stderr.
void setHandler(Handler handler);

// Installs the program's handler: every uncaught error goes to the file log under
// "Uncaught Platform Error" and the program goes on.
void installLogHandler();

// Reports the exception currently being handled (call from inside a catch block).
void reportCurrentException();

// Reports an error described by text.
void report(const QString& error, const std::optional<QString>& stackTrace = std::nullopt);

// The text of the exception, for logs; otherwise when it is not a std::exception.
[[nodiscard]] QString describe(const std::exception_ptr& exception,
                               const QString& otherwise = QStringLiteral("unknown exception"));

// Starts a task without awaiting it; an exception escaping it goes to the handler.
template <typename T>
void runDetached(QCoro::Task<T>&& task) {
    // The coroutine owns the task (a by-value parameter lives in its frame) and nobody holds
    // the returned task, so it runs to completion on its own.
    [](QCoro::Task<T> work) -> QCoro::Task<> {
        try {
            co_await std::move(work);
        } catch (...) {
            reportCurrentException();
        }
    }(std::move(task));
}

// Wraps a callback (a timer's, a signal's) so that an exception escaping it reaches the handler.
template <typename F>
auto guarded(F&& callback) {
    // Signals may pass more arguments than the callback takes (QTimer's private tag, for one):
    // the callback gets them only when it accepts them.
    return [callback = std::forward<F>(callback)](auto&&... args) mutable {
        try {
            if constexpr (std::is_invocable_v<F&, decltype(args)...>)
                callback(std::forward<decltype(args)>(args)...);
            else
                callback();
        } catch (...) {
            reportCurrentException();
        }
    };
}

} // namespace UncaughtErrors
