/*
 * Asks a state resolver about one item and is met when that item is neither active nor in
 * progress.
 */
#include "core/requirements/kinds/NotActiveRequirement.h"

#include <memory>
#include <string>
#include <utility>

#include "core/queries/ItemsStateResolver.h"
#include "values/Assert.h"

namespace ItemsRequirements {

using DebugUtils::Assert;

NotActiveRequirement::NotActiveRequirement(std::shared_ptr<const GameCore::ItemsStateResolver> state,
                                           std::string item)
    : m_State(std::move(state)), m_Item(std::move(item)) {
    Assert::IsNotNull(m_State);
    Assert::IsNotEmpty(m_Item);
}

bool NotActiveRequirement::IsFullFilled() const {
    // Both tests count: an item that is in progress but not active fails on the second.
    return m_State != nullptr && !m_State->IsActive(m_Item) && !m_State->IsInProgress(m_Item);
}

}  // namespace ItemsRequirements
