/*
 * Turns a stage name into a factory that builds the stage's script from services in the dependency
 * container. Find tries the table kept here first and then falls back to
 * MainRoadScripts::Factories(). A factory runs only when it is called with a container, so a
 * lookup by itself resolves nothing. Factories that can do without their feature fetch it with
 * TryResolve and give a script that is never ready when it is null; the rest use Resolve and count
 * on the binding being there. So a null from Find means no script at all, while an absent feature
 * still yields a script object.
 */
#include "tutorial/catalogue/StageScripts.h"

#include <map>
#include <string>
#include <utility>

#include <optional>
#include <vector>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/status/BuyStatusManager.h"
#include "collections/transfer/Transfer.h"
#include "core/catalogue/JobLibrary.h"
#include "core/queries/ICoreInfo.h"
#include "currencies/stars/IStarsStateInfo.h"
#include "economy/bank/Bank.h"
#include "economy/bank/BankDispatcher.h"
#include "frame/game/GameState.h"
#include "meta/queries/QuestsAvailabilityInfo.h"
#include "meta/queries/QuestsProgressInfo.h"
#include "minigames/guesscard/GarbleDealer.h"
#include "minigames/hub/GamesNames.h"
#include "minigames/hub/State.h"
#include "minigames/twocards/CardsModel.h"
#include "platform/Clocks.h"
#include "rewards/notifications/Notifications.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "tutorial/catalogue/MainRoadScripts.h"
#include "tutorial/catalogue/StagesCatalogue.h"
#include "tutorial/catalogue/TutorialInstallers.h"
#include "tutorial/controls/BankTutorialController.h"
#include "tutorial/controls/TutorialControls.h"
#include "tutorial/goals/Goals.h"
#include "tutorial/items/CoreItemsInfo.h"
#include "tutorial/scripts/BalanceInfoStageScript.h"
#include "tutorial/scripts/BankStageScripts.h"
#include "tutorial/scripts/CollectionStageScripts.h"
#include "tutorial/scripts/LifeStageScripts.h"
#include "tutorial/scripts/MetaStageScripts.h"
#include "tutorial/scripts/MiniGameStageScripts.h"
#include "tutorial/scripts/NotificationsStageScript.h"
#include "tutorial/scripts/SellTransportStage.h"
#include "tutorial/stages/TutorialProgress.h"

