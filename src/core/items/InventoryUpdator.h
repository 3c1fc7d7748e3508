#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/items/IExperience.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryGroup.h"
#include "di/Deps.h"
#include "frame/IUpdateDispatcher.h"

namespace GameCore {

// Splits the held items for the screens before they refresh: courses still in progress go to
// Temporal, everything else to Main. Runs once when made and on every update post, ahead of the
// screens (priority -100); whoever owns the dispatcher registers it. A post that finds the same
// items in the same state leaves the split as it is.
class InventoryUpdator final : public ProjectUtils::IUpdateDispatcher::IPriorityObserver {
public:
    static constexpr int UpdatePriority = -100;
    using Inject = di::Deps<IExperience, Inventory, InventoryGroup>;

    InventoryUpdator(std::shared_ptr<const IExperience> experience, std::shared_ptr<const Inventory> source,
                     std::shared_ptr<InventoryGroup> target);

    int Priority() const override { return UpdatePriority; }
    void OnUpdate() override { DoUpdate(); }
    // Coins move no item.
    bool Follows(ProjectUtils::UpdateScope scope) const override {
        return scope != ProjectUtils::UpdateScope::Coins;
    }

private:
    void DoUpdate();

    std::shared_ptr<const IExperience> m_Experience;
    std::shared_ptr<const Inventory> m_Source;
    std::shared_ptr<InventoryGroup> m_Target;
    // The items of the last split in order, each with whether it went to Temporal; none before the
    // first.
    std::optional<std::vector<std::pair<const IInventoryItem*, bool>>> m_Split;
    // The split a post works out, kept between posts so that a post finding it unchanged
    // allocates nothing.
    std::vector<std::pair<const IInventoryItem*, bool>> m_Next;
};

}  // namespace GameCore
