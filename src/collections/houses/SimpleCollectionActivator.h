#pragma once

#include <memory>
#include <string_view>

#include "collections/houses/SimpleCollection.h"
#include "collections/houses/SimpleCollectionDispatcher.h"
#include "currencies/stars/IItemsStarUserAction.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/UpdateDispatcher.h"
#include "rewards/seams/IHousesRewardCollection.h"

namespace GameCollection {

// The one way a house or the yacht becomes Completed; a reward naming one completes it too.
class SimpleCollectionActivator final : public RewardSystem::IHousesRewardCollection {
public:
    using Inject =
        di::Deps<SimpleCollection, SimpleCollectionDispatcher, di::Optional<ProjectUtils::UpdateDispatcher>>;
    SimpleCollectionActivator(std::shared_ptr<SimpleCollection> collection,
                              std::shared_ptr<SimpleCollectionDispatcher> dispatcher,
                              di::Optional<ProjectUtils::UpdateDispatcher> updateDispatcher);

    // Unknown names and completed items do nothing; false then.
    bool Collect(const SimpleItemPtr& item);
    void Collect(std::string_view itemName) override { Collect(m_Collection->GetItem(itemName)); }
    bool IsCollected(std::string_view itemName) const override { return m_Collection->IsCollected(itemName); }

private:
    std::shared_ptr<SimpleCollection> m_Collection;
    std::shared_ptr<SimpleCollectionDispatcher> m_Dispatcher;
    di::Optional<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
};

// A house bought: completed, then its stars granted once.
class HouseCollectionActivator {
public:
    using Inject = di::Deps<di::Optional<Meta::IItemsStarUserAction>, SimpleCollectionActivator>;
    HouseCollectionActivator(di::Optional<Meta::IItemsStarUserAction> userAction,
                             std::shared_ptr<SimpleCollectionActivator> activator);

    bool Collect(const SimpleItemPtr& item);

private:
    di::Optional<Meta::IItemsStarUserAction> m_UserAction;
    std::shared_ptr<SimpleCollectionActivator> m_Activator;
};

}  // namespace GameCollection
