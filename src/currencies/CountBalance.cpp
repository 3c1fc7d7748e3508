/*
 * Changes a count without letting it wrap round at either end of its range.
 */
#include "currencies/CountBalance.h"

#include <limits>

namespace Currencies {

void CountBalance::Add(std::uint32_t value) {
    constexpr std::uint32_t Max = std::numeric_limits<std::uint32_t>::max();
    // Compared by subtraction, because m_Value + value could itself wrap. With m_Value at Max - 1,
    // adding 5 gives Max.
    m_Value = value > Max - m_Value ? Max : m_Value + value;
}

void CountBalance::Spend(std::uint32_t value) {
    if (IsEnough(value)) {
        m_Value -= value;
    }
}

}  // namespace Currencies
