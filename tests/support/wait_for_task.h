#pragma once

#include <QCoro/QCoroTask>

#include <optional>
#include <utility>

namespace test_support {

template <typename T>
QCoro::Task<std::optional<T>> optionalOf(QCoro::Task<T> task) {
    co_return co_await std::move(task);
}

// Runs the task to its end on a local event loop and returns its result. Unlike QCoro::waitFor it
// asks nothing of the result type: no default constructor is needed.
template <typename T>
T waitForTask(QCoro::Task<T> task) {
    return *QCoro::waitFor(optionalOf(std::move(task)));
}

} // namespace test_support
