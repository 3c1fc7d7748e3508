/*
 * Stands in for the server clock in tests: the time is held as one ServerDateTime that both
 * getters read, so date and Unix stamp agree, and it stands still until SetUnixSeconds or Advance
 * changes it.
 */
#pragma once

#include <chrono>
#include <cstdint>

#include "util/time/IServerTime.h"

namespace ProjectUtils::testing {

// A server clock the test sets: available or not, at a given Unix time.
class FakeServerTime final : public IServerTime {
public:
    explicit FakeServerTime(std::int64_t unixSeconds = 1'700'000'000, bool available = true)
        : m_Now(std::chrono::seconds(unixSeconds)), m_Available(available) {}

    bool IsAvailable() const override { return m_Available; }
    ServerDateTime GetCurrentTime() const override { return m_Now; }
    std::int64_t GetCurrentTimeStamp() const override {
        // The cast gives whole seconds whatever the clock's tick, matching what SetUnixSeconds
        // takes.
        return std::chrono::duration_cast<std::chrono::seconds>(m_Now.time_since_epoch()).count();
    }

    void SetAvailable(bool available) { m_Available = available; }
    void SetUnixSeconds(std::int64_t unixSeconds) {
        m_Now = ServerDateTime(std::chrono::seconds(unixSeconds));
    }
    void Advance(std::chrono::seconds seconds) { m_Now += seconds; }

private:
    ServerDateTime m_Now;
    bool m_Available;
};

}  // namespace ProjectUtils::testing
