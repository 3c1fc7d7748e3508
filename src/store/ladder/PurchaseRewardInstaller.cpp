/*
 * Turns a fixed table into the steps of the ladder and binds the objects that move a player along
 * it. A step is passed in one of two ways: a store grant arrives through the activation handler,
 * or a tap on a free step passes it directly. Both work on the one RewardManager, whose count of
 * passed steps the save handler writes and restores. Handlers bound as IRewardHandler are told of
 * a passed step through the dispatcher.
 */
#include "store/ladder/PurchaseRewardInstaller.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "rewards/model/BundleReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/ItemReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/MainViewButtonClient.h"
#include "store/catalogue/Library.h"
#include "store/ladder/RewardItemActivator.h"
#include "store/ladder/RewardSaveHandler.h"
#include "store/ladder/StatisticsRewardHandler.h"
#include "store/ladder/StoreItemActivationHandler.h"
#include "store/ladder/view/LadderItems.h"
#include "store/ladder/view/LadderTemplates.h"
#include "store/view/StoreItemTexts.h"

namespace PurchaseRewardSystem2 {

namespace {

// One row of the table. A row without Purchase is a free step; a count of zero or a missing Item
// means that the part is left out of the reward.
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
    // A row with no parts still gives a reward object, so callers never get null from here.
    if (parts.empty()) {
        return RewardSystem::EmptyReward::Instance();
    }
    // Unwrapped, so a row with 35 tickets and nothing else gives a plain TicketsReward and not a
    // bundle of one.
    if (parts.size() == 1) {
        return parts.front();
    }
    return std::make_shared<RewardSystem::BundleReward>(std::move(parts));
}

}  // namespace

// The position in the table is the step's index, and the saved progress is a count of passed
// steps. Inserting, removing or moving a row therefore changes where existing players stand. The
// rows at indexes 3, 7 and 11 are free. The row of PurchaseReward7 becomes a bundle of 1 star and
// 90000 coins, as its tickets are zero.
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
        // The constructor chosen makes the step paid or free: with a store item's name it waits
        // for that item, without one a tap passes it.
        steps.push_back(values.Purchase ? RewardStep(*values.Purchase, CreateStepReward(values))
                                        : RewardStep(CreateStepReward(values)));
    }
    return steps;
}

void PurchaseRewardInstaller::InstallBindings(di::Container& container) {
    // One manager per container: the tap, the store grant and the save handler must all see the
    // same count.
    container.Bind<RewardManager>()
        .FromMethod([] { return std::make_shared<RewardManager>(CreateSteps()); })
        .AsSingle();
    container.Bind<RewardItemsList>().AsSingle();
    // This binding lets a store grant reach the ladder, so a paid step passes even if nobody
    // tapped its row.
    container.Bind<StoreItemsActivation::IActivationHandler>().To<StoreItemActivationHandler>().AsSingle();
    container.Bind<RewardItemActivator>().AsSingle();
    container.Bind<StepPassActivator>().AsSingle();
    // ISaveHandler can have several bindings in one container, so the ladder's own handler has to
    // be picked out by its type.
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
    container.Bind<RewardIconSpriteAtlas>()
        .FromMethod([](di::Container& context) {
            // The sprite table is optional: without a binding the atlas is created with null in
            // its place.
            const auto sprites = context.TryResolve<StoreView::StoreSpriteTable>();
            return RewardIconSpriteAtlas::Create(*context.Resolve<StoreItems::Library>(),
                                                 sprites ? sprites->Table : nullptr);
        })
        .AsSingle();
    container.Bind<RewardHandlersDispatcher>().AsSingle();
    container.Bind<IRewardHandler>().To<StatisticsRewardHandler>().AsSingle();

    ProjectUtils::BindTemplates<LadderTemplates>(container);
    // The "EndlessFortune" guard of the button is the tutorial's.
    container.Bind<GameView::ISceneOverlayClient>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<GameView::ISceneOverlayClient> {
            return std::make_shared<GameView::MainViewButtonClient>(
                context.Resolve<ProjectUtils::IGameObjectFactory>(), LadderTemplates::ButtonPath);
        })
        .AsCached();
}

}  // namespace PurchaseRewardSystem2
