#pragma once

#include <cstdint>

namespace Currencies {

// A whole-number currency held by the player (stars, tickets). It notifies nobody: whoever changes
// it and wants the screens refreshed posts the update.
class CountBalance {
public:
    std::uint32_t Value() const { return m_Value; }
    bool IsEnough(std::uint32_t value) const { return m_Value >= value; }
    // Stops at the largest count rather than wrapping round to a handful.
    void Add(std::uint32_t value);
    // Only when IsEnough(value); otherwise nothing changes.
    void Spend(std::uint32_t value);
    void Set(std::uint32_t value) { m_Value = value; }

private:
    std::uint32_t m_Value = 0;
};

}  // namespace Currencies
