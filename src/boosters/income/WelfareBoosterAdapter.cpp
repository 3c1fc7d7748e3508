/*
 * Ties one welfare type to the welfare boosters, and asserts at construction that the boosters are
 * there.
 */
#include "boosters/income/WelfareBoosterAdapter.h"

#include "values/Assert.h"

namespace GameBoosters {

WelfareBoosterAdapter::WelfareBoosterAdapter(GameCore::WelfareType type,
                                             std::shared_ptr<const WelfareBooster> welfareBooster)
    : m_Type(type), m_WelfareBooster(std::move(welfareBooster)) {
    DebugUtils::Assert::IsNotNull(m_WelfareBooster);
}

}  // namespace GameBoosters
