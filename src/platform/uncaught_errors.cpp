/*
 * Passes errors that nobody caught to one handler shared by the whole program.
 * reportCurrentException() turns the exception into text, adds the stack and calls report(), which
 * falls back to stderr while no handler is set.
 */
#include "platform/uncaught_errors.h"

#include "utils/log_service.h"

#include <cstdio>
#include <execinfo.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

UncaughtErrors::Handler& handlerSlot() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static UncaughtErrors::Handler handler;
    return handler;
}

// The stack at the point where the error is reported: the throw site is gone by then, but the
// frames show which detached work it came from.
QString currentStack() {
    void* frames[64];
    const int count = backtrace(frames, 64);
    char** symbols = backtrace_symbols(frames, count);
    if (!symbols)
        return {};
    QString text;
    for (int i = 0; i < count; ++i)
        text += QString::fromLocal8Bit(symbols[i]) + u'\n';
    // The strings lie in the same allocation as the array, so this one call frees them all.
    std::free(symbols);
    return text;
}

} // namespace

namespace UncaughtErrors {

void setHandler(Handler handler) {
    handlerSlot() = std::move(handler);
}

void installLogHandler() {
    setHandler([](const QString& error, const std::optional<QString>& stackTrace) {
        LogService::logError(u"Uncaught Platform Error"_s, error, stackTrace);
    });
}

void report(const QString& error, const std::optional<QString>& stackTrace) {
    if (const auto& handler = handlerSlot()) {
        handler(error, stackTrace);
        return;
    }
    std::fputs(qUtf8Printable(u"Uncaught error: "_s + error + u'\n'), stderr);
}

QString describe(const std::exception_ptr& exception, const QString& otherwise) {
    try {
        // Throwing it again is how the catch clauses below get to see its type.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return otherwise;
    }
}

void reportCurrentException() {
    report(describe(std::current_exception()), currentStack());
}

} // namespace UncaughtErrors
