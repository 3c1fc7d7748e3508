/*
 * Compares the current value of a shared welfare with a fixed minimum at each call.
 */
#include "core/requirements/kinds/WelfareRequirement.h"

#include <memory>
#include <utility>

#include "core/welfare/Welfare.h"
#include "values/Assert.h"

namespace ItemsRequirements {

using DebugUtils::Assert;

WelfareRequirement::WelfareRequirement(std::shared_ptr<const GameCore::Welfare> welfare, double value)
    : m_Welfare(std::move(welfare)), m_Value(value) {
    Assert::IsNotNull(m_Welfare);
}

bool WelfareRequirement::IsFullFilled() const {
    // Reaching the value is enough: 50.0 against 50.0 passes. A null welfare is unmet.
    return m_Welfare != nullptr && m_Welfare->Value() >= m_Value;
}

}  // namespace ItemsRequirements
