/*
 * Ties an item name to the resolver that answers for its state; no lock state is stored here.
 */
#pragma once

#include <memory>
#include <string>

#include "core/queries/ItemsStateResolver.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/libraries/Item.h"

namespace ItemsRequirements {

// The item is not locked; whether it is active or in progress is not tested here.
class NotLockedRequirement final : public IRequirement {
public:
    NotLockedRequirement(std::shared_ptr<const GameCore::ItemsStateResolver> state, std::string item);
    bool IsFullFilled() const override;
    const std::string& Item() const { return m_Item; }

private:
    std::shared_ptr<const GameCore::ItemsStateResolver> m_State;
    std::string m_Item;
};

}  // namespace ItemsRequirements
