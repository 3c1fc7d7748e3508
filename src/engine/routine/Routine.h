#pragma once

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <utility>

#include "engine/routine/Instruction.h"

namespace engine {

// A step sequence written as a C++20 coroutine:
//
//     engine::Routine Fill() { for (int i = 0; i < 3; ++i) co_yield engine::Progress{(i + 1) / 3.0f}; }
//
// It starts suspended. Stepped by hand, every MoveNext runs to the next co_yield whatever it waits
// for; the engine's scheduler honours the waits instead. A nested routine given to co_yield runs to
// its end before the outer one goes on: its steps are the outer's steps, and an exception it ends
// with is thrown at the outer's co_yield.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() noexcept = default;
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Resumes to the next yield; false once finished. Rethrows an exception that ended it.
    bool MoveNext();
    bool IsDone() const;
    // The last Progress yielded by this routine or one nested in it; 0 before any.
    float GetFraction() const;
    // What the innermost running routine waits for; NextFrame before the first step.
    const Instruction& GetCurrent() const;

private:
    explicit Routine(Handle handle) noexcept : m_Handle(handle) {}

    Handle m_Handle = nullptr;
};

struct Routine::promise_type {
    Instruction Current{NextFrame{}};
    float Fraction = 0.0f;
    Routine Nested;
    bool NestedYielded = false;
    std::exception_ptr Exception;
    std::exception_ptr NestedException;

    // Rethrows at the outer co_yield what ended the nested routine.
    struct NestedAwaiter {
        promise_type* Promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const {
            if (auto e = std::exchange(Promise->NestedException, nullptr)) {
                std::rethrow_exception(e);
            }
        }
    };

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { Exception = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t) { return Set(NextFrame{}); }
    std::suspend_always yield_value(NextFrame) { return Set(NextFrame{}); }
    std::suspend_always yield_value(EndOfFrame) { return Set(EndOfFrame{}); }
    std::suspend_always yield_value(WaitForSeconds wait) { return Set(wait); }
    std::suspend_always yield_value(WaitForSecondsRealtime wait) { return Set(wait); }
    std::suspend_always yield_value(WaitUntil wait) { return Set(std::move(wait)); }
    std::suspend_always yield_value(WaitWhile wait) { return Set(std::move(wait)); }
    std::suspend_always yield_value(Progress progress) {
        Fraction = progress.Value;
        return Set(progress);
    }
    template <class T>
    requires std::derived_from<T, AsyncOperation> std::suspend_always yield_value(
        std::shared_ptr<T> operation) {
        return Set(std::shared_ptr<AsyncOperation>(std::move(operation)));
    }
    NestedAwaiter yield_value(Routine&& nested) {
        Nested = std::move(nested);
        NestedYielded = true;
        return NestedAwaiter{this};
    }

private:
    std::suspend_always Set(Instruction instruction) {
        Current = std::move(instruction);
        return {};
    }
};

}  // namespace engine
