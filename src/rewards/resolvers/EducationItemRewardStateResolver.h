/*
 * Decides for item rewards that name a course by joining three sources: the library knows the
 * course's length, the inventory whether it is held, and the experience how many periods are done.
 * A check that fails leaves the reward useful.
 */
#pragma once

#include <memory>

#include "core/catalogue/EducationLibrary.h"
#include "core/items/IExperience.h"
#include "core/items/Inventory.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "rewards/model/ItemReward.h"
#include "rewards/resolvers/IStateResolver.h"

namespace RewardSystem {

// A course is useless once it is held and its months are done.
class EducationItemRewardStateResolver final : public StateResolverOf<ItemReward> {
public:
    using Inject = di::Deps<CoreItems::EducationLibrary, GameCore::Inventory, GameCore::IExperience>;
    EducationItemRewardStateResolver(di::Required<const CoreItems::EducationLibrary> library,
                                     di::Required<const GameCore::Inventory> inventory,
                                     di::Required<const GameCore::IExperience> experience)
        : m_Library(std::move(library)),
          m_Inventory(std::move(inventory)),
          m_Experience(std::move(experience)) {}

protected:
    bool IsUseless(const ItemReward& reward) const override {
        const CoreItems::EducationItemPtr item = m_Library->GetItem(reward.ItemName());
        // A name that is no course gives null, so that test has to come before item->Duration is
        // read. With a duration of 6, five periods leave the reward useful and six make it
        // useless.
        return item != nullptr && m_Inventory->HasItem(reward.ItemName()) &&
               m_Experience->GetPeriods(reward.ItemName()) >= item->Duration;
    }

private:
    std::shared_ptr<const CoreItems::EducationLibrary> m_Library;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::shared_ptr<const GameCore::IExperience> m_Experience;
};

}  // namespace RewardSystem
