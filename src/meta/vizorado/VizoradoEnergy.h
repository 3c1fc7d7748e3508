/*
 * Counts the taps left, from the maximum down to zero, and tells listeners when the last one goes
 * and when the machine is refilled.
 */
#pragma once

#include "engine/Event.h"
#include "values/Assert.h"

namespace Vizorado {

// The machine's taps left before it must refill.
class VizoradoEnergy {
public:
    explicit VizoradoEnergy(int maxEnergy) : m_MaxEnergy(maxEnergy), m_CurrentEnergy(maxEnergy) {
        DebugUtils::Assert::IsTrue(maxEnergy > 0);
    }

    // The last unit was used.
    engine::Event<> EmptyEvent;
    engine::Event<> RefilledEvent;

    void Reduce() {
        // Stops at zero, so EmptyEvent fires once, on the step from 1 to 0, and not for later
        // taps.
        if (m_CurrentEnergy <= 0) {
            return;
        }
        if (--m_CurrentEnergy == 0) {
            EmptyEvent.Invoke();
        }
    }
    bool HasEnergy() const { return m_CurrentEnergy > 0; }
    int GetMaxEnergy() const { return m_MaxEnergy; }
    int GetCurrentEnergy() const { return m_CurrentEnergy; }
    void RefillEnergy() {
        m_CurrentEnergy = m_MaxEnergy;
        RefilledEvent.Invoke();
    }
    // Without a notice.
    void Reset() { m_CurrentEnergy = m_MaxEnergy; }
    // Takes the value as it is; the save handler clamps it to 0 up to the maximum beforehand.
    void Reset(int currentEnergy) { m_CurrentEnergy = currentEnergy; }

private:
    int m_MaxEnergy;
    int m_CurrentEnergy;
};

}  // namespace Vizorado
