#include "store/ladder/PurchaseRewardInstaller.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "frame/save/ISaveHandler.h"
#include "rewards/model/BundleReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/ItemReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "store/ladder/RewardItemActivator.h"
#include "store/ladder/RewardSaveHandler.h"
#include "store/ladder/StatisticsRewardHandler.h"
#include "store/ladder/StoreItemActivationHandler.h"

namespace PurchaseRewardSystem2 {

namespace {

struct StepValues {
    std::optional<std::string> Purchase;
    std::uint32_t Stars = 0;
    std::uint32_t Tickets = 0;
    std::uint32_t Coins = 0;
    std::optional<std::string> Item;
};

// The parts present, in a fixed order; one part stands alone.
RewardSystem::RewardPtr CreateStepReward(const StepValues& values) {
    std::vector<RewardSystem::RewardPtr> parts;
    if (values.Stars > 0) {
        parts.push_back(std::make_shared<RewardSystem::StarsReward>(values.Stars, "PurchaseReward"));
    }
    if (values.Tickets > 0) {
        parts.push_back(std::make_shared<RewardSystem::TicketsReward>(values.Tickets));
    }
    if (values.Coins > 0) {
        parts.push_back(std::make_shared<RewardSystem::CoinsReward>(values.Coins));
    }
    if (values.Item) {
        parts.push_back(std::make_shared<RewardSystem::ItemReward>(*values.Item, false));
    }
    if (parts.empty()) {
        return RewardSystem::EmptyReward::Instance();
    }
    if (parts.size() == 1) {
        return parts.front();
    }
    return std::make_shared<RewardSystem::BundleReward>(std::move(parts));
}

}  // namespace

std::vector<RewardStep> PurchaseRewardInstaller::CreateSteps() {
    const StepValues table[] = {
        {"PurchaseReward1", 0, 10, 35000, {}},  {"PurchaseReward2", 0, 10, 90000, {}},
        {"PurchaseReward3", 0, 10, 220000, {}}, {{}, 0, 35, 0, {}},
        {"PurchaseReward4", 0, 10, 220000, {}}, {"PurchaseReward5", 0, 35, 35000, {}},
        {"PurchaseReward6", 0, 35, 90000, {}},  {{}, 0, 50, 0, {}},
        {"PurchaseReward7", 1, 0, 90000, {}},   {"PurchaseReward8", 3, 0, 220000, {}},
        {"PurchaseReward9", 5, 0, 220000, {}},  {{}, 5, 50, 220000, "Yacht"},
    };
    std::vector<RewardStep> steps;
    for (const StepValues& values : table) {
        steps.push_back(values.Purchase ? RewardStep(*values.Purchase, CreateStepReward(values))
                                        : RewardStep(CreateStepReward(values)));
    }
    return steps;
}

void PurchaseRewardInstaller::InstallBindings(di::Container& container) {
    container.Bind<RewardManager>()
        .FromMethod([] { return std::make_shared<RewardManager>(CreateSteps()); })
        .AsSingle();
    container.Bind<StoreItemsActivation::IActivationHandler>().To<StoreItemActivationHandler>().AsSingle();
    container.Bind<RewardItemActivator>().AsSingle();
    container.Bind<StepPassActivator>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
    container.Bind<RewardHandlersDispatcher>().AsSingle();
    container.Bind<IRewardHandler>().To<StatisticsRewardHandler>().AsSingle();
}

}  // namespace PurchaseRewardSystem2
