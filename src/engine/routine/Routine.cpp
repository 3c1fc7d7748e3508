/*
 * Steps a coroutine and whatever routine is nested in it, and owns the coroutine frame. A nested
 * routine is always stepped before its outer one, which is resumed only when the nested one has
 * ended.
 */
#include "engine/routine/Routine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_Handle) {
            m_Handle.destroy();
        }
        m_Handle = std::exchange(other.m_Handle, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (m_Handle) {
        m_Handle.destroy();
    }
}

bool Routine::MoveNext() {
    if (!m_Handle || m_Handle.done()) {
        return false;
    }
    promise_type& promise = m_Handle.promise();
    for (;;) {
        if (!promise.Nested.IsDone()) {
            bool more = false;
            try {
                more = promise.Nested.MoveNext();
            } catch (...) {
                // Kept rather than thrown on: the resume below lets the outer's co_yield rethrow
                // it, where the outer routine can catch it.
                promise.NestedException = std::current_exception();
            }
            if (more) {
                if (std::holds_alternative<Progress>(promise.Nested.GetCurrent())) {
                    promise.Fraction = promise.Nested.GetFraction();
                }
                return true;
            }
            promise.Nested = Routine();
        }
        m_Handle.resume();
        if (m_Handle.done()) {
            // The finished routine drops its last wait, and its exception is taken out before
            // being thrown, so later calls just return false.
            promise.Current = NextFrame{};
            if (auto e = std::exchange(promise.Exception, nullptr)) {
                std::rethrow_exception(e);
            }
            return false;
        }
        // A freshly yielded nested routine goes round the loop at once, so yielding it costs no
        // step of its own.
        if (!std::exchange(promise.NestedYielded, false)) {
            return true;
        }
        // A nested routine was just yielded: its first step is this step.
    }
}

bool Routine::IsDone() const {
    return !m_Handle || m_Handle.done();
}

float Routine::GetFraction() const {
    return m_Handle ? m_Handle.promise().Fraction : 0.0f;
}

const Instruction& Routine::GetCurrent() const {
    static const Instruction None{NextFrame{}};
    if (!m_Handle) {
        return None;
    }
    const promise_type& promise = m_Handle.promise();
    if (!promise.Nested.IsDone()) {
        return promise.Nested.GetCurrent();
    }
    return promise.Current;
}

}  // namespace engine
