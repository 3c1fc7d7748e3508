/*
 * Binds the dialog's shared objects as singles and builds the chain of icon atlases. The ladder's
 * list and the localization are resolved from the container when the day formatter is made, so
 * they must be bound by then.
 */
#include "rewards/bonuses/view/DailyBonusViewInstaller.h"

#include "rewards/bonuses/daily/DailyRewardsList.h"
#include "rewards/bonuses/view/BoosterRewardIconSpriteAtlas.h"
#include "rewards/bonuses/view/CoinsRewardIconSpriteAtlas.h"
#include "rewards/bonuses/view/DailyBonusDayFormatter.h"
#include "rewards/bonuses/view/DailyBonusIconSpriteAtlas.h"
#include "rewards/bonuses/view/DailyBonusItemsSet.h"
#include "rewards/bonuses/view/RewardFixedIconSpriteAtlas.h"
#include "rewards/model/LifeTimeReward.h"
#include "rewards/model/StarsReward.h"

namespace DailyBonusView {

// Needs no container, so the icon chain can also be built on its own. Boosters and coins have
// atlases of their own, while stars and life time rewards get one fixed sprite whatever their
// amount.
std::shared_ptr<DailyBonusIconSpriteAtlas> DailyBonusViewInstaller::CreateIconAtlas() {
    return std::make_shared<DailyBonusIconSpriteAtlas>(
        std::vector<std::shared_ptr<IDailyBonusRewardIconSpriteAtlas>>{
            std::make_shared<BoosterRewardIconSpriteAtlas>(), CoinsRewardIconSpriteAtlas::CreateDefault(),
            std::make_shared<RewardFixedIconSpriteAtlas>(RewardSystem::StarsReward::KindTag, "Stars1"),
            std::make_shared<RewardFixedIconSpriteAtlas>(RewardSystem::LifeTimeReward::KindTag,
                                                         "LifeTime1")});
}

void DailyBonusViewInstaller::InstallBindings(di::Container& container) {
    container.Bind<DailyBonusItemsSet>().AsSingle();
    container.Bind<DailyBonusDayFormatter>()
        .FromMethod([](di::Container& context) {
            const auto count = context.Resolve<DailyBonus::DailyRewardsList>()->Count();
            // The formatter takes the index of the last step, 13 for 14 rewards. An empty list
            // passes 0, because 0 - 1 would become a huge index in the unsigned type.
            return std::make_shared<DailyBonusDayFormatter>(
                context.Resolve<LocalizationUtils::Localization>(),
                static_cast<std::uint32_t>(count == 0 ? 0 : count - 1));
        })
        .AsSingle();
    container.Bind<DailyBonusIconSpriteAtlas>().FromMethod([] { return CreateIconAtlas(); }).AsSingle();
    container.Bind<GameCore::IGuard>().To<DailyBonusGuard>().AsSingle();
}

}  // namespace DailyBonusView