namespace Tutorial {

namespace {

// The catalogue lists this stage under the bank installer, so BindStages uses this factory only
// when it is called for StageInstaller::BankTutorial. All the services come through Resolve, so
// there is no fallback script for a game without push notifications.
std::shared_ptr<IScript> Notifications(di::Container& context) {
    return std::make_shared<NotificationsStageScript>(
        context.Resolve<PushNotifications::INotifications>(), context.Resolve<GameView::DialogManager>(),
        context.Resolve<PushNotifications::State>(), context.Resolve<TutorialProgress>(),
        context.Resolve<CoreItemsInfo>(), std::string(NotificationsStageScript::TriggerItemName),
        context.Resolve<platform::ILocalClock>());
}

// The lessons of a life's later situations, the tutorial on or off.
std::shared_ptr<IScript> MakeWishesScript(di::Container& context) {
    return std::make_shared<WishesStageScript>(context.Resolve<WishesSystem::Wishes>(),
                                               context.Resolve<ProjectUtils::UpdateDispatcher>());
}

std::shared_ptr<IScript> MakeSellTransportScript(di::Container& context) {
    return std::make_shared<SellTransportStage>(context.Resolve<GameCore::Inventory>());
}

// Shared by the health and happiness lessons, which differ only in the item name and the welfare
// they pass in. Both arguments are taken by value and moved on, as nothing here needs them
// afterwards.
std::shared_ptr<IScript> MakeWelfareScript(di::Container& context, std::string item,
                                           std::shared_ptr<const GameCore::Welfare> welfare) {
    return std::make_shared<WelfareStageScript>(std::move(item), std::move(welfare),
                                                context.Resolve<GameCore::WelfareDynamic>(),
                                                context.Resolve<WelfareItemsInfo>());
}

// The item name and the welfare must belong to the same need: MakeWelfareScript passes them on
// without checking that they match.
std::shared_ptr<IScript> MakeHealthScript(di::Container& context) {
    return MakeWelfareScript(context, "Health1", context.Resolve<GameCore::WelfareGroup>()->Health());
}

std::shared_ptr<IScript> MakeHappinessScript(di::Container& context) {
    return MakeWelfareScript(context, "Happiness1", context.Resolve<GameCore::WelfareGroup>()->Happiness());
}

std::shared_ptr<IScript> MakeBalanceInfoScript(di::Container& context) {
    return std::make_shared<BalanceInfoStageScript>(context.Resolve<PaymentsSystem::PaymentsList>());
}

// The container goes unused but stays in the signature, because the table stores every entry as a
// Factory, which is called with one.
std::shared_ptr<IScript> MakeStoreScript(di::Container&) {
    return std::make_shared<StoreStageScript>();
}

std::shared_ptr<IScript> MakeLifeTimeScript(di::Container& context) {
    // A tenth below the critical welfare, kept in single precision.
    const auto target =
        static_cast<float>(context.Resolve<GameCore::WelfareDynamic>()->GetCriticalValue01() - 0.1);
    // The literal 0.1 is a double, so the subtraction runs in double precision and is rounded once
    // by the cast. With a critical value of 0.3 the script gets about 0.2. The value is read when
    // the script is made; a later change of the critical value does not alter the number passed
    // here.
    return std::make_shared<LifeTimeStageScript>(context.Resolve<GameCore::WelfareGroup>(), target);
}

std::shared_ptr<IScript> MakeYearsLeftScript(di::Container& context) {
    return std::make_shared<YearsLeftStageScript>(context.Resolve<GameCore::LifeTime>());
}

std::shared_ptr<IScript> MakeDialogScript(di::Container& context) {
    return std::make_shared<DialogStageScript>(context.Resolve<CoreItemsInfo>(),
                                               std::string(DialogStageScript::ItemName));
}

// The stage of a feature this game was built without: never ready.
class AbsentFeatureScript final : public IScript {
public:
    bool IsReady() override { return false; }
    // The co_return is what makes this body a coroutine; without it the function would have to
    // build and return a Routine itself. It ends without taking a step and leaves the layer
    // untouched.
    engine::Routine GetSteps(TutorialLayer&) override { co_return; }
};

// Used in place of null, so that MakeStage still receives a real script when a feature is missing.
// Each call makes a new object, which costs little as the script holds no state.
std::shared_ptr<IScript> Absent() {
    return std::make_shared<AbsentFeatureScript>();
}

// The lesson needs both services, so one null is enough to make it absent. With Resolve in place
// of TryResolve there would be no null to test here.
std::shared_ptr<IScript> Collection(di::Container& context) {
    auto status = context.TryResolve<GameCollection::BuyStatusManager>();
    auto collection = context.TryResolve<GameCollection::CarsCollection>();
    if (!status || !collection) {
        return Absent();
    }
    return std::make_shared<CollectionStageScript>(status, collection);
}

// Needs the collection and the transfer but not the buy status, so this lesson can exist where
// Collection() gives the absent script.
std::shared_ptr<IScript> CollectionStars(di::Container& context) {
    auto collection = context.TryResolve<GameCollection::CarsCollection>();
    auto transfer = context.TryResolve<GameCollection::Transfer>();
    if (!collection || !transfer) {
        return Absent();
    }
    return std::make_shared<CollectionStarsStageScript>(collection, transfer);
}

// The first job of the catalogue, in job order, that has stars.
std::optional<std::string> FirstJobWithStar(const CoreItems::JobLibrary& jobs) {
    // Walks the order index up from 0 and stops at the first job whose Stars is not zero. With
    // Stars of 0, 0, 2 and 5 it returns the third job's name; the larger count after it does not
    // matter. An empty library, or one with no stars at all, falls through to nullopt.
    for (std::size_t order = 0; order < jobs.ItemsCount(); ++order) {
        if (jobs.GetItem(order)->Stars != 0) {
            return jobs.GetItem(order)->Name;
        }
    }
    return std::nullopt;
}

// Only a missing stars state or job library makes this stage absent. A library in which no job has
// stars still gives the real script, with nullopt for the job name. The job is picked once, when
// the script is made.
std::shared_ptr<IScript> MetaStarCurrency(di::Container& context) {
    auto stars = context.TryResolve<Meta::IStarsStateInfo>();
    auto jobs = context.TryResolve<CoreItems::JobLibrary>();
    if (!stars || !jobs) {
        return Absent();
    }
    return std::make_shared<MetaStarCurrencyStageScript>(stars, FirstJobWithStar(*jobs));
}

// The two branches have different pointer types; the conditional converts the first to
// shared_ptr<IScript>, which is what Absent() returns.
std::shared_ptr<IScript> MetaIntro(di::Container& context) {
    auto core = context.TryResolve<GameCore::ICoreInfo>();
    return core ? std::make_shared<MetaIntroStageScript>(core) : Absent();
}

// Joins the two quest queries into the one state that the build, upgrade and finale lessons read.
// It returns null if either query is missing, and a caller has to turn that into Absent(), as the
// three below do. Each call makes its own wrapper around the resolved queries.
std::shared_ptr<IMetaQuestsState> MetaQuests(di::Container& context) {
    auto progress = context.TryResolve<MetaGame::QuestsProgressInfo>();
    auto availability = context.TryResolve<MetaGame::QuestsAvailabilityInfo>();
    if (!progress || !availability) {
        return nullptr;
    }
    return std::make_shared<MetaQuestsState>(progress, availability);
}

// The conditional evaluates one side only, so MetaControls is resolved just when the quest queries
// exist.
std::shared_ptr<IScript> MetaBuild(di::Container& context) {
    auto quests = MetaQuests(context);
    return quests ? std::make_shared<MetaBuildStageScript>(quests, context.Resolve<MetaControls>())
                  : Absent();
}

std::shared_ptr<IScript> MetaUpgrade(di::Container& context) {
    auto quests = MetaQuests(context);
    return quests ? std::make_shared<MetaUpgradeStageScript>(quests, context.Resolve<MetaControls>())
                  : Absent();
}

std::shared_ptr<IScript> MetaFinale(di::Container& context) {
    auto quests = MetaQuests(context);
    return quests ? std::make_shared<MetaFinaleStageScript>(quests) : Absent();
}

// The game state is resolved only after the mini-game state has been found, so a game without
// mini-games never asks for it here.
std::shared_ptr<IScript> SlotsIntro(di::Container& context) {
    auto state = context.TryResolve<MiniGames::State>();
    return state ? std::make_shared<SlotsIntroStageScript>(state, context.Resolve<ProjectUtils::GameState>())
                 : Absent();
}

std::shared_ptr<IScript> TwoCardsCoinsIntro(di::Container& context) {
    auto state = context.TryResolve<MiniGames::State>();
    auto cards = context.TryResolve<MiniGames::Cards::CoinsCardsData>();
    if (!state || !cards) {
        return Absent();
    }
    return std::make_shared<TwoCardsIntroStageScript>(
        state, std::string(MiniGames::GamesNames::TwoCardsCoins), cards);
}

std::shared_ptr<IScript> GuessCardCoinsIntro(di::Container& context) {
    auto state = context.TryResolve<MiniGames::State>();
    if (!state) {
        return Absent();
    }
    const std::string game(MiniGames::GamesNames::GuessCardCoins);
    // More than one dealer may be bound, so the first whose GameName() equals the coins game is
    // taken. If none matches, the pointer stays null and the script is built with a null dealer;
    // unlike a missing state, that does not make the stage absent.
    std::shared_ptr<GuessCardMiniGame::GarbleDealer> dealer;
    for (auto& candidate : context.ResolveAll<GuessCardMiniGame::GarbleDealer>()) {
        if (candidate->GameName() == game) {
            dealer = candidate;
            break;
        }
    }
    return std::make_shared<GuessCardIntroStageScript>(state, game, dealer);
}

// Covers scripts that take nothing from the container. Naming an instance, as in
// &Plain<GuessCardScript>, gives a function with the Factory signature, so such a stage needs only
// a line in the table.
template <class Script>
std::shared_ptr<IScript> Plain(di::Container&) {
    return std::make_shared<Script>();
}

// This lesson and Bank() both take BankTutorialInstaller::Settings(), which keeps the deposit and
// the term the same in the two. BankTriggerItem is a string_view, so it is turned into a
// std::string explicitly.
std::shared_ptr<IScript> BankIntro(di::Container& context) {
    return std::make_shared<BankIntroStageScript>(
        context.Resolve<BankTutorialController>(), context.Resolve<GameView::DialogManager>(),
        context.Resolve<CoreItemsInfo>(), BankTutorialInstaller::Settings(),
        context.Resolve<ProjectUtils::UpdateDispatcher>(), std::string(StagesCatalogue::BankTriggerItem));
}

std::shared_ptr<IScript> Bank(di::Container& context) {
    return std::make_shared<BankStageScript>(context.Resolve<BankTutorialController>(),
                                             context.Resolve<GameView::IDialogPresenter>(),
                                             BankTutorialInstaller::Settings());
}

// Resolves the same single BankTutorialController as BankIntro() and Bank(), so the three lessons
// act on one object.
std::shared_ptr<IScript> GoalDeposit(di::Container& context) {
    return std::make_shared<GoalDepositStageScript>(
        context.Resolve<BankTutorialController>(), context.Resolve<GoalsSystem::GoalsList>(),
        context.Resolve<BankSystem::Bank>(), context.Resolve<GameView::IDialogPresenter>(),
        context.Resolve<BankSystem::BankDispatcher>());
}

std::shared_ptr<IScript> BankStars(di::Container&) {
    return std::make_shared<BankStarsStageScript>();
}

// The table is built on the first call and never changed, so pointers to its entries stay valid
// until the program shuts down. std::less<> lets find() take a string_view without building a
// std::string. A key must equal the stage name in StagesCatalogue letter for letter, since the
// name is the only link between a definition and its script.
const std::map<std::string, StageScripts::Factory, std::less<>>& Scripts() {
    // Each stage's script comes with its own feature and takes its place here.
    static const std::map<std::string, StageScripts::Factory, std::less<>> scripts{
        {"MetaStarCurrency", &MetaStarCurrency},
        {"MetaIntro", &MetaIntro},
        {"CollectionStars", &CollectionStars},
        {"MetaIntroEnd", &Plain<MetaIntroEndStageScript>},
        {"MetaBuild", &MetaBuild},
        {"MetaUpgrade", &MetaUpgrade},
        {"GuessCard", &Plain<GuessCardScript>},
        {"SlotsIntro", &SlotsIntro},
        {"TwoCardsCoinsIntro", &TwoCardsCoinsIntro},
        {"GuessCardCoinsIntro", &GuessCardCoinsIntro},
        {"MetaFinale", &MetaFinale},
        {"Collection", &Collection},
        {"TwoCardsCoinsEnd", &Plain<TwoCardsEndStageScript>},
        {"Notifications", &Notifications},
        {"Wishes", &MakeWishesScript},
        {"SellTransport", &MakeSellTransportScript},
        {"Health", &MakeHealthScript},
        {"Happiness", &MakeHappinessScript},
        {"BalanceInfo", &MakeBalanceInfoScript},
        {"Store", &MakeStoreScript},
        {"LifeTime", &MakeLifeTimeScript},
        {"YearsLeft", &MakeYearsLeftScript},
        {"Dialog", &MakeDialogScript},
        {"BankIntro", &BankIntro},
        {"Bank", &Bank},
        {"GoalDeposit", &GoalDeposit},
        {"BankStars", &BankStars},
    };
    return scripts;
}

}  // namespace

const StageScripts::Factory* StageScripts::Find(std::string_view stage) {
    // This table wins if both hold the name. The result points at the map's own element, so the
    // caller never owns it; BindStages copies the function out before keeping it.
    const auto& scripts = Scripts();
    if (auto it = scripts.find(stage); it != scripts.end()) {
        return &it->second;
    }
    // The main road's stages, from the first home to the end of the main part.
    const auto& road = MainRoadScripts::Factories();
    // A name found in neither table gives null, and BindStages then skips the stage instead of
    // binding an empty one.
    auto it = road.find(stage);
    return it == road.end() ? nullptr : &it->second;
}

}  // namespace Tutorial
