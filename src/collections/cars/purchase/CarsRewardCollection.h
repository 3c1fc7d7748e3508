#pragma once

#include <memory>
#include <string_view>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsCollectionActivator.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "rewards/seams/ICarsRewardCollection.h"

namespace GameCollection {

// A car granted by a reward (a store item, a letter, a goal) is collected as a reward. The
// activator tells the collection's listeners, and some of them reach the rewards again (a wish, a
// bankruptcy, an offer): it is looked up at each grant and never held, so that none of them keeps
// the others alive.
class CarsRewardCollection final : public RewardSystem::ICarsRewardCollection {
public:
    using Inject = di::Deps<CarsCollection, di::Container>;
    CarsRewardCollection(std::shared_ptr<const CarsCollection> collection, di::Container& container)
        : m_Collection(std::move(collection)), m_Container(container) {}

    void Collect(std::string_view itemName) override {
        m_Container.Resolve<CarsCollectionActivator>()->Collect(itemName, Source::Reward);
    }
    bool IsCollected(std::string_view itemName) const override { return m_Collection->IsCollected(itemName); }

private:
    std::shared_ptr<const CarsCollection> m_Collection;
    di::Container& m_Container;
};

}  // namespace GameCollection
