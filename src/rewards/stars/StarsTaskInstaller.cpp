#include "rewards/stars/StarsTaskInstaller.h"

#include <string>
#include <string_view>

#include "currencies/stars/IStarsObserver.h"
#include "currencies/stars/MetaItemsProcessor.h"
#include "rewards/animation/StarsAnimationSettings.h"
#include "rewards/stars/StarsObserver.h"

namespace RewardSystem {

namespace {

// The guess-card game, server mail, the slot machine, the purchase-reward ladder, stars of items
// whose star was missed and the timed bonus show their stars themselves.
using MetaIntegration::MetaItemsProcessor;
constexpr std::string_view IgnoredActions[] = {
    "GuessCard", "Support", "Slots", "PurchaseReward", MetaItemsProcessor::MissedStarAction, "SpecialBonus"};

}  // namespace

std::shared_ptr<StarsDialogSettings> StarsTaskInstaller::CreateDialogSettings() {
    auto settings = std::make_shared<StarsDialogSettings>();
    for (const std::string_view action : IgnoredActions) {
        settings->IgnoreAction(std::string(action));
    }
    return settings;
}

void StarsTaskInstaller::InstallBindings(di::Container& container) {
    container.Bind<StarsDialogSettings>().FromMethod([] { return CreateDialogSettings(); }).AsSingle();
    container.Bind<StarsAnimationSettings>()
        .FromMethod([] {
            auto settings = std::make_shared<StarsAnimationSettings>();
            settings->IgnoreAction(std::string(MetaItemsProcessor::MissedStarAction));
            return settings;
        })
        .AsSingle();
    container.Bind<MetaIntegration::IStarsObserver>().To<StarsObserver>().AsSingle();
}

}  // namespace RewardSystem
