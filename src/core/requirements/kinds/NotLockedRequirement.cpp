/*
 * Met while the state resolver does not report the item as locked; the state is asked at each call
 * and not kept.
 */
#include "core/requirements/kinds/NotLockedRequirement.h"

#include <memory>
#include <string>
#include <utility>

#include "core/queries/ItemsStateResolver.h"
#include "values/Assert.h"

namespace ItemsRequirements {

using DebugUtils::Assert;

NotLockedRequirement::NotLockedRequirement(std::shared_ptr<const GameCore::ItemsStateResolver> state,
                                           std::string item)
    : m_State(std::move(state)), m_Item(std::move(item)) {
    Assert::IsNotNull(m_State);
    Assert::IsNotEmpty(m_Item);
}

bool NotLockedRequirement::IsFullFilled() const {
    // A null resolver is unmet, so an unknown state does not pass as unlocked.
    return m_State != nullptr && !m_State->IsLocked(m_Item);
}

}  // namespace ItemsRequirements
