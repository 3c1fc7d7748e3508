#pragma once

#include <memory>
#include <string_view>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsCollectionActivator.h"
#include "di/Deps.h"
#include "rewards/seams/ICarsRewardCollection.h"

namespace GameCollection {

// A car granted by a reward (a store item, a letter, a goal) is collected as a reward.
class CarsRewardCollection final : public RewardSystem::ICarsRewardCollection {
public:
    using Inject = di::Deps<CarsCollection, CarsCollectionActivator>;
    CarsRewardCollection(std::shared_ptr<const CarsCollection> collection,
                         std::shared_ptr<CarsCollectionActivator> activator)
        : m_Collection(std::move(collection)), m_Activator(std::move(activator)) {}

    void Collect(std::string_view itemName) override { m_Activator->Collect(itemName, Source::Reward); }
    bool IsCollected(std::string_view itemName) const override { return m_Collection->IsCollected(itemName); }

private:
    std::shared_ptr<const CarsCollection> m_Collection;
    std::shared_ptr<CarsCollectionActivator> m_Activator;
};

}  // namespace GameCollection
