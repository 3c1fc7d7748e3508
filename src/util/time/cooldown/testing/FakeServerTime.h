/*
 * Supplies a hand-set clock for cooldown tests: the time changes only through Set or Advance, and
 * availability is a separate flag that does not alter the stored time.
 */
#pragma once

#include "util/time/cooldown/IServerTime.h"

namespace ServerCooldown::testing {

class FakeServerTime final : public IServerTime {
public:
    explicit FakeServerTime(DateTime now, bool available = true) : m_Now(now), m_Available(available) {}

    bool IsAvailable() const override { return m_Available; }
    DateTime GetCurrentDateTime() const override { return m_Now; }

    void SetAvailable(bool available) { m_Available = available; }
    void Set(DateTime now) { m_Now = now; }
    void Advance(TimeSpan span) { m_Now += span; }

private:
    DateTime m_Now;
    bool m_Available;
};

}  // namespace ServerCooldown::testing
