#pragma once

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QtConcurrent/QtConcurrentRun>

#include <concepts>
#include <exception>
#include <type_traits>
#include <utility>
#include <variant>

namespace worker_thread_detail {

// The work as the pool calls it: its own copy, as an lvalue.
template <typename Work>
using Held = std::add_lvalue_reference_t<std::decay_t<Work>>;

template <typename Work>
using ResultOf = std::invoke_result_t<Held<Work>>;

template <typename Work>
concept WorkWithResult = std::invocable<Held<Work>> && !std::is_void_v<ResultOf<Work>>;

template <typename Result>
using Outcome = std::variant<Result, std::exception_ptr>;

template <typename Result>
QCoro::Task<Result> awaitOutcome(QFuture<Outcome<Result>> future) {
    Outcome<Result> outcome = co_await future;
    if (outcome.index() == 1)
        std::rethrow_exception(std::get<1>(outcome));
    co_return std::get<0>(std::move(outcome));
}

} // namespace worker_thread_detail

// Runs work on Qt's global thread pool and resumes the awaiting coroutine on its own thread
// with work's result; an exception thrown by work is rethrown there. For the heavy steps of an
// answer (decoding, rendering, reading records), which would otherwise hold up the event loop.
// work must own what it reads: the awaiting side may go on with other things meanwhile. Hand
// it over with std::move and what it holds is also freed on the worker thread.
//
// Name the work before awaiting it: g++ 12 destroys a lambda made inside a co_await expression
// twice. For that reason too this is not a coroutine itself.
template <worker_thread_detail::WorkWithResult Work>
QCoro::Task<worker_thread_detail::ResultOf<Work>> onWorkerThread(Work&& work) {
    using Result = worker_thread_detail::ResultOf<Work>;
    using Outcome = worker_thread_detail::Outcome<Result>;
    return worker_thread_detail::awaitOutcome<Result>(
        QtConcurrent::run([work = std::forward<Work>(work)]() mutable -> Outcome {
            try {
                return Outcome(std::in_place_index<0>, work());
            } catch (...) {
                return Outcome(std::in_place_index<1>, std::current_exception());
            }
        }));
}
